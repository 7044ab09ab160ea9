#pragma once
// Maps a request path of the app origin to an embedded asset. Every unknown path ends at
// the entry document, because the UI does its own routing (for example "/oauth2").
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_table.h"

namespace vantro::assets {

struct ResolvedAsset {
  const EmbeddedAsset* asset;
  std::string_view contentType;
};

using DebugLog = std::function<void(const std::string&)>;

std::string percentDecode(std::string_view text);

class AssetResolver {
 public:
  explicit AssetResolver(std::span<const EmbeddedAsset> table, DebugLog debugLog = {});

  // nullopt only when not even "/index.html" exists.
  std::optional<ResolvedAsset> resolve(std::string_view requestPath) const;

 private:
  const EmbeddedAsset* find(std::string_view key) const;
  void log(const std::string& text) const;

  std::span<const EmbeddedAsset> table_;
  DebugLog debugLog_;
};

}  // namespace vantro::assets
