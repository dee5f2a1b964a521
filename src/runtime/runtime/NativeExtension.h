#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/EventDispatcher.h"

namespace rt {

// A native extension: one entry function that takes a text and returns an integer
// (1 = accepted), and status events (StatusEvent) that carry its reports back. The
// program registers the extensions it ships under their ids; creating an id nobody
// registered gives none.
class NativeExtension : public EventDispatcher {
 public:
  using Factory = std::function<std::shared_ptr<NativeExtension>()>;

  virtual int call(const std::string& functionName, const std::string& argument) = 0;

  static std::shared_ptr<NativeExtension> create(const std::string& extensionId);
  static void registerExtension(const std::string& extensionId, Factory factory);
  static void unregisterExtension(const std::string& extensionId);

 protected:
  // Sends one report to the listeners.
  void report(const std::string& code, const std::string& level);
};

}  // namespace rt
