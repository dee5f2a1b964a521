#pragma once

namespace qg {

// The screens the shell shows; ROOM while a room is played.
enum class ShellScreen {
  NONE,
  COVER,
  LEVEL_SELECT,
  OPTIONS,
  LOAD_SAVE,
  FINISH,
  ROOM,
  BONUS,
  WALKTHROUGHS,
  WALKTHROUGH_VIDEO,
  MORE_GAMES,
  DIAMOND_DOOR,
  DIAMOND_TEASE
};

}  // namespace qg
