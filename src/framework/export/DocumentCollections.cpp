/*
 * Derives collections from the numbers in object names. split() cuts the trailing number off a
 * name; list() gathers the objects sharing one base, and lists() groups names with two numbers by
 * the first and orders each group by the second. names() goes the other way and tells which
 * collection names a set of objects gives. Numbers stay text throughout, so their length is not
 * limited by an integer type.
 */
#include "export/DocumentCollections.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace qg {

namespace {

const std::string COLLECTION = "Collection";
const std::string NESTED = "Collection_";

bool isDigit(char c) {
  // isdigit() is undefined for negative values, which a plain char can hold, hence the cast.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string withoutLeadingZeros(const std::string& digits) {
  auto first = digits.find_first_not_of('0');
  // "007" becomes "7", and a number of zeros only becomes "0" rather than an empty text.
  return first == std::string::npos ? "0" : digits.substr(first);
}

using Member = std::pair<std::string, SpritePtr>;  // number, object

Sprites byNumber(std::vector<Member> members) {
  // Stable, so members with equal numbers, such as "1" and "01", keep their creation order.
  std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
    return DocumentCollections::numberLess(a.first, b.first);
  });
  Sprites out;
  for (auto& m : members) out.push_back(std::move(m.second));
  return out;
}

// "lock3_s" -> {"lock", "s"}: the last "<digits>_" splits the two bases.
std::optional<std::pair<std::string, std::string>> bases(const std::string& innerBase) {
  // Stops at an underscore in first place: no base could precede it, and underscore - 1 would wrap
  // around.
  for (size_t underscore = innerBase.rfind('_'); underscore != std::string::npos && underscore > 0;
       underscore = innerBase.rfind('_', underscore - 1)) {
    size_t digits = underscore;
    while (digits > 0 && isDigit(innerBase[digits - 1])) --digits;
    // An underscore with no digits before it, no base before the digits or nothing after it is
    // passed over for the next one to the left. "a2_b_c" fails at the last underscore and gives
    // {"a", "b_c"}.
    if (digits == underscore || digits == 0 || underscore + 1 >= innerBase.size()) continue;
    return std::make_pair(innerBase.substr(0, digits), innerBase.substr(underscore + 1));
  }
  return std::nullopt;
}

}  // namespace

bool DocumentCollections::numberLess(const std::string& a, const std::string& b) {
  const std::string x = withoutLeadingZeros(a), y = withoutLeadingZeros(b);
  // Once leading zeros are gone, the longer number is the larger, and equal lengths compare as
  // text: "9" comes before "10", and "10" before "12".
  return x.size() != y.size() ? x.size() < y.size() : x < y;
}

std::optional<DocumentCollections::Numbered> DocumentCollections::split(const std::string& name) {
  size_t digits = name.size();
  while (digits > 0 && isDigit(name[digits - 1])) --digits;
  // Both parts must be present, so "well" and "12" are refused while "fire12" gives {"fire",
  // "12"}.
  if (digits == name.size() || digits == 0) return std::nullopt;
  return Numbered{name.substr(0, digits), name.substr(digits)};
}

std::optional<Sprites> DocumentCollections::list(const Sprites& objects, const std::string& collectionName) {
  if (!endsWith(collectionName, COLLECTION)) return std::nullopt;
  const std::string base = collectionName.substr(0, collectionName.size() - COLLECTION.size());
  std::vector<Member> members;
  for (const auto& object : objects) {
    auto numbered = split(object->name());
    // split() takes all trailing digits, so a base that itself ends in a digit matches nothing.
    if (numbered && numbered->base == base) members.emplace_back(numbered->number, object);
  }
  if (members.empty()) return std::nullopt;
  return byNumber(std::move(members));
}

std::optional<std::string> DocumentCollections::firstNumber(const std::string& innerBase,
                                                            const std::string& firstBase,
                                                            const std::string& secondBase) {
  const std::string tail = "_" + secondBase;
  // Leaves at least one character for the number and keeps the length below from wrapping.
  // "lock3_s" with "lock" and "s" has 7 characters against 4 + 2, which leaves "3".
  if (innerBase.size() <= firstBase.size() + tail.size()) return std::nullopt;
  if (innerBase.compare(0, firstBase.size(), firstBase) != 0 || !endsWith(innerBase, tail))
    return std::nullopt;
  std::string number = innerBase.substr(firstBase.size(), innerBase.size() - firstBase.size() - tail.size());
  if (!allDigits(number)) return std::nullopt;
  return number;
}

std::optional<SpriteLists> DocumentCollections::lists(const Sprites& objects,
                                                      const std::string& collectionName) {
  // "lockCollection_sCollection" is cut at 4 into "lock" and "s"; the object "lock3_s2" then goes
  // into group 3 as member 2. An empty base on either side is refused.
  const size_t cut = collectionName.find(NESTED);
  if (cut == std::string::npos || cut == 0 || !endsWith(collectionName, COLLECTION)) return std::nullopt;
  const size_t secondStart = cut + NESTED.size();
  if (collectionName.size() <= secondStart + COLLECTION.size()) return std::nullopt;
  const std::string firstBase = collectionName.substr(0, cut);
  const std::string secondBase =
      collectionName.substr(secondStart, collectionName.size() - secondStart - COLLECTION.size());
  // Otherwise the base "lock1" would claim "lock12_s1" as its number 2.
  if (isDigit(firstBase.back())) return std::nullopt;
  std::vector<std::pair<std::string, std::vector<Member>>> groups;  // first number, members
  for (const auto& object : objects) {
    auto numbered = split(object->name());
    if (!numbered) continue;
    auto number = firstNumber(numbered->base, firstBase, secondBase);
    if (!number) continue;
    // Neither being less means equal value, so "03" and "3" share a group.
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
      return !numberLess(g.first, *number) && !numberLess(*number, g.first);
    });
    if (group == groups.end()) group = groups.insert(groups.end(), {*number, {}});
    group->second.emplace_back(numbered->number, object);
  }
  if (groups.empty()) return std::nullopt;
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return numberLess(a.first, b.first); });
  SpriteLists out;
  for (auto& group : groups) out.push_back(byNumber(std::move(group.second)));
  return out;
}

std::vector<std::string> DocumentCollections::names(const Sprites& objects) {
  std::vector<std::string> out;
  // Keeps first-seen order without duplicates.
  auto add = [&out](const std::string& name) {
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  };
  for (const auto& object : objects) {
    auto numbered = split(object->name());
    if (!numbered) continue;
    add(numbered->base + COLLECTION);
    // One object can give two names: "lock3_s2" gives "lock3_sCollection" and
    // "lockCollection_sCollection".
    if (auto nested = bases(numbered->base)) add(nested->first + NESTED + nested->second + COLLECTION);
  }
  return out;
}

}  // namespace qg
