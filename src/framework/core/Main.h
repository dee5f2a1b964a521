#pragma once
#include <functional>

#include "runtime/Sprite.h"

namespace qg {

// The application's root object. Once on stage it selects the platform, paints the
// stage black and adds the application shell as its child; the shell comes from a
// factory that the program installs, since the shell is a higher layer.
class Main : public rt::Sprite {
 public:
  using ShellFactory = std::function<rt::DisplayObjectPtr()>;

  static inline bool isAuditing = false;

  Main();
  ~Main() override;

  static void setShellFactory(ShellFactory factory);

 private:
  void start();
  static ShellFactory& shellFactory();

  rt::ListenerId _addedListener = 0;
  rt::ListenerId _stageClickListener = 0;
  std::weak_ptr<rt::DisplayObject> _stage;
};

}  // namespace qg
