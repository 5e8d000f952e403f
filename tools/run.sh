#!/usr/bin/env bash
# Installs what the program needs when it is missing, builds the program alone (no test suite,
# in build-run/) and starts it. Designs and settings live in the per-user data folder an
# installed Quorvel uses (or $QUORVEL_HOME), never in the build tree; a first start there gets
# the sample design that ships with the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUORVEL_BUILD_DIR:-build-run}
QUORVEL_BUILD_DIR=$build bash tools/setup.sh run -DQUORVEL_BUILD_TESTS=OFF

data=${XDG_DATA_HOME:-$HOME/.local/share}
home=${QUORVEL_HOME:-$data/quorvel}
# Earlier versions of this command kept the designs in .../Quorvel: they move, once, to the
# folder the installed program uses too.
if [ -z "${QUORVEL_HOME:-}" ] && [ -d "$data/Quorvel" ] && [ ! -e "$home" ]; then
    mv "$data/Quorvel" "$home"
fi
exec "$build/src/quorvel" --home "$home" "$@"
