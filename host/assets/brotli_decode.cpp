#include "assets/brotli_decode.h"

#include <brotli/decode.h>

namespace vantro::assets {

bool brotliDecompressInto(std::span<const std::uint8_t> compressed, std::size_t expectedSize, char* out) {
  std::size_t decodedSize = expectedSize;
  // One-shot decoding into a buffer of the known size: no growth, no extra copy. A stream
  // longer than expected fails here instead of overrunning the buffer.
  const auto status = BrotliDecoderDecompress(compressed.size(), compressed.data(), &decodedSize,
                                              reinterpret_cast<std::uint8_t*>(out));
  return status == BROTLI_DECODER_RESULT_SUCCESS && decodedSize == expectedSize;
}

std::optional<std::string> brotliDecompress(std::span<const std::uint8_t> compressed,
                                            std::size_t expectedSize) {
  std::string out(expectedSize, '\0');
  if (!brotliDecompressInto(compressed, expectedSize, out.data())) return std::nullopt;
  return out;
}

}  // namespace vantro::assets
