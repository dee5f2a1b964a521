/*
 * Keeps one table of captions by asset id and draws a caption over its picture as one text field
 * per loaded language. An entry looked up with find can go to attach, which builds each language's
 * string through text, lays it out with drawWords and then hands the picture to Language. The
 * parts are made once, from the languages loaded at that moment, so a language added later gets
 * none on that picture.
 */
#include "language/PictureWords.h"

#include <algorithm>

#include "language/Language.h"
#include "runtime/DisplayTypes.h"
#include "runtime/TextField.h"

namespace qg {

namespace {

constexpr uint32_t WORDS_COLOUR = 0xFFFFFF, OUTLINE_COLOUR = 0x000000;
constexpr double MAX_SIZE = 28, MIN_SIZE = 9, MARGIN = 4;

// One language's words, as large as fits the band, centred in it.
rt::DisplayObjectPtr drawWords(const std::string& text, double left, double top, double width,
                               double height) {
  // Seven tenths of the band's height, kept within 9 to 28: a band 30 high gives 21, one 10 high
  // gives 9 rather than 7.
  const double size = std::clamp(height * 0.7, MIN_SIZE, MAX_SIZE);
  auto field = rt::TextField::label("Arial", size, WORDS_COLOUR);
  field->setText(text);
  field->setAutoSize(rt::AutoSize::Left);
  rt::GlowFilter outline;
  outline.color = OUTLINE_COLOUR;
  outline.alpha = 1;
  outline.blurX = outline.blurY = 3;
  outline.strength = 4;
  outline.quality = 2;
  field->setFilters({outline});
  const double room = std::max(1.0, width - 2 * MARGIN);
  // Shrinks and never enlarges: a field 200 wide in a band of 108 has 100 of room and gets 0.5.
  // Both axes take the factor, so the letters keep their proportions.
  const double factor = field->width() > room ? room / field->width() : 1.0;
  field->setScaleX(factor);
  field->setScaleY(factor);
  field->setX(left + width / 2 - field->width() / 2);
  field->setY(top + height / 2 - field->height() / 2);
  field->setMouseEnabled(false);
  return field;
}

}  // namespace

// Works on a temporary only, so a chain of calls moves one value along instead of copying its
// pieces.
PictureWords::Words PictureWords::Words::andLine(std::string key) && {
  pieces.emplace_back(std::move(key), true);
  return std::move(*this);
}

PictureWords::Words PictureWords::Words::plus(std::string fixed) && {
  pieces.emplace_back(std::move(fixed), false);
  return std::move(*this);
}

PictureWords::Words PictureWords::Words::band(double bandTop, double bandHeight) && {
  top = bandTop;
  height = bandHeight;
  return std::move(*this);
}

PictureWords::Table& PictureWords::table() {
  // Built on first use, so static initialisers in other files can add words before main runs.
  static Table words;
  return words;
}

void PictureWords::add(const Table& words) {
  for (const auto& [id, entry] : words) table()[id] = entry;
}

void PictureWords::clear() {
  table().clear();
}

const PictureWords::Words* PictureWords::find(const std::string& assetId) {
  auto it = table().find(assetId);
  // Points into the table: a later add of the same id changes what it shows, and clear leaves it
  // dangling.
  return it == table().end() ? nullptr : &it->second;
}

std::string PictureWords::text(const Words& words, const std::string& language) {
  const auto& lines = Language::shared();
  std::string out;
  for (const auto& [piece, isLine] : words.pieces) out += isLine ? lines.textIn(language, piece) : piece;
  return out;
}

void PictureWords::attach(const rt::DisplayObjectPtr& picture, const Words& words, double left, double top,
                          double width, double height) {
  if (!picture || width <= 0 || height <= 0) return;
  const double bandTop = top + words.top;
  // The default height of -1 runs to the bottom: a top of 30 in a picture 100 high leaves 70.
  const double bandHeight = words.height < 0 ? height - words.top : words.height;
  auto& lines = Language::shared();
  auto languages = lines.loadedLanguages();
  // Without a loaded language one part is still made, under the empty name, and the test below
  // keeps it visible.
  if (languages.empty()) languages.push_back("");
  for (const auto& language : languages) {
    auto part = drawWords(text(words, language), left, bandTop, width, bandHeight);
    part->setName("wordsLanguage" + language);
    part->setVisible(language.empty() || language == lines.activeLanguage());
    picture->addChild(part);
  }
  lines.makeTranslatableSprite(picture);
}

}  // namespace qg
