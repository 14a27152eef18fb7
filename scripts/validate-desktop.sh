#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks desktop entry files with desktop-file-validate. The tool exits 0 on
# warnings and hints, so any line it prints counts as a failure here too.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 FILE.desktop..." >&2
  exit 2
fi

status=0
for f in "$@"; do
  out=$(desktop-file-validate "$f" 2>&1) || status=1
  if [ -n "$out" ]; then
    printf '%s\n' "$out"
    status=1
  fi
done
exit $status
