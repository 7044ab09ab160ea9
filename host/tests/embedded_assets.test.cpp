// The table compiled into the host against the UI build it was made from.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "assets/asset_table.h"
#include "assets/brotli_decode.h"
#include "assets/content_type.h"

namespace vantro::assets {
namespace {
namespace fs = std::filesystem;

// The build must define VANTRO_UI_DIST as the UI build directory; every check below compares
// against the files there.
const fs::path kDist = VANTRO_UI_DIST;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Each file on disk is turned into a "/"-rooted generic path, such as dist/assets/a.js becoming
// "/assets/a.js", the same form the table uses. Every entry must decompress at its recorded size
// to the file's bytes, and the two path sets must be equal so that neither side has extras.
TEST(EmbeddedAssets, HoldsEveryFileOfTheUiBuildAndDecompressesToItsBytes) {
  std::set<std::string> onDisk;
  for (const auto& entry : fs::recursive_directory_iterator(kDist)) {
    if (entry.is_regular_file()) onDisk.insert((fs::path("/") / fs::relative(entry.path(), kDist)).generic_string());
  }
  std::set<std::string> embedded;
  for (const auto& asset : embeddedAssets()) {
    embedded.insert(std::string(asset.path));
    const auto bytes = brotliDecompress(asset.brotli, asset.originalSize);
    ASSERT_TRUE(bytes.has_value()) << asset.path;
    // relative_path drops the leading "/", because joining kDist with an absolute path would
    // replace kDist entirely.
    EXPECT_EQ(*bytes, readFile(kDist / fs::path(asset.path).relative_path())) << asset.path;
  }
  EXPECT_EQ(embedded, onDisk) << "rebuild the host after the UI build changed";
  EXPECT_TRUE(embedded.contains("/index.html"));
}

// Recomputes each script's hash from disk as SHA-256, then Base64, wrapped as a 'sha256-…' CSP
// source. The 32-byte digest encodes to 44 characters plus a terminator, which fits the 64-byte
// buffer. The final set comparison requires every script to have a hash and no other file to have
// one.
TEST(EmbeddedAssets, KeepsACspHashForEachScript) {
  std::set<std::string> scripts;
  for (const auto& asset : embeddedAssets()) {
    if (contentTypeFor(asset.path) == "text/javascript") scripts.insert(std::string(asset.path));
  }
  ASSERT_FALSE(scripts.empty());
  std::set<std::string> hashed;
  for (const auto& hash : scriptCspHashes()) {
    hashed.insert(std::string(hash.path));
    const std::string bytes = readFile(kDist / fs::path(hash.path).relative_path());
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    unsigned char base64[64];
    const int length = EVP_EncodeBlock(base64, digest, sizeof digest);
    EXPECT_EQ(hash.source, "'sha256-" + std::string(reinterpret_cast<char*>(base64), length) + "'");
  }
  EXPECT_EQ(hashed, scripts);
}

// Asking for one byte more than the recorded size must fail, so the size check is exact. Four
// arbitrary bytes must also be rejected.
TEST(BrotliDecompress, RejectsCorruptBytesAndWrongSizes) {
  const auto& asset = embeddedAssets().front();
  EXPECT_FALSE(brotliDecompress(asset.brotli, asset.originalSize + 1).has_value());
  const std::uint8_t garbage[] = {0xff, 0x00, 0x12, 0x34};
  EXPECT_FALSE(brotliDecompress(garbage, 10).has_value());
}

}  // namespace
}  // namespace vantro::assets
