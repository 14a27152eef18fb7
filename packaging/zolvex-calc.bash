# SPDX-License-Identifier: MIT
# Bash completion for zolvex-calc: its commands, their options, the values
# of --format and the files each command reads.
# SPDX-License-Identifier: MIT

_zolvex_calc()
{
    local cur prev words cword
    _init_completion || return

    local command=
    [[ $cword -gt 1 ]] && command=${words[1]}
    local calls_options='--calls --numbering --own --rules --month --sim'

    case $prev in
        --format)
            if [[ $command == usage ]]; then
                COMPREPLY=($(compgen -W 'toml json table' -- "$cur"))
            else
                COMPREPLY=($(compgen -W 'table csv json' -- "$cur"))
            fi
            return
            ;;
        --calls)
            _filedir '@(xml|csv)'
            return
            ;;
        --numbering | --rules)
            _filedir csv
            return
            ;;
        --plan | --own | --up-to | --month | --sim)
            # a name, a number, a month or a SIM card: nothing to offer
            return
            ;;
    esac

    local options
    case $command in
        '')
            COMPREPLY=($(compgen -W 'cost compare cheapest usage --help --version' -- "$cur"))
            return
            ;;
        cost) options="--plan $calls_options" ;;
        compare) options="--format --by-month $calls_options" ;;
        cheapest) options="--up-to --format $calls_options" ;;
        usage) options='--numbering --own --rules --month --sim --format --unclassified' ;;
        *) return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help --version" -- "$cur"))
    elif [[ $command == usage ]]; then
        _filedir '@(xml|csv)'
    else
        _filedir toml
    fi
} &&
    complete -F _zolvex_calc zolvex-calc
