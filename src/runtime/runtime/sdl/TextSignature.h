#pragma once
#include <cstddef>

#include "runtime/TextField.h"

namespace rt::sdl {

// Everything a text's picture depends on beside its scale: when two fields' signatures
// are equal, their painted pictures are.
size_t textSignature(const TextField& field);

}  // namespace rt::sdl
