#pragma once
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qg {

// Base of every sound catalogue. A catalogue's constructor registers its clips
// (registerSound) and then defines its message patterns (defineSounds) in priority
// order; match() gives the sound ids of the first pattern that fits a message.
//
// A pattern is dotted like the messages. Each part is a regular expression anchored
// at both ends, with its first "$" standing for any run of characters; a part that
// starts with "!" fits every message part the rest does not. {a|b} groups expand
// into one pattern per combination.
class ExporterSupportSound {
 public:
  using SoundList = std::vector<std::string>;

  ExporterSupportSound();
  virtual ~ExporterSupportSound();
  ExporterSupportSound(const ExporterSupportSound&) = delete;
  ExporterSupportSound& operator=(const ExporterSupportSound&) = delete;

  // The ids of the first fitting pattern, or null. The list belongs to the catalogue.
  const SoundList* match(const std::string& test) const;
  // The same, the answer not kept: for a caller that keeps answers of its own.
  const SoundList* fitting(const std::string& test) const;

  // The ids this catalogue registered, in order (for tools).
  const std::vector<std::string>& registeredIds() const { return _registeredIds; }
  // The ids its patterns play, in the order they were defined (for checks).
  const std::vector<std::string>& definedIds() const { return _definedIds; }
  // The clip file of a sound id: "Sounds/" + id + ".wav" in the asset directory.
  static std::string clipPath(const std::string& id);

 protected:
  void defineSounds(const std::string& pattern, const SoundList& sounds);
  // Registers the clip of id with the sound manager.
  void registerSound(const std::string& id);

 private:
  class Expression;
  class Combination;
  std::vector<Combination> _soundPatterns;
  std::vector<std::string> _registeredIds;
  std::vector<std::string> _definedIds;
  // Each message's answer once found: a press announces dozens, mostly seen before.
  mutable std::unordered_map<std::string, const SoundList*> _answers;
  void file(size_t index);
  // Patterns by a part they name (its place, the pattern), and those naming none. A
  // catalogue names a handful of parts: a message's parts are compared with each, with
  // no hashing.
  struct NamedPart {
    std::string text;
    std::vector<std::pair<size_t, size_t>> patterns;
  };
  std::vector<NamedPart> _byNamedPart;
  // The lengths and first letters of the named parts: most parts of a message are ruled
  // out by them, with no comparison.
  std::bitset<64> _namedLengths;  // 63 stands for 63 and over
  std::bitset<256> _namedFirstLetters;
  bool mayBeNamed(std::string_view part) const;
  std::vector<size_t> _unnamed;
  // Kept between messages, so that a message seen for the first time allocates only
  // its answer.
  mutable std::vector<std::string_view> _parts;
  mutable std::vector<size_t> _candidates;
};

}  // namespace qg
