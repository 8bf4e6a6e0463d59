#!/usr/bin/env bash
# Runs a command with a Wine prefix in build/ ready for it, and leaves no Wine process behind.
#   scripts/with-wine.sh wine build/windows/bin/formats_tests.exe
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

export WINEPREFIX=$PWD/build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d'
# Wine converts file names through the locale.
export LC_ALL=C.UTF-8
# The prefix is ours alone, so the tests may use its registry and its key-data folders.
export QORRVARC_TEST_DISPOSABLE_MACHINE=1
unset DISPLAY

stop_wine() {
    wineserver --kill || true
    wineserver --wait || true
}
trap stop_wine EXIT

mkdir -p "$WINEPREFIX"
wineserver --persistent
# Wine's own services start here, away from the pipes that a test runner would wait on.
if ! wine wineboot >build/wine.log 2>&1 </dev/null; then
    cat build/wine.log >&2
    echo "Wine does not run" >&2
    exit 1
fi
"$@"
