#pragma once
#include <SDL_mixer.h>

#include <string>

namespace rt::sdl {

// SDL_mixer, opened with the sound device: linked into the program, it and the decoders
// it brings (MIDI with its synthesiser, tracker music, MP3, Opus, FLAC) are loaded and
// started before main, some 6 ms of every start-up, for a device that opens after the
// first frame.
class MixerLibrary {
 public:
  // The functions the sound manager calls, named without their "Mix_".
  // clang-format off
#define QG_MIX_FUNCTIONS(X)                                                                \
  X(OpenAudio) X(CloseAudio) X(AllocateChannels)                                           \
  X(LoadWAV_RW) X(FreeChunk) X(PlayChannelTimed) X(HaltChannel) X(Playing) X(GetChunk)     \
  X(Volume)                                                                                \
  X(LoadMUS) X(FreeMusic) X(PlayMusic) X(HaltMusic) X(VolumeMusic)
  // clang-format on
  struct Api {
#define QG_MIX_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
    QG_MIX_FUNCTIONS(QG_MIX_MEMBER)
#undef QG_MIX_MEMBER
  };

  // The library, opened at the first call, on the calling thread; null when it cannot
  // be opened, and then `whyNot` says why.
  static const Api* api();
  static const std::string& whyNot();
};

}  // namespace rt::sdl
