#!/bin/bash
# The README's picture, docs/screenshot.png: five screens of the tour at 360 x 640 side
# by side (the English main menu, the Thai area menu of Aiyerweng, the English Nature
# page, a Malay topic, a Thai picture); and docs/features.md's docs/tablet.png: a Thai
# Nature page and an open Malay topic at 1280 x 800, at half size. Run after a build:
# `tools/make-screenshot.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."
tour=$(mktemp -d)
wide=$(mktemp -d)
trap 'rm -rf "$tour" "$wide"' EXIT
shoot() {
    HOME=$(mktemp -d) XDG_RUNTIME_DIR=$(mktemp -d) DBUS_SESSION_BUS_ADDRESS=disabled: \
        QT_QPA_PLATFORM=offscreen timeout 300 build/guide --tour "$1" --size "$2" >/dev/null
}
shoot "$tour" 360x640
shoot "$wide" 1280x800
compose() {
python3 - "$@" <<'PY'
import struct, sys, zlib
from pathlib import Path

def read(path):
    data = Path(path).read_bytes()
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA only"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[j] for j in range(stride) if channels == 3 or j % 4 != 3))
        prev = line
    return width, height, rows

def halve(screen):
    # Each 2 x 2 pixels' mean: a tablet's screen at half its size.
    width, height, lines = screen
    half = []
    for y in range(0, height - 1, 2):
        a, b = lines[y], lines[y + 1]
        half.append(bytes((a[i] + a[i + 3] + b[i] + b[i + 3] + 2) // 4
                          for x in range(0, width - 1, 2) for i in range(3 * x, 3 * x + 3)))
    return width // 2, height // 2, half

tour, out, names = Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
halved = names[0] == "--half"
screens = [read(tour / name) for name in names[halved:]]
if halved:
    screens = [halve(screen) for screen in screens]
gap, height = 4, max(h for _, h, _ in screens)
white = b"\xff\xff\xff"
rows = []
for y in range(height):
    row = b""
    for k, (w, h, lines) in enumerate(screens):
        row += (white * gap if k else b"") + (lines[y] if y < h else white * w)
    rows.append(row)
width = len(rows[0]) // 3
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(b"\0" + r for r in rows), 9)) + chunk(b"IEND", b"")
Path(out).write_bytes(png)
print(f"wrote {out}: {width} x {height}")
PY
}
compose "$tour" docs/screenshot.png 01_Main_EN.png 06_AiMainTh.png 10_Ai1_NatureEN.png \
    16_Ai1_NatureMy--Chaloemprakiat2.png 22_Ai1_NatureTh--image2.png
compose "$wide" docs/tablet.png --half 22_Ai1_NatureTh.png 16_Ai1_NatureMy--Chaloemprakiat2.png
