#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, tests, benchmarks and fuzzing need,
# and generates the locales the separator tests use. Does nothing that is
# already done; uses sudo only when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang libclang-rt-dev clang-format clang-tidy
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core fonts-liberation2 locales
  libx11-dev libxtst-dev
  librsvg2-bin desktop-file-utils appstream lintian file dpkg-dev xdotool
  x11-xkb-utils devscripts
  # the program on a virtual X server with a window manager (tests/x11/)
  x11-utils openbox
  # the comparison programs
  libtomlplusplus-dev nlohmann-json3-dev libutf8proc-dev qt6-charts-dev qt6-svg-dev
  bash-completion  # zolvex-calc's completion is tested with it
  libpugixml-dev  # call-log backups (calls/)
  libgmp-dev  # exact fractions and whole numbers of the billed plans (pricing/, costs/)
  libqt6opengl6-dev  # Qt Charts asks for it, but Debian 12 does not depend on it
  python3  # the Decimal reference of the cheapest benchmark (bench/)
  # the calculation core on other machines (make cross-test)
  g++-i686-linux-gnu g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
  g++-mingw-w64-x86-64 qemu-user wine wine64 emscripten nodejs
)
locales_wanted=(ru_RU.UTF-8 de_DE.UTF-8 en_US.UTF-8 ps_AF.UTF-8)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

have_locale() {
  local want=${1//-/}
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d '-' | grep -qx "$(echo "$want" | tr '[:upper:]' '[:lower:]')"
}
need_gen=0
for l in "${locales_wanted[@]}"; do
  if ! have_locale "$l"; then
    need_gen=1
    grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  fi
done
if [ "$need_gen" -eq 1 ]; then
  as_root locale-gen >/dev/null
fi
