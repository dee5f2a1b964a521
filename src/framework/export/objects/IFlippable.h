#pragma once

namespace qg {

// Anything with an enabled (shown) state that actions show, hide and toggle.
class IFlippable {
 public:
  virtual ~IFlippable() = default;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool value) = 0;
};

}  // namespace qg
