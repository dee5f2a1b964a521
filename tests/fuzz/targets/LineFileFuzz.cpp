// A line file: parsed, its keys expanded and the language added (or refused).
#include "FuzzGame.h"
#include "language/Language.h"
#include "util/FileError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  const std::string text(reinterpret_cast<const char*>(data), size);
  qg::Language language;
  try {
    language.addLanguage("English", text);
  } catch (const qg::FileError&) {
    return 0;
  }
  language.setActiveLanguage("English");
  language.recommendedFontSize();
  language.linesMatch(text.substr(0, 64), text.substr(0, 8));
  return 0;
}
