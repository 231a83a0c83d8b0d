# bash completion for zulctl, the Quorvane Zul command-line tool.

_zulctl() {
    local cur prev words cword
    _init_completion -s || return

    local commands="list info name dump set profile pro backup restore diff macro firmware"
    local global="--simulate --trace --json --help"
    local keys="cpi1= cpi2= rate= brightness= contrast= accel= accel-enabled= glideline=
        steadix= steadix-disabled= handed= button1= button2= button3= button4= button5=
        button6= button7= button8= button9= wheel= one-page= double-click= pointer=
        precision= name= active="

    # The command and its subcommand: the first words that are not options.
    local i command="" sub="" nargs=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --simulate=* | -*) ;;
            *)
                if [[ -z $command ]]; then
                    command=${words[i]}
                elif [[ -z $sub && $command == @(profile|pro|macro|firmware) ]]; then
                    sub=${words[i]}
                elif [[ ${words[i - 1]} != @(--profile|--hex|--out) ]]; then
                    nargs=$((nargs + 1))
                fi
                ;;
        esac
    done

    case $prev in
        --simulate)
            # --simulate=FILE: the file is written joined to the option.
            ;;
        --profile)
            COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur"))
            return
            ;;
        --hex)
            _filedir '@(hex|HEX)'
            return
            ;;
        --out)
            _filedir
            return
            ;;
    esac
    if [[ $cur == --simulate=* ]]; then
        cur=${cur#--simulate=}
        _filedir json
        return
    fi
    if [[ $cur == -* ]]; then
        local options=$global
        case $command in
            dump | pro | macro) options+=" --json" ;;
            set) options+=" --profile" ;;
            firmware) [[ $sub == image ]] && options+=" --hex --out"
                [[ $sub == flash ]] && options+=" --yes" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        # The state file is joined to --simulate with "=".
        if [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == --simulate ]]; then
            compopt -o nospace
            COMPREPLY=(--simulate=)
        fi
        return
    fi

    case $command in
        "")
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            ;;
        name)
            ((nargs == 0)) && COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur"))
            ;;
        set)
            compopt -o nospace
            COMPREPLY=($(compgen -W "$keys" -- "$cur"))
            ;;
        backup | restore | diff)
            _filedir json
            ;;
        profile)
            if [[ -z $sub ]]; then
                COMPREPLY=($(compgen -W "export import" -- "$cur"))
            elif ((nargs == 0)); then
                COMPREPLY=($(compgen -W "1 2 3 4 5" -- "$cur"))
            else
                _filedir pro
            fi
            ;;
        pro)
            if [[ -z $sub ]]; then
                COMPREPLY=($(compgen -W "show" -- "$cur"))
            else
                _filedir pro
            fi
            ;;
        macro)
            if [[ -z $sub ]]; then
                COMPREPLY=($(compgen -W "list show write" -- "$cur"))
            elif ((nargs == 0)) && [[ $sub == @(show|write) ]]; then
                _filedir rma
            fi
            ;;
        firmware)
            [[ -z $sub ]] && COMPREPLY=($(compgen -W "check image flash" -- "$cur"))
            ;;
    esac
} && complete -F _zulctl zulctl
