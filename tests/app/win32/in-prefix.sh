#!/bin/sh
# Runs a Windows test program under Wine in a Wine prefix of its own, set up first as a
# Windows user's machine may be: its display scaling, and which edition of the bitmap face
# "MS Sans Serif" is installed. Wine takes both when a program starts, so they are set
# before. The prefix is made on first use; its menu builder stays off, so nothing is
# written into the home folder.
#   in-prefix.sh WINE64 PREFIX DPI FONT PROGRAM [ARG ...]
# DPI: the dots per inch (96 is 100 %); FONT: a .fon file to install as "MS Sans Serif",
# or "none".
set -eu
wine=$1 prefix=$2 dpi=$3 font=$4
shift 4
export WINEPREFIX=$prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
if [ ! -f "$prefix/system.reg" ]; then
    "$wine" wineboot -i >/dev/null 2>&1
    # Wine draws the windows' frames itself: the virtual display has no window manager.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
fi
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
fonts=$prefix/drive_c/windows/Fonts
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
rm -f "$fonts"/sserif*.fon
if [ "$font" = none ]; then
    "$wine" reg delete "$key" /v 'MS Sans Serif 8,10,12,14,18,24' /f >/dev/null 2>&1 || true
else
    cp "$font" "$fonts/"
    "$wine" reg add "$key" /v 'MS Sans Serif 8,10,12,14,18,24' /d "$(basename "$font")" /f \
        >/dev/null 2>&1
fi
exec "$wine" "$@"
