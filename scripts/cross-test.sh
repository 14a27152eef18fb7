#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculation core, its tests and the digest program for other
# machines with Debian's cross compilers, runs them under emulators, and
# checks that every machine gives this machine's digest. On a mismatch it
# prints the first case where the two part.
#
#   scripts/cross-test.sh [MACHINE...]     (default: all of them)
#
# CROSS_DIR (default build-cross) holds one build and one log per machine.
# JOBS (default: the number of cores) is the number of cores to use: as many
# machines are built and run side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CROSS_DIR:-$root/build-cross}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${JOBS:-$(nproc)}

# Each machine's toolchain file (cmake/toolchains/) and the command that runs
# one of its programs here; the slowest to build and run come first.
all_machines=(i686 aarch64 wasm32 windows armhf s390x)
declare -A toolchain=(
  [i686]=i686-linux.cmake [armhf]=armhf-linux.cmake [aarch64]=aarch64-linux.cmake [s390x]=s390x-linux.cmake
  [windows]=x86_64-windows.cmake [wasm32]=wasm32-emscripten.cmake
)
declare -A runner=(
  [i686]="qemu-i386 -L /usr/i686-linux-gnu" [armhf]="qemu-arm -L /usr/arm-linux-gnueabihf"
  [aarch64]="qemu-aarch64 -cpu max,pauth-impdef=on -L /usr/aarch64-linux-gnu" [s390x]="qemu-s390x -L /usr/s390x-linux-gnu"
  [windows]="wine" [wasm32]="node --no-experimental-fetch"
)
declare -A suffix=([windows]=.exe [wasm32]=.js)
# Tests left out on a machine. The boundary sweeps compare with the host's
# x87: under qemu-i386 that is qemu's software x87, at over ten minutes (the
# native run sweeps the real one).
declare -A left_out=([i686]='|float80_boundary_sweep_test')

machines=("$@")
[ ${#machines[@]} -gt 0 ] || machines=("${all_machines[@]}")
for m in "${machines[@]}"; do
  [ -n "${toolchain[$m]:-}" ] || { echo "cross-test.sh: unknown machine '$m' (known: ${all_machines[*]})" >&2; exit 2; }
done

export NODE_PATH=/usr/share/nodejs  # em++ finds its acorn module there
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi; }
trap cleanup EXIT

# -O2: GCC 12 warns falsely (-Wrestrict) inside std::string at -O3.
configure=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
           -DZOLVEX_UI=OFF -DZOLVEX_PLANS=OFF -DZOLVEX_WERROR=ON)

concurrency=$(( jobs < ${#machines[@]} ? jobs : ${#machines[@]} ))
[ "$concurrency" -ge 1 ] || concurrency=1
# Twice the fair share of cores each, so that the cores stay busy while a
# machine links or runs one long test, and when the last one runs alone.
per_machine=$(( 2 * jobs / concurrency ))
[ "$per_machine" -le "$jobs" ] || per_machine=$jobs

start=$SECONDS
echo "== native digest"
cmake -S "$root" -B "$out/native" "${configure[@]}" >"$out/native.log" 2>&1
cmake --build "$out/native" --target zolvex_digest -j "$jobs" >>"$out/native.log" 2>&1 \
  || { tail -n 40 "$out/native.log"; exit 1; }
native_digest="$out/native/tests/digest/zolvex_digest"
"$native_digest" --blocks >"$out/native.blocks"

# The machine's digest program with these arguments; Windows ends its lines
# with CR LF.
run_digest() {
  local m=$1
  shift
  ${runner[$m]} "$out/$m/tests/digest/zolvex_digest${suffix[$m]:-}" "$@" | tr -d '\r'
}

# Builds and tests one machine; its digest blocks go to $out/MACHINE.blocks.
run_machine() {
  local m=$1 dir="$out/$1"
  rm -f "$out/$m.blocks"
  cmake -S "$root" -B "$dir" "${configure[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/${toolchain[$m]}" &&
    cmake --build "$dir" -j "$per_machine" &&
    (cd "$dir" && ctest -j "$per_machine" -E "^(digest\..*${left_out[$m]:-})\$" --output-on-failure) &&
    run_digest "$m" --blocks >"$out/$m.blocks"
}

# Wine makes its prefix on the first program it runs, and programs that
# start together while it does race there ("chdir to /tmp/wine-…: No such
# file"). So the prefix is made first, and its server let end.
if [[ " ${machines[*]} " == *" windows "* ]]; then
  wineboot --init </dev/null >"$out/wineboot.log" 2>&1 || { cat "$out/wineboot.log"; exit 1; }
  wineserver -w
fi

echo "== ${machines[*]}: $concurrency at a time, $per_machine jobs each"
for m in "${machines[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$concurrency" ]; do wait -n || true; done
  (
    machine_start=$SECONDS
    status=0
    run_machine "$m" >"$out/$m.log" 2>&1 || status=$?
    echo "$status $((SECONDS - machine_start))" >"$out/$m.status"
  ) &
done
wait

# The first case of block BLOCK where the machine's dump differs from ours.
first_difference() {
  local m=$1 block=$2
  "$native_digest" --dump "$block" >"$out/native.dump"
  run_digest "$m" --dump "$block" >"$out/$m.dump" || true
  local line
  line=$(cmp "$out/native.dump" "$out/$m.dump" 2>/dev/null | sed -n 's/.* line \([0-9]*\)$/\1/p') || true
  [ -n "$line" ] || line=1
  echo "  native:  $(sed -n "${line}p" "$out/native.dump")"
  echo "  $m: $(sed -n "${line}p" "$out/$m.dump")"
}

status=0
expected=$(tail -n 1 "$out/native.blocks")
for m in "${machines[@]}"; do
  read -r machine_status took <"$out/$m.status"
  if [ "$machine_status" -ne 0 ]; then
    echo "$m: FAILED after $took s (log: $out/$m.log)"
    tail -n 40 "$out/$m.log"
    status=1
    continue
  fi
  got=$(tail -n 1 "$out/$m.blocks")
  if [ "$got" = "$expected" ]; then
    echo "$m: tests pass, digest $got ($took s)"
  else
    block=$(paste -d ' ' "$out/native.blocks" "$out/$m.blocks" | awk '$1 == "block" && $3 != $6 { print $2; exit }')
    echo "$m: digest $got differs from the native $expected, first in block ${block:-?}:"
    [ -z "$block" ] || first_difference "$m" "$block"
    status=1
  fi
done
echo "native digest $expected; $((SECONDS - start)) s in all"
exit $status
