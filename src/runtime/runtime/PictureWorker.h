#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/BitmapData.h"

namespace rt {

// Decodes deferred pictures on a thread of its own, so that the frame thread only takes
// their pixels in. It holds a picture's source and a weak reference, never the picture:
// the game's thread alone touches pictures. The thread starts with the first picture.
class PictureWorker {
 public:
  // What a renderer makes of decoded pixels before it can show them (its texture's
  // pixels), made on the worker too so that the frame thread only hands them over.
  struct Prepared {
    std::vector<uint8_t> pixels;
    bool opaque = false;
  };
  // Runs on the worker: it reaches nothing shared.
  using Prepare = std::function<Prepared(const BitmapData& decoded)>;
  struct Done {
    std::weak_ptr<BitmapData> picture;
    std::vector<uint8_t> pixels;
    bool decoded = false;
    std::string error;
    Prepared prepared;  // empty without a Prepare or when the picture did not decode
  };

  PictureWorker() = default;
  // Stops after the picture in hand.
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  void add(const std::shared_ptr<BitmapData>& picture);
  // What every picture decoded from now on is also made into (none: nothing).
  void setPrepare(Prepare prepare);
  // The oldest picture decoded and not taken yet.
  std::optional<Done> take();
  // Whether pictures wait to be decoded or to be taken.
  bool busy() const;
  // Returns once every picture given so far is decoded (tests, benchmarks).
  void waitUntilDecoded();

 private:
  struct Job {
    std::weak_ptr<BitmapData> picture;
    std::shared_ptr<const BitmapData::Source> source;
    int width = 0, height = 0;
  };
  void run();
  void decode(Job& job, Done& done, const Prepare& prepare);

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _decoded;
  std::deque<Job> _jobs;
  std::deque<Done> _done;
  Prepare _prepare;
  bool _decoding = false;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace rt
