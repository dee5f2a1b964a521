#pragma once
#include "escapes/Walkthrough.h"

namespace qg {

// Room 6's walkthrough: one short instruction per step, in step order (the answers
// popups reveal them one at a time), and what marks each step done as play reaches it.
// The texts are the same in every language.
class Room6Steps {
 public:
  static Walkthrough walkthrough();
};

}  // namespace qg
