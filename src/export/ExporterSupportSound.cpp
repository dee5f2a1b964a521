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
      : regex_(anchored(source), std::regex::ECMAScript), match_(match) {
    literal_ =
        std::all_of(source.begin(), source.end(), [](char c) { return isWordCharacter(c) || c == '$'; }) &&
        std::count(source.begin(), source.end(), '$') <= 1;
    if (!literal_) return;
    const size_t dollar = source.find('$');
    wildcard_ = dollar != std::string::npos;
    prefix_ = source.substr(0, wildcard_ ? dollar : source.size());
    suffix_ = wildcard_ ? source.substr(dollar + 1) : std::string();
  }

  bool pass(std::string_view part) const { return fits(part) == match_; }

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
    if (!literal_) return std::regex_match(part.begin(), part.end(), regex_);
    if (!wildcard_) return part == prefix_;
    if (part.size() < prefix_.size() + suffix_.size() || !part.starts_with(prefix_) ||
        !part.ends_with(suffix_))
      return false;
    const auto middle = part.substr(prefix_.size(), part.size() - prefix_.size() - suffix_.size());
    return middle.find_first_of("\r\n") == std::string_view::npos;
  }

  std::regex regex_;
  bool match_;
  bool literal_ = false;
  bool wildcard_ = false;
  std::string prefix_, suffix_;
};

// One expanded pattern: its part tests and the sound list it shares with the other
// expansions of its defineSounds call.
class ExporterSupportSound::Combination {
 public:
  Combination(const std::string& pattern, std::shared_ptr<const SoundList> sounds)
      : sounds_(std::move(sounds)) {
    for (const auto& part : splitParts(pattern)) expressions_.push_back(compile(std::string(part)));
  }

  static std::vector<std::string_view> prepareForMatch(std::string_view test) { return splitParts(test); }

  bool match(const std::vector<std::string_view>& parts) const {
    if (parts.size() != expressions_.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i)
      if (!expressions_[i].pass(parts[i])) return false;
    return true;
  }

  const SoundList* sounds() const { return sounds_.get(); }

 private:
  static std::vector<std::string_view> splitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '.') {
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    }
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

  std::shared_ptr<const SoundList> sounds_;
  std::vector<Expression> expressions_;
};

ExporterSupportSound::ExporterSupportSound() = default;
ExporterSupportSound::~ExporterSupportSound() = default;

void ExporterSupportSound::defineSounds(const std::string& pattern, const SoundList& sounds) {
  definedIds_.insert(definedIds_.end(), sounds.begin(), sounds.end());
  auto shared = std::make_shared<const SoundList>(sounds);
  for (const auto& combination : Language::getLineCombinations(pattern)) {
    try {
      _soundPatterns.emplace_back(combination, shared);
    } catch (const std::regex_error& error) {
      rt::Log::write("NOTE(Varnek): sound pattern is not a valid expression, skipped: " + combination);
    }
  }
}

const ExporterSupportSound::SoundList* ExporterSupportSound::match(const std::string& test) const {
  const auto parts = Combination::prepareForMatch(test);
  for (const auto& record : _soundPatterns)
    if (record.match(parts)) return record.sounds();
  return nullptr;
}

std::string ExporterSupportSound::clipPath(const std::string& id) {
  return Platform::resolvePath("Sounds/" + id + ".wav");
}

void ExporterSupportSound::registerSound(const std::string& id) {
  rt::Runtime::get().sound().registerSound(id, clipPath(id));
  registeredIds_.push_back(id);
}

}  // namespace qg
