/*
 * Lays out and draws UTF-8 text with one chosen face and any faces borrowed for missing
 * characters. faces_ always has the chosen face at index 0, and borrowed faces are appended as
 * characters need them. Each character is resolved once to a GlyphSource, which records which face
 * and glyph draw it or that it is not drawn. Small code points are cached in a table and all
 * others in a map. lay_out walks the text, adds kerning between neighbours in the same face and
 * hands each glyph to a callback. measure and draw share that walk, and draw adds the underline
 * and strike-through from the chosen face.
 */
#include "platform/linux/fonts/freetype_font.h"

#include <algorithm>

#include "platform/linux/fonts/coverage_blend.h"
#include "platform/linux/fonts/face_matcher.h"
#include "platform/linux/fonts/utf8.h"

namespace tessivar::fonts {

namespace {

bool is_control(char32_t c) {
  // C0 controls, DEL and the C1 controls, for example a newline at 0x0A, are never drawn.
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Characters that shape or direct text but have no look of their own. When no face has them
// they are left out rather than shown as a missing-glyph box.
bool is_default_ignorable(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kRanges[] = {
      {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
      {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
      {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
      {0xE0000, 0xE0FFF},
  };
  // A linear scan over the ranges, each inclusive at both ends.
  return std::ranges::any_of(kRanges, [c](Range r) { return c >= r.first && c <= r.last; });
}

}  // namespace

FreeTypeFont::FreeTypeFont(std::shared_ptr<FontContext> context, FaceRequest request,
                           std::unique_ptr<SizedFace> chosen_face, int pixels_per_em,
                           TextDecorations decorations)
    : context_(std::move(context)),
      request_(std::move(request)),
      pixels_per_em_(pixels_per_em),
      decorations_(decorations) {
  // Index 0 is always the chosen face; metrics and decorations come from it.
  faces_.push_back(std::move(chosen_face));
}

ui::FontMetrics FreeTypeFont::metrics() const {
  return faces_.front()->metrics();
}

const FreeTypeFont::GlyphSource& FreeTypeFont::source_for(char32_t character) const {
  // `known` marks the table entries that have been worked out; others are resolved on first use.
  if (character < ascii_sources_.size()) {
    GlyphSource& source = ascii_sources_[character];
    if (!source.known) source = find_source(character);
    return source;
  }
  // try_emplace inserts a default entry, and the search runs only when the entry is new.
  auto [entry, inserted] = other_sources_.try_emplace(character);
  if (inserted) entry->second = find_source(character);
  return entry->second;
}

FreeTypeFont::GlyphSource FreeTypeFont::find_source(char32_t character) const {
  // The search order is: controls skipped, then the chosen face, then fallbacks best first, then
  // ignorable characters skipped. A character none of these covers falls back to glyph 0 of the
  // chosen face.
  if (is_control(character)) return {.known = true, .drawn = false};
  if (const unsigned index = faces_.front()->glyph_index(character); index != 0) {
    return {.face = 0, .index = index, .known = true};
  }

  GlyphSource found{.known = true};
  bool have = false;
  // Returning false moves on to the next covering face, and true stops the walk.
  context_->fallbacks_for(request_).for_each_covering(character, [&](const FaceLocation& location) {
    const auto face = borrowed_face(location);
    if (!face) return false;
    const unsigned index = faces_[*face]->glyph_index(character);
    if (index == 0) return false;  // the face's character list promised more than it has
    found.face = *face;
    found.index = index;
    have = true;
    return true;
  });
  if (have) return found;
  if (is_default_ignorable(character)) return {.known = true, .drawn = false};
  // Nothing on the machine draws it: the chosen face's missing-glyph box at least shows that
  // something is there.
  return {.face = 0, .index = 0, .known = true};
}

// Faces are compared by file and face index only, so a face already borrowed or already chosen is
// reused. Otherwise it is opened, sized and appended, and its index in faces_ is returned.
std::optional<std::uint16_t> FreeTypeFont::borrowed_face(const FaceLocation& location) const {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->location() == location) return static_cast<std::uint16_t>(i);
  }
  auto face = context_->open_face(location);
  if (!face) return std::nullopt;
  // Only bold and oblique are decided here; no width scale is passed, unlike open_at.
  const Synthesis synthesis{needs_synthetic_bold(request_, location),
                            needs_synthetic_oblique(request_, location)};
  auto sized = SizedFace::create(std::move(face), pixels_per_em_, synthesis);
  if (!sized) return std::nullopt;
  faces_.push_back(std::move(sized));
  return static_cast<std::uint16_t>(faces_.size() - 1);
}

template <typename Place>
int FreeTypeFont::lay_out(std::string_view utf8, Place&& place) const {
  int pen = 0;
  const GlyphSource* previous = nullptr;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const GlyphSource& source = source_for(next_code_point(utf8, pos));
    // A skipped character adds no advance, and `previous` still names the last drawn glyph, so
    // kerning pairs across it.
    if (!source.drawn) continue;
    SizedFace& face = *faces_[source.face];
    // Kerning pairs only exist within one face.
    if (previous != nullptr && previous->face == source.face) {
      // Example: in "AV" from one face, the pair adjustment moves the pen before V is placed.
      pen += face.kerning(previous->index, source.index);
    }
    const GlyphImage& image = face.glyph(source.index);
    place(face, image, pen);
    // The advance is added after `place`, so the callback sees the pen at the glyph's own origin.
    pen += image.advance;
    previous = &source;
  }
  return pen;
}

int FreeTypeFont::measure(std::string_view utf8) const {
  // The same walk with a callback that does nothing: the width in pixels including kerning.
  return lay_out(utf8, [](const SizedFace&, const GlyphImage&, int) {});
}

std::int64_t FreeTypeFont::design_width(std::string_view utf8) const {
  // Sums the unscaled advances in 64 bits, with no kerning applied.
  std::int64_t width = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const GlyphSource& source = source_for(next_code_point(utf8, pos));
    if (source.drawn) width += faces_[source.face]->design_advance(source.index);
  }
  return width;
}

void FreeTypeFont::draw(ui::PixelView target, ui::Rect clip, ui::Point origin,
                        std::string_view utf8, ui::Pixel colour) const {
  // Everything below writes only inside both the clip and the target.
  const ui::Rect visible = clip.intersect(target.bounds());
  if (visible.empty() || utf8.empty()) return;

  const int advance = lay_out(utf8, [&](const SizedFace& face, const GlyphImage& image, int pen) {
    // Glyphs with an empty bitmap, such as a space, only move the pen.
    if (image.width == 0) return;
    // `origin` is on the baseline: `top` lifts the bitmap above it, and `left` shifts it from the
    // pen.
    blend_coverage(target, visible, {origin.x + pen + image.left, origin.y - image.top},
                   {face.coverage(image), image.width, image.rows}, colour);
  });

  // Decorations always use the chosen face's stroke metrics, even when glyphs were borrowed.
  const SizedFace& chosen = *faces_.front();
  for (const auto& [wanted, stroke] : {std::pair{decorations_.underline, chosen.underline()},
                                       std::pair{decorations_.strikeout, chosen.strikeout()}}) {
    if (!wanted) continue;
    // Each stroke spans the whole laid-out advance, starting at the origin's x.
    fill_covered(target, visible, {origin.x, origin.y + stroke.offset, advance, stroke.thickness},
                 colour);
  }
}

}  // namespace tessivar::fonts
