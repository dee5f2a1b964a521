#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/NativeDialog.h"
#include "runtime/NativeExtension.h"

namespace rt {

struct DesktopNativeSideSettings {
  // The SIM operator type it reports.
  int simType = 0;
  // The analytics log; empty: "analytics.log" in the storage folder.
  std::string analyticsLog;
  // The words of the exit question, asked when it shows (the game's language may
  // change); none: English.
  std::function<NativeDialog::Texts()> exitQuestion;
};

// The publisher SDK's stand-in on the desktop. It accepts every call, sends the SDK
// parameters (no third-party SDK, no operator billing) after "Uni_SdkParams", and
// answers each call once, on a later turn: the exit questions as in-game confirm
// dialogs, toasts as fading labels, e-mail through a mailto link, adverts as not
// played, analytics events appended to a local log file.
class DesktopNativeSide : public NativeExtension {
 public:
  using Settings = DesktopNativeSideSettings;
  static inline Settings settings;

  DesktopNativeSide();
  int call(const std::string& functionName, const std::string& argument) override;

  // A mailto link with each part percent-encoded, so no part can add fields of its own.
  static std::string mailtoLink(const std::string& address, const std::string& subject,
                                const std::string& body);
  static std::string percentEncode(const std::string& text, bool keepAt = false);
  std::string analyticsLogPath() const;

 private:
  void handle(const std::string& module, const std::string& function, const nlohmann::json& params);
  void confirm(const std::string& module, const std::string& function, const std::string& title,
               const std::string& message, const std::string& yes, const std::string& no,
               const char* yesResult, const char* noResult);
  void respondLater(const std::string& module, const std::string& function, nlohmann::json result);
  void respond(const std::string& module, const std::string& function, const nlohmann::json& result);
  void later(std::function<void()> fn);
  bool appendAnalytics(const std::string& eventId);
  static std::string arg(const nlohmann::json& params, int position);

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace rt
