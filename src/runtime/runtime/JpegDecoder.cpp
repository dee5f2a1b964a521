#include "runtime/JpegDecoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstring>
#include <vector>

#include "runtime/ExifOrientation.h"

namespace rt {
namespace {

// Huffman coding spends at least a bit on every 8 x 8 block, so a header claiming far more
// pixels than that for the file's size cannot be whole (arithmetic coding can go lower).
constexpr uint64_t MAX_PIXELS_PER_BYTE = 64 * 8;
// Real progressive files have about ten scans; thousands of tiny ones only burn time.
constexpr int MAX_SCANS = 256;

struct Failure {
  jpeg_error_mgr manager;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  std::string message;
};

// Nothing with a destructor may be alive in the frames a longjmp leaves.
[[noreturn]] void failWith(j_common_ptr cinfo, const char* message) {
  auto* failure = reinterpret_cast<Failure*>(cinfo->err);
  failure->message = message;
  std::longjmp(failure->jump, 1);
}

[[noreturn]] void fail(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, text);
  failWith(cinfo, text);
}

// Warnings are damage; the one that matters is a file that ends early, which the library
// would otherwise pad with grey.
void warn(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) fail(cinfo);
}

void watchScans(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > MAX_SCANS) failWith(cinfo, "too many scans");
}

uint8_t scaled(unsigned a, unsigned b) {
  return uint8_t((a * b + 127) / 255);
}

// CMYK to RGB; Adobe's files store every ink inverted.
void cmykToRgba(std::vector<uint8_t>& row, bool inverted) {
  for (size_t i = 0; i + 3 < row.size(); i += 4) {
    unsigned c = row[i], m = row[i + 1], y = row[i + 2], k = row[i + 3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    row[i] = scaled(c, k);
    row[i + 1] = scaled(m, k);
    row[i + 2] = scaled(y, k);
    row[i + 3] = 255;
  }
}

struct Output {
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  int orientation = 1;
};

bool sizeAllowed(j_decompress_ptr cinfo, size_t size, uint64_t maxPixels, std::string& message) {
  const uint64_t pixels = uint64_t(cinfo->image_width) * cinfo->image_height;
  const std::string picture =
      "a picture of " + std::to_string(cinfo->image_width) + " x " + std::to_string(cinfo->image_height);
  if (pixels > maxPixels)
    message = picture + " is over the limit of " + std::to_string(maxPixels) + " pixels";
  else if (!cinfo->arith_code && pixels > uint64_t(size) * MAX_PIXELS_PER_BYTE)
    message = picture + " cannot be held in " + std::to_string(size) + " bytes";
  return message.empty();
}

int orientationOf(j_decompress_ptr cinfo) {
  for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next)
    if (m->marker == JPEG_APP0 + 1) {
      int found = ExifOrientation::read(m->data, m->data_length);
      if (found != 1) return found;
    }
  return 1;
}

// The header read and checked, under the caller's setjmp.
bool readHeader(jpeg_decompress_struct& cinfo, Failure& failure, const uint8_t* data, size_t size,
                uint64_t maxPixels, Output& out) {
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &failure.progress;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&cinfo, TRUE);
  if (!sizeAllowed(&cinfo, size, maxPixels, failure.message)) return false;
  out.width = int(cinfo.image_width);
  out.height = int(cinfo.image_height);
  out.orientation = orientationOf(&cinfo);
  return true;
}

bool readInfo(jpeg_decompress_struct& cinfo, Failure& failure, const uint8_t* data, size_t size,
              uint64_t maxPixels, Output& out) {
  if (setjmp(failure.jump)) return false;
  return readHeader(cinfo, failure, data, size, maxPixels, out);
}

// Everything between setjmp and longjmp lives in the caller, with nothing to destroy on the way out.
bool readPixels(jpeg_decompress_struct& cinfo, Failure& failure, const uint8_t* data, size_t size,
                uint64_t maxPixels, Output& out) {
  if (setjmp(failure.jump)) return false;
  if (!readHeader(cinfo, failure, data, size, maxPixels, out)) return false;
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  out.width = int(cinfo.output_width);
  out.height = int(cinfo.output_height);
  const size_t stride = size_t(out.width) * 4;
  out.pixels.resize(stride * size_t(out.height));
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.pixels.data() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  if (cmyk) cmykToRgba(out.pixels, cinfo.saw_Adobe_marker);
  return true;
}

using Reader = bool (*)(jpeg_decompress_struct&, Failure&, const uint8_t*, size_t, uint64_t, Output&);

bool run(Reader reader, const uint8_t* data, size_t size, uint64_t maxPixels, Output& out,
         std::string& error) {
  jpeg_decompress_struct cinfo;
  Failure failure;
  cinfo.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = fail;
  failure.manager.emit_message = warn;
  failure.progress.progress_monitor = watchScans;
  const bool ok = reader(cinfo, failure, data, size, maxPixels, out);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) error = "JPEG: " + failure.message;
  return ok;
}

}  // namespace

BitmapDataPtr JpegDecoder::decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error) {
  Output read;
  if (!run(readPixels, data, size, maxPixels, read, error)) return nullptr;
  auto out = std::make_shared<BitmapData>(read.width, read.height, std::move(read.pixels));
  return ExifOrientation::apply(out, read.orientation);
}

bool JpegDecoder::probe(const uint8_t* data, size_t size, uint64_t maxPixels, int& width, int& height,
                        std::string& error) {
  Output read;
  if (!run(readInfo, data, size, maxPixels, read, error)) return false;
  const bool turned = ExifOrientation::swapsSides(read.orientation);
  width = turned ? read.height : read.width;
  height = turned ? read.width : read.height;
  return true;
}

}  // namespace rt
