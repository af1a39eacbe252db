#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The game's page as a phone plays it: Chromium's mobile emulation with
touch, in portrait (390x844) and landscape (844x390) at a device scale
factor of 3, the on-screen keyboard's text as the DevTools protocol
delivers it (whole text, a word composed letter by letter, Backspace as a
deletion). In the text view: the start, the help, the first commands of the
winning trace with their answers as the desktop page gives them, undo, the
read back, the end by buttons, the layout with and without the keyboard
open; in the picture view: the same typing, taps on the menu and the help's
"ESC"; the view chosen, switched and kept; the text view in English.

Usage: tests/web/phone_test.py [unittest arguments]; the page is
$MORVANDIA_PAGE, by default build-web/morvandia.html. scripts/test-browser
runs it after the desktop test."""
import os
import pathlib
import unittest

# First, as it finds Debian's Selenium for the imports after it.
from page_driver import browser, phone, poll, record_awaited, transcript
from browser_test import winning_trace
from selenium.webdriver.common.keys import Keys

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = pathlib.Path(os.environ.get("MORVANDIA_PAGE", ROOT / "build-web/morvandia.html")).resolve()
TIMEOUT_S = 60
PORTRAIT, LANDSCAPE = (390, 844), (844, 390)
PROMPT = "¿Qué desea hacer?"
COMMANDS = winning_trace()[:20]
# The command typed with one letter too many, taken back with Backspace,
# and the one entered by a line break typed after it.
MISTYPED, LINE_BREAK = 4, 6
# The page's lines of the answer to each command, after its echo up to the
# next prompt, as the desktop page gives them (setUpModule).
reference = []
UNDO = "deshacer"


def setUpModule():
    driver = browser()
    try:
        driver.get(PAGE.as_uri() + "?mute")
        keyboard = driver.find_element("id", "keyboard")
        if not poll(lambda: "Comenzar" in "".join(transcript(driver)), TIMEOUT_S):
            raise AssertionError("no menu on the desktop page")
        keyboard.send_keys(Keys.ENTER)
        if not poll(lambda: PROMPT in transcript(driver), TIMEOUT_S):
            raise AssertionError("no prompt on the desktop page")
        for line in COMMANDS + [UNDO]:
            before = len(transcript(driver))
            keyboard.send_keys(line + Keys.ENTER)
            lines = poll(lambda: transcript(driver)[before:] if PROMPT in transcript(driver)[before:] else None,
                         TIMEOUT_S)
            if not lines or "► " + line not in lines:
                raise AssertionError(f"no answer to {line!r} on the desktop page")
            reference.append(lines[lines.index("► " + line) + 1:lines.index(PROMPT)])
    finally:
        driver.quit()


class Phone:
    """One phone's browser on the page, played by touch."""

    def __init__(self, test, size, query=""):
        self.test, self.size = test, size
        self.driver = phone(*size)
        self.open(query)

    def open(self, query=""):
        self.driver.get(PAGE.as_uri() + query)
        self.seen = 0
        self.wait_until(lambda: self.run("return window.Module && Module.calledRun && Module.page"))
        # What the program told the page it waits for, kept for the taps on
        # the picture.
        record_awaited(self.driver)

    def quit(self):
        self.driver.quit()

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def cdp(self, command, parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def wait_until(self, condition, what="the page"):
        result = poll(condition, TIMEOUT_S)
        if not result:
            self.test.fail(f"waited in vain for {what} at {self.size}; transcript:\n" +
                           "\n".join(transcript(self.driver)[-30:]))
        return result

    def expect(self, text):
        """Waits for a line holding `text` after the last one expected;
        returns the lines from there to it."""
        def found():
            lines = transcript(self.driver)
            for index in range(self.seen, len(lines)):
                if text in lines[index]:
                    seen, self.seen = self.seen, index + 1
                    return lines[seen:index + 1]
            return None
        return self.wait_until(found, repr(text))

    def tap(self, x, y):
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap_element(self, element):
        left, top, width, height = self.run(
            "var r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height]", element)
        self.test.assertGreater(width * height, 0, "a tap on something shown")
        self.tap(left + width / 2, top + height / 2)

    def buttons(self):
        """The labels of the buttons shown for what the game waits for."""
        return self.run("return Array.from(document.querySelectorAll('#choices:not([hidden]) button'),"
                        " b => b.textContent)")

    def press(self, label):
        """Taps the button so labelled, once it is shown in the entry."""
        self.wait_until(lambda: label in self.buttons() or label in self.commands(), repr(label))
        self.tap_element(self.run(
            "return Array.from(document.querySelectorAll('#entry button'))"
            ".find(b => b.textContent === arguments[0] && b.offsetParent)", label))

    def commands(self):
        """The labels of the command buttons shown beside the input."""
        return self.run("return Array.from(document.querySelectorAll('#commands button'))"
                        ".filter(b => b.offsetParent).map(b => b.textContent)")

    def inert(self, label):
        return self.run("return Array.from(document.querySelectorAll('#choices button'))"
                        ".find(b => b.textContent === arguments[0]).getAttribute('aria-disabled') === 'true'",
                        label)

    # The on-screen keyboard's ways of typing into the focused field.
    def insert(self, text):
        self.cdp("Input.insertText", {"text": text})

    def compose(self, text):
        """Each word composed letter by letter and then committed whole, as
        Gboard does; the blanks typed between them."""
        for index, word in enumerate(text.split(" ")):
            if index:
                self.insert(" ")
            for length in range(1, len(word) + 1):
                self.cdp("Input.imeSetComposition",
                         {"text": word[:length], "selectionStart": length, "selectionEnd": length})
            self.insert(word)

    def backspace(self):
        """A soft keyboard's Backspace: a keydown it does not name, then the
        deletion."""
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": "Unidentified", "windowsVirtualKeyCode": 229})
            if kind == "rawKeyDown":
                self.run("document.execCommand('delete')")

    def key(self, name, code):
        """A key of a keyboard that has it."""
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": name, "code": name,
                                                "windowsVirtualKeyCode": code})

    def line(self):
        return self.run("return document.getElementById('line').value")

    def enter(self):
        for kind in ("keyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                "windowsVirtualKeyCode": 13, **({"text": "\r"} if kind == "keyDown"
                                                                                 else {})})

    def type_command(self, index, line):
        """Types the command into the focused field, each second one
        composed, the mistyped one corrected, and enters it (Enter, or a
        line break typed); returns its answer once the next prompt is
        there."""
        if index % 2:
            self.compose(line)
        else:
            self.insert(line)
        if index == MISTYPED:
            self.insert("x")
            self.backspace()
        if index == LINE_BREAK:
            self.insert("\n")
        else:
            self.enter()
        self.expect("► " + line)
        return self.expect(PROMPT)[:-1]

    def play_commands(self):
        for index, line in enumerate(COMMANDS):
            self.test.assertEqual(self.type_command(index, line), reference[index], line)

    def keyboard_open(self, opened):
        """The on-screen keyboard opened (the visible height cut to 45%) or
        closed."""
        width, height = self.size
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": int(height * 0.45) if opened else height, "deviceScaleFactor": 3,
                  "mobile": True})
        self.wait_until(lambda: self.run("return new Promise(r => requestAnimationFrame(() => "
                                         "requestAnimationFrame(() => r(true))))"))

    def layout(self):
        """Where things are: the visible height, the page's width and
        scrolled width, the input's and the newest line's rectangles, the
        lines' font size, and the buttons and fields shown smaller than a
        finger."""
        return self.run("""
          var log = document.getElementById('transcript');
          var lines = Array.from(log.children).filter(e => e.textContent.trim());
          var last = lines[lines.length - 1].getClientRects();
          var rect = r => [r.top, r.bottom];
          var small = Array.from(document.querySelectorAll('button, label, input, #line'))
              .filter(e => e.offsetParent && e.type !== 'file' && e.type !== 'checkbox')
              .filter(e => { var r = e.getBoundingClientRect(); return r.width < 44 || r.height < 44; })
              .map(e => e.id || e.textContent);
          return {height: visualViewport.height, width: innerWidth,
                  scrolled: Math.max(document.documentElement.scrollWidth,
                                     innerWidth + log.scrollWidth - log.clientWidth),
                  input: rect(document.getElementById('line').getBoundingClientRect()),
                  newest: rect(last[last.length - 1]), font: parseFloat(getComputedStyle(lines[0]).fontSize),
                  small: small, logs: document.querySelectorAll('[role=log]').length};""")

    def check_layout(self):
        layout = self.layout()
        self.test.assertLessEqual(layout["scrolled"], layout["width"], "no sideways scrolling")
        self.test.assertGreaterEqual(layout["font"], 16)
        self.test.assertEqual(layout["small"], [], "touch targets of 44 CSS pixels")
        self.test.assertEqual(layout["logs"], 1)
        for name in ("input", "newest"):
            top, bottom = layout[name]
            self.test.assertGreaterEqual(top, 0, name)
            self.test.assertLessEqual(bottom, layout["height"] + 0.5, name)
        return layout

    def start_game_by_taps(self):
        """From the start: the start button, the help by its menu entry,
        a page forward and back, back to the menu and "Comenzar"."""
        self.press("Empezar")
        self.expect("Comenzar")
        self.press("Consejos")
        self.wait_until(lambda: "Siguiente" in self.buttons(), "the help's buttons")
        self.test.assertTrue(self.inert("Anterior"), "the help's first page")
        self.press("Siguiente")
        self.wait_until(lambda: not self.inert("Anterior"), "the second page")
        self.press("Anterior")
        self.wait_until(lambda: self.inert("Anterior"), "the first page again")
        self.press("Volver")
        self.press("Comenzar")
        self.expect(PROMPT)


