#include "assets/brotli_decode.h"

#include <brotli/decode.h>

namespace vantro::assets {

std::optional<std::string> brotliDecompress(std::span<const std::uint8_t> compressed,
                                            std::size_t expectedSize) {
  std::string out(expectedSize, '\0');
  std::size_t decodedSize = expectedSize;
  // One-shot decoding into a buffer of the known size: no growth, no extra copy.
  const auto status = BrotliDecoderDecompress(compressed.size(), compressed.data(), &decodedSize,
                                              reinterpret_cast<std::uint8_t*>(out.data()));
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != expectedSize) return std::nullopt;
  return out;
}

}  // namespace vantro::assets
