"""The real program under real display servers (Xvfb, weston's headless
back end), driven by mouse clicks and read through AT-SPI the way a screen
reader reads it.

Run under a D-Bus session of its own:
    dbus-run-session -- /usr/bin/python3 e2e_test.py BIN_DIR
"""

import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
import zlib

from xml.etree import ElementTree

import pyatspi
from Xlib import X, Xatom
from xserver import BUTTON_FILL, BUTTON_HOVER, SLOW_START, Screen

BIN_DIR = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin")
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
PROGRAM = os.path.join(BIN_DIR, "roadtester")
RESOURCES = os.path.join(BIN_DIR, "resources")
TITLE = "Roadtester EN+SK: 2000 questions"
LABELS = ["Náhodný zákon", "Náhodná značka", "Náhodná križovatka", "Answer/Opoveď",
          "Random law", "Random sign", "Random intersection"]
SORRY = "ERROR: Cant read the file, sorry..."


def wait_for(condition, timeout=SLOW_START, what="condition"):
    """Polls until the condition holds, with a deadline for a loaded machine."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def desktop_entry(path):
    """The keys of a desktop entry's main group."""
    entry, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                entry[key] = value
    return entry


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def private_runtime_dir():
    path = tempfile.mkdtemp(prefix="roadtester-xdg-")
    os.chmod(path, 0o700)
    return path


class Program:
    """One run of the program, found on the accessibility bus by its pid."""

    def __init__(self, env, program=PROGRAM, args=()):
        env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program, *args], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.app = wait_for(self._find_app, what="the program on the accessibility bus")
        self.buttons = wait_for(self._find_buttons, what="seven buttons")

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError(f"program ended early: {self.process.communicate()}")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _walk(self, node, role):
        found = []
        if node is None:
            return found
        if node.getRole() == role:
            found.append(node)
        for child in node:
            found.extend(self._walk(child, role))
        return found

    def _find_buttons(self):
        buttons = {b.name: b for b in self._walk(self.app, pyatspi.ROLE_PUSH_BUTTON)}
        return buttons if len(buttons) == 7 else None

    def texts(self):
        """The question and the answer, as a screen reader reads them."""
        labels = self._walk(self.app, pyatspi.ROLE_LABEL)
        assert len(labels) == 2, labels
        return labels[0].name, labels[1].name

    def press(self, label):
        """Presses a button through its accessible action."""
        self.buttons[label].queryAction().doAction(0)

    def padding_colour(self, screen, label):
        """The colour of a button's padding: resting, or under the pointer."""
        extents = self.buttons[label].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return screen.pixel(extents.x + 5, extents.y + extents.height // 2)

    def centre(self, label):
        extents = self.buttons[label].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def finish(self, timeout=15):
        out, err = self.process.communicate(timeout=timeout)
        return self.process.returncode, out, err

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()


def start_unwatched(test, env, program=PROGRAM):
    """The program without accessibility, for what the display server shows."""
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)

    def stop():
        if process.poll() is None:
            process.kill()
        process.communicate()
    test.addCleanup(stop)
    return process


