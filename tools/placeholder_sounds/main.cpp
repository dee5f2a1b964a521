// Writes a short, distinct placeholder clip for every sound id the game's sound
// catalogues register, as Data/Sounds/<id>.wav, so the sound path is heard end to end.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "rooms/SoundCatalogs.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace {

// Samples per second, used both to make the notes and in the WAV header; the two must agree or the
// pitch shifts.
constexpr int RATE = 22050;

void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}
// Low byte first, as WAV requires: 22050 is 0x5622 and goes out as 22 56 00 00.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}
// A chunk's four-letter name.
void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// Three to five notes chosen from the id, with a soft envelope on each.
std::vector<int16_t> synthesise(const std::string& id) {
  // An FNV-1a hash of the id, equal on every run, so an id keeps its clip.
  uint32_t h = 2166136261u;
  for (unsigned char c : id) h = (h ^ c) * 16777619u;
  const bool music = id.rfind("Music_", 0) == 0;
  const int notes = music ? 16 : 3 + int(h % 3);
  const double noteSeconds = music ? 0.25 : 0.07;
  std::vector<int16_t> samples;
  for (int n = 0; n < notes; ++n) {
    // Each note reads the hash three bits further on, starting again after eight notes. Even notes
    // are raised by 7, so semitones run from 0 to 18, about 330 to 933 Hz.
    int semitone = int((h >> (n * 3 % 24)) % 12) + (n % 2 ? 0 : 7);
    double freq = 330.0 * std::pow(2.0, semitone / 12.0);
    int count = int(noteSeconds * RATE);
    for (int i = 0; i < count; ++i) {
      double t = double(i) / RATE;
      // A 10 ms rise avoids a click at the start of the note, and the decay falls to about 0.0025
      // by its end.
      double env = std::min(1.0, i / (0.01 * RATE)) * std::exp(-6.0 * t / noteSeconds);
      double v = std::sin(2 * std::numbers::pi * freq * t) * env * 0.35;
      samples.push_back(int16_t(v * 32767));
    }
  }
  return samples;
}

std::vector<uint8_t> wav(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes. Three short
  // notes of 1543 samples make 9258 data bytes and a size of 9294.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, RATE);
  put32(out, RATE * 2);
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : samples) put16(out, uint16_t(s));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: placeholder_sounds DATA_DIR\n");
    return 2;
  }
  const std::string dataDir = argv[1];
  rt::Log::setQuiet(true);
  auto recorder = std::make_unique<rt::RecordingSoundManager>();
  // Kept to read the registrations once the runtime owns the recorder.
  auto* rec = recorder.get();
  rt::Runtime::get().setSoundManager(std::move(recorder));
  for (auto& make : qg::SoundCatalogs::all()) make();

  int written = 0;
  std::vector<std::string> done;
  for (auto& [id, clip] : rec->registered) {
    if (std::find(done.begin(), done.end(), id) != done.end()) continue;
    // Noted before the file check, so the final count of ids includes those whose clip already
    // exists.
    done.push_back(id);
    std::string path = dataDir + "/Sounds/" + id + ".wav";
    if (rt::Files::exists(path)) continue;  // generated earlier; ids never change their clip
    if (!rt::Files::writeBytes(path, wav(synthesise(id)))) {
      std::fprintf(stderr, "placeholder_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("placeholder_sounds: %zu ids, %d clips written\n", done.size(), written);
  return 0;
}
