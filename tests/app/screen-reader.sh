#!/bin/sh
# The tool as a screen reader meets it, through AT-SPI (atspi-readout.py): in a private
# session bus of its own (dbus-run-session), on a virtual X display (Xvfb). Skipped, with
# exit code 77, where a piece it needs is not installed; scripts/setup installs them all.
program=$1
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
exec dbus-run-session -- "$python" "$here/atspi-readout.py" "$program"
