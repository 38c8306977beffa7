#include "platform/linux/activation_tokens.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessivar::platform {
namespace {

// Both tokens leave the environment whichever is used, so that a started program inherits
// neither; an empty one is as good as none.
TEST(ActivationTokens, BothLeaveTheEnvironmentSoThatStartedProgramsDoNotInheritThem) {
  setenv("DESKTOP_STARTUP_ID", "launcher-42_TIME1234", 1);
  setenv("XDG_ACTIVATION_TOKEN", "", 1);
  const ActivationTokens first = take_activation_tokens();
  EXPECT_EQ(first.startup_id, "launcher-42_TIME1234");
  EXPECT_EQ(first.xdg_activation, std::nullopt);
  EXPECT_EQ(std::getenv("DESKTOP_STARTUP_ID"), nullptr);
  EXPECT_EQ(std::getenv("XDG_ACTIVATION_TOKEN"), nullptr);

  setenv("XDG_ACTIVATION_TOKEN", "token-7", 1);
  const ActivationTokens second = take_activation_tokens();
  EXPECT_EQ(second.startup_id, std::nullopt);
  EXPECT_EQ(second.xdg_activation, "token-7");
  EXPECT_EQ(std::getenv("XDG_ACTIVATION_TOKEN"), nullptr);
}

}  // namespace
}  // namespace tessivar::platform
