// fuzz_seeds FOLDER: writes each fuzz target's seeds into FOLDER/<target>/ from the
// game's own files: the line files and configuration, small packages of both kinds,
// pictures of every form the decoders take, the native side's status texts, the
// more-games lists, a player's state and options, a save folder and cached icons,
// command lines, and the record of every room's walk (whole, and cut at its middle),
// so the slow targets start from inputs every room accepts.
#include <zip.h>

#include <algorithm>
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
#include "runtime/ImageDecoder.h"
#include "runtime/core/JpegFixture.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "shell/GameOptions.h"
#include "shell/PlayerState.h"
#include "util/packageFormats/CorvelEscapePackage.h"
#include "util/packageFormats/LibraryPackageWriter.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Set once in main before anything is written. Files that are needed only for a moment are also
// put directly in it and removed again, which leaves just the target folders.
fs::path out;

void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
  // Makes the target's folder on first use and accepts one that is already there. Names have to
  // differ within a target, since target and name together are the path.
  fs::create_directories(out / target);
  rt::Files::writeBytes((out / target / name).string(), bytes);
}

void seedText(const std::string& target, const std::string& name, const std::string& text) {
  // Copies by the string's length, so zero bytes inside the text are kept; the command line seeds
  // depend on that.
  seed(target, name, Bytes(text.begin(), text.end()));
}

// The folder's files, or only those with the extension.
void copyFiles(const fs::path& folder, const std::string& target, const std::string& extension = "") {
  // Looks only at files directly in the folder, not in folders below it. The extension is compared
  // with its dot and in exact case, as ".png". A missing folder throws and ends the program.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      seed(target, entry.path().filename().string(), *rt::Files::readBytes(entry.path().string()));
}

Bytes png(int w, int h, uint32_t argb) {
  return rt::sdl::SdlImageCodec().encodePng(rt::BitmapData(w, h, argb));
}

void packages() {
  using Asset = qg::CorvelEscapePackage::Asset;
  // The first asset leaves its second part empty and the other fills it with a picture, so one
  // package shows both forms. The alpha of 0x80 also brings in a half transparent picture.
  seed("escape_package", "two_assets.cep",
       qg::CorvelEscapePackage::encode(
           {Asset{png(3, 2, 0x80AABBCC), {}}, Asset{png(4, 4, 0xFF102030), png(2, 2, 0xFF990000)}}));
  seed("escape_package", "empty.cep", qg::CorvelEscapePackage::encode({}));
  // The writer takes a path and not a buffer, so the zip is built in the output folder, read back
  // and removed. That folder exists by now because the seeds above created it.
  const std::string zip = (out / "library.zip").string();
  qg::LibraryPackageWriter::write(
      zip, {{"Room1House_background.png", png(8, 6, 0xFF336699)}, {"piece.png", png(2, 2, 0x80FFFFFF)}});
  seed("art_package", "library.zip", *rt::Files::readBytes(zip));
  fs::remove(zip);
}

// The smallest pictures of the placeholder art packages in Data/, at most `count`.
std::vector<std::pair<std::string, Bytes>> smallestArt(size_t count) {
  std::vector<std::pair<std::string, Bytes>> found;
  for (const auto& entry : fs::directory_iterator(fs::path(QG_BINARY_DIR) / "Data")) {
    if (entry.path().extension() != ".zip") continue;
    zip_t* archive = zip_open(entry.path().c_str(), ZIP_RDONLY, nullptr);
    // A file that does not open as a zip is passed over, and the search goes on with the next one.
    if (!archive) continue;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      zip_stat_t stat;
      // The size is the unpacked one. Zero leaves out folder entries as well as empty files, and
      // the limit of 4096 bytes keeps the seeds small.
      if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || stat.size == 0 || stat.size > 4096)
        continue;
      zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
      if (!file) continue;
      Bytes bytes(stat.size);
      // An entry that cannot be read to its full length is dropped. The name is copied into a
      // string here, since the one in stat belongs to the archive that is closed below.
      if (zip_fread(file, bytes.data(), bytes.size()) == zip_int64_t(bytes.size()))
        found.emplace_back(fs::path(stat.name).filename().string(), std::move(bytes));
      zip_fclose(file);
    }
    zip_close(archive);
  }
  // Pictures of equal size may end up in either order, so which of them survives the cut is not
  // fixed.
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.second.size() < b.second.size(); });
  if (found.size() > count) found.resize(count);
  return found;
}

