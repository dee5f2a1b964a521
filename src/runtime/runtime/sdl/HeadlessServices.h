#pragma once

namespace rt::sdl {

// Installs the SDL services that need no display into the runtime: image codec, text
// measurer, rasterizer (software renderer), desktop and, when `sound` is true and an
// audio device opens, the sound manager (else the current one stays). For the game's
// tests and tools; never starts the video subsystem.
void installHeadlessServices(bool sound = true);

}  // namespace rt::sdl
