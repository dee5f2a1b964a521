/*
 * Recomputes fire2's alpha from the running time, not from dt, on each update.
 */
#include "rooms/room01/Room1Main.h"

#include "export/ExporterSupport.h"

namespace qg {

void Room1Main::update(double time, double) {
  fire2->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.8, 2, 200));
}

}  // namespace qg
