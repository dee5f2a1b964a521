#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "export/EmbeddedImages.h"
#include "export/HitArea.h"
#include "export/ObjectPlan.h"
#include "runtime/BitmapData.h"

namespace qg {

class Document;

// One object of a document, described by chained modifiers and built when it
// initialises its field:
//   SpritePtr bucket = picture("bucket").at(600, 420).size(90, 110).interactive();
// Unless told otherwise an object is shown, not clickable, not correct, at (0, 0),
// opacity 1, blend "normal", a child of the document.
template <class T>
class ObjectSpec {
 public:
  ObjectSpec(Document& document, ObjectPlan::Kind kind, std::string name) : _document(&document) {
    _plan.kind = kind;
    _plan.name = std::move(name);
  }

  ObjectSpec& at(double x, double y) {
    _plan.x = x, _plan.y = y;
    return *this;
  }
  ObjectSpec& pivot(double x, double y) {
    _plan.pivotX = x, _plan.pivotY = y;
    return *this;
  }
  // Areas and captions: their box. Pictures: the size of their placeholder picture.
  ObjectSpec& size(double w, double h) {
    _plan.width = w, _plan.height = h;
    return *this;
  }
  ObjectSpec& alpha(double a) { return set(_plan.alpha, a); }
  ObjectSpec& hidden() { return set(_plan.visible, false); }
  ObjectSpec& interactive() { return set(_plan.interactive, true); }
  ObjectSpec& correct() { return set(_plan.correct, true); }
  ObjectSpec& blend(std::string mode) { return set(_plan.blendMode, std::move(mode)); }
  // Pictures: reuse another picture of the package ("Room5StatueBase_greenShield3").
  ObjectSpec& asset(std::string assetId) { return set(_plan.assetId, std::move(assetId)); }
  // A child of a group container of the same document, made earlier.
  ObjectSpec& in(const SpritePtr& parent) { return set(_plan.parent, parent); }
  // One of the document's sharedSprites.
  ObjectSpec& shared() { return set(_plan.shared, true); }
  // Group containers: their children take their own clicks.
  ObjectSpec& mouseChildren() { return set(_plan.mouseChildren, true); }
  // Counted in the creation order but left out of allObjects.
  ObjectSpec& unlisted() { return set(_plan.listed, false); }
  // Captions.
  ObjectSpec& text(std::string value) { return set(_plan.text, std::move(value)); }
  ObjectSpec& font(std::string name) { return set(_plan.font, std::move(name)); }
  // Polygons: x0, y0, x1, y1, ...
  ObjectSpec& points(std::vector<double> flat) { return set(_plan.points, std::move(flat)); }
  // Pictures that ship with the program: by name (EmbeddedImages) or as pixels.
  ObjectSpec& image(const std::string& name) { return image(EmbeddedImages::get(name)); }
  ObjectSpec& image(rt::BitmapDataPtr pixels) { return set(_plan.image, std::move(pixels)); }
  ObjectSpec& mask(const std::string& name) { return mask(EmbeddedImages::get(name)); }
  ObjectSpec& mask(rt::BitmapDataPtr pixels) { return set(_plan.mask, std::move(pixels)); }

  const ObjectPlan& plan() const { return _plan; }

  friend class Document;

  // Builds the object (once) with the next index of the document.
  template <class U>
  requires std::is_base_of_v<U, T>
  operator std::shared_ptr<U>();
  operator HitArea();

 private:
  template <class V, class W>
  ObjectSpec& set(V& field, W&& value) {
    field = std::forward<W>(value);
    return *this;
  }
  std::shared_ptr<T> build();

  Document* _document;
  ObjectPlan _plan;
  bool _used = false;
};

}  // namespace qg
