/*
 * Keeps the text lines of the loaded languages and shows the picture parts that belong to the
 * active one. addLanguage parses "key: text" lines, expands {a|b} groups in the keys and stores
 * one entry per expansion, so that getText needs a single lookup. setActiveLanguage hides the old
 * language's parts and shows the new one's in the registered pictures, which are held weakly. A
 * language may be made active before its lines are loaded; until then getText answers with an
 * error text.
 */
#include "language/Language.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileError.h"
#include "util/FileUtility.h"

namespace qg {

namespace {

constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// White space of the line files: characters 9 to 13 and 32 (a byte-order mark stays).
bool isBlank(char c) {
  return c == ' ' || (c >= 9 && c <= 13);
}

std::vector<std::string> splitAt(const std::string& s, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // The loop runs one step past the end to close the last piece. Empty pieces stay: "a||b" gives
  // three, and an empty text gives one.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      pieces.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

// a{b|c}d -> a, {, b|c, }, d (empty pieces dropped).
std::vector<std::string> splitAtBraces(const std::string& line) {
  std::vector<std::string> pieces;
  std::string current;
  for (char c : line) {
    if (c == '{' || c == '}') {
      if (!current.empty()) pieces.push_back(std::move(current));
      // A moved-from string has no guaranteed content, so it is cleared before it is used again.
      current.clear();
      pieces.emplace_back(1, c);
    } else {
      current += c;
    }
  }
  if (!current.empty()) pieces.push_back(std::move(current));
  return pieces;
}

// The bytes the combinations would hold once each of them is followed by one of options.
size_t expandedBytes(const std::vector<std::string>& combinations, const std::vector<std::string>& options) {
  size_t heads = 0, tails = 0;
  for (const auto& c : combinations) heads += c.size();
  for (const auto& o : options) tails += o.size();
  // Each head is repeated per option and each tail per combination: {ab, c} with {x, yz} gives 3 *
  // 2 + 3 * 2 = 12 bytes. An empty list counts as one empty head.
  return heads * options.size() + tails * std::max<size_t>(combinations.size(), 1);
}

// Combination i followed by option j lands at j * L + i: the last group varies slowest.
void appendOptions(std::vector<std::string>& combinations, const std::vector<std::string>& options) {
  // The first piece has nothing to be joined to; the loops below would leave the list empty.
  if (combinations.empty()) {
    combinations = options;
    return;
  }
  std::vector<std::string> next;
  next.reserve(combinations.size() * options.size());
  // {a|b}{c|d} comes out as ac, bc, ad, bd.
  for (const auto& option : options)
    for (const auto& combination : combinations) next.push_back(combination + option);
  combinations = std::move(next);
}

std::unique_ptr<Language>& sharedSlot() {
  static std::unique_ptr<Language> instance;
  return instance;
}

}  // namespace

std::string Language::trim(const std::string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && isBlank(s[begin])) ++begin;
  while (end > begin && isBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

std::map<std::string, std::string> Language::parseSimpleYAML(const std::string& data) {
  std::map<std::string, std::string> result;
  // A file saved with a byte-order mark would otherwise hide its first line's comment or key.
  const size_t start = data.starts_with(BYTE_ORDER_MARK) ? 3 : 0;
  for (const auto& piece : splitAt(data.substr(start), '\n')) {
    // Trimming also removes the carriage return that Windows line ends leave before the newline.
    std::string line = trim(piece);
    if (line.starts_with("#")) continue;
    // The first colon ends the key, so a text may hold colons: "a: b: c" gives the key "a" and the
    // text "b: c".
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;  // no key
    std::string key = trim(line.substr(0, colon));
    if (key.empty()) continue;
    std::string value = trim(line.substr(colon + 1));
    if (value.starts_with("\""))
      value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
    // A key written twice keeps its later text.
    result[key] = std::move(value);
  }
  return result;
}

// Grows the list piece by piece: "a{b|c}d" goes from [a] to [ab, ac] to [abd, acd]. A "|" outside
// a group is plain text.
std::vector<std::string> Language::getLineCombinations(const std::string& line) {
  // A corrupt file could ask for billions of expansions, or a few of great length; such
  // a line stays as written.
  constexpr size_t MAX_COMBINATIONS = 4096;
  constexpr size_t MAX_COMBINATION_BYTES = 256 * 1024;
  std::vector<std::string> combinations;
  auto pieces = splitAtBraces(line);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i] == "}") continue;
    if (pieces[i] == "{") {
      // An empty group ({}) holds one empty option.
      bool hasBody = i + 1 < pieces.size() && pieces[i + 1] != "{" && pieces[i + 1] != "}";
      // Moving the index past the body keeps the loop from adding it again as plain text.
      auto options = hasBody ? splitAt(pieces[++i], '|') : std::vector<std::string>{""};
      // Checked before the list grows, so a refused expansion is not built. Twelve two-way groups
      // make 4096 combinations and pass the count; a thirteenth returns the line as written.
      if (std::max<size_t>(combinations.size(), 1) * options.size() > MAX_COMBINATIONS ||
          expandedBytes(combinations, options) > MAX_COMBINATION_BYTES) {
        rt::Log::write("NOTE(Varnek): Too many combinations in a line; it is kept unexpanded: " +
                       line.substr(0, 80));
        return {line};
      }
      appendOptions(combinations, options);
    } else {
      appendOptions(combinations, {pieces[i]});
    }
  }
  // An empty line still yields one combination, the empty one.
  if (combinations.empty()) combinations.emplace_back();
  return combinations;
}

