#pragma once
#include <string_view>

namespace vantro::app {

// Fixed at build time. The identifier names the per-user data folder; changing it would
// lose every user's local storage (session, client store).
inline constexpr std::string_view kProductName = "vantro";
inline constexpr std::string_view kVersion = "0.1.0";
inline constexpr std::string_view kIdentifier = "com.vantro.app";

}  // namespace vantro::app
