/*
 * Turns a document's field initialisers into display objects and keeps the records later lookups
 * rely on. A builder call such as picture() only fills a plan. When the description is converted
 * to a pointer, build() checks the plan, make() creates the object at the next index, and enrol()
 * files it by name and links hit areas. Collections are read from the objects built so far, so the
 * first one asked for closes the document to further objects.
 */
#include "export/Document.h"

#include <cmath>

#include "export/DocumentCollections.h"
#include "export/ExporterSupport.h"

namespace qg {

namespace {

const std::string AREA_SUFFIX = "_area";

// True only when something precedes the ending, so a bare "_area" does not count and an owner's
// name is never empty.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// The base constructor runs before a derived document's fields initialise, so the name is already
// set when build() and make() use it for messages and asset ids.
Document::Document(std::string name, IPackagePtr packageBacking) : packageBacking(std::move(packageBacking)) {
  setName(std::move(name));
}

// One observer serves all documents. Fields are built during construction, so it must be set
// before a document is constructed to hear of those pictures.
void Document::setPictureObserver(PictureObserver observer) {
  _pictureObserver = std::move(observer);
}

void Document::update(double, double) {}

SpritePtr Document::object(const std::string& name) const {
  auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : found->second;
}

ObjectSpec<InteractiveSprite> Document::picture(std::string name) {
  return {*this, ObjectPlan::Kind::Picture, std::move(name)};
}

ObjectSpec<InteractiveSprite> Document::escapePicture(std::string name, int assetId) {
  ObjectSpec<InteractiveSprite> description{*this, ObjectPlan::Kind::EscapePicture, std::move(name)};
  description._plan.escapeId = assetId;
  return description;
}

ObjectSpec<InteractiveSprite> Document::sprite(std::string name) {
  return {*this, ObjectPlan::Kind::Sprite, std::move(name)};
}

ObjectSpec<InteractiveSprite> Document::area(std::string name) {
  return {*this, ObjectPlan::Kind::Area, std::move(name)};
}

ObjectSpec<InteractiveSprite> Document::polygon(std::string name) {
  return {*this, ObjectPlan::Kind::Polygon, std::move(name)};
}

ObjectSpec<InteractiveSprite> Document::dummy(std::string name) {
  return {*this, ObjectPlan::Kind::Dummy, std::move(name)};
}

ObjectSpec<ExporterTextField> Document::text(std::string name) {
  return {*this, ObjectPlan::Kind::Text, std::move(name)};
}

Sprites Document::collection(const std::string& collectionName) {
  // Keeps the first name only, for the message in build().
  if (_firstCollection.empty()) _firstCollection = collectionName;
  // Searches _built rather than _allObjects, so unlisted objects are members too.
  auto members = DocumentCollections::list(_built, collectionName);
  Assert(members.has_value(), name() + ": no object belongs to the collection " + collectionName);
  return std::move(*members);
}

SpriteLists Document::collections(const std::string& collectionName) {
  if (_firstCollection.empty()) _firstCollection = collectionName;
  auto lists = DocumentCollections::lists(_built, collectionName);
  Assert(lists.has_value(), name() + ": no object belongs to the collection " + collectionName);
  return std::move(*lists);
}

void Document::flipBook(const Sprites& frames, double time) {
  // Without frames the modulo below would divide by zero.
  if (frames.empty()) return;
  const auto n = static_cast<long long>(frames.size());
  // The second modulo keeps k in 0 to n-1 for negative times. With 4 frames, time 0.27 gives
  // floor(5.4) = 5 and k = 1; time -0.03 gives -1, then 3.
  const long long k = ((static_cast<long long>(std::floor(time * 20)) % n) + n) % n;
  for (long long i = 0; i < n; ++i) frames[size_t(i)]->setEnabled(i == k);
}

SpritePtr Document::build(const ObjectPlan& plan) {
  // A collection is a list taken at one moment, so an object built afterwards would be absent from
  // it.
  Assert(_firstCollection.empty(), name() + ": the object " + plan.name + " comes after the collection " +
                                       _firstCollection + "; collections come after every object");
  Assert(!plan.name.empty(), name() + ": an object needs a name");
  Assert(!_byName.contains(plan.name), name() + ": two objects are named " + plan.name);
  rt::DisplayObject* target = this;
  if (plan.parent) {
    // Compares the pointer as well as the name, so an object of another document or a forgotten
    // one is refused even if its name matches.
    Assert(object(plan.parent->name()) == plan.parent,
           name() + ": the parent of " + plan.name + " is not an object of this document");
    target = plan.parent.get();
  }
  // The index is used up here and never handed out again, even if the object is later forgotten.
  SpritePtr made = make(plan, *target, _nextIndex++);
  enrol(made, plan);
  return made;
}

SpritePtr Document::make(const ObjectPlan& p, rt::DisplayObject& target, int index) const {
  using Kind = ObjectPlan::Kind;
  const std::string& doc = name();
  switch (p.kind) {
    case Kind::Picture: {
      // Without an explicit id, "background" in Room1Well asks for "Room1Well_background".
      const std::string assetId = p.assetId.empty() ? doc + "_" + p.name : p.assetId;
      // Told before the package is asked for the picture, with the size rounded to whole pixels.
      if (_pictureObserver) _pictureObserver(assetId, int(std::lround(p.width)), int(std::lround(p.height)));
      return ExporterSupport::addSpriteFromPackage(doc, index, packageBacking, target, p.name, assetId,
                                                   p.blendMode, p.x, p.y, p.pivotX, p.pivotY, p.alpha,
                                                   p.visible, p.interactive, p.correct);
    }
    case Kind::EscapePicture:
      return ExporterSupport::addSpriteFromEscapePackage(
          doc, index, packageBacking, target, p.name, p.escapeId, p.blendMode, p.x, p.y, p.pivotX, p.pivotY,
          p.alpha, p.visible, p.interactive, p.correct);
    case Kind::Sprite:
      return ExporterSupport::addSprite(doc, index, target, p.name, p.image, p.mask, p.blendMode, p.x, p.y,
                                        p.pivotX, p.pivotY, p.alpha, p.visible, p.interactive, p.correct);
    case Kind::Area:
      return ExporterSupport::addQuad(doc, index, target, p.name, p.x, p.y, p.width, p.height, p.pivotX,
                                      p.pivotY, p.visible, p.interactive, p.correct);
    case Kind::Polygon:
      return ExporterSupport::addPolygon(doc, index, target, p.name, p.x, p.y, p.points, p.pivotX, p.pivotY,
                                         p.visible, p.interactive, p.correct);
    case Kind::Dummy:
      return ExporterSupport::addDummy(doc, index, target, p.name, p.visible, p.x, p.y, p.mouseChildren);
    case Kind::Text:
      return ExporterSupport::addText(doc, index, target, p.name, p.text, p.font, p.x, p.y, p.width, p.height,
                                      p.pivotX, p.pivotY, p.blendMode, p.alpha, p.visible, p.interactive,
                                      p.correct);
  }
  return nullptr;
}

void Document::forget(const SpritePtr& object) {
  if (!object) return;
  // The name may by now belong to a newer object, so the entry goes only if it still points to
  // this one.
  if (auto it = _byName.find(object->name()); it != _byName.end() && it->second == object) _byName.erase(it);
  std::erase(_built, object);
  std::erase(_allObjects, object);
  std::erase(_sharedSprites, object);
}

void Document::enrol(const SpritePtr& object, const ObjectPlan& plan) {
  _built.push_back(object);
  _byName[plan.name] = object;
  if (plan.listed) _allObjects.push_back(object);
  if (plan.shared) _sharedSprites.push_back(object);
  linkHitArea(object);
}

// Runs for each new object and looks both ways, so the pair is linked when its second half
// arrives: "well" finds an earlier "well_area", and "well_area" finds an earlier "well".
void Document::linkHitArea(const SpritePtr& object) {
  if (auto area = this->object(object->name() + AREA_SUFFIX)) object->setHitArea(area);
  if (endsWith(object->name(), AREA_SUFFIX)) {
    auto owner = this->object(object->name().substr(0, object->name().size() - AREA_SUFFIX.size()));
    if (owner) owner->setHitArea(object);
  }
}

}  // namespace qg
