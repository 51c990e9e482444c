#!/bin/sh
# A display that cannot be reached: one line on standard error that names the display the
# tool tried (the one of the window system's option -display, else DISPLAY's), exit code 1.
program=$1
fail=0
check() { # DISPLAY ("" for none), the display the line must name, arguments...
    session=$1
    named=$2
    shift 2
    if [ -n "$session" ]; then
        line=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$session" "$program" "$@" 2>&1 >/dev/null)
    else
        line=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY "$program" "$@" 2>&1 >/dev/null)
    fi
    code=$?
    echo "DISPLAY=$session $*: $line"
    case "$line" in
    *"the display \"$named\" cannot be reached") ;;
    *)
        echo "  expected the line to name the display $named"
        fail=1
        ;;
    esac
    [ "$code" -eq 1 ] || { echo "  expected exit code 1, got $code"; fail=1; }
}
# Display numbers no X server here uses.
check :65533 :65534 -display :65534
check "" :65534 -display :65534
check "" :65534 --display :65534
check :65533 :65533
exit $fail
