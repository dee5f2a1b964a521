/*
 * Plays effects and looping music through SDL_mixer, finding clip files by registered id. Decoded
 * effects are kept by path until destruction, while one piece of music is loaded at a time and
 * freed when it stops. A sound's volume is the global level times its group's, so the group on
 * each channel is remembered for later volume changes. Without an audio device the ids, groups and
 * volumes are still tracked, but nothing is loaded.
 */
#include "runtime/sdl/SdlSoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/Log.h"

namespace rt::sdl {
namespace {
constexpr int CHANNELS = 32;
}

SdlSoundManager::SdlSoundManager() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::write(std::string("Sound: no audio (") + SDL_GetError() + "); playing silently");
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Log::write(std::string("Sound: no audio device (") + Mix_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Set only once the mixer is open; the methods that call the mixer return early while it is
  // false.
  open_ = true;
  Mix_AllocateChannels(CHANNELS);
  channelGroups_.assign(CHANNELS, "");
}

SdlSoundManager::~SdlSoundManager() {
  if (!open_) return;
  // Playback stops before the chunks and music it reads from are freed, and the mixer closes after
  // both.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundManager::registerSound(const std::string& id, const std::string& clipPath) {
  auto it = clips_.find(id);
  if (it != clips_.end() && it->second == clipPath) return;  // the same clip again: nothing to do
  clips_[id] = clipPath;
  std::error_code ec;
  // The insert runs only for a missing file, so each path is logged once; decode failures share
  // the same set.
  if (!std::filesystem::is_regular_file(clipPath, ec) && reported_.insert(clipPath).second)
    Log::write("Sound: missing clip " + clipPath + " for " + id);
}

bool SdlSoundManager::clipUsable(const std::string& id, std::string& path) {
  auto it = clips_.find(id);
  if (it == clips_.end()) {
    // The prefix keeps ids apart from the file paths held in the same set.
    if (reported_.insert("id:" + id).second) Log::write("Sound: no clip registered for " + id);
    return false;
  }
  path = it->second;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

Mix_Chunk* SdlSoundManager::chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) return it->second;
  // The stream is ours to close: the mixer leaks it when decoding fails.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!c && reported_.insert(path).second) Log::write("Sound: cannot decode " + path + ": " + Mix_GetError());
  // A failed decode is stored as null too, so later plays of that path return at once without
  // reading the file again.
  chunks_[path] = c;
  return c;
}

int SdlSoundManager::mixVolume(const std::string& group) const {
  // Global 0.5 and group 0.5 give 0.25 * 128 = 32.
  return int(std::lround(std::clamp(global_ * groupVolume(group), 0.0, 1.0) * MIX_MAX_VOLUME));
}

void SdlSoundManager::playEffect(const std::string& id, const std::string& group) {
  std::string path;
  if (!clipUsable(id, path)) return;
  // Counted before the device check, so silent runs count effects too.
  ++effectsStarted_;
  if (!open_) return;
  Mix_Chunk* c = chunk(path);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, 0);
  if (channel < 0 || channel >= CHANNELS) return;  // every channel busy: the effect is dropped
  channelGroups_[size_t(channel)] = group;
  // The channel is known only after playback starts, and it still has the volume of its previous
  // effect until this call.
  Mix_Volume(channel, mixVolume(group));
}

void SdlSoundManager::playMusic(const std::string& id, const std::string& group) {
  if (id == musicId_ && group == musicGroup_) return;  // already playing: keep it going
  stopMusic();
  std::string path;
  if (!clipUsable(id, path)) return;
  // Set even with no device, so asking again for the same music returns early there as well.
  musicId_ = id;
  musicGroup_ = group;
  if (!open_) return;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    if (reported_.insert(path).second) Log::write("Sound: cannot decode " + path + ": " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixVolume(group));
  Mix_PlayMusic(music_, -1);
}

void SdlSoundManager::stopMusic() {
  musicId_.clear();
  musicGroup_.clear();
  if (!open_) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

double SdlSoundManager::groupVolume(const std::string& group) const {
  auto it = groups_.find(group);
  // A group whose volume was never set plays at full level.
  return it == groups_.end() ? 1.0 : it->second;
}

void SdlSoundManager::setGroupVolume(const std::string& group, double volume) {
  groups_[group] = std::clamp(volume, 0.0, 1.0);
  applyVolumes();
}

void SdlSoundManager::setGlobalVolume(double volume) {
  global_ = std::clamp(volume, 0.0, 1.0);
  applyVolumes();
}

void SdlSoundManager::applyVolumes() {
  if (!open_) return;
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (Mix_Playing(ch)) Mix_Volume(ch, mixVolume(channelGroups_[size_t(ch)]));
  if (music_) Mix_VolumeMusic(mixVolume(musicGroup_));
}

}  // namespace rt::sdl
