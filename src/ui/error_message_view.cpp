#include "ui/error_message_view.h"

#include <algorithm>

#include "ui/paint/text_layout.h"
#include "ui/raster/edges.h"
#include "ui/raster/fill.h"

namespace tessivar::ui {

namespace {

// The message box's layout in the standard dialog units of 96 dpi, scaled to the density.
constexpr int kMargin = 12;
constexpr int kMaxTextWidth = 420;
constexpr int kMinTextWidth = 200;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr std::string_view kOk = "OK";

constexpr std::int16_t kEnter = 0x0D;
constexpr std::int16_t kEscape = 0x1B;
constexpr std::int16_t kSpace = 0x20;

}  // namespace

ErrorMessageView::ErrorMessageView(const Font& font, std::string_view message, int dpi,
                                   ThemeColours theme)
    : font_(font), dpi_(dpi), theme_(theme), margin_(standard_pixels(kMargin, dpi)) {
  // Broken as a label's caption is, so that it breaks at the same words on every backend and
  // density.
  int text_width = 0;
  for (const TextLine& line :
       break_into_lines(font, message, standard_pixels(kMaxTextWidth, dpi))) {
    lines_.emplace_back(line.text);
    text_width = std::max(text_width, font.measure(line.text));
  }
  const int width = std::max(text_width, standard_pixels(kMinTextWidth, dpi)) + 2 * margin_;
  const int text_height = static_cast<int>(lines_.size()) * font.metrics().line_height;
  const Size button{standard_pixels(kButtonWidth, dpi), standard_pixels(kButtonHeight, dpi)};
  size_ = {width, margin_ + text_height + margin_ + button.height + margin_};
  button_ = {(width - button.width) / 2, size_.height - margin_ - button.height, button.width,
             button.height};
}

void ErrorMessageView::paint(PixelView target) const {
  const Rect all = target.bounds();
  fill_rect(target, all, all, theme_.face);
  const FontMetrics metrics = font_.metrics();
  int baseline = margin_ + metrics.ascent;
  for (const std::string& line : lines_) {
    font_.draw(target, all, {margin_, baseline}, line, theme_.button_text);
    baseline += metrics.line_height;
  }

  // The default button: a black line round it, and inside that the raised edge of a push button,
  // or while it is held down a flat shadow line, its caption one line down and to the right.
  const int line = line_pixels(dpi_);
  draw_bevel_ring(target, button_, all, make_pixel(0, 0, 0), make_pixel(0, 0, 0), line);
  const Rect inside = button_.inset(line);
  fill_rect(target, inside, all, theme_.face);
  if (looks_pressed()) {
    draw_bevel_ring(target, inside, all, theme_.shadow, theme_.shadow, line);
  } else {
    draw_raised_edge(target, inside, all, theme_, dpi_);
  }
  const int shift = looks_pressed() ? line : 0;
  const Point caption{
      button_.x + (button_.width - font_.measure(kOk)) / 2 + shift,
      button_.y + (button_.height - metrics.ascent - metrics.descent) / 2 + metrics.ascent + shift};
  font_.draw(target, inside.inset(line), caption, kOk, theme_.button_text);
}

ErrorMessageView::Outcome ErrorMessageView::button_down(Point at) {
  if (!button_.contains(at)) return Outcome::Nothing;
  held_ = true;
  over_button_ = true;
  return Outcome::ButtonChanged;
}

ErrorMessageView::Outcome ErrorMessageView::pointer_moved(Point at) {
  if (!held_ || button_.contains(at) == over_button_) return Outcome::Nothing;
  over_button_ = !over_button_;
  return Outcome::ButtonChanged;
}

ErrorMessageView::Outcome ErrorMessageView::button_up(Point at) {
  if (!held_) return Outcome::Nothing;
  held_ = false;
  if (button_.contains(at)) return Outcome::Dismissed;
  const bool looked_pressed = over_button_;
  over_button_ = false;
  return looked_pressed ? Outcome::ButtonChanged : Outcome::Nothing;
}

ErrorMessageView::Outcome ErrorMessageView::key_down(std::int16_t key_code) const {
  return key_code == kEnter || key_code == kEscape || key_code == kSpace ? Outcome::Dismissed
                                                                         : Outcome::Nothing;
}

}  // namespace tessivar::ui