class TextViewTest(unittest.TestCase):
    def test_a_game_by_touch_and_the_phone_keyboard(self):
        for size in (PORTRAIT, LANDSCAPE):
            with self.subTest(size=size):
                player = Phone(self, size)
                try:
                    self.play_in_the_text_view(player)
                finally:
                    player.quit()

    def play_in_the_text_view(self, player):
        self.assertTrue(player.run("return document.body.classList.contains('text-view')"),
                        "the text view where the pointer is coarse")
        player.start_game_by_taps()
        player.tap_element(player.run("return document.getElementById('line')"))
        player.play_commands()
        # Up recalls the game's commands, only those that begin as typed if
        # anything is.
        player.key("ArrowUp", 38)
        player.wait_until(lambda: player.line() == COMMANDS[-1], "the last command recalled")
        player.key("Escape", 27)
        self.assertEqual(player.line(), "")
        player.insert("tomar")
        player.key("ArrowUp", 38)
        recalled = [line for line in COMMANDS if line.startswith("tomar")][-1]
        player.wait_until(lambda: player.line() == recalled, repr(recalled))
        player.key("Escape", 27)
        player.check_layout()
        player.keyboard_open(True)
        layout = player.check_layout()
        self.assertLess(layout["height"], player.size[1] / 2)
        player.keyboard_open(False)

        player.press("Deshacer")
        player.expect("► " + UNDO)
        self.assertEqual(player.expect(PROMPT)[:-1], reference[len(COMMANDS)])
        player.press("Texto anterior")
        player.expect("Texto de la partida")
        self.assertEqual(player.buttons(), ["Anterior", "Siguiente", "Volver"])
        player.press("Volver")
        player.wait_until(lambda: player.commands(), "the input again")
        player.press("Terminar")
        player.expect("¿Desea salvar su rastro (S/N)?")
        player.press("No")
        player.expect("El programa ha terminado")
        player.wait_until(lambda: "Empezar una partida nueva" in player.buttons(), "a new game offered")


