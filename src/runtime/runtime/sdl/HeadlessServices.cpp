/*
 * Gives the runtime its SDL services one after another, each passed as a unique_ptr, with sound
 * last and optional.
 */
#include "runtime/sdl/HeadlessServices.h"

#include "runtime/Runtime.h"
#include "runtime/sdl/SdlDesktop.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "runtime/sdl/SdlSoundManager.h"
#include "runtime/sdl/SdlTextMeasurer.h"

namespace rt::sdl {

void installHeadlessServices(bool sound) {
  Runtime& rt = Runtime::get();
  rt.setImageCodec(std::make_unique<SdlImageCodec>());
  rt.setTextMeasurer(std::make_unique<SdlTextMeasurer>());
  rt.setRasterizer(std::make_unique<SdlRasterizer>());
  rt.setDesktop(std::make_unique<SdlDesktop>());
  if (sound) {
    auto manager = std::make_unique<SdlSoundManager>();
    // A manager that is not audible is destroyed at the end of this block.
    if (manager->audible()) rt.setSoundManager(std::move(manager));
  }
}

}  // namespace rt::sdl
