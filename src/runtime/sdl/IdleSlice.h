#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/BitmapData.h"

namespace rt::sdl {

// The window's idle time between frames: the pictures waiting to be decoded are
// decoded on a thread of its own, a few ahead, their texture pixels made there too
// (`prepare`, when given), and each is then taken in and given to `upload` (its texture
// made from them) on the frame thread within the slice. Nothing is decoded on the frame
// thread here, and an upload starts only when the time it is expected to take (from the
// uploads before it, by pixels) fits what is left of the slice; one that could never fit
// is the first of a slice. A picture read before its turn came is decoded where it is
// read, as before, and the copy made here is dropped.
class IdleSlice {
 public:
  using Clock = std::chrono::steady_clock;
  struct Prepared {
    std::vector<uint8_t> pixels;  // empty without `prepare`
    bool opaque = false;
  };
  // Runs on the idle thread: it must touch nothing shared.
  using Prepare = std::function<std::vector<uint8_t>(const BitmapData&, bool& opaque)>;
  using Upload = std::function<void(const BitmapDataPtr&, Prepared&&)>;

  explicit IdleSlice(Prepare prepare = nullptr);
  ~IdleSlice();
  IdleSlice(const IdleSlice&) = delete;
  IdleSlice& operator=(const IdleSlice&) = delete;

  // Runs until `deadline`, or less when nothing is left to take in.
  void run(Clock::time_point deadline, const Upload& upload);
  // Whether a picture waits to be decoded or taken in.
  bool busy() const;

 private:
  struct Job {
    std::weak_ptr<BitmapData> picture;
    BitmapData::Fill fill;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool made = false;
    Prepared prepared;
  };
  struct Taken {
    BitmapDataPtr picture;
    Prepared prepared;
  };
  void feed();
  bool takeIn(Clock::time_point start, Clock::time_point deadline, const Upload& upload, bool first);
  void work();

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _todo, _done;
  int _working = 0;
  bool _stop = false;
  bool _drained = false;  // no picture was waiting when last asked
  std::deque<Taken> _toUpload;
  Prepare _prepare;
  double _nsPerPixel = 4;  // what an upload takes, as measured
  std::thread _thread;
};

}  // namespace rt::sdl
