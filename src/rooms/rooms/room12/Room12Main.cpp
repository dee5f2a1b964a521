#include "rooms/room12/Room12Main.h"

#include "export/ExporterSupport.h"

namespace qg {

// Both flames show the same frame, twenty a second; the glows swing between 0 and 0.5,
// the second about half a second behind.
void Room12Main::update(double time, double) {
  flipBook(fireGroup2_fireCollection, time);
  flipBook(fireGroup_fireCollection, time);
  fire->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.5, 2, 0));
  fire2->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.5, 2, 200));
}

}  // namespace qg
