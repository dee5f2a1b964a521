/*
 * Lays out a room's parts through hooks registered by name in the constructor. Each hook is handed
 * one display object and computes its place, scale and clip window from the current screen size,
 * the general scale and the height of the ad band, so running it again after a size change refits
 * the part. Pulsing objects get a frame listener recorded in _frameListeners, which replaces an
 * earlier one and lets the destructor detach those still alive. The scene stack and the answers
 * button also leave an x position in static fields for other code.
 */
#include "game/GameSkin.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/Configuration.h"
#include "escapes/ScreenLayout.h"
#include "escapes/objects/HotspotOutlines.h"
#include "export/EmbeddedImages.h"
#include "export/objects/IFlippable.h"
#include "language/PictureWords.h"
#include "runtime/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace qg {

namespace {

// The design screen, the scene canvas and the inventory column (design pixels).
constexpr double CANVAS_WIDTH = 1036;
constexpr double CANVAS_HEIGHT = 720;
constexpr double COLUMN = 100;
constexpr double AD_BAND = 100;
// The window is 250 wide but starts at -150, so local x 0 lands on the left edge of the 100 wide
// column and the other 150 show what reaches out over the scene.
constexpr double INVENTORY_WINDOW_LEFT = -150;
constexpr double INVENTORY_WINDOW_WIDTH = 250;
constexpr uint32_t SLOT_COLOUR = 0x44FFFF;
// The companion's line fills the box's left part, four lines of any script high; the
// continue cue sits in the gap between the line and the portrait, clear of both.
constexpr double DIALOG_TEXT_X = 20, DIALOG_TEXT_Y = 16, DIALOG_TEXT_WIDTH = 370, DIALOG_TEXT_HEIGHT = 152;
constexpr double FINGER_X = DIALOG_TEXT_X + DIALOG_TEXT_WIDTH, FINGER_Y = 158;

// Read at each call, not stored, so a hook works with the size in force when it runs.
double screenWidth() {
  return Configuration::screenWidth;
}
double screenHeight() {
  return Configuration::screenHeight;
}

void handCursor(rt::DisplayObject& object) {
  object.setButtonMode(true);
  object.setUseHandCursor(true);
}

// The skin's pictures are never drawn on: every use of a name shares one buffer (and
// so one texture).
rt::BitmapPtr embedded(const std::string& name) {
  static std::map<std::string, rt::BitmapDataPtr> shared;
  // An entry that is still empty is asked for again at the next use of its name.
  auto& pixels = shared[name];
  if (!pixels) pixels = EmbeddedImages::get(name);
  return std::make_shared<rt::Bitmap>(pixels, true);
}

// The available area: the screen less the inventory column and the ad band.
double availableWidth() {
  return screenWidth() - COLUMN * GameSkin::calculateGeneralScale();
}
double availableHeight() {
  return screenHeight() - GameSkin::calculateAdsSize();
}

}  // namespace

GameSkin::GameSkin() {
  // The two hooks that set up a pulse capture this, because the listeners are kept per skin; the
  // others are static.
  registerHook("#marker", [this](rt::DisplayObject& o) { onMarker(o); });
  registerHook(".#sceneStack", onSceneStack);
  registerHook(".#back", onBack);
  registerHook(".#inventory", onInventory);
  registerHook(".#item", onItem);
  registerHook(".LevelNumberView", onLevelNumber);
  registerHook(".#actor", onActor);
  registerHook(".#actor.background", onActorBackground);
  registerHook(".#actor.portrait", onActorPortrait);
  registerHook(".#actor.background.dialogText", onActorDialogText);
  registerHook(".#actor.background.dialogContinue",
               [this](rt::DisplayObject& o) { onActorDialogContinue(o); });
  registerHook(".#room.OverlayView.buttonDiamonds", onButtonDiamonds);
  registerHook(".#room.OverlayView.buttonMenu", onButtonMenu);
  registerHook(".#room.OverlayView.buttonHelp", onButtonHelp);
  registerHook(".#room.OverlayView.buttonAnswers", onbuttonAnswers);
  finger = embedded("Finger");
  finger->setName("finger");
  finger->setScale(0.7);
}

