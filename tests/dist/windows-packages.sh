#!/bin/sh
# The Windows packages as a person meets them, under Wine: the installer installs and
# uninstalls silently for all users and for the current user, with its Start-menu
# shortcut, its Apps & features entry and the install folder on PATH (the system's or the
# user's; not with /NoPath), and leaves nothing behind, PATH as it was; the quiet uninstall
# command returns only once all is gone; while the tool runs, installing over it and
# uninstalling fail with exit code 2 and change nothing; the zip holds the two programs,
# the licence and the readme, and its programs run; the licence and the readme have
# Windows' line ends; both programs import only Windows' own DLLs. Wine's menu builder is
# off: nothing appears in the home folder (a private one here, so that nothing else
# writing into the real one can disturb the check).
#   windows-packages.sh WINE64 OBJDUMP SETUP.EXE ZIP VERSION
set -eu
wine=$1 objdump=$2 setup=$3 zip=$4 version=$5
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
[ -n "${WINEPREFIX:-}" ] || { echo "WINEPREFIX is not set"; exit 1; }
work=$(mktemp -d)
tool=
trap '[ -z "$tool" ] || kill "$tool" 2>/dev/null; rm -rf "$work"' EXIT
fail() { printf 'FAILED: %s\n' "$*"; exit 1; }
mkdir "$work/home"
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME

uninstallKey='Software\Microsoft\Windows\CurrentVersion\Uninstall\vibroconv'
systemEnvironment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
userEnvironment='HKCU\Environment'
# A registry value as text; empty when there is none.
value() { # key name
    "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# Every file of the Windows drive but the temporary ones, the uninstall entries and both
# PATHs.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort)
    for hive in HKLM HKCU; do
        "$wine" reg query "$hive\\$uninstallKey" 2>/dev/null | tr -d '\r' || true
    done
    printf 'system PATH: %s\n' "$(value "$systemEnvironment" Path)"
    printf 'user PATH: %s\n' "$(value "$userEnvironment" Path)"
}
# Every line ends in CRLF.
crlf() { # file
    awk '!/\r$/ { bad = 1 } END { exit bad }' "$1"
}
# Runs a command line as Windows runs it (the quiet uninstall command is one for cmd).
run_line() { # command line
    printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$work/line.cmd"
    "$wine" cmd /c "$("$wine" winepath -w "$work/line.cmd" 2>/dev/null)"
}
# Starts the installed vibroconv.exe (Wine's loader becomes the program) and waits until
# it runs.
start_tool() { # folder
    "$wine" "$1\\vibroconv.exe" >/dev/null 2>&1 &
    tool=$!
    for _ in $(seq 100); do
        ps -o args= -p "$tool" | grep -q 'vibroconv\.exe' && sleep 1 && return 0
        sleep 0.2
    done
    fail "the installed vibroconv.exe did not start"
}
stop_tool() {
    "$wine" taskkill /im vibroconv.exe >/dev/null 2>&1 # as the close button does
    wait "$tool" || true
    tool=
}

