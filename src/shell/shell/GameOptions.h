#pragma once
#include <memory>
#include <string>

#include "runtime/FileWriter.h"

namespace qg {

// The player's options: sound effects, music and animation, each on or off. They act
// through the sound groups' volumes (never the global volume, which the platform
// resets when the game comes back to the foreground) and the animation classes of
// the configuration. Kept in a small text file written safely, in play by the game's
// file writer, off the frame thread; a file that cannot be read is kept aside and the
// options start on.
class GameOptions {
 public:
  bool sound = true;
  bool music = true;
  bool animation = true;

  static std::string path();
  // False when the file was there but could not be used (kept aside, logged).
  bool load(const std::string& file);
  // Straight to the disk; false when it was not written.
  bool save(const std::string& file) const;
  // To the game's file writer; `done` reports the write on the frame thread.
  void handOver(const std::string& file, std::shared_ptr<const rt::FileWriter::Done> done) const;
  // What the file holds.
  std::string text() const;
  // Puts the options into effect.
  void apply() const;

 private:
  // What the configuration files asked of the animation classes: animation on means
  // as configured.
  struct Configured {
    bool lowCost, expensive;
  };
  static const Configured& configuredAnimation();
};

}  // namespace qg