// The listeners do not need the skin, so a marker outliving it would go on pulsing if they were
// not removed here. Objects already gone are skipped.
GameSkin::~GameSkin() {
  for (const auto& [object, entry] : _frameListeners)
    if (auto held = entry.first.lock()) held->removeEventListener(entry.second);
}

// ---------------------------------------------------------------- layout numbers

double GameSkin::calculateGeneralScale() {
  return ScreenLayout::generalScale();
}

double GameSkin::adsSizeNoScale() {
  return Configuration::reserveAdArea ? AD_BAND : 0;
}

double GameSkin::calculateAdsSize() {
  return adsSizeNoScale() * calculateGeneralScale();
}

// How far a clip window's top is raised, which moves its content down to make room for the band.
// At 960 x 640 with scale 1 and the band, 540 of the canvas's 720 remain, so 90 are cut at each
// end and the result is 100 - 90 = 10.
double GameSkin::fullScreenWithAdsOffset(double scale) {
  if (!Configuration::reserveAdArea) return 0;
  return AD_BAND - (CANVAS_HEIGHT - (screenHeight() - calculateAdsSize()) / scale) * 0.5;
}

// Swings between 0.5 and 1, about once in 1.26 seconds (2 pi / 5). The phase comes from the clock
// alone, so everything that pulses does so in step.
double GameSkin::pulseAlpha() {
  const double t = rt::Runtime::get().now() * 0.001;
  return std::sin(t * 5) * 0.25 + 0.75;
}

// Entries of objects gone may still sit in the map until the next drop, so they are left out of
// the count.
size_t GameSkin::pulseCount() const {
  return static_cast<size_t>(std::count_if(_frameListeners.begin(), _frameListeners.end(),
                                           [](const auto& entry) { return !entry.second.first.expired(); }));
}

// ---------------------------------------------------------------- helpers

void GameSkin::attachNewDisplayObject(const rt::DisplayObjectPtr& picture, rt::DisplayObject& target,
                                      const std::string& name, bool smoothing, int index) {
  while (auto old = target.getChildByName(name)) target.removeChild(old);
  // Pictures of other kinds, such as the outlines or a sprite of words, go in without a smoothing
  // setting.
  if (auto* bitmap = dynamic_cast<rt::Bitmap*>(picture.get())) bitmap->setSmoothing(smoothing);
  // The removal above finds the picture by this name the next time the hook runs.
  picture->setName(name);
  if (index < 0)
    target.addChild(picture);
  else
    target.addChildAt(picture, index);
}

void GameSkin::setFrameListener(rt::DisplayObject& object, rt::Listener listener) {
  auto& entry = _frameListeners[&object];
  // An entry left by an object gone at the same address holds nothing to remove.
  if (auto held = entry.first.lock(); held.get() == &object) held->removeEventListener(entry.second);
  // The object must be owned by a shared_ptr: otherwise weak_from_this is empty, the entry counts
  // as gone and its listener can no longer be removed.
  entry = {object.weak_from_this(), object.addEventListener(rt::EventType::ENTER_FRAME, std::move(listener))};
  // The limit grows with the entries that survived: the first drop comes at 65 entries, and if 10
  // remain the next comes at 85. This keeps the map bounded without a sweep at every call.
  if (_frameListeners.size() > 2 * _listenersKept + 64) dropGoneListeners();
}

void GameSkin::dropGoneListeners() {
  std::erase_if(_frameListeners, [](const auto& entry) { return entry.second.first.expired(); });
  _listenersKept = _frameListeners.size();
}

// ---------------------------------------------------------------- hooks

void GameSkin::onMarker(rt::DisplayObject& marker) {
  // A marker moved or shown again keeps its ring.
  if (!marker.getChildByName("FocusPointBitmap")) {
    // Half the size to the left and up puts the ring's centre on the marker's origin.
    auto ring = embedded("FocusPoint");
    ring->setX(-ring->width() / 2);
    ring->setY(-ring->height() / 2);
    attachNewDisplayObject(ring, marker, "FocusPointBitmap");
  }
  // The listener lives in the marker, so it may hold the marker plainly; its kind is
  // asked once, not at every frame.
  auto* flippable = dynamic_cast<IFlippable*>(&marker);
  // For a flippable marker enabled() decides instead of visible(). While the answer is no, the
  // alpha stays at its last value.
  setFrameListener(marker, [&marker, flippable](rt::Event&) {
    if (flippable ? flippable->enabled() : marker.visible()) marker.setAlpha(pulseAlpha());
  });
}

