// Process entry: the update check switch, the configuration thread, then the shell.
#include <cstring>
#include <iostream>
#include <string>

#include "app/configuration.h"
#include "app/host_commands.h"
#include "platform/native_thread.h"
#include "shell/shell.h"

namespace {

constexpr int kStartupFailure = 101;
// The generated configuration is deep (asset table, settings): give it the stack it was
// written for, independent of the main thread's limits.
constexpr std::size_t kConfigurationStackSize = 8 * 1024 * 1024;

bool hasArgument(int argc, char** argv, const char* wanted) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], wanted) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The updater starts a freshly installed executable with this switch to see that it runs:
  // answer before any window, web engine or configuration exists.
  if (hasArgument(argc, argv, "--verify-update")) return 0;

  vantro::app::AppConfiguration configuration;
  std::string configurationError;
  vantro::platform::NativeThread configurationThread;
  const auto threadError = configurationThread.start(
      {"create-generated-configuration", kConfigurationStackSize}, [&] {
        try {
          configuration = vantro::app::buildConfiguration();
        } catch (const std::exception& error) {
          configurationError = error.what();
        }
      });
  if (threadError) {
    std::cerr << "unable to create thread with 8MiB stack: " << threadError.message() << std::endl;
    return kStartupFailure;
  }
  configurationThread.join();
  if (!configurationError.empty()) {
    std::cerr << "the generated configuration failed during creation: " << configurationError << std::endl;
    return kStartupFailure;
  }

  for (const auto& warning : configuration.engine.warnings) std::cerr << warning << std::endl;
  vantro::app::applyEngineEnvironment(configuration.engine);

  try {
    vantro::bridge::CommandRegistry commands;
    vantro::app::registerHostCommands(commands);
    return vantro::shell::runShell(argc, argv, configuration, commands);
  } catch (const std::exception& error) {
    std::cerr << "error while running the application: " << error.what() << std::endl;
    return kStartupFailure;
  }
}
