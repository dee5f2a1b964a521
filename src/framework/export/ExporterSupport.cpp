/*
 * Turns flat parameter lists into display objects that a document can show and click. Pictures and
 * captions are set up by setUpPicture, rectangles and polygons by setUpArea, and the two read x
 * and y differently: the first takes the content's unpivoted corner, the second the place of the
 * pivot itself. Pictures and captions hold their content as a child named "bitmap", while areas
 * draw into their own graphics. Captions redraw through a change listener that looks up the shared
 * font map, so a font has to be registered before the text is set for its renderer to draw that
 * text.
 */
#include "export/ExporterSupport.h"

#include <cmath>

#include "language/PictureWords.h"
#include "runtime/Bitmap.h"
#include "runtime/DisplayTypes.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"
#include "util/packageFormats/MaskedBitmapData.h"

namespace qg {

namespace {

// Both area builders fill at opacity 0, so this colour never shows; only the filled shape matters.
constexpr uint32_t AREA_FILL = 0xFFFFFF;
constexpr uint32_t DEFAULT_TEXT_COLOUR = 0xDF008B;
constexpr uint32_t DEFAULT_BORDER_COLOUR = 0xFFFFFF;

// Shared by setUpPicture and setUpArea. addDummy sets the same three values itself, so a change
// here has to be repeated there.
void identify(InteractiveSprite& object, const std::string& documentName, int index,
              const std::string& name) {
  object.documentName = documentName;
  object.index = index;
  object.setName(name);
}

// Children are shut out of mouse handling in either case, so a click on the inner bitmap counts
// for the object that carries the name and index, not for the bitmap.
void setClicks(InteractiveSprite& object, bool interactive) {
  object.setMouseChildren(false);
  object.setMouseEnabled(interactive);
  object.setButtonMode(interactive);
}

}  // namespace

void ExporterSupport::setUpPicture(InteractiveSprite& object, const std::string& documentName, int index,
                                   const std::string& name, const std::string& blendMode, double x, double y,
                                   double pivotX, double pivotY, double alpha, bool visible, bool interactive,
                                   bool correct) {
  identify(object, documentName, index, name);
  // The pivot is added here and taken off again by attachPicture or drawCaption, so the object's
  // origin lies on the pivot while the content stays put. With x = 100 and pivotX = 30 the object
  // sits at 130, its bitmap at -30 inside it, and the left edge shows at 100. Changing one side
  // alone moves every picture that has a pivot.
  object.setX(x + pivotX);
  object.setY(y + pivotY);
  object.setStartAlpha(alpha);
  object.setEnabledStartState(visible);
  object.setBlendMode(rt::blendModeFromText(blendMode));
  setClicks(object, interactive);
  object.isCorrect = correct;
}

void ExporterSupport::attachPicture(InteractiveSprite& object, rt::BitmapPtr picture, double pivotX,
                                    double pivotY) {
  // A null picture becomes an empty bitmap, so the object has its "bitmap" child even when the
  // package or the asset is missing.
  if (!picture) picture = std::make_shared<rt::Bitmap>();
  picture->setName("bitmap");
  picture->setX(-pivotX);
  picture->setY(-pivotY);
  picture->setSmoothing(true);
  object.addChild(picture);
}

SpritePtr ExporterSupport::addSpriteFromPackage(const std::string& documentName, int index,
                                                const IPackagePtr& libraryBacking, rt::DisplayObject& target,
                                                const std::string& name, const std::string& assetId,
                                                const std::string& blendMode, double x, double y,
                                                double pivotX, double pivotY, double alpha, bool visible,
                                                bool interactive, bool correct) {
  auto object = std::make_shared<InteractiveSprite>();
  setUpPicture(*object, documentName, index, name, blendMode, x, y, pivotX, pivotY, alpha, visible,
               interactive, correct);
  target.addChild(object);
  // The pointer is passed on by value, so it stays null here when there is no picture, even though
  // attachPicture puts an empty bitmap in its place; the test for words below relies on that.
  auto picture = libraryBacking ? libraryBacking->createBitmap(assetId) : nullptr;
  attachPicture(*object, picture, pivotX, pivotY);
  object->_itemName = assetId;
  // Words are attached only over a picture with pixels, since their box is the bitmap's own size,
  // shifted by the pivot like the bitmap so that both cover the same area.
  if (const auto* words = PictureWords::find(assetId); words && picture && picture->bitmapData())
    PictureWords::attach(object, *words, -pivotX, -pivotY, picture->bitmapData()->width(),
                         picture->bitmapData()->height());
  return object;
}

SpritePtr ExporterSupport::addSpriteFromEscapePackage(const std::string& documentName, int index,
                                                      const IPackagePtr& escapePackageBacking,
                                                      rt::DisplayObject& target, const std::string& name,
                                                      int assetId, const std::string& blendMode, double x,
                                                      double y, double pivotX, double pivotY, double alpha,
                                                      bool visible, bool interactive, bool correct) {
  auto object = std::make_shared<InteractiveSprite>();
  setUpPicture(*object, documentName, index, name, blendMode, x, y, pivotX, pivotY, alpha, visible,
               interactive, correct);
  target.addChild(object);
  attachPicture(*object, escapePackageBacking ? escapePackageBacking->createBitmap(assetId) : nullptr, pivotX,
                pivotY);
  return object;
}

SpritePtr ExporterSupport::addSprite(const std::string& documentName, int index, rt::DisplayObject& target,
                                     const std::string& name, const rt::BitmapDataPtr& colour,
                                     const rt::BitmapDataPtr& mask, const std::string& blendMode, double x,
                                     double y, double pivotX, double pivotY, double alpha, bool visible,
                                     bool interactive, bool correct) {
  auto object = std::make_shared<InteractiveSprite>();
  setUpPicture(*object, documentName, index, name, blendMode, x, y, pivotX, pivotY, alpha, visible,
               interactive, correct);
  target.addChild(object);
  rt::BitmapDataPtr pixels = colour;
  // With a mask the pixels come from a new combined bitmap; colour may be null here, which leaves
  // a picture made from the mask alone. Without a mask the bitmap gets the caller's own pointer,
  // not a copy made here.
  if (mask) pixels = std::make_shared<MaskedBitmapData>(colour.get(), *mask);
  attachPicture(*object, std::make_shared<rt::Bitmap>(pixels), pivotX, pivotY);
  return object;
}

void ExporterSupport::setUpArea(InteractiveSprite& object, const std::string& documentName, int index,
                                const std::string& name, double x, double y, bool visible, bool interactive,
                                bool correct) {
  identify(object, documentName, index, name);
  // Unlike in setUpPicture the pivot is not added, so x and y are where the pivot lies in the
  // parent. An area at x = 100 with pivotX = 30 has its left edge at 70.
  object.setX(x);
  object.setY(y);
  object.setEnabledStartState(visible);
  setClicks(object, interactive);
  object.isCorrect = correct;
}

SpritePtr ExporterSupport::addQuad(const std::string& documentName, int index, rt::DisplayObject& target,
                                   const std::string& name, double x, double y, double width, double height,
                                   double pivotX, double pivotY, bool visible, bool interactive,
                                   bool correct) {
  auto object = std::make_shared<InteractiveSprite>();
  setUpArea(*object, documentName, index, name, x, y, visible, interactive, correct);
  // Opacity 0: nothing shows, but the rectangle takes clicks.
  object->graphics().beginFill(AREA_FILL, 0);
  object->graphics().drawRect(-pivotX, -pivotY, width, height);
  object->graphics().endFill();
  target.addChild(object);
  return object;
}

SpritePtr ExporterSupport::addPolygon(const std::string& documentName, int index, rt::DisplayObject& target,
                                      const std::string& name, double x, double y,
                                      const std::vector<double>& points, double pivotX, double pivotY,
                                      bool visible, bool interactive, bool correct) {
  auto object = std::make_shared<InteractiveSprite>();
  setUpArea(*object, documentName, index, name, x, y, visible, interactive, correct);
  std::vector<rt::Point> corners;
  // Takes the numbers in pairs; a last one without a partner is dropped, so 7 values give 3
  // corners. Writing the test as i + 1 < size also keeps an empty list from wrapping round below
  // zero.
  for (size_t i = 0; i + 1 < points.size(); i += 2)
    corners.push_back({points[i] - pivotX, points[i + 1] - pivotY});
  object->graphics().beginFill(AREA_FILL, 0);
  object->graphics().drawPolygon(corners);
  object->graphics().endFill();
  target.addChild(object);
  return object;
}

SpritePtr ExporterSupport::addDummy(const std::string& documentName, int index, rt::DisplayObject& target,
                                    const std::string& name, bool visible, double x, double y,
                                    bool mouseChildren) {
  // Set up by hand because setClicks would always shut the children out, while a group may let
  // them take clicks themselves.
  auto object = std::make_shared<InteractiveSprite>();
  object->documentName = documentName;
  object->index = index;
  object->setX(x);
  object->setY(y);
  object->setName(name);
  object->setEnabledStartState(visible);
  object->setMouseChildren(mouseChildren);
  object->setMouseEnabled(true);
  object->setButtonMode(true);
  object->isDummy = true;
  target.addChild(object);
  return object;
}

TextPtr ExporterSupport::addText(const std::string& documentName, int index, rt::DisplayObject& target,
                                 const std::string& name, const std::string& text, const std::string& font,
                                 double x, double y, double width, double height, double pivotX,
                                 double pivotY, const std::string& blendMode, double alpha, bool visible,
                                 bool interactive, bool correct) {
  auto caption = std::make_shared<ExporterTextField>();
  setUpPicture(*caption, documentName, index, name, blendMode, x, y, pivotX, pivotY, alpha, visible,
               interactive, correct);
  target.addChild(caption);
  ExporterTextField* self = caption.get();  // the listener lives on the caption itself
  // The raw pointer avoids a cycle: a shared one held by the caption's own listener would keep the
  // caption alive for good. The font name and box are captured by value because the listener runs
  // long after this call returns.
  caption->addEventListener(rt::EventType::CHANGE, [self, font, width, height, pivotX, pivotY](rt::Event&) {
    drawCaption(*self, font, width, height, pivotX, pivotY);
  });
  // Has to follow the listener's registration, since nothing here calls drawCaption directly and
  // the first drawing comes from this change.
  caption->setText(text);
  return caption;
}

void ExporterSupport::drawCaption(ExporterTextField& caption, const std::string& font, double width,
                                  double height, double pivotX, double pivotY) {
  // Clears the previous drawing first, or old and new text would lie on top of each other. Any
  // other child added to the caption goes with it at the next change.
  caption.removeChildren();
  // Looked up at each change, so a later registration applies from the next one.
  auto registered = _fonts.find(font);
  // A name registered with an empty function counts as unregistered and falls back to the default,
  // since calling an empty std::function would throw.
  rt::DisplayObjectPtr drawing = registered != _fonts.end() && registered->second
                                     ? registered->second(caption.text(), width, height)
                                     : defaultRenderer(caption.text(), width, height);
  // A renderer may return null; the caption then stays empty until its next change.
  if (!drawing) return;
  drawing->setName("bitmap");
  // Subtracts from the position the renderer chose instead of overwriting it, so a drawing
  // returned at x = 5 with pivotX = 30 ends up at -25.
  drawing->setX(drawing->x() - pivotX);
  drawing->setY(drawing->y() - pivotY);
  caption.addChild(drawing);
}

// A second registration under the same name replaces the first. Captions already drawn keep their
// look until their text changes.
void ExporterSupport::registerFont(const std::string& name, TextRenderer renderer) {
  _fonts[name] = std::move(renderer);
}

void ExporterSupport::clearFonts() {
  _fonts.clear();
}

rt::DisplayObjectPtr ExporterSupport::defaultRenderer(const std::string& text, double width, double height) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.color = DEFAULT_TEXT_COLOUR;
  field->setDefaultTextFormat(format);
  field->setBoxSize(width, height);
  field->setSelectable(false);
  field->setBorder(true);
  field->setBorderColor(DEFAULT_BORDER_COLOUR);
  field->setText(text);
  return field;
}

void ExporterSupport::dispose(rt::DisplayObject& document) {
  // A copy of the list, so the loop stays valid if disposing a child alters the document's
  // children, and each child stays alive until the loop is done.
  const auto children = document.children();
  for (const auto& child : children) {
    // Children of other types are not disposed, only removed below with the rest.
    if (auto* object = dynamic_cast<InteractiveSprite*>(child.get())) object->dispose();
  }
  document.removeChildren();
}

double ExporterSupport::pulseAnimation(const std::string& ease, double time, double min, double max,
                                       double speed, double offset) {
  // The sine is first brought from -1..1 to 0..1, then stretched to min..max. With min 0.2, max 1,
  // and time and offset 0, the result is 0.5 * 0.8 + 0.2 = 0.6, the midpoint. The offset is in
  // radians and lets objects sharing one clock pulse out of step.
  if (ease == "sin") return (std::sin(time * speed + offset) * 0.5 + 0.5) * (max - min) + min;
  // Logged at every call, so an unknown ease used once a frame writes a line each frame. The 0
  // returned ignores min and may lie outside the range asked for.
  rt::Log::write("NOTE(Varnek): animation ease not found : " + ease);
  return 0;
}

}  // namespace qg
