#pragma once
#include <memory>
#include <string>

namespace qg {

class ExporterSupportSound;
class SoundsMenu;
class SoundsMusic;

// The menus' sounds: the button click as an effect in the sound group and the
// background music, looping in the music group. The groups' volumes switch them.
class MenuSounds {
 public:
  static constexpr const char* CLICK = "Button.Click";
  static constexpr const char* MUSIC = "Music.Background";

  MenuSounds();
  ~MenuSounds();

  void click();
  // The first sound of the menu catalogue for the message ("VaultOpen"), as an effect.
  void play(const std::string& message);
  void startMusic();

 private:
  static std::string firstId(const ExporterSupportSound& catalogue, const std::string& message);

  std::unique_ptr<SoundsMenu> _menu;
  std::unique_ptr<SoundsMusic> _music;
  bool _musicStarted = false;
};

}  // namespace qg
