#!/bin/sh
# The Windows packages as a person meets them, under Wine: the installer installs and
# uninstalls silently for all users and for the current user, with its Start-menu
# shortcut and its Apps & features entry, and leaves nothing behind; the zip holds the
# two programs, the licence and the readme, and its programs run; both programs import
# only Windows' own DLLs.
#   windows-packages.sh WINE64 OBJDUMP SETUP.EXE ZIP VERSION
set -eu
wine=$1 objdump=$2 setup=$3 zip=$4 version=$5
export WINEDEBUG=-all
[ -n "${WINEPREFIX:-}" ] || { echo "WINEPREFIX is not set"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# Every file of the Windows drive but the temporary ones, and the uninstall entries.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort)
    for hive in HKLM HKCU; do
        "$wine" reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vibroconv" 2>/dev/null | tr -d '\r' || true
    done
}
value() { # hive name
    "$wine" reg query "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vibroconv" /v "$2" 2>/dev/null |
        tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

cp "$setup" "$work/vibroconv-setup.exe"
snapshot >"$work/before"
for mode in AllUsers CurrentUser; do
    hive=HKLM
    [ $mode = CurrentUser ] && hive=HKCU
    "$wine" "$work/vibroconv-setup.exe" /S /$mode || fail "$mode: the installer failed"
    [ "$(value $hive DisplayVersion)" = "$version" ] || fail "$mode: no DisplayVersion $version"
    [ -n "$(value $hive Publisher)" ] || fail "$mode: no Publisher"
    [ -n "$(value $hive EstimatedSize)" ] || fail "$mode: no EstimatedSize"
    location=$(value $hive InstallLocation)
    [ -n "$location" ] || fail "$mode: no InstallLocation"
    for file in vibroconv.exe vibroconv-cli.exe LICENSE.txt README.txt uninstall.exe; do
        [ -f "$("$wine" winepath -u "$location\\$file" 2>/dev/null)" ] || fail "$mode: $file not installed"
    done
    find "$WINEPREFIX/drive_c" -name vibroconv.lnk | grep -q . || fail "$mode: no Start-menu shortcut"
    out=$("$wine" "$location\\vibroconv-cli.exe" 20 | tr -d '\r')
    [ "$out" = "0.000000499999999502977" ] || fail "$mode: the installed vibroconv-cli gave '$out'"
    uninstall=$(value $hive QuietUninstallString)
    case "$uninstall" in *' /S') ;; *) fail "$mode: QuietUninstallString '$uninstall'" ;; esac
    eval "set -- $uninstall"
    "$wine" "$@" || fail "$mode: the uninstaller failed"
    # The uninstaller runs on as a copy of itself in the temporary folder (so that it can
    # remove its own file): wait until the program's folder and its entry are gone.
    folder=$("$wine" winepath -u "$location" 2>/dev/null)
    for _ in $(seq 120); do
        [ -z "$(value $hive DisplayName)" ] && [ ! -e "$folder" ] && break
        sleep 0.5
    done
    sleep 1 # the copy's last steps
    snapshot >"$work/after"
    diff "$work/before" "$work/after" || fail "$mode: the uninstaller left the above behind"
done

mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
(cd "$work/zip" && find . -type f | sort) >"$work/zip-files"
printf '%s\n' "./vibroconv-$version/LICENSE.txt" "./vibroconv-$version/README.txt" \
    "./vibroconv-$version/vibroconv-cli.exe" "./vibroconv-$version/vibroconv.exe" |
    diff - "$work/zip-files" || fail "the zip does not hold what it should"
out=$("$wine" "$work/zip/vibroconv-$version/vibroconv-cli.exe" --version | tr -d '\r')
[ "$out" = "vibroconv-cli $version" ] || fail "vibroconv-cli from the zip said '$out'"

# Only Windows' own DLLs: each import is one the system has.
system32=$WINEPREFIX/drive_c/windows/system32
for program in vibroconv.exe vibroconv-cli.exe; do
    for dll in $("$objdump" -p "$work/zip/vibroconv-$version/$program" | sed -n 's/^\tDLL Name: //p'); do
        ls "$system32" | grep -qix "$dll" || fail "$program imports $dll, which is not Windows' own"
    done
done
echo "windows packages: installed, ran and uninstalled in both modes; zip and imports checked"
