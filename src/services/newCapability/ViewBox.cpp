/*
 * Shows stored walkthrough steps one at a time in a box, with buttons to close it and turn the
 * page. The page buttons move _page within its bounds, then showPage refills the same box.
 */
#include "newCapability/ViewBox.h"

#include "escapes/Game.h"

namespace qg {

ViewBox::ViewBox(PopupHost& host, std::vector<AnswerRecord> answers)
    : PopupController(host.popupLayer()),
      _room(Game::currentRoom),
      _answers(std::move(answers)),
      _page(int(_answers.size())) {
  auto box = std::make_shared<BoxScree>(host.uiPackage());
  bindButton(box->_close_01, [this] { closePopup(); });
  bindButton(box->_box_left, [this] { previousPage(); });
  bindButton(box->_box_right, [this] { nextPage(); });
  // Stored before showPage, which returns early while _view is empty.
  _view = box;
  showPage();
  fitToScreen();
  show(true);
}

void ViewBox::nextPage() {
  if (_page >= pageCount()) return;
  ++_page;
  showPage();
}

void ViewBox::previousPage() {
  if (_page <= 1) return;
  --_page;
  showPage();
}

// An empty list, which the shell never gives, shows the empty box.
void ViewBox::showPage() {
  if (!_view || _page < 1 || _page > pageCount()) return;
  // Pages count from 1, the vector from 0: page 3 of 3 reads _answers[2].
  const auto& record = _answers[size_t(_page - 1)];
  box().setBoxText(record.content, BoxScree::pictureId(_room, record.index));
}

}  // namespace qg