// The decoder's test pictures (every PNG form), a few placeholder pictures, and the
// smallest of those as JPEG in each form the JPEG loader takes.
void pictures() {
  copyFiles(fs::path(QG_SOURCE_DIR) / "tests/runtime/core/images", "image_decoder", ".png");
  const auto art = smallestArt(3);
  for (const auto& [name, bytes] : art) seed("image_decoder", "art_" + name, bytes);
  // The JPEG seeds are made from the smallest picture, so without any art there are none.
  if (art.empty()) return;
  std::string error;
  auto picture = rt::ImageDecoder::decode(art[0].second.data(), art[0].second.size(),
                                          rt::ImageDecoder::DEFAULT_MAX_PIXELS, error);
  if (!picture) return;
  JpegFixture colour;
  // Takes at most the top left 32 by 16 pixels, which keeps the files short. A picture of 90 by 60
  // gives the full 32 by 16, and one of 20 by 10 is taken whole.
  colour.width = std::min(picture->width(), 32);
  colour.height = std::min(picture->height(), 16);
  for (int y = 0; y < colour.height; ++y)
    for (int x = 0; x < colour.width; ++x) {
      const uint32_t argb = picture->getPixel32(x, y);
      // Three samples for each pixel, in the order red, green, blue; alpha is dropped. A picture
      // of 32 by 16 gives 1536 samples.
      colour.samples.insert(colour.samples.end(), {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)});
    }
  // Copied once the samples are filled in, so both take over the size. Their own samples are then
  // rebuilt, because the number per pixel must match components.
  JpegFixture grey = colour, cmyk = colour;
  grey.components = 1;
  grey.samples.clear();
  cmyk.components = 4;
  cmyk.adobeMarker = true;
  cmyk.samples.clear();
  for (size_t i = 0; i < colour.samples.size(); i += 3) {
    // Green alone stands for the grey value, while the CMYK form takes the three colour samples
    // and a fourth of 0. From 1536 samples come 512 for grey and 2048 for CMYK.
    grey.samples.push_back(colour.samples[i + 1]);
    cmyk.samples.insert(cmyk.samples.end(),
                        {colour.samples[i], colour.samples[i + 1], colour.samples[i + 2], 0});
  }
  // These three keep the colour samples and each differ from the plain file in one setting, so
  // each seed leads to one more path in the loader.
  JpegFixture progressive = colour, arithmetic = colour, turned = colour;
  progressive.progressive = true;
  arithmetic.arithmetic = true;
  // In Exif, orientation 6 means the picture is shown after a quarter turn clockwise.
  turned.orientation = 6;
  for (const auto& [name, file] : {std::pair<const char*, const JpegFixture*>{"colour.jpg", &colour},
                                   {"grey.jpg", &grey},
                                   {"cmyk_adobe.jpg", &cmyk},
                                   {"progressive.jpg", &progressive},
                                   {"arithmetic.jpg", &arithmetic},
                                   {"exif_turned.jpg", &turned}})
    seed("image_decoder", name, file->encode());
}

