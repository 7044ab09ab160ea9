#!/usr/bin/env bash
# Builds the UI bundle and the host executable that embeds it (build/host/vantro).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
