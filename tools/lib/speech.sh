# Sourced by the scripts that let the guide read aloud.
# start_speech_server DIR [--paced]: starts tools/speech-server.sh on DIR in the background
# and waits for its socket; sets `speech_pid` and `speech_address` (for SPEECHD_ADDRESS).
start_speech_server() {
    local dir=$1 paced=${2:-}
    "$root/tools/speech-server.sh" $paced "$dir" &
    speech_pid=$!
    speech_address=unix_socket:$dir/speechd.sock
    for _ in $(seq 100); do
        [[ -S $dir/speechd.sock ]] && return 0
        kill -0 "$speech_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "the speech server did not start (see $dir/log)" >&2
    return 2
}
