#!/usr/bin/env bash
# Lists the C++ files of the tree that clang-format would change, and fails
# when there are any. Not part of CI: the tree is formatted as a whole at
# chosen times, so that formatting never hides a change in review.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#unformatted[@]})); then
    printf 'check-format: clang-format would change %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: every C++ file follows .clang-format"
