// The more-games pictures cached beside the saves, as the menus read them: a cached
// list that names one game, featured and offered, and the input as its cached
// pictures; the More games screen of a running game shows it. The first byte picks
// the list's API version and which pictures are there (the icon, the title, both),
// the next two the icon's length; the icon follows, then the title.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "export/Document.h"
#include "moreGames/GameIconManager.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "shell/AppShell.h"

namespace {

std::string list(bool api2) {
  const std::string suffix = api2 ? "_GooglePlay" : "";
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Icons><Version>9</Version>") +
         (api2 ? "<APIVersion>2</APIVersion>" : "") +
         "<Games><Game Id=\"cached\"><Icon link=\"cached/icon.jpg\"/><Title link=\"cached/title.png\" "
         "text=\"Cached\"/><GooglePlay link=\"https://store.example/cached\"/></Game></Games><MoreGames" +
         suffix + "><Game>cached</Game></MoreGames" + suffix + "><FeaturedGames" + suffix +
         "><Game>cached</Game></FeaturedGames" + suffix + "></Icons>\n";
}

// One shell for the whole run: its menus are built afresh at every showing.
qg::AppShell& shell() {
  static auto* made = [] {
    auto* shell = new std::shared_ptr<qg::AppShell>(std::make_shared<qg::AppShell>());
    rt::Runtime::get().stage().addChild(*shell);
    for (int i = 0; i < 20 && (*shell)->screen() == qg::AppShell::Screen::NONE; ++i)
      rt::Runtime::get().advance(16);
    return shell;
  }();
  return **made;
}

// The button's click, as the shell's bindings take it; its action runs on the next turn.
void press(const std::string& name) {
  const auto& screen = shell().screenDocument();
  auto button = screen ? screen->object(name) : nullptr;
  if (!button) return;
  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  button->dispatchEvent(up);
  qg::FuzzGame::settle(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (size < 3) return 0;
  auto& game = shell();
  for (int i = 0; i < 4 && game.screen() != qg::AppShell::Screen::COVER; ++i) game.goBack();
  const uint8_t layout = data[0];
  const std::string rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  const size_t iconLength = std::min<size_t>(size_t(data[1]) << 8 | data[2], rest.size());
  const std::string icon = rest.substr(0, iconLength), title = rest.substr(iconLength);
  const std::string folder = qg::GameIconManager::shared().cacheFolder();
  rt::Files::removeAll(folder);
  rt::Files::writeText(folder + "/" + qg::GameIconManager::xmlName(), list(layout & 1));
  if (layout & 2) rt::Files::writeText(folder + "/cached/" + qg::GameIconManager::ICON_FILE_NAME, icon);
  if (layout & 4) rt::Files::writeText(folder + "/cached/" + qg::GameIconManager::TITLE_FILE_NAME, title);
  press("bonusButton");
  press("moreGamesButton");
  qg::FuzzGame::settle(2);  // the icon, then the title, each decoded on a turn of its own
  qg::GameIconManager::shared().getMoreGamesIcons([](const std::vector<qg::GameIconPtr>&) {}, 2);
  qg::FuzzGame::settle(2);
  return 0;
}
