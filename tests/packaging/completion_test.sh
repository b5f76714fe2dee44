#!/usr/bin/env bash
# The shell completions: bash and fish answered as the shells ask them, zsh's
# read by zsh, and every option of `tarnex --help` known to all three.
set -uo pipefail
program=$(realpath "${1:?usage: completion_test.sh TARNEX COMPLETIONS_DIR}")
dir=$(realpath "${2:?usage: completion_test.sh TARNEX COMPLETIONS_DIR}")
passed=0 failed=0
expect() {
    if [[ "$2" == "$3" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'completion: %s: got %q, wanted %q\n' "$1" "$2" "$3"
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree"
touch "$work/a file.txt"
cd "$work"

# bash, as readline would call it: the line split at COMP_WORDBREAKS.
bash_answers() {
    # compopt works only under readline; the answers are what is tested.
    bash -c 'compopt() { :; }; source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
             _tarnex; printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$dir/tarnex.bash" "$@" 2>&1
}
expect "bash: --ver" "$(bash_answers tarnex --ver)" $'--verbose\n--verify=\n--version'
expect "bash: --verify=" "$(bash_answers tarnex --verify =)" $'full\nnone\nsample'
expect "bash: --verify=s" "$(bash_answers tarnex --verify = s)" "sample"
expect "bash: --verify s" "$(bash_answers tarnex --verify s)" "sample"
expect "bash: a path" "$(bash_answers tarnex --delete a)" "a file.txt"
expect "bash: a folder" "$(bash_answers tarnex --delete-folder "")" "tree"
expect "bash: after --" "$(bash_answers tarnex -- --)" ""

if command -v fish >/dev/null; then
    fish_answers() { fish -c "source '$dir/tarnex.fish'; complete -C '$1'" | cut -f1 | sort; }
    expect "fish: --verify=" "$(fish_answers 'tarnex --verify=')" \
        $'--verify=full\n--verify=none\n--verify=sample'
    expect "fish: --tr" "$(fish_answers 'tarnex --tr')" "--trash"
    expect "fish: a path" "$(fish_answers 'tarnex a')" "a file.txt"
else
    echo "completion: fish is not installed; its file is only checked for its options"
fi
if command -v zsh >/dev/null; then
    zsh -n "$dir/_tarnex"
    expect "zsh: reads its file" "$?" 0
fi

# Every long option the program names, in each shell's file.
options=$("$program" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
[[ -n "$options" ]] || expect "options from --help" "" "some"
for option in $options --delete-folder; do
    for file in tarnex.bash _tarnex tarnex.fish; do
        name=${option#--}
        if grep -qE -- "(--|-l )$name\b" "$dir/$file"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "completion: $file does not know $option"
        fi
    done
done
echo "$passed passed, $failed failed"
((failed == 0))
