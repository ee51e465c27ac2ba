#!/usr/bin/env bash
# Sets up and starts the drink guide on the bundled drink database. The program keeps your
# own copy of the drinks in ~/.local/share/pourbook/TPW77.ROL (made on the first start).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Only the program and its bundled database; the tests and benchmarks are built by test.sh.
"$root/scripts/setup.sh" --target tapwright --target drink_db default
exec "$root/build/default/bin/tapwright" "$@"
