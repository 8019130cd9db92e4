#!/usr/bin/env bash
# Follows the speech path of a phone where no speech server runs yet: the guide (the
# driver on real time, offscreen) under `strace -ff` with a fresh home and runtime
# folder and no SPEECHD_ADDRESS, a topic read aloud, then quit. The speech library in
# the guide (libspeechd, under Qt's speech-dispatcher engine) starts the speech service
# itself (`speech-dispatcher --spawn`), which loads its modules and stays as a daemon
# for whoever speaks next. Lists every process and every socket, the guide's apart from
# the speech service's, and how long the service stays once the guide has quit.
# Fails if the guide opens a network socket, never reaches the service, or leaves any
# process running 15 s after it quit (the service idles out 5 s after its last client).
#
# The service plays through the user's sound server on a phone (PulseAudio); this
# machine has none, so the user's speech-dispatcher settings send its sound to libao's
# null output, as a device with working sound but no speaker would. Without any sound
# output, speech-dispatcher 0.11.4 never finishes shutting down (see docs/checks.md).
#   tools/trace-speech.sh [TRACE_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/leftovers.sh"
work=$(mktemp -d)
tracer=''
trap 'end_marked_processes "$work/home"; [[ -z $tracer ]] || kill "$tracer" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
trace=${1:-$work/trace}
rm -rf "$trace" && mkdir -p "$trace" "$work/home/.config/speech-dispatcher" &&
    mkdir -m 700 "$work/runtime"
printf 'AudioOutputMethod "libao"\n' >"$work/home/.config/speech-dispatcher/speechd.conf"
echo "default_driver=null" >"$work/home/.libao"

# A topic read aloud, through the driver, on real time.
cat >"$work/listen.py" <<'PY'
import sys, time
from driver import Driver
ended = sys.argv[1]
guide = Driver(sys.argv[2:], "trace-speech")
send = guide.send
def listen_control():
    for control in send("controls")["controls"]:
        if control["shown"] and control["operation"] == "listen":
            return control
    sys.exit("trace-speech: no Listen control shown")
try:
    send("start")
    send("wait 8")
    send("open Ai1_NatureEN")
    for control in send("controls")["controls"]:
        if control["shown"] and control["name"] == "Halabala Forest":
            send(f"tap {control['id']}")
    send("wait 0.5")
    send(f"tap {listen_control()['id']}")
    # Read to its end (into the null output, quicker than it would be heard).
    for _ in range(300):
        send("wait 0.5")
        control = listen_control()
        if control["noVoice"]:
            sys.exit("trace-speech: the guide found no voice")
        if not control["speaking"] and not control["starting"]:
            break
    else:
        sys.exit("trace-speech: the topic was not read to its end within 150 s")
    send("quit")
    status = guide.wait(10)
finally:
    with open(ended, "w") as out:
        out.write(f"{time.time()}\n")
sys.exit(status)
PY

timeout -k 5 300 strace -ff -qq --seccomp-bpf -s 200 -o "$trace/p" -e trace=process,socket,connect,bind \
    env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config" \
    DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=offscreen \
    PYTHONPATH="$root/tools/lib" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$work/listen.py" "$work/ended" "$root/build/guide" --driver &
tracer=$!
# strace ends when the last process it follows does: the guide's end, then the
# service's.
while kill -0 "$tracer" 2>/dev/null && [[ ! -s $work/ended ]]; do sleep 0.1; done
failed=''
status=0
for _ in $(seq 150); do
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.1
done
stayed=$(/usr/bin/python3 -c "import sys, time; print(f'{time.time() - float(open(sys.argv[1]).read()):.1f}')" "$work/ended" 2>/dev/null || echo '?')
left=$(marked_processes "$work/home")
if [[ -n $left ]]; then
    failed+=$'\n'"still running 15 s after the guide quit (now ended):"$'\n'"$left"
    end_marked_processes "$work/home"
fi
wait "$tracer" || status=$?
tracer=''
((status == 0)) || failed+=$'\n'"the reading aloud failed (exit status $status)"

