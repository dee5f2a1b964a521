#pragma once
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdint>
#include <cstdlib>
#include <vector>

// Small JPEGs written with libjpeg for the decoder's tests: grey, RGB or CMYK samples,
// every component at full resolution and quality 100, so colours come back within a
// few steps.
struct JpegFixture {
  int width = 8, height = 8;
  int components = 3;  // 1 grey, 3 RGB, 4 CMYK
  std::vector<uint8_t> samples;
  bool adobeMarker = false;  // CMYK only
  bool progressive = false;
  bool arithmetic = false;
  int orientation = 0;  // an EXIF block with this orientation when not 0

  std::vector<uint8_t> encode() const {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    if (components == 4) jpeg_set_colorspace(&cinfo, JCS_CMYK);
    cinfo.write_Adobe_marker = components == 4 && adobeMarker;
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c)
      cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    if (progressive) jpeg_simple_progression(&cinfo);
    cinfo.arith_code = arithmetic;
    jpeg_start_compress(&cinfo, TRUE);
    if (orientation) {
      std::vector<uint8_t> exif = exifBlock(orientation);
      jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
    }
    std::vector<uint8_t> row(size_t(width) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
      const uint8_t* from = samples.data() + size_t(cinfo.next_scanline) * row.size();
      row.assign(from, from + row.size());
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
  }

  // A big-endian TIFF block holding one tag, the orientation.
  static std::vector<uint8_t> exifBlock(int orientation) {
    return {'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 42, 0, 0, 0,
            8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,  1, 0, uint8_t(orientation),
            0,   0,   0,   0,    0,    0};
  }

  // Columns of solid colour, each eight pixels wide, each colour `components` samples.
  static JpegFixture bars(int components, const std::vector<std::vector<uint8_t>>& colours) {
    JpegFixture f;
    f.components = components;
    f.width = int(colours.size()) * 8;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        for (uint8_t s : colours[size_t(x / 8)]) f.samples.push_back(s);
    return f;
  }
};
