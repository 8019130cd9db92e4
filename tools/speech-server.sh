#!/usr/bin/env bash
# Runs speech-dispatcher for the checks, in the foreground, with eSpeak NG voices and no
# sound: its settings, home and log in DIR, its socket DIR/speechd.sock (point the guide
# at it with SPEECHD_ADDRESS=unix_socket:DIR/speechd.sock). A reading lasts as long as
# eSpeak NG takes to voice it into libao's null output, a moment; with --paced, it is
# voiced and then held for 4 s, as long as a listener would hear it, so that a check
# can watch it being read and stopped. With --idle SECONDS it ends by itself once no
# client has been connected for that long (a test that dies leaves no server behind).
#   tools/speech-server.sh [--paced] [--idle SECONDS] DIR
set -euo pipefail
paced=false idle=0
while [[ ${1:-} == --* ]]; do
    case $1 in
        --paced) paced=true; shift ;;
        --idle) idle=${2:?--idle needs seconds}; shift 2 ;;
        *) echo "speech-server.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
dir=${1:?usage: speech-server.sh [--paced] [--idle SECONDS] DIR}
mkdir -p "$dir/conf/modules" "$dir/home" "$dir/log"
if $paced; then
    cat >"$dir/conf/modules/paced.conf" <<'CONF'
GenericExecuteSynth "printf %s \'$DATA\' | espeak-ng -v $VOICE -q --stdin -w /dev/null && sleep 4"
GenericCmdDependency "espeak-ng"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ms" "ms" "utf-8"
GenericLanguage "th" "th" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ms" "MALE1" "ms"
AddVoice "th" "MALE1" "th"
CONF
    module='AddModule "paced" "sd_generic" "paced.conf"
DefaultModule paced'
else
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$dir/conf/modules/"
    module='AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng'
fi
cat >"$dir/conf/speechd.conf" <<CONF
AudioOutputMethod "libao"
$module
LogLevel 2
CONF
echo "default_driver=null" >"$dir/home/.libao"
# It lists every voice it has in its log, which goes to DIR/log.
exec env HOME="$dir/home" XDG_RUNTIME_DIR="$dir" speech-dispatcher --run-single --timeout "$idle" \
    --config-dir "$dir/conf" --communication-method unix_socket \
    --socket-path "$dir/speechd.sock" --pid-file "$dir/speechd.pid" --log-dir "$dir/log" \
    >"$dir/log/output" 2>&1
