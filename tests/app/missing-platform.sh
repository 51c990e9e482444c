#!/bin/sh
# The tool asked for a window system whose Qt platform plugin is not installed: one line on
# standard error that names the missing plugin, exit code 1. For Wayland, whose plugin
# Debian ships apart, the line names the package too (where the plugin is installed, the
# tool fails for want of a compositor instead, and says so). The tool runs in the
# environment of a desktop session, which always has its private XDG_RUNTIME_DIR: without
# one the Wayland client library writes a line of its own to standard error.
program=$1
fail=0
runtime=$(mktemp -d) # created private (0700), as a session's is
trap 'rm -rf "$runtime"' EXIT
check() { # platform, text the line must hold
    err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM="$1" \
        "$program" >/dev/null 2>"$err"
    code=$?
    lines=$(wc -l <"$err")
    line=$(cat "$err")
    rm -f "$err"
    echo "$1: $line"
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ]; then
        echo "  expected exit code 1 and one line, got $code and $lines"
        fail=1
    fi
    case "$line" in
    *"$2"*) ;;
    *)
        echo "  expected it to say: $2"
        fail=1
        ;;
    esac
}
check nosuchplatform 'Qt platform plugin "nosuchplatform" is not installed'
check wayland 'wayland'
case "$line" in
*"not installed"*"qt6-wayland"* | *"no display"* | *"cannot be reached"*) ;;
*)
    echo "  expected the missing plugin and its package, or the missing compositor"
    fail=1
    ;;
esac
exit $fail