std::string Language::queryCurrentLanguageCode() {
  std::string code = rt::Runtime::get().desktop().preferredLanguage().substr(0, 2);
  // The unsigned char parameter matters: tolower is undefined for negative values.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code;
}

Language& Language::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<Language>();
  return *slot;
}

void Language::resetShared() {
  // References handed out by shared() dangle after this; the next call builds a new object.
  sharedSlot().reset();
}

void Language::loadLanguage(const std::string& name, const std::string& path) {
  addLanguage(name, FileUtility::readTextFromFile(path));
}

void Language::addLanguage(const std::string& name, const std::string& data) {
  // Every expansion of a key holds its own copy of the text: a small file of long texts
  // behind many-way keys would otherwise take gigabytes. A line past the caps is ours to
  // refuse, not a fault of the file: it alone is skipped and the rest is used.
  size_t bytes = 0;
  Lines lines;
  // The map gives the keys in sorted order, not file order. Where expansions collide, the later
  // key wins: "ab" comes before "a{b|c}", whose text replaces it.
  for (const auto& [key, text] : parseSimpleYAML(data)) {
    auto expansions = getLineCombinations(key);
    size_t lineBytes = 0;
    for (const auto& expanded : expansions) lineBytes += expanded.size() + text.size() + LINE_OVERHEAD_BYTES;
    // A skipped line adds nothing to the total, so smaller lines after it can still fit.
    if (lineBytes > MAX_LINE_EXPANDED_BYTES || bytes + lineBytes > MAX_EXPANDED_BYTES) {
      rt::Log::write("NOTE(Varnek): the line " + key.substr(0, 80) + " of " + name + " would take " +
                     std::to_string(lineBytes) + " bytes once expanded, more than a line " +
                     (lineBytes > MAX_LINE_EXPANDED_BYTES ? "may" : "has left") + "; it is skipped.");
      continue;
    }
    bytes += lineBytes;
    for (auto& expanded : expansions) lines[std::move(expanded)] = text;
  }
  // Replaces the earlier lines of this name as a whole; the two sets are not merged.
  _languages[name] = std::move(lines);
}

