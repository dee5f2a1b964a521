#include "runtime/FileWriter.h"

#include <algorithm>
#include <utility>

#include "runtime/Files.h"

namespace rt {

FileWriter::~FileWriter() {
  wake();
  {
    std::lock_guard lock(_mutex);
    _ending = true;
  }
  _wake.notify_one();
  if (_thread.joinable()) _thread.join();
}

// Waking the writer is a system call, and the woken thread may take this very core for a
// moment: that is left to the next frame step (report), outside the press.
void FileWriter::write(const std::string& path, const std::vector<uint8_t>& bytes,
                       std::shared_ptr<const Done> done) {
  std::lock_guard lock(_mutex);
  File& file = _files[path];
  file.bytes.assign(bytes.begin(), bytes.end());  // into the buffer it had: no allocation
  file.removal = false;
  hand(file, std::move(done));
}

void FileWriter::remove(const std::string& path, std::shared_ptr<const Done> done) {
  std::lock_guard lock(_mutex);
  File& file = _files[path];
  file.bytes.clear();
  file.removal = true;
  hand(file, std::move(done));
}

// Under the lock.
void FileWriter::hand(File& file, std::shared_ptr<const Done> done) {
  if (done && std::find(file.dones.begin(), file.dones.end(), done) == file.dones.end())
    file.dones.push_back(std::move(done));
  if (!file.waiting) ++_waiting;
  file.waiting = true;
  _unwoken = true;
}

void FileWriter::wake() {
  {
    std::lock_guard lock(_mutex);
    if (!_unwoken) return;
    _unwoken = false;
    if (!_thread.joinable()) _thread = std::thread([this] { run(); });
  }
  _wake.notify_one();
}

void FileWriter::flush() {
  wake();
  {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _waiting == 0 && !_writing; });
  }
  report();
}

void FileWriter::settle(const std::string& path) {
  wake();
  {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] {
      auto file = _files.find(path);
      return (file == _files.end() || !file->second.waiting) && !(_current && *_current == path);
    });
  }
  report();
}

void FileWriter::report() {
  wake();
  Finished finished;
  {
    std::lock_guard lock(_mutex);
    if (_finished.empty()) return;
    finished.swap(_finished);
  }
  for (auto& [done, written] : finished)
    if (done && *done) (*done)(written);
}

// One file at a time; the lock is let go while the disk works, so newer bytes can take
// the place of what waits behind.
void FileWriter::run() {
  std::vector<uint8_t> bytes;
  std::vector<std::shared_ptr<const Done>> dones;
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _ending || _waiting > 0; });
    if (_waiting == 0) return;  // ending, with nothing left to write
    auto next = _files.begin();
    while (!next->second.waiting) ++next;
    File& file = next->second;
    bytes.swap(file.bytes);  // both buffers are kept for the next writes
    dones.swap(file.dones);
    const bool removal = file.removal;
    file.waiting = false;
    --_waiting;
    _writing = true;
    _current = &next->first;
    lock.unlock();
    const bool written = removal ? Files::removeAll(next->first) : Files::writeBytes(next->first, bytes);
    lock.lock();
    _writing = false;
    _current = nullptr;
    for (auto& done : dones) _finished.emplace_back(std::move(done), written);
    dones.clear();
    _idle.notify_all();  // what waits for one path, or for all
  }
}

}  // namespace rt
