// The baseline for the start-up benchmark: the smallest Qt WebEngine window that shows the
// same UI build, read from plain files on each request.
//   vantro_bench_plain_window <ui/dist> <profile-folder>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {

// file:// cannot serve a bundle with absolute paths and crossorigin module scripts, so the
// files go through a scheme of the same kind as the host's, straight from disk.
class FileSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  explicit FileSchemeHandler(QString root) : root_(std::move(root)) {}
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    QString path = job->requestUrl().path();
    if (path.isEmpty() || path == QLatin1String("/")) path = QStringLiteral("/index.html");
    auto* file = new QFile(root_ + path, job);
    if (!file->open(QIODevice::ReadOnly)) {
      file->setFileName(root_ + QStringLiteral("/index.html"));
      if (!file->open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }
    const QString type = path.endsWith(QLatin1String(".js")) ? QStringLiteral("text/javascript")
                                                              : mimes_.mimeTypeForFile(file->fileName()).name();
    job->reply(type.toUtf8(), file);
  }

 private:
  QString root_;
  QMimeDatabase mimes_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    qCritical("usage: vantro_bench_plain_window <ui-dist> <profile-folder>");
    return 2;
  }
  QWebEngineUrlScheme scheme("plain");
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);

  QApplication application(argc, argv);
  const QString dist = QString::fromLocal8Bit(argv[1]);
  QWebEngineProfile profile(QStringLiteral("plain"));
  profile.setPersistentStoragePath(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/webview"));
  profile.setCachePath(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/cache"));
  FileSchemeHandler handler(dist);
  profile.installUrlSchemeHandler("plain", &handler);
  {
    QWebEnginePage page(&profile);
    QWebEngineView view(&page);
    view.resize(1280, 720);
    page.load(QUrl(QStringLiteral("plain://app/")));
    view.show();
    const int code = application.exec();
    profile.removeAllUrlSchemeHandlers();
    return code;
  }
}
