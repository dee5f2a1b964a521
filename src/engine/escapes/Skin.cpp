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
  _hooks[pattern] = std::make_shared<const Hook>(std::move(hook));
  _matches.clear();
  _styledTrees.clear();
  _lastParts.clear();
  _lastNames.clear();
  _byLastName.clear();
  for (const auto& [known, run] : _hooks) {
    const size_t dot = known.rfind('.');
    if (dot == std::string::npos) {
      _lastParts.push_back(known);
    } else {
      _lastNames.insert(known.substr(dot + 1));
      _byLastName[known.substr(dot + 1)].push_back(known);
    }
  }
  _lastLetters.reset();
  _nameLengths.reset();
  for (const auto& name : _lastNames) {
    if (!name.empty()) _lastLetters.set(static_cast<unsigned char>(name.back()));
    if (name.size() < 64) _nameLengths.set(name.size());
  }
}

// A path ends with a pattern only if its object's name is the pattern's last part (or,
// for a pattern with no dot, ends with it): most objects are ruled out by their name's
// last letter and length, with no path looked up. A name with a dot in it is looked up.
bool Skin::mayMatch(const std::string& name) const {
  if (name.empty()) return _lastNames.count(name) > 0;
  const auto last = static_cast<unsigned char>(name.back());
  if (_lastLetters.test(last) && (name.size() >= 64 || _nameLengths.test(name.size())) &&
      _lastNames.count(name))
    return true;
  if (name.find('.') != std::string::npos) return true;
  return std::any_of(_lastParts.begin(), _lastParts.end(), [&](const std::string& part) {
    return name.size() >= part.size() && name.compare(name.size() - part.size(), part.size(), part) == 0;
  });
}

void Skin::attach(const rt::DisplayObjectPtr& root) {
  detach();
  if (!root) return;
  _root = root;
  if (root->stage()) scan(*root, "");
  _listener = root->addEventListener(rt::EventType::ADDED, [this](rt::Event& event) {
    if (auto* added = event.target() ? event.target()->asDisplayObject() : nullptr) onNewObjectAdded(*added);
  });
}

void Skin::detach() {
  if (auto root = _root.lock()) root->removeEventListener(_listener);
  _root.reset();
  _listener = 0;
  _hookedObjects.clear();
  _hookedIndex.clear();
  _compactedSize = 0;
  _styledTrees.clear();
}

void Skin::refresh() {
  auto styled = _hookedObjects;  // hooks may style (and so remember) objects again
  for (auto& [weak, pattern] : styled) {
    auto object = weak.lock();
    auto found = _hooks.find(pattern);
    if (!object || found == _hooks.end()) continue;
    const auto hook = found->second;
    (*hook)(*object);
  }
}

void Skin::prepare(rt::DisplayObject& object, const rt::DisplayObject& parent) {
  auto root = _root.lock();
  if (!root || object.parent() || !root->contains(&parent)) return;
  scan(object, pathTo(&parent, *root));
}

void Skin::resolveObject(const std::string& path, rt::DisplayObject& object) {
  if (Configuration::debugSkinWatcher) rt::Log::write(path);
  if (!mayMatch(object.name())) return;  // most objects: nothing to run
  const Patterns matching = patternsMatching(path, object.name());
  const std::vector<std::string>& patterns = *matching;
  if (patterns.empty()) return;
  auto keep = object.weak_from_this().lock();  // a hook may take the object out of the tree
  for (const auto& pattern : patterns) {
    auto found = _hooks.find(pattern);
    if (found == _hooks.end()) continue;
    const auto run = found->second;  // held: a hook may replace itself
    (*run)(object);
  }
  if (!patterns.empty()) remember(object, patterns.back());
}

// In the order of the hooks. An object whose name has no dot can only be ended by the
// patterns with no dot and the dotted ones whose last part is its name.
Skin::Patterns Skin::patternsMatching(const std::string& path, const std::string& name) {
  auto known = _matches.find(path);
  if (known != _matches.end()) return known->second;
  if (_matches.size() > 4096) _matches.clear();  // paths of objects long gone
  std::vector<std::string> patterns;
  if (name.find('.') != std::string::npos) {
    for (const auto& [pattern, hook] : _hooks)
      if (patternMatches(path, pattern)) patterns.push_back(pattern);
  } else {
    for (const auto& pattern : _lastParts)
      if (patternMatches(path, pattern)) patterns.push_back(pattern);
    if (auto named = _byLastName.find(name); named != _byLastName.end())
      for (const auto& pattern : named->second)
        if (patternMatches(path, pattern)) patterns.push_back(pattern);
    std::sort(patterns.begin(), patterns.end());
  }
  static const Patterns none = std::make_shared<const std::vector<std::string>>();
  Patterns found =
      patterns.empty() ? none : std::make_shared<const std::vector<std::string>>(std::move(patterns));
  _matches.emplace(path, found);
  return found;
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
  std::string path;
  path.reserve(pathSoFar.size() + 1 + object.name().size());
  path += pathSoFar;
  path += '.';
  path += object.name();
  if (unchangedSince(object, path)) return;
  path.resize(pathSoFar.size());
  scanAt(object, path);
  if (object.children().empty()) return;
  if (_styledTrees.size() > 4096) _styledTrees.clear();  // trees long gone
  path += '.';
  path += object.name();
  _styledTrees[&object] = StyledTree{object.weak_from_this(), object.treeStamp(), std::move(path)};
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

// A subtree styled before at this path and unchanged since has had every hook run on it
// (a scene shown again): styling it again would do the same work.
bool Skin::unchangedSince(const rt::DisplayObject& object, const std::string& path) {
  auto styled = _styledTrees.find(&object);
  if (styled == _styledTrees.end()) return false;
  const StyledTree& tree = styled->second;
  if (tree.object.lock().get() == &object && tree.stamp == object.treeStamp() && tree.path == path)
    return true;
  _styledTrees.erase(styled);
  return false;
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

// Measured first and then written from its end: one string, no list of the ancestors.
std::string Skin::pathTo(const rt::DisplayObject* node, const rt::DisplayObject& root) {
  size_t length = 0;
  for (const rt::DisplayObject* at = node; at; at = at->parent()) {
    length += 1 + at->name().size();
    if (at == &root) break;
  }
  std::string path(length, '.');
  size_t end = length;
  for (const rt::DisplayObject* at = node; at; at = at->parent()) {
    const std::string& name = at->name();
    end -= name.size();
    path.replace(end, name.size(), name);
    --end;  // its dot
    if (at == &root) break;
  }
  return path;
}

}  // namespace qg
