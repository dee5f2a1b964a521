// A "CEP0" escape package read from its file, decoded and asked for pictures.
#include "FuzzGame.h"
#include "runtime/Runtime.h"
#include "util/packageFormats/CorvelEscapePackage.h"
#include "util/packageFormats/PackageError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  const std::string file = qg::FuzzGame::writeScratch("fuzz.cep", data, size);
  auto package = std::make_shared<qg::CorvelEscapePackage>();
  try {
    package->load(file);
  } catch (const qg::PackageError&) {
    return 0;
  }
  rt::Runtime::get().advance(0);
  for (int id = -1; id < 4; ++id) package->createBitmap(id);
  package->dispose();
  return 0;
}
