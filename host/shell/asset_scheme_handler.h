#pragma once
// Answers every request of the app origin: the reserved /__host/ paths go to the bridge
// endpoint, everything else to the embedded asset table.
#include <QWebEngineUrlSchemeHandler>

#include "assets/asset_resolver.h"

namespace vantro::shell {

class HostEndpoint;

class AppSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
 public:
  AppSchemeHandler(std::span<const assets::EmbeddedAsset> assets, HostEndpoint* endpoint, QObject* parent);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  void serveAsset(QWebEngineUrlRequestJob* job);

  assets::AssetResolver resolver_;
  HostEndpoint* endpoint_;
};

}  // namespace vantro::shell
