#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace rt {

// A value for each of a few numbered properties (an enum counted from zero, below
// `Count`), kept in the properties' order, as a map would keep them, but in place: a
// tween started at every press allocates nothing for what it names. The first value
// named for a property is kept, as a map built from a list keeps it.
template <typename Key, typename Value, size_t Count>
class PropTable {
 public:
  using Entry = std::pair<Key, Value>;

  PropTable() = default;
  PropTable(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
      if (!find(key)) (*this)[key] = value;
  }

  Value& operator[](Key key) {
    Entry* at = begin();
    while (at != end() && at->first < key) ++at;
    if (at != end() && at->first == key) return at->second;
    for (Entry* move = end(); move != at; --move) *move = *(move - 1);
    ++_size;
    *at = Entry{key, Value{}};
    return at->second;
  }
  const Value* find(Key key) const {
    for (const Entry& entry : *this)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  const Value& at(Key key) const {
    if (const Value* value = find(key)) return *value;
    throw std::out_of_range("no value for the property");
  }
  void erase(Key key) {
    Entry* write = begin();
    for (Entry& entry : *this)
      if (entry.first != key) *write++ = entry;
    _size = static_cast<size_t>(write - begin());
  }

  bool empty() const { return _size == 0; }
  size_t size() const { return _size; }
  Entry* begin() { return _entries.data(); }
  Entry* end() { return _entries.data() + _size; }
  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return _entries.data() + _size; }

 private:
  std::array<Entry, Count> _entries{};
  size_t _size = 0;
};

}  // namespace rt
