// An art package (a zip of pictures) loaded as a room's package is.
#include "FuzzGame.h"
#include "runtime/Runtime.h"
#include "util/packageFormats/LibraryPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  const std::string file = qg::FuzzGame::writeScratch("fuzz.zip", data, size);
  auto package = std::make_shared<qg::LibraryPackage>();
  package->load(file);
  rt::Runtime::get().advance(0);
  // Pixels are decoded when first read: read them, so the decoders see the input.
  if (const rt::BitmapDataPtr pixels = package->createBitmap("Room1House_background")->bitmapData())
    pixels->data();
  package->dispose();
  return 0;
}
