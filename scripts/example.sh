#!/usr/bin/env bash
# Builds the Linux library and runs an example, installing the packages that are missing.
#   scripts/example.sh [quickstart | tss_key | backup]
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

example=${1-quickstart}
need_packages "${LINUX_PACKAGES[@]}"
# A tree that has been configured keeps its tests; a fresh one does without their packages.
[[ -f build/linux/build.ninja ]] || cmake --preset linux -DQORRVARC_BUILD_TESTS=OFF >/dev/null
cmake --build --preset linux --target "$example" >&2
"build/linux/bin/$example"
