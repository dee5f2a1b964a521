#include "runtime/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace rt::sdl {
namespace {
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

struct Opened {
  const MixerLibrary::Api* api = nullptr;
  std::string whyNot;
};

Opened open() {
  Opened out;
  // Never closed: SDL's audio thread runs the mixer's code to the end of the program.
  void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.whyNot = std::string("cannot open ") + LIBRARY + ": " + (why ? why : "unknown error");
    return out;
  }
  static MixerLibrary::Api api;
#define QG_MIX_RESOLVE(name)                                                    \
  api.name = reinterpret_cast<decltype(api.name)>(dlsym(handle, "Mix_" #name)); \
  if (!api.name && out.whyNot.empty()) out.whyNot = std::string(LIBRARY) + " has no Mix_" #name;
  QG_MIX_FUNCTIONS(QG_MIX_RESOLVE)
#undef QG_MIX_RESOLVE
  if (out.whyNot.empty()) out.api = &api;
  return out;
}

// Kept to the end of the program: a sound manager held by a static closes the device
// through it as the program ends.
const Opened& opened() {
  static const Opened* library = new Opened(open());
  return *library;
}
}  // namespace

const MixerLibrary::Api* MixerLibrary::api() {
  return opened().api;
}

const std::string& MixerLibrary::whyNot() {
  return opened().whyNot;
}

}  // namespace rt::sdl
