#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qg {

class NativeBridgeUtil {
 public:
  // What the entry function returns.
  static constexpr int CALLFUNCTION_FAIL = 0;
  static constexpr int CALLFUNCTION_SUCESS = 1;

  // The positional parameters of a call: "arg0", "arg1", ... in order; none gives {}.
  template <typename... Values>
  static nlohmann::json makeJsonObject(const Values&... values) {
    nlohmann::json object = nlohmann::json::object();
    int position = 0;
    ((object["arg" + std::to_string(position++)] = values), ...);
    return object;
  }

  // The native side's texts are a few levels deep; copying or writing out a value
  // recurses once a level, so a deeper one could exhaust the stack.
  static constexpr int MAX_DEPTH = 64;

  // The text as a JSON object; none, with the reason in `why`, when it is no JSON, no
  // object, or nested deeper than MAX_DEPTH.
  static std::optional<nlohmann::json> parseObject(const std::string& text, std::string& why);

  // A random identifier of 36 lower-case characters: 8-4-4-4-12, the last group
  // beginning with the clock's milliseconds in hexadecimal.
  static std::string createGUID();
  // The same from a given random source and clock, for tests.
  static std::string createGUID(double (*random)(), long long nowMs);

 private:
  static char randomDigit(double r);
};

}  // namespace qg
