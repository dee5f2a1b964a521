#pragma once
#include <memory>
#include <string>

#include "export/objects/InteractiveSprite.h"

namespace qg {

// A caption of a document: an object with a text. Writing a different text sends
// "change" to the object's listeners (the builder redraws it then); writing the
// same text does nothing.
class ExporterTextField : public InteractiveSprite {
 public:
  const std::string& text() const { return _text; }
  void setText(const std::string& value);

 private:
  std::string _text;
};

using TextPtr = std::shared_ptr<ExporterTextField>;

}  // namespace qg