class QuestionChecks:
    """What the window must show after each button, judged by the sample bank."""

    def check_question(self, label, question, answer):
        self.assertEqual(answer, "", label)
        folder = {"Náhodný zákon": "sk/otza", "Náhodná značka": "sk/otzn",
                  "Náhodná križovatka": "sk/otzn"}.get(label, "en/otazkytxt")
        contents = {read(os.path.join(RESOURCES, folder, name))
                    for name in os.listdir(os.path.join(RESOURCES, folder))}
        self.assertIn(question, contents, label)

    def check_answer(self, after, question, answer):
        heads = {
            "Náhodný zákon": r"Odpoveď na otázku zákony (\d+) je: ",
            "Náhodná značka": r"Odpoveď na otázku značky (\d+) je: ",
            "Náhodná križovatka": r"Odpoveď na otázku križovatky (\d+) je: ",
            "Random law": r"Answer to the question from laws (\d+) is: ",
            "Random sign": r"Answer to the question from signs (\d+) / test (\d+) is: ",
            "Random intersection": r"Answer to the question from intersections (\d+) / test (\d+) is: ",
        }
        match = re.match(heads[after], answer)
        self.assertIsNotNone(match, answer)
        number = match.group(1)
        rest = answer[match.end():]
        if after == "Náhodný zákon":
            self.assertTrue(1 <= int(number) <= 524)
            self.assertEqual(rest, read(f"{RESOURCES}/sk/otza/zao_{number}.txt"))
            self.assertEqual(question, read(f"{RESOURCES}/sk/otza/za_{number}.txt"))
        elif after.startswith("Náhodná"):
            low, high = (1, 143) if after == "Náhodná značka" else (144, 287)
            self.assertTrue(low <= int(number) <= high)
            self.assertEqual(rest, read(f"{RESOURCES}/sk/otzn/zo_{number}.txt"))
            self.assertEqual(question, read(f"{RESOURCES}/sk/otzn/z_{number}.txt"))
        elif after == "Random law":
            self.assertTrue(1 <= int(number) <= 14)
            # The law line names no test: find the one whose files match.
            tests = [t for t in range(1, 35)
                     if read(f"{RESOURCES}/en/otazkytxt/t{t}o{number}.txt") == question
                     and read(f"{RESOURCES}/en/odtxt/t{t}od{number}") == rest]
            self.assertTrue(tests)
        else:
            test = match.group(2)
            self.assertTrue(1 <= int(test) <= 34)
            self.assertEqual(rest, read(f"{RESOURCES}/en/odtxt/t{test}od{number}"))
            self.assertEqual(question, read(f"{RESOURCES}/en/otazkytxt/t{test}o{number}.txt"))


