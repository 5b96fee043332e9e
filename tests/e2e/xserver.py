"""An Xvfb server for the soak test and the start-up benchmark: pixels read
back from the screen, and mouse and keys sent through XTest."""

import os
import shutil
import subprocess
import tempfile
import time

from Xlib import X, XK, display as xdisplay, protocol
from Xlib.ext import xtest

BUTTON_FILL = (0x33, 0x59, 0xDA)
BUTTON_HOVER = (0x5E, 0x7C, 0xE2)
WHITE = (0xFF, 0xFF, 0xFF)
# How long to wait for a server or a window: on a loaded 2-core machine
# either can take a minute.
SLOW_START = 90.0


def pss_kib(pid):
    """Proportional set size of a process, in KiB."""
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    raise RuntimeError("no Pss line")


def wait_idle(pid, quiet=0.5, timeout=120.0):
    """Waits until the process has used no processor time for `quiet` seconds."""
    def cpu_ticks():
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    end = time.monotonic() + timeout
    last = cpu_ticks()
    while time.monotonic() < end:
        time.sleep(quiet)
        now = cpu_ticks()
        if now == last:
            return
        last = now
    raise RuntimeError("the process never went idle")


class Screen:
    def __init__(self, width=1280, height=1024):
        self.number, self.server = self._start_server(width, height)
        self.runtime = tempfile.mkdtemp(prefix="roadtester-xdg-")  # private: mode 0700
        self.env = dict(os.environ, DISPLAY=f":{self.number}", LC_ALL="C.UTF-8",
                        XDG_RUNTIME_DIR=self.runtime)
        for name in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.x = self._connect(self.env["DISPLAY"])
        self.root = self.x.screen().root

    def _connect(self, name, timeout=SLOW_START):
        """The server's socket appears a moment before it accepts, and on a
        loaded machine that moment can be long: connect until it answers."""
        end = time.monotonic() + timeout
        while True:
            try:
                return xdisplay.Display(name)
            except Exception:  # Xlib raises its own errors and OSError alike
                if time.monotonic() > end or self.server.poll() is not None:
                    raise
                time.sleep(0.05)

    @staticmethod
    def _start_server(width, height):
        """Xvfb on the first free display number. Another test may start a
        server at the same moment, so a number counts as ours only once its
        lock file names our server."""
        for number in range(90, 400):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            # -br: a black root window, so that any painted window shows.
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0",
                                       f"{width}x{height}x24", "-br", "-nolisten", "tcp"],
                                      stderr=subprocess.DEVNULL)
            end = time.monotonic() + SLOW_START
            while server.poll() is None and time.monotonic() < end:
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    try:
                        with open(f"/tmp/.X{number}-lock") as lock:
                            if int(lock.read().strip()) == server.pid:
                                return number, server
                    except (OSError, ValueError):
                        pass
                time.sleep(0.01)
            server.terminate()
            server.wait()
        raise RuntimeError("no display number free for Xvfb")

    def pixel(self, x, y):
        data = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return data[2], data[1], data[0]

    def wait_pixel(self, x, y, colour, tolerance=8, timeout=20.0, until_not=False):
        """Waits until the pixel has (or, with until_not, leaves) the colour."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            got = self.pixel(x, y)
            if all(abs(a - b) <= tolerance for a, b in zip(got, colour)) != until_not:
                return time.perf_counter()
        raise RuntimeError(f"pixel {x},{y} never {'left' if until_not else 'became'} {colour} "
                           f"(is {self.pixel(x, y)})")

    def snapshot(self, width=1024, height=768):
        """The top left of the screen, where the window stands, as bytes."""
        return self.root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def click(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def key(self, name, shift=False):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(name))
        shift_code = self.x.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
        if shift:
            xtest.fake_input(self.x, X.KeyPress, shift_code)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        if shift:
            xtest.fake_input(self.x, X.KeyRelease, shift_code)
        self.x.sync()

    def windows_of(self, pid):
        """The top-level windows of the process that are on screen."""
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        found = []
        for child in self.root.query_tree().children:
            owner = child.get_full_property(pid_atom, X.AnyPropertyType)
            if owner is not None and owner.value[0] == pid and \
                    child.get_attributes().map_state == X.IsViewable:
                found.append(child)
        return found

    def close_window_of(self, pid):
        """Asks the windows of the process on screen to close, as a window
        manager does; gives how many were asked."""
        windows = self.windows_of(pid)
        for window in windows:
            window.send_event(protocol.event.ClientMessage(
                window=window, client_type=self.x.intern_atom("WM_PROTOCOLS"),
                data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])))
        # sync, not flush: the request must have reached the server.
        self.x.sync()
        return len(windows)

    def close(self):
        self.x.close()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
