#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qg {

// A room's input record, its save: the room's version byte, the format version 2, then
// one entry per input: 0 the back press, 1 a tap on the companion's dialogue, a scene
// index + 2 followed by an object index for a click, or 255, a length byte and that
// many bytes for an input of the room's own (a piece dragged into place). Rooms, the
// replayer and the shell all read and write it here.
//
// Version history. Byte 1, the format (FORMAT_VERSION):
//   2  every save the game has written: back press, companion tap, click, own input.
// Byte 0, the room's version (given to the Room constructor), one history per room:
//   1  every room as released.
// A click names its scene and object by index, so a room whose scenes or whose
// documents' objects change order must raise its version: saves of the older version
// are then kept aside and the player told, never replayed into other objects. Each
// room's walk pins the record it makes (tests/walks/roomN.record) and fails when the
// bytes move.
class InputRecord {
 public:
  static constexpr int FORMAT_VERSION = 2;
  static constexpr int CODE_BACK_BUTTON = 0;
  static constexpr int CODE_ACTOR = 1;
  static constexpr int CODE_SCENE_OFFSET = 2;
  static constexpr int CODE_OWN = 255;
  static constexpr size_t HEADER_SIZE = 2;
  // Scene codes stop below the room's own code.
  static constexpr size_t MAX_SCENES = CODE_OWN - CODE_SCENE_OFFSET;
  static constexpr size_t MAX_OBJECTS = 256;
  static constexpr size_t MAX_OWN_PAYLOAD = 255;
  // The bytes each kind of input takes; a room's own input adds its payload's.
  static constexpr size_t SIZE_BACK_BUTTON = 1, SIZE_ACTOR = 1, SIZE_CLICK = 2, SIZE_OWN_HEAD = 2;

  struct Input {
    enum class Kind { BackButton, Actor, Click, Own };
    Kind kind = Kind::BackButton;
    int scene = -1;                // a click's scene index
    int object = -1;               // a click's object index
    std::vector<uint8_t> payload;  // a room's own input
    bool whole = true;             // false: the bytes end inside this input
  };

  enum class Header { Usable, TooShort, OtherRoomVersion, OtherFormat };

  explicit InputRecord(int roomVersion = 1);

  void appendBackButton();
  void appendActor();
  void appendClick(int scene, int object);
  void appendOwn(const std::vector<uint8_t>& payload);

  const std::vector<uint8_t>& bytes() const { return _bytes; }
  bool hasInputs() const { return _bytes.size() > HEADER_SIZE; }

  // Whether stored bytes can be replayed into a room of this version at all.
  static Header checkHeader(const std::vector<uint8_t>& bytes, int roomVersion);
  // The inputs after the header, in order; one cut off by the end of the bytes comes
  // last, marked not whole.
  static std::vector<Input> readInputs(const std::vector<uint8_t>& bytes);
  // The bytes a whole input takes in the record.
  static size_t sizeOf(const Input& input);

 private:
  std::vector<uint8_t> _bytes;
};

}  // namespace qg
