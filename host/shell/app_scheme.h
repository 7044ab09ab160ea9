#pragma once
// The app origin, vantro://app. A custom scheme because Qt WebEngine cannot serve plain
// http from memory; the host name is fixed so the origin (and with it local storage) is
// the same on every start.
#include <QUrl>

namespace vantro::shell {

inline constexpr char kAppScheme[] = "vantro";
inline constexpr char kAppHost[] = "app";

QUrl appEntryUrl();  // vantro://app/
bool isAppOrigin(const QUrl& url);

// Must run before the QApplication exists.
void registerAppScheme();

}  // namespace vantro::shell
