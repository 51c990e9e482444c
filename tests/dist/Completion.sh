#!/usr/bin/env bash
# The bash completion of vibroconv-cli: what it offers for a few words typed, and that its
# names are those the program knows (the lists in its messages about an unknown name).
# Usage: Completion.sh COMPLETION-FILE VIBROCONV-CLI [EMULATOR]
# EMULATOR, where the build has one, runs the program (qemu-i386 for an i386 build on a
# kernel that runs no i386 programs).
set -u
source "$1"
cli=$2
emulator=${3:-}
run_cli() {
    if [ -n "$emulator" ]; then
        "$emulator" "$cli" "$@"
    else
        "$cli" "$@"
    fi
}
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
expect "iso-v iso-a iso-d" --ref iso
expect "iso-v iso-a iso-d" --ref = iso
expect "mm/s mm/s2 mm" --unit mm
expect "peak pp" --amplitude p
expect "" --freq 1
expect "" --eval '%1' --r
expect "" -- --r
expect "" 100
expect "--csv" --ref iso-a --cs
expect "--to-ref --to-db --to-unit --to-amplitude" --to
expect "cm/s cm/s2 cm" --to-unit c
expect "Wb" --weight Wb
expect "hand-arm" --limits h
expect "iso20816-3:1-rigid iso20816-3:1-flexible" --zone iso20816-3:1
expect "I II III IV" --zone iso10816-1 : I
expect ":1-rigid :1-flexible :2-rigid :2-flexible" --zone iso20816-3 :

# The names offered are every name the program knows, and no other.
names=$(complete_words --ref "")
known=$(run_cli --ref '?' 2>&1 | sed -n 's/.*names: //p')
[ "$names" = "$known" ] || { echo "reference names: offered '$names', known '$known'"; failed=1; }
units=$(complete_words --unit "")
known=$(run_cli --unit '?' 2>&1 | sed -n 's/.*units: //p' | sed 's/[a-z]*: //g; s/;//g')
[ "$units" = "$known" ] || { echo "units: offered '$units', known '$known'"; failed=1; }
weightings=$(complete_words --weight "")
known=$(run_cli --weight '?' 2>&1 | sed -n 's/.*weightings: //p')
[ "$weightings" = "$known" ] || { echo "weightings: offered '$weightings', known '$known'"; failed=1; }
zones=$(complete_words --zone "")
known=$(run_cli --values --zone '?' 2>&1 | sed -n 's/.*schemes: //p')
[ "$zones" = "$known" ] || { echo "zones: offered '$zones', known '$known'"; failed=1; }
exit $failed
