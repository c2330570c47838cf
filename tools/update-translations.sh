#!/usr/bin/env bash
# Brings the four catalogues under language/ up to date with the sources and
# forms: lupdate adds every new text (unfinished), keeps every translation
# that still has its text and drops texts that are gone. Texts that read the
# same in every language (style sheets, units, acronyms, anything without a
# Chinese character) get their own text as translation, and the Chinese
# catalogue holds the source texts as they stand. What remains unfinished in
# en, jp and kr is listed at the end; tst_catalogues fails until it is done.
#
#   tools/update-translations.sh          update, then list what is missing
#   tools/update-translations.sh --list   only list what is missing
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
lupdate_bin="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}"
catalogues=(language/zh_CN.ts language/en.ts language/jp.ts language/kr.ts)

if [ "${1:-}" != "--list" ]; then
  "$lupdate_bin" -silent -no-obsolete -locations none -source-language zh_CN \
    @language/sources.lst -ts "${catalogues[@]}"
fi

python3 "$root/tools/translation-fill.py" ${1:+"$1"} "${catalogues[@]}"
