#pragma once
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Sprite.h"

namespace qg {

class InteractiveSprite;

// The placeholder art's stand-in for what real art would show of the clickable places
// that draw nothing of their own (a container with a hit area, or one whose invisible
// rectangles give its region): a labelled frame over each, drawn among its siblings'
// scenes only while the region is shown and takes clicks, and kept inside the parent's
// visible window. It takes no clicks itself.
class HotspotOutlines : public rt::Sprite {
 public:
  struct Outline {
    rt::Rectangle frame;  // in this object's space
    std::string label;    // empty: the outline has no tag
    bool operator==(const Outline& o) const {
      return frame.x == o.frame.x && frame.y == o.frame.y && frame.width == o.frame.width &&
             frame.height == o.frame.height && label == o.label;
    }
  };

  HotspotOutlines();

  // Finds the outlines for the present state and redraws when they changed (every frame).
  void update();
  const std::vector<Outline>& outlines() const { return _outlines; }

  // A clickable place with no picture of its own.
  static bool isHotspot(const InteractiveSprite& object);
  // What a place's tag says: its name, or nothing for a numbered piece of a set or a
  // layout name.
  static std::string labelOf(const std::string& name);

 private:
  std::vector<Outline> currentOutlines() const;
  void collect(const rt::DisplayObject& node, std::vector<Outline>& into) const;
  bool takesClicks(const InteractiveSprite& object) const;
  void redraw();

  std::vector<Outline> _outlines;
};

}  // namespace qg
