// The desktop entry: the window and its services, then the game's entry object on the
// stage, started as the command line asks.
#include "core/Main.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bridge/NativeBridge.h"
#include "game/GameMain.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/DesktopMain.h"
#include "shell/AppShell.h"
#include "shell/SaveFolderLock.h"
#include "util/UtilSettings.h"

namespace {
// Held for the whole run: a second copy on the same saves does not start.
std::unique_ptr<qg::SaveFolderLock> saveLock;

bool ownsTheSaves() {
  const std::string folder = rt::Runtime::get().desktop().storageDirectory();
  saveLock = std::make_unique<qg::SaveFolderLock>(folder);
  if (saveLock->state() != qg::SaveFolderLock::State::HeldElsewhere) return true;
  std::fprintf(
      stderr,
      "quelmgate2: another copy of the game is running on the saves in %s; this one does not start.\n",
      folder.c_str());
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  rt::sdl::DesktopGame game;
  game.version = QG_VERSION;
  game.canStart = [] { return qg::GameMain::dataFound() && ownsTheSaves(); };
  game.build = [](rt::Stage& stage, const rt::sdl::AppOptions& command) {
    qg::AppShellOptions options;
    options.firstRoom = command.room;
    rt::Runtime::get().setDebugger(command.debug);
    qg::UtilSettings::readsRoomLibrariesAside = !command.headless;
    // On the desktop the publisher SDK is our own stand-in.
    rt::NativeExtension::registerExtension(qg::NativeBridge::packageName,
                                           [] { return std::make_shared<rt::DesktopNativeSide>(); });
    qg::Main::setShellFactory([options] { return std::make_shared<qg::AppShell>(options); });
    stage.addChild(std::make_shared<qg::Main>());
  };
  return rt::sdl::runDesktop(argc, argv, game);
}
