#pragma once
#include "export/Document.h"

namespace qg {

// The mousetrap: the twig, the place to lay the thread, the trigger, the thread hanging
// from the table top once the trap has gone off, and at the end the fallen bottle.
class Room10Mousetrap : public Document {
 public:
  explicit Room10Mousetrap(IPackagePtr package = nullptr) : Document("Room10Mousetrap", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr threadsPlaced = picture("threadsPlaced").at(559, 460).size(200, 110).hidden().interactive();
  SpritePtr twig = picture("twig").at(250, 460).size(140, 40).interactive();
  HitArea twig_area = area("twig_area").at(240, 430).size(160, 100).hidden().interactive();
  HitArea threads_area = area("threads_area").at(542, 428).size(387, 174).hidden().interactive();
  SpritePtr threads = dummy("threads").interactive();
  HitArea launch_area = area("launch_area").at(542, 455).size(194, 137).hidden().interactive();
  SpritePtr launch = dummy("launch").hidden().interactive();
  SpritePtr threadsSolved = picture("threadsSolved").at(648, 0).size(110, 390).hidden().interactive();
  SpritePtr bottleDown = picture("bottleDown").at(200, 200).size(220, 100).hidden().interactive().shared();
  HitArea bottleDown_area = area("bottleDown_area").at(200, 200).size(220, 100).hidden().interactive();
};

}  // namespace qg
