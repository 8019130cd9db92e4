#!/usr/bin/env bash
# Makes the guide's short film (scenes/video/guide.webm): a slideshow of the guide's
# own illustrations, pictures only, VP8 in WebM, silent, well under 1 MB. Its titles
# are not in the film: the video panel draws them over it in the menu's language
# (`videoTitles` in scenes/components/Lang.qml, one a slide), timed by the slide's
# length in scenes/components/VideoCaption.qml, which goes with `seconds` here.
# Needs ffmpeg (Debian's, built with librsvg). Run from anywhere.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
img=$here/scenes/images
out=$here/scenes/video/guide.webm
seconds=4   # each slide, fading in from black over its first half second
fade_out=3.5 # and out to black over its last
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

slide() { # index picture
    ffmpeg -loglevel error -y -width 640 -height 360 -i "$2" -frames:v 1 "$work/pic$1.png"
    ffmpeg -loglevel error -y -loop 1 -t "$seconds" -framerate 24 -i "$work/pic$1.png" -vf "\
scale=640:360:force_original_aspect_ratio=increase,crop=640:360,\
fade=t=in:st=0:d=0.5,fade=t=out:st=$fade_out:d=0.5,format=yuv420p" \
        "$work/slide$1.mkv"
    echo "file '$work/slide$1.mkv'" >> "$work/list.txt"
}

slide 1 "$img/hero_main.svg"
slide 2 "$img/hero_ai.svg"
slide 3 "$img/hero_phu.svg"
ffmpeg -loglevel error -y -f concat -safe 0 -i "$work/list.txt" -c:v libvpx -b:v 300k -an "$out"
ls -l "$out"
