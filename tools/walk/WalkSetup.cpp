/*
 * Builds a fresh headless game, switches its language and takes it down again. A walk calls
 * prepare first, then useLanguage if it needs another language, and finish at the end.
 */
#include "WalkSetup.h"

#include "core/Configuration.h"
#include "core/Platform.h"
#include "game/GameMain.h"
#include "language/Language.h"
#include "rooms/RoomTable.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/HeadlessServices.h"

namespace qg {

void WalkSetup::prepare(const std::string& dataParent, const std::string& storage) {
  rt::Runtime::reset();
  rt::sdl::installHeadlessServices(false);
  auto desktop = std::make_unique<rt::HeadlessDesktop>();
  // An empty dataParent keeps the desktop's own install folder.
  if (!dataParent.empty()) desktop->install = dataParent;
  desktop->storage = storage;
  rt::Runtime::get().setDesktop(std::move(desktop));
  Platform::resetForTests();
  Platform::init(Platform::GOOGLE_PLAY);
  Configuration::resetToDefaults();
  RoomTable::install();
  GameMain::init();
  // The configuration and the stage get the same size; positions computed from one are clicked on
  // the other.
  Configuration::screenWidth = 960;
  Configuration::screenHeight = 640;
  rt::Runtime::get().stage().setSize(960, 640);
}

bool WalkSetup::useLanguage(const std::string& name) {
  // Only the names of the line files: a name is not a path.
  if (name.empty() || name.find_first_of("/\\.") != std::string::npos) return false;
  try {
    // Loading comes before activation, so a file that throws leaves the active language as it was.
    Language::shared().loadLanguage(name, Platform::resolvePath("Text/" + name + ".yaml"));
  } catch (const std::exception& error) {
    rt::Log::write("Walk: no language " + name + ": " + error.what());
    return false;
  }
  Language::shared().setActiveLanguage(name);
  return true;
}

void WalkSetup::finish() {
  rt::Runtime::reset();
  Language::resetShared();
}

}  // namespace qg
