#!/bin/sh
# Runs one of the AT-SPI tests (atspi-readout.py: the tool as a screen reader meets it;
# user-session.py: as a user types into it) in a private session bus of its own
# (dbus-run-session); the test starts its own virtual X display (Xvfb). Skipped, with exit
# code 77, where a piece it needs is not installed; scripts/setup installs them all.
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
cd "${TMPDIR:-/tmp}" || exit 1
exec dbus-run-session -- "$python" "$here/$script" "$program"
