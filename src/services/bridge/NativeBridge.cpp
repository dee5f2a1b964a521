/*
 * Sends calls to the native extension and pairs its status events with them. callExtensionFun
 * files the callback under "module@function" and passes the call on as JSON; onStatus sorts what
 * comes back by its code, and onResponse hands a reply to the first entry in _funAy with the same
 * key. SDK parameters and notices leave as NOTIFY events instead. Once disposed, the object drops
 * further calls and statuses.
 */
#include "bridge/NativeBridge.h"

#include <algorithm>
#include <stdexcept>

#include "bridge/NativeBridgeEvent.h"
#include "bridge/NativeBridgeUtil.h"
#include "runtime/Log.h"
#include "runtime/NativeExtension.h"
#include "runtime/StatusEvent.h"

namespace qg {

std::shared_ptr<NativeBridge> NativeBridge::getInstance() {
  if (_instance) return _instance;
  // The guard is set again however the building ends.
  struct Unguard {
    Unguard() { _guard = false; }
    ~Unguard() { _guard = true; }
  } unguard;
  // make_shared needs a public constructor, so _guard does the work of a private one. If the
  // constructor throws, _instance stays empty.
  _instance = std::make_shared<NativeBridge>();
  return _instance;
}

NativeBridge::NativeBridge() {
  if (_guard) throw std::logic_error("NativeBridge的实例只能通过getInstance()获取!");
  if (packageName.empty()) throw std::runtime_error("必须先指定静态变量packageName!");
  _context = rt::NativeExtension::create(packageName);
  if (!_context) throw std::runtime_error("无法创建原生扩展: " + packageName);
  // Listening starts before the first call, so a status sent while that call runs is not missed.
  _context->addEventListener(rt::StatusEvent::STATUS,
                             [this](rt::Event& e) { onStatus(static_cast<rt::StatusEvent&>(e)); });
  _context->call(nativeFunctionName, "Uni_SdkParams");
}

NativeBridge::~NativeBridge() {
  // The listener captures this, and the extension can outlive the bridge, for example through the
  // copy held in callExtensionFun.
  if (_context) _context->removeAllListeners(rt::StatusEvent::STATUS);
}

void NativeBridge::callExtensionFun(const nlohmann::json& call, NativeCallbackEntry::Callback callback) {
  if (_disposed) {
    rt::Log::write("NativeBridge: a call after dispose was dropped");
    return;
  }
  std::string key = call.value("moduleName", "") + "@" + call.value("funName", "");
  rt::Log::debug("新增回调监听：key = " + key + ", Function = " + (callback ? "[Function]" : "null"));
  // Registered before the call, so a reply sent while the call runs is matched too.
  if (callback) {
    _funAy.emplace_back(key, std::move(callback));
    _funAy.back().serial = _nextSerial++;
  }
  // Holds the extension until the call returns, even if the bridge is destroyed meanwhile.
  auto keep = _context;
  if (keep->call(nativeFunctionName, call.dump()) == NativeBridgeUtil::CALLFUNCTION_SUCESS)
    rt::Log::debug("函数" + key + "调用成功！");
}

void NativeBridge::dispose() {
  _funAy.clear();
  _funAy.shrink_to_fit();
  _disposed = true;
  // This comes last because dropping the shared pointer may destroy this object.
  if (_instance.get() == this) _instance.reset();
}

void NativeBridge::onStatus(const rt::StatusEvent& status) {
  if (_disposed) return;
  if (status.code == "trace") {
    rt::Log::debug("收到日志信息: Level = " + status.level);
  } else if (status.code == "const") {
    onConst(status.level);
  } else if (status.code == "response") {
    onResponse(status.level);
  } else if (status.code == "notify") {
    rt::Log::debug("收到SDK notify消息: " + status.level);
    // The text goes on unparsed, so a listener has to check it, as SDKManager::onNotify does.
    NativeBridgeEvent notice(NativeBridgeEvent::NOTIFY, status.level);
    dispatchEvent(notice);
  }
}

std::optional<nlohmann::json> NativeBridge::decode(const std::string& code, const std::string& level) {
  std::string why;
  auto value = NativeBridgeUtil::parseObject(level, why);
  if (!value) rt::Log::write("NativeBridge: dropped a \"" + code + "\" status that is " + why + ": " + level);
  return value;
}

void NativeBridge::onConst(const std::string& level) {
  auto params = decode("const", level);
  if (!params) return;
  (*params)["key"] = "SDKParams";
  _sdkParams = *params;
  NativeBridgeEvent notice(NativeBridgeEvent::NOTIFY, params->dump());
  dispatchEvent(notice);
}

void NativeBridge::onResponse(const std::string& level) {
  rt::Log::debug("收到SDK response消息: " + level);
  auto reply = decode("response", level);
  if (!reply) return;
  auto text = [&](const char* field) {
    auto it = reply->find(field);
    return it != reply->end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  std::string key = text("moduleName") + "@" + text("funName");
  rt::Log::debug("开始解码监听的回调：key " + key);
  auto entry = std::find_if(_funAy.begin(), _funAy.end(), [&](const auto& e) { return e.key == key; });
  if (entry == _funAy.end()) return;
  rt::Log::debug("已经找到监听回调：key " + key + ",Function:[Function]");
  // The callback may call again (appending to the list) or dispose the bridge: it
  // runs from a copy, and its entry is found again by serial afterwards.
  uint64_t serial = entry->serial;
  auto fun = entry->fun;
  // Keeps the bridge alive if the callback disposes of it, since _funAy is used again below.
  auto keep = _instance;
  if (fun) fun(*reply);
  // Matched by serial, not key: a callback that repeats the same call has added a second entry
  // with this key, which must go on waiting.
  std::erase_if(_funAy, [&](const auto& e) { return e.serial == serial; });
}

}  // namespace qg
