#pragma once

namespace vantro::platform {

// A descriptor that turns readable once the system asks the process to end (SIGTERM,
// SIGINT, SIGHUP on Linux), so the event loop can quit the normal way and the web profile
// writes local storage to disk instead of losing its last seconds. -1 when unavailable.
// (Windows asks through window messages, which Qt already turns into a close.)
int terminationRequestDescriptor();
// Empties the descriptor once the request is being handled.
void acknowledgeTerminationRequest();

}  // namespace vantro::platform
