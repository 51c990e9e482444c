#!/bin/sh
# --help (and -h) and --version answer on standard output and end with 0, with no display
# at all; a write error ends with 2 and a message. Any other command line still starts the window
# system (which, with no display, says so and ends with 1).
program=$1
version=$2
fail=0
out=$(mktemp)
err=$(mktemp)
run() { # expected exit code, arguments...
    expected=$1
    shift
    "$program" "$@" >"$out" 2>"$err"
    code=$?
    if [ "$code" -ne "$expected" ]; then
        echo "vibroconv $*: expected exit code $expected, got $code"
        cat "$err"
        fail=1
    fi
}
run 0 --help
head -1 "$out" | grep -q '^Usage: vibroconv' || { echo "--help: no usage line"; fail=1; }
grep -q -- '--version' "$out" || { echo "--help: --version not described"; fail=1; }
[ -s "$err" ] && { echo "--help wrote to standard error"; fail=1; }
run 0 -h
head -1 "$out" | grep -q '^Usage: vibroconv' || { echo "-h: no usage line"; fail=1; }
run 0 --version
[ "$(cat "$out")" = "vibroconv $version" ] || { echo "--version printed: $(cat "$out")"; fail=1; }
run 0 /ih --version
[ "$(cat "$out")" = "vibroconv $version" ] || { echo "/ih --version printed: $(cat "$out")"; fail=1; }
run 0 --version --help
head -1 "$out" | grep -q '^Usage: vibroconv' || { echo "--version --help: no usage line"; fail=1; }
if [ -w /dev/full ]; then
    "$program" --version >/dev/full 2>"$err"
    code=$?
    [ "$code" -eq 2 ] || { echo "--version to a full disk: exit code $code"; fail=1; }
    grep -q 'write error' "$err" || { echo "--version to a full disk: no message"; fail=1; }
fi
for args in /ih x --helpx -help --; do
    run 1 $args
    grep -q 'cannot open a window' "$err" || { echo "vibroconv $args: did not try to open a window"; fail=1; }
done
rm -f "$out" "$err"
exit $fail
