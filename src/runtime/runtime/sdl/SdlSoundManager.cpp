/*
 * Plays effects and music through the mixer and keeps decoded clips for as long as they are
 * needed. Requests made before the device opens are only recorded; opened() then starts decoding
 * the held clips and replays the waiting effects and the music. After that, update() drives each
 * frame: it takes in finished clips, starts waiting effects and frees released clips. Opening in
 * the background needs finishOpening() called until it returns true, as only that call joins the
 * thread and puts the result to use.
 */
#include "runtime/sdl/SdlSoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "runtime/Log.h"
#include "runtime/sdl/MixerLibrary.h"

namespace rt::sdl {
namespace {
constexpr int CHANNELS = 32;
// Effects kept until they start (the device opens, or the next frame step): a frame's worth
// at most.
constexpr size_t MAX_WAITING = 16;

// Reached only with the device open, so with the library there.
const MixerLibrary::Api& mix() {
  return *MixerLibrary::api();
}
}  // namespace

SdlSoundManager::SdlSoundManager(Device device) {
  if (device == Device::OpenNow) openDevice();
}

// Whether the mixer opened; SDL's audio left as it was when not.
bool SdlSoundManager::openMixer(std::string& error) {
  // Must come first: mix() dereferences the library's table without a test.
  if (!MixerLibrary::api()) {
    error = "Sound: " + MixerLibrary::whyNot() + "; playing silently";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("Sound: no audio (") + SDL_GetError() + "); playing silently";
    return false;
  }
  if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    error = std::string("Sound: no audio device (") + SDL_GetError() + "); playing silently";
    // Undoes the SDL_InitSubSystem above, as SDL counts the starts of each subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void SdlSoundManager::openDevice() {
  // One attempt only: nothing happens after an earlier try, even a failed one, or while the
  // background thread is at work.
  if (_tried || _opener) return;
  std::string error;
  const bool ok = openMixer(error);
  opened(ok, error);
}

// An SDL thread, so that what SDL keeps for the thread goes with it.
void SdlSoundManager::openDeviceInBackground() {
  if (_tried || _opener) return;
  _opener = SDL_CreateThread(
      [](void* self) {
        auto* manager = static_cast<SdlSoundManager*>(self);
        manager->_openerOk = openMixer(manager->_openerError);
        // Set last: the atomic store makes the result and error text written before it visible to
        // the thread that sees it true. The thread touches no other member, so the rest needs no
        // lock.
        manager->_openerDone = true;
        return 0;
      },
      "sound device", this);
  // Without a thread the device is opened here, at the cost of a pause.
  if (!_opener) openDevice();
}

bool SdlSoundManager::finishOpening() {
  if (_opener && _openerDone) {
    SDL_WaitThread(_opener, nullptr);
    _opener = nullptr;
    opened(_openerOk, _openerError);
  }
  return _tried;
}

void SdlSoundManager::opened(bool ok, const std::string& error) {
  _tried = true;
  // Taken out of the member first, because the loop below puts effects whose clip is still
  // decoding back into _waiting.
  auto waiting = std::move(_waiting);
  _waiting.clear();
  if (!ok) {
    Log::write(error);
    return;
  }
  _open = true;
  mix().AllocateChannels(CHANNELS);
  // Remembers the group of each channel's effect, so that applyVolumes can work out its volume
  // again later.
  _channelGroups.assign(CHANNELS, "");
  _decoder = std::make_unique<ClipDecoder>();
  // Clips held before now were only counted, since there was no decoder to give them to.
  for (auto& [path, decoded] : _chunks)
    if (decoded.holders > 0 && !decoded.tried) decodeAside(path, decoded);
  for (const auto& [path, group] : waiting)
    if (!startEffect(path, group)) _waiting.emplace_back(path, group);
  if (!_musicId.empty()) {
    // Copied and cleared because playMusic would otherwise take the same id and group for music
    // already playing and return. Its stopMusic also clears the members, so they cannot be passed
    // by reference.
    const std::string id = _musicId, group = _musicGroup;
    _musicId.clear();
    playMusic(id, group);
  }
}

SdlSoundManager::~SdlSoundManager() {
  if (_opener) {
    // The thread writes into this object, so it must end before the members go.
    SDL_WaitThread(_opener, nullptr);
    _open = _openerOk;  // to be closed below, nothing started
  }
  if (!_open) return;
  _decoder.reset();
  mix().HaltChannel(-1);
  mix().HaltMusic();
  if (_music) mix().FreeMusic(_music);
  for (auto& [path, decoded] : _chunks)
    if (decoded.chunk) mix().FreeChunk(decoded.chunk);
  mix().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The file is looked for here, once: playing an effect touches no disk.
void SdlSoundManager::registerSound(const std::string& id, const std::string& clipPath) {
  auto it = _clips.find(id);
  // The presence found the first time is kept too: a file that appears later is not noticed under
  // the same id and path.
  if (it != _clips.end() && it->second.path == clipPath) return;  // the same clip again: nothing to do
  std::error_code ec;
  const bool present = std::filesystem::is_regular_file(clipPath, ec);
  _clips[id] = Clip{clipPath, present};
  if (!present && _reported.insert(clipPath).second)
    Log::write("Sound: missing clip " + clipPath + " for " + id);
}

const SdlSoundManager::Clip* SdlSoundManager::usableClip(const std::string& id) {
  auto it = _clips.find(id);
  if (it == _clips.end()) {
    // The "id:" prefix marks unknown ids in a set that otherwise holds clip paths.
    if (_reported.insert("id:" + id).second) Log::write("Sound: no clip registered for " + id);
    return nullptr;
  }
  return it->second.present ? &it->second : nullptr;
}

void SdlSoundManager::holdClips(const std::vector<std::string>& ids) {
  for (const auto& id : ids) {
    auto clip = _clips.find(id);
    if (clip == _clips.end() || !clip->second.present) continue;
    Decoded& decoded = _chunks[clip->second.path];
    ++decoded.holders;
    // Held again before it was freed: the chunk is kept, and _released goes on matching the number
    // of entries marked released.
    if (decoded.released) --_released;
    decoded.released = false;
    if (_open && !decoded.tried) decodeAside(clip->second.path, decoded);  // else when the device opens
  }
}

void SdlSoundManager::releaseClips(const std::vector<std::string>& ids) {
  for (const auto& id : ids) {
    auto clip = _clips.find(id);
    if (clip == _clips.end()) continue;
    auto decoded = _chunks.find(clip->second.path);
    // A clip that was played but never held has no holders and stays decoded.
    if (decoded == _chunks.end() || decoded->second.holders == 0) continue;
    if (--decoded->second.holders > 0) continue;
    if (!decoded->second.chunk) {
      _chunks.erase(decoded);  // one still decoding is freed when it comes in
      continue;
    }
    decoded->second.released = true;  // freed at a frame step once it is silent
    ++_released;
  }
}

bool SdlSoundManager::playing(const Mix_Chunk* c) const {
  // Playing is asked first because a channel that has stopped can still report its last chunk.
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (mix().Playing(ch) && mix().GetChunk(ch) == c) return true;
  return false;
}

void SdlSoundManager::freeReleased() {
  // Stops as soon as no released clip is left. One that still sounds is passed over and looked at
  // again in the next frame step, since freeing its chunk would cut it off.
  for (auto it = _chunks.begin(); _released > 0 && it != _chunks.end();) {
    if (!it->second.released || playing(it->second.chunk)) {
      ++it;
      continue;
    }
    mix().FreeChunk(it->second.chunk);
    it = _chunks.erase(it);
    --_released;
  }
}

size_t SdlSoundManager::clipsDecoded() const {
  return size_t(std::count_if(_chunks.begin(), _chunks.end(), [](const auto& c) { return c.second.chunk; }));
}

Mix_Chunk* SdlSoundManager::chunk(const std::string& path) {
  Decoded& decoded = _chunks[path];
  if (!decoded.tried) decode(path, decoded);
  return decoded.chunk;
}

void SdlSoundManager::decodeAside(const std::string& path, Decoded& decoded) {
  // Set when the work is handed over, so that neither a second hold nor chunk() decodes the same
  // entry again.
  decoded.tried = true;
  decoded.decoding = true;
  _decoder->add(path);
}

void SdlSoundManager::takeDecoded() {
  for (auto& done : _decoder->take()) {
    auto it = _chunks.find(done.path);
    // The entry may also be a new one, made after a release erased the old, that already has its
    // chunk. A result nobody waits for is owned here and must be freed.
    if (it == _chunks.end() || !it->second.decoding) {  // let go meanwhile
      if (done.chunk) mix().FreeChunk(done.chunk);
      continue;
    }
    it->second.decoding = false;
    it->second.chunk = done.chunk;
    if (!done.chunk && _reported.insert(done.path).second)
      Log::write("Sound: cannot decode " + done.path + ": " + done.error);
  }
}

void SdlSoundManager::waitForClips() {
  if (!_decoder) return;
  _decoder->waitUntilDecoded();
  takeDecoded();
}

void SdlSoundManager::decode(const std::string& path, Decoded& decoded) {
  decoded.tried = true;
  std::string error;
  decoded.chunk = ClipDecoder::decodeFile(path, error);
  if (!decoded.chunk && _reported.insert(path).second)
    Log::write("Sound: cannot decode " + path + ": " + error);
}

int SdlSoundManager::mixVolume(const std::string& group) const {
  // Global 0.5 and group 0.5 give 0.25, which is 32 of the mixer's 128.
  return int(std::lround(std::clamp(_global * groupVolume(group), 0.0, 1.0) * MIX_MAX_VOLUME));
}

void SdlSoundManager::playEffect(const std::string& id, const std::string& group) {
  const Clip* clip = usableClip(id);
  if (!clip) return;
  // Counted before the queue is looked at, so an effect dropped because 16 already wait counts
  // too.
  ++_effectsStarted;
  // After a failed opening nothing would ever empty the queue.
  if (_tried && !_open) return;  // silent
  if (_waiting.size() < MAX_WAITING) _waiting.emplace_back(clip->path, group);
}

void SdlSoundManager::update() {
  if (!_open) return;
  // Comes before the waiting effects, so that one whose clip has just been decoded starts in this
  // same step.
  takeDecoded();
  if (!_waiting.empty()) {
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (const auto& [path, group] : waiting)
      if (!startEffect(path, group)) _waiting.emplace_back(path, group);
  }
  // Comes after the effects have started: a released clip with an effect waiting is then playing
  // and is kept, instead of being freed and decoded again.
  if (_released > 0) freeReleased();
}

// The clip was found usable when the effect was asked for. False while its clip is
// still being decoded: it waits for the next frame step.
bool SdlSoundManager::startEffect(const std::string& path, const std::string& group) {
  // True means the effect is finished with, started or dropped; only false puts it back in the
  // queue.
  if (!_open) return true;
  if (auto it = _chunks.find(path); it != _chunks.end() && it->second.decoding) return false;
  Mix_Chunk* c = chunk(path);
  if (!c) return true;
  // The first -1 takes any free channel, 0 plays the clip once, and the last -1 sets no time
  // limit.
  int channel = mix().PlayChannelTimed(-1, c, 0, -1);
  if (channel < 0 || channel >= CHANNELS) return true;  // every channel busy: the effect is dropped
  _channelGroups[size_t(channel)] = group;
  mix().Volume(channel, mixVolume(group));
  return true;
}

void SdlSoundManager::playMusic(const std::string& id, const std::string& group) {
  if (id == _musicId && group == _musicGroup) return;  // already playing: keep it going
  // The old music stops even if the new id turns out to have no usable clip.
  stopMusic();
  const Clip* clip = usableClip(id);
  if (!clip) return;
  const std::string path = clip->path;
  // Noted before the device test, so that opened() can start this music later.
  _musicId = id;
  _musicGroup = group;
  if (!_open) return;
  _music = mix().LoadMUS(path.c_str());
  if (!_music) {
    if (_reported.insert(path).second) Log::write("Sound: cannot decode " + path + ": " + SDL_GetError());
    return;
  }
  mix().VolumeMusic(mixVolume(group));
  mix().PlayMusic(_music, -1);
}

void SdlSoundManager::stopMusic() {
  _musicId.clear();
  _musicGroup.clear();
  if (!_open) return;
  mix().HaltMusic();
  if (_music) mix().FreeMusic(_music);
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
  // The values are stored even with the device closed, and each sound reads them through mixVolume
  // when it starts.
  if (!_open) return;
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (mix().Playing(ch)) mix().Volume(ch, mixVolume(_channelGroups[size_t(ch)]));
  if (_music) mix().VolumeMusic(mixVolume(_musicGroup));
}

}  // namespace rt::sdl
