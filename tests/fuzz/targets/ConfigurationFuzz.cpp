// A configuration file applied over the defaults.
#include "FuzzGame.h"
#include "core/Configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  qg::Configuration::applyText(std::string(reinterpret_cast<const char*>(data), size));
  qg::Configuration::resetToDefaults();
  return 0;
}
