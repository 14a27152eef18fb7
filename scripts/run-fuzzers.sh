#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every fuzz target in DIR at once, each in one process from its seed
# corpus in fuzz/corpus/NAME (NAME without "_portable" for the targets on the
# portable 128-bit core), with the words of fuzz/NAME.dict where there is
# one, until it has executed FUZZ_RUNS inputs (default 10 000 000) or
# FUZZ_SECONDS have passed (default 1500, the cap that keeps CI within its
# hour even on a slow machine). Prints the executions each target reached
# and how long it took. Fails when any target finds a crash, a sanitizer
# report, a leak, a timeout or an out-of-memory input; those inputs are kept
# in DIR/artifacts/.
set -euo pipefail
dir=${1:?usage: run-fuzzers.sh BUILD_DIR/fuzz}
dir=$(cd "$dir" && pwd)
runs=${FUZZ_RUNS:-10000000}
seconds=${FUZZ_SECONDS:-1500}
root=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$dir/artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every sanitizer report is fatal and shows where it came from; options
# already in the environment come after ours, so they win.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

echo "fuzzing each target for $runs runs, at most $seconds s"
pids=()
names=()
for target in "$dir"/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/corpus/${name/_portable/}"  # a target on the portable core shares the corpus
  if [ -d "$seeds" ]; then cp -r "$seeds"/. "$corpus"/; else echo "$name: no seed corpus in $seeds"; fi
  dictionary=()
  words="$root/fuzz/${name/_portable/}.dict"
  [ -f "$words" ] && dictionary=(-dict="$words")
  (
    cd "$work"
    start=$SECONDS
    status=0
    "$target" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 "${dictionary[@]}" \
      -artifact_prefix="$artifacts/$name-" "$corpus" >"$work/$name.log" 2>&1 || status=$?
    echo "$((SECONDS - start))" >"$work/$name.seconds"
    exit "$status"
  ) &
  pids+=($!)
  names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "no fuzz targets in $dir"; exit 1; }

status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    done_runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || true)
    took=$(cat "$work/$name.seconds" 2>/dev/null || echo '?')
    note=""
    [ "${done_runs:-0}" -lt "$runs" ] && note=" (time cap reached before $runs runs)"
    echo "$name: clean, ${done_runs:-?} runs in ${took} s$note"
  else
    echo "$name: FAILED"; tail -n 60 "$work/$name.log"; status=1
  fi
done
[ $status -eq 0 ] || echo "failing inputs are in $artifacts/"
exit $status
