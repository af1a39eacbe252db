#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Figures of the browser build in headless Chromium: the page's size, the
time from opening it to the title's first frame, the CPU the page uses while
it waits at the prompt, the commands a second of a silent replay of the
same 10,000-command trace natively (build/src/morvandia, when built) and in the
page; then, with a silent replay of a 20 MB trace, the page's longest task and
longest time between two frames meanwhile, and what a command costs after it,
with that history.

Usage: bench/web/page_bench.py [PAGE] (default build-web/morvandia.html);
scripts/web builds the page, scripts/test-browser installs the browser."""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The browser as the browser test drives it.
sys.path.insert(0, str(ROOT / "tests/web"))
from page_driver import browser, poll, task_seconds, transcript  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

PAGE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build-web/morvandia.html").resolve()
COMMANDS = 10_000
# bench/trace_replay_bench's mix without "mirar": looking around wipes the
# window, 23 waits of 2 ms each, which a real host sleeps and the plain host
# does not; this measures the program, not its waits.
MIX = ["porciento", "inventario", "tomar antorcha", "mirar la puerta", "soltar antorcha", "pesar nada",
       "xyzzy"]
IDLE_S = 10
LONG_TRACE_BYTES = 20 * 1024 * 1024
COMMANDS_AFTER = 5
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def wait_for(driver, text, timeout_s=120):
    if not poll(lambda: any(text in line for line in transcript(driver)), timeout_s):
        sys.exit(f"page_bench: no {text!r} in the transcript")


def cpu_seconds(user_data_dir):
    """CPU time so far of all the browser's processes."""
    processes = {}
    for proc in pathlib.Path("/proc").iterdir():
        try:
            command = (proc / "cmdline").read_bytes().split(b"\0")
            fields = (proc / "stat").read_text().rsplit(")", 1)[1].split()
            processes[int(proc.name)] = (command, int(fields[1]), (int(fields[11]) + int(fields[12])))
        except (OSError, IndexError, ValueError):
            continue
    family = {pid for pid, (command, _, _) in processes.items()
              if any(user_data_dir.encode() in part for part in command)}
    grown = True
    while grown:
        children = {pid for pid, (_, parent, _) in processes.items() if parent in family} - family
        family |= children
        grown = bool(children)
    return sum(processes[pid][2] for pid in family) / CLOCK_TICKS


def idle_percent(driver, user_data_dir):
    """The share of a core over IDLE_S seconds from now: of the page's main
    thread, and of all the browser's processes (compositing included)."""
    driver.execute_cdp_cmd("Performance.enable", {})
    tasks, everything = task_seconds(driver), cpu_seconds(user_data_dir)
    time.sleep(IDLE_S)
    tasks_after, everything_after = task_seconds(driver), cpu_seconds(user_data_dir)
    return 100 * (tasks_after - tasks) / IDLE_S, 100 * (everything_after - everything) / IDLE_S


def native_rate(trace):
    """Commands a second of the native program on the plain host, start-up
    to the save question included."""
    binary = ROOT / "build/src/morvandia"
    if not binary.exists():
        return None
    best = None
    # The games it ends keep their recovery traces here, not in the user's
    # state folder.
    with tempfile.TemporaryDirectory() as state:
        environment = dict(os.environ, XDG_STATE_HOME=state)
        for _ in range(3):
            start = time.perf_counter()
            subprocess.run([binary, "--plain", trace, "/I"], input=b"n", stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=False, env=environment)
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
    return COMMANDS / best


