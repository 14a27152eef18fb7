#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a configured and built tree into a scratch folder and checks what a
# desktop needs from it: the program, the desktop entry and the icon it names,
# every icon size with the right pixel size, the AppStream file (named after
# its component, with the changelog's release date, found by a software
# centre's search), manual pages in English and Russian that man renders
# without warnings, and the Debian documentation files.
# Usage: check-install-tree.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
cd "$root"

fail=0
problem() { echo "FAIL: $*"; fail=1; }

required=(
  usr/bin/zolvex
  usr/bin/zolvex-compare
  usr/bin/zolvex-calc
  usr/share/man/man1/zolvex-calc.1.gz
  usr/share/bash-completion/completions/zolvex-calc
  usr/share/applications/io.sourceforge.zolvex.zolvex.desktop
  usr/share/applications/io.sourceforge.zolvex.compare.desktop
  usr/share/metainfo/io.sourceforge.zolvex.compare.metainfo.xml
  usr/share/man/man1/zolvex-compare.1.gz
  usr/share/man/ru/man1/zolvex-compare.1.gz
  usr/share/metainfo/io.sourceforge.zolvex.zolvex.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/zolvex.svg
  usr/share/man/man1/zolvex.1.gz
  usr/share/man/ru/man1/zolvex.1.gz
  usr/share/doc/zolvex/copyright
  usr/share/doc/zolvex/changelog.Debian.gz
  usr/share/lintian/overrides/zolvex
)
sizes=(16 32 48 64 128 256)
for s in "${sizes[@]}"; do
  required+=("usr/share/icons/hicolor/${s}x${s}/apps/zolvex.png")
done

for f in "${required[@]}"; do
  [ -f "$f" ] || problem "$f is not installed"
done

# Nothing outside the places a desktop program's package owns.
while IFS= read -r f; do
  case "$f" in
    usr/bin/zolvex | usr/bin/zolvex-compare | usr/bin/zolvex-calc | usr/share/applications/* | usr/share/icons/hicolor/* | \
    usr/share/metainfo/* | usr/share/man/* | usr/share/doc/zolvex/* | usr/share/zolvex/* | \
    usr/share/lintian/overrides/zolvex | usr/share/bash-completion/completions/zolvex-calc) ;;
    *) problem "unexpected file installed: $f" ;;
  esac
done < <(find . -type f -printf '%P\n' | sort)

for program in usr/bin/zolvex usr/bin/zolvex-compare usr/bin/zolvex-calc; do
  [ -f "$program" ] || continue
  [ "$(stat -c %a "$program")" = 755 ] || problem "$program has mode $(stat -c %a "$program"), not 755"
done
while IFS= read -r f; do
  mode=$(stat -c %a "$f")
  [ "$mode" = 644 ] || problem "$f has mode $mode, not 644"
done < <(find usr/share -type f)

for s in "${sizes[@]}"; do
  png="usr/share/icons/hicolor/${s}x${s}/apps/zolvex.png"
  [ -f "$png" ] || continue
  desc=$(file -b "$png")
  case "$desc" in
    "PNG image data, $s x $s, "*) ;;
    *) problem "$png: $desc (want a $s x $s PNG)" ;;
  esac
done
svg=usr/share/icons/hicolor/scalable/apps/zolvex.svg
if [ -f "$svg" ]; then
  file -b "$svg" | grep -q '^SVG' || problem "$svg is not an SVG image: $(file -b "$svg")"
fi

# The desktop entry starts the installed program and names the installed icon.
desktop=usr/share/applications/io.sourceforge.zolvex.zolvex.desktop
if [ -f "$desktop" ]; then
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "usr/bin/$exec_cmd" ] || problem "Exec=$exec_cmd is not an installed program"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || problem "Icon=$icon has no installed icon"
fi
changelog=usr/share/doc/zolvex/changelog.Debian.gz
for metainfo in usr/share/metainfo/*.metainfo.xml; do
  [ -f "$metainfo" ] || continue
  id=$(basename "$metainfo" .metainfo.xml)
  grep -q "<id>$id</id>" "$metainfo" || problem "$metainfo: its <id> differs from its file name"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ "$launchable" = "$id.desktop" ] || problem "$metainfo: launchable $launchable is not named after the component"
  [ -f "usr/share/applications/$launchable" ] || problem "launchable $launchable is not installed"
  if [ -f "$changelog" ]; then
    released=$(sed -n 's:.*<release [^>]*date="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
    changed=$(date -u -d "@$(zcat "$changelog" | dpkg-parsechangelog -l - -S Timestamp)" +%Y-%m-%d)
    [ "$released" = "$changed" ] || problem "$metainfo: release date $released, changelog $changed"
  fi
done

# A software centre's search finds the program by what it is. appstreamcli
# reads only the system's folders, so the tree's are mounted over them in a
# mount namespace of its own; where namespaces are not allowed, this part is
# left out. (Debian 12's AppStream indexes a local file's keywords in English
# only, so the Russian ones are not searched for here.)
search_tree() {  # TERM
  unshare --mount --map-root-user sh -c '
    mount --bind "$1/usr/share/metainfo" /usr/share/metainfo &&
    mount --bind "$1/usr/share/applications" /usr/share/applications &&
    LC_ALL=C.UTF-8 appstreamcli search --no-cache --cachepath "$1/cache" "$2"' sh "$root" "$1" 2>&1
}
if unshare --mount --map-root-user true 2>/dev/null; then
  out=$(search_tree calculator || true)
  grep -q "^Identifier: io.sourceforge.zolvex.zolvex " <<<"$out" ||
    problem "appstreamcli search calculator does not find io.sourceforge.zolvex.zolvex"
else
  echo "no mount namespace: the software-centre search is not checked"
fi

for gz in usr/share/man/*/zolvex.1.gz usr/share/man/*/*/zolvex.1.gz "$changelog"; do
  [ -f "$gz" ] || continue
  gzip -t "$gz" 2>/dev/null || problem "$gz is not a valid gzip file"
done
for man_page in usr/share/man/man1/*.1.gz usr/share/man/*/man1/*.1.gz; do
  [ -f "$man_page" ] || continue
  # The same check lintian makes.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || problem "$man_page: man reports: $warnings"
done

if [ "$fail" -ne 0 ]; then
  exit 1
fi
echo "install tree complete"
