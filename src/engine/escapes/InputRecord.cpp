/*
 * Packs a room's inputs into bytes behind a two-byte header and unpacks stored bytes again. The
 * append methods each add one entry at the end, so the byte order is the order of the calls.
 * readInputs skips the header unread, so stored bytes need checkHeader first.
 */
#include "escapes/InputRecord.h"

#include "core/Assert.h"

namespace qg {

// Only the low byte of the version is kept, and checkHeader masks the same way: version 257 is
// stored and matched as 1.
InputRecord::InputRecord(int roomVersion)
    : _bytes{static_cast<uint8_t>(roomVersion & 0xFF), static_cast<uint8_t>(FORMAT_VERSION)} {}

void InputRecord::appendBackButton() {
  _bytes.push_back(CODE_BACK_BUTTON);
}

void InputRecord::appendActor() {
  _bytes.push_back(CODE_ACTOR);
}

void InputRecord::appendClick(int scene, int object) {
  Assert(scene >= 0 && size_t(scene) < MAX_SCENES && object >= 0 && size_t(object) < MAX_OBJECTS,
         "A click is recorded by a scene and an object index that fit a byte each.");
  // Scene 3, object 7 becomes the bytes 5 and 7; the largest scene, 252, becomes 254, one below
  // CODE_OWN.
  _bytes.push_back(static_cast<uint8_t>(scene + CODE_SCENE_OFFSET));
  _bytes.push_back(static_cast<uint8_t>(object));
}

void InputRecord::appendOwn(const std::vector<uint8_t>& payload) {
  Assert(payload.size() <= MAX_OWN_PAYLOAD, "A room's own input holds at most 255 bytes.");
  _bytes.push_back(CODE_OWN);
  _bytes.push_back(static_cast<uint8_t>(payload.size()));
  _bytes.insert(_bytes.end(), payload.begin(), payload.end());
}

InputRecord::Header InputRecord::checkHeader(const std::vector<uint8_t>& bytes, int roomVersion) {
  if (bytes.size() < HEADER_SIZE) return Header::TooShort;
  if (bytes[0] != static_cast<uint8_t>(roomVersion & 0xFF)) return Header::OtherRoomVersion;
  if (bytes[1] != FORMAT_VERSION) return Header::OtherFormat;
  return Header::Usable;
}

std::vector<InputRecord::Input> InputRecord::readInputs(const std::vector<uint8_t>& bytes) {
  std::vector<Input> inputs;
  size_t at = HEADER_SIZE;
  while (at < bytes.size()) {
    Input input;
    const int code = bytes[at++];
    if (code == CODE_BACK_BUTTON) {
      input.kind = Input::Kind::BackButton;
    } else if (code == CODE_ACTOR) {
      input.kind = Input::Kind::Actor;
    } else if (code == CODE_OWN) {
      input.kind = Input::Kind::Own;
      // A missing length byte counts as 256, more than the zero bytes left, so the input is marked
      // not whole.
      const size_t length = at < bytes.size() ? bytes[at++] : MAX_OWN_PAYLOAD + 1;
      input.whole = length <= bytes.size() - at;
      if (input.whole) input.payload.assign(bytes.begin() + long(at), bytes.begin() + long(at + length));
      // A cut-off input moves to the end of the bytes, which ends the loop with it as the last
      // entry.
      at = input.whole ? at + length : bytes.size();
    } else {
      input.kind = Input::Kind::Click;
      input.scene = code - CODE_SCENE_OFFSET;
      input.whole = at < bytes.size();
      if (input.whole) input.object = bytes[at++];
    }
    inputs.push_back(std::move(input));
  }
  return inputs;
}

size_t InputRecord::sizeOf(const Input& input) {
  switch (input.kind) {
    case Input::Kind::BackButton:
      return SIZE_BACK_BUTTON;
    case Input::Kind::Actor:
      return SIZE_ACTOR;
    case Input::Kind::Click:
      return SIZE_CLICK;
    case Input::Kind::Own:
      return SIZE_OWN_HEAD + input.payload.size();
  }
  return 0;
}

}  // namespace qg
