/*
 * Turns each SDK service into a module and function name sent through callExtensionModule, and
 * acts on the replies. A reply comes back to onXmlText, which goes by those two names, unless the
 * call brought a callback of its own, as two of the exit steps do. The flags read in onNotify and
 * the SIM type from the SimType reply together choose the path onExit takes. Callbacks hold a
 * plain pointer to the manager, so it has to outlive the calls still waiting.
 */
#include "billing/SDKManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "bridge/NativeBridge.h"
#include "bridge/NativeBridgeEvent.h"
#include "bridge/NativeBridgeUtil.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace qg {

using nlohmann::json;

SDKManager& SDKManager::getInstance() {
  // The constructor is private, which rules out make_unique. If it throws, _instance stays empty.
  if (!_instance) _instance.reset(new SDKManager());
  return *_instance;
}

SDKManager* SDKManager::tryGetInstance() {
  try {
    return &getInstance();
  } catch (const std::exception& e) {
    rt::Log::write(std::string("NOTE(Varnek): running without the publisher SDK: ") + e.what());
    return nullptr;
  }
}

void SDKManager::resetForTests() {
  _instance.reset();
  // The bridge goes too: its waiting calls hold callbacks that point at the manager just
  // destroyed.
  if (auto bridge = NativeBridge::getInstanceIfBuilt()) bridge->dispose();
}

SDKManager::SDKManager() : _bridge(NativeBridge::getInstance()) {
  _notifyListener = _bridge->addEventListener(
      NativeBridgeEvent::NOTIFY, [this](rt::Event& e) { onNotify(static_cast<NativeBridgeEvent&>(e).data); });
}

SDKManager::~SDKManager() {
  _bridge->removeEventListener(_notifyListener);
}

void SDKManager::callExtensionModule(const std::string& moduleName, const std::string& funName,
                                     const json& params, NativeCallbackEntry::Callback callback) {
  _bridge->callExtensionFun({{"moduleName", moduleName}, {"funName", funName}, {"json", params}},
                            std::move(callback));
}

NativeCallbackEntry::Callback SDKManager::handler() {
  return [this](const json& reply) { onXmlText(reply); };
}

// The reply carries the start-up on: onXmlText stores the type and then sends InitSDK.
void SDKManager::getSimType() {
  callExtensionModule("Common", "SimType", Null(), handler());
}

void SDKManager::exitMobileSDK() {
  callExtensionModule("MobilePay", "ExitSDK", Null(), handler());
}

void SDKManager::exitGame(const std::string& title, const std::string& message, const std::string& yes_msg,
                          const std::string& no_msg) {
  callExtensionModule("Component", "ShowAlertDialog",
                      NativeBridgeUtil::makeJsonObject(title, message, yes_msg, no_msg),
                      [this](const json& reply) { onExitGame(reply); });
}

void SDKManager::email(const std::string& address, const std::string& title, const std::string& content) {
  callExtensionModule("Component", "SendEmail", NativeBridgeUtil::makeJsonObject(address, title, content),
                      handler());
}

void SDKManager::showToast(const std::string& message) {
  callExtensionModule("Component", "Toast", NativeBridgeUtil::makeJsonObject(message), handler());
}

void SDKManager::showInterstitialAd() {
  callExtensionModule("Ad", "showInterstitialAd", Null(), handler());
}

void SDKManager::showVideoAd() {
  callExtensionModule("Ad", "showVideoAd", Null(), handler());
}

void SDKManager::onEvent(const std::string& eventId) {
  callExtensionModule("Analytics", "onEvent", {{"eventId", eventId}}, handler());
  rt::Log::debug("onEvent: " + eventId);
}

void SDKManager::onExit() {
  // Set before the call, because the reply can arrive while the call is still running; set
  // afterwards, the flag would stay true with the answer already given.
  _exitPending = true;
  // An unset flag compares unequal to "true", so until the SDK parameters arrive the SIM type
  // decides, and its starting value 0 picks exitMobileSDK.
  if (hasSDKPay == "true") {
    callExtensionModule("SDK", "ExitSDK", Null(), [this](const json& reply) { onSdkExit(reply); });
  } else if (simType == 0) {
    exitMobileSDK();
  } else {
    exitGame("退出", "是否退出游戏", "确定", "取消");
  }
}

