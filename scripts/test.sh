#!/usr/bin/env bash
# Builds and runs the tests: scripts/test.sh [release|sanitize|thread [CTEST OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
