#!/bin/sh
# The tool started with no display at all: one line on standard error, a non-zero exit
# code, no abort.
program=$1
err=$(mktemp)
"$program" >/dev/null 2>"$err"
code=$?
lines=$(wc -l <"$err")
cat "$err"
rm -f "$err"
if [ "$code" -eq 0 ] || [ "$code" -ge 128 ]; then
    echo "expected a plain failure, got exit code $code"
    exit 1
fi
if [ "$lines" -ne 1 ]; then
    echo "expected one line, got $lines"
    exit 1
fi
