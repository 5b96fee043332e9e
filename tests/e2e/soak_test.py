"""Soak: the real program under Xvfb, 10,000 presses spread over all seven
buttons against the sample bank. Memory must not grow, nothing may be
written to standard error, and the window must still answer.

    /usr/bin/python3 soak_test.py BIN_DIR
"""

import os
import statistics
import subprocess
import sys
import time
import unittest

from xserver import BUTTON_FILL, Screen, pss_kib, wait_idle

BIN_DIR = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin")
PRESSES = int(os.environ.get("ROADTESTER_SOAK_PRESSES", "10000"))


class Soak(unittest.TestCase):
    def test_ten_thousand_presses(self):
        screen = Screen()
        self.addCleanup(screen.close)
        program = subprocess.Popen([os.path.join(BIN_DIR, "roadtester")], env=screen.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        screen.wait_pixel(512, 81, BUTTON_FILL)
        # A click on blank space gives the window the focus (on the first
        # button); Tab walks the seven buttons, Space presses the focused one.
        screen.click(1000, 700)
        memory = {}
        for i in range(1, PRESSES + 1):
            screen.key("Tab")
            screen.key("space")
            if i % 250 == 0 or i == 100:
                # Let the program work off what is queued, then weigh it.
                wait_idle(program.pid)
                memory[i] = pss_kib(program.pid)
        print(" ".join(f"{i}:{kib / 1024:.1f}" for i, kib in memory.items()), file=sys.stderr)
        # What is resident swings by a few MiB with the picture on screen and
        # the allocator's free lists, and it climbs while the caches (glyphs,
        # picture decoding, the allocator's arenas) meet the bank's questions
        # and pictures for the first time, which with about a thousand of
        # them takes a few thousand random presses. So the settled middle of
        # the run and its end are each taken at their median over 2,000
        # presses: a leak lifts the end above the middle, a cache does not.
        half = PRESSES // 2
        middle = statistics.median(kib for i, kib in memory.items() if abs(i - half) <= 1000)
        end = statistics.median(kib for i, kib in memory.items() if i >= PRESSES - 2000)
        print(f"PSS middle (median): {middle / 1024:.2f} MiB, end: {end / 1024:.2f} MiB, "
              f"growth {(end - middle) / 1024:+.2f} MiB", file=sys.stderr)
        # 1 MiB over the 4,000 presses between the two: a leak of a quarter
        # of a KiB per press fails.
        self.assertLess(end - middle, 1024)

        # Still answering: within one round of the seven buttons an answer
        # appears after a question, so the window must change.
        changed = 0
        before = screen.snapshot()
        for _ in range(7):
            screen.key("Tab")
            screen.key("space")
            wait_idle(program.pid)
            after = screen.snapshot()
            changed += after != before
            before = after
        self.assertGreater(changed, 0)

        screen.close_window_of(program.pid)
        _, err = program.communicate(timeout=30)
        self.assertEqual(program.returncode, 0)
        self.assertEqual(err, "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
