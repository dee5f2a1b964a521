#pragma once

namespace qg {

// The settings util itself reads, held here so that util never reaches up into core:
// Configuration's settings of these names are these (its table gives the same
// defaults), and Platform says here whether loaded libraries are shared.
struct UtilSettings {
  static inline bool debugShowLoadMessages = true;
  static inline bool expensiveAnimation = false;
  static inline bool lowCostAnimation = true;
  static inline int maxImagePixels = 4096 * 4096;
  // The App Store build keeps every loaded library for the next package of its path.
  static inline bool sharesLibraries = false;
  // A window's game reads a room's library file on a thread of its own, so that opening
  // the room does not hold up a frame; runs without a window (tests, walks) read it at
  // once, their turns counted.
  static inline bool readsRoomLibrariesAside = false;
};

}  // namespace qg
