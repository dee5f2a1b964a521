#pragma once
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/DisplayObject.h"

namespace qg {

// Styles a display tree by the names of its objects: hooks registered for the ends of
// dotted name paths run on every matching object when the skin is attached and
// whenever objects are added below its root.
class Skin {
 public:
  using Hook = std::function<void(rt::DisplayObject&)>;
  Skin() = default;
  // Hooks and the root's listener hold the skin's address: a skin is never copied.
  Skin(const Skin&) = delete;
  Skin& operator=(const Skin&) = delete;
  virtual ~Skin();

  void registerHook(const std::string& pattern, Hook hook);
  void attach(const rt::DisplayObjectPtr& root);
  void detach();
  void refresh();
  // Styles a subtree that is not in the tree yet as it will be once added straight below
  // `parent` (a scene before its first showing), so that adding it there later finds it
  // styled, unchanged, and walks nothing.
  void prepare(rt::DisplayObject& object, const rt::DisplayObject& parent);
  rt::DisplayObjectPtr root() const { return _root.lock(); }

 protected:
  void resolveObject(const std::string& path, rt::DisplayObject& object);
  void scan(rt::DisplayObject& object, const std::string& pathSoFar);
  void onNewObjectAdded(rt::DisplayObject& added);

 private:
  bool mayMatch(const std::string& name) const;
  using Patterns = std::shared_ptr<const std::vector<std::string>>;
  Patterns patternsMatching(const std::string& path, const std::string& name);
  void remember(rt::DisplayObject& object, const std::string& pattern);
  void compact();
  void scanAt(rt::DisplayObject& object, std::string& path);
  bool unchangedSince(const rt::DisplayObject& object, const std::string& path);
  static std::string pathTo(const rt::DisplayObject* node, const rt::DisplayObject& root);

  std::weak_ptr<rt::DisplayObject> _root;
  rt::ListenerId _listener = 0;
  std::map<std::string, std::shared_ptr<const Hook>> _hooks;
  std::unordered_set<std::string> _lastNames;  // each dotted pattern's part after its last dot
  std::vector<std::string> _lastParts;         // the patterns with no dot
  // The dotted patterns by their part after the last dot: the only ones that can end
  // the path of an object of that name (a name with no dot in it).
  std::unordered_map<std::string, std::vector<std::string>> _byLastName;
  std::bitset<256> _lastLetters;  // the last letters of _lastNames
  std::bitset<64> _nameLengths;   // their lengths (64 and over always looked up)
  // The patterns each path matches: a subtree added again has the paths it had. Shared,
  // so that running them holds them without copying (a hook may register hooks).
  std::unordered_map<std::string, Patterns> _matches;
  // The last hook run on each styled object; objects dropped elsewhere fall out.
  std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, std::string>> _hookedObjects;
  std::unordered_map<const rt::DisplayObject*, size_t> _hookedIndex;  // each object's live entry
  size_t _compactedSize = 0;                                          // entries after the last compaction
  struct StyledTree {
    std::weak_ptr<rt::DisplayObject> object;
    uint64_t stamp;
    std::string path;
  };
  std::unordered_map<const rt::DisplayObject*, StyledTree> _styledTrees;  // subtrees styled, as they were
};

}  // namespace qg
