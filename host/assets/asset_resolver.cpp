/*
 * Maps a request path to an embedded asset. One trailing slash is dropped, the rest is
 * percent-decoded, an empty path becomes the entry document, and the key gets a single leading
 * slash. resolve then tries the key, key + ".html", key + "/index.html" and "/index.html" in turn,
 * logging each miss through the optional callback. It pairs the hit with its content type.
 */
#include "assets/asset_resolver.h"

#include <algorithm>

#include "assets/content_type.h"

namespace vantro::assets {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 marks a non-hex digit, so the caller keeps the escape as written.
  return -1;
}

// "index.html" -> "/index.html", "//a" -> "/a": exactly one leading slash.
std::string withOneLeadingSlash(std::string_view path) {
  const auto first = path.find_first_not_of('/');
  std::string key(1, '/');
  if (first != std::string_view::npos) key.append(path.substr(first));
  return key;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The escape needs two more characters: "%2" at the end stays literal, while "%20" becomes a
    // space.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    // A malformed escape stays as written rather than failing the request.
    out.push_back(text[i]);
  }
  return out;
}

AssetResolver::AssetResolver(std::span<const EmbeddedAsset> table, DebugLog debugLog)
    : table_(table), debugLog_(std::move(debugLog)) {}

std::optional<ResolvedAsset> AssetResolver::resolve(std::string_view requestPath) const {
  // Only one slash goes: "/settings/" becomes "/settings", whose fallbacks include
  // "/settings/index.html"; "/" becomes empty and so resolves to "/index.html".
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  std::string path = percentDecode(requestPath);
  if (path.empty()) path = "index.html";
  const std::string key = withOneLeadingSlash(path);

  const EmbeddedAsset* hit = find(key);
  if (!hit) {
    log("Asset `" + key + "` not found; fallback to " + key + ".html");
    hit = find(key + ".html");
  }
  if (!hit) {
    log("Asset `" + key + "` not found; fallback to " + key + "/index.html");
    hit = find(key + "/index.html");
  }
  if (!hit) {
    log("Asset `" + key + "` not found; fallback to index.html");
    hit = find("/index.html");
  }
  if (!hit) return std::nullopt;
  return ResolvedAsset{hit, contentTypeFor(hit->path)};
}

// Compares the key against each table entry in order; the first exact match wins.
const EmbeddedAsset* AssetResolver::find(std::string_view key) const {
  const auto it = std::find_if(table_.begin(), table_.end(),
                               [&](const EmbeddedAsset& asset) { return asset.path == key; });
  return it == table_.end() ? nullptr : &*it;
}

void AssetResolver::log(const std::string& text) const {
  if (debugLog_) debugLog_(text);
}

}  // namespace vantro::assets
