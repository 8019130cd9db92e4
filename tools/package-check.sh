#!/usr/bin/env bash
# The guide as a Linux phone installs and starts it. Builds the Debian package from a
# copy of the tree (dpkg-buildpackage), checks it with lintian, desktop-file-validate
# and appstreamcli, installs it into a temporary root (dpkg --root), and starts the
# installed program as its desktop entry says, under phoc (Phosh's compositor) headless
# on a 720 x 1280 output at scale 2, on Qt's Wayland platform, under strace, as a user
# who has never run it (fresh home and runtime folders, no D-Bus session). Keys typed
# through the compositor (wtype) take it from the splash through the main menu in
# English, Malay and Thai, the video, an area menu, a page and a topic read aloud;
# grim takes a screenshot of each into out/phone/. Fails if the program ends or logs
# anything, if a screen has a title bar or is not filled by the guide, or if the trace
# shows a file written or a socket other than the compositor's, the speech server's
# and the media framework's. Then the program on a desktop-sized output keeps its
# window's title bar, and removing the package leaves nothing behind.
# `tools/package-check.sh [TRACE_FILE]` (after tools/setup.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/trace.sh"
source "$root/tools/lib/speech.sh"
source "$root/tools/lib/phone_symbols.sh"
screen() { python3 "$root/tools/lib/screen.py" "$@"; }
work=$(mktemp -d)
out=$root/out/phone
trace=${1:-$work/trace}
pids=()
# stop PID...: ends the processes, by force those still there after 5 s (the speech
# server can hang on its way out while it reads aloud).
stop() {
    local pid deadline=$((SECONDS + 5))
    kill "$@" 2>/dev/null || true
    for pid; do
        while [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]] && ((SECONDS < deadline)); do
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
cleanup() {
    ((${#pids[@]} == 0)) || stop "${pids[@]}"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "package-check: $*" >&2
    exit 1
}
# within SECONDS STEP COMMAND...: runs COMMAND with a time limit, naming STEP if it
# runs out.
within() {
    local seconds=$1 step=$2 status=0
    shift 2
    timeout "$seconds" "$@" || status=$?
    ((status != 124)) || fail "$step ran out of time (${seconds} s)"
    return "$status"
}
rm -rf "$out" && mkdir -p "$out"

# --- The package, built from a copy of the tree (dpkg-buildpackage writes beside it).
version=$(cd "$root" && dpkg-parsechangelog -S Version)
package=$(cd "$root" && dpkg-parsechangelog -S Source)
source_dir=$work/build/$package-$version
mkdir -p "$source_dir"
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$root" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$source_dir"
echo "package-check: building $package $version"
(cd "$source_dir" && DEB_BUILD_OPTIONS="parallel=$(nproc)" within 1200 "the package build" \
    dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
    { tail -40 "$work/build.log" >&2; fail "the package did not build (log above)"; }
deb=$work/build/${package}_${version}_$(dpkg --print-architecture).deb
changes=${deb%.deb}.changes
dbgsym=$work/build/${package}-dbgsym_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb"

# --- Lintian: no error and no warning.
status=0
within 600 lintian lintian --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root' "$work/lintian.log" || true
((status == 0)) || fail "lintian found errors or warnings"
echo "package-check: lintian: no error, no warning"

# --- What the package holds: no maintainer scripts or conffiles (so removing it leaves
# nothing), no tool code, and dependencies that this machine has.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -E '^(control|md5sums|)$' || true)
[[ -z $control ]] || fail "the package has maintainer scripts or conffiles: $control"
mkdir "$work/dbgsym" && dpkg-deb -x "$dbgsym" "$work/dbgsym"
mapfile -t debug_files < <(find "$work/dbgsym" -name '*.debug')
((${#debug_files[@]})) || fail "the package's debug symbols hold no program"
tools=$(desktop_only_symbols "${debug_files[@]}")
[[ -z $tools ]] || fail "the program holds the tools' code or stand-ins: $(head -3 <<<"$tools")"
within 60 "the dependency check" apt-get -s -q -o Debug::NoLocking=1 --no-install-recommends \
    install "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get cannot install the package"; }
missing=$(sed -n 's/^Inst \([^ ]*\).*/\1/p' "$work/apt.log" | grep -v -x "$package" || true)
[[ -z $missing ]] || fail "the package needs what this machine lacks (add it to tools/packages.txt): $missing"

# --- Installed into a root of its own, with its own package database.
system=$work/system
mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates" "$system/var/lib/dpkg/triggers"
touch "$system/var/lib/dpkg/status"
dpkg_root() { within 120 "dpkg $*" dpkg --root="$system" --log=/dev/null --force-depends "$@" >>"$work/dpkg.log" 2>&1; }
dpkg_root -i "$deb" || { cat "$work/dpkg.log" >&2; fail "the package did not install"; }
share=$system/usr/share
desktop=$share/applications/$package.desktop
metainfo=$share/metainfo/$package.metainfo.xml
within 60 desktop-file-validate desktop-file-validate "$desktop" || fail "desktop-file-validate failed"
grep -q -x 'X-Purism-FormFactor=Workstation;Mobile;' "$desktop" || fail "the desktop entry is not marked for phones"
# The project has no domain to build a reverse-DNS ID from (see the metadata's comment).
within 60 appstreamcli appstreamcli validate --pedantic --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$metainfo" || fail "appstreamcli validate failed"
for icon in "$share/icons/hicolor/scalable/apps/$package.svg" \
    "$share"/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/"$package.png"; do
    [[ -s $icon ]] || fail "no icon $icon"
done
[[ -s $share/$package/thbrk.tri ]] || fail "no Thai line-break dictionary $share/$package/thbrk.tri"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
read -r -a command <<<"$exec_line"
echo "package-check: installed; the desktop entry starts: $exec_line"

# --- A phone's screen: phoc headless, one output of 720 x 1280 at scale 2.
# start_phoc DIR MODE SCALE: starts phoc with a private runtime folder DIR/runtime;
# sets `phoc_pid` and exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY for grim and wtype.
start_phoc() {
    local dir=$1 attempt
    mkdir -p "$dir/home" && mkdir -m 700 "$dir/runtime"
    printf '[output:HEADLESS-1]\nmode = %s\nscale = %s\n' "$2" "$3" >"$dir/phoc.ini"
    export XDG_RUNTIME_DIR=$dir/runtime WAYLAND_DISPLAY=wayland-0
    # Headless phoc has been seen to crash as it starts, rarely (a segmentation fault
    # before its socket, once in many runs on two cores): that is the compositor's, not
    # the guide's, so a phoc that ends before its socket is started once more, and said.
    for attempt in 1 2; do
        env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
            WLR_BACKENDS=headless WLR_RENDERER=pixman phoc -C "$dir/phoc.ini" >"$dir/phoc.log" 2>&1 &
        phoc_pid=$!
        pids+=("$phoc_pid")
        for _ in $(seq 100); do
            [[ -S $dir/runtime/wayland-0 ]] && break
            kill -0 "$phoc_pid" 2>/dev/null || break
            sleep 0.1
        done
        [[ -S $dir/runtime/wayland-0 ]] && break
        kill -0 "$phoc_pid" 2>/dev/null && break  # alive without a socket: not a crash
        wait "$phoc_pid" 2>/dev/null || true
        if ((attempt == 1)); then
            echo "package-check: phoc ended as it started (its log below); starting it again" >&2
            cat "$dir/phoc.log" >&2
        fi
    done
    [[ -S $dir/runtime/wayland-0 ]] || { cat "$dir/phoc.log" >&2; fail "phoc did not start"; }
    # phoc makes its seat along with its Xwayland (on a free X display; the guide is
    # not given it). A keyboard that stays for the whole run: each wtype below adds
    # one of its own, and without one already there its first keys would come before
    # the guide has its keyboard.
    wtype -s 1800000 &
    keyboard_pid=$!
    pids+=("$keyboard_pid")
}
stop_phoc() { stop "$keyboard_pid" "$phoc_pid"; }
frame() { within 10 grim grim -t ppm "$1"; }
# await STEP SECONDS TEST: polls TEST every 0.2 s until it succeeds.
await() {
    local step=$1 seconds=$2
    local deadline=$((SECONDS + seconds))
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "$step ran out of time ($seconds s)"
        alive
        sleep 0.2
    done
}
differs() { frame "$work/now.ppm" && ! cmp -s "$work/now.ppm" "$work/last.ppm"; }
# Settled: the same frame three times over a second.
settled() {
    frame "$work/a.ppm" && sleep 0.5 && frame "$work/b.ppm" && cmp -s "$work/a.ppm" "$work/b.ppm" &&
        sleep 0.5 && frame "$work/now.ppm" && cmp -s "$work/a.ppm" "$work/now.ppm"
}
# shot NAME KIND: the screen as it is now into out/phone/NAME.png, checked as KIND.
shot() {
    frame "$work/last.ppm"
    screen png "$work/last.ppm" "$out/$1.png"
    local fault
    fault=$(screen check "$work/last.ppm" "$2") || fail "$1: $fault (see $out/$1.png)"
    alive
}
# keys NAME KIND KEY...: types each KEY (a key name, or S-Tab for Shift+Tab) and waits
# for the screen to change and settle, then takes the shot NAME. A KIND of `moving` is
# a phone screen that plays (the film): it is shot a second after it changes.
keys() {
    local name=$1 kind=$2 key
    shift 2
    for key in "$@"; do
        if [[ $key == S-Tab ]]; then
            within 10 "typing Shift+Tab for $name" wtype -M shift -k Tab -m shift
        else
            within 10 "typing $key for $name" wtype -k "$key"
        fi
        await "the screen's change after $key for $name" 20 differs
        if [[ $kind == moving ]]; then
            sleep 1
        else
            await "the screen to settle after $key for $name" 20 settled
        fi
        cp "$work/now.ppm" "$work/last.ppm"
    done
    shot "$name" "${kind/moving/phone}"
}
guide_log=$work/guide.log
alive() {
    [[ -z $guide_pid ]] || kill -0 "$guide_pid" 2>/dev/null ||
        fail "the program ended early: $(grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$guide_log" | tail -5)"
}

# --- The visit, under strace.
start_phoc "$work/phone" 720x1280 2
mkdir -p "$work/home"
start_speech_server "$work/speech" --paced
pids+=("$speech_pid")
frame "$work/last.ppm"   # the empty screen
# XDG_CACHE_HOME is the standard one under the fresh home, set so that the graphics
# driver, which otherwise looks the home up in the user database, keeps its cache there
# too. strace writes a file per process (-ff), so that no call is split in two.
env -i PATH="$system/usr/bin:$PATH" HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_DATA_DIRS="$share:/usr/share" \
    WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland SPEECHD_ADDRESS="$speech_address" \
    strace -ff -qq -o "$work/calls" -e trace="$traced_calls" "${command[@]}" >"$work/guide.log" 2>&1 &
strace_pid=$!
pids+=("$strace_pid")
guide_pid=$strace_pid
started=$SECONDS
await "the first frame" 30 differs
sleep 1
shot 01-splash phone
# The splash moves on by itself after 7 s.
await "the main menu" 40 eval '((SECONDS - started > 7)) && settled'
shot 02-main-menu-en phone
# A menu's focus starts on its first control, Search; Tab goes on to Emergency, the
# area cards (on an area menu, the categories), then Language and the film.
keys 03-language-en phone Tab Tab Tab Tab Return
keys 04-main-menu-my phone Tab Return
keys 05-video-my moving Tab Tab Tab Tab Tab Return
sleep 3 # the film plays
keys 06-video-closed-my phone Escape
keys 07-language-my phone S-Tab Return
keys 08-main-menu-th phone Tab Tab Return
keys 09-area-menu-th phone-header Tab Tab Return
keys 10-nature-page-th phone-header Tab Tab Tab Return
keys 11-topic-th phone-header S-Tab Return
keys 12-topic-read-aloud-th moving Tab Return
sleep 2 # it is read aloud
alive
[[ ! -s $work/guide.log ]] || fail "the program logged: $(head -20 "$work/guide.log")"
guide=$(pgrep -P "$strace_pid" || true)
[[ -n $guide ]] || fail "the program is gone"
kill "$guide"
within 20 "the program's end" tail --pid="$strace_pid" -f /dev/null
stop_phoc
cat "$work"/calls.* >"$trace"

found=$(traced_writes "$trace")
# The compositor's socket, the speech server's, and the media framework's (for the
# video: GStreamer's plugin registry, the kernel's device events, PulseAudio); the
# graphics driver's shader cache.
apart="/runtime/wayland-0\"|/speech/speechd\\.sock\"|socket\\(AF_UNIX|/home/\\.cache\"|/home/\\.cache/gstreamer-1\\.0|NETLINK_KOBJECT_UEVENT|/pulse/native|/runtime/pulse\"|/home/\\.cache/mesa_shader_cache|\"/dev/null\"|/dev/dri/"
allowed=$(grep -E "$apart" <<<"$found" | grep -v /mesa_shader_cache || true)
shader_cache=$(grep -c /mesa_shader_cache <<<"$found" || true)
((shader_cache == 0)) || allowed+=$'\n'"the graphics driver's shader cache in the fresh home (.cache/mesa_shader_cache): $shader_cache calls"
found=$(grep -v -E "$apart" <<<"$found" || true)
# Unix sockets only for those, and for the user database (nscd), which libraries ask
# for the user's home.
unexplained=$(unexplained_unix_sockets "$trace" '/runtime/wayland-0"|/pulse/native"|speechd\.sock"|nscd/socket')
if ((unexplained > 0)); then
    found+=$'\n'"$unexplained Unix socket(s) not used for the compositor, PulseAudio, nscd or speech"
fi
reached_speech_server "$trace" ||
    found+=$'\n'"the program never reached the speech server: the topic was not read aloud"
report_trace package-check "the compositor, speech, the media framework and the graphics driver" \
    "$allowed" "the program wrote or connected" "$found"
echo "package-check: under phoc on a 360 x 640 phone screen: no title bar, the screen filled, nothing logged, nothing stored or sent; screenshots in out/phone/"

# --- What the program loads from Qt's plugin and QML folders (the SVG image plugin that
# draws every picture among them) comes from packages that it depends on, so that a phone
# with only those installed draws the same; a picture that could not be decoded would
# have been logged above. Reading aloud may come from a recommended package (without it
# the guide says that no voice is installed); a desktop's platform theme is the desktop's.
loaded=$(grep -ohE '^open(at)?\([^"]*"[^"]*/qt6/(plugins|qml)/[^"]*\.so", [^)]*\) = [0-9]+' "$trace" |
    sed -E 's/^[^"]*"([^"]*)".*/\1/' | grep -v '/plugins/platformthemes/' | sort -u)
grep -q '/imageformats/libqsvg\.so$' <<<"$loaded" || fail "the program never loaded Qt's SVG image plugin"
dependency_closure() {
    local names
    names=$(dpkg-deb -f "$deb" "$@" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/[[:space:]]//g' | grep -v '^$')
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $names 2>/dev/null |
        sed -n 's/^\([^ <]\+\)$/\1/p; s/^ *\(Pre\)\?Depends: \([^<]*\)$/\2/p' | sed 's/:any$//' | sort -u
}
closure=$(dependency_closure Depends)
recommended=$(dependency_closure Recommends)
unlisted=""
while read -r file; do
    [[ -n $file ]] || continue
    owner=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1 | head -1)
    if [[ $file == */plugins/texttospeech/* ]]; then
        grep -q -x -F "$owner" <<<"$recommended" && continue
    fi
    grep -q -x -F "$owner" <<<"$closure" || unlisted+=" $file (${owner:-no package})"
done <<<"$loaded"
[[ -z $unlisted ]] || fail "the program loads plugins from packages it does not depend on:$unlisted"
echo "package-check: $(wc -l <<<"$loaded") Qt plugins and QML modules loaded, each from a package the guide depends on"

# --- A phone's own settings and keyboard, on a D-Bus session of the check's own: the
# system language (Thai), the desktop portal's text size and colour scheme followed as
# they change, and the on-screen keyboard (squeekboard) that the text-input protocol
# brings up for the search field and puts away after, with the protocol's requests
# (WAYLAND_DEBUG) in the log.
start_phoc "$work/settings" 720x1280 2
guide_pid=''  # not started yet
session_home=$work/settings/home
bus_address=unix:path=$work/settings/runtime/bus
env -i PATH="$PATH" HOME="$session_home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    dbus-daemon --session --nofork --address="$bus_address" >"$work/settings/bus.log" 2>&1 &
bus_pid=$!
pids+=("$bus_pid")
await "the session bus" 10 test -S "$work/settings/runtime/bus"
on_bus=(env -i PATH="$PATH" HOME="$session_home" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    WAYLAND_DISPLAY="$WAYLAND_DISPLAY" DBUS_SESSION_BUS_ADDRESS="$bus_address")
"${on_bus[@]}" gsettings set org.gnome.desktop.a11y.applications screen-keyboard-enabled true
"${on_bus[@]}" /usr/bin/python3 "$root/tools/lib/fake_portal.py" 1.0 0 &
portal_pid=$!
pids+=("$portal_pid")
"${on_bus[@]}" squeekboard >"$work/settings/squeekboard.log" 2>&1 &
osk_pid=$!
pids+=("$osk_pid")
portal_set() {
    within 10 "setting $2" "${on_bus[@]}" gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop --method org.guide.Check.Set "$1" "$2" "$3" >/dev/null
}
keyboard_visible() {
    [[ $("${on_bus[@]}" gdbus call --session --dest sm.puri.OSK0 --object-path /sm/puri/OSK0 --method \
        org.freedesktop.DBus.Properties.Get sm.puri.OSK0 Visible 2>/dev/null) == "(<$1>,)" ]]
}
on_bus_named() { "${on_bus[@]}" gdbus introspect --session --dest "$1" --object-path / >/dev/null 2>&1; }
await "squeekboard on the session bus" 20 on_bus_named sm.puri.OSK0
await "the portal on the session bus" 20 on_bus_named org.freedesktop.portal.Desktop
cp "$out/02-main-menu-en.png" "$work/english.png"
frame "$work/last.ppm"
"${on_bus[@]}" env LANG=th_TH.UTF-8 XDG_DATA_DIRS="$share:/usr/share" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    PATH="$system/usr/bin:$PATH" "${command[@]}" >"$work/settings.log" 2>&1 &
guide_pid=$!
guide_log=$work/settings.log
pids+=("$guide_pid")
started=$SECONDS
await "the first frame in Thai" 30 differs
await "the main menu in Thai" 40 eval '((SECONDS - started > 7)) && settled'
shot 14-main-menu-th-system-language phone
cmp -s "$out/14-main-menu-th-system-language.png" "$work/english.png" &&
    fail "under LANG=th_TH.UTF-8 the splash led to the English main menu"
portal_set org.gnome.desktop.interface text-scaling-factor '<1.5>'
await "the larger text" 20 differs
await "the screen to settle at the larger text" 20 settled
shot 15-portal-text-scale-1.5 phone
portal_set org.freedesktop.appearance color-scheme '<uint32 1>'
await "the dark palette" 20 differs
await "the screen to settle in the dark palette" 20 settled
shot 16-portal-dark phone
screen check "$work/last.ppm" phone-dark >/dev/null || fail "the dark colour scheme left the screen light (see $out/16-portal-dark.png)"
within 10 "typing Return for the search" wtype -k Return
await "the on-screen keyboard for the search field" 20 keyboard_visible true
sleep 2  # the keyboard slid in; the field's cursor blinks, so the screen never settles
shot 17-search-keyboard phone
for request in enable set_content_type set_surrounding_text set_cursor_rectangle commit; do
    grep -q "zwp_text_input_v3@[0-9]*\.$request(" "$work/settings.log" ||
        fail "the search field's focus sent no text-input request $request"
done
within 10 "typing Escape to close the search" wtype -k Escape
await "the on-screen keyboard put away" 20 keyboard_visible false
grep -q 'zwp_text_input_v3@[0-9]*\.disable()' "$work/settings.log" ||
    fail "closing the search sent no text-input disable"
alive
stop "$guide_pid"
# The protocol's lines (WAYLAND_DEBUG), and xkbcommon's and Qt's notes that xkbcommon has
# no table of compose sequences for the Thai locale (Qt's Wayland client asks for the
# locale's; Thai needs none).
logged=$(grep -v -E '^\[ *[0-9]+\.[0-9]+\] |^xkbcommon: ERROR: couldn.t find a Compose file for locale "th_TH\.UTF-8"|^qt\.xkb\.compose: failed to create compose table$' \
    "$work/settings.log" || true)
[[ -z $logged ]] || fail "the program logged: $(head -20 <<<"$logged")"
stop "$osk_pid" "$portal_pid"
stop_phoc
stop "$bus_pid"
echo "package-check: in Thai under LANG=th_TH.UTF-8; the portal's text size and dark scheme followed live; squeekboard came up for the search field and went away (text-input v3: enable, content type, cursor rectangle, commit, disable)"

# --- On a desktop-sized output the guide stays a window, with Qt's title bar.
start_phoc "$work/desktop" 1920x1080 1
frame "$work/last.ppm"
env -i PATH="$system/usr/bin:$PATH" HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland \
    "${command[@]}" >"$work/desktop.log" 2>&1 &
guide_pid=$!
pids+=("$guide_pid")
await "the first frame on the desktop" 30 differs
sleep 1
shot 13-desktop-window desktop
stop "$guide_pid"
stop_phoc
[[ ! -s $work/desktop.log ]] || fail "the program logged on the desktop: $(head -20 "$work/desktop.log")"

# --- Removed, the package leaves nothing.
dpkg_root --purge "$package" || { cat "$work/dpkg.log" >&2; fail "the package did not purge"; }
left=$(find "$system" -mindepth 1 -not -path "$system/var" -not -path "$system/var/lib" \
    -not -path "$system/var/lib/dpkg*")
[[ -z $left ]] || fail "removing the package left: $(head -5 <<<"$left")"
echo "package-check: $package $version: lintian, desktop-file-validate and appstreamcli pass; a window on a desktop; removed, it leaves nothing"
