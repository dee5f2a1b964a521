#include "runtime/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "runtime/Log.h"
#include "runtime/sdl/SdlLibraries.h"

namespace rt::sdl {
namespace {
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/";
const char* const NOTO = "/usr/share/fonts/opentype/noto/";
const char* const WQY = "/usr/share/fonts/truetype/wqy/";

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool between(char32_t cp, char32_t lo, char32_t hi) {
  return cp >= lo && cp <= hi;
}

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

bool FontLibrary::available() {
  return SdlLibraries::fonts() &&
         (!fileOf(Family::Sans, false).empty() || !fileOf(Family::CjkSans, false).empty());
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
  auto it = table.find(lower(name));
  return it == table.end() ? Family::Sans : it->second;
}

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

FontLibrary::Variant FontLibrary::variantOf(char32_t cp, const std::string& language) {
  Variant byScript = variantOf(cp);
  if (byScript == Variant::None) return byScript;
  Variant own = variantOfLanguage(language);
  return own == Variant::None ? byScript : own;
}

std::vector<std::string> FontLibrary::candidates(Family family, bool bold) {
  const std::string d = DEJAVU, n = NOTO, w = WQY;
  switch (family) {
    case Family::Sans:
      return {d + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"), d + "DejaVuSans.ttf"};
    case Family::Serif:
      return {d + (bold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf"), d + "DejaVuSerif.ttf",
              d + "DejaVuSans.ttf"};
    case Family::Mono:
      return {d + (bold ? "DejaVuSansMono-Bold.ttf" : "DejaVuSansMono.ttf"), d + "DejaVuSansMono.ttf",
              d + "DejaVuSans.ttf"};
    case Family::CjkSerif:
      return {n + (bold ? "NotoSerifCJK-Bold.ttc" : "NotoSerifCJK-Regular.ttc"),
              n + "NotoSerifCJK-Regular.ttc",
              n + (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"),
              n + "NotoSansCJK-Regular.ttc",
              w + "wqy-zenhei.ttc",
              w + "wqy-microhei.ttc"};
    case Family::CjkSans:
      return {n + (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"), n + "NotoSansCJK-Regular.ttc",
              w + "wqy-zenhei.ttc", w + "wqy-microhei.ttc"};
  }
  return {};
}

std::string FontLibrary::fileOf(Family family, bool bold) {
  auto key = std::make_pair(family, bold);
  auto it = _files.find(key);
  if (it != _files.end()) return it->second;
  std::string found;
  for (const auto& path : candidates(family, bold)) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
      found = path;
      break;
    }
  }
  if (found.empty()) Log::write("Fonts: no font file installed for family " + std::to_string(int(family)));
  _files[key] = found;
  return found;
}

int FontLibrary::faceIndex(const std::string& path, Variant variant) {
  if (path.size() < 4 || lower(path.substr(path.size() - 4)) != ".ttc") return 0;
  auto key = std::make_pair(path, int(variant));
  auto it = _faces.find(key);
  if (it != _faces.end()) return it->second;
  int chosen = 0;
  const std::string tag = variantTag(variant);
  std::string family;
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
  auto& [families, complete] = _faceFamilies[path];
  while (int(families.size()) <= index && !complete) {
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 12, int(families.size()));
    if (!probe) {
      complete = true;
      break;
    }
    const char* fam = TTF_FontFaceFamilyName(probe);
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
  pixelSize = std::clamp(pixelSize, 1, 512);
  int index = faceIndex(path, variant);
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
  _opened[key] = f;
  return f;
}

// The font's answers are kept by a key of what was asked: text is laid out character by
// character, and each lookup below goes through maps keyed by file paths.
std::string FontLibrary::askedKey(const std::string& name, int pixelSize, bool bold,
                                  const std::string& language, char32_t cp) {
  std::string key = name;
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
  if (_drawing.size() > 65536) _drawing.clear();
  if (f) _drawing.emplace(std::move(key), f);
  return f;
}

TTF_Font* FontLibrary::findFontFor(char32_t cp, const std::string& name, int pixelSize, bool bold,
                                   const std::string& language) {
  TTF_Font* primary = font(name, pixelSize, bold, language);
  if (!primary || cp < 0x20 || TTF_GlyphIsProvided32(primary, cp)) return primary;
  Variant v = variantOf(cp, language);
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
  return primary;
}

}  // namespace rt::sdl
