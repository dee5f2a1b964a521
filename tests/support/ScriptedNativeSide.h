#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/NativeExtension.h"

// A native side for tests: keeps every call it is given and answers only when the
// test tells it to.
class ScriptedNativeSide : public rt::NativeExtension {
 public:
  struct Call {
    std::string function;
    std::string argument;
  };
  int call(const std::string& functionName, const std::string& argument) override;

  void send(const std::string& code, const std::string& level) { report(code, level); }
  // A "response" for module@function with the result (a JSON value as text, e.g.
  // "\"true\"" or "2").
  void reply(const std::string& module, const std::string& function, const std::string& resultJson);

  // Registers a fresh side under the id and returns it; each later create gives it.
  static std::shared_ptr<ScriptedNativeSide> install(const std::string& extensionId);

  std::vector<Call> calls;
  int result = 1;
  // Runs inside call(), after the call is kept: a reply sent while the call runs.
  std::function<void(const std::string& argument)> onCall;
};
