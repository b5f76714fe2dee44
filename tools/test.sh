#!/usr/bin/env bash
# Sets up, builds and runs every test of Tarnex: the tests, then the package
# check, then the tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan. A failing step does not hide the
# ones after it; the run fails if any step failed.
#
# TARNEX_WERROR=ON (the default when CI=true) makes every compiler warning an
# error; TARNEX_SANITIZE=OFF leaves out the sanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
werror=${TARNEX_WERROR:-OFF}
[[ "${CI:-}" == "true" ]] && werror=ON

bash "$root/tools/deps.sh" --test

failed=()
# The sanitizer option is given empty so that a cached value cannot turn the
# product's own build into a sanitizer build.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNEX_WERROR="$werror" -DTARNEX_SANITIZE= >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" || failed+=("tests")

if [[ -f "$root/tools/check-package.sh" ]]; then
    bash "$root/tools/check-package.sh" "$root/build" || failed+=("package check")
fi

if [[ "${TARNEX_SANITIZE:-ON}" != "OFF" ]]; then
    # Nothing is left out: the end-to-end checks run the sanitized program
    # too. The benchmarks are not run by ctest, so they are not built here.
    if cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTARNEX_WERROR="$werror" -DTARNEX_SANITIZE=address,undefined \
        -DTARNEX_BUILD_BENCH=OFF >/dev/null &&
        cmake --build "$root/build-asan" -j"$jobs"; then
        ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
            UBSAN_OPTIONS=print_stacktrace=1 \
            ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs" ||
            failed+=("tests under ASan+UBSan")
    else
        failed+=("sanitizer build")
    fi
fi

if ((${#failed[@]})); then
    echo "test.sh: FAILED:$(printf ' [%s]' "${failed[@]}")" >&2
    exit 1
fi
echo "test.sh: every step passed"
