/*
 * Routes every request for the app scheme. Requests failing the origin check are refused, /__host/
 * paths go to the HostEndpoint, and other paths are looked up in the embedded asset table. A found
 * asset is decompressed from Brotli into a buffer owned by the job and sent with the resolver's
 * content type. The resolver's own messages go to the lcAssets category at debug level.
 */
#include "shell/asset_scheme_handler.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QWebEngineUrlRequestJob>

#include "assets/brotli_decode.h"
#include "shell/app_scheme.h"
#include "shell/host_endpoint.h"

// Fallback lookups are routine (the UI routes itself); visible only on request with
// QT_LOGGING_RULES="vantro.assets.debug=true".
Q_LOGGING_CATEGORY(lcAssets, "vantro.assets", QtInfoMsg)

namespace vantro::shell {

// The resolver reports through this lambda at debug level, so its lookups stay silent unless that
// level is enabled.
AppSchemeHandler::AppSchemeHandler(std::span<const assets::EmbeddedAsset> assets, HostEndpoint* endpoint,
                                   QObject* parent)
    : QWebEngineUrlSchemeHandler(parent),
      resolver_(assets, [](const std::string& text) { qCDebug(lcAssets).noquote() << QString::fromStdString(text); }),
      endpoint_(endpoint) {}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  // Any other scheme or host, an explicit port or user info stops here, before both the endpoint
  // and the asset table.
  if (!isAppOrigin(url)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  if (HostEndpoint::handles(url)) return endpoint_->handle(job);
  serveAsset(job);
}

void AppSchemeHandler::serveAsset(QWebEngineUrlRequestJob* job) {
  // The path is handed over still percent-encoded, exactly as requested; any decoding is left to
  // the resolver.
  const QByteArray rawPath = job->requestUrl().path(QUrl::FullyEncoded).toUtf8();
  const auto resolved = resolver_.resolve(std::string_view(rawPath.constData(), rawPath.size()));
  if (!resolved) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);

  // Decompressed per request: the bundle stays compressed in memory.
  const auto* asset = resolved->asset;
  // Sized from the table's originalSize and left uninitialized, because the decoder writes
  // straight into it.
  QByteArray bytes(static_cast<qsizetype>(asset->originalSize), Qt::Uninitialized);
  if (!assets::brotliDecompressInto(asset->brotli, asset->originalSize, bytes.data())) {
    qCWarning(lcAssets) << "embedded asset is corrupt:" << resolved->asset->path.data();
    return job->fail(QWebEngineUrlRequestJob::RequestFailed);
  }
  // Parented to the job, so the buffer is freed together with the job after the reply has been
  // read.
  auto* buffer = new QBuffer(job);
  buffer->setData(bytes);
  const QByteArray contentType(resolved->contentType.data(), static_cast<qsizetype>(resolved->contentType.size()));
  job->reply(contentType, buffer);
}

}  // namespace vantro::shell
