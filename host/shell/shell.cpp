/*
 * Assembles and runs the desktop shell. The app scheme is registered before QApplication exists,
 * then the application gets its name, version and desktop file name, and termination signals are
 * hooked into the event loop. Profile, page, window, window operations, endpoint and scheme
 * handler are created as locals in dependency order, so they are destroyed in reverse after the
 * loop ends. The entry page loads and the loop runs until the last window closes or a termination
 * signal arrives; the scheme handler is uninstalled before the locals go.
 */
#include "shell/shell.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <cstdlib>
#include <memory>

#include "app/identity.h"
#include "platform/termination_signal.h"
#include "shell/app_scheme.h"
#include "shell/asset_scheme_handler.h"
#include "shell/host_endpoint.h"
#include "shell/main_window.h"
#include "shell/page_scripts.h"
#include "shell/web_page.h"
#include "shell/web_profile.h"
#include "shell/window_operations.h"

namespace vantro::shell {
namespace {

// An empty variable counts as unset: VANTRO_API_BASE_URL="" gives nullopt and no config script.
std::optional<std::string> apiBaseUrlFromEnvironment() {
  const char* value = std::getenv("VANTRO_API_BASE_URL");
  return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

// A termination request ends the event loop like a closed window does.
void quitOnTerminationRequest(QApplication& application) {
  // With -1 no handler was installed either, so the signals keep their default action.
  const int descriptor = platform::terminationRequestDescriptor();
  if (descriptor < 0) return;
  // Parented to the application, so the notifier is deleted together with it.
  auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
    // Drained before quitting; a read notifier keeps firing while bytes remain in the pipe.
    platform::acknowledgeTerminationRequest();
    QApplication::quit();
  });
}

}  // namespace

int runShell(int& argc, char** argv, const app::AppConfiguration& configuration,
             const bridge::CommandRegistry& commands) {
  // Qt WebEngine's start-up report is noise on stderr; QT_LOGGING_RULES still overrides this.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  // Has to come before the QApplication constructor below.
  registerAppScheme();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(app::kProductName.data(), app::kProductName.size()));
  QApplication::setApplicationVersion(QString::fromUtf8(app::kVersion.data(), app::kVersion.size()));
  QApplication::setDesktopFileName(QString::fromUtf8(app::kIdentifier.data(), app::kIdentifier.size()));

  quitOnTerminationRequest(application);

  // Destruction runs bottom-up: window and page go before the profile they use.
  std::unique_ptr<QWebEngineProfile> profile(createProfile(configuration.profile, nullptr));
  auto page = std::make_unique<WebPage>(profile.get(), nullptr);
  injectPageScripts(page->scripts(), apiBaseUrlFromEnvironment());
  MainWindow window(configuration.window, page.get());
  WindowOperations windowOperations(window);
  HostEndpoint endpoint(commands, windowOperations);
  // The handler keeps a raw pointer to the endpoint, which is declared above it and therefore
  // outlives it.
  AppSchemeHandler schemeHandler(configuration.assets, &endpoint, nullptr);
  profile->installUrlSchemeHandler(kAppScheme, &schemeHandler);
  // A script's window.close() closes the widget; with the last window gone, QApplication ends the
  // loop.
  QObject::connect(page.get(), &QWebEnginePage::windowCloseRequested, &window, &QWidget::close);

  page->load(appEntryUrl());
  window.show();
  const int exitCode = application.exec();
  // The handler and endpoint are destroyed at return while the profile still lives, so the profile
  // must stop pointing at them first.
  profile->removeAllUrlSchemeHandlers();
  return exitCode;
}

}  // namespace vantro::shell
