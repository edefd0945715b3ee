"""Signs in to the operator's dashboard in headless chromium as an operator does, and records what
the browser then shows, for OpsDashboardInBrowserTest.

    OpsSignInInBrowser.py URL TOKEN_FILE OUT_DIR

Opens URL (the server's /ops/), types the token into the sign-in form and clicks its button; the
form's answer sets the session cookie and the browser goes on to the dashboard with it. Writes to
OUT_DIR: signin.html and dom.html (the two pages' documents), cookies.json (the browser's cookies
after signing in), console.txt (every console message and log entry of both pages, one a line),
ops-desktop.png and ops-phone.png (the dashboard at 1400 and 412 CSS pixels wide), and
result.json (where the browser ended up). Exits 77 when chromium is missing, 1 on a failure of
the browser or the page, with a line saying which.
"""

import base64
import json
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from Chromium import BrowserError, Chromium, find_chromium  # noqa: E402


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def shoot(page, path, width, mobile):
    # The page's whole height at that width, in one picture.
    page.send("Emulation.setDeviceMetricsOverride",
              {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": mobile})
    height = page.evaluate("document.documentElement.scrollHeight")
    page.send("Emulation.setDeviceMetricsOverride",
              {"width": width, "height": int(height), "deviceScaleFactor": 1, "mobile": mobile})
    data = page.send("Page.captureScreenshot", {"format": "png"})["data"]
    with open(path, "wb") as out:
        out.write(base64.b64decode(data))


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    url, token_file, out_dir = sys.argv[1:]
    if not find_chromium():
        print("chromium is not installed")
        return 77
    with open(token_file, encoding="utf-8") as f:
        token = f.read().strip()
    with Chromium() as browser:
        page = browser.new_page(width=1400, height=900, scale=1, touch=False)
        page.send("Network.enable")
        page.navigate(url)
        write(os.path.join(out_dir, "signin.html"),
              page.evaluate("document.documentElement.outerHTML"))
        if not page.evaluate("!!document.querySelector('form input[name=token]')"):
            print("no sign-in form at " + url)
            return 1
        # Typed into the field, then the button clicked where it shows.
        page.evaluate("document.querySelector('input[name=token]').focus()")
        page.send("Input.insertText", {"text": token})
        box = page.evaluate(
            "(() => { const r = document.querySelector('form button[type=submit]')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        loaded = threading.Event()

        def on_load(message):
            if message.get("sessionId") == page.session and \
                    message.get("method") == "Page.loadEventFired":
                loaded.set()
        browser.listen(on_load)
        page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": box[0], "y": box[1]})
        page.mouse("mousePressed", box[0], box[1])
        page.mouse("mouseReleased", box[0], box[1])
        if not loaded.wait(60):
            print("the dashboard did not load after signing in")
            return 1
        page.wait_for("document.readyState === 'complete'", timeout=30)
        write(os.path.join(out_dir, "dom.html"),
              page.evaluate("document.documentElement.outerHTML"))
        cookies = page.send("Network.getCookies", {"urls": [url]})["cookies"]
        write(os.path.join(out_dir, "cookies.json"), json.dumps(cookies, indent=1))
        result = {
            "location": page.evaluate("location.href"),
            "title": page.evaluate("document.title"),
            # The session cookie is HttpOnly: the page's scripts cannot read it.
            "documentCookie": page.evaluate("document.cookie"),
        }
        write(os.path.join(out_dir, "result.json"), json.dumps(result, indent=1))
        shoot(page, os.path.join(out_dir, "ops-desktop.png"), 1400, False)
        shoot(page, os.path.join(out_dir, "ops-phone.png"), 412, True)
        write(os.path.join(out_dir, "console.txt"),
              "".join("%s %s\n" % entry for entry in page.console))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrowserError as error:
        print("browser: %s" % error)
        sys.exit(1)
