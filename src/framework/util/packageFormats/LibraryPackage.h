#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/Timers.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

// A library file of named images: a ZIP archive whose entries are named by asset id
// and encoding ("Room1House_background.png", "….jpg", "….jpeg", in any case), so any
// zip tool makes one; "__MACOSX/" and "._" entries are skipped. Every image's header is
// read and checked while loading, its pixels decoded when first drawn; the pictures of
// one asset share them.
class LibraryPackage : public IPackage {
 public:
  // The extension of library files on this platform.
  static constexpr const char* EXTENSION = ".zip";

  // The images of one file, by entry name with its extension in lower case and
  // ".jpeg" as ".jpg".
  struct Library {
    std::unordered_map<std::string, rt::BitmapDataPtr> images;
  };
  using LibraryPtr = std::shared_ptr<const Library>;

  // On the App Store every loaded library stays here by location and is reused.
  static inline std::map<std::string, LibraryPtr> libraryRepositoryIOS;

  LibraryPackage() = default;
  ~LibraryPackage() override;

  using IPackage::createBitmap;
  // A picture from assetId + ".png", else assetId + ".jpg"; an empty picture and a log
  // line when the library has neither.
  rt::BitmapPtr createBitmap(const std::string& assetId) override;
  // Forgets the library (on the App Store the shared map keeps it) and cancels a
  // pending report.
  void dispose() override;
  // Reads the file and reports "complete" on a later turn; a file that cannot be read
  // is logged and reported with a PackageErrorEvent ("ioError") instead.
  void load(const std::string& path) override;
  // Whether load() reads the file on a thread of its own, its report coming on the
  // first turn after it is read.
  void setReadAside(bool aside) { _readAside = aside; }

  // The images of a library file, or null with the reason in `error`.
  static LibraryPtr readLibrary(const std::string& file, std::string& error);

 private:
  // A library file's entries as they are stored: name and encoded bytes. Reading them
  // reaches nothing shared, so it may run on any thread.
  struct Entries {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> images;
    std::string error;  // set when the file could not be read
  };
  static Entries readEntries(const std::string& file);
  // The pictures of the entries, their headers read (on the game's thread).
  static LibraryPtr libraryOf(Entries&& entries, const std::string& file);
  void readAside(const std::string& path);
  void takeRead();
  void loaded(LibraryPtr library, const std::string& error);
  void report(std::unique_ptr<rt::Event> event);
  void cancelPending();

  bool _readAside = false;
  std::future<Entries> _reading;
  LibraryPtr _library;
  std::string _path;
  rt::TimerId _pending = 0;
};

}  // namespace qg
