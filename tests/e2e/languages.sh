#!/usr/bin/env bash
# Shows the real program in German and in Japanese in a real X server, as a
# user with that language would see it: the main window, the About window
# and a confirmation, photographed whole, and each button's caption found in
# the picture within its button (text_bounds.py). Skipped, with the reason,
# where the accessibility bus that places the buttons cannot start.
#
# Usage: languages.sh PROGRAM   (exit 77 when skipped)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=session.sh
source "$here/session.sh"
with_session_bus "$@"

program=$(command -v "${1:?usage: languages.sh PROGRAM}") || { echo "no such program: $1" >&2; exit 2; }
for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

begin_run
missing=$(accessibility_bus_missing)
[[ -z "$missing" ]] || skip "no accessibility bus to place the buttons by: $missing"
start_x_server

# Photographs the screen and checks that the buttons named are on it, each
# caption whole.
check_screen() {
    local shot=$1
    shift
    xwd -root -silent >"$work/$shot.xwd"
    /usr/bin/python3 "$here/text_bounds.py" "$work/$shot.xwd" "$@" >"$work/bounds.log" 2>&1 ||
        fail "$shot: $(cat "$work/bounds.log")"
    echo "$shot: $(tail -n1 "$work/bounds.log")"
}

# Language, the captions of the About window and of the confirmation, and
# the buttons' names in that language: main window, About window, confirmation.
check_language() {
    local lang=$1 about_title=$2 warning_title=$3 main_buttons=$4 about_buttons=$5
    local question_buttons=$6
    mkdir -p "$work/$lang"
    echo "secret" >"$work/$lang/ein-recht-langer-dateiname.txt"
    (cd "$work/$lang" && LANGUAGE=$lang QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        exec "$program" >"$work/app.log" 2>&1) &
    app_pid=$!
    wait_until 60 "the main window in $lang" window_shown "Tarnex Ver 1.0"
    local main about
    main=$(find_window "Tarnex Ver 1.0")
    # Both windows open centred; apart, neither hides the other's buttons.
    xdotool windowmove --sync "$main" 0 0
    click "$main" 216 168 # About
    wait_until 30 "the About window in $lang" window_shown "$about_title"
    about=$(find_window "$about_title")
    xdotool windowmove --sync "$about" 400 300
    IFS=';' read -ra names <<<"$main_buttons;$about_buttons"
    check_screen "$lang-about" "${names[@]}"
    xdotool windowfocus --sync "$about"
    xdotool key Escape
    wait_until 30 "the About window to close in $lang" window_gone "$about_title"
    click "$main" 30 115  # the file
    click "$main" 216 16  # Delete
    wait_until 30 "the confirmation in $lang" window_shown "$warning_title"
    IFS=';' read -ra names <<<"$main_buttons;$question_buttons"
    check_screen "$lang-confirmation" "${names[@]}"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    [[ -f "$work/$lang/ein-recht-langer-dateiname.txt" ]] || fail "$lang: the file is gone"
}

check_language de "Information" "Warnung" "Löschen;Info;Schließen" "Schließen" "Ja;Nein"
check_language ja "情報" "警告" "削除;情報;閉じる" "閉じる" "はい(Y);いいえ(N)"
echo "PASS"
