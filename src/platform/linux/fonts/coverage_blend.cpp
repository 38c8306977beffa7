/*
 * Draws text coverage onto 32-bit pixels. blend_coverage mixes one colour into the target through
 * an 8-bit coverage image, and fill_covered paints solid rectangles such as underlines. Both first
 * cut their work to `visible`, so the inner loops never test bounds. Every pixel they write is
 * forced opaque.
 */
#include "platform/linux/fonts/coverage_blend.h"

namespace tessivar::fonts {

namespace {

// Pixels keep alpha in the top byte, red, green and blue below it; OR-ing this in makes a pixel
// opaque.
constexpr ui::Pixel kOpaque = 0xFF000000u;

// x / 255 rounded to nearest, exact for every x up to 255 * 255.
constexpr std::uint32_t divide_by_255(std::uint32_t x) {
  x += 128;
  // Adding the high byte back corrects the shift, which alone would divide by 256. Example: x =
  // 255 * 255 = 65025 becomes 65153, then 65153 + 254 = 65407, and 65407 >> 8 = 255.
  return (x + (x >> 8)) >> 8;
}

constexpr std::uint32_t mix(std::uint32_t source, std::uint32_t destination,
                            std::uint32_t coverage) {
  // The two weights add up to 255, so the sum never passes 255 * 255 and the division stays exact.
  // Example: source 255, destination 0, coverage 128 gives 32640 / 255 = 128.
  return divide_by_255(source * coverage + destination * (255 - coverage));
}

}  // namespace

void blend_coverage(ui::PixelView target, ui::Rect visible, ui::Point at, CoverageImage image,
                    ui::Pixel colour) {
  // The glyph's own rectangle cut to `visible`; the code below only touches pixels inside both.
  const ui::Rect area = visible.intersect({at.x, at.y, image.width, image.rows});
  if (area.empty()) return;

  const std::uint32_t red = ui::pixel_red(colour);
  const std::uint32_t green = ui::pixel_green(colour);
  const std::uint32_t blue = ui::pixel_blue(colour);
  const ui::Pixel solid = colour | kOpaque;

  for (int y = area.y; y < area.bottom(); ++y) {
    // The offset skips the coverage rows above `area` and the columns left of it. Example: at.x =
    // -3 and area.x = 0 skip the image's first three bytes of each row.
    const std::uint8_t* coverage =
        image.data + static_cast<std::ptrdiff_t>(y - at.y) * image.width + (area.x - at.x);
    ui::Pixel* pixel = target.row(y) + area.x;
    for (int i = 0; i < area.width; ++i) {
      const std::uint32_t a = coverage[i];
      // Zero coverage leaves the pixel alone, and full coverage writes the colour with no
      // arithmetic.
      if (a == 0) continue;
      if (a == 255) {
        pixel[i] = solid;
        continue;
      }
      const ui::Pixel old = pixel[i];
      pixel[i] = kOpaque | (mix(red, ui::pixel_red(old), a) << 16) |
                 (mix(green, ui::pixel_green(old), a) << 8) | mix(blue, ui::pixel_blue(old), a);
    }
  }
}

// Writes the opaque colour over every pixel of `area` inside `visible`, with no mixing.
void fill_covered(ui::PixelView target, ui::Rect visible, ui::Rect area, ui::Pixel colour) {
  const ui::Rect painted = visible.intersect(area);
  const ui::Pixel solid = colour | kOpaque;
  for (int y = painted.y; y < painted.bottom(); ++y) {
    ui::Pixel* pixel = target.row(y) + painted.x;
    for (int i = 0; i < painted.width; ++i) pixel[i] = solid;
  }
}

}  // namespace tessivar::fonts
