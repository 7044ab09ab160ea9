/*
 * Tests the asset packer. cspSha256Source formats a CSP hash source, and brotliCompress output is
 * checked against the stock Brotli decoder. packDirectory turns a directory into entries with
 * absolute paths, original sizes and a hash for scripts only, and generateSource turns them into
 * table source text. A build without index.html is refused.
 */
#include "assets/packer/packer.h"

#include <brotli/decode.h>
#include <gtest/gtest.h>

#include <fstream>

namespace vantro::packer {
namespace {
namespace fs = std::filesystem;

TEST(CspSha256Source, MatchesTheKnownDigestOfAbc) {
  // SHA-256("abc") = ba7816bf...; its Base64 is the standard test vector.
  EXPECT_EQ(cspSha256Source("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  EXPECT_EQ(cspSha256Source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

TEST(BrotliCompress, RoundTripsBinaryBytes) {
  std::string bytes;
  // The pattern (i * 7919) % 251 gives byte values 0 to 250, including zeros, so the data is
  // binary and not text.
  for (int i = 0; i < 100000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
  const auto packed = brotliCompress(bytes);
  // The output buffer has exactly the original size; size goes in as the capacity and comes back
  // as the bytes written.
  std::string unpacked(bytes.size(), '\0');
  std::size_t size = unpacked.size();
  ASSERT_EQ(BrotliDecoderDecompress(packed.size(), packed.data(), &size, reinterpret_cast<std::uint8_t*>(unpacked.data())),
            BROTLI_DECODER_RESULT_SUCCESS);
  EXPECT_EQ(unpacked, bytes);
}

class PackDirectory : public testing::Test {
 protected:
  void SetUp() override {
    // The random seed in the name keeps runs with different seeds apart; remove_all clears
    // anything a crashed run left behind.
    root_ = fs::temp_directory_path() / ("vantro-packer-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets");
  }
  void TearDown() override { fs::remove_all(root_); }
  void write(const std::string& name, const std::string& text) { std::ofstream(root_ / name, std::ios::binary) << text; }
  fs::path root_;
};

TEST_F(PackDirectory, PacksEveryFileUnderItsAbsolutePathAndHashesOnlyScripts) {
  write("index.html", "<!doctype html>");
  write("assets/app.js", "abc");
  write("assets/style.css", "body{}");
  const auto files = packDirectory(root_);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].path, "/assets/app.js");
  EXPECT_EQ(files[0].cspHash, "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  EXPECT_EQ(files[1].path, "/assets/style.css");
  EXPECT_TRUE(files[1].cspHash.empty());
  EXPECT_EQ(files[2].path, "/index.html");
  // "<!doctype html>" is 15 bytes, so originalSize is the uncompressed length. The entries above
  // come back ordered by path.
  EXPECT_EQ(files[2].originalSize, 15u);

  const std::string source = generateSource(files);
  // The generated source must hold the path and its hash as a pair of string literals in exactly
  // this layout.
  EXPECT_NE(source.find("{\"/assets/app.js\", \"'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='\"}"), std::string::npos);
}

TEST_F(PackDirectory, RefusesABuildWithoutEntryDocument) {
  write("assets/app.js", "abc");
  EXPECT_THROW(packDirectory(root_), std::runtime_error);
}

}  // namespace
}  // namespace vantro::packer