// What the native side says: the SDK parameters, the replies to each call the game
// makes (in the form the desktop stand-in writes them), notices and log lines.
void bridgeStatuses() {
  // Each line starts with a word for its kind (const, notify, trace, call or response), and JSON
  // follows where the line carries data. Results come as numbers, as text, as true or false and as
  // a nested list, so a reader meets the same field in several types.
  const std::pair<const char*, const char*> inputs[] = {
      {"sdk_params",
       "const {\"hasThirdSDK\":false,\"hasUniPay\":false}\n"
       "notify {\"key\":\"SDKParams\",\"hasThirdSDK\":\"true\"}\n"
       "trace started"},
      {"sim_type",
       "call simtype\n"
       "response {\"moduleName\":\"Common\",\"funName\":\"SimType\",\"result\":2}\n"
       "response {\"moduleName\":\"Common\",\"funName\":\"InitSDK\",\"result\":\"true\"}"},
      {"exit_third_sdk",
       "const {\"hasThirdSDK\":\"true\",\"hasUniPay\":\"true\"}\ncall exit\n"
       "response {\"moduleName\":\"SDK\",\"funName\":\"ExitSDK\",\"result\":\"true\"}\n"
       "response {\"moduleName\":\"MobilePay\",\"funName\":\"ExitSDK\",\"result\":\"true\"}"},
      {"exit_dialog",
       "call simtype\n"
       "response {\"moduleName\":\"Common\",\"funName\":\"SimType\",\"result\":\"1\"}\n"
       "call exit\nresponse {\"moduleName\":\"Component\",\"funName\":\"ShowAlertDialog\","
       "\"result\":\"onConfirm\"}"},
      {"adverts",
       "call video\ncall interstitial\ncall video\n"
       "response {\"moduleName\":\"Ad\",\"funName\":\"showVideoAd\",\"result\":\"PlayFinish\"}\n"
       "response {\"moduleName\":\"Ad\",\"funName\":\"showInterstitialAd\",\"result\":\"AdShow\"}\n"
       "response {\"moduleName\":\"Ad\",\"funName\":\"showVideoAd\",\"result\":\"DownloadAction\"}"},
      {"components",
       "call toast\ncall email\ncall event\n"
       "response {\"moduleName\":\"Component\",\"funName\":\"Toast\",\"result\":\"true\"}\n"
       "response {\"moduleName\":\"Component\",\"funName\":\"SendEmail\",\"result\":false}\n"
       "response {\"moduleName\":\"Analytics\",\"funName\":\"onEvent\",\"result\":[1,{\"a\":null}]}"},
  };
  for (const auto& [name, text] : inputs) seedText("bridge_status", name, text);
}

// The list that ships with the game and lists of both API versions in the forms the
// icon server sends.
void moreGamesLists() {
  copyFiles(fs::path(QG_SOURCE_DIR) / "assets/IconsForOtherGames", "more_games", ".xml");
  auto entry = [](const std::string& id, bool title) {
    std::string xml = "<Game Id=\"" + id + "\"><Icon link=\"" + id + "/icon.jpg\"/>";
    // Only some games have a title, so the lists hold entries with and without one.
    if (title) xml += "<Title link=\"" + id + "/title.png\" text=\"" + id + " title\"/>";
    return xml + "<GooglePlay link=\"https://store.example/" + id + "\"/></Game>";
  };
  auto picks = [](const std::string& name, const std::vector<std::string>& ids) {
    std::string xml = "<" + name + ">";
    for (const auto& id : ids) xml += "<Game>" + id + "</Game>";
    return xml + "</" + name + ">";
  };
  const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Icons>\n";
  // This form has no APIVersion element and plain list names. The second form states APIVersion 2
  // and adds _GooglePlay to the names of its lists.
  seedText("more_games", "api1.xml",
           head + "<Version>5</Version>\n<Games>" + entry("alpha", true) + entry("beta", false) + "</Games>" +
               picks("MoreGames", {"alpha", "beta"}) + picks("FeaturedGames", {"alpha"}) + "</Icons>\n");
  seedText("more_games", "api2.xml",
           head + "<Version>7</Version><APIVersion>2</APIVersion>\n<Games>" + entry("quelmgate2", true) +
               entry("a", true) + entry("b", false) + "</Games>" +
               picks("MoreGames_GooglePlay", {"quelmgate2", "a", "b"}) +
               picks("FeaturedGames_GooglePlay", {"a"}) + "</Icons>\n");
  const std::string withPicture = head + "<Version>9</Version><Games>" + entry("c", false) + "</Games>" +
                                  picks("MoreGames", {"c"}) + "</Icons>\n";
  Bytes served(withPicture.begin(), withPicture.end());
  // One zero byte marks where the XML ends and the bytes of the picture begin.
  served.push_back(0);
  const Bytes picture = png(3, 3, 0xFF204060);
  served.insert(served.end(), picture.begin(), picture.end());
  seed("more_games", "served_picture.xml", served);
}

