/*
 * Lays out the chest scene: where its pictures and click areas lie and which of them show at the
 * start. Room15 wires the behaviour. Putting the device into the slot brings up the three dials,
 * and confirm then checks them against the codes and shows the open chest with a prize. Members
 * are initialised in the order they are declared, so a dial's group must stand above the pictures
 * placed in it.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chest: the slot for the code device, three dials of ten symbols built from the right,
// the confirm button, the open chest with what the codes bring out, and the hook.
class Room15Chest : public Document {
 public:
  explicit Room15Chest(IPackagePtr package = nullptr) : Document("Room15Chest", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // The slot is a dummy with no place or size of its own; the rectangle is given by the area that
  // bears its name. The confirm button and other dummies follow the same pattern.
  HitArea slot_area = area("slot_area").at(281, 147).size(518, 258).hidden().interactive();
  SpritePtr slot = dummy("slot").interactive();
  HitArea confirm_area = area("confirm_area").at(393, 380).size(266, 167).hidden().interactive();
  SpritePtr confirm = dummy("confirm").interactive();
  SpritePtr inserted = picture("inserted").at(281, 147).size(518, 230).hidden();
  // The dial's group stays hidden until the device is in. Its faces give no position, so they lie
  // on top of each other at the group's origin, and only one should show at a time.
  SpritePtr lock3 = dummy("lock3").at(581, 174).hidden().interactive();
  SpritePtr lock3_bounds = area("lock3_bounds").size(131, 167).in(lock3);
  SpritePtr lock3_c10 = picture("lock3_c10").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c9 = picture("lock3_c9").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c8 = picture("lock3_c8").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c7 = picture("lock3_c7").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c6 = picture("lock3_c6").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c5 = picture("lock3_c5").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c4 = picture("lock3_c4").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c3 = picture("lock3_c3").size(131, 167).hidden().in(lock3);
  SpritePtr lock3_c2 = picture("lock3_c2").size(131, 167).hidden().in(lock3);
  // The one face not hidden, so the dial starts at position 0. The other two do the same, and the
  // starting setting {0, 0, 0} is none of the codes.
  SpritePtr lock3_c1 = picture("lock3_c1").size(131, 167).in(lock3);
  // Neighbouring dials overlap a little: lock1 ends at x = 473 while lock2 runs from 461 to 590,
  // and lock3 starts at 581.
  SpritePtr lock2 = dummy("lock2").at(461, 181).hidden().interactive();
  SpritePtr lock2_bounds = area("lock2_bounds").size(129, 156).in(lock2);
  SpritePtr lock2_c10 = picture("lock2_c10").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c9 = picture("lock2_c9").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c8 = picture("lock2_c8").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c7 = picture("lock2_c7").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c6 = picture("lock2_c6").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c5 = picture("lock2_c5").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c4 = picture("lock2_c4").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c3 = picture("lock2_c3").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c2 = picture("lock2_c2").size(129, 156).hidden().in(lock2);
  SpritePtr lock2_c1 = picture("lock2_c1").size(129, 156).in(lock2);
  SpritePtr lock1 = dummy("lock1").at(337, 174).hidden().interactive();
  SpritePtr lock1_bounds = area("lock1_bounds").size(136, 172).in(lock1);
  SpritePtr lock1_c10 = picture("lock1_c10").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c9 = picture("lock1_c9").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c8 = picture("lock1_c8").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c7 = picture("lock1_c7").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c6 = picture("lock1_c6").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c5 = picture("lock1_c5").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c4 = picture("lock1_c4").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c3 = picture("lock1_c3").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c2 = picture("lock1_c2").size(136, 172).hidden().in(lock1);
  SpritePtr lock1_c1 = picture("lock1_c1").size(136, 172).in(lock1);
  // Spans x 330 to 720 and y 165 to 355, which covers the three dials; the add blend brightens
  // them instead of hiding them.
  SpritePtr correctShine = picture("correctShine").at(330, 165).size(390, 190).hidden().blend("add");
  // Spans x 250 to 810 and y 190 to 530. The four prizes below have coordinates of the scene, not
  // of this picture, so moving it means moving them too.
  SpritePtr openChest = picture("openChest").at(250, 190).size(560, 340).hidden().interactive();
  SpritePtr blueKey = picture("blueKey").at(428, 320).size(146, 158).hidden().interactive();
  // Ten pixels wider than the gem on each side.
  HitArea blueKey_area = area("blueKey_area").at(418, 310).size(166, 178).hidden().interactive();
  SpritePtr diamond =
      picture("diamond").at(640, 330).size(100, 100).alpha(247.0 / 255).hidden().interactive();
  // Dog and egg are not interactive: they can be seen but not taken, so their codes can be entered
  // again and again.
  SpritePtr dog = picture("dog").at(280, 300).size(130, 130).hidden();
  SpritePtr egg = picture("egg").at(620, 440).size(90, 80).hidden();
  // Visible from the start and to the right of the open chest, so it can be taken without the code
  // device.
  SpritePtr hook = picture("hook").at(830, 440).size(90, 100).alpha(219.0 / 255).interactive();

  Sprites lockCollection = collection("lockCollection");
  Sprites lock1_cCollection = collection("lock1_cCollection");
  Sprites lock2_cCollection = collection("lock2_cCollection");
  Sprites lock3_cCollection = collection("lock3_cCollection");
  // One list of faces for each dial; the combination lock takes it together with lockCollection.
  SpriteLists lockCollection_cCollection = collections("lockCollection_cCollection");
};

}  // namespace qg
