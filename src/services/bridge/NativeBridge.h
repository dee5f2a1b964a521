#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bridge/NativeCallbackEntry.h"
#include "runtime/EventDispatcher.h"

namespace rt {
class NativeExtension;
class StatusEvent;
}  // namespace rt

namespace qg {

// The only channel to the publisher's native side. Every call goes out as the JSON
// text of a call object through the extension's one entry function; the native side
// answers later with status events, each reply going to the oldest call of its key
// still waiting. The SDK parameters and free notices come out as "notify" events.
class NativeBridge : public rt::EventDispatcher {
 public:
  // --- settings ---
  static inline std::string packageName = "quelmgate2.publisherSdk";
  static inline std::string nativeFunctionName = "callFunction";

  // Built on first use; throws when the extension cannot be had, and then the next
  // call tries again.
  static std::shared_ptr<NativeBridge> getInstance();
  // The shared bridge when it has been built, else none; builds nothing.
  static std::shared_ptr<NativeBridge> getInstanceIfBuilt() { return _instance; }
  // Only getInstance may build it.
  NativeBridge();
  ~NativeBridge() override;

  // call: an object with moduleName, funName and json. With a callback the call
  // waits for one reply.
  void callExtensionFun(const nlohmann::json& call, NativeCallbackEntry::Callback callback = nullptr);
  const std::optional<nlohmann::json>& getSDKParams() const { return _sdkParams; }
  // Forgets every waiting call; the next getInstance builds a new bridge.
  void dispose();

  // Calls still waiting, oldest first.
  const std::vector<NativeCallbackEntry>& funAy() const { return _funAy; }

 private:
  void onStatus(const rt::StatusEvent& status);
  void onConst(const std::string& level);
  void onResponse(const std::string& level);
  static std::optional<nlohmann::json> decode(const std::string& code, const std::string& level);

  static inline bool _guard = true;
  static inline std::shared_ptr<NativeBridge> _instance;

  std::shared_ptr<rt::NativeExtension> _context;
  std::vector<NativeCallbackEntry> _funAy;
  std::optional<nlohmann::json> _sdkParams;
  uint64_t _nextSerial = 1;
  bool _disposed = false;
};

}  // namespace qg
