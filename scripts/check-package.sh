#!/usr/bin/env bash
# Builds the Debian package (make package), checks its version and it with
# lintian, unpacks it into a scratch root with dpkg -x and starts the unpacked
# program there.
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
# would install on a system that cannot run it.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6; do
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

echo "package check passed"
