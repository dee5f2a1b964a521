#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/Services.h"
#include "runtime/sdl/ClipDecoder.h"

struct Mix_Chunk;
struct SDL_Thread;
typedef struct _Mix_Music Mix_Music;

namespace rt::sdl {

// Sounds on SDL2_mixer: clips by id, effects on free channels, one looping music, group
// and global volumes. With no audio device it runs silently (and says so once). A clip
// file is looked for once, when it is registered; a held clip is decoded when it is
// held (or when the device opens), on a thread of its own, and freed once its last holder has let it go and
// it has stopped playing (a room's last sound plays on as the next room opens); a clip played without being
// held is decoded at its first play and kept. An effect starts at the next frame step (update), not inside
// the press that asks for it: starting one takes the device's lock, which the mixing thread holds while it
// mixes.
class SdlSoundManager : public SoundManager {
 public:
  // Finding a device takes SDL a while (some 80 to 140 ms): a window has the device
  // opened on a thread of its own after its first frame, and what is played before then
  // starts as soon as it is open.
  enum class Device { OpenNow, OpenLater };

  explicit SdlSoundManager(Device device = Device::OpenNow);
  ~SdlSoundManager() override;
  SdlSoundManager(const SdlSoundManager&) = delete;
  SdlSoundManager& operator=(const SdlSoundManager&) = delete;

  bool audible() const { return _open; }
  // Opens the device once, then starts the music asked for and the effects waiting.
  void openDevice();
  // The same, the device found on another thread: the frame loop calls finishOpening()
  // each frame, which starts the sounds waiting once the device is open (true once the
  // opening is over, the device open or not).
  void openDeviceInBackground();
  bool finishOpening();

  void registerSound(const std::string& id, const std::string& clipPath) override;
  bool isRegistered(const std::string& id) const override { return _clips.count(id) > 0; }
  void holdClips(const std::vector<std::string>& ids) override;
  void releaseClips(const std::vector<std::string>& ids) override;
  void playEffect(const std::string& id, const std::string& group) override;
  void playMusic(const std::string& id, const std::string& group) override;
  void stopMusic() override;
  double groupVolume(const std::string& group) const override;
  void setGroupVolume(const std::string& group, double volume) override;
  double globalVolume() const override { return _global; }
  void setGlobalVolume(double volume) override;
  void update() override;

  const std::string& musicPlaying() const { return _musicId; }
  // How many effects started (also when silent), for tests and the sound log.
  int effectsStarted() const { return _effectsStarted; }
  // How many clips are decoded now (tests).
  size_t clipsDecoded() const;
  // Returns once the held clips given to the decoder are decoded and taken in (tests).
  void waitForClips();

 private:
  struct Clip {
    std::string path;
    bool present = false;  // the file was there when the clip was registered
  };
  struct Decoded {
    Mix_Chunk* chunk = nullptr;  // null: not decoded (yet, or it failed)
    bool tried = false;
    bool decoding = false;  // on the decoder's thread
    int holders = 0;
    bool released = false;  // its last holder let it go: freed once nothing plays it
  };
  Mix_Chunk* chunk(const std::string& path);
  bool playing(const Mix_Chunk* chunk) const;
  void freeReleased();
  void decode(const std::string& path, Decoded& decoded);
  void decodeAside(const std::string& path, Decoded& decoded);
  void takeDecoded();
  bool startEffect(const std::string& path, const std::string& group);
  const Clip* usableClip(const std::string& id);
  int mixVolume(const std::string& group) const;
  void applyVolumes();

  static bool openMixer(std::string& error);
  void opened(bool ok, const std::string& error);

  bool _tried = false;  // the device was asked for
  SDL_Thread* _opener = nullptr;
  std::atomic<bool> _openerDone{false};
  bool _openerOk = false;
  std::string _openerError;
  bool _open = false;
  // Effects not started yet (until the device opens, or the next frame step): clips, groups.
  std::vector<std::pair<std::string, std::string>> _waiting;
  std::map<std::string, Clip> _clips;      // id -> file
  std::map<std::string, Decoded> _chunks;  // file -> its decoded clip
  std::unique_ptr<ClipDecoder> _decoder;   // while the device is open
  size_t _released = 0;                    // clips released and not freed yet
  std::set<std::string> _reported;         // files already logged as missing or bad
  std::map<std::string, double> _groups;
  std::vector<std::string> _channelGroups;
  double _global = 1;
  Mix_Music* _music = nullptr;
  std::string _musicId, _musicGroup;
  int _effectsStarted = 0;
};

}  // namespace rt::sdl
