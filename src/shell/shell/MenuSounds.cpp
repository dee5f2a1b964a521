/*
 * Finds sounds by message in two catalogues and plays the first match, effects and music each in
 * their own group. The menu clips are held for as long as the object lives.
 */
#include "shell/MenuSounds.h"

#include "core/Configuration.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sounds/SoundsMenu.h"
#include "sounds/SoundsMusic.h"

namespace qg {

// The buttons' clips are ready before the first click.
MenuSounds::MenuSounds() : _menu(std::make_unique<SoundsMenu>()), _music(std::make_unique<SoundsMusic>()) {
  rt::Runtime::get().sound().holdClips(_menu->registeredIds());
}

MenuSounds::~MenuSounds() {
  // Gives back the same ids the constructor held, while _menu still exists to list them.
  rt::Runtime::get().sound().releaseClips(_menu->registeredIds());
}

std::string MenuSounds::firstId(const ExporterSupportSound& catalogue, const std::string& message) {
  const auto* ids = catalogue.match(message);
  // An unknown message is logged and yields an empty id, which the callers skip.
  if (!ids || ids->empty()) {
    rt::Log::write("NOTE(Varnek): no sound for " + message);
    return "";
  }
  return ids->front();
}

void MenuSounds::click() {
  play(CLICK);
}

void MenuSounds::play(const std::string& message) {
  auto id = firstId(*_menu, message);
  if (!id.empty()) rt::Runtime::get().sound().playEffect(id, Configuration::soundGroup);
}

// Once a run: it loops on, and its group's volume silences it.
void MenuSounds::startMusic() {
  if (_musicStarted) return;
  // Set before the lookup, so missing music is logged once and not tried again.
  _musicStarted = true;
  auto id = firstId(*_music, MUSIC);
  if (!id.empty()) rt::Runtime::get().sound().playMusic(id, Configuration::musicGroup);
}

}  // namespace qg
