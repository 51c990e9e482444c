# Sourced by the scripts that need an X display of their own (not run by itself).
#
# start_virtual_display NAME: starts Xvfb (1024 x 768, 24 bits), which picks a free display
# number and tells it, so that two runs at once never take the same one; exports DISPLAY
# and sets `xvfb` to its process id, for the caller's exit trap to stop. Fails with a
# message naming NAME when the display does not start.
start_virtual_display() {
    local name=$1 numberfile
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$numberfile" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    local number
    number=$(head -n 1 "$numberfile")
    rm -f "$numberfile"
    [ -n "$number" ] || { echo "$name: the virtual display (Xvfb) did not start" >&2; return 1; }
    export DISPLAY=:$number
}
