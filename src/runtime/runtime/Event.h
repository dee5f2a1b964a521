#pragma once
#include <memory>
#include <string>

namespace rt {

class EventDispatcher;
class DisplayObject;

// Event type texts of the runtime.
namespace EventType {
inline constexpr const char* ADDED = "added";  // bubbles
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* RIGHT_CLICK = "rightClick";
inline constexpr const char* MOUSE_OVER = "mouseOver";
inline constexpr const char* MOUSE_OUT = "mouseOut";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* CHANGE = "change";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* IO_ERROR = "ioError";
}  // namespace EventType

// Base of every event. Events are dispatched synchronously; only events created
// with bubbles = true travel up the display tree after their target.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false) : _type(std::move(type)), _bubbles(bubbles) {}
  virtual ~Event() = default;

  const std::string& type() const { return _type; }
  bool bubbles() const { return _bubbles; }

  // The object the event was dispatched on, and the one whose listeners run now.
  EventDispatcher* target() const { return _target; }
  EventDispatcher* currentTarget() const { return _currentTarget; }

  void stopPropagation() { _stopped = true; }
  bool propagationStopped() const { return _stopped; }

  // Used by the dispatcher.
  void setTarget(EventDispatcher* t) { _target = t; }
  void setCurrentTarget(EventDispatcher* t) { _currentTarget = t; }

 private:
  std::string _type;
  bool _bubbles;
  bool _stopped = false;
  EventDispatcher* _target = nullptr;
  EventDispatcher* _currentTarget = nullptr;
};

class MouseEvent : public Event {
 public:
  MouseEvent(std::string type, double stageX = 0, double stageY = 0)
      : Event(std::move(type)), stageX(stageX), stageY(stageY) {}
  double stageX;
  double stageY;
  double localX = 0;
  double localY = 0;
  // The hit object, for listeners on the stage that hear every click.
  DisplayObject* hitObject = nullptr;
};

// Key codes the game uses.
namespace Key {
inline constexpr int BACK = 8;  // Backspace / Android back
inline constexpr int ENTER = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int END = 35;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int F11 = 122;
// Digits are 48..57 and letters 65..90, as their upper-case ASCII codes.
}  // namespace Key

class KeyboardEvent : public Event {
 public:
  KeyboardEvent(std::string type, int keyCode) : Event(std::move(type)), keyCode(keyCode) {}
  int keyCode;
};

}  // namespace rt
