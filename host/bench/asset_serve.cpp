// Serving the largest embedded asset (decompress + hand over as the scheme handler does)
// against handing over the same bytes already decompressed (a plain copy).
//   vantro_bench_asset_serve [iterations]
#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "assets/brotli_decode.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double medianMicroseconds(int iterations, Work work) {
  std::vector<double> samples;
  for (int i = 0; i < iterations; ++i) {
    const auto start = Clock::now();
    work();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the default is 200. A non-numeric argument makes atoi return 0, and the
  // max lifts that to one iteration.
  const int iterations = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const auto assets = vantro::assets::embeddedAssets();
  // Compares by originalSize, the served size, not the stored Brotli size.
  const auto& largest = *std::max_element(assets.begin(), assets.end(), [](const auto& a, const auto& b) {
    return a.originalSize < b.originalSize;
  });
  // Decompressed once up front, so the copy benchmark measures only the hand-over of ready bytes.
  const std::string plain = *vantro::assets::brotliDecompress(largest.brotli, largest.originalSize);
  // Both lambdas add their buffer size here and the total is printed, so each timed step has an
  // observable result.
  std::size_t sink = 0;

  const double serve = medianMicroseconds(iterations, [&] {
    // Exactly what the scheme handler does per request.
    QByteArray bytes(static_cast<qsizetype>(largest.originalSize), Qt::Uninitialized);
    vantro::assets::brotliDecompressInto(largest.brotli, largest.originalSize, bytes.data());
    QBuffer buffer;
    buffer.setData(bytes);
    sink += buffer.size();
  });
  const double copy = medianMicroseconds(iterations, [&] {
    QBuffer buffer;
    buffer.setData(QByteArray(plain.data(), static_cast<qsizetype>(plain.size())));
    sink += buffer.size();
  });

  std::printf("largest asset: %s (%zu bytes served, %zu stored)\n", std::string(largest.path).c_str(),
              largest.originalSize, largest.brotli.size());
  std::printf("median serve (decompress + hand over): %.1f us\n", serve);
  std::printf("median copy of the same bytes:         %.1f us\n", copy);
  // A ratio of 3.0 means serving took three times as long as copying.
  std::printf("ratio serve/copy: %.1fx  (%zu iterations, checksum %zu)\n", serve / copy, static_cast<std::size_t>(iterations),
              sink % 7);
  return 0;
}
