#pragma once
// Build-time half of the asset table: compresses ui/dist and writes it out as C++.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantro::packer {

struct PackedFile {
  std::string path;  // absolute asset path, "/" separators
  std::vector<std::uint8_t> brotli;
  std::size_t originalSize = 0;
  std::string cspHash;  // only for scripts, empty otherwise
};

std::vector<std::uint8_t> brotliCompress(std::string_view bytes);
// "'sha256-" + Base64(SHA-256(bytes)) + "'"
std::string cspSha256Source(std::string_view bytes);
bool isScript(std::string_view path);

// Every regular file under `distDir`, sorted by asset path. Throws on I/O errors.
std::vector<PackedFile> packDirectory(const std::filesystem::path& distDir);
std::string generateSource(const std::vector<PackedFile>& files);

}  // namespace vantro::packer
