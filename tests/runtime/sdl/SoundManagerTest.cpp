/*
 * Drives SdlSoundManager through registering, holding, playing and freeing clips, checking both
 * its own records and SDL_mixer's channels. Clips go in by id and path, plays are asked for by id
 * and volume group, and a play asked for before the device opens waits for it. A held clip is
 * decoded ahead of its play, and update() is the frame step that starts waiting effects and frees
 * clips nobody holds. Tests share the process-wide SDL_AUDIODRIVER variable, so it is set before
 * the manager is made and cleared after each test.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/sdl/SdlSoundManager.h"
#include "support/RuntimeTest.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {
// A short 8-bit mono tone as a WAV file (a tenth of a second unless told).
std::vector<uint8_t> wav(uint32_t samples = 800) {
  // At 8000 samples a second the default 800 samples last 0.1 s, and one byte a sample makes the
  // data size equal the sample count.
  const uint32_t rate = 8000;
  std::vector<uint8_t> out;
  // Writes the lowest byte first, as WAV wants: put(836, 4) gives 44 03 00 00 in hex.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of
  // the data header, then the samples. For 800 samples that is 836.
  put(36 + samples, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // In order: chunk length 16, plain PCM, one channel, sample rate, bytes a second, bytes a frame,
  // bits a sample. The rate stands twice because a frame is one byte; a wider sample or a second
  // channel would change the second one.
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(samples, 4);
  // 8-bit WAV samples are unsigned with silence at 128. Ten samples at 88 and ten at 168 make a
  // square wave of 20 samples, 400 Hz at this rate.
  for (uint32_t i = 0; i < samples; ++i) out.push_back(uint8_t(128 + ((i / 10) % 2 ? 40 : -40)));
  return out;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int linesWith(const std::string& fragment) {
  int n = 0;
  for (const auto& l : Log::captured()) n += l.find(fragment) != std::string::npos;
  return n;
}
}  // namespace

class Sound : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The process id keeps test processes running side by side out of each other's directory.
    _dir = fs::temp_directory_path() / ("qg_sound_" + std::to_string(::getpid()));
    _clip = (_dir / "tone.wav").string();
    ASSERT_TRUE(Files::writeBytes(_clip, wav()));
  }
  void TearDown() override {
    Files::removeAll(_dir.string());
    unsetenv("SDL_AUDIODRIVER");
    RuntimeTest::TearDown();
  }
  fs::path _dir;
  std::string _clip;
};

TEST_F(Sound, PlaysClipsByIdInGroupsWithVolumes) {
  // Comes before the manager is made: the default constructor opens the device, and SDL reads the
  // driver's name from the environment then.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::SdlSoundManager sound;
  ASSERT_TRUE(sound.audible());
  sound.registerSound("Common_Door", _clip);
  sound.registerSound("Common_Door", _clip);  // every room registers its catalogue again
  EXPECT_TRUE(sound.isRegistered("Common_Door"));
  EXPECT_FALSE(sound.isRegistered("Room1_Other"));
  sound.playEffect("Common_Door", "Sound");
  sound.playEffect("Common_Door", "Sound");
  EXPECT_EQ(sound.effectsStarted(), 2);
  sound.playMusic("Common_Door", "Music");
  EXPECT_EQ(sound.musicPlaying(), "Common_Door");
  sound.setGroupVolume("Music", 0.25);
  sound.setGroupVolume("Sound", 7);  // out of range: clamped
  sound.setGlobalVolume(-1);
  EXPECT_DOUBLE_EQ(sound.groupVolume("Music"), 0.25);
  EXPECT_DOUBLE_EQ(sound.groupVolume("Sound"), 1);
  // A group nobody has set reads as full volume.
  EXPECT_DOUBLE_EQ(sound.groupVolume("Nobody"), 1);
  EXPECT_DOUBLE_EQ(sound.globalVolume(), 0);
  sound.stopMusic();
  EXPECT_EQ(sound.musicPlaying(), "");
  // Covers the whole run above: registering the same clip twice must not be logged either.
  EXPECT_EQ(linesWith("Sound:"), 0);
}

TEST_F(Sound, AMissingClipIsLoggedOnceAndPlaysNothing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::SdlSoundManager sound;
  std::string missing = (_dir / "gone.wav").string();
  sound.registerSound("Room2_Gone", missing);
  sound.registerSound("Room2_Gone", missing);
  sound.registerSound("Room3_AlsoGone", missing);
  sound.playEffect("Room2_Gone", "Sound");
  sound.playMusic("Room2_Gone", "Music");
  // Two ids, three registrations and two plays share one missing path, and the log still gets a
  // single line.
  EXPECT_EQ(linesWith("missing clip " + missing), 1);
  EXPECT_EQ(sound.effectsStarted(), 0);
  EXPECT_EQ(sound.musicPlaying(), "");
  sound.playEffect("Never_Registered", "Sound");
  sound.playEffect("Never_Registered", "Sound");
  EXPECT_EQ(linesWith("no clip registered for Never_Registered"), 1);
  // A file that is no sound is reported once too.
  std::string junk = (_dir / "junk.wav").string();
  Files::writeText(junk, "not a sound");
  sound.registerSound("Junk", junk);
  sound.playEffect("Junk", "Sound");
  // A frame step follows each play, so a failure reported from update() would be counted too.
  sound.update();
  sound.playEffect("Junk", "Sound");
  sound.update();
  EXPECT_EQ(linesWith("cannot decode " + junk), 1);
}

TEST_F(Sound, WithoutAnAudioDeviceItRunsSilently) {
  // SDL knows no driver of this name, so opening the audio device fails.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sdl::SdlSoundManager sound;
  EXPECT_FALSE(sound.audible());
  EXPECT_TRUE(Log::contains("playing silently"));
  sound.registerSound("Common_Door", _clip);
  sound.playEffect("Common_Door", "Sound");
  sound.playMusic("Common_Door", "Music");
  sound.setGroupVolume("Sound", 0.5);
  // The manager's records go on without a device, so callers need not ask whether there is sound.
  EXPECT_EQ(sound.effectsStarted(), 1);
  EXPECT_EQ(sound.musicPlaying(), "Common_Door");
  EXPECT_DOUBLE_EQ(sound.groupVolume("Sound"), 0.5);
}

TEST_F(Sound, OpenedLaterItPlaysWhatWasAskedBeforeTheDeviceOpened) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::SdlSoundManager sound(sdl::SdlSoundManager::Device::OpenLater);
  EXPECT_FALSE(sound.audible()) << "no device before the first frame";
  sound.registerSound("Common_Door", _clip);
  sound.registerSound("Menu_Theme", _clip);
  sound.playMusic("Menu_Theme", "Music");
  sound.playEffect("Common_Door", "Sound");
  EXPECT_EQ(sound.effectsStarted(), 1);
  sound.openDevice();
  ASSERT_TRUE(sound.audible());
  EXPECT_EQ(sound.musicPlaying(), "Menu_Theme");
  // Asks SDL_mixer itself, since the manager's own records would look the same without a device.
  // Channel -1 below counts the playing channels together.
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the waiting effect";
  sound.openDevice();  // once only
  // Had the second call replayed the waiting effect, two channels would be playing.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// A room's clips are decoded as it opens (or when the device opens), played at the next
// frame step without touching the disk, and freed once the last room holding them has let
// them go and they are silent.
TEST_F(Sound, HeldClipsAreReadyBeforeTheirFirstPlayAndFreedWithTheirLastHolder) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string other = (_dir / "other.wav").string();
  // 240000 samples at 8000 a second last 30 seconds, so the clip cannot end by itself between the
  // checks below.
  ASSERT_TRUE(Files::writeBytes(other, wav(8000 * 30)));  // plays on until it is halted
  sdl::SdlSoundManager sound(sdl::SdlSoundManager::Device::OpenLater);
  sound.registerSound("Common_Door", _clip);
  sound.registerSound("Room1_Well", other);
  const std::vector<std::string> room1{"Common_Door", "Room1_Well"}, room2{"Common_Door"};
  sound.holdClips(room1);
  EXPECT_EQ(sound.clipsDecoded(), 0u) << "no device yet";
  sound.openDevice();
  // Decoding runs beside this thread; without the wait the count could still be short of 2.
  sound.waitForClips();
  EXPECT_EQ(sound.clipsDecoded(), 2u) << "decoded, off the frame thread, as the device opens";
  sound.holdClips(room2);
  // With the files gone, a play that went back to the disk would fail.
  ASSERT_TRUE(Files::removeAll(_dir.string()));
  sound.playEffect("Room1_Well", "Sound");
  EXPECT_EQ(Mix_Playing(-1), 0) << "nothing started inside the press";
  sound.update();  // the next frame step
  EXPECT_EQ(sound.effectsStarted(), 1) << "played from memory, the disk never asked";
  EXPECT_EQ(Mix_Playing(-1), 1);
  // The door keeps one holder, room2. The well has none left, and only its playing channel keeps
  // it in memory.
  sound.releaseClips(room1);
  sound.update();
  EXPECT_EQ(sound.clipsDecoded(), 2u) << "the well plays on to its end";
  EXPECT_EQ(Mix_Playing(-1), 1);
  Mix_HaltChannel(-1);  // as at its end
  sound.update();
  EXPECT_EQ(sound.clipsDecoded(), 1u) << "the well is freed; the door is still held by the next room";
  sound.releaseClips(room2);
  sound.releaseClips(room2);  // let go once too often: nothing happens
  sound.update();
  EXPECT_EQ(sound.clipsDecoded(), 0u);
  EXPECT_EQ(linesWith("Sound:"), 0);
}

// A room's first sound may be asked for while its clip is still being decoded: it starts
// at the first frame step after the clip is in, once.
TEST_F(Sound, AnEffectWhoseClipIsStillDecodingStartsOnceItIsIn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string longer = (_dir / "longer.wav").string();
  ASSERT_TRUE(Files::writeBytes(longer, wav(8000 * 30)));
  sdl::SdlSoundManager sound;
  ASSERT_TRUE(sound.audible());
  sound.registerSound("Room1_Well", longer);
  sound.holdClips({"Room1_Well"});
  sound.playEffect("Room1_Well", "Sound");
  // The bound lets a clip that never starts fail the check below instead of hanging the test.
  for (int step = 0; step < 100000 && Mix_Playing(-1) == 0; ++step) {
    sound.update();
    std::this_thread::yield();
  }
  EXPECT_EQ(Mix_Playing(-1), 1);
  sound.update();
  EXPECT_EQ(Mix_Playing(-1), 1) << "started once";
  EXPECT_EQ(sound.clipsDecoded(), 1u);
  Mix_HaltChannel(-1);
}

TEST_F(Sound, OpenedOnAnotherThreadItPlaysWhatWasAskedWhileTheDeviceWasFound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::SdlSoundManager sound(sdl::SdlSoundManager::Device::OpenLater);
  sound.registerSound("Common_Door", _clip);
  sound.registerSound("Menu_Theme", _clip);
  sound.openDeviceInBackground();
  sound.playMusic("Menu_Theme", "Music");
  sound.playEffect("Common_Door", "Sound");  // kept for the device, as before it was asked for
  while (!sound.finishOpening()) std::this_thread::yield();
  ASSERT_TRUE(sound.audible());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the waiting effect";
  sound.openDeviceInBackground();  // once only
  sound.openDevice();
  // Stays true once the device is open, so asking again does no harm.
  EXPECT_TRUE(sound.finishOpening());
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(Sound, AManagerGoneWhileItsDeviceIsFoundLeavesNothingOpen) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    sdl::SdlSoundManager sound(sdl::SdlSoundManager::Device::OpenLater);
    // The manager goes out of scope right after this, perhaps with the opening still under way.
    // Its destructor has to see that through or undo it, for the audio subsystem must be down
    // afterwards.
    sound.openDeviceInBackground();
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
