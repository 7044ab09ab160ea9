#pragma once
// The scripts the host puts into the app page before any page script runs: the bridge
// object window.__VANTRO_HOST__, the runtime settings window.__VANTRO_CONFIG__ and the
// title bar's drag watcher (contract: ui/host/injected.ts).
#include <optional>
#include <string>

class QWebEngineScriptCollection;

namespace vantro::shell {

std::string hostBridgeScript();
// nullopt when no API address was given at start.
std::optional<std::string> runtimeConfigScript(const std::optional<std::string>& apiBaseUrl);

void injectPageScripts(QWebEngineScriptCollection& scripts, const std::optional<std::string>& apiBaseUrl);

}  // namespace vantro::shell
