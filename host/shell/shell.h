#pragma once
#include "app/configuration.h"
#include "bridge/command_registry.h"

namespace vantro::shell {

// Creates the application, the window and its web view, loads the app page and runs the
// event loop until the window closes. Returns the loop's exit code.
int runShell(int& argc, char** argv, const app::AppConfiguration& configuration,
             const bridge::CommandRegistry& commands);

}  // namespace vantro::shell
