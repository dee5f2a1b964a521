// The native side's status texts as the bridge and the SDK manager take them. An input
// is lines: "CODE LEVEL" is a status the native side sends ("const", "response",
// "notify", "trace", ...), "call NAME" a call of the game's that waits for a reply
// (simtype, exit, video, interstitial, toast, email, event), so that replies find
// callbacks to reach.
#include <map>
#include <memory>
#include <string>

#include "FuzzGame.h"
#include "billing/SDKManager.h"
#include "bridge/NativeBridge.h"
#include "runtime/NativeExtension.h"

namespace {

// Takes every call and says only what the input makes it say.
class FuzzNativeSide : public rt::NativeExtension {
 public:
  int call(const std::string&, const std::string&) override { return 1; }
  void send(const std::string& code, const std::string& level) { report(code, level); }
};

std::shared_ptr<FuzzNativeSide> side;

void makeCall(qg::SDKManager& sdk, const std::string& name) {
  static const std::map<std::string, void (*)(qg::SDKManager&)> calls = {
      {"simtype", [](qg::SDKManager& s) { s.getSimType(); }},
      {"exit", [](qg::SDKManager& s) { s.onExit(); }},
      {"video", [](qg::SDKManager& s) { s.showVideoAd(); }},
      {"interstitial", [](qg::SDKManager& s) { s.showInterstitialAd(); }},
      {"toast", [](qg::SDKManager& s) { s.showToast("toast"); }},
      {"email", [](qg::SDKManager& s) { s.email("a@b.c", "title", "body"); }},
      {"event", [](qg::SDKManager& s) { s.onEvent("event"); }},
  };
  auto found = calls.find(name);
  if (found != calls.end()) found->second(sdk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (!side) {
    side = std::make_shared<FuzzNativeSide>();
    rt::NativeExtension::registerExtension(qg::NativeBridge::packageName, [] { return side; });
  }
  qg::SDKManager::resetForTests();
  qg::SDKManager& sdk = qg::SDKManager::getInstance();
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (size_t at = 0; at <= input.size();) {
    size_t end = input.find('\n', at);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(at, end - at);
    at = end + 1;
    const size_t space = line.find(' ');
    const std::string code = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (code == "call")
      makeCall(sdk, rest);
    else
      side->send(code, rest);
  }
  qg::SDKManager::resetForTests();
  return 0;
}
