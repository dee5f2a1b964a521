#include "export/ExporterSupportSound.h"

#include <algorithm>
#include <regex>
#include <string_view>

#include "core/Platform.h"
#include "language/Language.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace qg {

// One part test of a pattern: the anchored expression, and whether the message part
// must fit it (plain) or must not (negated "!"). Parts made of word characters around
// at most one wildcard, which is every part the catalogues write, are also kept as
// their literal prefix and suffix and tested without the regex engine, with the same
// answer ("." does not match a line break).
class ExporterSupportSound::Expression {
 public:
  Expression(const std::string& source, bool match)
      : _regex(anchored(source), std::regex::ECMAScript), _match(match) {
    _literal =
        std::all_of(source.begin(), source.end(), [](char c) { return isWordCharacter(c) || c == '$'; }) &&
        std::count(source.begin(), source.end(), '$') <= 1;
    if (!_literal) return;
    const size_t dollar = source.find('$');
    _wildcard = dollar != std::string::npos;
    _prefix = source.substr(0, _wildcard ? dollar : source.size());
    _suffix = _wildcard ? source.substr(dollar + 1) : std::string();
  }

  bool pass(std::string_view part) const { return fits(part) == _match; }
  // The one part this test passes, when it passes no other.
  const std::string* only() const { return _match && _literal && !_wildcard ? &_prefix : nullptr; }

 private:
  static bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
  // "^" + part + "$", the part's first "$" made a wildcard; nothing else is escaped.
  static std::string anchored(const std::string& part) {
    std::string expression = "^";
    const size_t dollar = part.find('$');
    if (dollar == std::string::npos) {
      expression += part;
    } else {
      expression.append(part, 0, dollar);
      expression += ".*";
      expression.append(part, dollar + 1);
    }
    expression += '$';
    return expression;
  }

  bool fits(std::string_view part) const {
    if (!_literal) return std::regex_match(part.begin(), part.end(), _regex);
    if (!_wildcard) return part == _prefix;
    if (part.size() < _prefix.size() + _suffix.size() || !part.starts_with(_prefix) ||
        !part.ends_with(_suffix))
      return false;
    const auto middle = part.substr(_prefix.size(), part.size() - _prefix.size() - _suffix.size());
    return middle.find_first_of("\r\n") == std::string_view::npos;
  }

  std::regex _regex;
  bool _match;
  bool _literal = false;
  bool _wildcard = false;
  std::string _prefix, _suffix;
};

// One expanded pattern: its part tests and the sound list it shares with the other
// expansions of its defineSounds call.
class ExporterSupportSound::Combination {
 public:
  Combination(const std::string& pattern, std::shared_ptr<const SoundList> sounds)
      : _sounds(std::move(sounds)) {
    for (const auto& part : splitParts(pattern)) _expressions.push_back(compile(std::string(part)));
  }

  // The message's parts between its dots, into `parts`.
  static void prepareForMatch(std::string_view test, std::vector<std::string_view>& parts) {
    parts.clear();
    splitParts(test, parts);
  }

  bool match(const std::vector<std::string_view>& parts) const {
    if (parts.size() != _expressions.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i)
      if (!_expressions[i].pass(parts[i])) return false;
    return true;
  }

  const SoundList* sounds() const { return _sounds.get(); }
  // The first part whose test one text alone passes (its place and that text).
  std::pair<size_t, const std::string*> firstNamedPart() const {
    for (size_t i = 0; i < _expressions.size(); ++i)
      if (const std::string* text = _expressions[i].only()) return {i, text};
    return {0, nullptr};
  }

 private:
  static void splitParts(std::string_view text, std::vector<std::string_view>& parts) {
    for (size_t start = 0;;) {
      const size_t dot = text.find('.', start);
      parts.push_back(
          text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
      if (dot == std::string_view::npos) return;
      start = dot + 1;
    }
  }
  static std::vector<std::string_view> splitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    splitParts(text, parts);
    return parts;
  }

  // A leading "!" negates the test.
  static Expression compile(std::string part) {
    bool match = true;
    if (!part.empty() && part[0] == '!') {
      part.erase(0, 1);
      match = false;
    }
    return Expression(part, match);
  }

  std::shared_ptr<const SoundList> _sounds;
  std::vector<Expression> _expressions;
};

ExporterSupportSound::ExporterSupportSound() = default;
ExporterSupportSound::~ExporterSupportSound() = default;

void ExporterSupportSound::defineSounds(const std::string& pattern, const SoundList& sounds) {
  _definedIds.insert(_definedIds.end(), sounds.begin(), sounds.end());
  auto shared = std::make_shared<const SoundList>(sounds);
  _answers.clear();
  for (const auto& combination : Language::getLineCombinations(pattern)) {
    try {
      _soundPatterns.emplace_back(combination, shared);
      file(_soundPatterns.size() - 1);
    } catch (const std::regex_error& error) {
      rt::Log::write("NOTE(Varnek): sound pattern is not a valid expression, skipped: " + combination);
    }
  }
}

const ExporterSupportSound::SoundList* ExporterSupportSound::match(const std::string& test) const {
  if (_answers.size() > 4096) _answers.clear();  // messages naming objects long gone
  auto [answer, fresh] = _answers.try_emplace(test, nullptr);
  if (fresh) answer->second = fitting(test);
  return answer->second;
}

// The patterns that can fit: those naming one of the message's parts where the message
// has it, and those naming none; tried in their order.
const ExporterSupportSound::SoundList* ExporterSupportSound::fitting(const std::string& test) const {
  Combination::prepareForMatch(test, _parts);
  _candidates.assign(_unnamed.begin(), _unnamed.end());
  for (size_t at = 0; at < _parts.size(); ++at) {
    if (!mayBeNamed(_parts[at])) continue;
    for (const auto& named : _byNamedPart) {
      if (named.text != _parts[at]) continue;
      for (const auto& [position, index] : named.patterns)
        if (position == at) _candidates.push_back(index);
      break;
    }
  }
  std::sort(_candidates.begin(), _candidates.end());
  for (size_t index : _candidates)
    if (_soundPatterns[index].match(_parts)) return _soundPatterns[index].sounds();
  return nullptr;
}

bool ExporterSupportSound::mayBeNamed(std::string_view part) const {
  return _namedLengths.test(std::min<size_t>(part.size(), 63)) &&
         (part.empty() || _namedFirstLetters.test(static_cast<unsigned char>(part.front())));
}

// A pattern is filed under its first part that fits one text alone, or as naming none.
void ExporterSupportSound::file(size_t index) {
  const auto named = _soundPatterns[index].firstNamedPart();
  if (named.second) {
    const std::string& text = *named.second;
    _namedLengths.set(std::min<size_t>(text.size(), 63));
    if (!text.empty()) _namedFirstLetters.set(static_cast<unsigned char>(text.front()));
    auto filed = std::find_if(_byNamedPart.begin(), _byNamedPart.end(),
                              [&](const NamedPart& part) { return part.text == *named.second; });
    if (filed == _byNamedPart.end()) filed = _byNamedPart.insert(filed, NamedPart{*named.second, {}});
    filed->patterns.emplace_back(named.first, index);
  } else
    _unnamed.push_back(index);
}

std::string ExporterSupportSound::clipPath(const std::string& id) {
  return Platform::resolvePath("Sounds/" + id + ".wav");
}

void ExporterSupportSound::registerSound(const std::string& id) {
  rt::Runtime::get().sound().registerSound(id, clipPath(id));
  _registeredIds.push_back(id);
}

}  // namespace qg
