#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Figures of the page as a phone shows it (Chromium's mobile emulation,
390x844): the share of a core that the page's main thread takes while the
game waits at the prompt, in the text view and in the picture view; and,
after a visible replay of a long trace in the text view, how many lines
and elements the page holds, how long the replay took, and how many lines
the game's read back still has.

Usage: bench/web/phone_bench.py [PAGE] (default build-web/morvandia.html);
scripts/web builds the page, scripts/test-browser installs the browser."""
import pathlib
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/web"))
from page_driver import phone, poll, record_awaited, task_seconds  # noqa: E402

PAGE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build-web/morvandia.html").resolve()
IDLE_S = 20
COMMANDS = 10_000
# Commands that answer with a line or a few and change nothing.
MIX = ["porciento", "inventario", "mirar la puerta", "pesar nada", "xyzzy"]


def awaiting(driver, kind, timeout_s=300):
    if not poll(lambda: driver.execute_script("return window.awaited && window.awaited[0]") == kind, timeout_s):
        sys.exit(f"phone_bench: the game never waited for a {kind}")
    return driver.execute_script("return window.awaited[1]")


def press(driver, label):
    """Clicks the entry's button so labelled once it is there."""
    script = ("var b = Array.from(document.querySelectorAll('#entry button'))"
              ".find(b => b.textContent === arguments[0] && b.offsetParent); if (b) b.click(); return !!b")
    if not poll(lambda: driver.execute_script(script, label), 60):
        sys.exit(f"phone_bench: no button {label!r}")


def main_thread_percent(driver):
    """The share of a core that the page's main thread spends on tasks (its
    scripts, the program, style, layout and paint) over IDLE_S seconds."""
    driver.execute_cdp_cmd("Performance.enable", {})
    before = task_seconds(driver)
    time.sleep(IDLE_S)
    return 100 * (task_seconds(driver) - before) / IDLE_S


def page_size(driver):
    return driver.execute_script("return [document.getElementById('transcript').children.length,"
                                 " document.getElementsByTagName('*').length]")


def main():
    driver = phone(390, 844)
    try:
        driver.get(PAGE.as_uri() + "?mute")
        poll(lambda: driver.execute_script("return window.Module && Module.page"), 60)
        record_awaited(driver)
        awaiting(driver, "menu")
        press(driver, "Comenzar")
        awaiting(driver, "line")
        time.sleep(1)
        lines, elements = page_size(driver)
        print(f"at the first prompt: {lines} lines, {elements} elements")
        print(f"idle at the prompt over {IDLE_S} s, the page's main thread: "
              f"{main_thread_percent(driver):.2f}% of a core in the text view")
        driver.execute_script("document.getElementById('view').click()")
        time.sleep(1)
        print(f"  and {main_thread_percent(driver):.2f}% in the picture view")
        driver.execute_script("document.getElementById('view').click()")

        with tempfile.TemporaryDirectory() as folder:
            trace = pathlib.Path(folder, "largo.trk")
            trace.write_bytes("".join(MIX[i % len(MIX)] + "\r\n" for i in range(COMMANDS)).encode())
            driver.execute_script("window.awaited = null")
            start = time.monotonic()
            driver.find_element("id", "trace-file").send_keys(str(trace))
            awaiting(driver, "line")
            elapsed = time.monotonic() - start
        lines, elements = page_size(driver)
        print(f"a visible replay of {COMMANDS} commands in the text view: {elapsed:.1f} s; then "
              f"{lines} lines, {elements} elements")
        press(driver, "Texto anterior")
        read_back = awaiting(driver, "pager")
        print(f"the read back then holds {read_back['count']} lines")
        press(driver, "Volver")
        awaiting(driver, "line")
        # Once the replay's trace is in the browser's storage.
        poll(lambda: driver.execute_script("return document.documentElement.dataset.storage === 'saved'"), 60)
        time.sleep(1)
        print(f"idle at the prompt after it, the page's main thread: {main_thread_percent(driver):.2f}% of a core")
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
