#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix, with no display and no Wine chatter:
#   wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# The cross-build's ctest starts every test program through this script.
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
# No .NET or browser engine to offer to install: the programs are plain console programs.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
exec "${QUORVEL_WINE:-/usr/lib/wine/wine64}" "$@"
