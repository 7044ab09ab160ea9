#pragma once
// The UI bundle as the build embeds it: every file of ui/dist, Brotli-compressed, under its
// absolute path. The table itself is generated (see assets/packer).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantro::assets {

struct EmbeddedAsset {
  std::string_view path;                 // "/index.html", "/assets/index-abc.js", ...
  std::span<const std::uint8_t> brotli;  // stored bytes
  std::size_t originalSize;              // served bytes
};

// A script file's SHA-256 in content-security-policy source form ("'sha256-...'").
struct ScriptCspHash {
  std::string_view path;
  std::string_view source;
};

// Defined by the generated embedded_assets.cpp; sorted by path.
std::span<const EmbeddedAsset> embeddedAssets();
// Kept for a future script-src policy; the host sets no content-security policy today.
std::span<const ScriptCspHash> scriptCspHashes();

}  // namespace vantro::assets
