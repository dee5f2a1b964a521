/*
 * Declares three documents of one package, Rooms/RoomTest1, almost wholly through member
 * initialisers: a call such as picture, dummy or area makes an object, and the calls chained to it
 * set its place, size and state. C++ initialises members in the order they are declared, so moving
 * a line changes the order in which objects are made. The tests rely on the names, sizes and
 * number of pictures given here, so a change to them has to be carried over there.
 */
#pragma once
// Documents written in the generated form, shaped like room 1's: they show the form
// and drive the document tests and the placeholder art test.
#include "export/Document.h"
#include "export/DocumentCatalog.h"
#include "export/ExporterSupport.h"

namespace qg::test {

// Hit areas before their objects, a pulsing flame, shared sprites.
class RoomTest1Main : public Document {
 public:
  explicit RoomTest1Main(IPackagePtr package = nullptr) : Document("RoomTest1Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr chestOpen = picture("chestOpen").at(500, 300).size(120, 80).hidden().shared();
  SpritePtr saddle = picture("saddle").at(200, 400).size(90, 60).hidden().shared();
  // Covers x 100 to 299 and y 200 to 349; the background test reads pixels at its corner and
  // inside it.
  HitArea horse_area = area("horse_area").at(100, 200).size(200, 150).hidden().interactive();
  SpritePtr horse = dummy("horse").interactive();
  SpritePtr fire2 = picture("fire2").at(700, 100).size(40, 60).blend("add").alpha(128 / 255.0);
  HitArea chest_area = area("chest_area").at(480, 280).size(160, 120).hidden().interactive();
  SpritePtr chest = dummy("chest").interactive();
  Sprites fireCollection = collection("fireCollection");

  void update(double time, double) override {
    // Replaces the starting alpha of 128 / 255, about 0.5, from the first update on.
    fire2->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.8, 2, 200));
  }
};

// Dials made in reverse (lock2 first, symbols s3 down to s1) inside group containers.
class RoomTest1Chest : public Document {
 public:
  explicit RoomTest1Chest(IPackagePtr package = nullptr) : Document("RoomTest1Chest", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr chestOpen = picture("chestOpen").at(300, 200).size(300, 200).hidden().shared();
  // Must be declared before the parts below: in(lock2) reads this member, which is still unset
  // until its own initialiser has run.
  SpritePtr lock2 = dummy("lock2").at(560, 300).interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(119, 116).in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3").size(119, 116).hidden().in(lock2);
  // The correct symbol starts hidden while s1 shows, so this dial starts out wrong. On lock1 the
  // correct symbol is s1, the one that shows, so that dial starts out right.
  SpritePtr lock2_s2 = picture("lock2_s2").size(119, 116).hidden().correct().in(lock2);
  SpritePtr lock2_s1 = picture("lock2_s1").size(119, 116).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(420, 300).interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(119, 116).in(lock1);
  SpritePtr lock1_s3 = picture("lock1_s3").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2").size(119, 116).hidden().in(lock1);
  SpritePtr lock1_s1 = picture("lock1_s1").size(119, 116).correct().in(lock1);
  SpritePtr diamond = picture("diamond").at(430, 320).size(40, 40).hidden().interactive();
  HitArea diamond_area = area("diamond_area").at(420, 310).size(60, 60).hidden().interactive();
  // The red saddle is the brown one's picture.
  SpritePtr redSaddle = picture("redSaddle").at(600, 500).asset("RoomTest1Main_saddle").size(90, 60).hidden();
  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_sCollection = collection("lock1_sCollection");
  Sprites lock2_sCollection = collection("lock2_sCollection");
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

// Hit areas after their objects; a caption; pictures that ship with the program.
class RoomTest1Well : public Document {
 public:
  explicit RoomTest1Well(IPackagePtr package = nullptr) : Document("RoomTest1Well", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr bucket = picture("bucket").at(600, 420).size(90, 110).interactive();
  // Declared before well, whereas rope_area follows rope, so this document has both orders.
  HitArea well_area = area("well_area").at(79, 61).size(355, 391).hidden().interactive();
  SpritePtr well = dummy("well").interactive();
  SpritePtr rope = picture("rope").at(120, 240).size(200, 300).interactive();
  HitArea rope_area = area("rope_area").at(105, 238).size(242, 316).hidden().interactive();
  TextPtr label = text("label").text("mWell").font("button").at(10, 10).size(200, 40);
  // Takes its image and mask by name instead of through picture, so the package's art has no entry
  // for it.
  SpritePtr ring = sprite("ring").image("FocusPoint").mask("OverlayShineMask").at(5, 5).unlisted();
};

inline void registerRoomTest1Documents(DocumentCatalog& catalog) {
  // One name for all three types, so their pictures land in a single Rooms/RoomTest1.zip.
  catalog.add<RoomTest1Main, RoomTest1Chest, RoomTest1Well>("Rooms/RoomTest1");
}

}  // namespace qg::test
