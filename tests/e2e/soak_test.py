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
        # the allocator's free lists, so the start (from the first hundred
        # presses to 2,000) and the end (the last 2,000) are each taken at
        # their median: a leak lifts the end above the start.
        start = statistics.median(kib for i, kib in memory.items() if i <= 2000)
        end = statistics.median(kib for i, kib in memory.items() if i >= PRESSES - 2000)
        print(f"PSS early (median): {start / 1024:.2f} MiB, late: {end / 1024:.2f} MiB, "
              f"growth {(end - start) / 1024:+.2f} MiB", file=sys.stderr)
        self.assertLess(end - start, 2048)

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