class PictureViewTest(unittest.TestCase):
    def test_taps_on_the_picture_and_the_phone_keyboard_in_its_field(self):
        player = Phone(self, PORTRAIT, "?vista=pantalla")
        try:
            self.assertFalse(player.run("return document.body.classList.contains('text-view')"))
            screen = player.run("return document.getElementById('screen')")
            player.tap_element(screen)
            player.expect("Comenzar")
            self.tap_cells(player, "menu", lambda detail: detail["entries"][2])  # Consejos
            player.wait_until(lambda: player.run("return window.awaited[0] === 'pager'"), "the help")
            self.tap_cells(player, "pager", lambda detail: detail["escape"])
            player.wait_until(lambda: player.run("return window.awaited[0] === 'menu'"), "the menu again")
            self.tap_cells(player, "menu", lambda detail: detail["entries"][0])  # Comenzar
            player.expect(PROMPT)
            self.assertEqual(player.run("return document.activeElement.id"), "keyboard")
            player.play_commands()
            # The picture fits above the keyboard.
            player.keyboard_open(True)
            bottom = player.run("return document.getElementById('screen').getBoundingClientRect().bottom")
            self.assertLessEqual(bottom, player.size[1] * 0.45 + 0.5)
        finally:
            player.quit()

    def tap_cells(self, player, kind, cells_of):
        """Taps the middle of the cells that the program's notice of `kind`
        gives, through the canvas's place on the page."""
        awaited = player.wait_until(lambda: player.run(
            "return window.awaited && window.awaited[0] === arguments[0] && window.awaited[1]", kind), kind)
        cells = cells_of(awaited)
        left, top, width, height = player.run(
            "var r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height]")
        player.tap(left + (cells["column"] - 1 + cells["width"] / 2) * 8 * width / 640,
                   top + (cells["row"] - 0.5) * 14 * height / 350)


