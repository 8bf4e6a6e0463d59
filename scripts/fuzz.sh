#!/usr/bin/env bash
# Builds and runs the fuzzer, installing the packages that are missing.
#   scripts/fuzz.sh [seconds] [libFuzzer options]   twenty minutes by default; the corpus grows
#   scripts/fuzz.sh --bounded                       a fixed number of runs from the seeds alone
# The input behind a finding is left in build/fuzz/findings/, and build/fuzz/bin/archive_fuzzer
# runs a file that it is given.
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

need_packages "${LINUX_PACKAGES[@]}" clang-14 libclang-rt-14-dev llvm-14
cmake --preset fuzz -DQORRVARC_WERROR=ON --log-level=WARNING
cmake --build --preset fuzz

# Every input is saved and flushed twice, which costs least in memory.
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

if [[ ${1-} == --bounded ]]; then
    corpus=$TMPDIR/corpus
    # The operands of comparisons would bring addresses and time stamps into the mutations.
    options=(-runs=2000 -seed=1 -use_cmp=0 -use_memmem=0 -reload=0 -verbosity=0 -print_funcs=0)
else
    corpus=build/fuzz/corpus
    options=(-max_total_time="${1-1200}" "${@:2}")
fi
mkdir -p "$corpus" build/fuzz/findings
# With so many edges to follow, the entropic schedule would take a quarter of the time.
without_randomisation build/fuzz/bin/archive_fuzzer -entropic=0 -max_len=16384 -timeout=60 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ "${options[@]}" "$corpus" fuzz/seeds
