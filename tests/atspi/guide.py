"""The guide's real window as assistive technology meets it: the process, its
AT-SPI tree read into plain snapshots, presses through the Action interface, keys
typed with xdotool and the screen read from Xvfb's framebuffer file (-fbdir).

Everything that waits polls with a deadline; nothing waits blindly."""

import os
import struct
import subprocess
import time
import zlib
from dataclasses import dataclass, field

import pyatspi
from gi.repository import Atspi, GLib

# Each AT-SPI call gives up after this long, so a hung guide cannot hang a check.
pyatspi.setTimeout(3000, 10000)
DESKTOP = pyatspi.Registry.getDesktop(0)
# Read every property afresh: libatspi's cache is kept up to date by events, which
# only a main loop would deliver.
DESKTOP.set_cache_mask(Atspi.Cache.NONE)

# What reading an object raises once it has vanished (a scene switch, a guide that
# has not shown its window yet): pyatspi's query of a gone interface, a D-Bus error.
Gone = (GLib.Error, NotImplementedError, LookupError)


def wait_for(probe, timeout, interval=0.05):
    """Calls `probe` until it returns something truthy or `timeout` seconds pass;
    returns the last value. A probe that meets a vanished object is tried again."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Gone:
            value = None
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


@dataclass
class Node:
    """One accessible object as read at one moment."""
    acc: object = field(repr=False)
    role: str
    name: str
    states: frozenset
    extents: tuple | None          # (x, y, width, height) on the screen, if a Component
    actions: tuple
    interfaces: tuple

    @property
    def showing(self):
        return "showing" in self.states and "visible" in self.states

    @property
    def is_control(self):
        return "Press" in self.actions

    @property
    def focused(self):
        return "focused" in self.states

    @property
    def key(self):
        """The object's path on the bus: the same while the object lives, never reused
        (Qt numbers its objects as it makes them), so a rebuilt scene has new keys."""
        return self.acc.path


def read_node(acc):
    states = frozenset(pyatspi.stateToString(s) for s in acc.getState().getStates())
    interfaces = tuple(acc.get_interfaces())
    extents = None
    if "Component" in interfaces:
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = (box.x, box.y, box.width, box.height)
    actions = ()
    if "Action" in interfaces:
        action = acc.queryAction()
        actions = tuple(action.getName(i) for i in range(action.nActions))
    return Node(acc, acc.getRoleName(), acc.name or "", states, extents, actions, interfaces)


def inside(extents, area):
    x, y, w, h = extents
    ax, ay, aw, ah = area
    return w > 0 and h > 0 and x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


class Guide:
    """The guide started as a visitor starts it (no flags), found on the AT-SPI bus by
    its process id. A context manager: leaving it ends the process."""

    def __init__(self, binary, fbdir, out, name):
        """`out`: the folder for what a check keeps (screenshots); the guide's output
        goes to `out`/`name`.log."""
        self.binary, self.fbdir, self.out = binary, fbdir, out
        self.log_path = os.path.join(out, name + ".log")
        self.process = None
        self.app = None
        self.window = None

    def __enter__(self):
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([self.binary], stdout=log, stderr=log)
        try:
            self.app = wait_for(self._find_app, 15)
            if not self.app:
                raise RuntimeError("the guide did not appear on the AT-SPI bus within 15 s")
            self.window = wait_for(self._find_window, 15)
            if not self.window:
                raise RuntimeError("the guide's window was not mapped within 15 s")
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def _find_window(self):
        # One search a call, polled, rather than xdotool's --sync: once, on a loaded
        # machine, a synced search ended with no window printed (an X error ends
        # xdotool at once, and Qt makes and drops helper windows as it starts).
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)],
                               capture_output=True, text=True, timeout=5)
        windows = found.stdout.split()
        return windows[0] if windows else None

    def _find_app(self):
        for i in range(DESKTOP.get_child_count()):
            app = DESKTOP.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def alive(self):
        return self.process.poll() is None

    def frame(self):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.getRoleName() == "frame":
                return read_node(child)
        raise LookupError("the guide has no frame")

    def nodes(self):
        """Every object under the window's frame, depth first; read again from the
        start if the tree changes under the read."""
        def walk(acc, into):
            into.append(read_node(acc))
            for i in range(acc.get_child_count()):
                child = acc.get_child_at_index(i)
                if child is not None:
                    walk(child, into)
            return into

        def read():
            frame = self.frame()
            return walk(frame.acc, [])[1:]
        tree = wait_for(read, 5)
        if tree is None:
            raise RuntimeError("the guide's tree could not be read within 5 s "
                               "(the guide does not answer)")
        return tree

    def controls(self):
        """The controls a visitor can reach: shown objects with a press action."""
        return [n for n in self.nodes() if n.is_control and n.showing]

    def settled_controls(self, timeout=3):
        """The shown controls once two reads in a row agree (layout done)."""
        def layout(controls):
            return [(c.key, c.extents) for c in controls]
        last = None
        deadline = time.monotonic() + timeout
        while True:
            now = self.controls()
            if (last is not None and layout(now) == layout(last)) or time.monotonic() >= deadline:
                return now
            last = now
            time.sleep(0.1)

    def focused(self):
        """The focused object: looked for only among shown ones, since a hidden object
        cannot hold focus (the hidden panels and viewers make most of the tree)."""
        def find(acc):
            states = acc.getState()
            if states.contains(pyatspi.STATE_FOCUSED):
                return read_node(acc)
            if not states.contains(pyatspi.STATE_SHOWING):
                return None
            for i in range(acc.get_child_count()):
                child = acc.get_child_at_index(i)
                found = find(child) if child is not None else None
                if found is not None:
                    return found
            return None

        def read():
            frame = self.frame().acc
            for i in range(frame.get_child_count()):
                child = frame.get_child_at_index(i)
                found = find(child) if child is not None else None
                if found is not None:
                    return found
            return None
        # A tree that changes under the read (a scene built anew) is read again.
        return wait_for(read, 0.5)

    def wait_control(self, test, timeout=10):
        """The first shown control for which `test(node)` holds, once it appears."""
        return wait_for(lambda: next((c for c in self.controls() if test(c)), None), timeout)

    def press(self, node):
        """The AT-SPI press, as a screen reader's activate does."""
        node.acc.queryAction().doAction(node.actions.index("Press"))

    def key(self, *keys):
        """Keys as typed on the keyboard (XTEST), into the window."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], timeout=5, check=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], timeout=5, check=True)

    def type(self, text):
        """Text as typed on the keyboard, a key a character, into the focused control."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], timeout=5, check=True)
        subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "40", text],
                       timeout=20, check=True)

    def shot(self, timeout=2.0):
        """The window's pixels once two reads in a row agree."""
        area = self.frame().extents
        last = None
        deadline = time.monotonic() + timeout
        while True:
            now = read_screen(self.fbdir, area)
            if now == last or time.monotonic() >= deadline:
                return now
            last = now
            time.sleep(0.1)


def read_screen(fbdir, area):
    """The `area` of Xvfb's screen 0, from its framebuffer file (XWD, 32 bits a pixel,
    least significant byte first: B, G, R, unused): (width, height, raw pixels)."""
    with open(os.path.join(fbdir, "Xvfb_screen0"), "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, screen_w, screen_h = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    ncolors = header[19]
    if bits_per_pixel != 32 or byte_order != 0:
        raise RuntimeError("the framebuffer is not 32-bit LSB first; start Xvfb at depth 24")
    start = header_size + 12 * ncolors
    x, y, w, h = area
    x, y = max(x, 0), max(y, 0)
    w, h = min(w, screen_w - x), min(h, screen_h - y)
    rows = (data[start + r * bytes_per_line + 4 * x:start + r * bytes_per_line + 4 * (x + w)]
            for r in range(y, y + h))
    return w, h, b"".join(rows)


def write_png(path, shot):
    width, height, raw = shot
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    stride = width * 3
    rows = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))
