#pragma once
// A game installed in a temporary folder, an icon server on 127.0.0.1 and the real
// HTTP service, for the more-games tests.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "moreGames/GameIconManager.h"
#include "moreGames/GameIconManagerEvent.h"
#include "runtime/Files.h"
#include "runtime/curl/CurlHttpService.h"
#include "runtime/sdl/HeadlessServices.h"
#include "support/LocalHttpServer.h"
#include "support/RuntimeTest.h"
#include "util/ScratchFolder.h"

namespace qg::test {

class MoreGamesTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::sdl::installHeadlessServices(false);
    rt::Files::removeAll(scratch / "storage");  // a fresh cache, also when a test starts over
    installTemporaryDesktop(scratch);
    runtime().setHttp(std::make_unique<rt::curl::CurlHttpService>());
    Platform::resetForTests();
    Platform::swapPlatform(Platform::TEST);
    rt::Files::createDirectories(installed());
    GameIconManager::resetShared();
    syncEvents = 0;
    manager().init("Games.xml");
    manager().addEventListener(GameIconManagerEvent::SYNC, [this](rt::Event&) { ++syncEvents; });
  }
  void TearDown() override {
    GameIconManager::resetShared();
    Platform::resetForTests();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }

  static GameIconManager& manager() { return GameIconManager::shared(); }
  std::string installed() const { return scratch / "install/Data/IconsForOtherGames"; }
  std::string cache() const { return scratch / "storage/IconsForOtherGames"; }
  std::string url() const { return server.base() + "/icons/"; }

  // Real picture bytes of a given width, as the server would send them.
  static std::string png(int width) {
    auto bytes = rt::Runtime::get().imageCodec().encodePng(rt::BitmapData(width, 4, 0xFF102030));
    return std::string(bytes.begin(), bytes.end());
  }
  void serve(const std::string& path, const std::string& body) { server.set("/icons/" + path, body); }
  void serveList(const std::string& xml) { serve("Games.xml", xml); }

  // Syncs and waits until the sync has ended.
  void runSync() {
    manager().sync(url(), "quelmgate2");
    ASSERT_TRUE(pumpFramesUntil([] { return !manager().isSyncing(); }));
  }
  // Lets decodes that wait for a later turn finish.
  static void settle() {
    for (int i = 0; i < 5; ++i) rt::Runtime::get().advance(10);
  }

  // Every file below the folder, by relative path, with its content.
  static std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      auto text = rt::Files::readText(it->path().string());
      files[std::filesystem::relative(it->path(), folder).string()] = text.value_or("?");
    }
    return files;
  }
  static std::string read(const std::string& file) { return rt::Files::readText(file).value_or("<missing>"); }

  ScratchFolder scratch;
  LocalHttpServer server;
  int syncEvents = 0;
};

// A list with the given version, API version ("" for none) and the inner XML of its
// root after them.
inline std::string listXml(const std::string& version, const std::string& api, const std::string& rest) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Icons>\n";
  if (!version.empty()) xml += "  <Version>" + version + "</Version>\n";
  if (!api.empty()) xml += "  <APIVersion>" + api + "</APIVersion>\n";
  return xml + rest + "</Icons>\n";
}

// A Games entry with an icon link and, when titleLink is not empty, a Title.
inline std::string gameXml(const std::string& id, const std::string& titleLink = "",
                           const std::string& extra = "") {
  std::string xml = "<Game Id=\"" + id + "\"><Icon link=\"" + id + "/icon.jpg\"/>";
  if (!titleLink.empty()) xml += "<Title link=\"" + titleLink + "\" text=\"" + id + " title\"/>";
  return xml + extra + "</Game>";
}

}  // namespace qg::test
