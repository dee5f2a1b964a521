#pragma once
#include <string>

namespace qg {

// The player's options: sound effects, music and animation, each on or off. They act
// through the sound groups' volumes (never the global volume, which the platform
// resets when the game comes back to the foreground) and the animation classes of
// the configuration. Kept in a small text file written safely; a file that cannot be
// read is kept aside and the options start on.
class GameOptions {
 public:
  bool sound = true;
  bool music = true;
  bool animation = true;

  static std::string path();
  // False when the file was there but could not be used (kept aside, logged).
  bool load(const std::string& file);
  bool save(const std::string& file) const;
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
