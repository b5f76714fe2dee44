#!/usr/bin/env bash
# Sets up, builds and starts Tarnex in the directory it was started from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target tarnex
exec "$root/build/ui/tarnex" "$@"
