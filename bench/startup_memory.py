"""Whole-process figures on Xvfb, in turns with an empty Qt window of the
same size: time from start to the first painted frame, memory (PSS) after
start, memory over many clicks, and the time from a click to the frame with
a new picture.

    /usr/bin/python3 bench/startup_memory.py BIN_DIR [--runs N] [--clicks N]

BIN_DIR holds roadtester, its sample bank and empty_window (built in bench/).
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay
from Xlib import XK
from Xlib.ext import xtest

BUTTON_FILL = (0x33, 0x59, 0xDA)
WHITE = (0xFF, 0xFF, 0xFF)


def pss_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    raise RuntimeError("no Pss line")


class Screen:
    def __init__(self):
        self.number = next(n for n in range(90, 400) if not os.path.exists(f"/tmp/.X{n}-lock"))
        self.server = subprocess.Popen(["Xvfb", f":{self.number}", "-screen", "0",
                                        "1280x1024x24", "-br", "-nolisten", "tcp"],
                                       stderr=subprocess.DEVNULL)
        while not os.path.exists(f"/tmp/.X11-unix/X{self.number}"):
            time.sleep(0.01)
        self.env = dict(os.environ, DISPLAY=f":{self.number}", LC_ALL="C.UTF-8")
        for name in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.x = xdisplay.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root

    def pixel(self, x, y):
        data = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return data[2], data[1], data[0]

    def wait_pixel(self, x, y, colour, tolerance=8, timeout=20.0, until_not=False):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            got = self.pixel(x, y)
            if all(abs(a - b) <= tolerance for a, b in zip(got, colour)) != until_not:
                return time.perf_counter()
        raise RuntimeError(f"pixel {x},{y} never became {colour} (is {self.pixel(x, y)})")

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

    def close(self):
        self.x.close()
        self.server.terminate()
        self.server.wait()


def start_and_first_frame(screen, program, probe, colour):
    """Seconds from starting the program to its first frame on screen, and PSS after it."""
    began = time.perf_counter()
    process = subprocess.Popen([program], env=screen.env, stderr=subprocess.DEVNULL)
    painted = screen.wait_pixel(*probe, colour)
    time.sleep(0.5)
    memory = pss_kib(process.pid)
    process.kill()
    process.wait()
    # The next run must not see this window's pixels.
    screen.wait_pixel(*probe, (0, 0, 0), tolerance=0)
    return painted - began, memory


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--clicks", type=int, default=10000)
    args = parser.parse_args()
    program = os.path.join(args.bin_dir, "roadtester")
    empty = os.path.join(args.bin_dir, "empty_window")
    screen = Screen()
    try:
        times = {"roadtester": [], "empty window": []}
        memory = {"roadtester": [], "empty window": []}
        for _ in range(args.runs):
            for name, path, probe, colour in (
                    ("empty window", empty, (512, 700), WHITE),
                    ("roadtester", program, (512, 81), BUTTON_FILL)):
                seconds, kib = start_and_first_frame(screen, path, probe, colour)
                times[name].append(seconds * 1000)
                memory[name].append(kib)
        for name in times:
            print(f"{name:13} first frame: median {statistics.median(times[name]):6.1f} ms "
                  f"(min {min(times[name]):.1f}); PSS after start: median "
                  f"{statistics.median(memory[name]) / 1024:.1f} MiB")
        print(f"ratio first frame {statistics.median(times['roadtester']) / statistics.median(times['empty window']):.2f}, "
              f"PSS {statistics.median(memory['roadtester']) / statistics.median(memory['empty window']):.2f}")

        process = subprocess.Popen([program], env=screen.env, stderr=subprocess.PIPE, text=True)
        screen.wait_pixel(512, 81, BUTTON_FILL)
        # The buttons move with the picture above them, so they are pressed
        # from the keyboard: a click on blank space gives the window the
        # focus, Tab walks the buttons, Space presses the focused one.
        screen.click(1000, 700)  # the first button now has the focus
        screen.key("space")  # "Náhodný zákon": its picture is one pixel high
        screen.wait_pixel(512, 25, BUTTON_FILL)
        # Click to new picture: from a law question (buttons at the top) to
        # an intersection, whose picture pushes them down.
        delays = []
        for _ in range(30):
            screen.key("Tab")
            screen.key("Tab")
            began = time.perf_counter()
            screen.key("space")  # "Náhodná križovatka"
            delays.append((screen.wait_pixel(512, 25, BUTTON_FILL, until_not=True) - began) * 1000)
            screen.key("Tab", shift=True)
            screen.key("Tab", shift=True)
            screen.key("space")
            screen.wait_pixel(512, 25, BUTTON_FILL)
        print(f"press to frame with a new 600 x 450 picture: median {statistics.median(delays):.1f} ms, "
              f"max {max(delays):.1f} ms")
        after = {}
        for i in range(1, args.clicks + 1):
            screen.key("Tab")
            screen.key("space")
            if i % 50 == 0:
                time.sleep(0.02)  # let the program keep up
            if i in (100, args.clicks):
                time.sleep(1)
                after[i] = pss_kib(process.pid)
        print(f"PSS after 100 presses {after[100] / 1024:.2f} MiB, after {args.clicks} presses "
              f"{after[args.clicks] / 1024:.2f} MiB (growth {(after[args.clicks] - after[100]) / 1024:+.2f} MiB)")
        alive = process.poll() is None
        process.kill()
        _, err = process.communicate()
        print(f"still running at the end: {alive}; standard error: {err!r}")
    finally:
        screen.close()


if __name__ == "__main__":
    sys.exit(main())
