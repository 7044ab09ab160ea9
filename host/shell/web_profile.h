#pragma once
#include <QWebEngineProfile>

#include "app/configuration.h"

namespace vantro::shell {

// The persistent profile: named, with its folders spelled out, so local storage lives in
// the per-user data folder and survives restarts and a replaced executable.
QWebEngineProfile* createProfile(const app::ProfileSettings& settings, QObject* parent);

}  // namespace vantro::shell
