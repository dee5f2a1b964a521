#include "rooms/special01/RoomSpecial1Hub.h"

#include "export/ExporterSupport.h"

namespace qg {

// Both torches show the same flame frame, and both glows pulse together.
void RoomSpecial1Hub::update(double time, double) {
  flipBook(fireGroup2_fireCollection, time);
  fire2->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.5, 2, 200));
  flipBook(fireGroup_fireCollection, time);
  fire->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.5, 2, 200));
}

}  // namespace qg
