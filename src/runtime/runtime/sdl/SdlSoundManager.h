#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/Services.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace rt::sdl {

// Sounds on SDL2_mixer: clips by id, effects on free channels, one looping music, group
// and global volumes. With no audio device it runs silently (and says so once).
class SdlSoundManager : public SoundManager {
 public:
  // Finding a device takes SDL a while (some 80 ms): a window opens the device after its
  // first frame, and what is played before then starts as soon as it is open.
  enum class Device { OpenNow, OpenLater };

  explicit SdlSoundManager(Device device = Device::OpenNow);
  ~SdlSoundManager() override;
  SdlSoundManager(const SdlSoundManager&) = delete;
  SdlSoundManager& operator=(const SdlSoundManager&) = delete;

  bool audible() const { return _open; }
  // Opens the device once, then starts the music asked for and the effects waiting.
  void openDevice();

  void registerSound(const std::string& id, const std::string& clipPath) override;
  bool isRegistered(const std::string& id) const override { return _clips.count(id) > 0; }
  void playEffect(const std::string& id, const std::string& group) override;
  void playMusic(const std::string& id, const std::string& group) override;
  void stopMusic() override;
  double groupVolume(const std::string& group) const override;
  void setGroupVolume(const std::string& group, double volume) override;
  double globalVolume() const override { return _global; }
  void setGlobalVolume(double volume) override;

  const std::string& musicPlaying() const { return _musicId; }
  // How many effects started (also when silent), for tests and the sound log.
  int effectsStarted() const { return _effectsStarted; }

 private:
  Mix_Chunk* chunk(const std::string& path);
  void startEffect(const std::string& path, const std::string& group);
  bool clipUsable(const std::string& id, std::string& path);
  int mixVolume(const std::string& group) const;
  void applyVolumes();

  bool _tried = false;  // the device was asked for
  bool _open = false;
  std::vector<std::pair<std::string, std::string>>
      _waiting;                               // effects before the device: their clips and groups
  std::map<std::string, std::string> _clips;  // id -> file
  std::map<std::string, Mix_Chunk*> _chunks;  // file -> decoded clip (null: failed)
  std::set<std::string> _reported;            // files already logged as missing or bad
  std::map<std::string, double> _groups;
  std::vector<std::string> _channelGroups;
  double _global = 1;
  Mix_Music* _music = nullptr;
  std::string _musicId, _musicGroup;
  int _effectsStarted = 0;
};

}  // namespace rt::sdl
