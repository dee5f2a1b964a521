/*
 * Stores a caption's new text before sending the event, so listeners already read it.
 */
#include "export/objects/ExporterTextField.h"

#include "runtime/Event.h"

namespace qg {

void ExporterTextField::setText(const std::string& value) {
  if (value == _text) return;
  _text = value;
  rt::Event change(rt::EventType::CHANGE);
  dispatchEvent(change);
}

}  // namespace qg
