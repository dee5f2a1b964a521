/*
 * Maps extension ids to factories, and passes an extension's reports to its listeners as status
 * events.
 */
#include "runtime/NativeExtension.h"

#include <map>

#include "runtime/StatusEvent.h"

namespace rt {
namespace {
std::map<std::string, NativeExtension::Factory>& factories() {
  // Built on first use, so registering from another file's static initialiser works too.
  static std::map<std::string, NativeExtension::Factory> registry;
  return registry;
}
}  // namespace

std::shared_ptr<NativeExtension> NativeExtension::create(const std::string& extensionId) {
  auto it = factories().find(extensionId);
  // Calling an empty std::function would throw, so an empty factory counts as unregistered.
  if (it == factories().end() || !it->second) return nullptr;
  return it->second();
}

void NativeExtension::registerExtension(const std::string& extensionId, Factory factory) {
  // Registering an id again replaces its factory.
  factories()[extensionId] = std::move(factory);
}

void NativeExtension::unregisterExtension(const std::string& extensionId) {
  factories().erase(extensionId);
}

void NativeExtension::report(const std::string& code, const std::string& level) {
  StatusEvent event(code, level);
  dispatchEvent(event);
}

}  // namespace rt
