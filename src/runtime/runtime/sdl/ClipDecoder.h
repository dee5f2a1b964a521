#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace rt::sdl {

// Decodes sound clips on a thread of its own, so that opening a room (which holds its
// clips) does not read and convert them on the frame thread. Only decoding happens
// there: the mixer's device and channels are the frame thread's. Needs the mixer open
// for as long as it lives; what it decoded and nobody took is freed with it.
class ClipDecoder {
 public:
  struct Done {
    std::string path;
    Mix_Chunk* chunk = nullptr;  // null: it did not decode, `error` says why
    std::string error;
  };

  ClipDecoder() = default;
  // Stops after the clip in hand.
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  // A clip file decoded on the calling thread; null with the reason in `error`.
  static Mix_Chunk* decodeFile(const std::string& path, std::string& error);

  void add(const std::string& path);
  // The clips decoded since the last call.
  std::vector<Done> take();
  // Returns once every clip given so far is decoded (tests).
  void waitUntilDecoded();

 private:
  void run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _decoded;
  std::deque<std::string> _paths;
  std::vector<Done> _done;
  bool _decoding = false;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace rt::sdl
