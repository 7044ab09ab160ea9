#pragma once
// The main view's page: keeps it on the app origin, sends new windows to the system
// browser, and answers permission requests without asking the user.
#include <QWebEnginePage>

namespace vantro::shell {

class WebPage : public QWebEnginePage {
  Q_OBJECT
 public:
  WebPage(QWebEngineProfile* profile, QObject* parent);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  void onNewWindowRequested(QWebEngineNewWindowRequest& request);
  void onFeaturePermissionRequested(const QUrl& securityOrigin, Feature feature);
  void onRenderProcessTerminated(RenderProcessTerminationStatus status, int exitCode);

  int renderCrashes_ = 0;
};

bool isMediaCaptureFeature(QWebEnginePage::Feature feature);
bool opensInSystemBrowser(const QUrl& url);

}  // namespace vantro::shell
