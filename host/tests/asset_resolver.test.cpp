/*
 * Tests how AssetResolver turns a request path into an entry of an embedded bundle and the content
 * type to serve it with. The table-driven cases cover the rules it must keep: an empty path or "/"
 * serves /index.html, doubled and trailing slashes are dropped, percent escapes are decoded before
 * lookup, and a missing path falls back to path.html, then path/index.html, then index.html. Each
 * fallback step reports one debug line, in that order. A separate test checks that a bundle with
 * no /index.html gives no result for unknown paths, and another pins down percentDecode on its
 * own.
 */
#include "assets/asset_resolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantro::assets {
namespace {

// A small bundle shaped like the UI build's output; the bytes are irrelevant here.
const EmbeddedAsset kBundle[] = {
    {"/index.html", {}, 0},
    {"/assets/core-ilZvwzPU.js", {}, 0},
    {"/assets/index-uKpgz1rj.css", {}, 0},
    {"/assets/logo-zKgbpjnP.png", {}, 0},
    {"/favicon.svg", {}, 0},
    {"/docs.html", {}, 0},
    {"/guide/index.html", {}, 0},
    {"/my file.svg", {}, 0},
};

// One table row: the raw request, the bundle path expected to be served, its content type, and the
// exact debug lines the resolver must report, in order.
struct ResolutionCase {
  // Prints only the quoted request, so a failing case is named by its path instead of a dump of
  // every field.
  friend void PrintTo(const ResolutionCase& value, std::ostream* out) { *out << '"' << value.request << '"'; }
  std::string request;
  std::string servedPath;
  std::string contentType;
  std::vector<std::string> debugLines;
};

class AssetResolution : public testing::TestWithParam<ResolutionCase> {};

TEST_P(AssetResolution, ServesTheExpectedFileWithItsOwnContentType) {
  const auto& expected = GetParam();
  std::vector<std::string> lines;
  // The callback stores each debug line, so the test can compare both how many fallbacks were
  // taken and their order.
  AssetResolver resolver(kBundle, [&](const std::string& line) { lines.push_back(line); });
  const auto resolved = resolver.resolve(expected.request);
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(resolved->asset->path, expected.servedPath);
  EXPECT_EQ(resolved->contentType, expected.contentType);
  EXPECT_EQ(lines, expected.debugLines);
}

// "/index" is found by the first fallback (/index.html), so exactly one line is reported.
const std::string kNoIndex = "Asset `/index` not found; fallback to /index.html";

// Traces the fallback chain: "/guide/" loses its trailing slash, misses /guide.html (first line),
// then hits /guide/index.html (second line). The deep /oauth2 path misses both and lands on
// index.html after three lines. Cases are named by index because request strings hold characters
// gtest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    RequestPaths, AssetResolution,
    testing::Values(
        ResolutionCase{"/", "/index.html", "text/html", {}},
        ResolutionCase{"", "/index.html", "text/html", {}},
        ResolutionCase{"/assets/core-ilZvwzPU.js", "/assets/core-ilZvwzPU.js", "text/javascript", {}},
        ResolutionCase{"/assets/index-uKpgz1rj.css", "/assets/index-uKpgz1rj.css", "text/css", {}},
        ResolutionCase{"/assets/logo-zKgbpjnP.png", "/assets/logo-zKgbpjnP.png", "image/png", {}},
        ResolutionCase{"/favicon.svg/", "/favicon.svg", "image/svg+xml", {}},
        ResolutionCase{"//favicon.svg", "/favicon.svg", "image/svg+xml", {}},
        ResolutionCase{"/my%20file.svg", "/my file.svg", "image/svg+xml", {}},
        ResolutionCase{"/%61ssets/core-ilZvwzPU.js", "/assets/core-ilZvwzPU.js", "text/javascript", {}},
        ResolutionCase{"/index", "/index.html", "text/html", {kNoIndex}},
        ResolutionCase{"/docs", "/docs.html", "text/html", {"Asset `/docs` not found; fallback to /docs.html"}},
        ResolutionCase{"/guide/",
                       "/guide/index.html",
                       "text/html",
                       {"Asset `/guide` not found; fallback to /guide.html",
                        "Asset `/guide` not found; fallback to /guide/index.html"}},
        ResolutionCase{"/oauth2/callback/deep/path",
                       "/index.html",
                       "text/html",
                       {"Asset `/oauth2/callback/deep/path` not found; fallback to /oauth2/callback/deep/path.html",
                        "Asset `/oauth2/callback/deep/path` not found; fallback to "
                        "/oauth2/callback/deep/path/index.html",
                        "Asset `/oauth2/callback/deep/path` not found; fallback to index.html"}},
        // A broken escape is kept as written and simply falls back.
        ResolutionCase{"/%zz",
                       "/index.html",
                       "text/html",
                       {"Asset `/%zz` not found; fallback to /%zz.html", "Asset `/%zz` not found; fallback to /%zz/index.html",
                        "Asset `/%zz` not found; fallback to index.html"}}),
    [](const testing::TestParamInfo<ResolutionCase>& info) { return "case" + std::to_string(info.index); });

// Built without a line callback. The favicon is found directly, but "/" and "/anything" have no
// entry document left to fall back to, so both come back empty.
TEST(AssetResolver, AnswersNotFoundOnlyWithoutAnEntryDocument) {
  const EmbeddedAsset withoutEntry[] = {{"/favicon.svg", {}, 0}};
  AssetResolver resolver(withoutEntry);
  EXPECT_TRUE(resolver.resolve("/favicon.svg").has_value());
  EXPECT_FALSE(resolver.resolve("/").has_value());
  EXPECT_FALSE(resolver.resolve("/anything").has_value());
}

// Valid %XX escapes become raw bytes: %2F turns into a real slash, and %C5%BC into two bytes that
// are not re-encoded. A lone trailing %, a one-digit escape and a non-hex digit are all copied
// through unchanged.
TEST(PercentDecode, DecodesEscapesAndKeepsMalformedOnes) {
  EXPECT_EQ(percentDecode("a%20b%2Fc"), "a b/c");
  EXPECT_EQ(percentDecode("%C5%BC"), "\xC5\xBC");
  EXPECT_EQ(percentDecode("100%"), "100%");
  EXPECT_EQ(percentDecode("%4"), "%4");
  EXPECT_EQ(percentDecode("%g0"), "%g0");
}

}  // namespace
}  // namespace vantro::assets
