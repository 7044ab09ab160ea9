/*
 * Derives a content type from the extension of the last path segment. The extension is compared
 * case-insensitively against a fixed table, and anything else gets application/octet-stream.
 */
#include "assets/content_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace vantro::assets {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kTypes{{
    {"html", "text/html"},        {"htm", "text/html"},
    {"js", "text/javascript"},    {"mjs", "text/javascript"},
    {"css", "text/css"},          {"json", "application/json"},
    {"svg", "image/svg+xml"},     {"png", "image/png"},
    {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},         {"webp", "image/webp"},
    {"ico", "image/x-icon"},      {"woff", "font/woff"},
    {"woff2", "font/woff2"},      {"ttf", "font/ttf"},
    {"mp3", "audio/mpeg"},        {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},         {"wasm", "application/wasm"},
    {"txt", "text/plain"},
}};

}  // namespace

std::string_view contentTypeFor(std::string_view path) {
  const auto slash = path.find_last_of('/');
  // Only the final segment counts, so a dot in a folder name, as in "/v1.2/readme", gives no
  // extension.
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  // Everything after the last dot, lowercased: "/App.JS" gives "js" and so text/javascript, while
  // "file." gives an empty extension and falls through to the default.
  std::string extension(name.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [known, type] : kTypes) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace vantro::assets
