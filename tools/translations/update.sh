#!/bin/sh
# Brings translations/translation_<code>.ts up to date with the texts of the sources and resources.
#
#   tools/translations/update.sh           merge into all .ts files: new texts come in unfinished,
#                                          existing translations stay, vanished texts are marked so
#   tools/translations/update.sh --check   merge into a copy of en_GB only and fail (exit 1), listing
#                                          them, when a text would come in without a finished English
#                                          translation; the tree is left untouched
#
# lupdate (Qt 6, package qt6-l10n-tools) reads app/, gui/, model/ and ui/; extract.py adds the texts
# the program translates at run time (catalogues, presets, film types, helper arguments). Neither
# needs a network.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
here="$root/tools/translations"
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 2>/dev/null || true)" \
                     "$(command -v lupdate 2>/dev/null || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
    done
fi
if [ -z "$lupdate" ]; then
    echo "update.sh: lupdate not found (install qt6-l10n-tools or set LUPDATE)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

python3 "$here/extract.py" "$root" > "$work/extracted_texts.cpp"

run_lupdate() {
    # Texts go in without source locations so that moving code does not rewrite every file.
    (cd "$root" && "$lupdate" -silent -locations none -no-ui-lines -extensions cpp,h -I . \
        -tr-function-alias translate+=ModelTr \
        app gui model ui "$work/extracted_texts.cpp" -ts "$@") 2> "$work/lupdate.log" || {
        cat "$work/lupdate.log" >&2
        return 1
    }
}

case "${1:-}" in
--check)
    cp "$root/translations/translation_en_GB.ts" "$work/translation_en_GB.ts"
    run_lupdate "$work/translation_en_GB.ts"
    python3 "$here/tscheck.py" --unfinished "$work/translation_en_GB.ts"
    ;;
"")
    run_lupdate "$root"/translations/translation_*.ts
    ;;
*)
    echo "usage: update.sh [--check]" >&2
    exit 2
    ;;
esac
