#pragma once
#include <string>
#include <vector>

#include "newCapability/BoxScree.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"

namespace qg {

// One walkthrough step to show again: its text and its number counted from 1.
struct AnswerRecord {
  std::string content;
  int index;
};

// Pages through the steps the shell gives it, starting with the last; the page buttons
// do nothing at either end.
class ViewBox : public PopupController {
 public:
  ViewBox(PopupHost& host, std::vector<AnswerRecord> answers);

  int page() const { return _page; }
  int pageCount() const { return int(_answers.size()); }
  void nextPage();
  void previousPage();
  BoxScree& box() const { return static_cast<BoxScree&>(*_view); }

 private:
  void showPage();

  int _room;
  std::vector<AnswerRecord> _answers;
  int _page;
};

}  // namespace qg
