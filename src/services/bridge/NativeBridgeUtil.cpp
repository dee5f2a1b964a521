/*
 * Parses JSON text under a depth limit, and builds identifiers from random digits and the clock.
 */
#include "bridge/NativeBridgeUtil.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "runtime/Runtime.h"

namespace qg {

std::optional<nlohmann::json> NativeBridgeUtil::parseObject(const std::string& text, std::string& why) {
  // The parser itself does not recurse; past the limit every value is dropped as it is read.
  bool tooDeep = false;
  auto guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > MAX_DEPTH) tooDeep = true;
    return !tooDeep;
  };
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  auto value = nlohmann::json::parse(text, guard, false);
  // Tested first, so that text nested too deep is not reported as "not a JSON object".
  if (tooDeep) {
    why = "nested deeper than " + std::to_string(MAX_DEPTH);
    return std::nullopt;
  }
  if (value.is_discarded() || !value.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  return value;
}

char NativeBridgeUtil::randomDigit(double r) {
  static constexpr const char* DIGITS = "0123456789abcdef";
  // For r = 0.5 this rounds 7.5 to 8; the limits below keep the index inside DIGITS when r strays
  // outside 0 to 1.
  long position = std::lround(r * 15);
  if (position < 0) position = 0;
  if (position > 15) position = 15;
  return DIGITS[position];
}

std::string NativeBridgeUtil::createGUID() {
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count();
  return createGUID([] { return rt::Runtime::get().random(); }, now);
}

std::string NativeBridgeUtil::createGUID(double (*random)(), long long nowMs) {
  auto digits = [&](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text.push_back(randomDigit(random()));
    return text;
  };
  std::string id = digits(8);
  for (int i = 0; i < 3; ++i) id += "-" + digits(4);
  char clock[32];
  std::snprintf(clock, sizeof clock, "%08llx", static_cast<unsigned long long>(nowMs));
  std::string hex = clock;
  // The padding to eight digits keeps substr in range, and a longer clock loses its high digits:
  // 18bcfe56800 gives "cfe56800".
  id += "-" + hex.substr(hex.size() - 8) + digits(4);
  return id;
}

}  // namespace qg
