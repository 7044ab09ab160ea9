/*
 * Runs submitted commands on one worker thread. submit appends to a mutex-guarded deque and wakes
 * the worker, and run takes requests front first and dispatches them outside the lock. The
 * destructor raises stopping_ and joins.
 */
#include "bridge/command_queue.h"

#include <stdexcept>

namespace vantro::bridge {
namespace {
// Commands may recurse through JSON and TLS libraries; give them a main-thread sized stack.
constexpr std::size_t kWorkerStackSize = 8 * 1024 * 1024;
}  // namespace

CommandQueue::CommandQueue(const CommandRegistry& registry) : registry_(registry) {
  // The mutex, condition and deque are already constructed when the body runs, so the worker may
  // use them at once.
  const auto error = worker_.start({"host-commands", kWorkerStackSize}, [this] { run(); });
  if (error) throw std::runtime_error("unable to start the host command thread: " + error.message());
}

CommandQueue::~CommandQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void CommandQueue::submit(std::string name, std::string argsJson, Completion completion) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(name), std::move(argsJson), std::move(completion)});
  }
  wake_.notify_one();
}

void CommandQueue::run() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      // Checked before the queue, so requests still pending at shutdown are dropped without a
      // completion call.
      if (stopping_) return;
      request = std::move(pending_.front());
      pending_.pop_front();
    }
    const CommandResult result = registry_.dispatchText(request.name, request.argsJson);
    if (request.completion) request.completion(result);
  }
}

}  // namespace vantro::bridge