class X11(unittest.TestCase, QuestionChecks):
    @classmethod
    def setUpClass(cls):
        cls.screen = Screen()
        cls.env = cls.screen.env

    @classmethod
    def tearDownClass(cls):
        cls.screen.close()

    def start(self, **kwargs):
        program = Program(self.env, **kwargs)
        self.addCleanup(program.stop)
        return program

    def click(self, program, label):
        x, y = program.centre(label)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def hover(self, program, label):
        """Moves the pointer onto a button and waits for its hover colour;
        gives where the pointer stands."""
        x, y = program.centre(label)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self.env,
                       check=True)
        wait_for(lambda: program.padding_colour(self.screen, label) == BUTTON_HOVER,
                 what="hover")
        return x, y

    def close_window(self, program):
        """Asks the program to close its window, as a window manager does."""
        self.assertEqual(self.screen.close_window_of(program.process.pid), 1,
                         "one window on screen")

    def test_every_button_by_real_mouse_clicks(self):
        program = self.start()
        question, answer = program.texts()
        self.assertTrue(question.startswith("Sem načítam otázku"))
        # The answer before any question: Slovak law question 1.
        self.click(program, "Answer/Opoveď")
        wait_for(lambda: program.texts()[1].startswith("Odpoveď"), what="first answer")
        self.assertEqual(program.texts()[1],
                         "Odpoveď na otázku zákony 1 je: " + read(f"{RESOURCES}/sk/otza/zao_1.txt"))
        for label in [l for l in LABELS if l != "Answer/Opoveď"]:
            for _ in range(3):
                self.click(program, label)
                wait_for(lambda: program.texts()[1] == "", what=f"question after {label}")
                question, answer = program.texts()
                self.check_question(label, question, answer)
                self.click(program, "Answer/Opoveď")
                wait_for(lambda: program.texts()[1] != "", what=f"answer after {label}")
                self.check_answer(label, *program.texts())
        self.close_window(program)
        code, _, err = program.finish()
        self.assertEqual(code, 0)
        self.assertEqual(err, "")

    def test_hover_leaves_the_button_a_click_moved_away(self):
        program = self.start()

        def padding_colour(label):
            return program.padding_colour(self.screen, label)

        x, y = self.hover(program, "Random sign")
        # The sign's picture pushes the rows down: the pointer is left over the picture.
        subprocess.run(["xdotool", "click", "1"], env=self.env, check=True)
        wait_for(lambda: all(padding_colour(label) == BUTTON_FILL for label in LABELS),
                 what="every button in its resting colour")
        self.assertNotIn(self.screen.pixel(x, y), (BUTTON_FILL, BUTTON_HOVER))
        self.close_window(program)
        self.assertEqual(program.finish()[0], 0)

    def test_hover_follows_the_pointer_on_a_window_away_from_the_origin(self):
        program = self.start()
        # Moved well away from the screen's corner, as windows usually are.
        (window,) = wait_for(lambda: self.screen.windows_of(program.process.pid),
                             what="the window")
        window.configure(x=130, y=210)
        self.screen.x.sync()
        wait_for(lambda: program.centre("Answer/Opoveď")[1] > 210, what="the window moved")

        def padding_colour(label):
            return program.padding_colour(self.screen, label)

        x, y = self.hover(program, "Answer/Opoveď")
        # The answer moves no button: after the click the one under the
        # pointer keeps its hover, and no other button takes it.
        subprocess.run(["xdotool", "click", "1"], env=self.env, check=True)
        wait_for(lambda: program.texts()[1].startswith("Odpoveď"), what="the answer")
        for _ in range(20):  # the hover refresh runs once the click is handled
            self.assertEqual(padding_colour("Answer/Opoveď"), BUTTON_HOVER)
            for label in LABELS:
                if label != "Answer/Opoveď":
                    self.assertEqual(padding_colour(label), BUTTON_FILL, label)
            time.sleep(0.05)
        self.close_window(program)
        self.assertEqual(program.finish()[0], 0)

    def test_arguments_make_no_difference(self):
        program = self.start(args=["-platform", "offscreen", "-reverse", "--help", "-style", "x"])
        # Still on the X server (not offscreen) and laid out left to right.
        left, _ = program.centre("Náhodný zákon")
        right, _ = program.centre("Náhodná križovatka")
        self.assertLess(left, right)
        self.click(program, "Random law")
        wait_for(lambda: program.texts()[1] == "", what="an English law question")
        self.check_question("Random law", *program.texts())
        self.close_window(program)
        self.assertEqual(program.finish()[0], 0)

    def test_installed_program_started_through_its_link_uses_its_tree(self):
        stage = tempfile.mkdtemp(prefix="roadtester-stage-")
        self.addCleanup(shutil.rmtree, stage, True)
        subprocess.run(["cmake", "--install", os.path.dirname(BIN_DIR), "--prefix", stage],
                       check=True, stdout=subprocess.DEVNULL)
        # The bank in the shared data, reached through a link beside the program.
        beside = os.path.join(stage, "libexec", "roadtester", "resources")
        self.assertEqual(os.readlink(beside), "../../share/roadtester/resources")
        installed = os.path.join(stage, "share", "roadtester", "resources")
        # Mark the installed sign questions, so that reading them shows.
        for test in range(1, 35):
            for question in range(16, 23):
                with open(f"{installed}/en/otazkytxt/t{test}o{question}.txt", "w") as f:
                    f.write(f"installed t{test}o{question}\n")
        link = os.path.join(stage, "bin", "roadtester")
        self.assertTrue(os.path.islink(link))
        program = self.start(program=link)
        self.click(program, "Random sign")
        question = wait_for(lambda: program.texts()[0].startswith("installed") and
                            program.texts()[0], what="a question from the installed tree")
        self.assertRegex(question, r"^installed t([1-9]|[12][0-9]|3[0-4])o(1[6-9]|2[0-2])\n$")
        self.close_window(program)
        self.assertEqual(program.finish()[0], 0)
        check = subprocess.run([os.path.join(stage, "bin", "roadtester-check")],
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout[-500:])
        self.assertIn(os.path.join(stage, "libexec", "roadtester") + "/", check.stdout)

    def test_launcher_and_window_belong_together(self):
        """As the package installs it: the desktop entry names an icon the
        package holds, and the running window carries the entry's class."""
        stage = tempfile.mkdtemp(prefix="roadtester-package-")
        self.addCleanup(shutil.rmtree, stage, True)
        subprocess.run(["cmake", "--install", os.path.dirname(BIN_DIR), "--prefix", "/usr"],
                       env=dict(os.environ, DESTDIR=stage), check=True, stdout=subprocess.DEVNULL)
        usr = os.path.join(stage, "usr")
        (entry_name,) = os.listdir(os.path.join(usr, "share", "applications"))
        entry = desktop_entry(os.path.join(usr, "share", "applications", entry_name))
        icon = entry["Icon"]
        hicolor = os.path.join(usr, "share", "icons", "hicolor")
        for size in (48, 128):
            self.assertEqual(png_size(f"{hicolor}/{size}x{size}/apps/{icon}.png"), (size, size))
        svg = ElementTree.parse(f"{hicolor}/scalable/apps/{icon}.svg").getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")
        metainfo = ElementTree.parse(os.path.join(
            usr, "share", "metainfo", entry_name.removesuffix(".desktop") + ".metainfo.xml"))
        self.assertEqual(metainfo.findtext("icon"), icon)
        self.assertEqual(metainfo.findtext("launchable"), entry_name)

        process = start_unwatched(self, self.env, os.path.join(usr, "bin", entry["Exec"]))
        (window,) = wait_for(lambda: self.screen.windows_of(process.pid), what="the window")
        self.assertEqual(window.get_wm_class()[1], entry["StartupWMClass"])
        # No icon of its own: the shell shows the launcher's.
        self.assertIsNone(window.get_full_property(
            self.screen.x.intern_atom("_NET_WM_ICON"), X.AnyPropertyType))
        self.assertEqual(self.screen.close_window_of(process.pid), 1)
        _, err = process.communicate(timeout=15)
        self.assertEqual((process.returncode, err), (0, ""))

    def test_unreachable_wayland_falls_back_to_x11(self):
        env = dict(self.env, WAYLAND_DISPLAY="no-such-compositor")
        program = Program(env)
        self.addCleanup(program.stop)
        with open(f"/proc/{program.process.pid}/maps") as maps:
            self.assertIn("libQt6XcbQpa", maps.read())
        self.click(program, "Random intersection")
        wait_for(lambda: program.texts()[1] == "", what="a question")
        self.close_window(program)
        code, _, err = program.finish()
        self.assertEqual(code, 0)
        # The failed Wayland connection is said once, as a warning.
        self.assertEqual(err, "Failed to create wl_display (No such file or directory)\n")

    def test_missing_tree_starts_and_stops_at_the_first_press(self):
        folder = tempfile.mkdtemp(prefix="roadtester-bare-")
        self.addCleanup(shutil.rmtree, folder, True)
        program = self.start(program=shutil.copy(PROGRAM, folder))
        self.click(program, "Random sign")
        code, _, err = program.finish()
        self.assertEqual(code, 2)
        self.assertEqual(err, SORRY + ": No such file or directory (os error 2)\n")

    def test_pictures_that_cannot_be_shown_are_silent(self):
        folder = tempfile.mkdtemp(prefix="roadtester-broken-pictures-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copytree(RESOURCES, os.path.join(folder, "resources"),
                        ignore=shutil.ignore_patterns("*.jpg"))
        # Every picture of the Slovak tree: zero bytes or a directory.
        pictures = os.path.join(folder, "resources", "sk", "znackyobr")
        os.makedirs(pictures, exist_ok=True)
        for n in range(1, 288):
            path = os.path.join(pictures, f"z{n}.jpg")
            if n % 2:
                open(path, "wb").close()
            else:
                os.mkdir(path)
        program = self.start(program=shutil.copy(PROGRAM, folder))
        for label in ["Náhodná značka", "Náhodná križovatka"] * 4 + ["Náhodný zákon"]:
            self.click(program, label)
            wait_for(lambda: program.texts()[1] == "", what="a question")
        self.close_window(program)
        code, _, err = program.finish()
        self.assertEqual((code, err), (0, ""))


