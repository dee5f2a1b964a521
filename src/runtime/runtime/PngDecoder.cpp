#include "runtime/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "runtime/ExifOrientation.h"

namespace rt {
namespace {

// Deflate never packs more than about 1032 bytes into one, so a header claiming rows
// far beyond that for the file's size cannot be whole: refused before decoding (twice
// that, for the filter bytes of interlaced passes).
constexpr uint64_t MAX_INFLATE_RATIO = 2 * 1032;
// Text, profiles and suggested palettes are never drawn; a compressed one could be huge.
constexpr png_byte IGNORED_CHUNKS[] = {'i', 'C', 'C', 'P', 0,   'z', 'T', 'X', 't', 0,   'i', 'T', 'X',
                                       't', 0,   't', 'E', 'X', 't', 0,   's', 'P', 'L', 'T', 0};
constexpr png_alloc_size_t MAX_CHUNK_BYTES = 8u << 20;
constexpr png_uint_32 MAX_KEPT_CHUNKS = 128;

struct Source {
  const uint8_t* data;
  size_t size;
  size_t at;
  std::string message;
};

void readBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* src = static_cast<Source*>(png_get_io_ptr(png));
  if (length > src->size - src->at) png_error(png, "the file ends early");
  std::memcpy(out, src->data + src->at, length);
  src->at += length;
}

void fail(png_structp png, png_const_charp message) {
  static_cast<Source*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

uint32_t bigEndian(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Every chunk's length against the bytes that follow it, up to the end chunk: a length
// claiming more than the file holds is refused before the library starts on it.
bool chunksFit(const uint8_t* data, size_t size, std::string& message) {
  size_t at = 8;
  while (size - at >= 12) {
    const uint64_t length = bigEndian(data + at);
    if (length > size - at - 12) {
      message = "a chunk claims " + std::to_string(length) + " bytes where " +
                std::to_string(size - at - 12) + " remain";
      return false;
    }
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
    at += size_t(length) + 12;
  }
  message = "the file ends early";
  return false;
}

// Straight RGBA, 8 bits a channel, whatever the file's own form.
void requestRgba(png_structp png, png_infop info) {
  const int type = png_get_color_type(png, info);
  png_set_expand(png);  // palette to RGB, low grey depths to 8 bits, transparency colour to alpha
  png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// Everything between setjmp and longjmp lives here, with nothing to destroy on the way out.
struct Output {
  std::vector<uint8_t> pixels;
  std::vector<png_bytep> rows;
  png_uint_32 width = 0, height = 0;
  int orientation = 1;
};

// The header read and checked: a size over the limit or beyond what the bytes can hold
// is refused before any pixel is decoded. Called under the caller's setjmp.
bool readHeader(png_structp png, png_infop info, Source& src, uint64_t maxPixels, Output& out) {
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, IGNORED_CHUNKS, int(sizeof IGNORED_CHUNKS / 5));
  png_set_chunk_malloc_max(png, MAX_CHUNK_BYTES);
  png_set_chunk_cache_max(png, MAX_KEPT_CHUNKS);
  png_set_read_fn(png, &src, readBytes);
  png_read_info(png, info);
  const png_uint_32 width = out.width = png_get_image_width(png, info);
  const png_uint_32 height = out.height = png_get_image_height(png, info);
  if (uint64_t(width) * height > maxPixels) {
    src.message = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                  " is over the limit of " + std::to_string(maxPixels) + " pixels";
    return false;
  }
  const uint64_t rawRow =
      (uint64_t(width) * png_get_channels(png, info) * png_get_bit_depth(png, info) + 7) / 8;
  if ((rawRow + 1) * height > uint64_t(src.size) * MAX_INFLATE_RATIO) {
    src.message = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                  " cannot be held in " + std::to_string(src.size) + " bytes";
    return false;
  }
  return true;
}

bool readInfo(png_structp png, png_infop info, Source& src, uint64_t maxPixels, Output& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  return readHeader(png, info, src, maxPixels, out);
}

bool readPixels(png_structp png, png_infop info, Source& src, uint64_t maxPixels, Output& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (!readHeader(png, info, src, maxPixels, out)) return false;
  const png_uint_32 width = out.width, height = out.height;
  requestRgba(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) {
    src.message = "an unexpected pixel layout";
    return false;
  }
  out.pixels.resize(size_t(width) * height * 4);
  out.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) out.rows[y] = out.pixels.data() + size_t(y) * width * 4;
  png_read_image(png, out.rows.data());
  png_read_end(png, info);
  png_uint_32 exifSize = 0;
  png_bytep exif = nullptr;
  if (png_get_eXIf_1(png, info, &exifSize, &exif) && exif)
    out.orientation = ExifOrientation::readTiff(exif, exifSize);
  return true;
}

// The orientation of an "eXIf" chunk wherever it stands (chunk lengths already checked).
int orientationOf(const uint8_t* data, size_t size) {
  for (size_t at = 8; size - at >= 12;) {
    const size_t length = bigEndian(data + at);
    if (std::memcmp(data + at + 4, "eXIf", 4) == 0) return ExifOrientation::readTiff(data + at + 8, length);
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
    at += length + 12;
  }
  return 1;
}

using Reader = bool (*)(png_structp, png_infop, Source&, uint64_t, Output&);

bool run(Reader reader, const uint8_t* data, size_t size, uint64_t maxPixels, Output& out,
         std::string& error) {
  Source src{data, size, 0, {}};
  if (!chunksFit(data, size, src.message)) {
    error = "PNG: " + src.message;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, fail, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "PNG: out of memory";
    return false;
  }
  const bool ok = reader(png, info, src, maxPixels, out);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) error = "PNG: " + src.message;
  return ok;
}

}  // namespace

BitmapDataPtr PngDecoder::decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error) {
  Output read;
  if (!run(readPixels, data, size, maxPixels, read, error)) return nullptr;
  auto out = std::make_shared<BitmapData>(int(read.width), int(read.height), std::move(read.pixels));
  return ExifOrientation::apply(out, read.orientation);
}

bool PngDecoder::probe(const uint8_t* data, size_t size, uint64_t maxPixels, int& width, int& height,
                       std::string& error) {
  Output read;
  if (!run(readInfo, data, size, maxPixels, read, error)) return false;
  const bool turned = ExifOrientation::swapsSides(orientationOf(data, size));
  width = int(turned ? read.height : read.width);
  height = int(turned ? read.width : read.height);
  return true;
}

}  // namespace rt
