#pragma once
// The host half of the page bridge. The injected page script calls
//   vantro://app/__host/invoke?name=<command>&args=<JSON object>
//   vantro://app/__host/window?op=<operation>
// and gets {"ok":true,"value":...} or {"ok":false,"error":"..."} back. Every request is
// checked against the app origin here, not only when the script is injected: a frame of
// any other origin can build the same address.
#include <QObject>
#include <QUrl>
#include <memory>

#include "bridge/command_queue.h"

class QWebEngineUrlRequestJob;

namespace vantro::shell {

class WindowOperations;

class HostEndpoint : public QObject {
  Q_OBJECT
 public:
  HostEndpoint(const bridge::CommandRegistry& registry, WindowOperations& window, QObject* parent = nullptr);
  ~HostEndpoint() override;

  static bool handles(const QUrl& url);
  void handle(QWebEngineUrlRequestJob* job);

 private:
  void invoke(QWebEngineUrlRequestJob* job, const QUrl& url);
  void runWindowOperation(QWebEngineUrlRequestJob* job, const QUrl& url);

  WindowOperations& window_;
  std::unique_ptr<bridge::CommandQueue> queue_;
};

}  // namespace vantro::shell
