/*
 * Builds the ZIP under the target's name plus ".part" and renames it once libzip has closed it.
 * addEntries only queues the entries; zip_close does the writing. An empty list skips all this and
 * goes straight to the target.
 */
#include "util/packageFormats/LibraryPackageWriter.h"

#include <zip.h>

#include <filesystem>

#include "runtime/Files.h"
#include "runtime/Log.h"

namespace qg {

namespace {

bool addEntries(zip_t* archive, const std::vector<LibraryPackageWriter::Entry>& entries) {
  for (const auto& entry : entries) {
    // The final 0 leaves the bytes with the caller. libzip reads them as late as zip_close, so the
    // entries must live until then.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    if (!source) return false;
    // A repeated name replaces the earlier entry, so the last duplicate wins.
    zip_int64_t at = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (at < 0) {
      // zip_file_add takes over the source only on success; after a failure it is still ours to
      // free.
      zip_source_free(source);
      return false;
    }
    // Encoded pictures do not shrink; storing them keeps loading fast.
    zip_set_file_compression(archive, zip_uint64_t(at), ZIP_CM_STORE, 0);
  }
  return true;
}

bool fail(const std::string& file, const std::string& why) {
  rt::Log::write("NOTE(Varnek): can't write the library " + file + ": " + why);
  return false;
}

}  // namespace

bool LibraryPackageWriter::write(const std::string& file, const std::vector<Entry>& entries) {
  if (entries.empty()) {
    // libzip writes no file for an empty archive: write its end record alone.
    std::vector<uint8_t> endRecord(22, 0);
    endRecord[0] = 0x50, endRecord[1] = 0x4b, endRecord[2] = 0x05, endRecord[3] = 0x06;
    return rt::Files::writeBytes(file, endRecord) || fail(file, "can't write the file");
  }
  std::error_code ec;
  const auto target = std::filesystem::path(file);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temporary = file + ".part";
  std::filesystem::remove(temporary, ec);
  int code = 0;
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) return fail(file, "can't create " + temporary);
  if (!addEntries(archive, entries)) {
    // Copied before zip_discard, which frees the archive that owns the text.
    std::string why = zip_strerror(archive);
    zip_discard(archive);
    return fail(file, why);
  }
  if (zip_close(archive) != 0) {
    std::string why = zip_strerror(archive);
    // A failed zip_close leaves the archive open, so it must still be discarded.
    zip_discard(archive);
    std::filesystem::remove(temporary, ec);
    return fail(file, why);
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) return fail(file, ec.message());
  return true;
}

}  // namespace qg
