#include "app/host_commands.h"

namespace vantro::app {

void registerHostCommands(bridge::CommandRegistry& /*registry*/) {
  // The token vault, game activity and update commands register here as they arrive.
}

}  // namespace vantro::app
