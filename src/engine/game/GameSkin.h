#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "escapes/Skin.h"
#include "runtime/Bitmap.h"
#include "runtime/EventDispatcher.h"

namespace qg {

// The game's skin: places, scales and clips the room's parts for the screen, keeps
// a band free for an advertising banner, gives the back button, the hint markers and
// the dialogue box their pictures, and makes the markers and the continue cue pulse.
// Running a hook again gives the same result: pictures are replaced, and an object
// keeps one pulse however often it is styled.
class GameSkin : public Skin {
 public:
  GameSkin();
  ~GameSkin() override;

  // s: the screen against the 960 x 640 design screen.
  static double calculateGeneralScale();
  // The ad band's height in design pixels (0 without the band).
  static double adsSizeNoScale();
  // The ad band's height in screen pixels.
  static double calculateAdsSize();
  static double fullScreenWithAdsOffset(double scale);

  // The left edge of the scene stack's clip window, set by its hook.
  static inline int _game_font1_X = 0;
  // The in-room answers button's x, set by its hook; the free-tip notice reads it.
  static inline int _game_font2_X = 0;

  // The dialogue's continue cue.
  rt::BitmapPtr finger;

  // Removes any child of target of that name, then adds the picture under that name
  // (on top, or at index).
  static void attachNewDisplayObject(const rt::DisplayObjectPtr& picture, rt::DisplayObject& target,
                                     const std::string& name, bool smoothing = true, int index = -1);

  // The pulse of markers and the continue cue at the current clock.
  static double pulseAlpha();
  // How many objects this skin keeps pulsing (one listener each).
  size_t pulseCount() const;

 private:
  void onMarker(rt::DisplayObject& marker);
  static void onSceneStack(rt::DisplayObject& sceneStack);
  static void onBack(rt::DisplayObject& back);
  static void onInventory(rt::DisplayObject& inventory);
  static void onItem(rt::DisplayObject& slot);
  static void onLevelNumber(rt::DisplayObject& view);
  static void onActor(rt::DisplayObject& actor);
  static void onActorBackground(rt::DisplayObject& background);
  static void onActorPortrait(rt::DisplayObject& portrait);
  static void onActorDialogText(rt::DisplayObject& field);
  void onActorDialogContinue(rt::DisplayObject& field);
  static void onButtonDiamonds(rt::DisplayObject& button);
  static void onButtonMenu(rt::DisplayObject& button);
  static void onButtonHelp(rt::DisplayObject& button);
  static void onbuttonAnswers(rt::DisplayObject& button);

  // One per-frame listener per object: a new one replaces the old.
  void setFrameListener(rt::DisplayObject& object, rt::Listener listener);
  void dropGoneListeners();

  // By object, so that styling one again (a hint marker placed anew at every press)
  // finds its listener at once; entries of objects gone are dropped now and then.
  std::unordered_map<const rt::DisplayObject*, std::pair<std::weak_ptr<rt::DisplayObject>, rt::ListenerId>>
      _frameListeners;
  size_t _listenersKept = 0;  // entries after the last drop
};

}  // namespace qg
