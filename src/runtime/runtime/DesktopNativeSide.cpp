/*
 * Takes a native call as JSON text, picks a branch by module and function name, and sends the
 * outcome back through report as a "response" message. Control runs from call to handle, then
 * through respondLater or confirm to respond. The 1 or 0 that call returns says only whether the
 * call was accepted; the result itself travels in the response. Callbacks that outlive the call
 * check _alive before they touch the object.
 */
#include "runtime/DesktopNativeSide.h"

#include <cstdio>
#include <optional>

#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/NativeDialog.h"
#include "runtime/NativeToast.h"
#include "runtime/Runtime.h"

namespace rt {

using nlohmann::json;

DesktopNativeSide::DesktopNativeSide() = default;

int DesktopNativeSide::call(const std::string&, const std::string& argument) {
  // This argument is a bare word and not JSON, so it has to be matched before the parse below,
  // which would refuse it.
  if (argument == "Uni_SdkParams") {
    later([this] { report("const", R"({"hasThirdSDK":false,"hasUniPay":false})"); });
    return 1;
  }
  // With exceptions off, bad text gives a discarded value. The checks run left to right, so a key
  // is read only once the value is known to be an object that has it.
  auto call = json::parse(argument, nullptr, false);
  if (call.is_discarded() || !call.is_object() || !call.contains("moduleName") ||
      !call["moduleName"].is_string() || !call.contains("funName") || !call["funName"].is_string()) {
    Log::write("DesktopNativeSide: refused a call that is not a call object: " + argument);
    return 0;
  }
  // Missing or non-object parameters become an empty object, so handle can look up keys without
  // checking again.
  json params = call.contains("json") && call["json"].is_object() ? call["json"] : json::object();
  handle(call["moduleName"], call["funName"], params);
  return 1;
}

void DesktopNativeSide::handle(const std::string& module, const std::string& function, const json& params) {
  std::string key = module + "@" + function;
  if (key == "Common@SimType") {
    // simType is an int, so this result is a JSON number, where the other branches send strings.
    respondLater(module, function, settings.simType);
  } else if (key == "MobilePay@ExitSDK" || key == "SDK@ExitSDK") {
    auto q = settings.exitQuestion ? settings.exitQuestion()
                                   : NativeDialog::Texts{"Quit", "Leave the game?", "Yes", "No"};
    confirm(module, function, q.title, q.message, q.confirm, q.cancel, "true", "false");
  } else if (key == "Component@ShowAlertDialog") {
    confirm(module, function, arg(params, 0), arg(params, 1), arg(params, 2), arg(params, 3), "onConfirm",
            "onCancel");
  } else if (key == "Component@Toast") {
    NativeToast::show(arg(params, 0));
    respondLater(module, function, "true");
  } else if (key == "Component@SendEmail") {
    bool opened =
        Runtime::get().desktop().openUrl(mailtoLink(arg(params, 0), arg(params, 1), arg(params, 2)));
    respondLater(module, function, opened ? "true" : "false");
  } else if (module == "Ad") {
    respondLater(module, function, "PlayFail");
  } else if (key == "Analytics@onEvent") {
    // An eventId that is absent or not a string falls back to arg0; with neither, the id is empty
    // and a blank line is logged.
    std::string id = params.contains("eventId") && params["eventId"].is_string()
                         ? params["eventId"].get<std::string>()
                         : arg(params, 0);
    respondLater(module, function, appendAnalytics(id) ? "true" : "false");
  } else {
    respondLater(module, function, "true");
  }
}

void DesktopNativeSide::confirm(const std::string& module, const std::string& function,
                                const std::string& title, const std::string& message, const std::string& yes,
                                const std::string& no, const char* yesResult, const char* noResult) {
  // The weak link expires when this object is destroyed, so a dialog answered after that does
  // nothing.
  std::weak_ptr<bool> alive = _alive;
  std::string yesText = yesResult, noText = noResult;
  NativeDialog::show({title, message, yes, no},
                     [this, alive, module, function, yesText, noText](bool confirmed) {
                       if (!alive.expired()) respond(module, function, confirmed ? yesText : noText);
                     });
}

void DesktopNativeSide::respondLater(const std::string& module, const std::string& function, json result) {
  later([this, module, function, result] { respond(module, function, result); });
}

// A toast is answered with moduleName "Component", funName "Toast" and result "true".
void DesktopNativeSide::respond(const std::string& module, const std::string& function, const json& result) {
  report("response", json{{"moduleName", module}, {"funName", function}, {"result", result}}.dump());
}

void DesktopNativeSide::later(std::function<void()> fn) {
  std::weak_ptr<bool> alive = _alive;
  Runtime::get().timers().setTimeout(0, [alive, fn = std::move(fn)] {
    if (!alive.expired()) fn();
  });
}

// Position 0 reads "arg0". A string comes back without quotes, any other value as its JSON text (5
// gives "5"), and a missing one as "".
std::string DesktopNativeSide::arg(const json& params, int position) {
  auto it = params.find("arg" + std::to_string(position));
  if (it == params.end()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string DesktopNativeSide::percentEncode(const std::string& text, bool keepAt) {
  std::string out;
  // Unsigned, so a byte above 127 stays positive and prints as two hex digits: the UTF-8 bytes of
  // "é" give "%C3%A9".
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~' || (keepAt && c == '@');
    if (plain) {
      out.push_back(char(c));
    } else {
      // Room for the percent sign, two digits and the closing null.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string DesktopNativeSide::mailtoLink(const std::string& address, const std::string& subject,
                                          const std::string& body) {
  return "mailto:" + percentEncode(address, true) + "?subject=" + percentEncode(subject) +
         "&body=" + percentEncode(body);
}

std::string DesktopNativeSide::analyticsLogPath() const {
  if (!settings.analyticsLog.empty()) return settings.analyticsLog;
  return Runtime::get().desktop().storageDirectory() + "/analytics.log";
}

// Reads the whole log and writes it back one line longer, so each event costs more as the log
// grows. A missing log counts as empty.
bool DesktopNativeSide::appendAnalytics(const std::string& eventId) {
  std::string path = analyticsLogPath();
  // A log that is there but does not read (far too big, say) is not written over.
  auto kept = Files::exists(path) ? Files::readText(path) : std::optional<std::string>("");
  if (!kept) {
    Log::write("DesktopNativeSide: the analytics log " + path + " cannot be read; the event is not kept");
    return false;
  }
  std::string text = std::move(*kept);
  // One event a line: a line break in an id would forge a second event.
  std::string line;
  for (char c : eventId) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
  text += line + "\n";
  if (Files::writeText(path, text)) return true;
  Log::write("DesktopNativeSide: could not write the analytics log " + path);
  return false;
}

}  // namespace rt
