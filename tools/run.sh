#!/usr/bin/env bash
# Installs what is missing, builds Quorvel and starts it. Designs and settings live in the
# per-user data folder (or $QUORVEL_HOME), never in the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

home=${QUORVEL_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/Quorvel}
mkdir -p "$home"
# A first start gets the settings file that ships with the program: the sample violin top.
if [ ! -e "$home/quorvel.par" ]; then
    cp resources/quorvel.par "$home/quorvel.par"
fi
exec build/src/quorvel --home "$home" "$@"