class FirstSize(unittest.TestCase):
    def test_leaves_a_reserved_panel_free(self):
        # A 40-pixel panel at the bottom of a 1024x768 screen, announced as a
        # window manager does: the window takes the free area, not the screen.
        screen = Screen(1024, 768)
        self.addCleanup(screen.close)
        root = screen.x.screen().root
        workarea = screen.x.intern_atom("_NET_WORKAREA")
        root.change_property(screen.x.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32, [workarea])
        root.change_property(workarea, Xatom.CARDINAL, 32, [0, 0, 1024, 728])
        screen.x.sync()
        process = start_unwatched(self, dict(screen.env, QT_QPA_PLATFORM="xcb"))
        (window,) = wait_for(lambda: screen.windows_of(process.pid), what="the window")
        geometry = window.get_geometry()
        self.assertEqual((geometry.width, geometry.height), (1024, 728))

    def test_fits_1920x1080_at_scale_1_5(self):
        # 1024 x 768 at 150 % is 1536 x 1152: the height is cut to the screen's.
        screen = Screen(1920, 1080)
        self.addCleanup(screen.close)
        process = start_unwatched(self, dict(screen.env, QT_SCALE_FACTOR="1.5",
                                             QT_QPA_PLATFORM="xcb"))
        (window,) = wait_for(lambda: screen.windows_of(process.pid), what="the window")
        geometry = window.get_geometry()
        self.assertEqual((geometry.width, geometry.height), (1536, 1080))
        self.assertEqual((geometry.x, geometry.y), (0, 0))


