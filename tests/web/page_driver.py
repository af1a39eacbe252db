# SPDX-License-Identifier: GPL-2.0-or-later
"""The game's page in Debian's Chromium, headless, driven by its chromedriver
through Selenium: what the browser tests and the page's benchmarks share."""
import sys
import time

# Debian's Selenium, also when the python3 on the PATH is another one; the
# importers' own imports of selenium find it here too.
sys.path.insert(0, "/usr/lib/python3/dist-packages")
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402


def browser(*arguments):
    """Headless Chromium in a window of 1100 by 800 pixels, with the further
    command-line arguments given."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1100,800", *arguments):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def phone(width, height):
    """Headless Chromium as a phone: its mobile emulation with touch, a
    screen of `width` by `height` CSS pixels at a device scale factor of 3."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    options.add_argument("--no-sandbox")
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": width, "height": height, "pixelRatio": 3.0, "touch": True, "mobile": True},
        "userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                     "Chrome/126.0 Mobile Safari/537.36"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def transcript(driver):
    """The lines of the page's transcript."""
    return driver.execute_script(
        "return Array.from(document.getElementById('transcript').children, e => e.textContent)")


def record_awaited(driver):
    """Keeps in `window.awaited` what the program last told the page it
    waits for, as [kind, detail]."""
    driver.execute_script("""var told = Module.page.awaiting;
                             Module.page.awaiting = function (kind, detail) {
                               window.awaited = [kind, JSON.parse(detail || '{}')];
                               told(kind, detail);
                             };""")


def task_seconds(driver):
    """The time the page's main thread has spent on tasks (its scripts, the
    program, style, layout and paint); Performance must be enabled."""
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(metric["value"] for metric in metrics if metric["name"] == "TaskDuration")


def poll(condition, timeout_s):
    """What `condition` gives once it is true, asked every 50 ms; None if it
    is not within `timeout_s` seconds."""
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return None
