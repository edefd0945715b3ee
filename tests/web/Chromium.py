"""Headless chromium driven over the DevTools protocol on a pipe (no WebSocket library needed).

    with Chromium() as browser:
        page = browser.new_page(width=390, height=844, scale=3, touch=True)
        page.navigate("http://127.0.0.1:8765/play/")
        page.evaluate("1 + 1")
"""

import base64
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class BrowserError(Exception):
    pass


class Chromium:
    def __init__(self, extra_args=()):
        self.binary = find_chromium()
        if not self.binary:
            raise BrowserError("chromium is not installed")
        self.profile = tempfile.mkdtemp(prefix="wagtide-chromium-")
        # We write commands to the browser's fd 3 and read its answers from its fd 4.
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        args = [
            self.binary, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-extensions", "--mute-audio", "--remote-debugging-pipe",
            "--user-data-dir=" + self.profile, *extra_args, "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        # (Runs in the child before exec; close_fds would close 3 and 4 again after it.)
        def child_fds():
            a, b = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.process = subprocess.Popen(
            args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            close_fds=False, preexec_fn=child_fds)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 1
        self._lock = threading.Lock()
        self._answers = {}
        self._answered = threading.Condition(self._lock)
        self.events = queue.Queue()
        self._listeners = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._lock:
                    self._answers["closed"] = True
                    self._answered.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._lock:
                        self._answers[message["id"]] = message
                        self._answered.notify_all()
                else:
                    for listener in list(self._listeners):
                        listener(message)

    def listen(self, listener):
        self._listeners.append(listener)

    def send(self, method, params=None, session=None, timeout=60):
        with self._lock:
            ident = self._next_id
            self._next_id += 1
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                if "closed" in self._answers:
                    raise BrowserError("chromium closed its pipe during " + method)
                left = deadline - time.monotonic()
                if left <= 0:
                    raise BrowserError(method + " got no answer in %ss" % timeout)
                self._answered.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise BrowserError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def new_page(self, width=390, height=844, scale=3, touch=True):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, target, session, width, height, scale, touch)

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except BrowserError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, browser, target, session, width, height, scale, touch):
        self.browser = browser
        self.target = target
        self.session = session
        self.console = []  # (level, text)
        self._loaded = threading.Event()
        browser.listen(self._event)
        for domain in ("Page", "Runtime", "Log"):
            self.send(domain + ".enable")
        self.send("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def _event(self, message):
        if message.get("sessionId") != self.session:
            return
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            text = details.get("exception", {}).get("description") or details.get("text", "")
            self.console.append(("error", "uncaught: " + text))
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            self.console.append((entry.get("level"), entry.get("text", "") + " " + entry.get("url", "")))
        elif method == "Page.loadEventFired":
            self._loaded.set()

    def errors(self):
        return [text for level, text in self.console if level == "error"]

    def navigate(self, url, timeout=60):
        self._loaded.clear()
        self.send("Page.navigate", {"url": url})
        if not self._loaded.wait(timeout):
            raise BrowserError("the page did not load in %ss: %s" % (timeout, url))

    def reload(self, timeout=60):
        self._loaded.clear()
        self.send("Page.reload", {"ignoreCache": False})
        if not self._loaded.wait(timeout):
            raise BrowserError("the page did not load again in %ss" % timeout)

    def evaluate(self, expression, timeout=180):
        result = self.send("Runtime.evaluate", {
            "expression": expression, "awaitPromise": True, "returnByValue": True}, timeout)
        if "exceptionDetails" in result:
            raise BrowserError("evaluating %s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout=60, step=0.1):
        """Evaluates until the expression is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError("still false after %ss: %s\nconsole:\n%s" % (
                    timeout, expression, "\n".join("%s %s" % c for c in self.console[-40:])))
            time.sleep(step)

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(x, y), ...] in CSS pixels."""
        self.send("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})

    def mouse(self, kind, x, y):
        """kind: mousePressed, mouseReleased, mouseMoved."""
        params = {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1}
        if kind == "mouseMoved":
            params["buttons"] = 1
        self.send("Input.dispatchMouseEvent", params)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