class EditionTest(unittest.TestCase):
    def test_the_text_view_in_english_answers_with_the_keys_the_game_takes(self):
        player = Phone(self, PORTRAIT, "?lang=en")
        try:
            player.press("Start")
            player.expect("Advice")
            player.press("Advice")
            player.wait_until(lambda: "Next" in player.buttons(), "the help's buttons")
            self.assertEqual(player.buttons(), ["Previous", "Next", "Back"])
            player.press("Back")
            player.press("Start")
            player.expect("What do you want to do?")
            player.wait_until(lambda: player.commands() == ["Earlier text", "Undo", "End"], "the commands")
            line = player.run("return document.getElementById('line')")
            self.assertEqual([line.get_dom_attribute("lang"), line.get_dom_attribute("aria-label")], ["en", "Command"])
            player.tap_element(line)
            player.insert("open door")
            player.enter()
            player.expect("► open door")
            player.expect("What do you want to do?")
            player.press("Undo")
            player.expect("► undo")
            player.expect("What do you want to do?")
            player.press("End")
            player.expect("Do you want to save your trace (Y/N)?")
            self.assertEqual(player.buttons(), ["Yes", "No"])
            player.press("Yes")  # Y, not the Spanish edition's S
            player.expect("► Yes")
            player.expect("The program has ended. Press a key to start a new game.")
            player.wait_until(lambda: player.buttons() == ["Start a new game", "Continue game"], "a new game offered")
            # Spanish chosen on that screen: the page's words follow at once.
            player.check_layout()
            player.tap_element(player.run("return document.querySelector('#editions button:not([hidden])')"))
            player.wait_until(lambda: player.buttons() == ["Empezar una partida nueva", "Continuar partida"],
                              "the buttons in Spanish")
            self.assertEqual(player.run("return document.documentElement.lang"), "es")
        finally:
            player.quit()


class ViewChoiceTest(unittest.TestCase):
    def test_the_view_is_switched_with_the_game_where_it_is_and_kept(self):
        player = Phone(self, PORTRAIT)
        try:
            player.press("Empezar")
            player.press("Comenzar")
            player.expect(PROMPT)
            player.tap_element(player.run("return document.getElementById('line')"))
            # At the question for a file's name the input offers no commands.
            player.insert("salvar")
            player.enter()
            player.expect("¿Nombre del fichero rastro?")
            player.wait_until(lambda: player.commands() == ["Texto anterior"], "no commands")
            player.insert("prueba.trk")
            player.enter()
            player.expect(PROMPT)
            player.wait_until(lambda: player.commands() == ["Texto anterior", "Deshacer", "Terminar"], "commands")
            # Half a command in the input; the rest in the picture's field.
            head, tail = COMMANDS[0].split(" ", 1)
            player.insert(head)
            player.tap_element(player.run("return document.getElementById('menu-button')"))
            player.tap_element(player.run("return document.getElementById('view')"))
            self.assertFalse(player.run("return document.body.classList.contains('text-view')"))
            self.assertEqual(player.run("return document.activeElement.id"), "keyboard")
            player.insert(" " + tail)
            player.enter()
            player.expect("► " + COMMANDS[0])
            self.assertEqual(player.expect(PROMPT)[:-1], reference[0])
            # The choice is kept, and the address's wins.
            for query, text_view in (("", False), ("?vista=texto", True), ("?vista=pantalla", False)):
                player.open(query)
                self.assertEqual(player.run("return document.body.classList.contains('text-view')"), text_view,
                                 query)
        finally:
            player.quit()

    def test_a_computer_shows_the_picture_unless_asked(self):
        driver = browser()
        try:
            for query, text_view in (("", False), ("?vista=texto", True)):
                driver.get(PAGE.as_uri() + query)
                self.assertEqual(driver.execute_script("return document.body.classList.contains('text-view')"),
                                 text_view, query)
        finally:
            driver.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