void Language::setActiveLanguage(const std::string& name) {
  std::erase_if(_pictures, [](const auto& p) { return p.expired(); });
  // Hiding comes before showing, so a part whose name fits both languages ends up visible. An
  // empty name hides the old parts and shows none.
  if (!_active.empty()) showLanguageParts(_active, false);
  _active = name;
  if (!_active.empty()) showLanguageParts(_active, true);
  rt::Runtime::get().setTextLanguage(codeOf(name));
}

std::string Language::codeOf(const std::string& name) {
  // The table leads from code to name, so it is searched backwards; an unknown name gives an empty
  // code.
  for (const auto& [code, known] : names)
    if (known == name) return code;
  return "";
}

const Language::Lines* Language::activeLines() const {
  auto it = _languages.find(_active);
  // Null when the active name has no loaded lines, which setActiveLanguage does not check.
  return it == _languages.end() ? nullptr : &it->second;
}

std::string Language::getText(const std::string& line) const {
  if (_active.empty()) return ERROR_NOT_SET;
  const Lines* lines = activeLines();
  if (!lines) return ERROR_NOT_DEFINED;
  auto it = lines->find(line);
  // The missing key is part of the answer, so it can be read where the text is shown. Callers that
  // must tell a miss from a text ask lineExists.
  return it == lines->end() ? ERROR_NO_LINE + line : it->second;
}

bool Language::lineExists(const std::string& line) const {
  if (_active.empty()) return false;
  const Lines* lines = activeLines();
  return lines && lines->count(line) > 0;
}

std::vector<std::string> Language::loadedLanguages() const {
  std::vector<std::string> names;
  for (const auto& [name, lines] : _languages) names.push_back(name);
  return names;
}

std::string Language::textIn(const std::string& language, const std::string& line) const {
  auto lines = _languages.find(language);
  // Unlike getText, a missing language or line gives back the key itself, whatever language is
  // active.
  if (lines == _languages.end()) return line;
  auto text = lines->second.find(line);
  return text == lines->second.end() ? line : text->second;
}

bool Language::linesMatch(const std::string& regexLine, const std::string& concreteLine) const {
  // The first argument alone is expanded: "a{b|c}" matches "ab" but not "a". A line past the caps
  // matches just its own spelling.
  auto expansions = getLineCombinations(regexLine);
  return std::find(expansions.begin(), expansions.end(), concreteLine) != expansions.end();
}

rt::DisplayObjectPtr Language::makeTranslatableSprite(const rt::DisplayObjectPtr& picture) {
  if (!picture) return picture;
  std::erase_if(_pictures, [](const auto& p) { return p.expired(); });
  // The list does not keep the picture alive; its owner must.
  _pictures.push_back(picture);
  // Parts of other languages keep the visibility they came with.
  if (!_active.empty()) setLanguageParts(*picture, "Language" + _active, true);
  return picture;
}

int Language::recommendedFontSize() const {
  if (!lineExists("fontSize")) return DEFAULT_FONT_SIZE;
  const std::string text = getText("fontSize");
  char* end = nullptr;
  long size = std::strtol(text.c_str(), &end, 10);
  // "24px" reads as 24. Text without a leading number, 0, negatives and 1001 fall back to the
  // default, as does an overflowing number, which strtol clamps to the limits of long.
  if (end == text.c_str() || size <= 0 || size > 1000) return DEFAULT_FONT_SIZE;
  return static_cast<int>(size);
}

void Language::showLanguageParts(const std::string& language, bool visible) {
  const std::string marker = "Language" + language;
  for (const auto& weak : _pictures)
    if (auto picture = weak.lock()) setLanguageParts(*picture, marker, visible);
}

void Language::setLanguageParts(rt::DisplayObject& node, const std::string& marker, bool visible) {
  // The marker may stand anywhere in the name, and the search goes on below a matching node. Other
  // nodes are left as they are.
  if (node.name().find(marker) != std::string::npos) node.setVisible(visible);
  for (const auto& child : node.children()) setLanguageParts(*child, marker, visible);
}

}  // namespace qg
