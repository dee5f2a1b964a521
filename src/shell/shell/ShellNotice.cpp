/*
 * Shows each notice as a dark plate with its text, stacked from the top and taken off by a timer.
 * Both tell() and answer() record the key and go through show(), which adds a plate, calls
 * layOut() and starts the timer. Adding, removing or a changed area lays out all plates again, so
 * the rows close up when one goes.
 */
#include "shell/ShellNotice.h"

#include "core/Configuration.h"
#include "language/Language.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace qg {
namespace {
constexpr double MARGIN = 12, PADDING = 8, GAP = 6, GUTTER = 2;
}

ShellNotice::ShellNotice() {
  setName("#notices");
  setMouseEnabled(false);
  setMouseChildren(false);
}

void ShellNotice::tell(const std::string& lineKey) {
  if (_told.insert(lineKey).second) show(lineKey);
}

// The key counts as told from here on, so a later tell() of it stays quiet.
void ShellNotice::answer(const std::string& lineKey) {
  _told.insert(lineKey);
  // An expired pointer or a plate no longer on this sprite does not count as on show.
  if (auto shown = _onShow[lineKey].lock(); shown && shown->parent() == this) return;
  show(lineKey);
}

void ShellNotice::show(const std::string& lineKey) {
  auto& language = Language::shared();
  auto field = rt::TextField::label("Arial", 20, 0xFFFFFF);
  field->setMouseEnabled(false);
  field->setMultiline(true);
  field->setWordWrap(true);
  // As wide as the band; as high as the wrapped text needs.
  field->setBoxSize(areaWidth() - 2 * (MARGIN + PADDING), 0);
  field->setAutoSize(rt::AutoSize::Left);
  field->setText(language.lineExists(lineKey) ? language.getText(lineKey) : lineKey);
  auto plate = DisplayObject::create<rt::Sprite>();
  plate->setMouseEnabled(false);
  plate->setMouseChildren(false);
  plate->addChild(field);
  addChild(plate);
  _onShow[lineKey] = plate;
  layOut();
  // The timer can fire after this object is gone, so the callback checks this weak pointer before
  // it touches any member.
  std::weak_ptr<bool> alive = _alive;
  std::weak_ptr<rt::Sprite> weakPlate = plate;
  rt::Runtime::get().timers().setTimeout(SHOWN_MS, [this, alive, weakPlate, lineKey] {
    auto gone = weakPlate.lock();
    if (alive.expired() || !gone) return;
    _onShow.erase(lineKey);
    removeChild(gone);
    layOut();
  });
}

void ShellNotice::setArea(double left, double width) {
  if (left == _left && width == _width) return;
  _left = left;
  _width = width;
  layOut();
}

double ShellNotice::areaWidth() const {
  return _width > 0 ? _width : Configuration::screenWidth;
}

// Rows under each other, each on a dark band across the screen (a band, not a plate cut
// to the measured text, so that no script's glyphs can run past its edge).
void ShellNotice::layOut() {
  double y = MARGIN;
  const double w = areaWidth() - 2 * MARGIN;
  for (const auto& child : children()) {
    // The casts are unchecked: children must be plates from show(), each with its text field as
    // first child.
    auto plate = std::static_pointer_cast<rt::Sprite>(child);
    auto field = std::static_pointer_cast<rt::TextField>(plate->getChildAt(0));
    // A new width wraps the text anew, so it is set before the height is read. An area of 800
    // gives a band of 776 and a field of 760.
    if (field->boxWidth() != w - 2 * PADDING) field->setBoxSize(w - 2 * PADDING, 0);
    const double h = field->textHeight() + 2 * PADDING;
    field->setX(PADDING - GUTTER);  // the text starts past the field's gutter
    field->setY(PADDING - GUTTER);
    plate->graphics().clear();
    plate->graphics().beginFill(0x000000, 0.75);
    plate->graphics().drawRect(0, 0, w, h);
    plate->graphics().endFill();
    plate->setX(_left + MARGIN);
    plate->setY(y);
    y += h + GAP;
  }
}

std::vector<std::string> ShellNotice::shownTexts() const {
  std::vector<std::string> texts;
  for (const auto& child : children())
    texts.push_back(std::static_pointer_cast<rt::TextField>(child->getChildAt(0))->text());
  return texts;
}

}  // namespace qg
