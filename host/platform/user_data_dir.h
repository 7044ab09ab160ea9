#pragma once
#include <filesystem>
#include <string_view>

namespace vantro::platform {

// The per-user folder for the app's data, named after its identifier and independent of
// where the executable lives: $XDG_DATA_HOME/<identifier> (default ~/.local/share) on
// Linux, %LOCALAPPDATA%\<identifier> on Windows. Created with owner-only access when missing.
// Throws std::runtime_error when no such folder can be determined or created.
std::filesystem::path userDataDirectory(std::string_view identifier);

}  // namespace vantro::platform
