#!/usr/bin/env bash
# Fails when an include of the program's own code goes against the layers: the core knows no Qt
# and nothing of the GUI, and inside each library a folder includes only the folders it is
# allowed to. Run from the repository root; prints each wrong include.
set -euo pipefail
cd "$(dirname "$0")/.."

core_all="text ports document paper crossarch longarch measured scale plate export presets dxf kerf rtf graduation"
# Folder -> the folders (of its own library, or the core) that its files may include.
declare -A allowed=(
    [src/core/ports]="ports"
    [src/core/text]="text"
    [src/core/document]="text ports document"
    [src/core/paper]="ports paper"
    [src/core/crossarch]="ports document scale paper crossarch"
    [src/core/longarch]="ports document scale paper longarch"
    [src/core/measured]="ports document crossarch measured"
    [src/core/scale]="ports document paper scale"
    [src/core/export]="text ports document crossarch longarch export"
    [src/core/plate]="ports document crossarch longarch export paper scale plate"
    [src/core/dxf]="text document export dxf"
    [src/core/kerf]="export kerf"
    [src/core/rtf]="text rtf"
    [src/core/graduation]="ports document export plate graduation"
    [src/core/presets]="text ports document presets"
    [src/gui/surfaces]="$core_all surfaces"
    [src/gui/widgets]="$core_all widgets"
    [src/gui/windows]="$core_all surfaces widgets windows"
    [src/gui/cli]="$core_all surfaces cli"
)
# The program and the icon tool stand on top and may include any library folder.
top_level="$core_all surfaces widgets windows cli"

status=0
fail() {
    echo "layering: $1"
    status=1
}

while IFS= read -r file; do
    folder=$(dirname "$file")
    case "$folder" in
        src/app | src/icons) permitted="$top_level application.h" ;;
        *)
            if [ -z "${allowed[$folder]+set}" ]; then
                fail "$file: its folder belongs to no library in tools/check-layers.sh"
                continue
            fi
            permitted=${allowed[$folder]}
            ;;
    esac
    if [[ $folder == src/core/* ]] && grep -qE '^\s*#\s*include\s*<Q' "$file"; then
        fail "$file: the core includes a Qt header"
    fi
    while IFS= read -r included; do
        top=${included%%/*}
        [ "$included" = "$top" ] && top=$included
        if [[ " $permitted " != *" $top "* ]]; then
            fail "$file includes \"$included\", which $folder may not use"
        fi
    done < <(sed -nE 's/^\s*#\s*include\s*"([^"]+)".*/\1/p' "$file")
done < <(git ls-files 'src/*.cpp' 'src/*.h')

exit $status
