#!/usr/bin/env bash
# Builds the fuzz target of the icon readers with clang and runs it for a few
# seconds over a copy of the checked-in seed corpus.
# Usage: scripts/fuzz-icons.sh [SECONDS] [BUILD_DIR]
set -euo pipefail

seconds="${1:-15}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build/fuzz}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j 4 --target exicon_fuzz >/dev/null

corpus="$build/corpus"
rm -rf "$corpus"
cp -r "$root/tests/fuzz/corpus" "$corpus"
"$build/exicon_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$corpus"
