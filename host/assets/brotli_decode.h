#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantro::assets {

// Decompresses one stored asset; nullopt when the bytes are not valid Brotli or do not
// expand to exactly `expectedSize` bytes.
// Same, into a caller's buffer of exactly `expectedSize` bytes (saves a copy when the
// caller needs another string type); false on failure.
bool brotliDecompressInto(std::span<const std::uint8_t> compressed, std::size_t expectedSize, char* out);

std::optional<std::string> brotliDecompress(std::span<const std::uint8_t> compressed,
                                            std::size_t expectedSize);

}  // namespace vantro::assets
