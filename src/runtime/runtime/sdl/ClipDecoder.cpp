/*
 * Passes clip paths to one worker thread and the results back, through two lists under one mutex.
 * add() starts the thread with the first path, run() decodes in the order given, and take()
 * empties the finished list, failed clips included.
 */
#include "runtime/sdl/ClipDecoder.h"

#include <SDL.h>

#include <utility>

#include "runtime/sdl/MixerLibrary.h"

namespace rt::sdl {

ClipDecoder::~ClipDecoder() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
  for (const Done& done : _done)
    if (done.chunk) MixerLibrary::api()->FreeChunk(done.chunk);
}

Mix_Chunk* ClipDecoder::decodeFile(const std::string& path, std::string& error) {
  // The stream is ours to close: the mixer leaks it when decoding fails.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = rw ? MixerLibrary::api()->LoadWAV_RW(rw, 0) : nullptr;
  if (!chunk) error = SDL_GetError();  // SDL keeps its errors per thread
  if (rw) SDL_RWclose(rw);
  return chunk;
}

void ClipDecoder::add(const std::string& path) {
  {
    std::lock_guard lock(_mutex);
    _paths.push_back(path);
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
  }
  _wake.notify_one();
}

std::vector<ClipDecoder::Done> ClipDecoder::take() {
  std::lock_guard lock(_mutex);
  return std::exchange(_done, {});
}

void ClipDecoder::waitUntilDecoded() {
  std::unique_lock lock(_mutex);
  // The clip in hand has already left `_paths`, so an empty queue alone does not mean that all is
  // decoded.
  _decoded.wait(lock, [this] { return !_decoding && _paths.empty(); });
}

void ClipDecoder::run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_paths.empty(); });
    // Checked before the queue: paths still waiting at the end are dropped.
    if (_stopping) return;
    Done done{std::move(_paths.front()), nullptr, {}};
    _paths.pop_front();
    _decoding = true;
    // Unlocked while decoding, so that add() and take() do not wait for a file.
    lock.unlock();
    done.chunk = decodeFile(done.path, done.error);
    lock.lock();
    _decoding = false;
    _done.push_back(std::move(done));
    if (_paths.empty()) _decoded.notify_all();
  }
}

}  // namespace rt::sdl
