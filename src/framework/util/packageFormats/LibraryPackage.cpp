#include "util/packageFormats/LibraryPackage.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/StopRequest.h"
#include "util/UtilSettings.h"
#include "util/packageFormats/PackageErrorEvent.h"

namespace qg {

namespace {

// Larger entries are not pictures of ours: a damaged header, refused before allocating.
constexpr zip_uint64_t MAX_ENTRY_BYTES = 256u << 20;

std::string baseName(const std::string& entry) {
  auto slash = entry.find_last_of('/');
  return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

// What an archiver of one desktop adds beside the real entries: forks and folder data.
bool isArchiverLitter(const std::string& entry, const std::string& name) {
  return entry.starts_with("__MACOSX/") || entry.find("/__MACOSX/") != std::string::npos ||
         name.starts_with("._");
}

// The entry's name as it is looked up: the extension in lower case, ".jpeg" as ".jpg",
// so art from any tool is found.
std::string lookupName(const std::string& name) {
  auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return name;
  std::string extension = name.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (extension == ".jpeg") extension = ".jpg";
  return name.substr(0, dot) + extension;
}

bool readEntry(zip_t* archive, zip_uint64_t i, const zip_stat_t& stat, std::vector<uint8_t>& out) {
  if (stat.size > MAX_ENTRY_BYTES) return false;
  zip_file_t* file = zip_fopen_index(archive, i, 0);
  if (!file) return false;
  out.resize(stat.size);
  zip_int64_t got = zip_fread(file, out.data(), out.size());
  zip_fclose(file);
  return got >= 0 && zip_uint64_t(got) == stat.size;
}

// An entry of the file as stored, unless it is a folder, litter or unreadable.
void addEntry(zip_t* archive, zip_uint64_t i,
              std::vector<std::pair<std::string, std::vector<uint8_t>>>& images, const std::string& file) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
      !(stat.valid & ZIP_STAT_SIZE))
    return;
  std::string name = baseName(stat.name);
  if (name.empty() || isArchiverLitter(stat.name, name)) return;  // a folder or litter
  std::vector<uint8_t> bytes;
  if (!readEntry(archive, i, stat, bytes)) {
    rt::Log::write("NOTE(Varnek): library " + file + ": the image " + name + " does not decode");
    return;
  }
  images.emplace_back(std::move(name), std::move(bytes));
}

}  // namespace

LibraryPackage::~LibraryPackage() {
  cancelPending();
}

LibraryPackage::Entries LibraryPackage::readEntries(const std::string& file) {
  Entries out;
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t zerror;
    zip_error_init_with_code(&zerror, code);
    out.error = zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    return out;
  }
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  // A game asked to stop does not wait for the rest of a large package.
  for (zip_int64_t i = 0; i < count && !rt::StopRequest::pending(); ++i)
    addEntry(archive, zip_uint64_t(i), out.images, file);
  zip_discard(archive);
  if (rt::StopRequest::pending()) out.error = "the game is stopping";
  return out;
}

LibraryPackage::LibraryPtr LibraryPackage::libraryOf(Entries&& entries, const std::string& file) {
  auto library = std::make_shared<Library>();
  rt::Runtime::get().imageCodec().setMaxPixels(uint64_t(std::max(0, UtilSettings::maxImagePixels)));
  for (auto& [name, bytes] : entries.images) {
    const std::string line = "NOTE(Varnek): library " + file + ": the image " + name + " does not decode";
    // Its header now, its pixels when it is first shown.
    auto image =
        rt::Runtime::get().imageCodec().decodeOnFirstUse(std::move(bytes), [line] { rt::Log::write(line); });
    if (!image) {
      rt::Log::write(line);
      continue;
    }
    library->images[lookupName(name)] = std::move(image);
  }
  return library;
}

LibraryPackage::LibraryPtr LibraryPackage::readLibrary(const std::string& file, std::string& error) {
  Entries entries = readEntries(file);
  if (!entries.error.empty()) {
    error = entries.error;
    return nullptr;
  }
  return libraryOf(std::move(entries), file);
}

void LibraryPackage::load(const std::string& path) {
  _path = path;
  auto shared = libraryRepositoryIOS.find(path);
  if (UtilSettings::sharesLibraries && shared != libraryRepositoryIOS.end()) {
    _library = shared->second;
    report(std::make_unique<rt::Event>(COMPLETE));
    return;
  }
  if (_readAside) return readAside(path);
  std::string error;
  LibraryPtr library = readLibrary(path, error);
  loaded(std::move(library), error);
}

void LibraryPackage::readAside(const std::string& path) {
  cancelPending();
  _reading = std::async(std::launch::async, [path] { return readEntries(path); });
  _pending = rt::Runtime::get().timers().setTimeout(0, [this] { takeRead(); });
}

// Looks at every turn whether the file is read.
void LibraryPackage::takeRead() {
  _pending = 0;
  if (_reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    _pending = rt::Runtime::get().timers().setTimeout(0, [this] { takeRead(); });
    return;
  }
  Entries entries = _reading.get();
  if (!entries.error.empty()) return loaded(nullptr, entries.error);
  loaded(libraryOf(std::move(entries), _path), "");
}

void LibraryPackage::loaded(LibraryPtr library, const std::string& error) {
  _library = std::move(library);
  if (!_library) {
    rt::Log::write("NOTE(Varnek): can't read the library " + _path + ": " + error);
    report(std::make_unique<PackageErrorEvent>("can't read the library " + _path + ": " + error));
    return;
  }
  if (UtilSettings::sharesLibraries) libraryRepositoryIOS[_path] = _library;
  if (UtilSettings::debugShowLoadMessages) rt::Log::write("Loaded " + _path);
  report(std::make_unique<rt::Event>(COMPLETE));
}

void LibraryPackage::report(std::unique_ptr<rt::Event> event) {
  cancelPending();
  // Never inside load: the caller may still be setting up.
  std::shared_ptr<rt::Event> pending = std::move(event);
  _pending = rt::Runtime::get().timers().setTimeout(0, [this, pending] {
    auto keep = weak_from_this().lock();
    _pending = 0;
    dispatchEvent(*pending);
  });
}

rt::BitmapPtr LibraryPackage::createBitmap(const std::string& assetId) {
  auto picture = std::make_shared<rt::Bitmap>();
  if (!_library) return picture;
  auto found = _library->images.find(assetId + ".png");
  if (found == _library->images.end()) found = _library->images.find(assetId + ".jpg");
  if (found == _library->images.end()) {
    // A missing picture can leave an object that must be clicked invisible.
    rt::Log::write("NOTE(Varnek): library " + _path + " has no image for the asset " + assetId);
    return picture;
  }
  picture->setBitmapData(found->second);  // nothing draws into a package's pictures
  return picture;
}

void LibraryPackage::dispose() {
  cancelPending();
  if (!UtilSettings::sharesLibraries) _library.reset();
}

void LibraryPackage::cancelPending() {
  if (_pending) rt::Runtime::get().timers().clear(_pending);
  _pending = 0;
}

}  // namespace qg
