/*
 * Finds a font for a requested name, size, weight and language, and for single characters that the
 * named font lacks. A name is reduced to a broad family, the family to a file through fontconfig,
 * and the file, a face index within it and a size to an opened SDL_ttf font. Each of these steps
 * keeps its answers in a map of the one shared library object, because searching and opening are
 * slow and text asks for the same things again and again. Opened fonts are not closed here, so one
 * pointer can sit in several maps at once. SDL_ttf has to be ready before a font is opened, which
 * is why the public paths check SdlLibraries::fonts() first.
 */
#include "runtime/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "runtime/Log.h"
#include "runtime/sdl/SdlLibraries.h"

// fontconfig loses a block while it parses its configuration files, once a process;
// the leak checker of the sanitizer builds is told so, and nothing of ours is hidden.
#if defined(__SANITIZE_ADDRESS__)
#define QG_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QG_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(QG_ADDRESS_SANITIZER)
// LeakSanitizer looks this function up by its plain C name, hence the extern "C".
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

namespace rt::sdl {
namespace {
std::string lower(std::string s) {
  // tolower is undefined for negative values, and the bytes of UTF-8 names can be negative as
  // plain char, so they pass through unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The font file the system's font configuration gives for a pattern ("DejaVu Sans",
// "sans-serif:lang=zh-cn"), "" when none. With `exact`, only a face of that very family
// counts: fontconfig otherwise offers its nearest face for any name.
std::string systemFontFile(const std::string& pattern, bool bold, bool exact) {
  if (!FcInit()) return "";
  FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!asked) return "";
  // Weight and slant go in before the substitutions, which fill in only what the pattern leaves
  // open. FcFontMatch expects both substitutions to have been run.
  FcPatternAddInteger(asked, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(asked, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, asked, FcMatchPattern);
  FcDefaultSubstitute(asked);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, asked, &result);
  FcPatternDestroy(asked);
  if (!match) return "";
  bool sameFamily = !exact;
  FcChar8* value = nullptr;
  // A face can carry several family names, for instance one per language, so each is compared
  // until one fits. An exact pattern must therefore be a bare family name: one with ":lang=" in it
  // would equal none of them.
  for (int i = 0; !sameFamily && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    sameFamily = lower(reinterpret_cast<const char*>(value)) == lower(pattern);
  std::string file;
  if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
    file = reinterpret_cast<const char*>(value);
  // The strings read above belong to the match, so the path is copied into file before this frees
  // it.
  FcPatternDestroy(match);
  return file;
}

bool between(char32_t cp, char32_t lo, char32_t hi) {
  return cp >= lo && cp <= hi;
}

// Takes bare two-letter codes in lower case; anything else gives None and leaves the choice to the
// caller's default.
FontLibrary::Variant variantOfLanguage(const std::string& language) {
  if (language == "ja") return FontLibrary::Variant::Japanese;
  if (language == "ko") return FontLibrary::Variant::Korean;
  if (language == "zh") return FontLibrary::Variant::Chinese;
  return FontLibrary::Variant::None;
}

// The last words of a CJK face's family name for a variant ("Noto Sans CJK SC").
const char* variantTag(FontLibrary::Variant v) {
  switch (v) {
    case FontLibrary::Variant::Japanese:
      return " JP";
    case FontLibrary::Variant::Korean:
      return " KR";
    // None shares the Chinese tag, so a collection opened without a variant gets the same face as
    // Chinese text.
    default:
      return " SC";
  }
}
}  // namespace

FontLibrary& FontLibrary::get() {
  // Kept to the end of the program: fonts are shared by the measurer and renderers.
  static FontLibrary* library = new FontLibrary();
  return *library;
}

// Having the library is not enough: a Sans or a CjkSans file must exist as well, since those two
// are what findFont falls back on. The files found here stay cached for later lookups.
bool FontLibrary::available() {
  return SdlLibraries::fonts() &&
         (!fileOf(Family::Sans, false).empty() || !fileOf(Family::CjkSans, false).empty());
}

// Does the slow work ahead of the first text: the fontconfig searches and, for a collection,
// opening its faces to read their names. The library check comes first because faceIndex opens
// fonts.
void FontLibrary::prepare() {
  if (!SdlLibraries::fonts()) return;
  fileOf(Family::Sans, false);
  if (const std::string cjk = fileOf(Family::CjkSans, false); !cjk.empty()) faceIndex(cjk, Variant::Chinese);
}

FontLibrary::Family FontLibrary::familyOf(const std::string& name) {
  static const std::map<std::string, Family> table = {
      {"arial", Family::Sans},       {"helvetica", Family::Sans},         {"verdana", Family::Sans},
      {"tahoma", Family::Sans},      {"trebuchet ms", Family::Sans},      {"_sans", Family::Sans},
      {"sans", Family::Sans},        {"georgia", Family::Serif},          {"times new roman", Family::Serif},
      {"times", Family::Serif},      {"_serif", Family::Serif},           {"serif", Family::Serif},
      {"courier new", Family::Mono}, {"courier", Family::Mono},           {"_typewriter", Family::Mono},
      {"楷体", Family::CjkSerif},    {"kaiti", Family::CjkSerif},         {"宋体", Family::CjkSerif},
      {"simsun", Family::CjkSerif},  {"黑体", Family::CjkSans},           {"simhei", Family::CjkSans},
      {"微软雅黑", Family::CjkSans}, {"microsoft yahei", Family::CjkSans}};
  // Lower-casing makes "Arial" and "ARIAL" meet the same entry; an unknown name is treated as Sans
  // rather than refused.
  auto it = table.find(lower(name));
  return it == table.end() ? Family::Sans : it->second;
}

// The order of the tests matters: half-width katakana (U+FF65 to U+FF9F) lie inside the U+FF00 to
// U+FFEF block tested for Chinese, so Japanese must be tried before it. Ideographs shared between
// the languages, such as U+4E2D, come out as Chinese here.
FontLibrary::Variant FontLibrary::variantOf(char32_t cp) {
  if (between(cp, 0x1100, 0x11FF) || between(cp, 0x3130, 0x318F) || between(cp, 0xAC00, 0xD7AF))
    return Variant::Korean;
  if (between(cp, 0x3040, 0x30FF) || between(cp, 0x31F0, 0x31FF) || between(cp, 0xFF65, 0xFF9F))
    return Variant::Japanese;
  if (between(cp, 0x2E80, 0x2FFF) || between(cp, 0x3000, 0x303F) || between(cp, 0x3400, 0x4DBF) ||
      between(cp, 0x4E00, 0x9FFF) || between(cp, 0xF900, 0xFAFF) || between(cp, 0xFF00, 0xFFEF) ||
      between(cp, 0x20000, 0x2FFFF))
    return Variant::Chinese;
  return Variant::None;
}

// The text's language outranks the script, so that one text keeps one style of glyph: U+4E2D gives
// Chinese by itself but Japanese in "ja" text. Characters outside these scripts stay None whatever
// the language.
FontLibrary::Variant FontLibrary::variantOf(char32_t cp, const std::string& language) {
  Variant byScript = variantOf(cp);
  if (byScript == Variant::None) return byScript;
  Variant own = variantOfLanguage(language);
  return own == Variant::None ? byScript : own;
}

// The faces a family prefers, in order; the last of each is whatever the system's fonts
// offer for the script.
std::vector<FontLibrary::Candidate> FontLibrary::candidates(Family family) {
  const Candidate sans{"DejaVu Sans"}, anySans{"sans-serif", false};
  const Candidate cjk[] = {
      {"Noto Sans CJK SC"}, {"WenQuanYi Zen Hei"}, {"WenQuanYi Micro Hei"}, {"sans-serif:lang=zh-cn", false}};
  switch (family) {
    case Family::Sans:
      return {sans, anySans};
    case Family::Serif:
      return {{"DejaVu Serif"}, sans, {"serif", false}};
    case Family::Mono:
      return {{"DejaVu Sans Mono"}, sans, {"monospace", false}};
    case Family::CjkSerif:
      // Without a serif CJK face the sans ones follow, since having the characters matters more
      // than their style.
      return {{"Noto Serif CJK SC"}, cjk[0], cjk[1], cjk[2], cjk[3]};
    case Family::CjkSans:
      return {cjk[0], cjk[1], cjk[2], cjk[3]};
  }
  return {};
}

// An empty answer is kept too, so a missing family is searched for and logged once per weight. A
// font installed while the program runs is not noticed for a family already asked.
std::string FontLibrary::fileOf(Family family, bool bold) {
  auto key = std::make_pair(family, bold);
  auto it = _files.find(key);
  if (it != _files.end()) return it->second;
  std::string found;
  for (const auto& candidate : candidates(family)) {
    found = systemFontFile(candidate.pattern, bold, candidate.exact);
    if (!found.empty()) break;
  }
  if (found.empty()) Log::write("Fonts: no font file installed for family " + std::to_string(int(family)));
  _files[key] = found;
  return found;
}

int FontLibrary::faceIndex(const std::string& path, Variant variant) {
  // Only collections hold several faces to choose from; any other file uses face 0. The size test
  // keeps the subtraction from wrapping on a short path.
  if (path.size() < 4 || lower(path.substr(path.size() - 4)) != ".ttc") return 0;
  auto key = std::make_pair(path, int(variant));
  auto it = _faces.find(key);
  if (it != _faces.end()) return it->second;
  int chosen = 0;
  const std::string tag = variantTag(variant);
  std::string family;
  // Looks at 16 faces at most and stops at the first that fits; if none does, face 0 stands. Mono
  // faces are passed over because their names can end in the same tag, as "Noto Sans Mono CJK SC"
  // does.
  for (int i = 0; i < 16 && faceFamily(path, i, family); ++i) {
    if (family.find("Mono") == std::string::npos && family.size() >= tag.size() &&
        family.compare(family.size() - tag.size(), tag.size(), tag) == 0) {
      chosen = i;
      break;
    }
  }
  _faces[key] = chosen;
  return chosen;
}

// The family of face `index` of a collection, each face opened at most once; false
// past its last face.
bool FontLibrary::faceFamily(const std::string& path, int index, std::string& family) {
  // These are references into the map, so names read now serve later calls. Asking for face 3
  // first opens faces 0 to 3 in turn; asking for face 1 afterwards opens nothing.
  auto& [families, complete] = _faceFamilies[path];
  while (int(families.size()) <= index && !complete) {
    // The size is of no matter here, as only the family name is read. A failed open is taken as
    // the end of the collection and remembered, so it is not tried again.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 12, int(families.size()));
    if (!probe) {
      complete = true;
      break;
    }
    const char* fam = TTF_FontFaceFamilyName(probe);
    // The name belongs to the open font and has to be copied before the font is closed.
    families.push_back(fam ? fam : "");
    TTF_CloseFont(probe);
  }
  if (index >= int(families.size())) return false;
  family = families[size_t(index)];
  return true;
}

TTF_Font* FontLibrary::open(Family family, Variant variant, int pixelSize, bool bold) {
  if (!SdlLibraries::fonts()) return nullptr;
  std::string path = fileOf(family, bold);
  if (path.empty()) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, 1, 512);
  int index = faceIndex(path, variant);
  // When the path does not say "Bold", SDL_ttf thickens the glyphs itself. The style is set on the
  // opened font, so the flag is part of the key: otherwise plain text from the same file would
  // turn bold as well.
  bool fakeBold = bold && path.find("Bold") == std::string::npos;
  auto key = std::make_tuple(path, index, pixelSize, fakeBold);
  auto it = _opened.find(key);
  if (it != _opened.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
  if (!f) {
    Log::write("Fonts: cannot open " + path + ": " + TTF_GetError());
  } else if (fakeBold) {
    TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  // A failure is kept as null, so a broken file is tried and logged once per key.
  _opened[key] = f;
  return f;
}

// The font's answers are kept by a key of what was asked: text is laid out character by
// character, and each lookup below goes through maps keyed by file paths.
std::string FontLibrary::askedKey(const std::string& name, int pixelSize, bool bold,
                                  const std::string& language, char32_t cp) {
  std::string key = name;
  // The zero byte keeps name and language apart: "ab" with "c" must not give the key of "a" with
  // "bc". What follows the language has a fixed length, so it needs no separator.
  key += '\0';
  key += language;
  key += bold ? 'b' : 'r';
  key.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
  key.append(reinterpret_cast<const char*>(&cp), sizeof cp);
  return key;
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize, bool bold, const std::string& language) {
  std::string key = askedKey(name, pixelSize, bold, language, 0);
  auto known = _named.find(key);
  if (known != _named.end()) return known->second;
  TTF_Font* f = findFont(name, pixelSize, bold, language);
  if (f) _named.emplace(std::move(key), f);  // none yet: the library may start later
  return f;
}

TTF_Font* FontLibrary::findFont(const std::string& name, int pixelSize, bool bold,
                                const std::string& language) {
  Family family = familyOf(name);
  // A CJK face named outright takes the text's language, Chinese for any other language.
  Variant variant = Variant::None;
  if (family == Family::CjkSans || family == Family::CjkSerif) {
    variant = variantOfLanguage(language);
    if (variant == Variant::None) variant = Variant::Chinese;
  }
  TTF_Font* f = open(family, variant, pixelSize, bold);
  // Falls back from the family asked for to Sans and then to CjkSans, skipping Sans if it was
  // already tried. Null comes back only when all of these fail.
  if (!f && family != Family::Sans) f = open(Family::Sans, Variant::None, pixelSize, bold);
  if (!f) f = open(Family::CjkSans, Variant::Chinese, pixelSize, bold);
  return f;
}

TTF_Font* FontLibrary::fontFor(char32_t cp, const std::string& name, int pixelSize, bool bold,
                               const std::string& language) {
  std::string key = askedKey(name, pixelSize, bold, language, cp);
  auto known = _drawing.find(key);
  if (known != _drawing.end()) return known->second;
  TTF_Font* f = findFontFor(cp, name, pixelSize, bold, language);
  // Bounds the map for text with very many different characters. Clearing it loses only answers,
  // not fonts: those stay in _opened, so the pointers handed out remain good.
  if (_drawing.size() > 65536) _drawing.clear();
  if (f) _drawing.emplace(std::move(key), f);
  return f;
}

// Keeps to the named font whenever it has the glyph. For U+4E2D in "Arial" text without a
// language, a Sans font lacking it leads to the variant Chinese and so to CjkSans.
TTF_Font* FontLibrary::findFontFor(char32_t cp, const std::string& name, int pixelSize, bool bold,
                                   const std::string& language) {
  TTF_Font* primary = font(name, pixelSize, bold, language);
  // Control characters such as a line break have no glyph to look for, so they stay with the named
  // font.
  if (!primary || cp < 0x20 || TTF_GlyphIsProvided32(primary, cp)) return primary;
  Variant v = variantOf(cp, language);
  // Text in a CJK serif family first looks for a replacement in that family, to keep its style;
  // other names go to CjkSans.
  Family cjk = familyOf(name) == Family::CjkSerif ? Family::CjkSerif : Family::CjkSans;
  std::vector<std::pair<Family, Variant>> order;
  if (v == Variant::None)
    order = {{Family::Sans, v}, {Family::CjkSans, Variant::Chinese}};
  else
    order = {{cjk, v}, {Family::CjkSans, v}, {Family::Sans, Variant::None}};
  for (auto [family, variant] : order) {
    TTF_Font* f = open(family, variant, pixelSize, bold);
    if (f && TTF_GlyphIsProvided32(f, cp)) return f;
  }
  // No font has the glyph: the named one is still returned, so null means that no font could be
  // opened at all.
  return primary;
}

}  // namespace rt::sdl
