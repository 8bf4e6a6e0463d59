#!/usr/bin/env bash
# Builds and tests the given presets, or all of them, installing the packages that are missing.
#   scripts/test.sh [linux | sanitize | windows]...
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

test_preset() {
    local preset=$1 runner=()
    echo "=== $preset"
    case $preset in
    linux | sanitize)
        need_packages "${LINUX_PACKAGES[@]}" libgtest-dev libgmock-dev
        ;;
    windows)
        need_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64
        runner=(scripts/with-wine.sh)
        ;;
    *)
        echo "No such preset: $preset" >&2
        exit 2
        ;;
    esac
    cmake --preset "$preset" -DQORRVARC_WERROR=ON -DQORRVARC_BUILD_TESTS=ON --log-level=WARNING
    cmake --build --preset "$preset"
    "${runner[@]}" ctest --test-dir "build/$preset" --parallel "$(nproc)" \
        --output-on-failure --no-tests=error
}

if (($# == 0)); then
    scripts/format.sh --check
    set -- linux sanitize windows
fi
for preset in "$@"; do
    test_preset "$preset"
done