void playerAndCommandLine() {
  qg::PlayerState state;
  state.foundDiamonds = {0, 3, 14};
  state.finishedRooms = {1, 2, 666};
  // The state is saved to a path, so the bytes pass through a file that is removed again.
  const std::string file = (out / "player.state").string();
  state.save(file);
  seed("player_state", "player.state", *rt::Files::readBytes(file));
  fs::remove(file);
  // Arguments are parted by zero bytes, so each string needs its length spelled out; without it
  // the text would end at the first zero. The first is 7 + 2 + 7 = 16 bytes long. The literals are
  // broken before digits because "\03" in one piece would be read as a single octal character.
  // Whoever edits an argument has to count the length again.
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

// The options as the game writes them.
void options() {
  const std::string file = (out / "options.state").string();
  for (const auto& [name, on] :
       {std::pair<const char*, bool>{"all_on.state", true}, {"mixed.state", false}}) {
    qg::GameOptions options;
    // Music is set against the other two: the first file has sound and animation on and music off,
    // the second the reverse. Over the two files each option is therefore seen both on and off.
    options.sound = on, options.music = !on, options.animation = on;
    options.save(file);
    seed("options_state", name, *rt::Files::readBytes(file));
  }
  fs::remove(file);
}

// The save folder as a game in play leaves it: the player's state and options, room 1's
// save, a kept-aside copy, a write cut short and the icon cache; once more with links
// in place of the state files. Each entry as the target reads it.
void storageFolder(const Bytes& roomRecord) {
  auto named = [](const std::string& name) {
    const auto& names = qg::FuzzGame::storageNames();
    // The position in storageNames as a byte. A name that is not in the list gives the list's
    // size, one past the last valid position, so new names belong in that list first.
    return uint8_t(std::find(names.begin(), names.end(), name) - names.begin());
  };
  auto entry = [&](Bytes& folder, uint8_t kind, const std::string& name, const Bytes& contents) {
    // An entry is its kind, the name's position, a length and then the contents. The length has
    // one byte, so contents are cut to match it: a record of 300 bytes is stored as length 255
    // with its first 255 bytes.
    folder.insert(folder.end(), {kind, named(name), uint8_t(std::min<size_t>(contents.size(), 255))});
    folder.insert(folder.end(), contents.begin(), contents.begin() + std::min<size_t>(contents.size(), 255));
  };
  const std::string file = (out / "state").string();
  qg::PlayerState player;
  player.foundDiamonds = {0, 4};
  player.finishedRooms = {1};
  player.tipCoins = 2;
  player.save(file);
  // Read before the options are saved, because both use the same path.
  const Bytes state = *rt::Files::readBytes(file);
  qg::GameOptions().save(file);
  const Bytes optionsFile = *rt::Files::readBytes(file);
  fs::remove(file);
  Bytes played;
  entry(played, 0, "player.state", state);
  entry(played, 0, "options.state", optionsFile);
  // When no walk has given a record this entry has length 0, and the seed is still written.
  entry(played, 0, "room1.save", roomRecord);
  entry(played, 0, "player.state.bad", {'x'});
  entry(played, 0, "room1.save.tmp1_2", {1, 2});
  entry(played, 1, "IconsForOtherGames", {});
  seed("storage_folder", "played", played);
  Bytes linked;
  entry(linked, 2, "player.state", {0});
  entry(linked, 2, "options.state", {2});
  entry(linked, 1, "room1.save", {});
  seed("storage_folder", "linked", linked);
}

// Cached pictures of every kind the menus read: PNG and JPEG icons, PNG titles, for
// both list versions. The first byte is the layout, the next two the icon's length.
void cachedIcons() {
  JpegFixture jpeg;
  jpeg.width = 8, jpeg.height = 8;
  // 8 by 8 pixels with three samples each, 192 in all, in one middle grey.
  jpeg.samples.assign(8 * 8 * 3, 0x80);
  const Bytes icons[] = {png(4, 4, 0xFF336699), jpeg.encode()};
  const Bytes title = png(6, 2, 0x80FFFFFF);
  int n = 0;
  for (const Bytes& icon : icons)
    for (uint8_t layout : {2, 4, 6, 7}) {
      // The length is stored high byte first: 300 becomes 1 and 44. The title needs no length,
      // since it takes up what is left.
      Bytes input{layout, uint8_t(icon.size() >> 8), uint8_t(icon.size())};
      input.insert(input.end(), icon.begin(), icon.end());
      input.insert(input.end(), title.begin(), title.end());
      seed("cached_icons", "layout" + std::to_string(layout) + "_" + std::to_string(++n), input);
    }
}

// "room3", or "roomSpecial1" for the secret room: the walk script's name.
std::string walkName(int number) {
  return number >= qg::GameMain::SPECIAL_ROOM
             ? "roomSpecial" + std::to_string(qg::GameMain::specialRoomIndex(number))
             : "room" + std::to_string(number);
}

// Replies a voucher server may give: grants, refusals and the malformed.
void voucherReplies() {
  // The replies vary the type as well as the value: result is a boolean, a number, text, an object
  // or absent, and coins is whole, a fraction, text or absent.
  const std::pair<const char*, const char*> replies[] = {
      {"granted", R"({"result":true,"coins":15})"},
      {"no_result", R"({"coins":0})"},
      {"refused", R"({"result":false})"},
      {"refused_text", R"({"result":"0","coins":3})"},
      {"fraction", R"({"result":1,"coins":2.5})"},
      {"text_coins", R"({"coins":"7"})"},
      {"nested", R"({"result":{"a":[1,{"b":null}]}})"},
  };
  for (const auto& [name, text] : replies) seedText("voucher_reply", name, text);
}

// Every room's walk, played, gives its record; room 1's is returned.
Bytes records() {
  Bytes first;
  const auto& rooms = qg::FuzzGame::rooms();
  for (size_t index = 0; index < rooms.size(); ++index) {
    const fs::path script = fs::path(QG_SOURCE_DIR) / "tests/walks" / (walkName(rooms[index]) + ".walk");
    // A room without a script is passed over quietly. One whose walk fails is reported below, and
    // the other rooms still get their seeds.
    if (!fs::exists(script)) continue;
    std::stringstream text;
    text << std::ifstream(script).rdbuf();
    // A new walker for each room, so that no walk starts from the state of the one before.
    qg::Walker walker;
    if (!walker.run(text.str()).ok || !walker.room()) {
      std::fprintf(stderr, "fuzz_seeds: the walk %s fails\n", script.c_str());
      continue;
    }
    const Bytes record = walker.room()->replay();
    // Keeps the first record that is not empty, in the order of the room table, for the save
    // folder seed.
    if (first.empty()) first = record;
    const std::string name = walkName(rooms[index]);
    for (const auto& [suffix, length] :
         {std::pair<const char*, size_t>{"", record.size()}, {"_half", record.size() / 2}}) {
      // Stores the position in the room table and not the room's number, because FuzzGame::roomFor
      // uses this byte as an index into the same list.
      Bytes saved{uint8_t(index)};
      // Takes at least two bytes of the record however short its half is, so saved holds three or
      // more and the step past the third byte below stays within it.
      saved.insert(saved.end(), record.begin(), record.begin() + std::max<size_t>(length, 2));
      seed("record_check", name + suffix, saved);
      seed("restore", name + suffix, saved);
      Bytes inputs{uint8_t(index)};
      // Leaves out the old index and the record's first two bytes. A record of 10 bytes gives 11
      // in saved and 9 here; its half of 5 gives 6 and 4.
      inputs.insert(inputs.end(), saved.begin() + 3, saved.end());
      seed("replay", name + suffix, inputs);
    }
  }
  return first;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  // Has to be set before the calls below, since they build their paths from it.
  out = argv[1];
  // Gives the game its data and a storage folder in scratch before the walks further down build
  // rooms.
  qg::FuzzGame::prepare();
  copyFiles(fs::path(QG_SOURCE_DIR) / "assets/Text", "line_file");
  // Takes the files directly in assets only; those in Text have just gone to a target of their
  // own.
  copyFiles(fs::path(QG_SOURCE_DIR) / "assets", "configuration");
  packages();
  pictures();
  bridgeStatuses();
  moreGamesLists();
  playerAndCommandLine();
  voucherReplies();
  options();
  cachedIcons();
  // The argument is worked out first, so every walk is played and its seeds are written before the
  // save folder is put together from the returned record. A failed walk does not change the exit
  // code.
  storageFolder(records());
  std::printf("fuzz_seeds: written to %s\n", out.c_str());
  return 0;
}
