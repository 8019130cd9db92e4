#!/usr/bin/env bash
# Makes the guide's short film (scenes/video/guide.webm): a slideshow of the guide's
# own illustrations with titles, VP8 in WebM, silent, well under 1 MB.
# Needs ffmpeg (Debian's, built with librsvg) and fonts-noto-core. Run from anywhere.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
img=$here/scenes/images
font=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
out=$here/scenes/video/guide.webm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

slide() { # index picture title subtitle
    ffmpeg -loglevel error -y -width 640 -height 360 -i "$2" -frames:v 1 "$work/pic$1.png"
    ffmpeg -loglevel error -y -loop 1 -t 3.5 -framerate 24 -i "$work/pic$1.png" -vf "\
scale=640:360:force_original_aspect_ratio=increase,crop=640:360,\
drawbox=y=ih-96:w=iw:h=96:color=0x0f3d2e@0.8:t=fill,\
drawtext=fontfile=$font:text='$3':fontcolor=white:fontsize=30:x=24:y=h-84,\
drawtext=fontfile=$font:text='$4':fontcolor=0xf3c969:fontsize=20:x=24:y=h-40,\
fade=t=in:st=0:d=0.5,fade=t=out:st=3:d=0.5,format=yuv420p" "$work/slide$1.mkv"
    echo "file '$work/slide$1.mkv'" >> "$work/list.txt"
}

slide 1 "$img/hero_main.svg" "Aiyerweng and Phu Khao Thong" "Two subdistricts of the far south"
slide 2 "$img/hero_ai.svg" "Aiyerweng" "Betong district, Yala province"
slide 3 "$img/hero_phu.svg" "Phu Khao Thong" "Sukhirin district, Narathiwat province"
ffmpeg -loglevel error -y -f concat -safe 0 -i "$work/list.txt" -c:v libvpx -b:v 300k -an "$out"
ls -l "$out"
