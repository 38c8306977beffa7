#include "ui/keyboard_reach.h"

#include <algorithm>
#include <cstdlib>

#include "ui/accessibility/accessible_tree.h"
#include "ui/application.h"
#include "ui/virtual_keys.h"

namespace tessivar::ui {
namespace {

// The mark is four lines wide (the painter draws them), across the tile's edge: two lines
// outside the tile and two inside it, so that a tile against the canvas's edge, which clips
// what lies outside it, still shows half the mark on every side. Inside, the lines end well
// short of the captions, which stand a whole 8-pixel block in from the edge.
constexpr int kMarkLinesOutside = 2;

bool clickable_picture(const Form& form, const Control& c) {
  return c.kind() == ControlKind::Image && form.handler(&c, Event::Click) != nullptr;
}

// More than half of it shows inside every container's clip.
bool mostly_shows(const Control& c) {
  const Rect outer = c.outer_rect();
  const Rect shown = c.visible_rect();
  const long long whole = static_cast<long long>(outer.width) * outer.height;
  const long long part = static_cast<long long>(shown.width) * shown.height;
  return whole > 0 && !shown.empty() && 2 * part > whole;
}

long long squared_distance(Point a, Point b) {
  const long long dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

Point centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

std::optional<Direction> direction_of(std::int16_t key_code) {
  switch (key_code) {
    case vk::kLeft: return Direction::Left;
    case vk::kRight: return Direction::Right;
    case vk::kUp: return Direction::Up;
    case vk::kDown: return Direction::Down;
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<Control*> reachable_tiles(const Form& form) {
  std::vector<Control*> tiles;
  for (const auto& c : form.controls()) {
    if (clickable_picture(form, *c) && mostly_shows(*c)) tiles.push_back(c.get());
  }
  std::stable_sort(tiles.begin(), tiles.end(), [](const Control* a, const Control* b) {
    const Rect ra = a->outer_rect(), rb = b->outer_rect();
    return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
  });
  return tiles;
}

Control* tile_focus(const Form& form) {
  const std::vector<Control*> tiles = reachable_tiles(form);
  if (tiles.empty()) return nullptr;
  Control* last = form.remembered_tile_focus();
  if (last == nullptr) return tiles.front();
  if (std::find(tiles.begin(), tiles.end(), last) != tiles.end()) return last;
  const Point from = centre(last->outer_rect());
  return *std::min_element(tiles.begin(), tiles.end(), [&](const Control* a, const Control* b) {
    return squared_distance(centre(a->outer_rect()), from) <
           squared_distance(centre(b->outer_rect()), from);
  });
}

bool tile_focus_drawn(const Form& form) {
  const Control* focused = form.focused();
  return form.focus_cues_shown() && focused != nullptr &&
         focused->kind() == ControlKind::PictureBox;
}

Rect focus_mark_around(const Control& tile) {
  return tile.outer_rect().inset(-kMarkLinesOutside * line_pixels(tile.form().dpi()));
}

Rect tile_focus_mark(const Form& form) {
  if (!tile_focus_drawn(form)) return {};
  const Control* tile = tile_focus(form);
  return tile == nullptr ? Rect{} : focus_mark_around(*tile);
}

bool reveals_focus(std::int16_t key_code) {
  return key_code == vk::kTab || key_code == vk::kMenu || direction_of(key_code).has_value();
}

void reach_by_key(Application& app, Form& form, std::int16_t key_code, std::int16_t shift,
                  bool repeat) {
  Control* current = tile_focus(form);
  // Ctrl and Alt combinations belong to the system and to shortcuts, not to moving about.
  const bool plain = (shift & (kCtrlMask | kAltMask)) == 0;
  const std::optional<Direction> direction = direction_of(key_code);
  if (plain && direction && current != nullptr) {
    const std::vector<Control*> tiles = reachable_tiles(form);
    std::vector<Rect> places;
    places.reserve(tiles.size());
    for (const Control* t : tiles) places.push_back(t->outer_rect());
    const auto next = nearest_in_direction(places, current->outer_rect(), *direction);
    form.remember_tile_focus(next ? tiles[*next] : current);
  } else if (plain && (key_code == vk::kReturn || key_code == vk::kSpace)) {
    // A held key starts its program once, not at every repeat.
    if (current != nullptr && !repeat) {
      form.remember_tile_focus(current);
      app.raise(form, current, Event::Click);
    }
  } else {
    // Any other key (Page Up and Page Down among them) may have moved the canvas: the tile focus
    // settles on the nearest tile that shows.
    form.remember_tile_focus(current);
  }
}

}  // namespace tessivar::ui
