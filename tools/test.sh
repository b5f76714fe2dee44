#!/usr/bin/env bash
# Sets up, builds and runs every test of Tarnex.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh" --test
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
if [[ -f "$root/tools/check-package.sh" ]]; then
    bash "$root/tools/check-package.sh" "$root/build"
fi
# Last, so that its summary is the closing line of the run.
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
