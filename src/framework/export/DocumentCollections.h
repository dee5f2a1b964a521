#pragma once
#include <optional>
#include <string>
#include <vector>

#include "export/objects/InteractiveSprite.h"

namespace qg {

// The collections a document's object names give. An object named by a base and a
// decimal number ("fire2"; the base ends in a non-digit) belongs to base +
// "Collection", ordered by the number with no gaps. Names of the form base, number,
// "_", second base, number ("lock3_s7") also give the list of lists base +
// "Collection_" + second base + "Collection", ordered by the first number.
class DocumentCollections {
 public:
  struct Numbered {
    std::string base;
    std::string number;  // the digits as written
  };

  // "fire2" -> {"fire", "2"}; a name without trailing digits, or only digits, -> none.
  static std::optional<Numbered> split(const std::string& name);
  // "fireCollection" -> the objects named "fire" + a number, by number; none when no
  // object belongs to it.
  static std::optional<Sprites> list(const Sprites& objects, const std::string& collectionName);
  // "lockCollection_sCollection" -> [lock1_sCollection, lock2_sCollection, ...].
  static std::optional<SpriteLists> lists(const Sprites& objects, const std::string& collectionName);
  // Every collection the objects' names give, in the order first met.
  static std::vector<std::string> names(const Sprites& objects);

  // a < b as decimal numbers of any length.
  static bool numberLess(const std::string& a, const std::string& b);

 private:
  // "lock3_s" with first base "lock" and second base "s" -> "3"; otherwise none.
  static std::optional<std::string> firstNumber(const std::string& innerBase, const std::string& firstBase,
                                                const std::string& secondBase);
};

}  // namespace qg
