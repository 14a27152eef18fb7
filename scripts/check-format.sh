#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ source of the checkout is not laid out as .clang-format
# says (make format lays it out). Skipped, with status 77, without
# clang-format or outside a git checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "SKIP: clang-format is not installed"; exit 77; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 77; }
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
