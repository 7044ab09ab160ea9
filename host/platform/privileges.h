#pragma once

namespace vantro::platform {

// True for the superuser. Chromium's sandbox cannot start as root, so the shell has to
// know. (Windows has no such restriction: its backend answers false.)
bool runningAsRoot();

}  // namespace vantro::platform
