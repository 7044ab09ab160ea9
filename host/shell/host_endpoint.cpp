#include "shell/host_endpoint.h"

#include <QBuffer>
#include <QPointer>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>

#include "shell/app_scheme.h"
#include "shell/window_operations.h"

namespace vantro::shell {
namespace {

const QString kPrefix = QStringLiteral("/__host/");

void replyJson(QWebEngineUrlRequestJob* job, const bridge::Json& body) {
  auto* buffer = new QBuffer(job);
  buffer->setData(QByteArray::fromStdString(body.dump(-1, ' ', false, bridge::Json::error_handler_t::replace)));
  job->reply(QByteArrayLiteral("application/json"), buffer);
}

void replyResult(QWebEngineUrlRequestJob* job, const bridge::CommandResult& result) {
  if (result.ok()) replyJson(job, {{"ok", true}, {"value", result.value()}});
  else replyJson(job, {{"ok", false}, {"error", result.error()}});
}

QString queryValue(const QUrl& url, const QString& key) {
  return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

}  // namespace

HostEndpoint::HostEndpoint(const bridge::CommandRegistry& registry, WindowOperations& window, QObject* parent)
    : QObject(parent), window_(window), queue_(std::make_unique<bridge::CommandQueue>(registry)) {}

HostEndpoint::~HostEndpoint() = default;

bool HostEndpoint::handles(const QUrl& url) { return url.path().startsWith(kPrefix); }

void HostEndpoint::handle(QWebEngineUrlRequestJob* job) {
  if (!isAppOrigin(job->initiator())) return job->fail(QWebEngineUrlRequestJob::RequestDenied);
  const QUrl url = job->requestUrl();
  const QString operation = url.path().mid(kPrefix.size());
  if (operation == QLatin1String("invoke")) return invoke(job, url);
  if (operation == QLatin1String("window")) return runWindowOperation(job, url);
  job->fail(QWebEngineUrlRequestJob::UrlNotFound);
}

void HostEndpoint::invoke(QWebEngineUrlRequestJob* job, const QUrl& url) {
  // The job dies with its request (page reload, window closed): answer only if it still lives.
  QPointer<QWebEngineUrlRequestJob> pending(job);
  queue_->submit(queryValue(url, QStringLiteral("name")).toStdString(),
                 queryValue(url, QStringLiteral("args")).toStdString(),
                 [this, pending](const bridge::CommandResult& result) {
                   // Back to the GUI thread, which owns the job. `this` outlives the call:
                   // the queue it owns joins its worker before the endpoint goes away.
                   QMetaObject::invokeMethod(this, [pending, result] {
                     if (pending) replyResult(pending, result);
                   }, Qt::QueuedConnection);
                 });
}

void HostEndpoint::runWindowOperation(QWebEngineUrlRequestJob* job, const QUrl& url) {
  const QString name = queryValue(url, QStringLiteral("op"));
  const auto operation = parseWindowOperation(name.toStdString());
  if (!operation) {
    return replyResult(job, bridge::CommandResult::failure("window operation `" + name.toStdString() +
                                                           "` is not allowed"));
  }
  // Answer first: closing the window ends the page before it could read the reply.
  replyResult(job, bridge::CommandResult::success());
  QMetaObject::invokeMethod(this, [this, operation] { window_.perform(*operation); }, Qt::QueuedConnection);
}

}  // namespace vantro::shell
