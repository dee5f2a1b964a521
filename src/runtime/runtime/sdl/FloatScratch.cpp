#include "runtime/sdl/FloatScratch.h"

#include <cstring>
#include <utility>
#include <vector>

namespace rt::sdl {

namespace {

constexpr size_t KEPT = 4;  // buffers kept for reuse

std::vector<std::pair<std::unique_ptr<float[]>, size_t>>& spare() {
  static std::vector<std::pair<std::unique_ptr<float[]>, size_t>> buffers;
  return buffers;
}

}  // namespace

FloatScratch::FloatScratch(size_t floats) {
  auto& buffers = spare();
  // The smallest kept buffer that holds it, else a new one.
  size_t best = buffers.size();
  for (size_t i = 0; i < buffers.size(); ++i)
    if (buffers[i].second >= floats && (best == buffers.size() || buffers[i].second < buffers[best].second))
      best = i;
  if (best < buffers.size()) {
    _data = std::move(buffers[best].first);
    _capacity = buffers[best].second;
    buffers.erase(buffers.begin() + static_cast<std::ptrdiff_t>(best));
  } else {
    _data = std::make_unique_for_overwrite<float[]>(std::max<size_t>(floats, 1));
    _capacity = std::max<size_t>(floats, 1);
  }
  std::memset(_data.get(), 0, floats * sizeof(float));  // 0.0f is all zero bits
}

FloatScratch::~FloatScratch() {
  auto& buffers = spare();
  if (buffers.size() < KEPT) {
    buffers.emplace_back(std::move(_data), _capacity);
    return;
  }
  // Full: the smallest kept one gives way to a larger one.
  auto smallest = buffers.begin();
  for (auto it = buffers.begin(); it != buffers.end(); ++it)
    if (it->second < smallest->second) smallest = it;
  if (smallest->second < _capacity) *smallest = {std::move(_data), _capacity};
}

}  // namespace rt::sdl
