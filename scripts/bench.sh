#!/usr/bin/env bash
# Builds and runs the benchmark on the Linux build. Arguments go to Google Benchmark.
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

need_packages "${LINUX_PACKAGES[@]}" libbenchmark-dev
cmake --preset linux -B build/bench -DQORRVARC_BUILD_BENCH=ON -DQORRVARC_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench --target qorrvarc_bench >&2

# In the build tree rather than in /tmp, which may be memory, where flushing costs nothing.
folder=$PWD/build/bench/files
rm -rf "$folder"
mkdir "$folder"
cd "$folder"
QORRVARC_RUNTIME_DIR=$folder ../bin/qorrvarc_bench --benchmark_repetitions=7 \
    --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true "$@"
