#!/usr/bin/env bash
# Builds and tests the given presets, or all of them, installing the packages that are missing.
#   scripts/test.sh [linux | sanitize | threads | fuzz | windows]...
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

test_preset() {
    local preset=$1 runner=() selection=()
    echo "=== $preset"
    case $preset in
    linux | sanitize)
        need_packages "${LINUX_PACKAGES[@]}" libgtest-dev libgmock-dev
        ;;
    threads)
        need_packages "${LINUX_PACKAGES[@]}" libgtest-dev libgmock-dev
        runner=(without_randomisation)
        selection=(--tests-regex '^Threads\.')
        ;;
    fuzz)
        scripts/fuzz.sh --bounded
        return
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
        --output-on-failure --no-tests=error "${selection[@]}"
}

if (($# == 0)); then
    scripts/format.sh --check
    set -- linux sanitize threads fuzz windows
fi
for preset in "$@"; do
    test_preset "$preset"
done
