// Placeholder labels: as large as they fit, broken between words only.
#include <gtest/gtest.h>

#include "runtime/PixelPainter.h"

using rt::PixelPainter;

TEST(PixelPainterLabels, LabelsBreakBetweenWordsAtTheLargestScaleThatFits) {
  struct Case {
    const char* label;
    int width, height;
    int scale;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Inventory", 94, 700, 1, {"Inventory"}},  // smaller rather than "Inve ntory"
      {"Help", 74, 14, 2, {"Help"}},
      {"Back", 74, 74, 3, {"Back"}},
      {"bucketRope", 84, 84, 2, {"bucket", "Rope"}},  // a camelCase hump is a word break
      {"Diamonds Answers", 96, 40, 2, {"Diamonds", "Answers"}},
      {"rope", 84, 84, 3, {"rope"}},
      {"abcdefghijklmnopqrstuvwxyz", 40, 100, 1, {"abcdef", "ghijkl", "mnopqr", "stuvwx", "yz"}},  // cut
      {"far too tall", 80, 3, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto layout = PixelPainter::layoutLabel(c.label, c.width, c.height);
    EXPECT_EQ(layout.scale, c.scale);
    EXPECT_EQ(layout.lines, c.lines);
    for (const auto& line : layout.lines) EXPECT_LE(PixelPainter::textWidth(line, layout.scale), c.width);
  }
}
