#!/bin/sh
# Runs one of the AT-SPI tests (atspi-readout.py: the tool as a screen reader meets it;
# user-session.py: as a user types into it) in a private session bus of its own
# (dbus-run-session) and runtime, cache and configuration folders of its own; the test
# starts its own virtual X display (Xvfb). Without its own runtime folder, the AT-SPI bus
# launcher puts its socket in the home folder's cache, where two such tests running at once
# take each other's bus; the window manager, too, writes into the home folder. Skipped,
# with exit code 77, where a piece it needs is not installed; scripts/setup installs them
# all.
#   atspi-run.sh SCRIPT PROGRAM
script=$1 program=$2
here=$(dirname "$0")
python=/usr/bin/python3 # Debian's, which has python3-pyatspi
skip() {
    echo "skipped: $1 is not installed"
    exit 77
}
command -v dbus-run-session >/dev/null || skip "dbus-run-session (dbus)"
command -v Xvfb >/dev/null || skip "Xvfb (xvfb)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus (at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi (python3-pyatspi)"
here=$(cd "$here" && pwd)
private=$(mktemp -d) || exit 1
trap 'rm -rf "$private"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkdir -p "$private/runtime" "$private/cache" "$private/config" || exit 1
cd "$private" || exit 1
XDG_RUNTIME_DIR=$private/runtime XDG_CACHE_HOME=$private/cache XDG_CONFIG_HOME=$private/config \
    dbus-run-session -- "$python" "$here/$script" "$program"
