#pragma once
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace rt::sdl {

// The game's font names mapped onto font families (DejaVu for Latin, Greek and Cyrillic;
// Noto CJK or WenQuanYi for Chinese, Japanese and Korean), found wherever the system
// keeps them through fontconfig, with a fallback by script so that no language shows
// boxes. Opened fonts are kept for the life of the program.
class FontLibrary {
 public:
  enum class Family { Sans, Serif, Mono, CjkSans, CjkSerif };
  enum class Variant { None, Chinese, Japanese, Korean };

  static FontLibrary& get();

  // Whether the font library runs and at least one font file was found.
  bool available();
  // Starts the font library and finds the files of the Latin and CJK faces (the CJK
  // collection's Chinese face among them) ahead of the first text: the system's font
  // configuration takes milliseconds to read. On any one thread at a time.
  void prepare();
  // The family a game font name maps to ("Arial" -> Sans, "Georgia" -> Serif, "楷体" -> CjkSerif).
  static Family familyOf(const std::string& name);
  // The script variant a character asks of a CJK font (None for other scripts).
  static Variant variantOf(char32_t cp);
  // The variant for a character in text of a language (two-letter code): Japanese,
  // Korean and Chinese text draw every CJK character, Han ones included, in their own
  // language's forms; other languages go by the character's script.
  static Variant variantOf(char32_t cp, const std::string& language);

  // The font a name asks for, at a pixel size; null when no font file exists.
  TTF_Font* font(const std::string& name, int pixelSize, bool bold, const std::string& language = "");
  // The font that draws cp: the named font when it has the glyph, else the fallback for
  // the character's script, else the named font (the glyph then shows as missing).
  TTF_Font* fontFor(char32_t cp, const std::string& name, int pixelSize, bool bold,
                    const std::string& language = "");
  // A family's font, for a variant; null when none of its files exists.
  TTF_Font* open(Family family, Variant variant, int pixelSize, bool bold);
  // The file a family resolves to ("" when none is installed).
  std::string fileOf(Family family, bool bold);

 private:
  FontLibrary() = default;
  static std::string askedKey(const std::string& name, int pixelSize, bool bold, const std::string& language,
                              char32_t cp);
  TTF_Font* findFont(const std::string& name, int pixelSize, bool bold, const std::string& language);
  TTF_Font* findFontFor(char32_t cp, const std::string& name, int pixelSize, bool bold,
                        const std::string& language);
  int faceIndex(const std::string& path, Variant variant);
  bool faceFamily(const std::string& path, int index, std::string& family);
  struct Candidate {
    std::string pattern;  // a fontconfig pattern
    bool exact = true;    // only a face of that family will do
  };
  static std::vector<Candidate> candidates(Family family);

  std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> _opened;
  std::map<std::pair<std::string, int>, int> _faces;
  // The family names of a collection's faces read so far, and whether that is all.
  std::map<std::string, std::pair<std::vector<std::string>, bool>> _faceFamilies;
  std::map<std::pair<Family, bool>, std::string> _files;
  std::unordered_map<std::string, TTF_Font*> _named;    // font() by what was asked
  std::unordered_map<std::string, TTF_Font*> _drawing;  // fontFor() by what was asked
};

}  // namespace rt::sdl