def write_png(path, width, height, bgrx):
    """The screen's bytes (blue, green, red, pad per pixel) as a PNG file."""
    rows = b"".join(
        b"\0" + bytes(b for i in range(y * width * 4, (y + 1) * width * 4, 4)
                      for b in (bgrx[i + 2], bgrx[i + 1], bgrx[i]))
        for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2,
                                                                    0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


class JunctionScene(unittest.TestCase, QuestionChecks):
    """A junction scene and its answer fit a 1024x768 window, at 100 % and at
    150 % (where the 900-pixel scene is drawn one to one); the screenshots go
    to ROADTESTER_SCREENSHOTS, or a temporary folder."""

    def fits(self, scale, screen_size):
        screen = Screen(*screen_size)
        self.addCleanup(screen.close)
        program = Program(dict(screen.env, QT_SCALE_FACTOR=str(scale)))
        self.addCleanup(program.stop)
        (window,) = wait_for(lambda: screen.windows_of(program.process.pid), what="the window")
        geometry = window.get_geometry()
        self.assertEqual((geometry.width, geometry.height),
                         (round(1024 * scale), round(768 * scale)))
        shots = os.environ.get("ROADTESTER_SCREENSHOTS") or tempfile.mkdtemp(prefix="shots-")
        os.makedirs(shots, exist_ok=True)
        for n in range(4):
            program.press("Random intersection")
            wait_for(lambda: program.texts()[1] == "", what="a junction question")
            program.press("Answer/Opoveď")
            wait_for(lambda: program.texts()[1] != "", what="its answer")
            self.check_answer("Random intersection", *program.texts())
            labels = program._walk(program.app, pyatspi.ROLE_LABEL)
            for label in labels:
                box = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                self.assertGreater(box.height, 0)
                self.assertLessEqual(box.y + box.height, geometry.y + geometry.height,
                                     f"the text reaches below the window at {scale}")
            write_png(os.path.join(shots, f"junction-{int(scale * 100)}-{n}.png"),
                      geometry.width, geometry.height,
                      screen.snapshot(geometry.width, geometry.height))
        self.assertEqual(screen.close_window_of(program.process.pid), 1)
        self.assertEqual(program.finish()[0], 0)

    def test_at_100_percent(self):
        self.fits(1.0, (1280, 1024))

    def test_at_150_percent(self):
        self.fits(1.5, (1920, 1200))


class Wayland(unittest.TestCase, QuestionChecks):
    @classmethod
    def setUpClass(cls):
        cls.runtime = private_runtime_dir()
        cls.server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=roadtester-test",
             "--idle-time=0", "--no-config"],
            env=dict(os.environ, XDG_RUNTIME_DIR=cls.runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(os.path.join(cls.runtime, "roadtester-test")),
                 what="weston's socket")
        # Pinned, whatever the caller's environment names: this compositor
        # and the Wayland plugin, never X11 nor offscreen.
        cls.env = dict(os.environ, XDG_RUNTIME_DIR=cls.runtime,
                       WAYLAND_DISPLAY="roadtester-test", QT_QPA_PLATFORM="wayland")
        for name in ("DISPLAY", "WAYLAND_SOCKET"):
            cls.env.pop(name, None)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        shutil.rmtree(cls.runtime, ignore_errors=True)

    def test_runs_natively_and_every_button_works(self):
        program = Program(self.env)
        self.addCleanup(program.stop)
        with open(f"/proc/{program.process.pid}/maps") as maps:
            self.assertIn("libQt6WaylandClient", maps.read())
        for label in [l for l in LABELS if l != "Answer/Opoveď"]:
            program.press(label)
            wait_for(lambda: program.texts()[1] == "", what=f"question after {label}")
            self.check_question(label, *program.texts())
            program.press("Answer/Opoveď")
            wait_for(lambda: program.texts()[1] != "", what=f"answer after {label}")
            self.check_answer(label, *program.texts())

    def test_app_id_is_the_desktop_entry_and_the_framed_window_fits(self):
        # What the program asks of the compositor, as libwayland logs it.
        log_path = os.path.join(self.runtime, "requests.log")
        with open(log_path, "w") as log:
            process = subprocess.Popen([PROGRAM], env=dict(self.env, WAYLAND_DEBUG="client"),
                                       stdout=subprocess.DEVNULL, stderr=log)
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        requests = wait_for(lambda: "set_window_geometry" in read(log_path) and read(log_path),
                            what="the window's geometry")
        app_id = re.search(r'set_app_id\("([^"]*)"\)', requests).group(1)
        entries = [name for name in os.listdir(DATA_DIR) if name.endswith(".desktop")]
        self.assertEqual(entries, [app_id + ".desktop"])
        # weston's headless output is 1024x640: the window with the title
        # bar Qt draws must shrink to it, and the first geometry shown counts.
        output = re.search(r"wl_output@\d+\.mode\(\d+, (\d+), (\d+),", requests)
        window = re.search(r"set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", requests)
        self.assertEqual(window.groups(), output.groups())


class StartUpFailures(unittest.TestCase):
    def run_program(self, **env_changes):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM")}
        env["XDG_RUNTIME_DIR"] = private_runtime_dir()
        self.addCleanup(shutil.rmtree, env["XDG_RUNTIME_DIR"], True)
        env.update(env_changes)
        return subprocess.run([PROGRAM], env=env, capture_output=True, text=True, timeout=30)

    def test_cases(self):
        cases = [
            ({}, "Error: the event loop cannot be created: neither WAYLAND_DISPLAY nor "
                 "WAYLAND_SOCKET nor DISPLAY is set.\n"),
            ({"DISPLAY": ":4242"},
             "Error: the event loop cannot be created: could not connect to display :4242\n"),
            ({"WAYLAND_DISPLAY": "no-such-compositor"},
             "Error: the event loop cannot be created: Failed to create wl_display "
             "(No such file or directory)\n"),
        ]
        for env, message in cases:
            with self.subTest(env=env):
                result = self.run_program(**env)
                self.assertEqual(result.returncode, 1)  # negative would be a signal
                self.assertEqual(result.stderr, message)
                self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    warnings.simplefilter("ignore", DeprecationWarning)
    unittest.main(verbosity=2)
