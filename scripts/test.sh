#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build and once under the address,
# leak and undefined-behaviour sanitizers, then each fuzz harness for a few seconds (clang).
# Fails on a source file that is not formatted, and on any finding of clang-tidy (the checks of
# .clang-tidy) in src/, read on the normal build's compile commands. The printing tests print
# on a private CUPS server that lives for this run only; it and its folders are removed however
# the run ends.
set -euo pipefail
cd "$(dirname "$0")/.."
# One call, so the packages are checked once; the fuzz build preset builds only the harnesses.
scripts/setup.sh default sanitize fuzz

runtime="$(mktemp -d)"
cups_dir="$(mktemp -d)"
cleanup() {
    scripts/private_cups.sh stop "$cups_dir" || true
    rm -rf "$runtime" "$cups_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
if scripts/private_cups.sh start "$cups_dir" >/dev/null; then
    export TAPWRIGHT_TEST_CUPS="$cups_dir"
else
    echo "No private CUPS server: the printing tests will try their own and skip without one." >&2
fi

status=0
# The committed sources in a checkout; every source below the project's own folders in an
# unpacked archive, which has no git metadata.
list_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z '*.cpp' '*.h'
    else
        find app bench data fuzz resources src tests \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}
list_sources | xargs -0 clang-format --dry-run --Werror || {
    echo "Some files are not formatted: run clang-format -i on them." >&2
    status=1
}
# One clang-tidy per core, each on one source file; only the findings are shown.
tidy_log="$runtime/clang-tidy.log"
if ! run-clang-tidy -p build/default -j "$(nproc)" -quiet "$PWD/src/" >"$tidy_log" 2>&1; then
    grep -v -e '^clang-tidy' -e 'warnings generated' "$tidy_log" >&2 || true
    echo "clang-tidy has findings in src/ (.clang-tidy lists its checks)." >&2
    status=1
fi
ctest --preset default -j "$(nproc)" || status=1
ctest --preset sanitize -j "$(nproc)" || status=1
ctest --preset fuzz -j "$(nproc)" || status=1
exit $status
