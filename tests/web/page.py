"""The page in headless Chromium, driven through the DevTools protocol.

Page(build_web) serves build-web on 127.0.0.1 (a port of its own), starts Debian's
Chromium headless with a new empty profile and opens the page. Keys and clicks are given
in the headless input script's words ("key Enter", "key Alt+1", "click 320 242"), so one
list of steps drives both the page and the Linux program; canvas() reads the canvas's
pixels back as a PIL image (toDataURL: the bitmap exactly, not a screenshot of it).
"""
import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--window-size=1280,1100", "--remote-debugging-port=0", "--remote-allow-origins=*",
]

# Script key names: DOM key, DOM code, Windows key code, modifiers (1 Alt, 2 Ctrl, 8 Shift).
KEYS = {
    "Enter": ("Enter", "Enter", 13, 0),
    "Alt+Enter": ("Enter", "Enter", 13, 1),
    "Esc": ("Escape", "Escape", 27, 0),
    "Tab": ("Tab", "Tab", 9, 0),
    "Up": ("ArrowUp", "ArrowUp", 38, 0),
    "Down": ("ArrowDown", "ArrowDown", 40, 0),
    "Left": ("ArrowLeft", "ArrowLeft", 37, 0),
    "Right": ("ArrowRight", "ArrowRight", 39, 0),
    "PgUp": ("PageUp", "PageUp", 33, 0),
    "PgDn": ("PageDown", "PageDown", 34, 0),
    "F1": ("F1", "F1", 112, 0),
    "Alt+1": ("1", "Digit1", 49, 1),
    "Alt+2": ("2", "Digit2", 50, 1),
    "Alt+3": ("3", "Digit3", 51, 1),
    "Alt+4": ("4", "Digit4", 52, 1),
    "Alt+D": ("d", "KeyD", 68, 1),
    "Alt+I": ("i", "KeyI", 73, 1),
}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Page:
    def __init__(self, build_web, query="", log=None):
        self.log = log or (lambda *a: None)
        handler = functools.partial(QuietHandler, directory=build_web)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/index.html%s" % (self.server.server_port, query)
        self.profile = tempfile.mkdtemp(prefix="tvt-chromium-")
        flags = CHROMIUM_FLAGS + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        # The browser's own files (crash reports, settings caches) stay in the profile too.
        home = os.path.join(self.profile, "home")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.browser = subprocess.Popen(["chromium"] + flags + ["about:blank"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.ws = None
        self.next_id = 0
        try:
            self.ws = websocket.create_connection(self._page_socket(), timeout=60,
                                                  suppress_origin=True)
            self.call("Page.enable")
            self.call("Runtime.enable")
            # Downloads land in the profile's folder, never in the user's own.
            self.download_dir = os.path.join(self.profile, "downloads")
            os.makedirs(self.download_dir)
            self.call("Browser.setDownloadBehavior", behavior="allow",
                      downloadPath=self.download_dir)
        except Exception:
            self.close()
            raise

    def _page_socket(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while time.time() < deadline:
            if os.path.exists(port_file):
                lines = open(port_file).read().split("\n")
                if lines and lines[0].strip():
                    port = int(lines[0])
                    try:
                        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as r:
                            targets = json.load(r)
                    except OSError:
                        targets = []
                    for t in targets:
                        if t.get("type") == "page":
                            return t["webSocketDebuggerUrl"]
            if self.browser.poll() is not None:
                raise RuntimeError("chromium ended with status %d" % self.browser.returncode)
            time.sleep(0.1)
        raise RuntimeError("chromium gave no DevTools port")

    def call(self, method, **params):
        self.next_id += 1
        me = self.next_id
        self.ws.send(json.dumps({"id": me, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == me:
                if "error" in msg:
                    raise RuntimeError("%s: %s" % (method, msg["error"]))
                return msg.get("result", {})

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in r:
            raise RuntimeError("page: %s" % r["exceptionDetails"].get("text"))
        return r["result"].get("value")

    def navigate(self):
        self.call("Page.navigate", url=self.url)

    def canvas(self):
        """The canvas's bitmap as an RGB image, or None before the page has one."""
        url = self.evaluate("(function(){var c=document.getElementById('canvas');"
                            "return c ? c.toDataURL('image/png') : null})()")
        if not url:
            return None
        data = base64.b64decode(url.split(",", 1)[1])
        return Image.open(io.BytesIO(data)).convert("RGB")

    def canvas_box(self):
        return self.evaluate("(function(){var r=document.getElementById('canvas')"
                             ".getBoundingClientRect();var c=document.getElementById('canvas');"
                             "return [r.left,r.top,r.width,r.height,c.width,c.height]})()")

    def key(self, name):
        key, code, vk, mods = KEYS[name]
        common = dict(key=key, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk,
                      modifiers=mods)
        self.call("Input.dispatchKeyEvent", type="rawKeyDown", **common)
        self.call("Input.dispatchKeyEvent", type="keyUp", **common)

    def click(self, x, y, button="left"):
        """A click at pixel (x, y) of the screen mode; the pointer then leaves the canvas,
        so that the frame compares without the pointer drawn in."""
        left, top, width, height, w, h = self.canvas_box()
        px = left + (x + 0.5) * width / w
        py = top + (y + 0.5) * height / h
        bits = {"left": 1, "right": 2, "middle": 4}[button]
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=px, y=py, button=button,
                  buttons=bits, clickCount=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=px, y=py, button=button,
                  buttons=0, clickCount=1)
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=2, y=2)

    def act(self, line):
        """One line of the input script: `key NAME` or `click X Y [BUTTON]`."""
        words = line.split()
        if words[0] == "key":
            self.key(words[1])
        elif words[0] == "click":
            self.click(int(words[1]), int(words[2]), *(words[3:4] or ["left"]))
        else:
            raise ValueError("not for the page: " + line)

    def downloads(self):
        """The files the page has offered for download: [(name, bytes)]."""
        offered = self.evaluate(
            "(window.tvtPage ? window.tvtPage.downloads : []).map(function(d) {"
            "var s = ''; for (var i = 0; i < d.bytes.length; ++i) s += String.fromCharCode(d.bytes[i]);"
            "return [d.name, btoa(s)]; })")
        return [(name, base64.b64decode(data)) for name, data in offered or []]

    def screenshot(self, path):
        r = self.call("Page.captureScreenshot", format="png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(r["data"]))

    def browser_pids(self):
        """Chromium and every process under it."""
        pids, k = [self.browser.pid], 0
        while k < len(pids):
            try:
                with open("/proc/%d/task/%d/children" % (pids[k], pids[k])) as f:
                    pids += [int(p) for p in f.read().split()]
            except OSError:
                pass
            k += 1
        return pids

    def close(self):
        if self.ws:
            try:
                self.ws.close()
            except Exception:
                pass
        if self.browser.poll() is None:
            self.browser.terminate()
            try:
                self.browser.wait(10)
            except subprocess.TimeoutExpired:
                self.browser.kill()
                self.browser.wait()
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.profile, ignore_errors=True)


def wait_for(page, expected, timeout, prepare=lambda image: image):
    """Polls the canvas until it equals `expected` (an RGB image) once passed through
    `prepare`; the last canvas read and whether it matched."""
    deadline = time.time() + timeout
    got = None
    while True:
        got = page.canvas()
        seen = prepare(got) if got is not None else None
        if seen is not None and seen.size == expected.size and seen.tobytes() == expected.tobytes():
            return got, True
        if time.time() > deadline:
            return got, False
        time.sleep(0.05)
