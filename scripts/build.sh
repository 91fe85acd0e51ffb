#!/usr/bin/env bash
# Installs what a preset needs and builds it in build/PRESET: scripts/build.sh [PRESET [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

packages=(g++ cmake ninja-build libexpat1-dev libgtest-dev libgmock-dev libbenchmark-dev)
[[ $preset == release ]] || packages+=(clang libclang-rt-dev)
scripts/install_packages.sh "${packages[@]}"

cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" ${2:+--target "${@:2}"}
