/*
 * Tests NativeThread::start, which takes a name and stack size plus a body. It returns a value
 * that is false on success and an error when the thread cannot be created. The checks read pthread
 * attributes from inside the thread.
 */
#include "platform/native_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <limits>

namespace vantro::platform {
namespace {

TEST(NativeThread, RunsWithTheRequestedNameAndStackSize) {
  char name[16] = {};
  std::size_t stackSize = 0;
  NativeThread thread;
  // The body reads its own kernel name and actual stack size, so the check sees what the system
  // applied and not what was asked for.
  ASSERT_FALSE(thread.start({"create-generated-configuration", 8 * 1024 * 1024}, [&] {
    pthread_getname_np(pthread_self(), name, sizeof name);
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stackSize);
    pthread_attr_destroy(&attributes);
  }));
  thread.join();
  EXPECT_STREQ(name, "create-generate");  // the kernel keeps 15 characters
  EXPECT_GE(stackSize, 8u * 1024 * 1024);
}

TEST(NativeThread, ReportsAStackTheSystemCannotGive) {
  bool ran = false;
  NativeThread thread;
  // Half of the largest size_t is a stack no system can give: start must report an error, leave
  // nothing to join and never run the body.
  const auto error = thread.start({"too-big", std::numeric_limits<std::size_t>::max() / 2}, [&] { ran = true; });
  EXPECT_TRUE(error);
  EXPECT_FALSE(thread.joinable());
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace vantro::platform
