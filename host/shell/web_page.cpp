#include "shell/web_page.h"

#include <QDebug>
#include <QWebEngineNewWindowRequest>

#include "platform/system_browser.h"
#include "shell/app_scheme.h"

namespace vantro::shell {

bool isMediaCaptureFeature(QWebEnginePage::Feature feature) {
  switch (feature) {
    case QWebEnginePage::MediaAudioCapture:
    case QWebEnginePage::MediaVideoCapture:
    case QWebEnginePage::MediaAudioVideoCapture:
    case QWebEnginePage::DesktopVideoCapture:
    case QWebEnginePage::DesktopAudioVideoCapture:
      return true;
    default:
      return false;
  }
}

bool opensInSystemBrowser(const QUrl& url) {
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
  connect(this, &QWebEnginePage::newWindowRequested, this, &WebPage::onNewWindowRequested);
  connect(this, &QWebEnginePage::featurePermissionRequested, this, &WebPage::onFeaturePermissionRequested);
  connect(this, &QWebEnginePage::renderProcessTerminated, this, &WebPage::onRenderProcessTerminated);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
  // Frames inside the page (embeds) may go where they like; the main view stays home.
  if (!isMainFrame) return true;
  if (isAppOrigin(url)) return true;
  qWarning().noquote() << "refused navigation of the main view to" << url.toString(QUrl::RemoveUserInfo);
  return false;
}

void WebPage::onNewWindowRequested(QWebEngineNewWindowRequest& request) {
  // There is no second window: http(s) links go to the user's browser, the rest nowhere.
  // Leaving the request unanswered refuses it.
  const QUrl url = request.requestedUrl();
  if (opensInSystemBrowser(url)) {
    platform::openInSystemBrowser(url.toString(QUrl::FullyEncoded).toStdString());
  } else {
    qWarning().noquote() << "refused to open a window for" << url.scheme() << "address";
  }
}

void WebPage::onFeaturePermissionRequested(const QUrl& securityOrigin, Feature feature) {
  // Voice and video need the microphone, camera and screen without a prompt, but only
  // for our own page: an embedded third-party frame never gets them.
  const bool grant = isMediaCaptureFeature(feature) && isAppOrigin(securityOrigin);
  setFeaturePermission(securityOrigin, feature, grant ? PermissionGrantedByUser : PermissionDeniedByUser);
}

void WebPage::onRenderProcessTerminated(RenderProcessTerminationStatus status, int exitCode) {
  // A page that crashes its renderer every time must not reload forever.
  constexpr int kMaxReloads = 3;
  if (status == NormalTerminationStatus || ++renderCrashes_ > kMaxReloads) return;
  // A crashed renderer leaves an empty transparent window the user cannot even close:
  // start the page again (local storage is on disk, the session restores itself).
  qWarning() << "the page's renderer ended abnormally (status" << status << "code" << exitCode << "); reloading";
  QMetaObject::invokeMethod(this, [this] { load(appEntryUrl()); }, Qt::QueuedConnection);
}

}  // namespace vantro::shell
