#!/bin/sh
# Runs a test program as nobody when the suite runs as root, for whom no permission stops a
# write; a test that skips even so fails, so the data-loss tests run on every Linux machine.
if [ "$(id -u)" -eq 0 ]; then
    set -- setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp XDG_RUNTIME_DIR= "$@"
fi
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
case $output in
    *"[  SKIPPED ]"* | *"Running 0 tests"*)
        echo "unprivileged.sh: the test did not run"
        exit 1
        ;;
esac
