#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Files.h"
#include "util/FileError.h"
#include "util/Utility.h"

namespace qg {

// The game's only door to local files: nothing above the runtime reads, writes, moves
// or removes a file but through here (only the build tools' package writer leaves its
// archives to libzip). A file is a plain filesystem path (what
// Platform::resolvePath gives). Writes go to a temporary file in the same folder, are
// flushed to the disk and renamed into place; missing folders are created. Failed
// reads are logged. A file read whole holds at most rt::Files::MAX_FILE_BYTES unless
// the caller names another of the caps there; a bigger one reads as one that cannot
// be read.
class FileUtility {
 public:
  static constexpr const char* FILE_MODE_READ = "read";
  static constexpr const char* FILE_MODE_WRITE = "write";
  static constexpr const char* FILE_MODE_UPDATE = "update";
  static constexpr const char* FILE_MODE_APPEND = "append";

  using BitmapCallback = std::function<void(const rt::BitmapPtr&)>;
  using BytesCallback = std::function<void(const std::vector<uint8_t>&)>;

  // The whole file as UTF-8 text, a leading byte-order mark dropped. Throws
  // FileError when the file is missing or unreadable.
  static std::string readTextFromFile(const std::string& file);
  // UTF-8 without a byte-order mark. False (and logged) when the write failed.
  static bool writeTextToFile(const std::string& text, const std::string& file);
  static bool writeBytesToFile(const std::vector<uint8_t>& bytes, const std::string& file);

  // Decodes the image on a later turn and hands a new picture to onComplete; when
  // the file cannot be read or decoded onComplete never runs (the failure is logged).
  static void readBitmapFromFile(const std::string& file, BitmapCallback onComplete);

  // Reads the whole file on a later turn and passes the bytes to onComplete through
  // Utility::execute (so it may also take no parameter). A failed read is logged and
  // onComplete does not run.
  template <class F>
  static void readBytesFromFile(const std::string& filePath, F onComplete) {
    readBytesLater(filePath, [onComplete = std::move(onComplete)](const std::vector<uint8_t>& bytes) mutable {
      Utility::execute(onComplete, bytes);
    });
  }

  // The whole file at once; nothing when it is missing, a folder, unreadable or bigger
  // than maxBytes.
  static std::optional<std::vector<uint8_t>> readBytesNow(const std::string& file,
                                                          size_t maxBytes = rt::Files::MAX_FILE_BYTES);
  static std::optional<std::string> readTextNow(const std::string& file,
                                                size_t maxBytes = rt::Files::MAX_FILE_BYTES);
  static bool isDirectory(const std::string& file);
  // Renames a file or folder in place of whatever file is at `to`.
  static bool moveFile(const std::string& from, const std::string& to);
  // Creates the folder and any missing ones above it; true when it is there.
  static bool createFolder(const std::string& folder);
  // Removes a file or a folder with its contents; true when nothing is left. A link is
  // removed itself: what it points to is never touched, nor is anything reached
  // through a link inside the folder.
  static bool removeFile(const std::string& file);
  // The names of a folder's entries, sorted.
  static std::vector<std::string> listFolder(const std::string& folder);
  // Clears what writes interrupted by a crash left in the folder; returns how many.
  // At start-up, before the game writes there.
  static int clearInterruptedWrites(const std::string& folder);

  static std::string storageDirectory();
  static std::string applicationDirectory();
  static std::string homeDirectory();
  // Local files are always there on our platforms; a failure to reach them gives false.
  static bool isSupported();
  static bool exists(const std::string& file);

 private:
  static void readBytesLater(const std::string& filePath, BytesCallback onComplete);
};

}  // namespace qg
