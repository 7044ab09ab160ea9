#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/user_data_dir.h"

namespace vantro::platform {
namespace fs = std::filesystem;
namespace {

fs::path homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  throw std::runtime_error("cannot determine the home folder");
}

fs::path dataHome() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
  return homeDirectory() / ".local" / "share";
}

}  // namespace

fs::path userDataDirectory(std::string_view identifier) {
  const fs::path folder = dataHome() / fs::path(identifier);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());
  // The profile holds the session's tokens: keep other users out.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  return folder;
}

}  // namespace vantro::platform
