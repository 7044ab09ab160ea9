/*
 * Creates the named, disk-backed QWebEngineProfile described by ProfileSettings and enables the
 * web features the page relies on. The caller owns the returned profile unless a parent is given.
 */
#include "shell/web_profile.h"

#include <QWebEngineSettings>

namespace vantro::shell {

QWebEngineProfile* createProfile(const app::ProfileSettings& settings, QObject* parent) {
  // A non-empty storage name makes the profile persistent; an empty one would make it
  // off-the-record.
  auto* profile = new QWebEngineProfile(QString::fromStdString(settings.name), parent);
  // Local storage and persistent cookies are written under this folder.
  profile->setPersistentStoragePath(QString::fromStdString(settings.storagePath.string()));
  profile->setCachePath(QString::fromStdString(settings.cachePath.string()));
  profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
  profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);

  QWebEngineSettings* web = profile->settings();
  web->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
  web->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
  // Ringtones start before any click.
  web->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  // Screen capture, full screen and clipboard are switched on for every origin here; WebPage and
  // MainWindow limit capture permissions and full screen to the app origin.
  web->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, true);
  web->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
  web->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, true);
  // window.open must reach newWindowRequested, which routes it to the system browser.
  web->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
  return profile;
}

}  // namespace vantro::shell
