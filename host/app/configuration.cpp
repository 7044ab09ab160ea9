/*
 * Builds the start-up configuration: profile folders under the per-user data directory, the engine
 * environment read from the process environment, and the embedded asset table, refusing a table
 * without "/index.html".
 */
#include "app/configuration.h"

#include <stdexcept>

#include "app/identity.h"
#include "platform/user_data_dir.h"

namespace vantro::app {

AppConfiguration buildConfiguration() {
  AppConfiguration configuration;
  const auto dataFolder = platform::userDataDirectory(kIdentifier);
  configuration.profile = {std::string(kIdentifier), dataFolder / "webview", dataFolder / "cache"};
  configuration.engine = decideEngineEnvironment(readEngineEnvironmentInput());
  configuration.assets = assets::embeddedAssets();
  bool hasEntry = false;
  // Scans every asset; any exact match sets hasEntry.
  for (const auto& asset : configuration.assets) hasEntry |= asset.path == "/index.html";
  if (!hasEntry) throw std::runtime_error("the embedded UI bundle has no /index.html");
  return configuration;
}

}  // namespace vantro::app
