#!/usr/bin/env bash
# Installs what is missing, builds, starts the local reference service and runs the
# client against it. Ends the service when the client window closes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

port="${VANTRO_DEVSERVICE_PORT:-8787}"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY/WAYLAND_DISPLAY unset): run this from a desktop session." >&2
  exit 1
fi

log="$(mktemp -t vantro-devservice.XXXXXX.log)"
VANTRO_DEVSERVICE_PORT="$port" node --import tsx devservice/src/main.ts >"$log" 2>&1 &
service_pid=$!
tail -n +1 -f "$log" &
tail_pid=$!
trap 'kill "$service_pid" "$tail_pid" 2>/dev/null || true' EXIT

# Open the window only once the service listens; show its start-up lines (demo account).
for _ in $(seq 1 150); do
  grep -q '^VANTRO_DEVSERVICE_READY ' "$log" && break
  kill -0 "$service_pid" 2>/dev/null || { echo "The reference service did not start." >&2; exit 1; }
  sleep 0.2
done
echo "Reference service log: $log"

VANTRO_API_BASE_URL="http://127.0.0.1:$port" ./build/host/vantro
