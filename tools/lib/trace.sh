# Sourced by the scripts that trace the guide under strace.
# The system calls they trace, for `strace -e trace=…`.
traced_calls=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,socket,connect

# traced_writes TRACE: every call in TRACE that opened a file for writing, made or
# renamed one, or opened or connected a socket, and did not fail.
traced_writes() {
    grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir|rename|socket\(|connect\(' "$1" |
        grep -v -E '= -1 E|^[0-9]+ +\+\+\+|resumed>' || true
}

# unexplained_unix_sockets TRACE PATTERN: how many Unix sockets TRACE opened beyond the
# connects whose address matches PATTERN (the ones a script knows the use of).
unexplained_unix_sockets() {
    local opened known
    opened=$(grep -c 'socket(AF_UNIX' "$1" || true)
    known=$(grep -c -E "connect\\(.*($2)" "$1" || true)
    echo $((opened > known ? opened - known : 0))
}

# report_trace SCRIPT APART_TITLE APART FOUND_TITLE FOUND: lists the calls a script
# allows apart (grouped, without process and descriptor numbers), then fails with the
# ones it does not allow, if any.
report_trace() {
    local script=$1 apart_title=$2 apart=$3 found_title=$4 found=$5
    if [[ -n $apart ]]; then
        echo "$script: $apart_title ($(wc -l <<<"$apart") calls):"
        sed -E 's/^[0-9]+ +//; s/= [0-9]+$//' <<<"$apart" | sort | uniq -c
    fi
    if [[ -n $found ]]; then
        echo "$script: $found_title:"
        echo "$found"
        return 1
    fi
}

# traced_run TRACE LIMIT MARK COMMAND…: runs COMMAND under `strace -ff` into TRACE and
# returns its exit status. strace waits for every process it follows, so a daemon left
# behind would hold it for ever: once COMMAND has ended, whatever still runs from the
# environment marked MARK (see leftovers.sh) gets 10 s, then is ended, named, and the
# run fails. COMMAND and all it started are stopped after LIMIT seconds.
traced_run() {
    local trace=$1 limit=$2 mark=$3 tracer command status=0 left
    shift 3
    # A file a process (-ff), so that no call is split in two by another thread's.
    rm -f "$trace".part.*
    timeout -k 5 "$limit" strace -ff -qq -o "$trace.part" -e trace="$traced_calls" "$@" &
    tracer=$!
    # The traced command is strace's child; its end is what the run waits for.
    for _ in $(seq 50); do
        command=$(pgrep -P "$(pgrep -P "$tracer" | head -1)" | head -1 || true)
        [[ -n $command ]] && break
        sleep 0.1
    done
    while [[ -n $command ]] && kill -0 "$command" 2>/dev/null; do sleep 0.2; done
    for _ in $(seq 100); do
        kill -0 "$tracer" 2>/dev/null || break
        sleep 0.1
    done
    left=$(marked_processes "$mark")
    if [[ -n $left ]]; then
        echo "the traced run left processes behind, now ended:" >&2
        echo "$left" >&2
        end_marked_processes "$mark"
    fi
    wait "$tracer" || status=$?
    cat "$trace".part.* >"$trace" 2>/dev/null || true
    rm -f "$trace".part.*
    if ((status == 124)); then
        echo "the traced run did not end within $limit s" >&2
    fi
    [[ -z $left ]] || return 1
    return "$status"
}

# reached_speech_server TRACE: whether TRACE holds a connect to the speech server's
# socket (tools/speech-server.sh on a folder named speech) that succeeded.
reached_speech_server() {
    grep -q -E 'connect\(.*/speech/speechd\.sock".*= 0' "$1"
}
