#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace qg {

// A call waiting for its reply: the call's key ("module@function") and the callback
// that takes the decoded reply object.
class NativeCallbackEntry {
 public:
  using Callback = std::function<void(const nlohmann::json& reply)>;
  explicit NativeCallbackEntry(std::string key = "", Callback fun = nullptr)
      : key(std::move(key)), fun(std::move(fun)) {}
  std::string key;
  Callback fun;
  // Tells entries of one key apart while a callback runs.
  uint64_t serial = 0;
};

}  // namespace qg
