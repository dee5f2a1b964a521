/*
 * Wraps the runtime's file calls and turns a failure into the form each method promises: an
 * exception, false, an empty optional or a callback that does not run. Reads of a file's contents
 * go through guarded, so an exception from below counts as a failed read. The two deferred readers
 * do their work inside a zero-length timer, so they see the file as it stands when the timer
 * fires, not when the call was made.
 */
#include "util/FileUtility.h"

#include <exception>
#include <memory>
#include <optional>

#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace qg {

namespace {

// The stream library may throw on a path it cannot read (a folder, say); to us that
// is a read that failed.
template <class Read>
auto guarded(Read read) -> decltype(read()) {
  // The result has read's own type, which must be an optional for the nullopt below to compile.
  // Only exceptions derived from std::exception are caught.
  try {
    return read();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> readBytes(const std::string& path,
                                              size_t maxBytes = rt::Files::MAX_FILE_BYTES) {
  return guarded([&] { return rt::Files::readBytes(path, maxBytes); });
}

}  // namespace

std::string FileUtility::readTextFromFile(const std::string& file) {
  auto text = guarded([&] { return rt::Files::readText(file); });
  // Tests whether there is a result, not whether it has characters: an empty string that was read
  // is returned, not thrown on.
  if (!text) {
    rt::Log::write("FileUtility: can't read " + file);
    throw FileError("Can't read " + file);
  }
  // The text sits inside the optional, so it has to be moved out explicitly; returning *text would
  // copy it.
  return std::move(*text);
}

bool FileUtility::writeTextToFile(const std::string& text, const std::string& file) {
  if (rt::Files::writeText(file, text)) return true;
  rt::Log::write("FileUtility: can't write " + file);
  return false;
}

bool FileUtility::writeBytesToFile(const std::vector<uint8_t>& bytes, const std::string& file) {
  if (rt::Files::writeBytes(file, bytes)) return true;
  rt::Log::write("FileUtility: can't write " + file);
  return false;
}

void FileUtility::readBitmapFromFile(const std::string& file, BitmapCallback onComplete) {
  // The lambda owns copies of the path and the callback, because it runs after this method has
  // returned and the caller's string may be gone.
  rt::Runtime::get().timers().setTimeout(0, [file, onComplete = std::move(onComplete)] {
    auto bytes = readBytes(file);
    if (!bytes) {
      rt::Log::write("FileUtility: can't read " + file);
      return;
    }
    auto image = rt::Runtime::get().imageCodec().decode(*bytes);
    if (!image) {
      rt::Log::write("FileUtility: can't decode the image " + file);
      return;
    }
    // An empty onComplete is skipped here, after the file has been read and decoded all the same.
    Utility::execute(onComplete, std::make_shared<rt::Bitmap>(std::move(image)));
  });
}

// The untemplated half of readBytesFromFile: the template wraps a callback of its own signature
// into this single type, so the timer code can stay out of the header.
void FileUtility::readBytesLater(const std::string& filePath, BytesCallback onComplete) {
  rt::Runtime::get().timers().setTimeout(0, [filePath, onComplete = std::move(onComplete)] {
    auto bytes = readBytes(filePath);
    if (!bytes) {
      rt::Log::write("FileUtility: can't read " + filePath);
      return;
    }
    // The bytes live only until this lambda ends, so a callback that keeps them must take a copy.
    Utility::execute(onComplete, *bytes);
  });
}

std::string FileUtility::storageDirectory() {
  return rt::Runtime::get().desktop().storageDirectory();
}

std::string FileUtility::applicationDirectory() {
  return rt::Runtime::get().desktop().installDirectory();
}

std::string FileUtility::homeDirectory() {
  return rt::Runtime::get().desktop().homeDirectory();
}

bool FileUtility::isSupported() {
  return true;
}

bool FileUtility::exists(const std::string& file) {
  return rt::Files::exists(file);
}

// Writes no log line here and leaves the empty optional for the caller to test, unlike
// readTextFromFile, which logs and throws.
std::optional<std::vector<uint8_t>> FileUtility::readBytesNow(const std::string& file, size_t maxBytes) {
  return readBytes(file, maxBytes);
}

std::optional<std::string> FileUtility::readTextNow(const std::string& file, size_t maxBytes) {
  return guarded([&] { return rt::Files::readText(file, maxBytes); });
}

bool FileUtility::isDirectory(const std::string& file) {
  return rt::Files::isDirectory(file);
}

bool FileUtility::moveFile(const std::string& from, const std::string& to) {
  return rt::Files::rename(from, to);
}

bool FileUtility::createFolder(const std::string& folder) {
  // The second test makes true mean that a folder is there now, not just that the call reported
  // success.
  return rt::Files::createDirectories(folder) && rt::Files::isDirectory(folder);
}

bool FileUtility::removeFile(const std::string& file) {
  // The path is looked at again after the removal, so something still there gives false.
  return rt::Files::removeAll(file) && !rt::Files::exists(file);
}

std::vector<std::string> FileUtility::listFolder(const std::string& folder) {
  return rt::Files::list(folder);
}

int FileUtility::clearInterruptedWrites(const std::string& folder) {
  return rt::Files::removeInterruptedWrites(folder);
}

}  // namespace qg
