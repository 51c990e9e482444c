#!/usr/bin/env bash
# The bash completion of vibroconv-cli: what it offers for a few words typed, and that its
# names are those the program knows (the lists in its messages about an unknown name).
# Usage: Completion.sh COMPLETION-FILE VIBROCONV-CLI
set -u
source "$1"
cli=$2
failed=0

# complete WORDS...: what the completion offers for the last word, on one line.
complete_words() {
    COMP_WORDS=(vibroconv-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _vibroconv_cli
    echo "${COMPREPLY[*]}"
}
expect() { # expected, words...
    local expected=$1
    shift
    local got
    got=$(complete_words "$@")
    if [ "$got" != "$expected" ]; then
        echo "completing '$*': got '$got', expected '$expected'"
        failed=1
    fi
}

expect "--ref" --re
expect "--to-ref --to-db" --to
expect "iso-v iso-a iso-d" --ref iso
expect "iso-v iso-a iso-d" --ref = iso
expect "mm/s mm/s2 mm" --unit mm
expect "peak pp" --amplitude p
expect "" --freq 1
expect "" --eval '%1' --r
expect "" -- --r
expect "" 100
expect "--csv" --ref iso-a --cs

# The names offered are every name the program knows, and no other.
names=$(complete_words --ref "")
known=$("$cli" --ref '?' 2>&1 | sed -n 's/.*names: //p')
[ "$names" = "$known" ] || { echo "reference names: offered '$names', known '$known'"; failed=1; }
units=$(complete_words --unit "")
known=$("$cli" --unit '?' 2>&1 | sed -n 's/.*units: //p' | sed 's/[a-z]*: //g; s/;//g')
[ "$units" = "$known" ] || { echo "units: offered '$units', known '$known'"; failed=1; }
exit $failed
