#include "shell/app_scheme.h"

#include <QWebEngineUrlScheme>

namespace vantro::shell {

QUrl appEntryUrl() { return QUrl(QStringLiteral("vantro://app/")); }

bool isAppOrigin(const QUrl& url) {
  return url.scheme() == QLatin1String(kAppScheme) && url.host() == QLatin1String(kAppHost) && url.port() == -1 &&
         url.userInfo().isEmpty();
}

void registerAppScheme() {
  QWebEngineUrlScheme scheme(kAppScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Secure: the page gets a secure context (media capture, clipboard). CORS: module
  // scripts with crossorigin and fetch() work on it like on http.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

}  // namespace vantro::shell
