/*
 * Records calls into a native extension and sends back replies that the test writes, through one
 * object shared by the test and the registered factory.
 */
#include "support/ScriptedNativeSide.h"

int ScriptedNativeSide::call(const std::string& functionName, const std::string& argument) {
  calls.push_back({functionName, argument});
  if (onCall) onCall(argument);
  return result;
}

void ScriptedNativeSide::reply(const std::string& module, const std::string& function,
                               const std::string& resultJson) {
  // resultJson goes in unquoted and unescaped, so a string must bring its own quotes: "2" ends as
  // "result":2.
  send("response",
       "{\"moduleName\":\"" + module + "\",\"funName\":\"" + function + "\",\"result\":" + resultJson + "}");
}

std::shared_ptr<ScriptedNativeSide> ScriptedNativeSide::install(const std::string& extensionId) {
  auto side = std::make_shared<ScriptedNativeSide>();
  rt::NativeExtension::registerExtension(extensionId, [side] { return side; });
  return side;
}
