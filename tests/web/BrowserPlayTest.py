"""The browser version in headless chromium, served by the content server at /play/.

Needs the site of scripts/build-web (WAGTIDE_WEB_SITE) and the server binary (WAGTIDE_SERVER);
exits 77 (skipped) with a line saying why when chromium or the site is missing.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Chromium import Chromium, find_chromium  # noqa: E402

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = os.environ.get("WAGTIDE_WEB_SITE", os.path.join(SOURCE, "build-web", "site"))
SERVER = os.environ.get("WAGTIDE_SERVER", os.path.join(SOURCE, "build", "app", "wagtide-server"))
CONTENT = os.path.join(SOURCE, "content", "JsonFiles")
SAVE = "JsonFiles/playerData"

# On the built-in starting board the two unlocked needles lie on panels 44 and 45; merged they
# make the yarn ball (item 2) on the panel dropped on.
FIRST_NEEDLE, SECOND_NEEDLE, YARN_BALL = 44, 45, 2
ONBOARDING = [
    {"do": "frames", "count": 10},
    {"do": "tap", "object": "AcceptTermsButton"},
    {"do": "tap", "object": "OnboardingStartButton"},
    {"do": "tap", "object": "OnboardingConfirmButton"},
    {"do": "tap", "object": "OnboardingDoneButton"},
    {"do": "wait", "seconds": 4},
]
MERGE = [{"do": "drag", "from": {"panel": FIRST_NEEDLE}, "to": {"panel": SECOND_NEEDLE}},
         {"do": "wait", "seconds": 1}]


def ready_for_the_map(save):
    """Level 2, two tennis balls on the needles' panels, the first area's introduction read."""
    save["playerCurrentLevel"] = 2
    for item in save["playerMergeItems"]:
        if item["ItemId"] == 11:
            item["ItemId"] = 96
        if item["PanelId"] in (FIRST_NEEDLE, SECOND_NEEDLE):
            item["ItemId"] = 11
            item["ItemLockStatus"] = 2
    save["playerMapAreas"][0]["mapIntroductionRead"] = True
    return save


def item_on_panel(save, panel):
    for item in save.get("playerMergeItems", []):
        if not item.get("Disabled") and item.get("PanelId") == panel:
            return item
    return None


class Served:
    """The content server on a free loopback port, serving a copy of the site plus scripts."""

    def __init__(self, scripts):
        self.dir = tempfile.mkdtemp(prefix="wagtide-web-test-")
        site = os.path.join(self.dir, "site")
        os.mkdir(site)
        for name in os.listdir(SITE):
            os.symlink(os.path.join(SITE, name), os.path.join(site, name))
        for name, actions in scripts.items():
            with open(os.path.join(site, name), "w") as out:
                json.dump(actions, out)
        port_file = os.path.join(self.dir, "port")
        self.log = open(os.path.join(self.dir, "server.log"), "w")
        self.process = subprocess.Popen(
            [SERVER, "serve", "--http", "--host", "127.0.0.1", "--port", "0", "--port-file", port_file,
             "--content", CONTENT, "--web", site, "--db", os.path.join(self.dir, "uploads.sqlite3"),
             "--threads", "1"], stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while not self._port(port_file):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("the server did not start: " + open(self.log.name).read())
            time.sleep(0.05)
        self.base = "http://127.0.0.1:%s/play/" % self._port(port_file)

    @staticmethod
    def _port(path):
        try:
            with open(path) as f:
                return f.read().strip()
        except OSError:
            return ""

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


class BrowserPlayTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.served = Served({"onboarding.json": ONBOARDING, "merge.json": ONBOARDING + MERGE})

    @classmethod
    def tearDownClass(cls):
        cls.served.close()

    def setUp(self):
        self.browser = Chromium()
        self.page = self.browser.new_page(width=390, height=844, scale=3, touch=True)

    def tearDown(self):
        self.browser.close()

    def open(self, query=""):
        self.page.navigate(self.served.base + query)

    def play_script(self, name):
        self.open("?seed=7&script=" + name)
        # The scripted run plays its frames in one go: the page answers once it has ended.
        result = self.page.wait_for("window.wagtide.script()", timeout=180)
        self.assertTrue(result["ok"], "the scripted run stopped early:\n" + self.console())

    def hide_and_show(self):
        # The page going hidden pauses the game, which writes the save; then it comes back.
        self.page.evaluate("Module._wagtide_page_hidden()")
        self.page.evaluate("Module._wagtide_page_shown()")

    def saved_game(self):
        self.page.evaluate("window.wagtide.saved()")
        text = self.page.evaluate("window.wagtide.readData(%s)" % json.dumps(SAVE))
        self.assertIsNotNone(text, "no save in the page's persistent folder:\n" + self.console())
        return json.loads(text)

    def console(self):
        return "\n".join("%s %s" % line for line in self.page.console[-60:])

    def test_the_page_loads_and_draws_at_the_device_pixel_ratio_without_errors(self):
        self.open()
        self.page.wait_for("window.wagtide.stats() && window.wagtide.stats().frames >= 30", timeout=90)
        self.assertEqual(self.page.errors(), [], self.console())
        size = self.page.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
        self.assertEqual(size, [390 * 3, 844 * 3])
        # The page itself never scrolls under the game's touches.
        self.assertEqual(self.page.evaluate("getComputedStyle(document.body).overflow"), "hidden")
        self.assertEqual(self.page.evaluate("getComputedStyle(document.getElementById('canvas')).touchAction"), "none")

    def test_a_scripted_first_minute_merges_and_the_save_survives_a_reload(self):
        self.play_script("merge.json")
        self.hide_and_show()
        save = self.saved_game()
        self.assertTrue(save["termsAccepted"])
        self.assertEqual(len(save["playerPuppies"]), 1)
        yarn = item_on_panel(save, SECOND_NEEDLE)
        self.assertIsNotNone(yarn, self.console())
        self.assertEqual(yarn["ItemId"], YARN_BALL)
        self.assertIsNone(item_on_panel(save, FIRST_NEEDLE))
        self.assertEqual(self.page.errors(), [], self.console())

        # The next visit reads the save from IndexedDB and goes to the board without the terms.
        self.open("?seed=7")
        self.page.wait_for("window.wagtide.locate('Panel_45')", timeout=90)
        self.assertIsNone(self.page.evaluate("window.wagtide.locate('AcceptTermsButton')"))
        again = self.saved_game()
        self.assertEqual(item_on_panel(again, SECOND_NEEDLE)["ItemId"], YARN_BALL)

    def test_a_touch_drag_merges_two_needles(self):
        self.play_script("onboarding.json")
        start = self.page.wait_for("window.wagtide.locate('Panel_%d')" % FIRST_NEEDLE)
        end = self.page.wait_for("window.wagtide.locate('Panel_%d')" % SECOND_NEEDLE)
        self.page.touch("touchStart", [(start["x"], start["y"])])
        steps = 10
        for i in range(1, steps + 1):
            x = start["x"] + (end["x"] - start["x"]) * i / steps
            y = start["y"] + (end["y"] - start["y"]) * i / steps
            self.page.touch("touchMove", [(x, y)])
            time.sleep(0.03)
        self.page.touch("touchEnd", [])
        time.sleep(1.0)
        self.hide_and_show()
        yarn = item_on_panel(self.saved_game(), SECOND_NEEDLE)
        self.assertIsNotNone(yarn, self.console())
        self.assertEqual(yarn["ItemId"], YARN_BALL)
        self.assertEqual(self.page.errors(), [], self.console())

    def drag_touch(self, points_from, points_to, steps=10, pause=0.1):
        """Moves one or more fingers from their start to their end points, then lifts them."""
        self.page.touch("touchStart", points_from)
        for i in range(1, steps + 1):
            f = i / steps
            self.page.touch("touchMove", [(a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
                                          for a, b in zip(points_from, points_to)])
            time.sleep(pause)
        self.page.touch("touchEnd", [])
        time.sleep(0.5)

    def test_on_the_map_a_finger_pans_and_two_fingers_pinch_zoom(self):
        self.play_script("onboarding.json")
        self.hide_and_show()
        save = ready_for_the_map(self.saved_game())
        self.page.evaluate("Module.FS.writeFile('/data/%s', %s)" % (SAVE, json.dumps(json.dumps(save))))
        self.page.evaluate("new Promise((done) => Module.FS.syncfs(false, done))")
        self.open("?seed=7")
        button = self.page.wait_for("window.wagtide.locate('MapButton')", timeout=90)
        self.page.touch("touchStart", [(button["x"], button["y"])])
        self.page.touch("touchEnd", [])
        marker = "window.wagtide.locate('MapNodeMarker')"
        before = self.page.wait_for(marker, timeout=30)
        time.sleep(1.5)  # the map's opening glide
        before = self.page.evaluate(marker)

        # One finger down by 160 CSS pixels: the world follows it (the map opens at its top bound).
        self.drag_touch([(195, 400)], [(195, 560)])
        time.sleep(1.0)
        panned = self.page.evaluate(marker)
        self.assertGreater(panned["y"], before["y"] + 60, (before, panned))

        # Two fingers spreading apart around the middle: the marker moves away from the middle.
        centre = (195, 422)
        spread_before = abs(panned["x"] - centre[0]) + abs(panned["y"] - centre[1])
        self.drag_touch([(165, 392), (225, 452)], [(95, 322), (295, 522)])
        time.sleep(1.0)
        zoomed = self.page.evaluate(marker)
        spread_after = abs(zoomed["x"] - centre[0]) + abs(zoomed["y"] - centre[1])
        self.assertGreater(spread_after, spread_before * 1.15, (panned, zoomed))
        self.assertEqual(self.page.errors(), [], self.console())


def main():
    if not find_chromium():
        print("browser tests skipped: chromium is not installed (scripts/setup --test installs it)")
        return 77
    if not os.path.exists(os.path.join(SITE, "index.html")):
        print("browser tests skipped: no browser build at %s (run scripts/build-web)" % SITE)
        return 77
    if not os.access(SERVER, os.X_OK):
        print("browser tests skipped: no wagtide-server at %s" % SERVER)
        return 77
    result = unittest.main(exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
