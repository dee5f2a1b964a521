#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/Document.h"
#include "shell/ShellScreen.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

class LevelButtonView;
class MenuSounds;
class PlayerState;

// What a group of menu screens needs of the shell that shows them.
class MenuHost {
 public:
  virtual const IPackagePtr& menuPackage() const = 0;
  // Takes down what is on show and shows the document, fitted to the window.
  virtual void present(const std::shared_ptr<Document>& document, ShellScreen screen) = 0;
  // The button clicks, and the action runs on the next turn.
  virtual void bind(const SpritePtr& button, std::function<void()> action) = 0;
  // A caption line drawn into the parent at (x, y) in a box of w x h.
  virtual void caption(rt::DisplayObject& parent, const std::string& key, double x, double y, double w,
                       double h, double size) = 0;
  // A level button showing the room's icon at the slot marker, taken down with the screen.
  virtual std::shared_ptr<LevelButtonView> placeLevelButton(Document& screen, const SpritePtr& slot,
                                                            int number) = 0;
  // The rooms in play order.
  virtual std::vector<int> roomList() const = 0;
  virtual PlayerState& player() = 0;
  // Writes the player's state; false (and the player told) when it could not.
  virtual bool saveProgress() = 0;
  virtual MenuSounds& menuSounds() = 0;
  // A short notice of the shell in answer to a click, by its line key.
  virtual void answer(const std::string& key) = 0;
  virtual void showCover() = 0;
  // Into a room: asks first when it has progress stored.
  virtual void openRoom(int number) = 0;
  // Back into a room that was left for a menu, where it was.
  virtual void resumeRoom(int number) = 0;

 protected:
  ~MenuHost() = default;
};

}  // namespace qg
