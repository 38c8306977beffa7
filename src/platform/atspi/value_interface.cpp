// org.a11y.atspi.Value: a scroll bar's place between its ends, read only: the canvas moves by
// its keys and its bar, never by a value set from outside.
#include "platform/atspi/atspi_interfaces.h"

namespace tessivar::atspi {
namespace {

const ui::AccessibleRange& range_of(const Request& r) { return *r.target.node->range; }

void minimum(MessageWriter& out, const Request& r) { out.real(range_of(r).minimum); }
void maximum(MessageWriter& out, const Request& r) { out.real(range_of(r).maximum); }
void current(MessageWriter& out, const Request& r) { out.real(range_of(r).value); }
void increment(MessageWriter& out, const Request&) { out.real(1.0); }

constexpr PropertyRow kProperties[] = {
    {"MinimumValue", "d", minimum},
    {"MaximumValue", "d", maximum},
    {"MinimumIncrement", "d", increment},
    {"CurrentValue", "d", current},
};

bool ranged(const Target& t) { return !t.is_root() && t.node->range.has_value(); }

}  // namespace

const InterfaceTable& value_interface() {
  static const InterfaceTable table{"org.a11y.atspi.Value", ranged, {}, kProperties};
  return table;
}

}  // namespace tessivar::atspi
