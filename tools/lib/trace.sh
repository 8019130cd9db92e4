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
