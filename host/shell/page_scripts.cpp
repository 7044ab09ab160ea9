#include "shell/page_scripts.h"

#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <nlohmann/json.hpp>

namespace vantro::shell {
namespace {

// Talks to HostEndpoint through the app scheme. Frozen and non-writable so later page
// code cannot swap the bridge out from under the UI.
constexpr char kHostBridge[] = R"JS((() => {
  "use strict";
  if (window.top !== window || location.origin !== "vantro://app") return;
  const endpoint = "vantro://app/__host/";
  const dragAttribute = "data-vantro-drag-region";
  let sequence = 0;
  // XMLHttpRequest, not fetch(): Qt WebEngine 6.4 refuses fetch() on custom schemes.
  // Captured now so later page code cannot intercept the bridge.
  const Request = XMLHttpRequest;
  const { open, send } = Request.prototype;
  const { parse } = JSON;

  // encodeURIComponent, not URLSearchParams: the latter writes spaces as "+", which the
  // host's query parser keeps as a plus sign.
  function call(path, params) {
    params.seq = String(++sequence);
    const query = Object.keys(params).map((key) => key + "=" + encodeURIComponent(params[key])).join("&");
    return new Promise((resolve, reject) => {
      const request = new Request();
      request.onload = () => {
        let answer;
        try {
          answer = parse(request.responseText);
        } catch {
          return reject("the desktop host sent an unreadable answer");
        }
        if (answer.ok) resolve(answer.value);
        else reject(answer.error);
      };
      request.onerror = () => reject("the desktop host refused the request");
      Reflect.apply(open, request, ["GET", endpoint + path + "?" + query]);
      Reflect.apply(send, request, []);
    });
  }

  const host = Object.freeze({
    shell: "Vantro Host",
    async invoke(name, args) {
      return call("invoke", { name: String(name), args: JSON.stringify(args ?? {}) });
    },
    async window(operation) {
      await call("window", { op: String(operation) });
    },
  });
  Object.defineProperty(window, "__VANTRO_HOST__", { value: host, writable: false, configurable: false });

  // Only the pressed element itself counts: a button inside a drag region never drags.
  window.addEventListener("mousedown", (event) => {
    if (event.button !== 0) return;
    const target = event.target;
    if (!(target instanceof Element) || !target.hasAttribute(dragAttribute)) return;
    if (event.detail === 1) host.window("start_dragging").catch(() => {});
    else if (event.detail === 2) host.window("toggle_maximize").catch(() => {});
  }, true);
})();
)JS";

// DocumentCreation runs the script before any page script; MainWorld lets page code see the
// globals it defines; keeping it off subframes means embedded frames never get the bridge.
QWebEngineScript documentCreationScript(const QString& name, const std::string& source) {
  QWebEngineScript script;
  script.setName(name);
  script.setSourceCode(QString::fromStdString(source));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

}  // namespace

// Returns a fresh string copied from the constant on each call.
std::string hostBridgeScript() { return kHostBridge; }

// Without an address there is no config script at all, not an empty object.
std::optional<std::string> runtimeConfigScript(const std::optional<std::string>& apiBaseUrl) {
  if (!apiBaseUrl) return std::nullopt;
  // JSON-encoded with every non-ASCII character escaped: the value cannot end the literal.
  const nlohmann::json config = {{"apiBaseUrl", *apiBaseUrl}};
  const std::string literal = config.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  // The property is non-writable and non-configurable and the object is frozen, so page code can
  // neither replace nor edit the settings.
  return "if (window.top === window && location.origin === \"vantro://app\") {\n"
         "  Object.defineProperty(window, \"__VANTRO_CONFIG__\", { value: Object.freeze(" +
         literal + "), writable: false, configurable: false });\n}\n";
}

// Without an API address only the bridge script is inserted.
void injectPageScripts(QWebEngineScriptCollection& scripts, const std::optional<std::string>& apiBaseUrl) {
  if (const auto config = runtimeConfigScript(apiBaseUrl)) {
    scripts.insert(documentCreationScript(QStringLiteral("vantro-runtime-config"), *config));
  }
  scripts.insert(documentCreationScript(QStringLiteral("vantro-host-bridge"), hostBridgeScript()));
}

}  // namespace vantro::shell
