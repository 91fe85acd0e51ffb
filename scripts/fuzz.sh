#!/usr/bin/env bash
# Fuzzes both load paths at once, under the sanitizers: scripts/fuzz.sh [SECONDS|brief]
# The default is 10 minutes, going on from the inputs of earlier runs. "brief" is a fixed number of runs from a fixed
# seed. An input that fails is left in build/sanitize/fuzz; once the fault is mended, it belongs in fuzz/regressions.
set -euo pipefail
cd "$(dirname "$0")/.."
length=${1:-600}
work=build/sanitize/fuzz

scripts/build.sh sanitize document_fuzzer events_fuzzer

fuzz() {
  local corpus=$work/$1_corpus limits=(-max_total_time="$length" -entropic_scale_per_exec_time=1)
  if [[ $length == brief ]]; then
    corpus=$work/$1_brief limits=(-seed=1 -runs=2000 -reload=0)
    rm -rf "$corpus"
  fi
  mkdir -p "$corpus"
  if UBSAN_OPTIONS=print_stacktrace=1 "build/sanitize/bin/$1_fuzzer" "${limits[@]}" -timeout=25 \
    -artifact_prefix="$work/$1_" "$corpus" fuzz/seeds fuzz/regressions 2>"$work/$1.log"; then
    echo "$1: $(grep DONE "$work/$1.log")"
  else
    grep -v '^#' "$work/$1.log" >&2
    return 1
  fi
}

fuzz document &
status=0
fuzz events || status=1
wait $! || status=1
exit $status
