/*
 * Picks the swap positions for shuffle and opens links through the runtime's desktop service.
 */
#include "util/Utility.h"

#include <cmath>

#include "runtime/Log.h"

namespace qg {

std::size_t Utility::shuffleTarget(std::size_t i, std::size_t n, double r) {
  // With i = 2, n = 5 and r = 0.5 this is 2 + 3 * 0.5 = 3.5, cut to 3.
  double j = std::trunc(static_cast<double>(i) + static_cast<double>(n - i) * r);
  if (!(j >= static_cast<double>(i))) return i;  // also catches NaN
  if (j > static_cast<double>(n - 1)) return n - 1;
  return static_cast<std::size_t>(j);
}

bool Utility::openLink(const std::string& url) {
  if (url.empty()) return false;
  if (rt::Runtime::get().desktop().openUrl(url)) return true;
  rt::Log::write("Error occurred! Utility::openLink");
  return false;
}

}  // namespace qg
