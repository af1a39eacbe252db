#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The game's page in headless Chromium, opened from file:// as a player opens
it: the start screen, the title and menu in the transcript, commands and
their answers, an ending, a trace saved, kept over a reload and replayed, a
trace opened from the page, the canvas read back against the fonts and the
colours, and the English edition, chosen in the address or on the start
screen.

Usage: tests/web/browser_test.py [unittest arguments]; the page is
$MORVANDIA_PAGE, by default build-web/morvandia.html. scripts/test-browser
installs what it needs and runs it."""
import os
import pathlib
import re
import sys
import tempfile
import time
import unittest

# First, as it finds Debian's Selenium for the import after it.
from page_driver import browser, poll, transcript
from selenium.webdriver.common.keys import Keys

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(os.environ.get("MORVANDIA_PAGE", ROOT / "build-web/morvandia.html")).resolve()
TIMEOUT_S = 60


def font_glyphs(path):
    """The 256 glyphs of a font source file, 14 row bytes each: rows drawn
    in "X" and "." or written as hexadecimal bytes."""
    text = re.sub(r"//.*", "", path.read_text())
    drawn = re.findall(r'"([X.]{8})"', text)
    if drawn:
        data = bytes(int(row.replace("X", "1").replace(".", "0"), 2) for row in drawn)
    else:
        data = bytes(int(n, 16) for n in re.findall(r"0x([0-9A-Fa-f]{2})", text))
    assert len(data) == 256 * 14, path
    return [data[i * 14:(i + 1) * 14] for i in range(256)]


def winning_trace():
    text = (ROOT / "tests/support/winning_trace.h").read_text()
    body = text[text.index("kWinningTrace"):]
    body = body[:body.index("};")]
    return [line for line in re.findall(r'^\s*"((?:[^"\\]|\\.)*)",?\s*$', body, re.M)]


# Kept from the document's start: the texts the start notice, a status
# region, held, each change once.
RECORD_NOTICE = """
window.noticeTexts = [];
new MutationObserver(function () {
  var notice = document.getElementById('notice'), texts = window.noticeTexts;
  if (!notice || notice.getAttribute('role') !== 'status') return;
  if (!texts.length || texts[texts.length - 1] !== notice.textContent) texts.push(notice.textContent);
}).observe(document, {childList: true, subtree: true, characterData: true});
"""

PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.driver = browser("--autoplay-policy=no-user-gesture-required")
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads.name})
        # The page may keep its storage for the origin of file://: every test
        # starts with none.
        cls.driver.get(PAGE.as_uri())
        cls.driver.execute_script("indexedDB.deleteDatabase('/morvandia')")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.downloads.cleanup()

    def open(self, query=""):
        self.driver.get(PAGE.as_uri() + query)
        self.seen = 0
        self.wait_until(lambda: self.driver.execute_script("return window.Module && Module.calledRun"))

    def switch_to(self, handle):
        """Goes to the tab `handle`, with its transcript expected from where
        it was last there."""
        self.seen_in = getattr(self, "seen_in", {})
        self.seen_in[self.driver.current_window_handle] = self.seen
        self.driver.switch_to.window(handle)
        self.seen = self.seen_in.get(handle, 0)

    def wait_stored(self):
        self.wait_until(lambda: self.driver.execute_script(
            "return document.documentElement.dataset.storage === 'saved'"), "the storage")

    def lines(self):
        return transcript(self.driver)

    def script(self, script):
        return self.driver.execute_script(script)

    def languages(self):
        """The page's language, its input's and those of the transcript's lines."""
        return self.script("return [document.documentElement.lang, document.getElementById('line').lang,"
                        " Array.from(new Set(Array.from(document.getElementById('transcript').children,"
                        " e => e.lang)))]")

    def editions_offered(self):
        return self.script("return Array.from(document.querySelectorAll('#editions button'))"
                        ".filter(b => b.offsetParent).map(b => b.textContent)")

    def choose_edition(self, name):
        self.assertEqual(self.editions_offered(), [name])
        self.driver.find_element("css selector", "#editions button:not([hidden])").click()

    def notice(self):
        return self.driver.find_element("id", "notice").text

    def wait_until(self, condition, what="the page"):
        result = poll(condition, TIMEOUT_S)
        if result:
            return result
        status = self.driver.find_element("id", "status").text
        self.fail(f"waited in vain for {what}; the page says {status!r}; transcript:\n" +
                  "\n".join(self.lines()[-40:]))

    def expect(self, text):
        """Waits for a transcript line holding `text` after the last one
        expected; returns the lines from there to it."""
        def found():
            lines = self.lines()
            for index in range(self.seen, len(lines)):
                if text in lines[index]:
                    seen, self.seen = self.seen, index + 1
                    return lines[seen:index + 1]
            return None
        return self.wait_until(found, repr(text))

    def type(self, keys):
        self.driver.find_element("id", "keyboard").send_keys(keys)

    def command(self, line, until="¿Qué desea hacer?"):
        """Types a line at the prompt; returns the answer's lines, up to the
        next prompt or the line holding `until`."""
        self.type(line + Keys.ENTER)
        self.expect("► " + line)
        return self.expect(until)[:-1]

    def start_game(self):
        self.expect("Comenzar")
        self.type(Keys.ENTER)
        self.expect("Inicializando la morvandia...")
        self.expect("¿Qué desea hacer?")

    def screen_text(self):
        """The canvas read back: every cell two colours of the palette whose
        pattern is a glyph of the console font; the rows as text."""
        pixels = self.driver.execute_script(
            "return Array.from(document.getElementById('screen').getContext('2d')"
            ".getImageData(0, 0, 640, 350).data)")
        glyphs = font_glyphs(ROOT / "src/console/console_font_glyphs.inc")
        codes = {}
        for code in list(range(0x20, 0x100)) + list(range(0x20)):
            codes.setdefault(glyphs[code], code)
        rows, strays = [], 0
        for row in range(25):
            text = ""
            for column in range(80):
                colors, bits = [], []
                for y in range(14):
                    line = 0
                    for x in range(8):
                        at = ((row * 14 + y) * 640 + column * 8 + x) * 4
                        color = (pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2]
                        self.assertIn(color, PALETTE, f"cell {column},{row}")
                        if color not in colors:
                            colors.append(color)
                        line = line << 1 | (color != colors[0])
                    bits.append(line)
                self.assertLessEqual(len(colors), 2, f"cell {column},{row}")
                # The first colour met may be either the background or the
                # foreground: a glyph or its inverse.
                pattern, inverse = bytes(bits), bytes(b ^ 0xFF for b in bits)
                code = codes.get(pattern, codes.get(inverse))
                if code is None:
                    strays += 1  # the cursor's cell
                    code = ord("?")
                text += bytes([code]).decode("cp437")
            rows.append(text)
        self.assertLessEqual(strays, 1)
        return rows

    def test_a_game_from_the_start_screen_to_its_end_and_a_new_one(self):
        self.open()
        notice = self.driver.find_element("id", "notice")
        self.assertEqual(notice.text, "Pulse una tecla para empezar")
        time.sleep(0.5)
        self.assertEqual(self.lines(), [], "the program waits for the first key")
        self.type("x")
        self.expect("Viejo dicho")  # the title
        self.start_game()
        self.assertIn("No le comprendo.", self.command("¿bailar con ñandúes?"))
        answer = self.command("abrir puerta")
        self.assertTrue(answer, "an answer")
        self.assertTrue(any("¿Qué desea hacer?" in row for row in self.screen_text()))
        self.type("terminar" + Keys.ENTER)
        self.expect("Su entierro se efectuará el próximo domingo")
        self.expect("¿Desea salvar su rastro (S/N)?")
        self.type("n")
        self.expect("Para seguir con esta partida: pulse «Continuar partida»")
        self.expect("El programa ha terminado")
        self.assertIn("El programa ha terminado", notice.text)
        self.type(" ")
        self.expect("Comenzar")
        self.assertFalse(notice.is_displayed())
        # The game that ended without a save goes on from where it was.
        self.driver.find_element("id", "continue").click()
        self.expect("Usted se encuentra en una habitación para huéspedes.")
        self.expect("¿Qué desea hacer?")
        self.assertIn("Usted sale a un pasillo deslumbrante de mármol blanco.", self.command("atravesar puerta"))

    def test_the_address_asks_for_the_english_edition_of_the_page_and_the_game(self):
        self.open("?lang=en")
        self.wait_until(lambda: self.notice() == "Press a key to start", "the start notice")
        self.assertEqual(self.languages(), ["en", "en", []])
        self.assertEqual(self.editions_offered(), ["Español"])
        self.assertEqual(self.driver.find_element("id", "controls").text.split("\n"),
                         ["Text view", "Full screen", "Mute", "Open trace…", "Play without showing it (/I)",
                          "Download trace", "Continue game"])
        self.assertEqual(self.driver.find_element("id", "keyboard").get_dom_attribute("aria-label"),
                         "The game's keyboard: type your commands here")
        self.type("x")
        self.expect("Flight from the Fortress")
        self.expect("Advice")
        self.type(Keys.ENTER)
        self.expect("Initializing Morvandia...")
        self.expect("What do you want to do?")
        self.driver.find_element("id", "download").click()
        self.assertEqual(self.driver.find_element("id", "status").text,
                         "No trace to download: the game has no commands yet.")
        self.assertIn("Ok.", self.command("open door", "What do you want to do?"))
        self.assertTrue(any("What do you want to do?" in row for row in self.screen_text()))
        self.type("end" + Keys.ENTER)
        self.expect("Do you want to save your trace (Y/N)?")
        self.type("n")
        self.expect('To go on with this game: press "Continue game"')
        self.expect("The program has ended. Press a key to start a new game.")
        self.assertIn("The program has ended.", self.notice())
        self.assertEqual(self.languages(), ["en", "en", ["en"]])

    def test_the_edition_chosen_on_the_start_screen_is_kept_and_a_game_goes_on_in_it(self):
        try:
            self.open()
            self.wait_until(lambda: self.notice() == "Pulse una tecla para empezar", "the start notice")
            self.type("x")
            self.start_game()
            self.command("abrir puerta")
            self.type("terminar" + Keys.ENTER)
            self.expect("¿Desea salvar su rastro (S/N)?")
            self.type("n")
            self.expect("El programa ha terminado")
            # The notice stays, with the program's lines as they were and the page's own in English.
            self.choose_edition("English")
            self.assertEqual(self.notice().split("\n")[-2:],
                             ["Para seguir con esta partida: pulse «Continuar partida»",
                              "The program has ended. Press a key to start a new game."])
            self.assertEqual(self.languages(), ["en", "en", ["es"]])
            self.assertEqual(self.editions_offered(), ["Español"])
            # Kept over a reload; the Spanish game goes on in English.
            self.open()
            self.wait_until(lambda: self.notice() == "Press a key to start", "the start notice")
            self.driver.find_element("id", "continue").click()
            self.expect("You are in a guest room.")
            self.expect("What do you want to do?")
            # The address wins over the edition kept, and gives way to one chosen on the page.
            self.open("?lang=es&vista=pantalla")
            self.wait_until(lambda: self.notice() == "Pulse una tecla para empezar", "the start notice")
            self.choose_edition("English")
            self.assertEqual(self.notice(), "Press a key to start")
            self.assertEqual(self.script("return location.search"), "?vista=pantalla")
            self.choose_edition("Español")
            self.open()
            self.assertEqual(self.notice(), "Pulse una tecla para empezar")
            self.assertEqual(self.languages()[:2], ["es", "es"])
        finally:
            self.script("localStorage.removeItem('morvandia.idioma')")

    def test_both_editions_have_the_same_page_words(self):
        self.open()
        es, en, marked = self.script(
            "return [morvandiaWords.es, morvandiaWords.en, Array.from(document.querySelectorAll("
            "'[data-words], [data-words-label]'), e => e.dataset.words || e.dataset.wordsLabel)]")
        self.assertEqual(sorted(es), sorted(en))
        self.assertLessEqual(set(marked), set(es), "the words the page's markup names")
        for key in es:
            self.assertTrue(es[key] and en[key], key)
            self.assertEqual(es[key].count("{}"), en[key].count("{}"), key)

    def test_the_start_notice_is_said_once_the_page_can_start(self):
        recorder = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_NOTICE})
        try:
            for query, said in (("", ["Pulse una tecla para empezar"]), ("?lang=en", ["Press a key to start"]),
                                ("?mute", [])):
                with self.subTest(query=query):
                    self.open(query)
                    if said:
                        self.wait_until(lambda: self.notice(), "the start notice")
                    else:
                        self.expect("Viejo dicho")
                    time.sleep(0.5)
                    # Empty in the document; the page says it once a key can start the game.
                    self.assertEqual(self.script("return window.noticeTexts"), [""] + said)
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": recorder["identifier"]})

    def test_a_saved_trace_is_kept_over_a_reload_and_replayed(self):
        self.open("?mute")
        self.start_game()
        commands = ["abrir puerta", "atravesar puerta"]
        # The recovery traces in the page's state folder, each with its file's identity.
        traces = ("return Object.fromEntries(FS.readdir('.estado/morvandia')"
                  ".filter(n => /^partida-.*[.]trk$/.test(n)).map(n => [n, FS.stat('.estado/morvandia/' + n).ino]))")
        before = self.driver.execute_script(traces)
        kept = []
        for line in commands:
            self.command(line)
            kept.append(self.driver.execute_script(traces))
        [ours] = set(kept[0]) - set(before)
        self.assertEqual(kept[1][ours], kept[0][ours], "a command adds to the recovery trace, not writes it anew")
        self.driver.find_element("id", "download").click()
        download = pathlib.Path(self.downloads.name, "TRAVEL.TRK")
        self.wait_until(download.exists, "the download")
        self.wait_until(lambda: download.read_bytes() == b"abrir puerta\r\natravesar puerta\r\n",
                        "the downloaded trace")
        self.command("salvar", "¿Nombre del fichero rastro?")
        self.assertEqual(self.command("prueba.trk"), [""])
        self.wait_stored()
        self.open("?mute")
        self.start_game()
        self.command("ejecutar", "¿Nombre del fichero rastro?")
        replay = self.command("prueba.trk")
        self.assertNotIn("Fichero rastro no encontrado.", replay)
        self.assertTrue(all(any(line in shown for shown in replay) for line in commands), replay)

    def test_a_long_recovery_trace_added_to_is_kept_whole_over_a_reload(self):
        self.driver.execute_script("indexedDB.deleteDatabase('/morvandia')")
        self.open("?mute")
        self.expect("Viejo dicho")
        self.driver.find_element("id", "silent").click()
        with tempfile.TemporaryDirectory() as folder:
            trace = pathlib.Path(folder, "largo.trk")
            trace.write_bytes(b"porciento\r\n" * 10_000)  # larger than what the storage keeps in one piece
            self.driver.find_element("id", "trace-file").send_keys(str(trace))
            self.expect("Ejecutando el rastro...")
            self.expect("¿Qué desea hacer?")
        self.command("abrir puerta")
        self.command("ir puerta")
        self.wait_stored()
        self.open("?mute")
        self.driver.find_element("id", "continue").click()
        self.expect("Usted se encuentra en el pasillo.")
        self.expect("¿Qué desea hacer?")

    def test_a_long_replay_leaves_the_page_free_and_tells_how_far_it_has_come(self):
        def status():
            return self.driver.find_element("id", "status").text

        def greeted(lines):
            return any(re.match(r"Buen(os|as) ", line) for line in lines)

        self.open("?mute")
        self.expect("Viejo dicho")
        self.driver.find_element("id", "silent").click()
        with tempfile.TemporaryDirectory() as folder:
            long_trace, short_trace = pathlib.Path(folder, "largo.trk"), pathlib.Path(folder, "corto.trk")
            long_trace.write_bytes(b"porciento\r\n" * 600_000)
            short_trace.write_bytes(b"abrir puerta\r\n")
            # Ctrl+C ends it, long before its end.
            self.driver.find_element("id", "trace-file").send_keys(str(long_trace))
            self.expect("Ejecutando el rastro...")
            self.wait_until(lambda: re.fullmatch(r"Reproduciendo el rastro: \d+ %", status()), "the progress")
            self.type(Keys.CONTROL + "c")
            self.assertFalse(greeted(self.expect("Ctrl+Break presionado")), "the replay was cut short")
            self.expect("El programa ha terminado")
            self.assertEqual(status(), "Rastro abierto: largo.trk")
            # Another trace opened meanwhile is replayed at once.
            self.driver.find_element("id", "trace-file").send_keys(str(long_trace))
            self.expect("Ejecutando el rastro...")
            self.wait_until(lambda: "Reproduciendo el rastro:" in status(), "the progress")
            self.driver.find_element("id", "trace-file").send_keys(str(short_trace))
            self.assertFalse(greeted(self.expect("Ejecutando el rastro...")), "the long replay was cut short")
            self.expect("¿Qué desea hacer?")
            self.assertEqual(status(), "Rastro abierto: corto.trk")

    def test_continuing_takes_the_game_that_ended_last_and_never_a_running_one(self):
        self.driver.execute_script("indexedDB.deleteDatabase('/morvandia')")  # a fresh profile
        self.open("?mute")
        self.start_game()
        self.command("abrir puerta")
        self.command("ir puerta")  # in the corridor
        self.wait_stored()
        self.open("?mute")  # that game is left
        self.start_game()
        self.command("abrir puerta")
        self.type("terminar" + Keys.ENTER)
        self.expect("¿Desea salvar su rastro (S/N)?")
        self.type("n")
        self.expect("El programa ha terminado")
        self.driver.find_element("id", "continue").click()
        self.expect("Usted se encuentra en una habitación para huéspedes.")
        self.expect("¿Qué desea hacer?")
        self.wait_stored()
        # While this tab plays that game, another tab goes on with the other one, and again with it
        # after it left it unplayed.
        tab_a = self.driver.current_window_handle
        self.driver.switch_to.new_window("window")
        try:
            self.open("?mute")
            for _ in range(2):
                self.driver.find_element("id", "continue").click()
                self.expect("Usted se encuentra en el pasillo.")
                self.expect("¿Qué desea hacer?")
        finally:
            self.driver.close()
            self.driver.switch_to.window(tab_a)

    def test_two_tabs_keep_each_others_files(self):
        self.open("?mute")
        tab_a = self.driver.current_window_handle
        self.driver.switch_to.new_window("window")
        tab_b = self.driver.current_window_handle
        try:
            # B has read the storage before A stores anything.
            self.open("?mute")
            self.switch_to(tab_a)
            self.start_game()
            self.command("abrir puerta")
            self.command("salvar", "¿Nombre del fichero rastro?")
            self.command("partida_a.trk")
            self.command("atravesar puerta")  # kept in A's recovery trace
            self.wait_stored()

            self.switch_to(tab_b)
            self.start_game()
            self.command("abrir puerta")
            self.wait_stored()
            # B's next run sees what A stored.
            self.type("terminar" + Keys.ENTER)
            self.expect("¿Desea salvar su rastro (S/N)?")
            self.type("s")
            self.expect("El programa ha terminado")
            self.type(" ")
            self.start_game()
            self.command("ejecutar", "¿Nombre del fichero rastro?")
            self.assertNotIn("Fichero rastro no encontrado.", self.command("partida_a.trk"))
            self.type("terminar" + Keys.ENTER)
            self.expect("¿Desea salvar su rastro (S/N)?")
            self.type("s")
            self.expect("El programa ha terminado")
            self.wait_stored()
        finally:
            self.driver.close()
            self.driver.switch_to.window(tab_a)

        # A, loaded again, has its saved game and its game to go on with.
        self.open("?mute")
        self.driver.find_element("id", "continue").click()
        self.expect("Usted se encuentra en el pasillo.")
        self.expect("¿Qué desea hacer?")
        self.command("ejecutar", "¿Nombre del fichero rastro?")
        self.assertNotIn("Fichero rastro no encontrado.", self.command("partida_a.trk"))

    def test_a_winning_trace_opened_from_the_page_plays_silently_to_the_epilogue(self):
        # Opened while the title still runs: that run ends for the new one.
        self.open("?mute")
        self.expect("Viejo dicho")
        with tempfile.TemporaryDirectory() as folder:
            trace = pathlib.Path(folder, "ganar.trk")
            trace.write_bytes("".join(line + "\r\n" for line in winning_trace()).encode("utf-8"))
            self.driver.find_element("id", "silent").click()
            self.driver.find_element("id", "trace-file").send_keys(str(trace))
            self.expect("Ejecutando el rastro...")
            during = self.expect("¡Ha logrado salir de la Morvandia!")
            self.assertFalse(any(line.startswith("► ") for line in during), "a silent replay")
            self.expect("EPILOGO")
            self.type(" ")
            self.expect("¿Desea salvar su rastro (S/N)?")
            self.type("n")
            self.expect("El programa ha terminado")


if __name__ == "__main__":
    unittest.main(verbosity=2)
