#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace qg {

// The lines of every loaded language, the active language, and the pictures that
// switch their language parts with it. Line files hold one "key: value" per line;
// a key may hold {a|b} groups, each expansion naming the same text.
class Language {
 public:
  // Device language code -> language name.
  static inline const std::map<std::string, std::string> names = {
      {"en", "English"}, {"hr", "Croatian"}, {"fr", "French"},   {"de", "German"}, {"pt", "Portuguese"},
      {"ru", "Russian"}, {"es", "Spanish"},  {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"}};

  static constexpr const char* ERROR_NOT_SET = "[ERROR] Language not set.";
  static constexpr const char* ERROR_NOT_DEFINED = "[Error] Language dictionary not defined.";
  static constexpr const char* ERROR_NO_LINE = "[ERROR] Line does not exist in language: ";
  static constexpr int DEFAULT_FONT_SIZE = 20;
  // What the expanded lines of one file, and of one line, may take, keys and texts,
  // counting each expansion's bookkeeping as LINE_OVERHEAD_BYTES; the game's own take a
  // few kilobytes.
  static constexpr size_t MAX_EXPANDED_BYTES = 16 * 1024 * 1024;
  static constexpr size_t MAX_LINE_EXPANDED_BYTES = 1024 * 1024;
  static constexpr size_t LINE_OVERHEAD_BYTES = 64;

  static std::map<std::string, std::string> parseSimpleYAML(const std::string& data);
  // The text without the line files' white space (characters 9 to 13 and 32) at its ends.
  static std::string trim(const std::string& text);
  static std::vector<std::string> getLineCombinations(const std::string& line);
  // The device's preferred language: two letters, lower case.
  static std::string queryCurrentLanguageCode();
  // The code of a language name ("Japanese" -> "ja"); "" for a name not in the table.
  static std::string codeOf(const std::string& name);

  static Language& shared();
  static void resetShared();  // tests

  // Reads the file and adds it; throws FileError when it cannot be read.
  void loadLanguage(const std::string& name, const std::string& path);
  // Replaces any earlier language of that name, line by line: a line whose expansions
  // would take more than MAX_LINE_EXPANDED_BYTES, or take the file's past
  // MAX_EXPANDED_BYTES, is skipped (logged) and the others are kept.
  void addLanguage(const std::string& name, const std::string& data);

  // The active language name; empty when none is active.
  const std::string& activeLanguage() const { return _active; }
  // Hides the old language's parts of every translatable picture, then shows the new one's;
  // the runtime's text language follows.
  void setActiveLanguage(const std::string& name);

  std::string getText(const std::string& line) const;
  // The names of the languages added so far, in name order.
  std::vector<std::string> loadedLanguages() const;
  // The line's text in an added language; the key itself where that language lacks it.
  std::string textIn(const std::string& language, const std::string& line) const;
  bool lineExists(const std::string& line) const;
  // concreteLine equals one of the expansions of regexLine.
  bool linesMatch(const std::string& regexLine, const std::string& concreteLine) const;
  // Remembers picture (weakly) and shows its parts of the active language.
  rt::DisplayObjectPtr makeTranslatableSprite(const rt::DisplayObjectPtr& picture);
  // The active language's "fontSize" line; 20 when there is none.
  int recommendedFontSize() const;

 private:
  using Lines = std::map<std::string, std::string>;
  const Lines* activeLines() const;
  void showLanguageParts(const std::string& language, bool visible);
  static void setLanguageParts(rt::DisplayObject& node, const std::string& marker, bool visible);

  std::string _active;
  std::map<std::string, Lines> _languages;
  std::vector<rt::DisplayObjectWeak> _pictures;
};

}  // namespace qg
