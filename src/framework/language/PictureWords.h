#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/DisplayObject.h"

namespace qg {

// The words a menu, button or notice picture carries (its caption), drawn over the
// picture at run time from the line files, so they read in the player's language and
// in scripts the stand-in pictures could not draw. Each loaded language gets its own
// part ("wordsLanguage" + its name), and the picture is translatable, so the words
// switch with the active language.
class PictureWords {
 public:
  struct Words {
    // Lines (by key) and fixed texts, in reading order.
    std::vector<std::pair<std::string, bool>> pieces;  // text, is a line key
    // The band of the picture the words sit in: from top, height high (-1: to the bottom).
    double top = 0, height = -1;

    static Words line(std::string key) { return Words{}.andLine(std::move(key)); }
    Words andLine(std::string key) &&;
    Words plus(std::string fixed) &&;
    Words band(double bandTop, double bandHeight) &&;
  };
  using Table = std::map<std::string, Words>;  // by asset id

  // Adds to the words known by asset id (later entries replace earlier ones).
  static void add(const Table& table);
  static void clear();  // tests
  static const Words* find(const std::string& assetId);

  // The words in a language: its lines' texts (a key it lacks reads as the key).
  static std::string text(const Words& words, const std::string& language);
  // Puts the words over the picture, whose drawing spans width x height from (left,
  // top) of the picture's own coordinates. Words of no loaded language draw in the keys.
  static void attach(const rt::DisplayObjectPtr& picture, const Words& words, double left, double top,
                     double width, double height);

 private:
  static Table& table();
};

}  // namespace qg
