"""Reads screenshots of a whole Wayland output (grim -t ppm) for the scripts that run
the guide under a compositor.

    screen.py png SHOT.ppm OUT.png     writes the shot as PNG
    screen.py check SHOT.ppm KIND      fails, saying why, unless the shot is of KIND:
      phone         a 720 x 1280 screen (360 x 640 at scale 2) that the guide fills,
                    with no title bar: its top rows are not Qt's own title bar, and
                    its last row is not the compositor's empty black
      phone-header  that, with the guide's header colour across its top rows (the
                    area menus and pages begin with it)
      phone-dark    a phone screen mostly dark (60 % or more), as the dark palette draws it
      desktop       a window with Qt's own title bar across its top
"""
import struct
import sys
import zlib

# Qt's own title bar (the bradient decoration): an even light grey, 30 logical pixels
# high, with the window's title and buttons drawn on it.
TITLE_BAR = (239, 239, 239)
# The guide's header (Theme.forest) and the compositor's empty screen.
HEADER = (0x0F, 0x3D, 0x2E)
EMPTY_LIMIT = 10


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:  # magic, width, height, maximum value
        while data[pos : pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1 :]
    if len(pixels) < width * height * 3:
        sys.exit(f"{path}: cut short")
    return width, height, pixels


def row(shot, y):
    width, _, pixels = shot
    start = y * width * 3
    return [tuple(pixels[i : i + 3]) for i in range(start, start + width * 3, 3)]


def share(pixels, test):
    return sum(1 for p in pixels if test(p)) / len(pixels)


def near(colour, tolerance):
    return lambda p: all(abs(a - b) <= tolerance for a, b in zip(p, colour))


def title_bar_rows(shot):
    """How many of the rows 4 to 19 (below any rounded corner, within the bar at scale
    1 and 2) are mostly Qt's title bar grey."""
    return sum(1 for y in range(4, 20) if share(row(shot, y), near(TITLE_BAR, 1)) > 0.6)


def check(shot, kind):
    width, height, _ = shot
    if kind == "desktop":
        if title_bar_rows(shot) < 16:
            return "no title bar across the window's top"
        return None
    if (width, height) != (720, 1280):
        return f"the screen is {width} x {height}, not the phone's 720 x 1280"
    if title_bar_rows(shot) > 0:
        return "a title bar across the top of the screen"
    if share(row(shot, height - 1), lambda p: max(p) < EMPTY_LIMIT) > 0.5:
        return "the guide does not reach the bottom of the screen"
    if kind == "phone-dark":
        dark = sum(share(row(shot, y), lambda p: max(p) < 100) for y in range(0, height, 8))
        if dark / len(range(0, height, 8)) < 0.6:
            return "less than 60 % of the screen is dark"
    if kind == "phone-header":
        for y in range(8):
            if share(row(shot, y), near(HEADER, 8)) < 0.98:
                return f"row {y} of the screen is not the guide's header"
    return None


def write_png(shot, path):
    width, height, pixels = shot
    stride = width * 3
    raw = b"".join(b"\0" + pixels[y * stride : (y + 1) * stride] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main(args):
    if len(args) == 3 and args[0] == "png":
        write_png(read_ppm(args[1]), args[2])
        return 0
    if len(args) == 3 and args[0] == "check":
        fault = check(read_ppm(args[1]), args[2])
        if fault:
            print(fault)
            return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
