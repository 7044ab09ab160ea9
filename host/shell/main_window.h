#pragma once
// The one native window: frameless, translucent, no shadow, filled by the web view. The
// page draws its own rounded body and title bar.
#include <QWidget>

#include "app/configuration.h"

class QWebEngineView;
class QWebEnginePage;
class QWebEngineFullScreenRequest;

namespace vantro::shell {

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  MainWindow(const app::WindowSettings& settings, QWebEnginePage* page);
  QWebEngineView* view() const { return view_; }

 private:
  void onFullScreenRequested(QWebEngineFullScreenRequest request);

  QWebEngineView* view_;
};

}  // namespace vantro::shell
