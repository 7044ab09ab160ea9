#pragma once
#include "bridge/command_registry.h"

namespace vantro::app {

// Fills the dispatch table with the commands in host/commands/.
void registerHostCommands(bridge::CommandRegistry& registry);

}  // namespace vantro::app