void GameSkin::onSceneStack(rt::DisplayObject& sceneStack) {
  const double w = availableWidth(), h = availableHeight();
  const double sceneRatio = static_cast<double>(Configuration::sceneWidth) / Configuration::sceneHeight;
  // Takes the smaller of the two fits, so the whole scene shows. For a 900 x 600 scene in an 860 x
  // 540 area the ratio 1.59 is not below 1.5, so k = 540 / 600 = 0.9.
  const double k = w / h < sceneRatio ? w / Configuration::sceneWidth : h / Configuration::sceneHeight;
  const double offset = fullScreenWithAdsOffset(k);
  const double left = (CANVAS_WIDTH - w / k) / 2;
  // No real art shows where the invisible click regions are: outline them in the view.
  attachNewDisplayObject(std::make_shared<HotspotOutlines>(), sceneStack, "hotspotOutlines");
  sceneStack.setScale(k);
  // The rectangle is in the stack's own pixels, before scaling, hence the divisions by k. With w =
  // 860 and k = 0.9 it is about 956 wide and starts near 40, centred on the 1036 wide canvas.
  sceneStack.setScrollRect(
      rt::Rectangle{left, (CANVAS_HEIGHT - h / k) / 2 - offset, w / k, h / k + adsSizeNoScale() + offset});
  _game_font1_X = static_cast<int>(left);
}

void GameSkin::onBack(rt::DisplayObject& back) {
  const double s = calculateGeneralScale();
  auto picture = embedded("BackButton");
  const double width = picture->width(), height = picture->height();
  attachNewDisplayObject(picture, back, "BackButtonBitmap");
  // Its word, in the player's language.
  auto words = std::make_shared<rt::Sprite>();
  // The words lie over the picture and must not take the mouse from the button.
  words->setMouseEnabled(false);
  words->setMouseChildren(false);
  attachNewDisplayObject(words, back, "BackButtonWords");
  PictureWords::attach(words, PictureWords::Words::line("mBack"), 0, 0, width, height);
  handCursor(back);
  back.setX(0);
  back.setY(screenHeight() - 109 * s);
  back.setScale(s);
}

void GameSkin::onInventory(rt::DisplayObject& inventory) {
  const double s = calculateGeneralScale();
  const double h = availableHeight();
  const double offset = fullScreenWithAdsOffset(s);
  // At 960 x 640 with scale 1 and the band, the top is 90 - 10 = 80 and the height 540 + 100 + 10
  // = 650; without the band they are 40 and 640.
  inventory.setScrollRect(rt::Rectangle{INVENTORY_WINDOW_LEFT, (CANVAS_HEIGHT - h / s) / 2 - offset,
                                        INVENTORY_WINDOW_WIDTH, h / s + adsSizeNoScale() + offset});
  inventory.setX(screenWidth() - INVENTORY_WINDOW_WIDTH * s);
  inventory.setScale(s);
}

void GameSkin::onItem(rt::DisplayObject& slot) {
  handCursor(slot);
  auto* sprite = dynamic_cast<rt::Sprite*>(&slot);
  // Without a sprite there are no graphics to draw into, so such a slot gets the hand cursor
  // alone.
  if (!sprite) return;
  // One transparent rectangle, so the whole slot takes the item's clicks.
  sprite->graphics().clear();
  sprite->graphics().beginFill(SLOT_COLOUR, 0);
  sprite->graphics().drawRect(0, 0, Configuration::itemWidth, Configuration::itemHeight);
  sprite->graphics().endFill();
}

void GameSkin::onLevelNumber(rt::DisplayObject& view) {
  const double s = calculateGeneralScale();
  view.setX(screenWidth() - COLUMN * s);
  view.setY(2 * s);
  view.setScale(s);
}

