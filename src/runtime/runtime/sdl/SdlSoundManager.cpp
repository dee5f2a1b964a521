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
// Effects kept for the device while it is not yet open: a first frame's worth at most.
constexpr size_t MAX_WAITING = 16;
}  // namespace

SdlSoundManager::SdlSoundManager(Device device) {
  if (device == Device::OpenNow) openDevice();
}

void SdlSoundManager::openDevice() {
  if (_tried) return;
  _tried = true;
  auto waiting = std::move(_waiting);
  _waiting.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::write(std::string("Sound: no audio (") + SDL_GetError() + "); playing silently");
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Log::write(std::string("Sound: no audio device (") + Mix_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  _open = true;
  Mix_AllocateChannels(CHANNELS);
  _channelGroups.assign(CHANNELS, "");
  for (const auto& [path, group] : waiting) startEffect(path, group);
  if (!_musicId.empty()) {
    const std::string id = _musicId, group = _musicGroup;
    _musicId.clear();
    playMusic(id, group);
  }
}

SdlSoundManager::~SdlSoundManager() {
  if (!_open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (_music) Mix_FreeMusic(_music);
  for (auto& [path, c] : _chunks)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundManager::registerSound(const std::string& id, const std::string& clipPath) {
  auto it = _clips.find(id);
  if (it != _clips.end() && it->second == clipPath) return;  // the same clip again: nothing to do
  _clips[id] = clipPath;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(clipPath, ec) && _reported.insert(clipPath).second)
    Log::write("Sound: missing clip " + clipPath + " for " + id);
}

bool SdlSoundManager::clipUsable(const std::string& id, std::string& path) {
  auto it = _clips.find(id);
  if (it == _clips.end()) {
    if (_reported.insert("id:" + id).second) Log::write("Sound: no clip registered for " + id);
    return false;
  }
  path = it->second;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

Mix_Chunk* SdlSoundManager::chunk(const std::string& path) {
  auto it = _chunks.find(path);
  if (it != _chunks.end()) return it->second;
  // The stream is ours to close: the mixer leaks it when decoding fails.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!c && _reported.insert(path).second) Log::write("Sound: cannot decode " + path + ": " + Mix_GetError());
  _chunks[path] = c;
  return c;
}

int SdlSoundManager::mixVolume(const std::string& group) const {
  return int(std::lround(std::clamp(_global * groupVolume(group), 0.0, 1.0) * MIX_MAX_VOLUME));
}

void SdlSoundManager::playEffect(const std::string& id, const std::string& group) {
  std::string path;
  if (!clipUsable(id, path)) return;
  ++_effectsStarted;
  if (!_tried) {
    if (_waiting.size() < MAX_WAITING) _waiting.emplace_back(path, group);
    return;
  }
  startEffect(path, group);
}

// The clip was found usable when the effect was asked for.
void SdlSoundManager::startEffect(const std::string& path, const std::string& group) {
  if (!_open) return;
  Mix_Chunk* c = chunk(path);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, 0);
  if (channel < 0 || channel >= CHANNELS) return;  // every channel busy: the effect is dropped
  _channelGroups[size_t(channel)] = group;
  Mix_Volume(channel, mixVolume(group));
}

void SdlSoundManager::playMusic(const std::string& id, const std::string& group) {
  if (id == _musicId && group == _musicGroup) return;  // already playing: keep it going
  stopMusic();
  std::string path;
  if (!clipUsable(id, path)) return;
  _musicId = id;
  _musicGroup = group;
  if (!_open) return;
  _music = Mix_LoadMUS(path.c_str());
  if (!_music) {
    if (_reported.insert(path).second) Log::write("Sound: cannot decode " + path + ": " + Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixVolume(group));
  Mix_PlayMusic(_music, -1);
}

void SdlSoundManager::stopMusic() {
  _musicId.clear();
  _musicGroup.clear();
  if (!_open) return;
  Mix_HaltMusic();
  if (_music) Mix_FreeMusic(_music);
  _music = nullptr;
}

double SdlSoundManager::groupVolume(const std::string& group) const {
  auto it = _groups.find(group);
  return it == _groups.end() ? 1.0 : it->second;
}

void SdlSoundManager::setGroupVolume(const std::string& group, double volume) {
  _groups[group] = std::clamp(volume, 0.0, 1.0);
  applyVolumes();
}

void SdlSoundManager::setGlobalVolume(double volume) {
  _global = std::clamp(volume, 0.0, 1.0);
  applyVolumes();
}

void SdlSoundManager::applyVolumes() {
  if (!_open) return;
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (Mix_Playing(ch)) Mix_Volume(ch, mixVolume(_channelGroups[size_t(ch)]));
  if (_music) Mix_VolumeMusic(mixVolume(_musicGroup));
}

}  // namespace rt::sdl
