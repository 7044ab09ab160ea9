#include "app/engine_environment.h"

#include <charconv>
#include <cstdlib>

#include "platform/privileges.h"

namespace vantro::app {
namespace {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<int> parsePort(const std::string& text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

EngineEnvironment decideEngineEnvironment(const EngineEnvironmentInput& input) {
  EngineEnvironment result;
  for (const char* argument : kEngineArguments) {
    if (!result.chromiumFlags.empty()) result.chromiumFlags += ' ';
    result.chromiumFlags += argument;
  }
  // The user's own flags come last so they can still override ours.
  if (input.userChromiumFlags && !input.userChromiumFlags->empty()) result.chromiumFlags += ' ' + *input.userChromiumFlags;

  if (input.runningAsRoot) {
    // As a flag rather than QTWEBENGINE_DISABLE_SANDBOX, which makes Qt print a line of its own.
    result.chromiumFlags += " --no-sandbox";
    result.disableSandbox = true;
    result.warnings.push_back("warning: running as root; the web view's sandbox is disabled");
  }

  if (input.remoteDebuggingPort) {
    if (const auto port = parsePort(*input.remoteDebuggingPort)) {
      // Loopback only: the debugging protocol gives full control over the page and its tokens.
      result.remoteDebugging = "127.0.0.1:" + std::to_string(*port);
    } else {
      result.warnings.push_back("warning: ignoring VANTRO_REMOTE_DEBUGGING_PORT=" + *input.remoteDebuggingPort +
                                " (not a port number)");
    }
  }
  return result;
}

EngineEnvironmentInput readEngineEnvironmentInput() {
  return {environmentValue("QTWEBENGINE_CHROMIUM_FLAGS"), environmentValue("VANTRO_REMOTE_DEBUGGING_PORT"),
          platform::runningAsRoot()};
}

void applyEngineEnvironment(const EngineEnvironment& environment) {
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", environment.chromiumFlags.c_str(), 1);
  // Remote debugging only ever through our own switch, never from a stray variable.
  if (environment.remoteDebugging) setenv("QTWEBENGINE_REMOTE_DEBUGGING", environment.remoteDebugging->c_str(), 1);
  else unsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
}

}  // namespace vantro::app
