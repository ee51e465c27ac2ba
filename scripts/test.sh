#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build and once under the address,
# leak and undefined-behaviour sanitizers, then each fuzz harness for a few seconds (clang).
# Fails on a source file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default sanitize
scripts/setup.sh --target fuzzers fuzz

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

status=0
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror || {
    echo "Some files are not formatted: run clang-format -i on them." >&2
    status=1
}
ctest --preset default -j "$(nproc)" || status=1
ctest --preset sanitize -j "$(nproc)" || status=1
ctest --preset fuzz -j "$(nproc)" || status=1
exit $status
