#pragma once
// A joinable thread with an explicit stack size and a name visible to debuggers and `ps`.
// std::thread offers neither. Backends: linux/ (pthreads); Windows would use CreateThread
// with the stack size and SetThreadDescription.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace vantro::platform {

struct ThreadOptions {
  std::string name;  // Linux shows at most 15 characters
  std::size_t stackSize = 0;
};

class NativeThread {
 public:
  NativeThread();
  ~NativeThread();  // joins a thread that is still running
  NativeThread(const NativeThread&) = delete;
  NativeThread& operator=(const NativeThread&) = delete;

  // Starts `task`; an error code (and no thread) when the system refuses.
  std::error_code start(const ThreadOptions& options, std::function<void()> task);
  void join();
  bool joinable() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantro::platform
