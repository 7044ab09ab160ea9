/*
 * Tests decideEngineEnvironment, which takes user Chromium flags, a remote-debugging port text and
 * whether the process runs as root. It returns the combined flag string, the sandbox decision, an
 * optional debugging address and warnings.
 */
#include "app/engine_environment.h"

#include <gtest/gtest.h>

namespace vantro::app {
namespace {

const std::string kOurArguments =
    "--disable-features=msWebOOUI,msPdfOOUI,msSmartScreenProtection --autoplay-policy=no-user-gesture-required";

TEST(EngineEnvironment, StartsWithOurArgumentsInOrderAndKeepsTheUsersAfterThem) {
  // With no input the flags are exactly our arguments, with nothing appended.
  EXPECT_EQ(decideEngineEnvironment({}).chromiumFlags, kOurArguments);
  EXPECT_EQ(decideEngineEnvironment({"--force-dark-mode", std::nullopt, false}).chromiumFlags,
            kOurArguments + " --force-dark-mode");
}

TEST(EngineEnvironment, DisablesTheSandboxOnlyForRootWithOneWarning) {
  const auto root = decideEngineEnvironment({std::nullopt, std::nullopt, true});
  EXPECT_TRUE(root.disableSandbox);
  EXPECT_EQ(root.chromiumFlags, kOurArguments + " --no-sandbox");
  EXPECT_EQ(root.warnings.size(), 1u);
  const auto user = decideEngineEnvironment({std::nullopt, std::nullopt, false});
  EXPECT_FALSE(user.disableSandbox);
  EXPECT_EQ(user.chromiumFlags.find("--no-sandbox"), std::string::npos);
  EXPECT_TRUE(user.warnings.empty());
}

TEST(EngineEnvironment, OpensRemoteDebuggingOnLoopbackOnlyForAValidPort) {
  EXPECT_FALSE(decideEngineEnvironment({}).remoteDebugging.has_value());
  EXPECT_EQ(decideEngineEnvironment({std::nullopt, "9222", false}).remoteDebugging, "127.0.0.1:9222");
  // Each value here is rejected with debugging left off and exactly one warning: empty, zero,
  // above 65535, a host with a port, trailing text, or a negative number.
  for (const char* bad : {"", "0", "65536", "0.0.0.0:9222", "9222 --x", "-1"}) {
    const auto environment = decideEngineEnvironment({std::nullopt, bad, false});
    EXPECT_FALSE(environment.remoteDebugging.has_value()) << bad;
    EXPECT_EQ(environment.warnings.size(), 1u) << bad;
  }
}

}  // namespace
}  // namespace vantro::app
