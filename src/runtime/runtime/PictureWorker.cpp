/*
 * Runs one thread that takes jobs in the order given, decodes them with the mutex released and
 * queues the results for `take`. That mutex guards both queues, the flags and the prepare
 * function. Destruction drops the jobs still waiting and joins the thread.
 */
#include "runtime/PictureWorker.h"

namespace rt {

PictureWorker::~PictureWorker() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void PictureWorker::add(const std::shared_ptr<BitmapData>& picture) {
  if (!picture || !picture->source()) return;
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back({picture, picture->source(), picture->width(), picture->height()});
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
  }
  _wake.notify_one();
}

void PictureWorker::setPrepare(Prepare prepare) {
  std::lock_guard lock(_mutex);
  _prepare = std::move(prepare);
}

std::optional<PictureWorker::Done> PictureWorker::take() {
  std::lock_guard lock(_mutex);
  if (_done.empty()) return std::nullopt;
  Done out = std::move(_done.front());
  _done.pop_front();
  return out;
}

bool PictureWorker::busy() const {
  std::lock_guard lock(_mutex);
  return _decoding || !_jobs.empty() || !_done.empty();
}

void PictureWorker::waitUntilDecoded() {
  std::unique_lock lock(_mutex);
  _decoded.wait(lock, [this] { return !_decoding && _jobs.empty(); });
}

void PictureWorker::run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_stopping) return;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    _decoding = true;
    // Copied under the lock, since setPrepare may replace the member while this job is being
    // decoded.
    const Prepare prepare = _prepare;
    lock.unlock();
    Done done{std::move(job.picture), {}, false, {}, {}};
    // A picture gone meanwhile is not worth decoding.
    if (!done.picture.expired()) decode(job, done, prepare);
    // Let go before locking again, so that destroying a last reference does not hold up the other
    // threads.
    job.source.reset();
    lock.lock();
    _decoding = false;
    if (!done.picture.expired()) _done.push_back(std::move(done));
    // `_decoding` is already false here, so a thread in waitUntilDecoded finds its condition met.
    if (_jobs.empty()) _decoded.notify_all();
  }
}

void PictureWorker::decode(Job& job, Done& done, const Prepare& prepare) {
  done.decoded = job.source->decode(done.pixels, done.error);
  // The size check keeps `prepare` from reading pixels that do not match the job's width and
  // height; such a result is still handed over, unprepared.
  if (!done.decoded || !prepare || done.pixels.size() != size_t(job.width) * size_t(job.height) * 4) return;
  // Lent to a picture of their own for the renderer to read, then taken back.
  BitmapData decoded(job.width, job.height, std::move(done.pixels));
  done.prepared = prepare(decoded);
  done.pixels = decoded.takePixels();
}

}  // namespace rt