cp "$setup" "$work/vibroconv-setup.exe"
snapshot >"$work/before"
for mode in AllUsers CurrentUser CurrentUserNoPath; do
    hive=HKLM environment=$systemEnvironment options="/S /$mode"
    case $mode in
    CurrentUser) hive=HKCU environment=$userEnvironment ;;
    CurrentUserNoPath) hive=HKCU environment=$userEnvironment options="/S /CurrentUser /NoPath" ;;
    esac
    pathBefore=$(value "$environment" Path)
    # shellcheck disable=SC2086 # the options are words
    "$wine" "$work/vibroconv-setup.exe" $options || fail "$mode: the installer failed"
    [ "$(value "$hive\\$uninstallKey" DisplayVersion)" = "$version" ] || fail "$mode: no DisplayVersion $version"
    [ -n "$(value "$hive\\$uninstallKey" Publisher)" ] || fail "$mode: no Publisher"
    [ -n "$(value "$hive\\$uninstallKey" EstimatedSize)" ] || fail "$mode: no EstimatedSize"
    location=$(value "$hive\\$uninstallKey" InstallLocation)
    [ -n "$location" ] || fail "$mode: no InstallLocation"
    folder=$("$wine" winepath -u "$location" 2>/dev/null)
    for file in vibroconv.exe vibroconv-cli.exe LICENSE.txt README.txt uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$mode: $file not installed"
    done
    for file in LICENSE.txt README.txt; do
        crlf "$folder/$file" || fail "$mode: $file has lines without CRLF"
    done
    find "$WINEPREFIX/drive_c" -name vibroconv.lnk | grep -q . || fail "$mode: no Start-menu shortcut"
    out=$("$wine" "$location\\vibroconv-cli.exe" 20 | tr -d '\r')
    [ "$out" = "0.000000499999999502977" ] || fail "$mode: the installed vibroconv-cli gave '$out'"

    # On PATH, after what was there: a new console finds vibroconv-cli by its name.
    pathAfter=$(value "$environment" Path)
    if [ $mode = CurrentUserNoPath ]; then
        [ "$pathAfter" = "$pathBefore" ] || fail "$mode: PATH changed to '$pathAfter'"
    else
        case $pathBefore in
        '' | *';') expected=$pathBefore$location ;;
        *) expected="$pathBefore;$location" ;;
        esac
        [ "$pathAfter" = "$expected" ] || fail "$mode: PATH is '$pathAfter', not '$expected'"
        out=$("$wine" cmd /c vibroconv-cli 100 | tr -d '\r')
        [ "$out" = "0.00499999997514887" ] || fail "$mode: vibroconv-cli on PATH gave '$out'"
    fi

    uninstall=$(value "$hive\\$uninstallKey" QuietUninstallString)
    case "$uninstall" in *' /S _?='*) ;; *) fail "$mode: QuietUninstallString '$uninstall'" ;; esac
    if [ $mode = CurrentUser ]; then
        # While the tool runs: neither installing over it nor uninstalling changes a thing.
        start_tool "$location"
        snapshot >"$work/running"
        status=0
        # shellcheck disable=SC2086
        "$wine" "$work/vibroconv-setup.exe" $options || status=$?
        [ $status -eq 2 ] || fail "$mode: installing over the running tool gave exit code $status"
        status=0
        run_line "$uninstall" || status=$?
        [ $status -eq 2 ] || fail "$mode: uninstalling the running tool gave exit code $status"
        snapshot >"$work/still"
        diff "$work/running" "$work/still" || fail "$mode: the above changed while the tool ran"
        stop_tool
    fi
    # The quiet uninstall returns once everything is gone.
    run_line "$uninstall" || fail "$mode: the uninstaller failed"
    [ ! -e "$folder" ] || fail "$mode: $folder is still there when the uninstaller has returned"
    snapshot >"$work/after"
    diff "$work/before" "$work/after" || fail "$mode: the uninstaller left the above behind"
done

mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
(cd "$work/zip" && find . -type f | sort) >"$work/zip-files"
printf '%s\n' "./vibroconv-$version/LICENSE.txt" "./vibroconv-$version/README.txt" \
    "./vibroconv-$version/vibroconv-cli.exe" "./vibroconv-$version/vibroconv.exe" |
    diff - "$work/zip-files" || fail "the zip does not hold what it should"
for file in LICENSE.txt README.txt; do
    crlf "$work/zip/vibroconv-$version/$file" || fail "the zip's $file has lines without CRLF"
done
out=$("$wine" "$work/zip/vibroconv-$version/vibroconv-cli.exe" --version | tr -d '\r')
[ "$out" = "vibroconv-cli $version" ] || fail "vibroconv-cli from the zip said '$out'"

# Only Windows' own DLLs: each import is one the system has.
system32=$WINEPREFIX/drive_c/windows/system32
for program in vibroconv.exe vibroconv-cli.exe; do
    for dll in $("$objdump" -p "$work/zip/vibroconv-$version/$program" | sed -n 's/^\tDLL Name: //p'); do
        ls "$system32" | grep -qix "$dll" || fail "$program imports $dll, which is not Windows' own"
    done
done

# Nothing of Wine's menu builder in the home folder: no menu entries, icons or MIME types.
for dir in .local/share/applications .local/share/icons .local/share/desktop-directories \
    .local/share/mime .config/menus; do
    [ ! -e "$HOME/$dir" ] || { find "$HOME/$dir"; fail "the above appeared in the home folder"; }
done
echo "windows packages: installed, ran and uninstalled in both modes; zip and imports checked"
