/*
 * Turns SIGTERM, SIGINT and SIGHUP into a readable byte on a pipe, so an event loop can watch a
 * descriptor instead of acting inside a signal handler. The first call to
 * terminationRequestDescriptor creates the pipe and installs the handler, and
 * acknowledgeTerminationRequest drains whatever bytes are pending.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "platform/termination_signal.h"

namespace vantro::platform {
namespace {

// Assigned before sigaction runs, so the handler never fires while this is still -1.
int writeEnd = -1;

void onTerminationSignal(int) {
  const char byte = 1;
  // write() is async-signal-safe; a full pipe just means a request is already pending.
  [[maybe_unused]] auto ignored = write(writeEnd, &byte, 1);
}

}  // namespace

int terminationRequestDescriptor() {
  // A function-local static, so setup runs once, on the first call; a failed pipe2 is cached as -1
  // for good.
  static const int readEnd = [] {
    int ends[2];
    // Non-blocking ends keep the handler from stalling on a full pipe and let draining stop at
    // empty.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    return ends[0];
  }();
  return readEnd;
}

void acknowledgeTerminationRequest() {
  char drained[64];
  while (read(terminationRequestDescriptor(), drained, sizeof drained) > 0) {
  }
}

}  // namespace vantro::platform
