#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

// Whole-file writes off the frame thread, for files written at every input (a room's
// save): each goes through Files::writeBytes (a temporary file flushed to the disk, then
// renamed into place) on a thread of the writer's own, so a press never waits for the
// disk. Bytes of a path that still wait for their turn are replaced by newer bytes of the
// same path: a burst of inputs costs one write, never a torn file. What the writes report
// comes back on the frame thread, in report() or flush().
class FileWriter {
 public:
  using Done = std::function<void(bool written)>;

  FileWriter() = default;
  // Writes what still waits, then ends its thread.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Copies the bytes over; the writer starts on them at the next report() or flush(), so
  // a press spends no system call on it. `done` (one the caller keeps, so that handing it
  // over costs no allocation) runs on the frame thread once the bytes, or newer bytes of
  // the same path, are on the disk (true) or could not be written (false). Newer bytes
  // take the place of older ones still waiting, but not their report: each different
  // `done` of the bytes replaced runs once, with the outcome of the write that took them.
  void write(const std::string& path, const std::vector<uint8_t>& bytes,
             std::shared_ptr<const Done> done = nullptr);
  // Removes the file the same way, in its turn: bytes of the path still waiting are
  // dropped, and newer bytes handed over later are written after it. `done` says whether
  // the file is gone (or was never there).
  void remove(const std::string& path, std::shared_ptr<const Done> done = nullptr);
  // Waits until everything handed over is on the disk (or failed), then reports.
  void flush();
  // Waits only until what was handed over for `path` is on the disk (or failed), before
  // the file is read again; then reports.
  void settle(const std::string& path);
  // Sets the writer going on what was handed over, and runs the reports of the writes
  // finished since the last call; every frame step calls it.
  void report();

 private:
  struct File {
    std::vector<uint8_t> bytes;                      // the newest bytes, while `waiting`
    std::vector<std::shared_ptr<const Done>> dones;  // each report of them, once
    bool waiting = false;
    bool removal = false;  // what waits is the file's removal
  };
  using Finished = std::vector<std::pair<std::shared_ptr<const Done>, bool>>;
  void hand(File& file, std::shared_ptr<const Done> done);
  void wake();
  void run();

  std::mutex _mutex;
  std::condition_variable _wake;       // something waits, or the writer is to end
  std::condition_variable _idle;       // nothing waits and nothing is being written
  std::map<std::string, File> _files;  // every path written: a handful, kept
  size_t _waiting = 0;                 // files with bytes waiting
  Finished _finished;
  bool _writing = false;
  const std::string* _current = nullptr;  // the path being written
  bool _unwoken = false;                  // handed over since the writer was last woken
  bool _ending = false;
  std::thread _thread;  // started at the first wake with something to write
};

}  // namespace rt
