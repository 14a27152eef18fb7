#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (make package), checks its version and it with
# lintian, unpacks it into a scratch root with dpkg -x, checks the hardening of
# every program in it and starts the unpacked program there. Last, builds the
# package twice more from clean clones of the last commit in two different
# folders and checks that both are the same byte for byte.
#
# The program has no command-line options and runs until its window is
# closed, so the start is checked like this: it runs on the offscreen
# platform under `timeout -s TERM`; still running when the time is up
# (timeout's status 124) means it started. Ending by itself before then
# fails: with status 0 it never entered its event loop, with any other status
# it crashed or could not load a library or the platform plug-in. A slow
# machine only makes the check see less of the start, never fail it.
# Then it runs once more in a virtual X server, where Enter right after
# start (the focus is on the exit button) must end it with status 0.
#
# Usage: scripts/check-package.sh   (BUILD=dir picks the build folder, as for make)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
run_seconds=${RUN_SECONDS:-3}

rm -f "$build"/zolvex_*.deb
make package BUILD="$build"

shopt -s nullglob
debs=("$build"/zolvex_*.deb)
shopt -u nullglob
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: expected one zolvex_*.deb in $build, found ${#debs[@]}"
  exit 1
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
version=$(dpkg-deb -f "$deb" Version)
if [ "$(basename "$deb")" != "zolvex_${version}_${arch}.deb" ]; then
  echo "FAIL: $(basename "$deb") is not named zolvex_${version}_${arch}.deb"
  exit 1
fi
echo "== $deb"
dpkg-deb --info "$deb"

# A pre-release (1.0~a) sorts before the first package of its release (1.0-1).
upstream=${version%-*}
release=${upstream%%[~a-z]*}
if [ "$upstream" != "$release" ] && ! dpkg --compare-versions "$version" lt "$release-1"; then
  echo "FAIL: version $version does not sort before $release-1"
  exit 1
fi

# The libraries' packages come from dpkg-shlibdeps; without them the package
# would install on a system that cannot run it. Qt's Russian catalogue is
# data, named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 qt6-translations-l10n; do
  if ! grep -Eq "(^|, )$lib( |,|$)" <<<"$depends"; then
    echo "FAIL: Depends does not name $lib: $depends"
    exit 1
  fi
done

echo "== lintian"
lint_status=0
lint_out=$(lintian --tag-display-limit 0 "$deb" 2>&1) || lint_status=$?
[ -z "$lint_out" ] || printf '%s\n' "$lint_out"
if grep -q '^E:' <<<"$lint_out" || [ "$lint_status" -ne 0 ]; then
  echo "FAIL: lintian reports errors (status $lint_status)"
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root/fs"

echo "== hardening of every program in the package"
# hardening-check's fortify test is left out: it wants a libc call that the
# compiler could check, and this code has none (every memcpy is into a buffer
# of run-time size). So is its control-flow test: Debian 12's C start files
# are not built for it, so no program linked there carries the mark; the
# compile flags below show that our code is.
programs=0
while IFS= read -r -d '' f; do
  [ "$(od -An -N4 -tx1 "$f" | tr -d ' ')" = 7f454c46 ] || continue
  programs=$((programs + 1))
  name=${f#"$root/fs"}
  hardening-check --nofortify --nocfprotection "$f" || { echo "FAIL: $name is not hardened"; exit 1; }
  if readelf -d "$f" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    echo "FAIL: $name has a run path: $(readelf -d "$f" | grep -E 'R(UN)?PATH')"
    exit 1
  fi
  if readelf -S -W "$f" | grep -q ' \.comment '; then
    echo "FAIL: $name keeps its .comment section"
    exit 1
  fi
done < <(find "$root/fs" -type f -print0)
if [ "$programs" -eq 0 ]; then
  echo "FAIL: no program found in the package"
  exit 1
fi

echo "== start of the unpacked program"
program="$root/fs/usr/bin/zolvex"
if [ ! -x "$program" ]; then
  echo "FAIL: the package holds no usr/bin/zolvex"
  exit 1
fi
mkdir -m 700 "$root/runtime"
run_status=0
env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/runtime" \
  timeout -k 5 -s TERM "$run_seconds" "$program" || run_status=$?
case "$run_status" in
  124) echo "started: still running after ${run_seconds} s" ;;
  0) echo "FAIL: the program ended by itself with status 0 before ${run_seconds} s"; exit 1 ;;
  *) echo "FAIL: the program ended with status $run_status before ${run_seconds} s"; exit 1 ;;
esac

echo "== the unpacked program under X, ended by Enter"
cat >"$root/enter.sh" <<'SCRIPT'
"$1" & pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zolvex 1\.0a$' | head -n 1)
if [ -z "$win" ]; then kill "$pid"; wait "$pid"; exit 90; fi
xprop -id "$win" WM_CLASS >"$2"
xdotool windowfocus --sync "$win" key Return
timeout 20 tail --pid="$pid" -f /dev/null || { kill "$pid"; exit 91; }
wait "$pid"
SCRIPT
x_status=0
env XDG_RUNTIME_DIR="$root/runtime" xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$root/enter.sh" "$program" "$root/wm_class" || x_status=$?
case "$x_status" in
  0) echo "ended by Enter with status 0" ;;
  90) echo "FAIL: no window \"Zolvex 1.0a\" appeared within 20 s"; exit 1 ;;
  91) echo "FAIL: Enter did not end the program within 20 s"; exit 1 ;;
  *) echo "FAIL: the program ended with status $x_status"; exit 1 ;;
esac
# A desktop finds the window's entry by the class X11 gives the window.
wm_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' "$root/wm_class")
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root"/fs/usr/share/applications/io.sourceforge.zolvex.zolvex.desktop)
if [ -z "$wm_class" ] || [ "$wm_class" != "$startup_class" ]; then
  echo "FAIL: the window's class \"$wm_class\" is not the desktop entry's StartupWMClass \"$startup_class\""
  exit 1
fi
echo "window class $wm_class, as the desktop entry says"

echo "== reproducible: two clean clones of the last commit in different folders"
# Only what the package needs is built: no tests, release build type.
started=$SECONDS
epoch=$(git log -1 --format=%ct)
built=()
for dir in "$root/one" "$root/second/clone"; do
  git clone -q --no-hardlinks "$PWD" "$dir"
  env SOURCE_DATE_EPOCH="$epoch" make -C "$dir" package BUILD=build-package \
    CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DZOLVEX_TESTS=OFF" >"$dir.log" 2>&1 ||
    { tail -n 30 "$dir.log"; echo "FAIL: the package does not build in $dir"; exit 1; }
  built+=("$dir/build-package/$(basename "$deb")")
done
# Every source file of every target is compiled with the hardening flags.
python3 - "$root/one/build-package/compile_commands.json" <<'PY' || exit 1
import json, sys
flags = ["-fstack-protector-strong", "-D_FORTIFY_SOURCE=2", "-fcf-protection",
         "-fstack-clash-protection", "-ffile-prefix-map="]
missing = [(entry["file"], flag) for entry in json.load(open(sys.argv[1]))
           for flag in flags if flag not in entry["command"]]
for file, flag in missing:
    print(f"FAIL: {file} is compiled without {flag}")
sys.exit(1 if missing else 0)
PY
if ! cmp "${built[0]}" "${built[1]}"; then
  echo "FAIL: the two packages differ (diffoscope shows where)"
  exit 1
fi
echo "the same package from both, built in $((SECONDS - started)) s"
echo "package check passed"
