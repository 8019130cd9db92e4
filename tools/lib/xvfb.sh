# Sourced by the scripts that run the guide's real window.
# start_xvfb LOG [OPTION…]: starts Xvfb (480 x 800, and any further Xvfb options) on a
# free display; sets `display` (its number) and `xvfb_pid`, and writes Xvfb's own
# output to LOG.
start_xvfb() {
    local fd log=$1
    shift
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 480x800x24 -nolisten tcp "$@" 2>"$log" &
    xvfb_pid=$!
    if ! read -r -t 10 display <&"$fd"; then
        echo "Xvfb did not start (see $log)" >&2
        return 2
    fi
}

# stop_xvfb: ends the Xvfb that start_xvfb started, if any, and waits for it.
stop_xvfb() {
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
}