# Every process and socket, from the trace: a file a process or thread (p.PID).
report=$(/usr/bin/python3 - "$trace" <<'PY'
import glob, os, re, sys
files = {int(f.rsplit(".", 1)[1]): f for f in glob.glob(os.path.join(sys.argv[1], "p.*"))}
parent, thread, program, sockets = {}, set(), {}, {}
for pid, name in files.items():
    for line in open(name, errors="replace"):
        child = re.search(r"^(clone3?|fork|vfork)\(.*= (\d+)$", line)
        if child:
            parent[int(child.group(2))] = pid
            if "CLONE_THREAD" in line:
                thread.add(int(child.group(2)))
        run = re.match(r'execve\("([^"]*)", \[(.*?)\](, 0x[0-9a-f]+ /\*.*)? = 0', line)
        if run:
            words = re.findall(r'"((?:[^"\\]|\\.)*)"', run.group(2))
            program[pid] = " ".join(words)[:160]
        if re.match(r"(socket|connect|bind)\(", line) and "resumed>" not in line:
            sockets.setdefault(pid, []).append(line.strip())
root = min(p for p in files if p not in parent)
def process_of(pid):  # the process a thread belongs to
    while pid in thread:
        pid = parent[pid]
    return pid
def runs(pid):  # what a process runs: its own program, or its parent's
    while pid not in program and pid in parent:
        pid = process_of(parent[pid])
    return program.get(pid, "?")
def service(pid):  # in the speech service: speech-dispatcher or started by it
    pid = process_of(pid)
    while True:
        if "speech-dispatcher" in program.get(pid, "").split(" ")[0]:
            return True
        if pid not in parent:
            return False
        pid = process_of(parent[pid])
guide = [p for p in files if "/build/guide" in runs(p).split(" ")[0]]
guide_processes = sorted({process_of(p) for p in guide})
spawner = [p for p in files if p in program and "speech-dispatcher" in program[p].split(" ")[0]
           and not service(parent.get(p, p))]
def show_sockets(title, pids):
    lines = {}
    for pid in pids:
        for line in sockets.get(pid, []):
            line = re.sub(r"^(\w+)\(\d+, ", r"\1(FD, ", line)
            line = re.sub(r"\) += \d+$", ")", line)
            lines[line] = lines.get(line, 0) + 1
    print(f"{title} ({sum(lines.values())} calls):")
    for line, count in sorted(lines.items()):
        print(f"  {count:4d} {line}")
threads = lambda p: sum(1 for t in thread if process_of(t) == p)
print("the guide's processes:")
for p in guide_processes:
    print(f"  {p} {runs(p)} ({threads(p)} threads)")
for p in spawner:
    starter = parent.get(p)
    where = "the guide's" if starter is not None and process_of(starter) in guide_processes \
        else "another"
    print(f"the speech service, started by {where} thread {starter} "
          f"(the speech library's autospawn):")
service_processes = sorted({process_of(p) for p in files if service(p)})
for p in service_processes:
    print(f"  {p} {runs(p)} ({threads(p)} threads)")
others = sorted({process_of(p) for p in files} - set(guide_processes) - set(service_processes)
                - {root})
if others:
    print("other processes:")
    for p in others:
        print(f"  {p} {runs(p)}")
show_sockets("the guide's sockets", [p for p in files if process_of(p) in guide_processes])
show_sockets("the speech service's sockets", [p for p in files if service(p)])
guide_sockets = [l for p in files if process_of(p) in guide_processes for l in sockets.get(p, [])]
print("RESULT network=%d reached=%d spawned=%d others=%d" % (
    sum(1 for l in guide_sockets if re.search(r"socket\(AF_INET6?,", l)),
    sum(1 for l in guide_sockets if re.search(r'speech-dispatcher/speechd\.sock".*= 0$', l)),
    len(spawner), len(others)))
PY
)
grep -v '^RESULT ' <<<"$report" | sed 's/^/trace-speech: /; s/^trace-speech:   /  /'
result=$(grep '^RESULT ' <<<"$report")
[[ $result == *" network=0 "* ]] || failed+=$'\n'"the guide opened a network socket"
[[ $result != *" reached=0 "* ]] || failed+=$'\n'"the guide never reached the speech service"
[[ $result != *" spawned=0 "* ]] ||
    failed+=$'\n'"no speech service was started: this is not the path of a phone without one"
[[ $result == *" others=0"* ]] || failed+=$'\n'"processes of neither the guide nor the speech service"
echo "trace-speech: the speech service ended $stayed s after the guide quit"
if [[ -n $failed ]]; then
    echo "trace-speech: $failed" >&2
    exit 1
fi
echo "trace-speech: the guide opened no network socket, and left no process running"
