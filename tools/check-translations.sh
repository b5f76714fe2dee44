#!/usr/bin/env bash
# Fails when a language is not complete: a text of the sources missing from
# the .ts files or hidden from the tools that read them, a text without its translation, or a translation whose
# placeholders (%1, %L1, %n) or keyboard letter (&) do not match its source, or
# whose letter another text of the same window already takes.
#
# Usage: check-translations.sh [LUPDATE LRELEASE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
lrelease=${2:-/usr/lib/qt6/bin/lrelease}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$root"
cp translations/*.ts "$work/"
# The same sources and options as the build's update_translations target.
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h,ui \
    -I "$root" app ui program resources core/file_state.cpp -ts "$work"/*.ts >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; exit 1; }
status=0
# A helper that passes its argument on to QCoreApplication::translate hides
# every text given to it from lupdate: those texts would stay English.
if helpers=$(grep -rnE '^\s*(QString|std::string) Tr\(const char\*' app ui); then
    echo "check-translations: texts the translation tools cannot see (use a class with" \
         "Q_DECLARE_TR_FUNCTIONS and call its tr()):" >&2
    echo "$helpers" >&2
    status=1
fi
# A text built as a literal for the user to read bypasses translation: a
# literal with a letter beside a space is one, unless the line before says
# why it stays as it is ("// untranslated: ...").
python3 - app ui <<'PYTHON' || status=1
import pathlib, re, sys

LITERAL = re.compile(r'(QStringLiteral|QLatin1String|QString::fromUtf8|QString::fromLatin1)\("([^"\\]|\\.)*"')
WORDY = re.compile(r"[^\W\d_] | [^\W\d_]")
found = []
for top in sys.argv[1:]:
    for path in sorted(pathlib.Path(top).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        previous = ""
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for match in LITERAL.finditer(line):
                if WORDY.search(match.group(0)) and "// untranslated:" not in previous:
                    found.append(f"{path}:{number}: {line.strip()}")
            previous = line
if found:
    print("check-translations: texts for the user built as literals, not through tr():", file=sys.stderr)
    print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
PYTHON
for ts in translations/*.ts; do
    if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
        echo "check-translations: $ts is not up to date with the sources;" \
             "run: cmake --build build --target update_translations" >&2
        diff -u "$ts" "$work/$(basename "$ts")" | head -40 >&2 || true
        status=1
    fi
done
python3 - translations/*.ts <<'PYTHON' || status=1
import re, sys, xml.etree.ElementTree as ET

# %L1 is %1 in the language's own number format.
PLACEHOLDER = re.compile(r"%L?(\d+|n)")

def letter(text):
    # The letter after a single &; "&&" is a plain ampersand.
    m = re.search(r"(?<!&)&([^&\s])", text)
    return m.group(1).lower() if m else None

problems = []
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        letters = {}
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            where = f"{path}: {name}: {source!r}"
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
                problems.append(f"{where}: not translated")
                continue
            for form in forms:
                if sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
                    problems.append(f"{where}: placeholders differ in {form!r}")
                if (letter(source) is None) != (letter(form) is None):
                    problems.append(f"{where}: keyboard letter differs in {form!r}")
            key = letter(forms[0])
            if key is not None:
                if key in letters:
                    problems.append(f"{where}: letter {key!r} already taken by {letters[key]!r}")
                letters[key] = source
for problem in problems:
    print("check-translations:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PYTHON
for ts in translations/*.ts; do
    "$lrelease" -silent "$ts" -qm "$work/out.qm" >/dev/null || status=1
done
[[ $status -eq 0 ]] && echo "check-translations: every language is complete"
exit $status
