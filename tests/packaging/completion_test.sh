#!/bin/bash
# zulctl's bash completion offers what zulctl takes, word by word, as bash
# would after TAB, values included; the zsh completion parses; fish, where it
# is installed, offers the same values.
# completion_test.sh <bash completion file> <zsh completion file> <fish completion file>
set -u
source /usr/share/bash-completion/bash_completion
source "$1"
zsh_completion=$(realpath "$2")
fish_completion=$(realpath "${3:-/nonexistent}")
compopt() { :; }  # only bash's completion machinery may call the real one

# A macro library with two macros, a .pro and a .rma file in the folder, and
# a zulctl whose list finds one mouse.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data/Quorvane Zul/MacroSet"
touch "$scratch/data/Quorvane Zul/MacroSet/Fire.rma" "$scratch/data/Quorvane Zul/MacroSet/Burst Two.rma"
touch "$scratch/sniper.pro" "$scratch/tap.rma"
export XDG_DATA_HOME=$scratch/data
cd "$scratch" || exit 1
zulctl() {
    printf '%s\n' "MOUSE PATH                                             VENDOR PRODUCT INTERFACE" \
        "      hid#vid_1209&pid_3170&mi_00#a                    1209   3170    00" \
        "1     hid#vid_1209&pid_3170&mi_02#b                    1209   3170    02  (configuration interface)" \
        "Configuration interface: hid#vid_1209&pid_3170&mi_02#b"
}

failures=0
# expect "<command line up to the cursor>" "<offers, sorted, space-separated>"
expect() {
    local line=$1 want=$2
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zulctl zulctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line' offers '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

expect "zulctl " "backup diff dump firmware help info list macro name pro profile restore set watch"
expect "zulctl help ma" "macro"
expect "zulctl fi" "firmware"
expect "zulctl --json pro" "pro profile"
expect "zulctl firmware " "check flash image"
expect "zulctl firmware flash -" "--device --help --json --no-desktop --simulate --trace --version --yes"
expect "zulctl firmware image --" "--device --help --hex --json --no-desktop --out --simulate --trace --version"
expect "zulctl macro " "list show write"
expect "zulctl profile " "activate export import"
expect "zulctl profile activate " "1 2 3 4 5"
expect "zulctl watch -" "--apply --device --help --json --no-desktop --simulate --trace --version"
expect "zulctl profile export " "1 2 3 4 5"
expect "zulctl name " "1 2 3 4 5"
expect "zulctl name 2 " ""
expect "zulctl set --profile " "1 2 3 4 5"
expect "zulctl set cpi" "cpi1= cpi2="
expect "zulctl set --profile 3 button1=x steadix" "steadix-disabled= steadix="
expect "zulctl info " ""
expect "zulctl --sim" "--simulate="
# Values, from the settings table.
expect "zulctl set rate=" "1000 125 250 500"
expect "zulctl set handed=" "left right"
expect "zulctl set one-page=o" "off on"
expect "zulctl set active=" "1 2 3 4 5"
expect "zulctl set brightness=1" "1 10"
expect "zulctl set cpi1=" ""
expect "zulctl set button4=Mouse" "Mouse\\ Wheel\\ Down Mouse\\ Wheel\\ Up"
expect "zulctl set button4=mac" "macro:"
expect "zulctl set button4=macro:" "Burst\\ Two Fire"
expect "zulctl set button4=macro:F" "Fire"
expect "zulctl --device " "hid#vid_1209\\&pid_3170\\&mi_02#b"
expect "zulctl macro show " "Burst\\ Two Fire data tap.rma"
expect "zulctl profile import 2 " "data sniper.pro"

if command -v zsh >/dev/null; then
    zsh -n "$zsh_completion" || { echo "FAIL: zsh cannot parse $zsh_completion"; failures=$((failures + 1)); }
else
    echo "FAIL: zsh is not installed (scripts/install-deps installs it)"
    failures=$((failures + 1))
fi
if command -v fish >/dev/null; then
    # fish asked as it asks at TAB; the library, the folder and zulctl's list as above.
    fish_expect() {
        local line=$1 want=$2 got
        got=$(fish --no-config -c "function zulctl; printf '%s\n' '1     hid#b  1209 3170 02'; end
            source '$fish_completion'; complete -C '$line'" 2>&1 | cut -f1 | sort | tr '\n' ' ' | sed 's/ $//')
        if [[ $got != "$want" ]]; then
            echo "FAIL: fish: '$line' offers '$got', expected '$want'"
            failures=$((failures + 1))
        fi
    }
    fish_expect "zulctl set rate=" "rate= rate=1000 rate=125 rate=250 rate=500"
    fish_expect "zulctl set handed=" "handed= handed=left handed=right"
    fish_expect "zulctl set button4=macro:" "button4=macro: button4=macro:Burst Two button4=macro:Fire"
    fish_expect "zulctl profile " "activate export import"
    fish_expect "zulctl --device " "hid#b"
    fish_expect "zulctl macro show " "Burst Two Fire data/ tap.rma"
    fish_expect "zulctl profile import 2 " "data/ sniper.pro"
    fish_expect "zulctl wat" "watch"
fi

[[ $failures == 0 ]] && echo "completion: all offers as expected"
exit $((failures > 0))
