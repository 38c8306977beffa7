// A compositor's changes of scale, each answered by the engine's resize at that scale.
#include <gtest/gtest.h>

#include "platform/wayland/scale_requests.h"

namespace tessivar::wayland {
namespace {

constexpr SurfaceScale k100{120, true};
constexpr SurfaceScale k150{180, true};

TEST(ScaleRequests, TwoChangesInOneBreathAreEachAnsweredAtTheirOwnScale) {
  // A window made at 150% is told 100% and then 150% before it has followed the first: the
  // second is a change too (back from 100%), and the window ends at 150%.
  ScaleRequests requests(k150);
  EXPECT_TRUE(requests.ask(k100));
  EXPECT_TRUE(requests.ask(k150));
  EXPECT_EQ(requests.take_for_resize(), k100);
  EXPECT_EQ(requests.take_for_resize(), k150);
  EXPECT_EQ(requests.latest(), k150);
}

TEST(ScaleRequests, TheSameScaleAgainIsNoChange) {
  ScaleRequests requests(k100);
  EXPECT_FALSE(requests.ask(k100));
  EXPECT_TRUE(requests.ask(k150));
  EXPECT_FALSE(requests.ask(k150));
  EXPECT_EQ(requests.take_for_resize(), k150);
  // A resize with no change waiting keeps the latest scale.
  EXPECT_EQ(requests.take_for_resize(), k150);
}

}  // namespace
}  // namespace tessivar::wayland
