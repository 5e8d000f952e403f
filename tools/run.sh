#!/usr/bin/env bash
# Installs what is missing, builds Quorvel and starts it. Designs and settings live in the
# per-user data folder an installed Quorvel uses (or $QUORVEL_HOME), never in the build tree;
# a first start there gets the sample design that ships with the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

home=${QUORVEL_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/quorvel}
exec build/src/quorvel --home "$home" "$@"