void SDKManager::onSdkExit(const json& reply) {
  _exitPending = false;
  if (resultText(reply) != "true") return;
  // A second question follows here, so the flow is pending again until the MobilePay reply reaches
  // onXmlText.
  if (simType == 0 && hasUniPay == "true") {
    _exitPending = true;
    exitMobileSDK();
  } else {
    exitApplication();
  }
}

void SDKManager::onExitGame(const json& reply) {
  _exitPending = false;
  if (resultText(reply) == "onConfirm") exitApplication();
}

// Replies without a branch here, such as those to InitSDK, Toast or onEvent, are ignored.
void SDKManager::onXmlText(const json& reply) {
  std::string module = textField(reply, "moduleName"), function = textField(reply, "funName");
  const json result = reply.contains("result") ? reply["result"] : json();
  if (module == "Common" && function == "SimType") {
    simType = wholeNumber(result);
    callExtensionModule("Common", "InitSDK", Null(), handler());
  } else if (module == "MobilePay" && function == "ExitSDK") {
    _exitPending = false;
    if (resultText(reply) == "true") exitApplication();
  } else if (module == "Ad" && (function == "showInterstitialAd" || function == "showVideoAd")) {
    onAdResult(function == "showVideoAd", resultText(reply));
  }
}

// Runs inside the bridge's reply callback, and onEvent starts a new call from there. With the
// default network name a finished video reports the id "Desktop视频广告结束"; PlayFail is only logged.
void SDKManager::onAdResult(bool video, const std::string& result) {
  const std::string kind = video ? "视频广告" : "插屏广告";
  if (result == "PlayFinish") {
    onEvent(adNetworkName + kind + "结束");
  } else if (result == "PlayFail") {
    rt::Log::write(adNetworkName + kind + "请求失败");
  } else if (result == "DownloadAction") {
    onEvent(adNetworkName + kind + "玩家有下载动作");
  } else if (!video && result == "AdShow") {
    onEvent("oppo插屏广告展示成功");
  } else if (!video && result == "AdFailed") {
    onEvent("oppo插屏广告展示失败");
  }
}

void SDKManager::onNotify(const std::string& notice) {
  std::string why;
  auto params = NativeBridgeUtil::parseObject(notice, why);
  if (!params) {
    rt::Log::write("SDKManager: ignored a notice that is " + why + ": " + notice);
    return;
  }
  // NativeBridge::onConst puts this key on the SDK parameters; a notice with another key, or none,
  // is ignored.
  if (params->value("key", json()) != "SDKParams") return;
  // A field missing from this notice clears the flag an earlier one set.
  hasSDKPay = flagText(*params, "hasThirdSDK");
  hasUniPay = flagText(*params, "hasUniPay");
}

void SDKManager::handleActivate() {
  rt::Runtime::get().sound().setGlobalVolume(1);
}

void SDKManager::handleDeactivate() {
  rt::Runtime::get().sound().setGlobalVolume(0);
}

void SDKManager::exitApplication() {
  rt::Runtime::get().desktop().exitApplication();
}

int32_t SDKManager::wholeNumber(const json& result) {
  double value = 0;
  if (result.is_number()) {
    value = result.get<double>();
  } else if (result.is_string()) {
    const std::string& text = result.get_ref<const std::string&>();
    try {
      size_t used = 0;
      value = std::stod(text, &used);
      // Only white space may follow the number: "12.9 " is read as 12.9 and ends as 12, while
      // "12x" gives 0.
      if (text.find_first_not_of(" \t\r\n", used) != std::string::npos) value = 0;
    } catch (const std::exception&) {
      value = 0;
    }
  }
  // Out of range and not-a-number give 0 rather than an undefined conversion.
  if (!std::isfinite(value) || value <= double(std::numeric_limits<int32_t>::min()) - 1 ||
      value >= double(std::numeric_limits<int32_t>::max()) + 1)
    return 0;
  // The check above lets fractions just past the limits through, since truncation brings them
  // back: 2147483647.5 becomes 2147483647.
  return int32_t(std::trunc(value));
}

std::string SDKManager::textField(const json& reply, const char* field) {
  auto it = reply.find(field);
  return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string SDKManager::resultText(const json& reply) {
  auto it = reply.find("result");
  if (it == reply.end()) return "";
  // Other JSON types are written out as text, so the boolean true and the string "true" both
  // compare equal to "true".
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::optional<std::string> SDKManager::flagText(const json& params, const char* field) {
  auto it = params.find(field);
  if (it == params.end()) return std::nullopt;
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace qg
