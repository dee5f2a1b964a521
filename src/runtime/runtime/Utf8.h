#pragma once
#include <string>

namespace rt {

// UTF-8 <-> code points for text layout. Malformed bytes are skipped, never read past.
class Utf8 {
 public:
  static std::u32string decode(const std::string& utf8);
  static std::string encode(const std::u32string& text);
  static void append(std::string& out, char32_t cp);
};

}  // namespace rt
