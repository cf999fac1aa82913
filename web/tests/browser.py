"""The page in headless Chromium: a local server over the built page and a
Chromium driven through chromium-driver (python3-selenium), for the tests,
the benchmarks and the screenshots.

    with Browser(build_dir, scale=2) as browser:
        browser.open()               # the page, once its engine is ready
        browser.run("return mestul.forms('가다', 1)")
"""
import contextlib
import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Server:
    """A server on 127.0.0.1 (a free port) over a folder, until stopped."""

    def __init__(self, folder):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                      functools.partial(QuietHandler, directory=folder))
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.running = True

    def stop(self):
        if self.running:
            self.running = False
            self.server.shutdown()
            self.server.server_close()


class Browser:
    """Headless Chromium at a device pixel ratio, with its own empty profile."""

    def __init__(self, build_dir, scale=1, width=1100, height=900):
        self.build_dir = os.path.abspath(build_dir)
        self.scale = scale
        self.size = (width, height)
        self.stack = contextlib.ExitStack()
        self.driver = None
        self.url = None

    def __enter__(self):
        self.server = Server(self.build_dir)
        self.stack.callback(self.server.stop)
        self.url = self.server.url
        profile = self.stack.enter_context(tempfile.TemporaryDirectory(prefix="mestul-chromium-"))
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={profile}", f"--force-device-scale-factor={self.scale}",
                     f"--window-size={self.size[0]},{self.size[1]}", "--lang=ja"):
            options.add_argument(flag)
        if os.geteuid() == 0:  # Chromium's sandbox refuses to run as root
            options.add_argument("--no-sandbox")
        self.driver = webdriver.Chrome(service=Service(executable_path=DRIVER), options=options)
        self.stack.callback(self.driver.quit)
        self.driver.set_script_timeout(300)
        return self

    def __exit__(self, *exc):
        self.stack.close()

    def add_script(self, source):
        """A script run in every page before the page's own (Chrome DevTools Protocol)."""
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def open(self, path="index.html"):
        """Navigates to the page and waits until its engine is ready."""
        self.driver.get(self.url + path)
        self.run_async("mestul.ready.then(() => done(true), (e) => done(String(e)))")

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args):
        """Runs a script that calls done(value) when it is finished."""
        return self.driver.execute_async_script("const done = arguments[arguments.length - 1];\n" + script, *args)