def long_replay(driver, folder):
    """A silent replay of a 20 MB trace from the page's "Abrir rastro…":
    the longest task of the page's main thread and the longest time between
    two frames from the file's choice to the greeting after the replay, in
    ms; then, for a command at the prompt after it, the time to its answer,
    the main thread's time it took, the storage's writes included, and the
    time until the storage held it (medians, ms)."""
    trace = pathlib.Path(folder, "largo.trk")
    with trace.open("wb") as out:
        written, i = 0, 0
        while written < LONG_TRACE_BYTES:
            line = (MIX[i % len(MIX)] + "\r\n").encode()
            out.write(line)
            written += len(line)
            i += 1
    driver.get(PAGE.as_uri() + "?mute")
    wait_for(driver, "Comenzar")
    driver.execute_script("""
      window.longest = { task: 0, gap: 0, stop: false, measured: false };
      new PerformanceObserver(function (list) {
        list.getEntries().forEach(function (e) { longest.task = Math.max(longest.task, e.duration); });
      }).observe({ type: 'longtask' });
      var last = performance.now();
      requestAnimationFrame(function frame() {
        // When the frame runs: its own time may be from before a task that held it back.
        var now = performance.now();
        longest.gap = Math.max(longest.gap, now - last);
        last = now;
        // The first frame after the replay's end measures the last gap.
        if (longest.stop) longest.measured = true;
        else requestAnimationFrame(frame);
      });
      var transcript = document.getElementById('transcript');
      transcript.appendChild = function (node) {
        if (/^Buen(os|as) /.test(node.textContent)) longest.stop = true;
        if (node.textContent === '¿Qué desea hacer?') window.prompted = performance.now();
        return Node.prototype.appendChild.call(this, node);
      };
      new MutationObserver(function () {
        if (document.documentElement.dataset.storage === 'saved') window.saved = performance.now();
      }).observe(document.documentElement, { attributes: true, attributeFilter: ['data-storage'] });
      document.getElementById('keyboard').addEventListener('keydown', function (event) {
        if (event.key === 'Enter') window.entered = performance.now();
      }, true);""")
    silent = driver.find_element("id", "silent")
    if not silent.is_selected():
        silent.click()
    driver.find_element("id", "trace-file").send_keys(str(trace))
    if not poll(lambda: driver.execute_script("return longest.measured"), 600):
        sys.exit("page_bench: the long replay did not end")
    driver.execute_script("window.prompted = null")
    poll(lambda: driver.execute_script("return window.prompted"), 60)
    longest = driver.execute_script("return longest")
    stored = "return document.documentElement.dataset.storage !== 'saving'"
    poll(lambda: driver.execute_script(stored), 120)

    driver.execute_cdp_cmd("Performance.enable", {})
    answers, tasks, saves = [], [], []
    # A command the history keeps, so that the recovery trace grows by it.
    for _ in range(COMMANDS_AFTER):
        driver.execute_script("window.prompted = null")
        before = task_seconds(driver)
        driver.find_element("id", "keyboard").send_keys("porciento" + Keys.ENTER)
        poll(lambda: driver.execute_script("return window.prompted"), 60)
        time.sleep(0.05)
        poll(lambda: driver.execute_script(stored), 60)
        tasks.append(1000 * (task_seconds(driver) - before))
        answers.append(driver.execute_script("return window.prompted - window.entered"))
        saves.append(driver.execute_script("return window.saved - window.entered"))
    median = lambda figures: sorted(figures)[len(figures) // 2]
    return longest, median(answers), median(tasks), median(saves), i


def main():
    print(f"page: {PAGE.stat().st_size} bytes")
    driver = browser()
    try:
        user_data_dir = driver.capabilities["chrome"]["userDataDir"]
        # Opening to the title's first frame: ?mute starts the program at once.
        firsts = []
        for _ in range(5):
            driver.get(PAGE.as_uri() + "?mute")
            while driver.execute_script("return window.morvandiaTimes.firstFrame") is None:
                time.sleep(0.01)
            firsts.append(driver.execute_script("return window.morvandiaTimes.firstFrame"))
        print(f"opening to the title's first frame: {sorted(firsts)[2]:.0f} ms (median of 5)")

        # Idle at the prompt: only the cursor blinks. An empty page in the
        # same browser shows what the browser costs by itself.
        wait_for(driver, "Comenzar")
        driver.find_element("id", "keyboard").send_keys(Keys.ENTER)
        wait_for(driver, "¿Qué desea hacer?")
        time.sleep(1)
        tasks, everything = idle_percent(driver, user_data_dir)
        print(f"idle at the prompt over {IDLE_S} s: the page's main thread {tasks:.2f}% of a core, "
              f"the whole browser {everything:.2f}%")
        driver.get("about:blank")
        time.sleep(1)
        tasks, everything = idle_percent(driver, user_data_dir)
        print(f"an empty page over {IDLE_S} s: its main thread {tasks:.2f}% of a core, "
              f"the whole browser {everything:.2f}%")
        driver.get(PAGE.as_uri() + "?mute")

        # A silent replay: in the page from "Ejecutando el rastro..." to the
        # greeting after the replay; natively the whole program, from its
        # start to its end.
        with tempfile.TemporaryDirectory() as folder:
            trace = pathlib.Path(folder, "bench.trk")
            lines = [MIX[i % len(MIX)] for i in range(COMMANDS)] + ["terminar"]
            trace.write_bytes("".join(line + "\r\n" for line in lines).encode())
            rates = []
            for _ in range(3):
                # The program appends the lines of one task together; each
                # line's own moment is taken as it is appended.
                driver.execute_script("""
                  window.replayTimes = {};
                  var transcript = document.getElementById('transcript');
                  transcript.appendChild = function (node) {
                    var text = node.textContent;
                    if (text === 'Ejecutando el rastro...') replayTimes.start = performance.now();
                    if (/^Buen(os|as) /.test(text) && replayTimes.start) replayTimes.end = performance.now();
                    return Node.prototype.appendChild.call(this, node);
                  };""")
                silent = driver.find_element("id", "silent")
                if not silent.is_selected():
                    silent.click()
                driver.find_element("id", "trace-file").send_keys(str(trace))
                deadline = time.monotonic() + 120
                while not driver.execute_script("return window.replayTimes.end") and time.monotonic() < deadline:
                    time.sleep(0.02)
                times = driver.execute_script("return window.replayTimes")
                rates.append(COMMANDS / ((times["end"] - times["start"]) / 1000))
            print(f"silent replay of {COMMANDS} commands in the page: {max(rates):.0f} commands/s (best of 3)")
            native = native_rate(trace)
            if native:
                print(f"the same natively (build/src/morvandia --plain): {native:.0f} commands/s (best of 3), "
                      f"{native / max(rates):.1f} times the page's")
            longest, answer, task, saved, commands = long_replay(driver, folder)
            print(f"silent replay of a 20 MB trace ({commands} commands): the page's longest task "
                  f"{longest['task']:.0f} ms, longest time between two frames {longest['gap']:.0f} ms")
            print(f"a command after it, with that history: answered in {answer:.1f} ms, "
                  f"{task:.0f} ms of the page's main thread, in the storage after {saved:.0f} ms "
                  f"(medians of {COMMANDS_AFTER})")
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
