#!/usr/bin/env bash
# Formats the sources; with --check, fails if that would change any.
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

need_packages clang-format-14
mode=(-i)
[[ ${1-} != --check ]] || mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format-14 "${mode[@]}"
