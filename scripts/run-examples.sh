#!/usr/bin/env bash
# Runs tarvos-sim on every scenario in examples/ and prints what the module did.
set -euo pipefail
build="${1:-build/release}"
sim="$build/hostsim/tarvos-sim"
module="$build/src/PlugLumbra121Tirmalunex.so"
status=0
for scenario in examples/*.json; do
  echo "=== $scenario"
  "$sim" --module "$module" "$scenario" || status=1
done
exit $status
