#include "escapes/Skin.h"

#include <algorithm>

#include "core/Configuration.h"
#include "runtime/Event.h"
#include "runtime/Log.h"

namespace qg {

namespace {

// A pattern matches when its first occurrence begins exactly where it would have to
// begin to end the path: ".#back" styles ".#room.#back" but not ".#room.#back.#back".
bool patternMatches(const std::string& path, const std::string& pattern) {
  if (pattern.size() > path.size()) return false;
  return path.find(pattern) == path.size() - pattern.size();
}

}  // namespace

Skin::~Skin() {
  detach();
}

void Skin::registerHook(const std::string& pattern, Hook hook) {
  _hooks[pattern] = std::move(hook);
  _matches.clear();
}

void Skin::attach(const rt::DisplayObjectPtr& root) {
  detach();
  if (!root) return;
  _root = root;
  if (root->stage()) scan(*root, "");
  _listener = root->addEventListener(rt::EventType::ADDED, [this](rt::Event& event) {
    if (auto* added = dynamic_cast<rt::DisplayObject*>(event.target())) onNewObjectAdded(*added);
  });
}

void Skin::detach() {
  if (auto root = _root.lock()) root->removeEventListener(_listener);
  _root.reset();
  _listener = 0;
  _hookedObjects.clear();
}

void Skin::refresh() {
  auto styled = _hookedObjects;  // hooks may style (and so remember) objects again
  for (auto& [weak, pattern] : styled) {
    auto object = weak.lock();
    auto found = _hooks.find(pattern);
    if (!object || found == _hooks.end()) continue;
    Hook hook = found->second;
    hook(*object);
  }
}

void Skin::resolveObject(const std::string& path, rt::DisplayObject& object) {
  if (Configuration::debugSkinWatcher) rt::Log::write(path);
  auto keep = object.weak_from_this().lock();  // a hook may take the object out of the tree
  const std::vector<std::string> patterns = patternsMatching(path);  // a hook may register hooks
  for (const auto& pattern : patterns) {
    auto found = _hooks.find(pattern);
    if (found == _hooks.end()) continue;
    Hook run = found->second;
    run(object);
  }
  if (!patterns.empty()) remember(object, patterns.back());
}

const std::vector<std::string>& Skin::patternsMatching(const std::string& path) {
  auto known = _matches.find(path);
  if (known != _matches.end()) return known->second;
  if (_matches.size() > 4096) _matches.clear();  // paths of objects long gone
  std::vector<std::string> patterns;
  for (const auto& [pattern, hook] : _hooks)
    if (patternMatches(path, pattern)) patterns.push_back(pattern);
  return _matches.emplace(path, std::move(patterns)).first->second;
}

void Skin::remember(rt::DisplayObject& object, const std::string& pattern) {
  std::erase_if(_hookedObjects, [&](const auto& entry) {
    auto held = entry.first.lock();
    return !held || held.get() == &object;
  });
  _hookedObjects.emplace_back(object.weak_from_this(), pattern);
}

void Skin::scan(rt::DisplayObject& object, const std::string& pathSoFar) {
  auto keep = object.weak_from_this().lock();
  const std::string path = pathSoFar + "." + object.name();
  resolveObject(path, object);
  auto children = object.children();  // hooks add and replace pictures while we walk
  for (auto& child : children)
    if (child->parent() == &object) scan(*child, path);
}

void Skin::onNewObjectAdded(rt::DisplayObject& added) {
  auto root = _root.lock();
  if (!root || !root->stage()) return;
  if (&added == root.get()) {
    scan(*root, "");
    return;
  }
  scan(added, pathTo(added.parent(), *root));
}

std::string Skin::pathTo(const rt::DisplayObject* node, const rt::DisplayObject& root) {
  std::vector<const rt::DisplayObject*> chain;
  for (const rt::DisplayObject* at = node; at; at = at->parent()) {
    chain.push_back(at);
    if (at == &root) break;
  }
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "." + (*it)->name();
  return path;
}

}  // namespace qg
