#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: host unit tests (ctest), UI and
# reference-service unit tests (vitest), end-to-end tests in Chromium and in the real host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

echo "== host unit tests"
ctest --test-dir build --output-on-failure

echo "== UI unit tests"
npx vitest run --root ui

echo "== reference service tests"
npx vitest run --root devservice

echo "== end-to-end tests"
node --import tsx --test --test-concurrency=1 e2e/*/*.test.ts
