#include "bridge/command_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace vantro::bridge {
namespace {
using namespace std::chrono_literals;

// Collects answers in the order the queue delivers them.
struct Answers {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::string> values;

  CommandQueue::Completion collect() {
    return [this](const CommandResult& result) {
      std::lock_guard lock(mutex);
      values.push_back(result.ok() ? result.value().get<std::string>() : "error: " + result.error());
      arrived.notify_all();
    };
  }
  bool waitFor(std::size_t count) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, 10s, [&] { return values.size() >= count; });
  }
};

TEST(CommandQueue, RunsCommandsOneAtATimeInArrivalOrder) {
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  CommandRegistry registry;
  registry.add("echo", {"value", "delayMs"}, [&](const CommandArgs& args) {
    if (running.fetch_add(1) != 0) overlapped = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(args.string("delayMs"))));
    running.fetch_sub(1);
    return CommandResult::success(args.string("value"));
  });
  CommandQueue queue(registry);
  Answers answers;
  // The first command is the slowest: a queue that ran them in parallel would answer it last.
  const int delays[] = {60, 1, 20, 0, 5};
  for (int i = 0; i < 5; ++i) {
    queue.submit("echo", Json{{"value", std::to_string(i)}, {"delayMs", std::to_string(delays[i])}}.dump(),
                 answers.collect());
  }
  queue.submit("missing", "{}", answers.collect());
  ASSERT_TRUE(answers.waitFor(6));
  EXPECT_EQ(answers.values, (std::vector<std::string>{"0", "1", "2", "3", "4", "error: unknown host command `missing`"}));
  EXPECT_FALSE(overlapped);
}

TEST(CommandQueue, RunsCommandsOffTheSubmittingThread) {
  CommandRegistry registry;
  std::promise<void> release;
  auto released = release.get_future().share();
  std::thread::id commandThread;
  registry.add("block", {}, [&](const CommandArgs&) {
    commandThread = std::this_thread::get_id();
    released.wait();  // a long download, say
    return CommandResult::success("done");
  });
  CommandQueue queue(registry);
  Answers answers;
  queue.submit("block", "{}", answers.collect());
  // submit() came back while the command is still blocked: the caller (the GUI) stays free.
  release.set_value();
  ASSERT_TRUE(answers.waitFor(1));
  EXPECT_EQ(answers.values.front(), "done");
  EXPECT_NE(commandThread, std::this_thread::get_id());
}

}  // namespace
}  // namespace vantro::bridge
