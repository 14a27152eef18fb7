#!/usr/bin/env bash
# Runs every fuzz target in DIR for FUZZ_SECONDS (default 60) at once, each
# from its seed corpus in fuzz/corpus/NAME when there is one. Fails when any
# target finds a crash or a sanitizer report.
set -euo pipefail
dir=${1:?usage: run-fuzzers.sh BUILD_DIR/fuzz}
seconds=${FUZZ_SECONDS:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pids=()
names=()
for target in "$dir"/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/corpus/$name"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  ( cd "$work" && "$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$name-" "$corpus" >"$work/$name.log" 2>&1 ) &
  pids+=($!)
  names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "no fuzz targets in $dir"; exit 1; }

status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/${names[$i]}.log" | grep -o '[0-9]*$' || true)
    echo "${names[$i]}: clean, ${runs:-?} runs"
  else
    echo "${names[$i]}: FAILED"; tail -n 60 "$work/${names[$i]}.log"; status=1
  fi
done
exit $status
