#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Assert.h"
#include "export/HitArea.h"
#include "export/IDocument.h"
#include "export/ObjectSpec.h"
#include "export/objects/ExporterTextField.h"
#include "export/objects/InteractiveSprite.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

// The base of every generated document. A document is a class whose fields are its
// objects, declared in creation order with one builder call each; fields initialise
// in declaration order, so the declaration order is the index order:
//
//   class Room1Well : public Document {
//    public:
//     explicit Room1Well(IPackagePtr package = nullptr) : Document("Room1Well", std::move(package)) {}
//     SpritePtr background = picture("background").size(1036, 720);
//     SpritePtr bucket = picture("bucket").at(600, 420).size(90, 110).interactive();
//     HitArea well_area = area("well_area").at(79, 61).size(355, 391).hidden().interactive();
//     SpritePtr well = dummy("well").interactive();
//     Sprites fireCollection = collection("fireCollection");  // after every object
//   };
//
// The object names drive the rest: X + "_area" becomes X's hit area (either may come
// first), collections follow from the numbers in the names (DocumentCollections),
// and .shared() objects form sharedSprites in creation order.
class Document : public IDocument {
 public:
  // Told of every package picture a document builds: its asset id and the size of
  // its placeholder. Lets the art tool learn the pictures without a package.
  using PictureObserver = std::function<void(const std::string& assetId, int width, int height)>;
  static void setPictureObserver(PictureObserver observer);

  const Sprites& allObjects() const override { return _allObjects; }
  const Sprites& sharedSprites() const override { return _sharedSprites; }
  // Empty: documents that animate override it.
  void update(double time, double dt) override;

  // An object of this document by name (listed or not), or null.
  SpritePtr object(const std::string& name) const;
  // Every object built, in creation order (allObjects plus the unlisted ones).
  const Sprites& builtObjects() const { return _built; }

  IPackagePtr packageBacking;

 protected:
  Document(std::string name, IPackagePtr packageBacking);

  // The kinds of object; each gives an ObjectSpec to chain modifiers on.
  ObjectSpec<InteractiveSprite> picture(std::string name);  // from the package
  ObjectSpec<InteractiveSprite> escapePicture(std::string name, int assetId);
  ObjectSpec<InteractiveSprite> sprite(std::string name);   // shipped with the program: .image() .mask()
  ObjectSpec<InteractiveSprite> area(std::string name);     // invisible clickable rectangle: .size()
  ObjectSpec<InteractiveSprite> polygon(std::string name);  // invisible clickable polygon: .points()
  ObjectSpec<InteractiveSprite> dummy(std::string name);    // group container
  ObjectSpec<ExporterTextField> text(std::string name);     // caption: .text() .font() .size()

  // Collections, declared after every object; a name the objects do not give stops
  // the program (Assert).
  Sprites collection(const std::string& name);
  SpriteLists collections(const std::string& name);

  // Objects built after the constructor (a picture put in a slot) take the next index;
  // forgetting one lets a later object take its name.
  void forget(const SpritePtr& object);
  // Leaves the next n indexes unused: a document whose objects count from 1.
  int skipIndexes(int n) { return _nextIndex += n; }

  // For update: shows frame k = whole part of (time x 20) mod n of the n frames and
  // hides the others (animated changes), so 20 frames a second loop.
  static void flipBook(const Sprites& frames, double time);

 private:
  template <class T>
  friend class ObjectSpec;
  SpritePtr build(const ObjectPlan& plan);
  SpritePtr make(const ObjectPlan& plan, rt::DisplayObject& target, int index) const;
  void enrol(const SpritePtr& object, const ObjectPlan& plan);
  void linkHitArea(const SpritePtr& object);

  static inline PictureObserver _pictureObserver;

  Sprites _allObjects;
  Sprites _sharedSprites;
  Sprites _built;
  std::map<std::string, SpritePtr> _byName;
  int _nextIndex = 0;
  std::string _firstCollection;  // set once a collection is declared
};

template <class T>
std::shared_ptr<T> ObjectSpec<T>::build() {
  Assert(!_used, _plan.name + ": an object description builds one object");
  _used = true;
  return std::static_pointer_cast<T>(_document->build(_plan));
}

template <class T>
template <class U>
requires std::is_base_of_v<U, T> ObjectSpec<T>::operator std::shared_ptr<U>() {
  return build();
}

template <class T>
ObjectSpec<T>::operator HitArea() {
  const std::string& n = _plan.name;
  Assert(n.size() > 5 && n.compare(n.size() - 5, 5, "_area") == 0,
         n + ": only an \"_area\" object is a HitArea");
  return HitArea(build());
}

}  // namespace qg
