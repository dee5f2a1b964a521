/*
 * Follows input from SDL's events to the stage, and the command line to the program's options.
 * Events are built by hand and given to the router, which turns window points into stage points
 * through the letterbox, then sends mouse events to nodes, keys to the stage and typed text to the
 * focused field. The letterbox and the key table are also tested alone. The option tests call the
 * parser directly and need no runtime.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/sdl/AppOptions.h"
#include "runtime/sdl/InputRouter.h"
#include "runtime/sdl/KeyMapper.h"
#include "runtime/sdl/Letterbox.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event keyDown(SDL_Keycode sym, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and at most size - 1 bytes are copied, so the text stays ended by a
  // zero even when it is cut.
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}
}  // namespace

TEST(Letterbox, FitsTheStageCentredWithBars) {
  struct Case {
    int w, h;
    // The scale is the smaller of the two ratios, and the space left over is split evenly. For 480
    // x 480 the ratios are 0.5 and 0.75: at 0.5 the stage is 480 x 320, which leaves (480 - 320) /
    // 2 = 80 above and below.
    double scale, ox, oy;
  } cases[] = {{960, 640, 1, 0, 0},
               {1920, 1280, 2, 0, 0},
               {1000, 640, 1, 20, 0},
               {960, 800, 1, 0, 80},
               {480, 480, 0.5, 0, 80}};
  for (const auto& c : cases) {
    sdl::Letterbox box(960, 640, c.w, c.h);
    EXPECT_DOUBLE_EQ(box.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(box.offsetX(), c.ox) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(box.offsetY(), c.oy) << c.w << "x" << c.h;
    // Takes the stage's centre to the output and back, which must give 480, 320 at every size.
    Point p = box.toStage(c.ox + 480 * c.scale, c.oy + 320 * c.scale);
    EXPECT_DOUBLE_EQ(p.x, 480);
    EXPECT_DOUBLE_EQ(p.y, 320);
  }
  sdl::Letterbox bars(960, 640, 1000, 640);
  // The bar is 20 wide, so output x 10 is stage x -10, outside, and 30 is stage x 10, inside.
  EXPECT_FALSE(bars.insideStage(bars.toStage(10, 100)));
  EXPECT_TRUE(bars.insideStage(bars.toStage(30, 100)));
}

TEST(Keys, SdlKeysBecomeTheGamesCodes) {
  struct Case {
    SDL_Keycode key;
    // Letters give the code of the capital: SDLK_a is 97 and becomes 65. The back key shares code
    // 8 with backspace, and a key without a code gives -1.
    int code;
  } cases[] = {{SDLK_END, 35},  {SDLK_ESCAPE, 27}, {SDLK_BACKSPACE, 8}, {SDLK_AC_BACK, 8}, {SDLK_a, 65},
               {SDLK_z, 90},    {SDLK_0, 48},      {SDLK_9, 57},        {SDLK_RETURN, 13}, {SDLK_LEFT, 37},
               {SDLK_F11, 122}, {SDLK_SPACE, 32},  {SDLK_CAPSLOCK, -1}};
  for (const auto& c : cases) EXPECT_EQ(sdl::KeyMapper::keyCode(c.key), c.code) << SDL_GetKeyName(c.key);
}

class Input : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A 1000 x 640 output (bars of 20 on each side) behind a window of half the pixels.
    router.setView(sdl::Letterbox(960, 640, 1000, 640), 2, 2);
    box = DisplayObject::create<Sprite>();
    box->setName("box");
    box->setX(100);
    box->setY(100);
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 50, 50);
    // The hand cursor test depends on this.
    box->setButtonMode(true);
    stage().addChild(box);
  }
  sdl::InputRouter router;
  SpriteNodePtr box;
};

TEST_F(Input, MouseReachesNodesInStageCoordinates) {
  std::vector<std::string> heard;
  double atX = 0, atY = 0;
  for (const char* type : {EventType::MOUSE_DOWN, EventType::MOUSE_UP, EventType::RIGHT_CLICK})
    box->addEventListener(type, [&, type](Event& e) {
      heard.push_back(type);
      atX = static_cast<MouseEvent&>(e).stageX;
      atY = static_cast<MouseEvent&>(e).stageY;
    });
  // Window point (70, 60) -> pixel (140, 120) -> stage (120, 120).
  EXPECT_TRUE(router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 70, 60)));
  EXPECT_DOUBLE_EQ(atX, 120);
  EXPECT_DOUBLE_EQ(atY, 120);
  router.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 60));
  router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 70, 60));
  router.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 70, 60));
  EXPECT_EQ(heard, (std::vector<std::string>{"mouseDown", "mouseUp", "rightClick"}));
  // A press on the bar goes nowhere.
  int stageHeard = 0;
  stage().addEventListener(EventType::MOUSE_DOWN, [&](Event&) { ++stageHeard; });
  // Window x 5 is pixel 10, within the bar of 20, so the stage point is outside. The router
  // answers false and not even the stage hears the press.
  EXPECT_FALSE(router.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 60)));
  EXPECT_EQ(stageHeard, 0);
}

TEST_F(Input, HandCursorOverButtons) {
  std::vector<bool> hands;
  router.onCursor = [&](bool hand) { hands.push_back(hand); };
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 70;
  move.motion.y = 60;
  router.handle(move);
  // Window x 300 is pixel 600 and stage 580, well past the box, which ends at 150. The cursor
  // turns from hand to arrow.
  move.motion.x = 300;
  router.handle(move);
  EXPECT_EQ(hands, (std::vector<bool>{true, false}));
}

TEST_F(Input, KeysReachTheStageAndTextTheFocusedField) {
  std::vector<int> codes;
  stage().addEventListener(EventType::KEY_DOWN,
                           [&](Event& e) { codes.push_back(static_cast<KeyboardEvent&>(e).keyCode); });
  router.handle(keyDown(SDLK_END));
  router.handle(keyDown(SDLK_q));
  // Q arrives as 81, the code of the capital, though no shift is held.
  EXPECT_EQ(codes, (std::vector<int>{35, 81}));

  auto field = DisplayObject::create<TextField>();
  field->setInput(true);
  field->setMaxChars(6);
  field->setRestrict(U"0123456789ABCDEF");
  stage().addChild(field);
  stage().setFocus(field);
  // The field takes only the digits and A to F, so the x is dropped and "12" remains.
  router.handle(typed("1x2"));
  // The paste goes through the same limits as typing. The line break is dropped, and with "12"
  // already there only four more characters fit in six: "12ABCD".
  router.clipboardText = [] { return std::string("A\nBCDEFFF"); };
  router.handle(keyDown(SDLK_v, KMOD_LCTRL));
  EXPECT_EQ(field->text(), "12ABCD");
  router.handle(keyDown(SDLK_BACKSPACE));
  EXPECT_EQ(field->text(), "12ABC");
  // The stage hears the backspace as well, although the field has used it to delete a character.
  EXPECT_EQ(codes.back(), 8);
  stage().setFocus(nullptr);
  // With no field focused, typed text goes nowhere.
  router.handle(typed("9"));
  EXPECT_EQ(field->text(), "12ABC");
}

TEST_F(Input, WindowFocusBecomesActivateAndDeactivate) {
  std::vector<std::string> heard;
  for (const char* type : {EventType::ACTIVATE, EventType::DEACTIVATE})
    stage().addEventListener(type, [&, type](Event&) { heard.push_back(type); });
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  router.handle(e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  router.handle(e);
  e.window.event = SDL_WINDOWEVENT_MOVED;
  // Window events other than the focus ones tested here, such as a move, are left unhandled and
  // reach no listener.
  EXPECT_FALSE(router.handle(e));
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(Options, CommandLineIsReadWithValuesApartOrJoined) {
  const char* argv[] = {"quelmgate2", "--room=3",     "--screenshot", "out.png",    "--frames=12", "--width",
                        "480",        "--test-stage", "--debug",      "--no-vsync", "--height=320"};
  // The count covers the program's name too. "--width" takes the word after it as its value, while
  // "--height=320" carries its own.
  auto o = sdl::AppOptions::parse(11, argv);
  EXPECT_TRUE(o.errors.empty());
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.width, 480);
  EXPECT_EQ(o.height, 320);
  EXPECT_EQ(o.room, 3);
  EXPECT_TRUE(o.testStage);
  EXPECT_TRUE(o.debug);
  EXPECT_FALSE(o.vsync);
  EXPECT_FALSE(o.help);
  for (const char* help : {"-h", "--help"}) {
    const char* asked[] = {"quelmgate2", help};
    EXPECT_TRUE(sdl::AppOptions::parse(2, asked).help) << help;
  }
  const char* version[] = {"quelmgate2", "--version"};
  EXPECT_TRUE(sdl::AppOptions::parse(2, version).version);
  EXPECT_NE(sdl::AppOptions::usage().find("--room N"), std::string::npos);
}

// Every wrong word is an error of its own; numbers are refused alike for every option.
TEST(Options, WhatTheProgramDoesNotKnowIsAnError) {
  struct Case {
    std::vector<const char*> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--colour"}, "unknown option --colour"},
      {{"-x"}, "unknown option -x"},
      {{"room3"}, "unexpected argument room3"},
      {{"--room", "abc"}, "--room: not a number from 1 to 999: abc"},
      {{"--room=0"}, "--room: not a number from 1 to 999: 0"},
      {{"--width", "abc"}, "--width: not a number from 480 to 16384: abc"},
      {{"--width", "100"}, "--width: not a number from 480 to 16384: 100"},
      {{"--height=80"}, "--height: not a number from 320 to 16384: 80"},
      {{"--frames", "3x"}, "--frames: not a number from 0 to 100000000: 3x"},
      {{"--room="}, "--room: not a number from 1 to 999: "},
      {{"--screenshot"}, "--screenshot needs a file name"},
      {{"--room"}, "--room needs a number"},
      {{"--debug=yes"}, "--debug takes no value"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{"quelmgate2"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto o = sdl::AppOptions::parse(int(argv.size()), argv.data());
    // The whole list is compared, so a refused value must give exactly one error: in "--room abc"
    // the word abc must not be reported again as an unexpected argument.
    EXPECT_EQ(o.errors, std::vector<std::string>{c.error}) << c.error;
  }
}

TEST(AppOptionsTest, AScreenshotAloneIsTakenOfTheFirstFrame) {
  struct Case {
    std::vector<const char*> args;
    // The frame after which the run ends, or -1 where the options set none. A screenshot alone
    // gives 1, a given --frames wins over that, and 0 is kept as a real value. With
    // --exit-on-click a screenshot sets no last frame.
    int lastFrame;
  };
  for (const Case& c :
       {Case{{"q", "--screenshot", "a.png"}, 1}, Case{{"q", "--screenshot", "a.png", "--frames", "9"}, 9},
        Case{{"q", "--frames", "0"}, 0}, Case{{"q"}, -1},
        Case{{"q", "--test-stage", "--exit-on-click", "--screenshot", "a.png"}, -1}}) {
    SCOPED_TRACE(c.args.size());
    EXPECT_EQ(sdl::AppOptions::parse(int(c.args.size()), c.args.data()).lastFrame(), c.lastFrame);
  }
}
