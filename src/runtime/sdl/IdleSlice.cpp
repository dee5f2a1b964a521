#include "runtime/sdl/IdleSlice.h"

#include <algorithm>

namespace rt::sdl {
namespace {
// Pictures decoded ahead of their upload: enough to keep the thread busy, few enough
// that decoded copies do not pile up.
constexpr size_t AHEAD = 4;
constexpr double SPARE = 1.5;
}  // namespace

IdleSlice::IdleSlice(Prepare prepare) : _prepare(std::move(prepare)), _thread([this] { work(); }) {}

IdleSlice::~IdleSlice() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  _thread.join();
}

bool IdleSlice::busy() const {
  std::lock_guard lock(_mutex);
  return !_drained || !_todo.empty() || _working > 0 || !_done.empty() || !_toUpload.empty();
}

void IdleSlice::run(Clock::time_point deadline, const Upload& upload) {
  const Clock::time_point start = Clock::now();
  feed();
  for (bool first = true; Clock::now() < deadline; first = false) {
    if (!takeIn(start, deadline, upload, first)) break;
    feed();
  }
}

// Gives the thread the next pictures waiting, up to AHEAD in hand.
void IdleSlice::feed() {
  bool fed = false;
  {
    std::lock_guard lock(_mutex);
    while (_todo.size() + size_t(_working) + _done.size() + _toUpload.size() < AHEAD) {
      BitmapDataPtr picture = BitmapData::nextWaiting();
      _drained = !picture;
      if (!picture) break;
      _todo.push_back({picture, picture->fill(), picture->width(), picture->height(), {}, false, {}});
      fed = true;
    }
  }
  if (fed) _wake.notify_one();
}

// Takes in one decoded picture and uploads it when it fits; false when none is ready or
// the next upload does not fit.
bool IdleSlice::takeIn(Clock::time_point start, Clock::time_point deadline, const Upload& upload,
                       bool first) {
  {
    std::lock_guard lock(_mutex);
    while (!_done.empty()) {
      Job job = std::move(_done.front());
      _done.pop_front();
      if (auto picture = job.picture.lock()) {
        picture->adopt(std::move(job.pixels), job.made);
        _toUpload.push_back({std::move(picture), std::move(job.prepared)});
      }
    }
  }
  if (_toUpload.empty()) return false;
  const BitmapDataPtr& next = _toUpload.front().picture;
  const double pixels = double(next->width()) * double(next->height());
  // With room to spare: one upload takes longer than the ones before it by the pixel.
  const auto expected = std::chrono::nanoseconds(int64_t(pixels * _nsPerPixel * SPARE));
  const bool fits = Clock::now() + expected <= deadline;
  const bool neverFits = start + expected > deadline;
  if (!fits && !(neverFits && first)) return false;
  const Clock::time_point began = Clock::now();
  if (upload) upload(next, std::move(_toUpload.front().prepared));
  const double took =
      double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - began).count());
  if (pixels > 0) _nsPerPixel = std::max(0.5, 0.75 * _nsPerPixel + 0.25 * took / pixels);
  _toUpload.pop_front();
  return true;
}

void IdleSlice::work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stop || !_todo.empty(); });
    if (_stop) return;
    Job job = std::move(_todo.front());
    _todo.pop_front();
    ++_working;
    lock.unlock();
    if (job.fill) job.made = job.fill(job.pixels);
    job.fill = nullptr;  // what it holds goes here, not on the frame thread
    if (job.made && _prepare && job.pixels.size() == size_t(job.width) * size_t(job.height) * 4) {
      BitmapData picture(job.width, job.height, std::move(job.pixels));
      job.prepared.pixels = _prepare(picture, job.prepared.opaque);
      job.pixels = picture.takePixels();
    }
    lock.lock();
    --_working;
    _done.push_back(std::move(job));
  }
}

}  // namespace rt::sdl
