#pragma once
#include <cstddef>
#include <memory>

namespace rt::sdl {

// A zeroed buffer of floats for a picture being composed, taken from those of pictures
// finished before: a fresh one's pages would be mapped and faulted in anew each time,
// which costs more than the painting.
class FloatScratch {
 public:
  explicit FloatScratch(size_t floats);
  ~FloatScratch();
  FloatScratch(const FloatScratch&) = delete;
  FloatScratch& operator=(const FloatScratch&) = delete;

  float* data() { return _data.get(); }
  const float* data() const { return _data.get(); }

 private:
  std::unique_ptr<float[]> _data;
  size_t _capacity = 0;
};

}  // namespace rt::sdl
