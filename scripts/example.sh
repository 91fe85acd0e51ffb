#!/usr/bin/env bash
# Builds the example and runs it with the given arguments. Only the example writes to standard output.
set -euo pipefail
root=$(dirname "$0")/..

"$root/scripts/build.sh" release sales_report >&2
"$root/build/release/bin/sales_report" "$@"
