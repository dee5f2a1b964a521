#pragma once
#include <nlohmann/json.hpp>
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

  // A random identifier of 36 lower-case characters: 8-4-4-4-12, the last group
  // beginning with the clock's milliseconds in hexadecimal.
  static std::string createGUID();
  // The same from a given random source and clock, for tests.
  static std::string createGUID(double (*random)(), long long nowMs);

 private:
  static char randomDigit(double r);
};

}  // namespace qg
