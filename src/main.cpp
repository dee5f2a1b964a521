#include "runtime/sdl/DesktopApp.h"

// The desktop entry: the window and its services; the game fills the stage.
int main(int argc, char** argv) {
  rt::sdl::DesktopApp app(argc, argv);
  return app.run([](rt::Stage&) {});
}