void GameSkin::onActor(rt::DisplayObject& actor) {
  const double s = calculateGeneralScale();
  // The box ends 90 design pixels from the right edge, so it reaches 10 into the inventory column.
  actor.setX(screenWidth() - Configuration::actorWidth * s - 90 * s);
  actor.setY(screenHeight() - Configuration::actorHeight * s);
  actor.setScale(s);
}

void GameSkin::onActorBackground(rt::DisplayObject& background) {
  auto picture = embedded("DialogBackground");
  // A picture without pixel data counts as height 0, instead of a null being followed.
  const double pictureHeight = picture->bitmapData() ? picture->bitmapData()->height() : 0;
  // Index 0 keeps the picture beneath the text and the cue. The back button uses the same name,
  // but names are looked up within one parent, so the two do not clash.
  attachNewDisplayObject(picture, background, "BackButtonBitmap", true, 0);
  background.setY(Configuration::actorHeight - pictureHeight);
  background.setMouseEnabled(true);
}

void GameSkin::onActorPortrait(rt::DisplayObject& portrait) {
  auto picture = embedded("ActorPortrait");
  const double width = picture->width(), height = picture->height();
  attachNewDisplayObject(picture, portrait, "ActorPortraitBitmap");
  portrait.setX(Configuration::actorWidth - width);
  portrait.setY(Configuration::actorHeight - height);
}

void GameSkin::onActorDialogText(rt::DisplayObject& object) {
  auto* field = dynamic_cast<rt::TextField*>(&object);
  if (!field) return;
  field->setX(DIALOG_TEXT_X);
  field->setY(DIALOG_TEXT_Y);
  field->setBoxSize(DIALOG_TEXT_WIDTH, DIALOG_TEXT_HEIGHT);
  field->setMultiline(true);
  field->setWordWrap(true);
  rt::TextFormat format;
  format.font = "Georgia";
  format.size = 25;
  format.color = 0x000000;
  // The default format serves text set later, the second call the text already in the field.
  field->setDefaultTextFormat(format);
  field->setTextFormat(format);
}

void GameSkin::onActorDialogContinue(rt::DisplayObject& field) {
  auto* parent = field.parent();
  if (!parent) return;
  finger->setX(FINGER_X);
  finger->setY(FINGER_Y);
  finger->setVisible(field.visible());
  // The skin has one finger; adding it moves it to this dialogue's parent and on top of its other
  // children.
  parent->addChild(finger);
  // The finger belongs to the skin and can outlive the field, so the listener holds the field
  // weakly and hides the cue once it is gone.
  std::weak_ptr<rt::DisplayObject> weakField = field.weak_from_this();
  setFrameListener(*finger, [weakField](rt::Event& event) {
    // The cue is taken from the event: a captured finger pointer would make the finger keep itself
    // alive through its own listener.
    auto* cue = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    auto continueField = weakField.lock();
    if (!cue) return;
    cue->setAlpha(pulseAlpha());
    cue->setVisible(continueField && continueField->visible());
  });
}

void GameSkin::onButtonDiamonds(rt::DisplayObject& button) {
  const double s = calculateGeneralScale();
  handCursor(button);
  button.setX(100 * s);
  // The top margin is 5 screen pixels at any scale, for this button and the three below, while the
  // x offset here scales.
  button.setY(5);
  button.setScale(s);
}

void GameSkin::onButtonMenu(rt::DisplayObject& button) {
  const double s = calculateGeneralScale();
  handCursor(button);
  // Measured from the right edge; the answers button at 270 sits 91 design pixels further left.
  button.setX(screenWidth() - 179 * s);
  button.setY(5);
  button.setScale(s);
}

void GameSkin::onButtonHelp(rt::DisplayObject& button) {
  handCursor(button);
  // The left margin is in screen pixels too and does not scale.
  button.setX(10);
  button.setY(5);
  button.setScale(calculateGeneralScale());
}

void GameSkin::onbuttonAnswers(rt::DisplayObject& button) {
  const double s = calculateGeneralScale();
  handCursor(button);
  button.setX(screenWidth() - 270 * s);
  button.setY(5);
  button.setScale(s);
  // Stored after placing and cut to a whole number: 960 wide at scale 1 gives 690.
  _game_font2_X = static_cast<int>(button.x());
}

}  // namespace qg
