// A more-games list as the icon manager takes it: first as the cached list the menus
// pick games from, then as the list an icon server sends, synced (its pictures
// fetched and cached) and picked from again. Bytes after a NUL are the pictures the
// server sends; without them it sends a small PNG.
#include <memory>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "moreGames/GameIconManager.h"
#include "runtime/BitmapData.h"
#include "runtime/Files.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"

namespace {

constexpr const char* SERVER = "http://icons.invalid/";

// Answers on the next poll: the list for the list's name, the picture for anything else.
class FuzzIconServer : public rt::HttpService {
 public:
  std::string list;
  std::vector<uint8_t> picture;

  rt::HttpRequestId get(const rt::HttpRequest& request, Callback onDone) override {
    _waiting.push_back({++_next, request.url, std::move(onDone)});
    return _next;
  }
  void cancel(rt::HttpRequestId id) override {
    std::erase_if(_waiting, [&](auto& w) { return w.id == id; });
  }
  void poll() override {
    auto due = std::move(_waiting);
    _waiting.clear();
    for (auto& w : due) {
      rt::HttpReply reply;
      reply.ok = true;
      reply.status = 200;
      if (w.url == std::string(SERVER) + qg::GameIconManager::xmlName())
        reply.body.assign(list.begin(), list.end());
      else
        reply.body = picture;
      w.onDone(reply);
    }
  }
  size_t pending() const override { return _waiting.size(); }

 private:
  struct Waiting {
    rt::HttpRequestId id;
    std::string url;
    Callback onDone;
  };
  std::vector<Waiting> _waiting;
  rt::HttpRequestId _next = 0;
};

FuzzIconServer* server = nullptr;

void pickGames(qg::GameIconManager& manager) {
  manager.getMoreGamesIcons([](const std::vector<qg::GameIconPtr>&) {}, 3);
  manager.getFeaturedGameIcon([](const qg::GameIconPtr&) {});
  qg::FuzzGame::settle(3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (!server) {
    auto made = std::make_unique<FuzzIconServer>();
    server = made.get();
    rt::Runtime::get().setHttp(std::move(made));
  }
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  server->list = input.substr(0, nul);
  if (nul != std::string::npos)
    server->picture.assign(input.begin() + long(nul) + 1, input.end());
  else
    server->picture = rt::Runtime::get().imageCodec().encodePng(rt::BitmapData(2, 2, 0xFF336699));

  qg::GameIconManager::resetShared();
  auto& manager = qg::GameIconManager::shared();
  manager.init(qg::GameIconManager::DEFAULT_LIST_NAME);
  const std::string cache = manager.cacheFolder();
  rt::Files::removeAll(cache);
  rt::Files::removeAll(cache + ".incoming");
  rt::Files::writeText(cache + "/" + manager.xmlName(), server->list);
  pickGames(manager);

  rt::Files::removeAll(cache);
  manager.sync(SERVER, "quelmgate2");
  for (int turn = 0; turn < 200 && manager.isSyncing(); ++turn) rt::Runtime::get().advance(16);
  pickGames(manager);
  qg::GameIconManager::resetShared();
  return 0;
}
