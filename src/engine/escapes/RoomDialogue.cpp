// The companion's lines: a room speaks the line, or the numbered run of lines, stored
// under a key prefix of the active language.
#include <memory>
#include <utility>

#include "escapes/Actor.h"
#include "escapes/Room.h"
#include "language/Language.h"
#include "runtime/Log.h"
#include "util/Utility.h"

namespace qg {

namespace {
constexpr const char* LINE_NOT_FOUND = "[Error] Line not found: ";
}

std::vector<std::string> Room::linesStartingWith(const std::string& lineStart) {
  const Language& language = Language::shared();
  if (language.activeLanguage().empty()) return {};
  if (language.lineExists(lineStart)) return {lineStart};
  std::vector<std::string> keys;
  for (int n = 1;; ++n) {
    std::string key = lineStart + "_" + std::to_string(n);
    if (!language.lineExists(key)) break;
    keys.push_back(std::move(key));
  }
  return keys;
}

// The chain is built now, when the script declares it: every line but the last waits
// for a tap, and the last behaves as the caller asked.
Action Room::actionActorDeliverLines(const std::string& linePrefix, bool tapToContinue, Action onComplete) {
  const std::vector<std::string> keys = linesStartingWith(linePrefix);
  if (keys.empty())
    return actionActorDeliverLine(LINE_NOT_FOUND + linePrefix, tapToContinue, std::move(onComplete));
  Action chain = actionActorDeliverLine(keys.back(), tapToContinue, std::move(onComplete));
  for (auto key = keys.rbegin() + 1; key != keys.rend(); ++key)
    chain = actionActorDeliverLine(*key, true, chain);
  return chain;
}

Action Room::actionActorDeliverLine(const std::string& lineId, bool tapToContinue, Action onComplete) {
  // Held, not copied, at each delivery: what follows a line is often the rest of a
  // conversation and the actions after it.
  auto then = std::make_shared<const Action>(std::move(onComplete));
  return [this, alive = aliveToken(), lineId, tapToContinue, then] {
    if (alive.expired()) return;
    if (!_actor) {
      // Only the plain fallback room has no box; never stall the script on it.
      rt::Log::write("NOTE(Varnek): no dialogue box for the line " + lineId);
      Utility::execute(*then);
      return;
    }
    if (!_actor->visible() || !_actor->parent()) announce("actor.show");
    // Looked up at delivery, so the line follows the language active then.
    _actor->deliverLine(Language::shared().getText(lineId), tapToContinue, [this, alive, lineId, then] {
      if (alive.expired()) return;
      Utility::execute(*then);
      if (alive.expired()) return;
      announce("actor.used." + lineId);
    });
  };
}

}  // namespace qg
