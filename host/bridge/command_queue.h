#pragma once
// Runs host commands one at a time, in arrival order, on a worker thread of its own, so a
// long command (a download) never freezes the window. Each answer goes to the request's
// completion callback on the worker thread; the shell forwards it to the GUI thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "bridge/command_registry.h"
#include "platform/native_thread.h"

namespace vantro::bridge {

class CommandQueue {
 public:
  using Completion = std::function<void(const CommandResult&)>;

  // The registry must outlive the queue. Throws when the worker thread cannot start.
  explicit CommandQueue(const CommandRegistry& registry);
  ~CommandQueue();  // finishes the running command, drops the rest, joins
  CommandQueue(const CommandQueue&) = delete;
  CommandQueue& operator=(const CommandQueue&) = delete;

  void submit(std::string name, std::string argsJson, Completion completion);

 private:
  struct Request {
    std::string name;
    std::string argsJson;
    Completion completion;
  };
  void run();

  const CommandRegistry& registry_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> pending_;
  bool stopping_ = false;
  platform::NativeThread worker_;
};

}  // namespace vantro::bridge
