#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "export/objects/ExporterTextField.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"
#include "util/packageFormats/IPackage.h"

namespace qg {

// The builders every document calls, one per kind of object. Each makes one object,
// sets it up, adds it as the last child of target and returns it. Coordinates are in
// the parent's space.
class ExporterSupport {
 public:
  // Draws a caption's text in a box of width x height.
  using TextRenderer =
      std::function<rt::DisplayObjectPtr(const std::string& text, double width, double height)>;

  // A picture from a library package; asset ids are texts.
  static SpritePtr addSpriteFromPackage(const std::string& documentName, int index,
                                        const IPackagePtr& libraryBacking, rt::DisplayObject& target,
                                        const std::string& name, const std::string& assetId,
                                        const std::string& blendMode, double x, double y, double pivotX,
                                        double pivotY, double alpha, bool visible, bool interactive,
                                        bool correct);
  // A picture from an escape package; asset ids are numbers.
  static SpritePtr addSpriteFromEscapePackage(const std::string& documentName, int index,
                                              const IPackagePtr& escapePackageBacking,
                                              rt::DisplayObject& target, const std::string& name, int assetId,
                                              const std::string& blendMode, double x, double y, double pivotX,
                                              double pivotY, double alpha, bool visible, bool interactive,
                                              bool correct);
  // A picture that ships with the program: a colour picture, a mask (alpha from its
  // red channel), both, or neither (an empty picture).
  static SpritePtr addSprite(const std::string& documentName, int index, rt::DisplayObject& target,
                             const std::string& name, const rt::BitmapDataPtr& colour,
                             const rt::BitmapDataPtr& mask, const std::string& blendMode, double x, double y,
                             double pivotX, double pivotY, double alpha, bool visible, bool interactive,
                             bool correct);
  // An invisible rectangle that takes clicks (a hit area or a fixed click region).
  static SpritePtr addQuad(const std::string& documentName, int index, rt::DisplayObject& target,
                           const std::string& name, double x, double y, double width, double height,
                           double pivotX, double pivotY, bool visible, bool interactive, bool correct);
  // An invisible polygon through the points (x0, y0, x1, y1, ...).
  static SpritePtr addPolygon(const std::string& documentName, int index, rt::DisplayObject& target,
                              const std::string& name, double x, double y, const std::vector<double>& points,
                              double pivotX, double pivotY, bool visible, bool interactive, bool correct);
  // A group container; it always takes clicks, its children only with mouseChildren.
  static SpritePtr addDummy(const std::string& documentName, int index, rt::DisplayObject& target,
                            const std::string& name, bool visible = true, double x = 0, double y = 0,
                            bool mouseChildren = false);
  // A caption drawn by the renderer registered for font (the default one when none
  // is), again whenever its text changes.
  static TextPtr addText(const std::string& documentName, int index, rt::DisplayObject& target,
                         const std::string& name, const std::string& text, const std::string& font, double x,
                         double y, double width, double height, double pivotX, double pivotY,
                         const std::string& blendMode, double alpha, bool visible, bool interactive,
                         bool correct);

  static void registerFont(const std::string& name, TextRenderer renderer);
  // Forgets every registered renderer (tests).
  static void clearFonts();
  // A text field of exactly width x height, not selectable, white border, magenta
  // text: what a caption with an unknown font shows.
  static rt::DisplayObjectPtr defaultRenderer(const std::string& text, double width, double height);

  // Disposes every direct child of the document that is a document object, then
  // removes all its children. The document keeps its fields.
  static void dispose(rt::DisplayObject& document);

  // For ease "sin": (sin(time * speed + offset) * 0.5 + 0.5) * (max - min) + min;
  // any other ease is logged and gives 0.
  static double pulseAnimation(const std::string& ease, double time, double min, double max, double speed,
                               double offset);

 private:
  static void setUpPicture(InteractiveSprite& object, const std::string& documentName, int index,
                           const std::string& name, const std::string& blendMode, double x, double y,
                           double pivotX, double pivotY, double alpha, bool visible, bool interactive,
                           bool correct);
  static void attachPicture(InteractiveSprite& object, rt::BitmapPtr picture, double pivotX, double pivotY);
  static void setUpArea(InteractiveSprite& object, const std::string& documentName, int index,
                        const std::string& name, double x, double y, bool visible, bool interactive,
                        bool correct);
  static void drawCaption(ExporterTextField& caption, const std::string& font, double width, double height,
                          double pivotX, double pivotY);

  static inline std::map<std::string, TextRenderer> _fonts;
};

}  // namespace qg
