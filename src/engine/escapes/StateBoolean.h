#pragma once
#include "export/objects/IFlippable.h"

namespace qg {

// A silent flag that room scripts use as puzzle state.
class StateBoolean : public IFlippable {
 public:
  explicit StateBoolean(bool enabled = false) : _enabled(enabled) {}
  bool enabled() const override { return _enabled; }
  void setEnabled(bool value) override { _enabled = value; }

 private:
  bool _enabled;
};

}  // namespace qg
