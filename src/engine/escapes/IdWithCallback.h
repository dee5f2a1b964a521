#pragma once
#include "util/Callbacks.h"

namespace qg {

// A diamond found-before listener: the diamond id (0 to 14) and what to run.
struct IdWithCallback {
  int id;
  Action callback;
};

}  // namespace qg
