#pragma once
// How the web engine is started: its Chromium arguments, the sandbox and remote debugging.
// Qt WebEngine reads these from the environment when it initialises, so they are decided
// before any Qt object exists.
#include <optional>
#include <string>
#include <vector>

namespace vantro::app {

// The engine arguments the window configuration asks for, in this order.
inline constexpr const char* kEngineArguments[] = {
    "--disable-features=msWebOOUI,msPdfOOUI,msSmartScreenProtection",
    "--autoplay-policy=no-user-gesture-required",
};

struct EngineEnvironmentInput {
  std::optional<std::string> userChromiumFlags;     // QTWEBENGINE_CHROMIUM_FLAGS as found
  std::optional<std::string> remoteDebuggingPort;   // VANTRO_REMOTE_DEBUGGING_PORT
  bool runningAsRoot = false;
};

struct EngineEnvironment {
  std::string chromiumFlags;                        // for QTWEBENGINE_CHROMIUM_FLAGS
  bool disableSandbox = false;                      // done through chromiumFlags
  std::optional<std::string> remoteDebugging;       // "127.0.0.1:<port>" or none
  std::vector<std::string> warnings;                // one line each, for stderr
};

EngineEnvironment decideEngineEnvironment(const EngineEnvironmentInput& input);

// Reads the process environment, and writes the decision back into it.
EngineEnvironmentInput readEngineEnvironmentInput();
void applyEngineEnvironment(const EngineEnvironment& environment);

}  // namespace vantro::app
