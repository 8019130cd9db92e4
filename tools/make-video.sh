#!/usr/bin/env bash
# Makes the guide's short film (scenes/video/guide.webm): a slideshow of the guide's
# own illustrations, pictures only, VP8 in WebM, silent, at 1280 x 720 (sharp on a tablet,
# where the panel shows it up to about 1000 px wide), under 1 MB. Its titles
# are not in the film: the video panel draws them beside or under it in the menu's language
# (`videoTitles` in scenes/components/Lang.qml, one a slide), timed by the slide's
# length in scenes/components/VideoCaption.qml, which goes with `seconds` here.
# Needs ffmpeg (Debian's, built with librsvg). Run from anywhere.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
img=$here/scenes/images
out=${1:-$here/scenes/video/guide.webm}
width=1280
height=720
bitrate=${VIDEO_BITRATE:-400k} # about 570 kB; twice the rate adds little that shows
seconds=4   # each slide, fading in from black over its first half second
fade_out=3.5 # and out to black over its last
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

slide() { # index picture
    # Drawn at twice the width (its height follows its proportions), then scaled down
    # to cover the frame: never blown up from a smaller drawing.
    timeout 60 ffmpeg -loglevel error -y -width $((2 * width)) -i "$2" -frames:v 1 "$work/pic$1.png"
    timeout 60 ffmpeg -loglevel error -y -loop 1 -t "$seconds" -framerate 24 -i "$work/pic$1.png" -vf "\
scale=$width:$height:force_original_aspect_ratio=increase,crop=$width:$height,\
fade=t=in:st=0:d=0.5,fade=t=out:st=$fade_out:d=0.5,format=yuv420p" \
        "$work/slide$1.mkv"
    echo "file '$work/slide$1.mkv'" >> "$work/list.txt"
}

slide 1 "$img/hero_main.svg"
slide 2 "$img/hero_ai.svg"
slide 3 "$img/hero_phu.svg"
timeout 240 ffmpeg -loglevel error -y -f concat -safe 0 -i "$work/list.txt" -c:v libvpx -b:v "$bitrate" \
    -an "$out"
ls -l "$out"
