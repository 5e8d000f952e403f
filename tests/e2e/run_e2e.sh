#!/usr/bin/env bash
# Drives the real program in a virtual X server through mouse clicks and keys: the cross-arch
# Draw button, then File > Exit, which must write both settings files back unchanged; and an
# Exit into a read-only program folder, which must keep the program open and the design intact.
#
# The installed-program case starts an installed Quorvel the way the desktop does on a
# double-click of a design (its desktop entry's Exec line), with a fresh user home: the design
# opens, the sample settings file is given to the first start, the help texts are found, and
# Exit keeps the user's files in the per-user folder, never beside the program.
#
# The window-manager case runs the program under openbox: the extra-arch dialog is a tool window
# of the main window that lists no minimise or maximise, stays above the main window when that is
# clicked, has the focus back after its range message, and comes forward on its menu item; and a
# long-arch view restored, moved and maximised again has Picture2 at the window's left edge.
#
# The desktop-keys case drives the window under openbox by its keys alone: Alt+F opens the File
# menu and types nothing into the field; "12,5" left becomes 12.5; Ctrl+Z and Ctrl+Shift+Z undo
# and redo it; the close box asks to save the change (Cancel keeps it, Discard ends with
# quorvel.par as it was); Ctrl+S saves, Ctrl+P prints to a file and says so, the saved design is
# among the recent files after a restart. E2E_SCALE10 (15 for QT_SCALE_FACTOR=1.5) scales its
# clicks.
#
# Usage: run_e2e.sh QUORVEL_BINARY DESIGN.arh CASE
#   CASE: draw-and-exit | exit-into-read-only-folder | installed-program | window-manager |
#         desktop-keys
# Exit status 77 means the case could not be arranged on this machine (skipped).
set -euo pipefail

quorvel=$1
design=$2
case_name=$3
readonly skip=77

for tool in Xvfb xdotool import convert xdpyinfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit $skip
    fi
done

work=$(mktemp -d /tmp/quorvel-e2e.XXXXXX)
shots="$PWD/screenshots-$case_name"
rm -rf "$shots"
mkdir -p "$shots"
xvfb_pid=""
app_pid=""
wm_pid=""

cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -f "$work/app.log" ]; then
        echo "--- program output:"
        cat "$work/app.log"
    fi
    # A program that cannot reach its display: whether the server is still there says why.
    if [ -n "$xvfb_pid" ]; then
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "--- the X server on ${DISPLAY:-?} is still running"
        else
            echo "--- the X server on ${DISPLAY:-?} has ended"
        fi
        if [ -s "$work/xvfb.log" ]; then
            echo "--- X server output:"
            cat "$work/xvfb.log"
        fi
    fi
    echo "--- screenshots in $shots"
    exit 1
}

# The prefix that runs the program as another user; empty: as ourselves.
as_user=()

# --- the X server: a private one, shared with the bench command.
# shellcheck source=../../tools/xvfb.sh
source "$(dirname "$0")/../../tools/xvfb.sh"

# --- the program folder: the design as quorvel.par and a Dirfile.ini of our own.
home="$work/home"
mkdir -p "$home/arching-files"
cp "$design" "$home/quorvel.par"
dirfile_text=$'/tmp/quorvel-e2e/arching folder\r\n'
printf '%s' "$dirfile_text" >"$home/Dirfile.ini"
cp "$home/Dirfile.ini" "$work/Dirfile.expected"
runtime="$work/runtime"
mkdir -p "$runtime"
chmod 700 "$runtime"
program_cmd=("$quorvel" --home "$home")
user_home=$runtime

