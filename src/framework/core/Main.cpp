/*
 * Starts the application when its root object reaches the stage: the platform is set first, then
 * the shell is created, so the shell's constructor can already ask for the platform. A listener on
 * the stage logs the name of whatever is clicked. The shell factory has to be installed before
 * that moment; without one, a note is logged and the stage stays bare.
 */
#include "core/Main.h"

#include "core/Platform.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace qg {

Main::Main() {
  setName("Main");
  _addedListener = addEventListener(rt::EventType::ADDED_TO_STAGE, [this](rt::Event&) { start(); });
}

Main::~Main() {
  // The stage outlives us unless the runtime was reset meanwhile.
  if (auto stage = _stage.lock()) stage->removeEventListener(_stageClickListener);
}

Main::ShellFactory& Main::shellFactory() {
  static ShellFactory factory;
  return factory;
}

void Main::setShellFactory(ShellFactory factory) {
  shellFactory() = std::move(factory);
}

void Main::start() {
  // Once is enough: adding this object to a stage again must not create a second shell.
  removeEventListener(_addedListener);
  Platform::init(Platform::GOOGLE_PLAY);
  auto& runtime = rt::Runtime::get();
  runtime.stage().setColor(0);
  if (shellFactory()) {
    // A factory may return null, and then no child is added.
    if (auto shell = shellFactory()()) addChild(shell);
  } else {
    rt::Log::write("NOTE(Varnek): no application shell installed");
  }
  _stage = runtime.stagePtr();
  _stageClickListener = runtime.stage().addEventListener(rt::EventType::MOUSE_UP, [](rt::Event& event) {
    auto* mouse = dynamic_cast<rt::MouseEvent*>(&event);
    const rt::DisplayObject* clicked = mouse ? mouse->hitObject : nullptr;
    if (!clicked) clicked = dynamic_cast<const rt::DisplayObject*>(event.target());
    rt::Log::debug(clicked ? clicked->name() : std::string());
  });
}

}  // namespace qg
