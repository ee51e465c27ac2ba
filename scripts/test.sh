#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build and once under the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default sanitize
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
status=0
ctest --preset default -j "$(nproc)" || status=1
ctest --preset sanitize -j "$(nproc)" || status=1
exit $status
