#pragma once
#include <string>

namespace vantro::platform {

// Hands an address to the user's default browser without a shell in between; false when
// the helper program cannot be started. The caller decides which addresses are allowed.
bool openInSystemBrowser(const std::string& url);

}  // namespace vantro::platform
