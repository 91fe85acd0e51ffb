#!/usr/bin/env bash
# Builds and runs the benchmark, which ends with one line for each figure: name, measured, limit.
set -euo pipefail
root=$(dirname "$0")/..

"$root/scripts/build.sh" release report_benchmark >&2
"$root/build/release/bin/report_benchmark" "$@"
