/*
 * Starts a pthread with a chosen stack size and name, handing it a heap context that the new
 * thread owns and frees. join waits once and clears the running flag, and the destructor joins
 * too.
 */
#include <pthread.h>

#include "platform/native_thread.h"

namespace vantro::platform {

struct NativeThread::Impl {
  pthread_t handle{};
  bool running = false;
};

namespace {

struct StartContext {
  std::string name;
  std::function<void()> task;
};

void* threadEntry(void* raw) {
  std::unique_ptr<StartContext> context(static_cast<StartContext*>(raw));
  // Linux thread names hold 15 characters plus the terminator, so longer names are cut to fit.
  pthread_setname_np(pthread_self(), context->name.substr(0, 15).c_str());
  context->task();
  return nullptr;
}

}  // namespace

NativeThread::NativeThread() : impl_(std::make_unique<Impl>()) {}

NativeThread::~NativeThread() { join(); }

std::error_code NativeThread::start(const ThreadOptions& options, std::function<void()> task) {
  if (impl_->running) return std::make_error_code(std::errc::resource_unavailable_try_again);
  pthread_attr_t attributes;
  if (int error = pthread_attr_init(&attributes)) return {error, std::generic_category()};
  // A stack size of 0 keeps the system default.
  int error = options.stackSize ? pthread_attr_setstacksize(&attributes, options.stackSize) : 0;
  auto context = std::make_unique<StartContext>(StartContext{options.name, std::move(task)});
  if (!error) error = pthread_create(&impl_->handle, &attributes, threadEntry, context.get());
  pthread_attr_destroy(&attributes);
  if (error) return {error, std::generic_category()};
  // Released only after pthread_create succeeded; on any earlier failure the unique_ptr frees the
  // context.
  context.release();  // owned by the thread now
  impl_->running = true;
  return {};
}

void NativeThread::join() {
  if (!impl_ || !impl_->running) return;
  pthread_join(impl_->handle, nullptr);
  impl_->running = false;
}

bool NativeThread::joinable() const { return impl_->running; }

}  // namespace vantro::platform
