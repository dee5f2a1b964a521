// fuzz_seeds FOLDER: writes each fuzz target's seeds into FOLDER/<target>/ from the
// game's own files: the line files and configuration, small packages of both kinds,
// a player's state, command lines, and the record of every room's walk (whole, and
// cut at its middle), so the slow targets start from inputs every room accepts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzGame.h"
#include "Walker.h"
#include "escapes/Room.h"
#include "game/GameMain.h"
#include "runtime/BitmapData.h"
#include "runtime/Files.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "shell/PlayerState.h"
#include "util/packageFormats/CorvelEscapePackage.h"
#include "util/packageFormats/LibraryPackageWriter.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

fs::path out;

void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(out / target);
  rt::Files::writeBytes((out / target / name).string(), bytes);
}

void seedText(const std::string& target, const std::string& name, const std::string& text) {
  seed(target, name, Bytes(text.begin(), text.end()));
}

void copyFiles(const fs::path& folder, const std::string& target) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file())
      seed(target, entry.path().filename().string(), *rt::Files::readBytes(entry.path().string()));
}

Bytes png(int w, int h, uint32_t argb) {
  return rt::sdl::SdlImageCodec().encodePng(rt::BitmapData(w, h, argb));
}

void packages() {
  using Asset = qg::CorvelEscapePackage::Asset;
  seed("escape_package", "two_assets.cep",
       qg::CorvelEscapePackage::encode(
           {Asset{png(3, 2, 0x80AABBCC), {}}, Asset{png(4, 4, 0xFF102030), png(2, 2, 0xFF990000)}}));
  seed("escape_package", "empty.cep", qg::CorvelEscapePackage::encode({}));
  const std::string zip = (out / "library.zip").string();
  qg::LibraryPackageWriter::write(
      zip, {{"Room1House_background.png", png(8, 6, 0xFF336699)}, {"piece.png", png(2, 2, 0x80FFFFFF)}});
  seed("art_package", "library.zip", *rt::Files::readBytes(zip));
  fs::remove(zip);
}

void playerAndCommandLine() {
  qg::PlayerState state;
  state.foundDiamonds = {0, 3, 14};
  state.finishedRooms = {1, 2, 666};
  const std::string file = (out / "player.state").string();
  state.save(file);
  seed("player_state", "player.state", *rt::Files::readBytes(file));
  fs::remove(file);
  const std::string lines[] = {std::string("--room\0"
                                           "3\0--debug",
                                           16),
                               std::string("--headless\0--frames\0"
                                           "10\0--width\0"
                                           "800",
                                           34),
                               std::string("--screenshot\0shot.png\0--room\0"
                                           "666\0--no-vsync",
                                           43)};
  int n = 0;
  for (const auto& line : lines) seedText("command_line", "line" + std::to_string(++n), line);
}

// "room3", or "roomSpecial1" for the secret room: the walk script's name.
std::string walkName(int number) {
  return number >= qg::GameMain::SPECIAL_ROOM
             ? "roomSpecial" + std::to_string(qg::GameMain::specialRoomIndex(number))
             : "room" + std::to_string(number);
}

// Every room's walk, played, gives its record.
void records() {
  const auto& rooms = qg::FuzzGame::rooms();
  for (size_t index = 0; index < rooms.size(); ++index) {
    const fs::path script = fs::path(QG_SOURCE_DIR) / "tests/walks" / (walkName(rooms[index]) + ".walk");
    if (!fs::exists(script)) continue;
    std::stringstream text;
    text << std::ifstream(script).rdbuf();
    qg::Walker walker;
    if (!walker.run(text.str()).ok || !walker.room()) {
      std::fprintf(stderr, "fuzz_seeds: the walk %s fails\n", script.c_str());
      continue;
    }
    const Bytes record = walker.room()->replay();
    const std::string name = walkName(rooms[index]);
    for (const auto& [suffix, length] :
         {std::pair<const char*, size_t>{"", record.size()}, {"_half", record.size() / 2}}) {
      Bytes saved{uint8_t(index)};
      saved.insert(saved.end(), record.begin(), record.begin() + std::max<size_t>(length, 2));
      seed("record_check", name + suffix, saved);
      seed("restore", name + suffix, saved);
      Bytes inputs{uint8_t(index)};
      inputs.insert(inputs.end(), saved.begin() + 3, saved.end());
      seed("replay", name + suffix, inputs);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  out = argv[1];
  qg::FuzzGame::prepare();
  copyFiles(fs::path(QG_SOURCE_DIR) / "assets/Text", "line_file");
  copyFiles(fs::path(QG_SOURCE_DIR) / "assets", "configuration");
  packages();
  playerAndCommandLine();
  records();
  std::printf("fuzz_seeds: written to %s\n", out.c_str());
  return 0;
}
