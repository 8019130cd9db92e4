#!/usr/bin/env bash
# The guide for arm64 phones (the PinePhone, the Librem 5), cross-built on this machine:
# builds the Debian package with `dpkg-buildpackage -a arm64` from a copy of the tree,
# then a cross build of the guide with its tools, whose validator (--check) and a short
# tour it runs under qemu-user-static, offscreen. Needs Debian's crossbuild-essential-arm64,
# qemu-user-static and the package's build dependencies for arm64
# (`dpkg --add-architecture arm64 && apt-get update && apt-get build-dep -a arm64 .`), and
# to run it, the package's QML modules and plugins for arm64 (qml6-module-qtquick:arm64,
# qml6-module-qtqml-workerscript:arm64, qml6-module-qtquick-window:arm64,
# qml6-module-qtquick-layouts:arm64, qml6-module-qtmultimedia:arm64, libqt6svg6:arm64,
# qt6-qpa-plugins:arm64, libthai0:arm64).
# Not a stage of tools/test.sh: it takes longer than the test command has on two cores.
# `tools/arm64-check.sh`
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
# ARM64_KEEP=1 keeps the builds and logs, and says where.
trap '[[ -n ${ARM64_KEEP:-} ]] && echo "arm64-check: kept $work" || rm -rf "$work"' EXIT
fail() {
    echo "arm64-check: $*" >&2
    exit 1
}
start=$SECONDS
jobs=${ARM64_JOBS:-$(nproc)}

# --- The package.
version=$(cd "$root" && dpkg-parsechangelog -S Version)
package=$(cd "$root" && dpkg-parsechangelog -S Source)
source_dir=$work/build/$package-$version
mkdir -p "$source_dir"
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$root" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$source_dir"
(cd "$source_dir" && dpkg-checkbuilddeps -a arm64) || fail "the arm64 build dependencies are missing (above)"
echo "arm64-check: building $package $version for arm64"
(cd "$source_dir" && DEB_BUILD_OPTIONS="parallel=$jobs nocheck" timeout 3600 \
    dpkg-buildpackage -a arm64 -us -uc -b >"$work/build.log" 2>&1) ||
    { tail -40 "$work/build.log" >&2; fail "the arm64 package did not build (log above)"; }
deb=$work/build/${package}_${version}_arm64.deb
[[ -f $deb ]] || fail "no $deb"
dpkg-deb -x "$deb" "$work/root"
file -b "$work/root/usr/bin/$package" | grep -q 'ARM aarch64' || fail "the packaged program is not arm64"
echo "arm64-check: the package built in $((SECONDS - start)) s: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# --- The guide with its tools, for arm64, and its checks under qemu.
tools_start=$SECONDS
build=$work/tools-build
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ \
    -DPKG_CONFIG_EXECUTABLE=/usr/bin/aarch64-linux-gnu-pkg-config \
    -DQT_HOST_PATH=/usr -DGUIDE_TESTS=OFF -DGUIDE_BENCH=OFF \
    -DGUIDE_PICTURE_RENDERER="$source_dir/debian/picture-renderer/guide_render_pictures" \
    >"$work/tools-configure.log" 2>&1 || { tail -30 "$work/tools-configure.log" >&2; fail "the cross configure failed"; }
[[ -x $source_dir/debian/picture-renderer/guide_render_pictures ]] || {
    env -u CXXFLAGS -u LDFLAGS cmake -S "$source_dir/tools/picture-renderer" \
        -B "$source_dir/debian/picture-renderer" -G Ninja >/dev/null &&
        cmake --build "$source_dir/debian/picture-renderer" >/dev/null
}
timeout 3600 cmake --build "$build" -j"$jobs" --target guide >"$work/tools-build.log" 2>&1 ||
    { tail -30 "$work/tools-build.log" >&2; fail "the cross build of the guide with its tools failed"; }
echo "arm64-check: the guide with its tools built in $((SECONDS - tools_start)) s"
mkdir -p "$work/home" && mkdir -m 700 "$work/runtime"
run_arm64() {
    env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: QEMU_LD_PREFIX=/ \
        GST_REGISTRY_FORK=no \
        timeout 1200 qemu-aarch64-static "$build/guide" "$@"
}
check_start=$SECONDS
run_arm64 --check >"$work/check.log" 2>&1 ||
    { head -20 "$work/check.log" >&2; tail -1 "$work/check.log" >&2; fail "the validator failed under qemu"; }
tail -1 "$work/check.log"
echo "arm64-check: the validator passed under qemu in $((SECONDS - check_start)) s"
# A short tour through the driver: the splash leads to the main menu, then a main menu,
# an area menu, a page and its first topic in each language.
tour_start=$SECONDS
out=$root/out/arm64
rm -rf "$out" && mkdir -p "$out"
{
    echo start
    echo "wait 8"
    echo "shot $out/00-after-splash.png"
    for scene in Main_TH AiMainMy Phu1_NatureEN Ai4_ActivityTh; do
        echo "open $scene"
        echo "wait 1"
        echo "shot $out/$scene.png"
    done
    echo quit
} | run_arm64 --driver --virtual-clock >"$work/tour.log" 2>&1 ||
    { tail -30 "$work/tour.log" >&2; fail "the tour failed under qemu"; }
if grep -q '"ok": *false' "$work/tour.log"; then
    grep '"ok": *false' "$work/tour.log" | head -5 >&2
    fail "a step of the tour failed under qemu"
fi
shots=$(find "$out" -name '*.png' -size +1k | wc -l)
((shots == 5)) || fail "the tour under qemu wrote $shots screens, not 5"
echo "arm64-check: a short tour under qemu in $((SECONDS - tour_start)) s: $shots screens in out/arm64/"
echo "arm64-check: passed in $((SECONDS - start)) s"
