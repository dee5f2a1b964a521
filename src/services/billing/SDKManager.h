#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "bridge/NativeCallbackEntry.h"

namespace qg {

class NativeBridge;

// The game's one entry to the publisher's native SDK: each service is one call over
// the native bridge. It keeps what the SDK reports (the SIM operator type and two
// capability flags), runs the exit flow, and mutes the sound in the background.
class SDKManager {
 public:
  // --- settings ---
  // The display name of the advert network, in the analytics ids of advert results.
  static inline std::string adNetworkName = "Desktop";

  // Throws when the bridge cannot be built; the next call tries again.
  static SDKManager& getInstance();
  // The same, or none (with a log line) when there is no native side: the game then
  // runs without the SDK.
  static SDKManager* tryGetInstance();
  // Tests: forget the manager (and the bridge) so the next getInstance starts anew.
  static void resetForTests();
  ~SDKManager();

  void callExtensionModule(const std::string& moduleName, const std::string& funName,
                           const nlohmann::json& params, NativeCallbackEntry::Callback callback);

  void getSimType();
  void exitMobileSDK();
  void exitGame(const std::string& title, const std::string& message, const std::string& yes_msg,
                const std::string& no_msg);
  void email(const std::string& address, const std::string& title, const std::string& content);
  void showToast(const std::string& message);
  void showInterstitialAd();
  void showVideoAd();
  void onEvent(const std::string& eventId);
  // The exit flow, when the player asks to leave.
  void onExit();
  // True from onExit until the flow's first reply: the player has asked to leave and
  // the SDK has not yet said what to do.
  bool exitPending() const { return _exitPending; }

  void handleActivate();
  void handleDeactivate();
  void initSDK() {}
  void initAdSDK() {}
  void showBanner() {}
  void hideBanner() {}

  void onXmlText(const nlohmann::json& reply);
  void onXmlText1(const nlohmann::json&) {}
  void onNotify(const std::string& notice);

  int32_t simType = 0;
  std::optional<std::string> hasSDKPay;
  std::optional<std::string> hasUniPay;

  // A fresh empty parameters object.
  static nlohmann::json Null() { return nlohmann::json::object(); }
  // A reply's result as a whole number: numbers truncated, texts read, else 0.
  static int32_t wholeNumber(const nlohmann::json& result);

 private:
  SDKManager();
  NativeCallbackEntry::Callback handler();
  void onExitGame(const nlohmann::json& reply);
  void onSdkExit(const nlohmann::json& reply);
  void onAdResult(bool video, const std::string& result);
  void exitApplication();
  static std::string textField(const nlohmann::json& reply, const char* field);
  static std::string resultText(const nlohmann::json& reply);
  static std::optional<std::string> flagText(const nlohmann::json& params, const char* field);

  static inline std::unique_ptr<SDKManager> _instance;
  std::shared_ptr<NativeBridge> _bridge;
  bool _exitPending = false;
  uint64_t _notifyListener = 0;
};

}  // namespace qg
