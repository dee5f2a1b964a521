/*
 * Builds the message overlay from line sprites and sends text to the desktop clipboard. Each added
 * message becomes a line at the front of the shown list and an entry at the end of the history,
 * after which the whole column is laid out again. A line handles its own hovering and copying
 * through its tag, while copySoundLog reads the history and so also covers messages whose lines
 * are gone.
 */
#include "escapes/SoundLogs.h"

#include <memory>

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace qg {

namespace {

constexpr uint32_t MATCHED_COLOUR = 0x44FF44;
constexpr uint32_t UNMATCHED_COLOUR = 0xFFFFFF;
constexpr double LINE_WIDTH = 300;
constexpr double LINE_HEIGHT = 30;
constexpr double RESTING_ALPHA = 0.5;
constexpr double COPIED_FEEDBACK_MS = 200;

// The clipboard may be missing on some platforms; then copying does nothing.
void putOnClipboard(const std::string& text) {
  auto& desktop = rt::Runtime::get().desktop();
  if (!desktop.hasClipboard()) return;
  desktop.clearClipboard();
  desktop.setClipboardText(text);
}

// The round copy button of a line: a white disc with a dark centre that grows while
// the pointer is over it.
class CopyTag : public rt::Sprite {
 public:
  CopyTag() {
    setName("copyTag");
    setButtonMode(true);
    redraw();
  }
  // The graphics are cleared and drawn anew on each change; otherwise the smaller centre would be
  // painted over the larger one and the tag would still look highlighted.
  void setHighlight(bool on) {
    _highlight = on;
    redraw();
  }
  bool highlight() const { return _highlight; }

 private:
  void redraw() {
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawCircle(15, 15, 8);
    graphics().beginFill(0x333333);
    graphics().drawCircle(15, 15, _highlight ? 6 : 4);
  }
  bool _highlight = false;
};

// One message of the log: a dark band, the text in its colour and the copy button.
class SoundLogLine : public rt::Sprite {
 public:
  SoundLogLine(const std::string& text, bool matched) : _text(text) {
    setName("line");
    // Mouse input is switched off on the line, its band and its text, leaving the tag as the part
    // that reacts.
    setMouseEnabled(false);
    addBackground();
    addField(matched);
    addCopyTag();
    setAlpha(RESTING_ALPHA);
  }

 private:
  // The tag lives inside the line, so its listeners may hold the line plainly.
  void addCopyTag() {
    auto tag = std::make_shared<CopyTag>();
    // The listeners take a plain pointer because a shared one, stored in the tag's own listeners,
    // would make the tag keep itself alive.
    CopyTag* raw = tag.get();
    tag->addEventListener(rt::EventType::MOUSE_OVER, [this, raw](rt::Event&) { hover(*raw, true); });
    tag->addEventListener(rt::EventType::MOUSE_OUT, [this, raw](rt::Event&) { hover(*raw, false); });
    tag->addEventListener(rt::EventType::MOUSE_UP, [this, raw](rt::Event&) { copied(*raw); });
    addChild(tag);
  }

  void hover(CopyTag& tag, bool over) {
    setAlpha(over ? 1 : RESTING_ALPHA);
    tag.setHighlight(over);
  }

  void copied(CopyTag& tag) {
    putOnClipboard(_text);
    tag.setAlpha(0.5);
    // The line may be pushed out of the log before the timeout fires, so the timer holds the tag
    // weakly and does nothing once it is gone.
    std::weak_ptr<rt::DisplayObject> weakTag = tag.weak_from_this();
    rt::Runtime::get().timers().setTimeout(COPIED_FEEDBACK_MS, [weakTag] {
      if (auto t = weakTag.lock()) t->setAlpha(1);
    });
  }

  void addBackground() {
    auto background = std::make_shared<rt::Sprite>();
    background->setName("background");
    background->setMouseEnabled(false);
    background->graphics().beginFill(0x000000, 0.5);
    background->graphics().drawRect(0, 0, LINE_WIDTH, LINE_HEIGHT);
    addChild(background);
  }

  void addField(bool matched) {
    auto field = std::make_shared<rt::TextField>();
    field->setName("field");
    field->setAutoSize(rt::AutoSize::Left);
    rt::TextFormat format;
    format.font = "Verdana";
    format.size = 12;
    format.color = matched ? MATCHED_COLOUR : UNMATCHED_COLOUR;
    field->setDefaultTextFormat(format);
    field->setText(_text);
    field->setX(44);
    field->setY(4);
    field->setMouseEnabled(false);
    addChild(field);
  }

  std::string _text;
};

}  // namespace

SoundLogs::SoundLogs() {
  setName("SoundLogs");
  setMouseEnabled(false);
}

void SoundLogs::add(const std::string& text, bool matched) {
  auto line = std::make_shared<SoundLogLine>(text, matched);
  _lines.insert(_lines.begin(), line);
  // New lines enter at the front, so the cut falls on the oldest: the fifteenth message drops the
  // first. The history is not cut and grows with every message.
  if (_lines.size() > static_cast<size_t>(SOUND_LINES)) _lines.resize(SOUND_LINES);
  _history.push_back(text);
  layout();
}

void SoundLogs::copySoundLog() const {
  std::string all;
  for (size_t i = 0; i < _history.size(); ++i) {
    // The break goes before every message but the first, so the copied text has none added at its
    // end.
    if (i > 0) all += '\n';
    all += _history[i];
  }
  putOnClipboard(all);
}

void SoundLogs::layout() {
  // Emptying the overlay first also takes a line just cut from the list off the display. The rest
  // are stacked by measured height: three lines of height 30 lie at y 0, 30 and 60.
  removeChildren();
  double y = 0;
  for (const auto& line : _lines) {
    line->setY(y);
    addChild(line);
    y += line->height();
  }
}

}  // namespace qg
