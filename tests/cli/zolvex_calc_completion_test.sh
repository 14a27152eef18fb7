#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# zolvex-calc's bash completion, loaded as bash-completion loads it: what Tab
# offers at the end of each command line, in a folder of a few files, and
# that it offers every command and option the program's help lists.
# Usage: zolvex_calc_completion_test.sh COMPLETION_FILE ZOLVEX_CALC
set -uo pipefail

completion=$(realpath "${1:?usage: $0 COMPLETION_FILE ZOLVEX_CALC}")
program=$(realpath "${2:?usage: $0 COMPLETION_FILE ZOLVEX_CALC}")
# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch plans.toml notes.txt calls.xml calls.csv
mkdir saved

# The offers for LINE, the cursor at its end, sorted and joined by blanks.
offers() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zolvex_calc zolvex-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}

cases=(
  'zolvex-calc |--help --version cheapest compare cost usage'
  'zolvex-calc c|cheapest compare cost'
  'zolvex-calc u|usage'
  'zolvex-calc cost |plans.toml saved'
  'zolvex-calc compare - |plans.toml saved'
  'zolvex-calc cost plans.toml --|--calls --help --month --numbering --own --plan --rules --sim --version'
  'zolvex-calc cost plans.toml --plan |'
  'zolvex-calc compare --f|--format'
  'zolvex-calc compare plans.toml --b|--by-month'
  'zolvex-calc compare plans.toml --format |csv json table'
  'zolvex-calc cheapest plans.toml --u|--up-to'
  'zolvex-calc cheapest plans.toml --up-to |'
  'zolvex-calc cheapest --format j|json'
  'zolvex-calc compare plans.toml --calls |calls.csv calls.xml saved'
  'zolvex-calc compare plans.toml --calls calls.xml --numbering |calls.csv saved'
  'zolvex-calc usage |calls.csv calls.xml saved'
  'zolvex-calc usage calls.xml --|--format --help --month --numbering --own --rules --sim --unclassified --version'
  'zolvex-calc usage calls.xml --format |json table toml'
  'zolvex-calc usage calls.xml --rules |calls.csv saved'
  'zolvex-calc usage calls.xml --month |'
  'zolvex-calc cost plans.toml --calls calls.xml --sim |'
  'zolvex-calc price |'
)

fail=0
for c in "${cases[@]}"; do
  line=${c%%|*}
  want=${c#*|}
  got=$(offers "$line")
  if [[ $got != "$want" ]]; then
    echo "FAIL: '$line': offers '$got', want '$want'"
    fail=1
  fi
done
# The help's commands ("  cost      The monthly...") and each one's options.
commands=$("$program" --help | sed -n 's/^  \([a-z]\+\)  .*/\1/p' | LC_ALL=C sort | paste -sd ' ')
want="--help --version $commands"
got=$(offers 'zolvex-calc ')
[[ $got == "$want" ]] || { echo "FAIL: the commands offered are '$got', the help lists '$want'"; fail=1; }
for command in $commands; do
  want=$("$program" "$command" --help | grep -oE '^  (-h, )?--[a-z-]+' | sed 's/^ *//; s/^-h, //' |
    LC_ALL=C sort | paste -sd ' ')
  got=$(offers "zolvex-calc $command --")
  [[ $got == "$want" ]] || { echo "FAIL: $command: options offered '$got', the help lists '$want'"; fail=1; }
done

[[ $fail -eq 0 ]] && echo "completion offers as expected"
exit "$fail"
