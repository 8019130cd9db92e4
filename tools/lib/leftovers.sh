# Sourced by the scripts that start the guide in an environment of their own.
# marked_processes MARK: the processes whose environment holds MARK (a script's own
# folder, which it puts in HOME), one "PID COMMAND" a line, the caller's own shell and
# its ancestors left out. A daemon that the guide or a library started from that
# environment keeps it, whatever session or process group it moved to.
marked_processes() {
    local mark=$1 environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        ((pid == $$ || pid == BASHPID)) && continue
        grep -q -a -F -- "$mark" "$environ" 2>/dev/null || continue
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

# end_marked_processes MARK: ends every process marked_processes finds (TERM, then KILL
# after 2 s).
end_marked_processes() {
    local pids
    pids=$(marked_processes "$1" | cut -d' ' -f1)
    [[ -n $pids ]] || return 0
    # shellcheck disable=SC2086  # one argument a process
    kill $pids 2>/dev/null || true
    for _ in $(seq 20); do
        [[ -z $(marked_processes "$1") ]] && return 0
        sleep 0.1
    done
    pids=$(marked_processes "$1" | cut -d' ' -f1)
    # shellcheck disable=SC2086
    [[ -z $pids ]] || kill -KILL $pids 2>/dev/null || true
}
