#include "rooms/room15/Room15Crystal.h"

#include "export/ExporterSupport.h"

namespace qg {

// The flame runs through its eight pictures twenty frames a second; the glow pulses.
void Room15Crystal::update(double time, double) {
  flipBook(fireGroup_fireCollection, time);
  fire->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.5, 2, 0));
}

}  // namespace qg
