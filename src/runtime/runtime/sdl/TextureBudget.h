#pragma once
#include <cstddef>
#include <cstdint>

namespace rt::sdl {

// What the renderer may keep in textures beyond what the current frame draws.
struct TextureBudget {
  // Textures of living pictures stay while all of them together fit in this, so a scene
  // the player returns to is not uploaded again; beyond it those not on the screen go,
  // the longest unused first.
  static constexpr size_t KEPT_BYTES = size_t(64) << 20;
  // Pictures turned once and kept (software renderer): the most their textures may take,
  // and how many frames one stays unseen.
  static constexpr size_t TURNED_BYTES = size_t(32) << 20;
  static constexpr uint64_t TURNED_UNUSED_FRAMES = 180;
};

}  // namespace rt::sdl
