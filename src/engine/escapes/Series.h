#pragma once
#include <string>

#include "escapes/EngineTypes.h"

namespace qg {

class Room;

// A stepping selection over scene objects: the selected one shows, the one it leaves
// hides (through the room, so both are announced).
class Series {
 public:
  Series(std::string name, Sprites series, const SpritePtr& selected = nullptr, bool repeat = true);

  SpritePtr selected() const;
  bool correct() const;
  int index() const { return _index; }
  const std::string& name() const { return _name; }
  const Sprites& elements() const { return _series; }
  static bool seriesCorrect(const std::vector<SeriesPtr>& list);

  void next(Room& room);
  void previous(Room& room);
  void setSelected(Room& room, const SpritePtr& object);
  void setIndex(Room& room, int value);
  void swap(Room& room, Series& other);

 private:
  int placeOf(const SpritePtr& object) const;
  void select(Room& room, int value);

  std::string _name;
  Sprites _series;
  bool _repeat;
  int _index = -1;
};

}  // namespace qg