# Polls for a shown window whose name matches, for up to TENTHS tenths of a second, and prints
# its id. A search can fail while another window is being destroyed (xdotool then stops with
# BadWindow), so a failed search only means "not yet".
wait_for_window() {
    local pattern=$1 tenths=$2 id _
    for _ in $(seq 1 "$tenths"); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

start_program() {
    if [ ${#as_user[@]} -gt 0 ]; then
        chmod 755 "$work"
        chown -R 65534:65534 "$home" "$runtime"
        if ! "${as_user[@]}" test -x "$quorvel"; then
            echo "SKIP: $quorvel cannot be run by an unprivileged user"
            exit $skip
        fi
        if ! "${as_user[@]}" xdpyinfo >/dev/null 2>&1; then
            echo "SKIP: an unprivileged user cannot reach the X server"
            exit $skip
        fi
    fi
    # Under AddressSanitizer the X keymap set-up of libxkbcommon-x11 (not ours) trips the
    # strict string check on an X reply before the program's own code runs; every other check
    # stays on.
    local sanitizer=()
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        sanitizer=(ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0")
    fi
    # The X server above on its own platform plugin, whatever the harness set, and a runtime
    # folder of the program's own.
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u QUORVEL_HOME HOME="$user_home" \
        XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "${sanitizer[@]}" \
        "${as_user[@]}" "${program_cmd[@]}" >"$work/app.log" 2>&1 &
    app_pid=$!
    main_window=$(wait_for_window '^Quorvel Home Page - ' 150) ||
        fail "the main window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    win_x=$X
    win_y=$Y
    win_w=$WIDTH
    win_h=$HEIGHT
}

# Twips of the window's inner area to screen pixels (15 twips to a pixel).
scale10=${E2E_SCALE10:-10}
px_x() { echo $((win_x + ($1 * scale10 / 10 + 7) / 15)); }
px_y() { echo $((win_y + menu_h + ($1 * scale10 / 10 + 7) / 15)); }

# Opens the File menu with a click on its title; the popup's top edge, which Qt puts at the menu
# bar's lower edge, tells where the inner area begins.
open_file_menu() {
    local before after id
    before=$(xdotool search --onlyvisible --class quorvel 2>/dev/null | sort || true)
    xdotool mousemove $((win_x + 15)) $((win_y + 8)) click 1
    local _
    for _ in $(seq 1 50); do
        after=$(xdotool search --onlyvisible --class quorvel 2>/dev/null | sort || true)
        id=$(comm -13 <(echo "$before") <(echo "$after") | head -1)
        if [ -n "$id" ]; then
            eval "$(xdotool getwindowgeometry --shell "$id")"
            menu_h=$((Y - win_y))
            return 0
        fi
        sleep 0.1
    done
    screenshot menu-failed
    fail "the File menu did not open"
}

close_menu() {
    xdotool key Escape
    sleep 0.3
}

# Exit is the File menu's last item: Up from no selection wraps to it.
choose_exit() {
    open_file_menu
    xdotool key Up Return
}

# The question about changes not saved, answered Discard by its key: the design's own file is
# left, and Exit goes on.
answer_discard() {
    wait_for_window '^Quorvel Home Page$' 50 >/dev/null || {
        screenshot no-save-question
        fail "no question about the changes not saved"
    }
    xdotool key alt+d
    sleep 0.3
}

wait_for_end() {
    local _
    for _ in $(seq 1 200); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            local status=0
            wait "$app_pid" 2>/dev/null || status=$?
            app_pid=""
            [ "$status" -eq 0 ] || fail "the program ended with status $status after Exit"
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end within 20 s of Exit"
}

screenshot() {
    import -window root "$shots/$1.png"
}

# Dark pixels in a rectangle of a screenshot: x y width height.
dark_pixels() {
    convert "$shots/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
        -threshold 50% -format '%[fx:round((1-mean)*w*h)]' info:
}

same_bytes() {
    cmp -s "$1" "$2" || fail "$3"
}

case_draw_and_exit() {
    start_program
    open_file_menu
    close_menu

    # Picture1 from the layout: left 5512, top 400, width inner width - 5812, down to the
    # window's lower edge (its own lower part lies below it). Two pixels in from each side.
    local inner_w=$((win_w * 15))
    local pic_x pic_y pic_w pic_h
    pic_x=$(($(px_x 5512) + 2))
    pic_y=$(($(px_y 400) + 2))
    pic_w=$(((inner_w - 5812) / 15 - 4))
    pic_h=$((win_y + win_h - pic_y - 2))
    screenshot before-draw
    local blank
    blank=$(dark_pixels before-draw $pic_x $pic_y $pic_w $pic_h)
    [ "$blank" -lt 20 ] || fail "Picture1's region is not blank before Draw ($blank dark pixels)"

    # Draw inside Frame1 at 120, 240 (972 x 252) with the frame at 120, 3360: its centre.
    xdotool mousemove "$(px_x $((120 + 120 + 486)))" "$(px_y $((3360 + 240 + 126)))" click 1
    sleep 1
    screenshot after-draw
    local drawn lower
    drawn=$(dark_pixels after-draw $pic_x $pic_y $pic_w $pic_h)
    [ "$drawn" -gt 1000 ] || fail "Draw left Picture1 nearly blank ($drawn dark pixels)"
    # Row 0 stands lowest: the lower half of the picture holds arches, not only the title.
    lower=$(dark_pixels after-draw $pic_x $((pic_y + pic_h / 2)) $pic_w $((pic_h / 2)))
    [ "$lower" -gt 200 ] || fail "no arches in the lower half of Picture1 ($lower dark pixels)"

    choose_exit
    wait_for_end
    same_bytes "$home/quorvel.par" "$design" "quorvel.par differs from the design read at start"
    same_bytes "$home/Dirfile.ini" "$work/Dirfile.expected" "Dirfile.ini differs from what it held"
}

case_exit_into_read_only_folder() {
    # As root, permissions do not stop writes: the program then runs as nobody.
    if [ "$(id -u)" -eq 0 ]; then
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    start_program
    open_file_menu
    close_menu

    # Change the design, so a write that got through would show in the file.
    xdotool mousemove "$(px_x $((1200 + 1686)))" "$(px_y 186)" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "Changed title"
    sleep 0.3

    chmod 555 "$home"
    choose_exit
    answer_discard
    wait_for_window '^Quorvel$' 100 >/dev/null ||
        fail "no message box after Exit into a read-only folder"
    screenshot error-box
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended although Exit could not write"
    wait_for_window '^Quorvel Home Page - ' 10 >/dev/null ||
        fail "the main window is gone after the failed Exit"
    same_bytes "$home/quorvel.par" "$design" "quorvel.par changed although the folder is read-only"
    same_bytes "$home/Dirfile.ini" "$work/Dirfile.expected" "Dirfile.ini changed"

    # Nothing typed is lost: once the folder is writable again, Exit saves the changed design.
    xdotool key Return
    local _ closed=""
    for _ in $(seq 1 30); do
        if ! wait_for_window '^Quorvel$' 1 >/dev/null; then
            closed=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$closed" ] || fail "the message box did not close on Return"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended when the message was closed"
    chmod 755 "$home"
    choose_exit
    answer_discard
    wait_for_end
    [ "$(sed -n 37p "$home/quorvel.par" | tr -d '\r')" = '"Changed title"' ] ||
        fail "the design changed before the failed Exit was not saved by the next one"
    same_bytes "$home/Dirfile.ini" "$work/Dirfile.expected" "Dirfile.ini differs after Exit"
}

# The desktop entry's Exec line with %f standing for the file, split at blanks as the desktop
# does for a line without quotes.
exec_line_for() {
    local entry=$1 file=$2 line word
    line=$(sed -n 's/^Exec=//p' "$entry" | head -1)
    [ -n "$line" ] || fail "$entry has no Exec line"
    program_cmd=()
    for word in $line; do
        if [ "$word" = "%f" ]; then program_cmd+=("$file"); else program_cmd+=("$word"); fi
    done
}

case_installed_program() {
    local bin_dir prefix data user_folder
    bin_dir=$(cd "$(dirname "$quorvel")" && pwd)
    prefix=$(dirname "$bin_dir")
    data="$prefix/share/quorvel"
    user_home="$work/user"
    user_folder="$user_home/.local/share/quorvel"
    mkdir -p "$user_home" "$work/designs"
    cp "$design" "$work/designs/Double clicked.arh"
    exec_line_for "$prefix/share/applications/quorvel.desktop" "$work/designs/Double clicked.arh"
    export PATH="$bin_dir:$PATH"

    start_program
    screenshot installed-start
    ! wait_for_window '^Quorvel$' 5 >/dev/null || fail "a message box appeared at the first start"
    same_bytes "$user_folder/quorvel.par" "$data/quorvel.par" \
        "the first start did not get the shipped sample as its settings file"

    # Help > Program Description: File, then four menus to the right (Edit, Options, Tools,
    # Help), its first item.
    open_file_menu
    xdotool key Right Right Right Right Return
    local help_window
    help_window=$(wait_for_window '^Program Description$' 50) || {
        screenshot help-failed
        fail "the help window did not open"
    }
    sleep 0.5
    screenshot help
    ! wait_for_window '^Quorvel$' 3 >/dev/null || fail "a message box came with the help window"
    eval "$(xdotool getwindowgeometry --shell "$help_window")"
    local text
    text=$(dark_pixels help $((X + 20)) $((Y + 20)) $((WIDTH - 40)) $((HEIGHT / 2)))
    [ "$text" -gt 500 ] || fail "the help window shows no text ($text dark pixels)"
    # "Close Help" (Command1) stands at 7440, 120 twips, 1212 x 252.
    xdotool mousemove $((X + (7440 + 606) / 15)) $((Y + (120 + 126) / 15)) click 1
    local _
    for _ in $(seq 1 30); do
        wait_for_window '^Program Description$' 1 >/dev/null || break
        sleep 0.1
    done
    ! wait_for_window '^Program Description$' 1 >/dev/null || fail "Close Help left the help open"

    choose_exit
    wait_for_end
    same_bytes "$user_folder/quorvel.par" "$design" \
        "Exit did not keep the double-clicked design as the settings file"
    [ -f "$user_folder/Dirfile.ini" ] || fail "Exit wrote no Dirfile.ini in the per-user folder"
    local beside
    for beside in quorvel.par Dirfile.ini arching-files; do
        [ ! -e "$bin_dir/$beside" ] || fail "the installed program wrote $beside beside itself"
    done
}


# --- under a window manager (openbox): what only a real one shows.

# The client area's absolute place of a window: sets abs_x, abs_y, abs_w, abs_h.
client_place() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "abs_x="$4}
        /Absolute upper-left Y/ {print "abs_y="$4} /Width:/ {print "abs_w="$2}
        /Height:/ {print "abs_h="$2}')"
}

# Options > Extra Arch by its keys, in the main window.
choose_extra_arch() {
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    xdotool key alt+o
    sleep 0.4
    xdotool key e
    sleep 0.8
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}'; }
hex_id() { printf '0x%x' "$1"; }

# True when window A stands above window B in the window manager's stacking order.
stacked_above() {
    local list a b i=0 pa=-1 pb=-1 w
    list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    a=$(hex_id "$1")
    b=$(hex_id "$2")
    for w in $list; do
        [ "$((w))" -eq "$((a))" ] && pa=$i
        [ "$((w))" -eq "$((b))" ] && pb=$i
        i=$((i + 1))
    done
    [ "$pa" -gt "$pb" ] && [ "$pb" -ge 0 ]
}

case_window_manager() {
    if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null ||
        ! command -v xwininfo >/dev/null; then
        echo "SKIP: openbox, xprop or xwininfo is not installed"
        exit $skip
    fi
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    start_program
    sleep 1

    # Options > Extra Arch: a tool window of the main window that lists no minimise or
    # maximise among its functions.
    choose_extra_arch
    local dialog
    dialog=$(wait_for_window '^Extra Arching data$' 50) || fail "Extra Arch did not open"
    # Away from the menu bar, which it would cover where the window manager puts it.
    xdotool windowmove "$dialog" 700 400
    sleep 0.5
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY ||
        fail "the extra-arch dialog is not a tool window"
    [ "$(xprop -id "$dialog" WM_TRANSIENT_FOR | awk '{print $NF}')" = "$(hex_id "$main_window")" ] ||
        fail "the extra-arch dialog does not belong to the main window"
    local functions
    functions=$(xprop -id "$dialog" _MOTIF_WM_HINTS | awk -F'[=,]' '{print $3}')
    [ $((functions & 0x18)) -eq 0 ] && [ $((functions & 0x20)) -ne 0 ] ||
        fail "the dialog offers minimise or maximise (functions $functions)"

    # A click on the main window leaves the dialog above it.
    client_place "$main_window"
    xdotool mousemove $((abs_x + 600)) $((abs_y + 600)) click 1
    sleep 0.6
    stacked_above "$dialog" "$main_window" || fail "a click on the main window covered the dialog"

    # 400 as the position: the range message, and after its OK the dialog has the focus.
    client_place "$dialog"
    local field_x field_y
    field_x=$((abs_x + (1560 + 246) / 15))
    field_y=$((abs_y + (480 + 144) / 15))
    xdotool mousemove "$field_x" "$field_y" click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "400"
    # "Insert Arch" at 2760, 1560 (1212 x 252), the button row moved along by half of what
    # a wider font added to the dialog's designed 421 pixels.
    local shift=$(((abs_w - 421) / 2))
    xdotool mousemove $((abs_x + (2760 + 606) / 15 + shift)) $((abs_y + (1560 + 126) / 15)) click 1
    wait_for_window '^Quorvel$' 50 >/dev/null || { screenshot no-range-message;
        fail "no range message for position 400"; }
    screenshot range-message
    xdotool key Return
    sleep 0.8
    [ "$(( $(active_window) ))" -eq "$dialog" ] ||
        { screenshot after-range-message; fail "the dialog lost the focus after the message"; }
    stacked_above "$dialog" "$main_window" || fail "the message left the dialog behind the main window"

    # The menu item of the open dialog gives it the focus again.
    client_place "$main_window"
    xdotool mousemove $((abs_x + 600)) $((abs_y + 600)) click 1
    sleep 0.5
    choose_extra_arch
    [ "$(( $(active_window) ))" -eq "$dialog" ] || fail "Extra Arch did not bring its dialog forward"
    screenshot dialog-forward

    # The window manager still offers to minimise it (openbox takes the main window along);
    # once the main window is back, the menu item brings the dialog back too.
    xdotool windowminimize "$dialog"
    sleep 0.8
    xprop -id "$dialog" WM_STATE | grep -q Iconic || fail "the dialog could not be minimised"
    xdotool windowactivate "$main_window" 2>/dev/null || true
    sleep 0.8
    choose_extra_arch
    xprop -id "$dialog" WM_STATE | grep -q Normal ||
        { screenshot minimised-dialog; fail "Extra Arch did not bring back its minimised dialog"; }

    # Long-arch view, restored, moved and maximised again: Picture2 at the window's left edge.
    client_place "$dialog"
    xdotool mousemove $((abs_x + (4200 + 366) / 15 + (abs_w - 421) / 2)) \
        $((abs_y + (1560 + 126) / 15)) click 1
    sleep 0.5
    client_place "$main_window"
    xdotool mousemove $((abs_x + (2520 + 120 + 486) / 15)) \
        $((abs_y + 20 + (3360 + 240 + 126) / 15)) click 1
    sleep 1
    xdotool mousemove 700 8 click --repeat 2 --delay 80 1
    sleep 1
    xdotool windowmove "$main_window" 400 60
    sleep 0.8
    client_place "$main_window"
    xdotool mousemove $((abs_x + 200)) $((abs_y - 8)) click --repeat 2 --delay 80 1
    sleep 1.5
    client_place "$main_window"
    screenshot maximised-long-arch
    # Picture2 starts 4712 twips down the inner area, below the menu bar; its background is the
    # window-background white, the window's own grey (239) around it. A block at the left edge,
    # below the scale captions and above the curve.
    local menu_bar=20 row
    row=$((abs_y + menu_bar + 4712 / 15 + 120))
    local shade
    shade=$(convert "$shots/maximised-long-arch.png" -crop "40x40+$((abs_x + 2))+$row" +repage \
        -colorspace Gray -format '%[fx:round(255*mean)]' info:)
    [ "$shade" -ge 250 ] ||
        fail "Picture2 does not reach the maximised window's left edge (shade $shade at $row)"
}

# --- the window as a desktop program, by its keys.

# Waits until a new window of the program shows (a menu's popup, a dialog) and prints its id.
new_window_after() {
    local before=$1 after id _
    for _ in $(seq 1 50); do
        after=$(xdotool search --onlyvisible --class quorvel 2>/dev/null | sort || true)
        id=$(comm -13 <(echo "$before") <(echo "$after") | head -1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

program_window_list() { xdotool search --onlyvisible --class quorvel 2>/dev/null | sort || true; }
title_now() { xdotool getwindowname "$main_window"; }
expect_mark() {
    local title
    title=$(title_now)
    if [ "$1" = yes ]; then
        [[ $title == *'*' ]] || fail "$2 (title \"$title\")"
    else
        [[ $title != *'*' ]] || fail "$2 (title \"$title\")"
    fi
}

# A menu opened by its Alt key; its screenshot is kept under the given name.
open_menu_by_key() {
    local before
    before=$(program_window_list)
    xdotool key "$1"
    new_window_after "$before" >/dev/null || { screenshot "$2-failed"; fail "$1 opened no menu"; }
    sleep 0.4
    screenshot "$2"
}

# Under a window manager: the client area's place, and the menu bar's height from where the File
# menu (opened by its key) begins.
place_by_file_menu() {
    local before popup
    client_place "$main_window"
    win_x=$abs_x
    win_y=$abs_y
    before=$(program_window_list)
    xdotool key alt+f
    popup=$(new_window_after "$before") || { screenshot menu-failed; fail "Alt+F opened no menu"; }
    client_place "$popup"
    menu_h=$((abs_y - win_y))
    close_key_menu
}

# A menu opened by its key: Escape closes it, a second leaves the menu bar.
close_key_menu() {
    xdotool key Escape
    sleep 0.2
    xdotool key Escape
    sleep 0.3
}

case_desktop_keys() {
    if ! command -v openbox >/dev/null; then
        echo "SKIP: openbox is not installed"
        exit $skip
    fi
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    start_program
    sleep 1
    place_by_file_menu

    # Lower Corner's Arch Height (Text2_1 at 1680, 2160; 612 x 288): Home, then Alt+F.
    xdotool mousemove "$(px_x 1986)" "$(px_y 2304)" click 1
    sleep 0.3
    xdotool key Home
    open_menu_by_key alt+f file-menu
    close_key_menu
    expect_mark no "Alt+F typed into the field"

    xdotool key ctrl+a
    xdotool type --delay 30 "12,5"
    xdotool key Tab
    sleep 0.4
    screenshot comma-read-as-point
    expect_mark yes "a field's change left no mark in the title"
    xdotool key ctrl+z
    sleep 0.4
    expect_mark no "Ctrl+Z did not undo the field's change"
    xdotool key ctrl+shift+z
    sleep 0.4
    expect_mark yes "Ctrl+Shift+Z did not redo the field's change"
    open_menu_by_key alt+e edit-menu
    close_key_menu

    # The close box with a change: Cancel keeps the program and the change.
    xdotool key alt+F4
    wait_for_window '^Quorvel Home Page$' 50 >/dev/null || {
        screenshot no-close-question
        fail "the close box asked nothing about the change"
    }
    screenshot close-question
    xdotool key Escape
    sleep 0.6
    kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
    expect_mark yes "Cancel lost the change"

    # Ctrl+S: the design saved under a name typed in the dialog, with 12.5 for "12,5".
    local before dialog
    before=$(program_window_list)
    xdotool key ctrl+s
    dialog=$(new_window_after "$before") || fail "Ctrl+S opened no save dialog"
    sleep 0.8
    xdotool key ctrl+a
    xdotool type --delay 10 "$home/arching-files/Keys.arh"
    xdotool key Return
    sleep 1
    [ -f "$home/arching-files/Keys.arh" ] || { screenshot save-failed; fail "Ctrl+S saved nothing"; }
    grep -q '"12.5"' "$home/arching-files/Keys.arh" || fail "the saved design lacks 12.5"
    ! grep -q '12,5' "$home/arching-files/Keys.arh" || fail "the saved design holds 12,5"
    expect_mark no "a save left the mark"

    # Print preview, then Ctrl+P to a PDF file, said in the status bar.
    before=$(program_window_list)
    xdotool key alt+f v
    new_window_after "$before" >/dev/null || fail "File > Print Preview opened nothing"
    sleep 1.5
    screenshot print-preview
    xdotool key Escape
    sleep 0.6
    before=$(program_window_list)
    xdotool key ctrl+p
    new_window_after "$before" >/dev/null || fail "Ctrl+P opened no printer dialog"
    sleep 1
    screenshot printer-dialog
    xdotool key Return
    sleep 2
    screenshot status-after-print
    # Qt's own printer without a system printer writes print.pdf in the working folder.
    if [ -f print.pdf ]; then
        [ -s print.pdf ] || fail "the print to a file wrote an empty file"
        mv print.pdf "$shots/print.pdf"
    fi

    # Exit has nothing to ask; the close box's Discard is proved in a second run.
    xdotool key alt+f x
    wait_for_end
    grep -q "^recent_file=.*Keys.arh" "$home/quorvel.ini" || fail "quorvel.ini lists no recent file"
    cp "$home/quorvel.par" "$work/par.before"

    start_program
    sleep 1
    place_by_file_menu
    open_menu_by_key alt+f file-menu-after-restart
    xdotool key f
    sleep 0.6
    screenshot recent-files
    close_key_menu
    close_key_menu
    xdotool mousemove "$(px_x 1986)" "$(px_y 2304)" click 1
    xdotool key ctrl+a
    xdotool type --delay 30 "14"
    xdotool key Tab
    sleep 0.3
    xdotool key alt+F4
    wait_for_window '^Quorvel Home Page$' 50 >/dev/null || fail "no question at the second close"
    xdotool key alt+d
    wait_for_end
    same_bytes "$home/quorvel.par" "$work/par.before" "Discard at the close box changed quorvel.par"
}

if ! start_xvfb "$work/xvfb.log"; then
    echo "SKIP: no free X display could be started"
    exit $skip
fi
case "$case_name" in
    draw-and-exit) case_draw_and_exit ;;
    exit-into-read-only-folder) case_exit_into_read_only_folder ;;
    installed-program) case_installed_program ;;
    window-manager) case_window_manager ;;
    desktop-keys) case_desktop_keys ;;
    *)
        echo "unknown case $case_name"
        exit 2
        ;;
esac
echo "PASS: $case_name"
