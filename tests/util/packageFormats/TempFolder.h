/*
 * Ties a uniquely named folder to an object's lifetime and builds paths inside it.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter separates objects
    // within one.
    _path = std::filesystem::temp_directory_path() /
            ("qg-core2-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_path);
  }
  ~TempFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string file(const std::string& name) const { return (_path / name).string(); }
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};
