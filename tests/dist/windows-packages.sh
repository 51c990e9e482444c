#!/bin/sh
# The Windows packages as a person meets them, under Wine: the installer installs and
# uninstalls silently for all users and for the current user, with its Start-menu
# shortcut, its Apps & features entry and the install folder on PATH (the system's or the
# user's; not with /NoPath), and leaves nothing behind, PATH as it was; PATH of any length
# keeps its bytes; /D= chooses the folder; an install in the other mode stops; the quiet
# uninstall command returns only once all is gone; while the tool runs, installing over it
# and uninstalling (checked where the programs are removed, as a silent uninstall checks
# nowhere before) fail with exit code 2 and change nothing; the zip holds the two programs,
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
for hive in HKLM HKCU; do
    [ -z "$(value "$hive\\$uninstallKey" InstallLocation)" ] ||
        fail "an install of an earlier run that failed is still in $WINEPREFIX: remove that prefix"
done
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
    # The uninstaller carries the installer's version resource: its description fits both.
    "${objdump%objdump}strings" -el "$folder/uninstall.exe" |
        grep -qx 'vibroconv setup: installs and uninstalls vibroconv' ||
        fail "$mode: uninstall.exe does not describe itself as installing and uninstalling"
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

# PATH of any length: read and written whole, the install folder appended once, and after
# the uninstall the value as it was, byte for byte (its type and the %SystemRoot% entries
# unexpanded included), whichever the mode. 1,081 characters end in ";", after which the
# folder is appended without a second one.
export_path() { # key file
    "$wine" reg export "$1" "$("$wine" winepath -w "$2" 2>/dev/null)" /y >/dev/null 2>&1 ||
        fail "cannot export $1"
}
make_path() { # length
    p='%SystemRoot%\system32;%SystemRoot%'
    i=0
    while [ ${#p} -lt "$1" ]; do
        i=$((i + 1))
        p="$p;C:\\Tools\\tool$i\\bin"
    done
    p=$(printf '%s' "$p" | cut -c "1-$1" | sed 's/[;\\]$/x/')
    [ "$1" -ne 1081 ] || p=$(printf '%s' "$p" | sed 's/.$/;/')
    printf '%s' "$p"
}
for mode in AllUsers CurrentUser; do
    environment=$systemEnvironment hive=HKLM
    [ $mode = AllUsers ] || environment=$userEnvironment hive=HKCU
    export_path "$environment" "$work/environment-original.reg"
    for length in 20 1081 8000; do
        old=$(make_path $length)
        [ ${#old} -eq $length ] || fail "the test's PATH has ${#old} characters, not $length"
        "$wine" reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$old" /f >/dev/null 2>&1
        export_path "$environment" "$work/environment-before.reg"
        "$wine" "$work/vibroconv-setup.exe" /S /$mode || fail "$mode, PATH of $length: the installer failed"
        location=$(value "$hive\\$uninstallKey" InstallLocation)
        case $old in *';') expected=$old$location ;; *) expected="$old;$location" ;; esac
        [ "$(value "$environment" Path)" = "$expected" ] ||
            fail "$mode, PATH of $length: not the old PATH and the folder after the install"
        "$wine" reg query "$environment" /v Path | grep -q REG_EXPAND_SZ ||
            fail "$mode, PATH of $length: no longer REG_EXPAND_SZ"
        # Installed again: the folder is there already and is not added twice.
        "$wine" "$work/vibroconv-setup.exe" /S /$mode || fail "$mode, PATH of $length: the second install failed"
        [ "$(value "$environment" Path)" = "$expected" ] ||
            fail "$mode, PATH of $length: the second install changed PATH"
        run_line "$(value "$hive\\$uninstallKey" QuietUninstallString)" ||
            fail "$mode, PATH of $length: the uninstaller failed"
        export_path "$environment" "$work/environment-after.reg"
        cmp -s "$work/environment-before.reg" "$work/environment-after.reg" ||
            fail "$mode, PATH of $length: not the same bytes after the uninstall"
    done
    # The folder on PATH already, as the user wrote it (other case, a trailing backslash):
    # not added again, and the user's entry stays after the uninstall.
    old="%SystemRoot%;$(printf '%s' "$location" | tr 'a-z' 'A-Z')\\;C:\\B"
    "$wine" reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$old" /f >/dev/null 2>&1
    export_path "$environment" "$work/environment-before.reg"
    "$wine" "$work/vibroconv-setup.exe" /S /$mode || fail "$mode, the folder on PATH: the installer failed"
    export_path "$environment" "$work/environment-after.reg"
    cmp -s "$work/environment-before.reg" "$work/environment-after.reg" ||
        fail "$mode: the folder on PATH already was added again: $(value "$environment" Path)"
    run_line "$(value "$hive\\$uninstallKey" QuietUninstallString)" ||
        fail "$mode, the folder on PATH: the uninstaller failed"
    export_path "$environment" "$work/environment-after.reg"
    cmp -s "$work/environment-before.reg" "$work/environment-after.reg" ||
        fail "$mode: the user's own entry of the folder did not stay: $(value "$environment" Path)"
    # The entry moved by the user to the front: the uninstall takes it out there; taken out
    # by the user: the uninstall leaves PATH as it is.
    for moved in front gone; do
        "$wine" reg add "$environment" /v Path /t REG_EXPAND_SZ /d '%SystemRoot%;C:\A' /f >/dev/null 2>&1
        "$wine" "$work/vibroconv-setup.exe" /S /$mode || fail "$mode, entry $moved: the installer failed"
        path="$location;%SystemRoot%;C:\A"
        [ $moved = front ] || path='%SystemRoot%;C:\A;C:\B'
        "$wine" reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$path" /f >/dev/null 2>&1
        run_line "$(value "$hive\\$uninstallKey" QuietUninstallString)" ||
            fail "$mode, entry $moved: the uninstaller failed"
        expected='%SystemRoot%;C:\A'
        [ $moved = front ] || expected=$path
        [ "$(value "$environment" Path)" = "$expected" ] ||
            fail "$mode, entry $moved: PATH is '$(value "$environment" Path)' after the uninstall"
    done
    # The prefix's own PATH again (for all users, the system's own).
    "$wine" reg delete "$environment" /v Path /f >/dev/null 2>&1
    "$wine" reg import "$("$wine" winepath -w "$work/environment-original.reg" 2>/dev/null)" >/dev/null 2>&1
done
# A PATH that cannot take the folder (it would pass 32,767 characters) stays as it is, the
# program is installed all the same, and the exit code says that PATH was left alone.
# (Imported from a file: a command line holds fewer characters.)
{
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Environment]\r\n"Path"=hex(2):'
    make_path 32760 | od -An -v -tx1 | tr -d ' \n' | sed 's/../&,/g'
    printf '00\r\n'
} >"$work/long.reg"
"$wine" reg import "$("$wine" winepath -w "$work/long.reg" 2>/dev/null)" >/dev/null 2>&1 ||
    fail "cannot import a PATH of 32,760 characters"
[ "$(value "$userEnvironment" Path | tr -d "\n" | wc -c)" -eq 32760 ] || fail "the PATH of 32,760 characters was not imported"
export_path "$userEnvironment" "$work/environment-before.reg"
status=0
"$wine" "$work/vibroconv-setup.exe" /S /CurrentUser || status=$?
[ $status -eq 4 ] || fail "a PATH of 32,760 characters: the installer gave exit code $status, not 4"
export_path "$userEnvironment" "$work/environment-after.reg"
cmp -s "$work/environment-before.reg" "$work/environment-after.reg" || fail "a PATH of 32,760 characters changed"
[ -n "$(value "HKCU\\$uninstallKey" InstallLocation)" ] || fail "a PATH of 32,760 characters: not installed"
run_line "$(value "HKCU\\$uninstallKey" QuietUninstallString)" || fail "a PATH of 32,760 characters: the uninstall failed"
export_path "$userEnvironment" "$work/environment-after.reg"
cmp -s "$work/environment-before.reg" "$work/environment-after.reg" ||
    fail "a PATH of 32,760 characters changed in the uninstall"
"$wine" reg delete "$userEnvironment" /v Path /f >/dev/null 2>&1

# /D= chooses the folder of a silent install; a folder above it that was there stays.
mkdir -p "$WINEPREFIX/drive_c/Tools"
snapshot >"$work/before"
"$wine" "$work/vibroconv-setup.exe" /S /CurrentUser '/D=C:\Tools\vc' || fail "/D=: the installer failed"
[ "$(value "HKCU\\$uninstallKey" InstallLocation)" = 'C:\Tools\vc' ] || fail "/D=: not installed in C:\\Tools\\vc"
[ -f "$WINEPREFIX/drive_c/Tools/vc/vibroconv-cli.exe" ] || fail "/D=: no vibroconv-cli.exe in C:\\Tools\\vc"
run_line "$(value "HKCU\\$uninstallKey" QuietUninstallString)" || fail "/D=: the uninstaller failed"
snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "/D=: the uninstaller left the above behind"
rmdir "$WINEPREFIX/drive_c/Tools"
snapshot >"$work/before"

# Installed for all users, an install for the current user stops (exit code 3) and
# changes nothing; the same the other way round.
for first in AllUsers CurrentUser; do
    second=CurrentUser firstHive=HKLM
    [ $first = AllUsers ] || second=AllUsers firstHive=HKCU
    status=0
    "$wine" "$work/vibroconv-setup.exe" /S /$first || status=$?
    [ $status -eq 0 ] || fail "$first: the installer failed with exit code $status"
    snapshot >"$work/installed"
    status=0
    "$wine" "$work/vibroconv-setup.exe" /S /$second || status=$?
    [ $status -eq 3 ] || fail "$second after $first: exit code $status, not 3"
    snapshot >"$work/still"
    diff "$work/installed" "$work/still" || fail "$second after $first changed the above"
    location=$(value "$firstHive\\$uninstallKey" InstallLocation)
    folder=$("$wine" winepath -u "$location" 2>/dev/null)
    uninstall=$(value "$firstHive\\$uninstallKey" QuietUninstallString)
    status=0
    run_line "$uninstall" || status=$?
    [ $status -eq 0 ] || fail "$first: the uninstaller failed with exit code $status"
    [ ! -e "$folder" ] || fail "$first: still installed after the uninstall"
done
snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "the installs in both modes left the above behind"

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
