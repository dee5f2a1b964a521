#pragma once
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {

// A short message near the bottom of the stage that takes no clicks, stays a moment,
// fades out and takes itself off the stage.
class NativeToast : public Sprite {
 public:
  static constexpr double SHOWN_MS = 2000, FADE_SECONDS = 0.5;
  explicit NativeToast(const std::string& message);
  static std::shared_ptr<NativeToast> show(const std::string& message);
  const std::string& message() const { return _message; }

 private:
  std::string _message;
};

}  // namespace rt
