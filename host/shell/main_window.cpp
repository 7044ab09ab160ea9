/*
 * Builds the single top-level widget from WindowSettings. Window flags, transparency, title and
 * size are applied first, then a zero-margin layout lets the web view fill the widget. Full-screen
 * requests from the page toggle the whole window, but only when they come from the app origin.
 */
#include "shell/main_window.h"

#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "shell/app_scheme.h"

namespace vantro::shell {

MainWindow::MainWindow(const app::WindowSettings& settings, QWebEnginePage* page)
    : QWidget(nullptr), view_(new QWebEngineView(page, this)) {
  // Each disabled setting adds a hint: decorations and shadow both false give Window,
  // FramelessWindowHint and NoDropShadowWindowHint.
  Qt::WindowFlags flags = Qt::Window;
  if (!settings.decorations) flags |= Qt::FramelessWindowHint;
  if (!settings.shadow) flags |= Qt::NoDropShadowWindowHint;
  setWindowFlags(flags);
  // The page also needs a transparent background; otherwise its default background would cover the
  // translucent widget.
  if (settings.transparent) {
    setAttribute(Qt::WA_TranslucentBackground);
    page->setBackgroundColor(Qt::transparent);
  }
  setWindowTitle(QString::fromStdString(settings.title));
  setObjectName(QString::fromStdString(settings.label));
  resize(settings.width, settings.height);  // no move(): the window manager places it
  // A minimum and maximum both equal to the initial size leave nothing to resize.
  if (!settings.resizable) setFixedSize(settings.width, settings.height);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_);
  connect(page, &QWebEnginePage::fullScreenRequested, this, &MainWindow::onFullScreenRequested);
}

void MainWindow::onFullScreenRequested(QWebEngineFullScreenRequest request) {
  // Screen shares and videos of our page may fill the screen; an embedded frame may not.
  if (!isAppOrigin(request.origin())) return request.reject();
  request.accept();
  // toggleOn true enters full screen; false returns to the normal geometry.
  request.toggleOn() ? showFullScreen() : showNormal();
}

}  // namespace vantro::shell
