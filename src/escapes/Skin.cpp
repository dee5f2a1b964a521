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
  _lastParts.clear();
  for (const auto& [known, run] : _hooks) _lastParts.push_back(known.substr(known.rfind('.') + 1));
}

// A path ends with a pattern only if it ends with the pattern's last part (its object's
// name does): most objects are ruled out by their name, with no path looked up.
bool Skin::mayMatch(const std::string& path) const {
  return std::any_of(_lastParts.begin(), _lastParts.end(), [&](const std::string& part) {
    return path.size() >= part.size() && path.compare(path.size() - part.size(), part.size(), part) == 0;
  });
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
  _hookedIndex.clear();
  _compactedSize = 0;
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
  if (!mayMatch(path) || patternsMatching(path).empty()) return;  // most objects: nothing to run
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
  // The object's earlier entry is left behind, emptied: a styled subtree added again
  // does not search the whole list once per object.
  auto earlier = _hookedIndex.find(&object);
  if (earlier != _hookedIndex.end()) _hookedObjects[earlier->second].first.reset();
  _hookedIndex[&object] = _hookedObjects.size();
  _hookedObjects.emplace_back(object.weak_from_this(), pattern);
  // Emptied entries and those of objects gone are cleared once they could be half the list.
  if (_hookedObjects.size() > 2 * _compactedSize + 64) compact();
}

void Skin::compact() {
  std::erase_if(_hookedObjects, [](const auto& entry) { return entry.first.expired(); });
  _hookedIndex.clear();
  for (size_t i = 0; i < _hookedObjects.size(); ++i) _hookedIndex[_hookedObjects[i].first.lock().get()] = i;
  _compactedSize = _hookedObjects.size();
}

void Skin::scan(rt::DisplayObject& object, const std::string& pathSoFar) {
  std::string path = pathSoFar;
  scanAt(object, path);
}

// `path` holds the parent's path on entry and again on return: one string grows and
// shrinks down the walk.
void Skin::scanAt(rt::DisplayObject& object, std::string& path) {
  auto keep = object.weak_from_this().lock();
  const size_t parentLength = path.size();
  path += '.';
  path += object.name();
  resolveObject(path, object);
  if (!object.children().empty()) {
    auto children = object.children();  // hooks add and replace pictures while we walk
    for (auto& child : children)
      if (child->parent() == &object) scanAt(*child, path);
  }
  path.resize(parentLength);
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
