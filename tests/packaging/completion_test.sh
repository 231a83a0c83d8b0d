#!/bin/bash
# zulctl's bash completion offers what zulctl takes, word by word, as bash
# would after TAB; the zsh completion parses.
# completion_test.sh <bash completion file> <zsh completion file>
set -u
source /usr/share/bash-completion/bash_completion
source "$1"
compopt() { :; }  # only bash's completion machinery may call the real one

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

if command -v zsh >/dev/null; then
    zsh -n "$2" || { echo "FAIL: zsh cannot parse $2"; failures=$((failures + 1)); }
else
    echo "FAIL: zsh is not installed (scripts/install-deps installs it)"
    failures=$((failures + 1))
fi
[[ $failures == 0 ]] && echo "completion: all offers as expected"
exit $((failures > 0))
