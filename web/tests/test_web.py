"""The page in headless Chromium (make test-web):

    /usr/bin/python3 web/tests/test_web.py BUILD-WEB MESTUL-CLI

- window.mestul's forms, analyze, type and pronounce give what mestul-cli
  prints with --json, object for object, over every predicate of
  data/exam2.stm and every word of its forms, and the same errors;
- keys typed into the page are drawn as their syllables' cells, crisp at
  device pixel ratios 1 and 2; a typed predicate's 全活用表 and a typed
  form's analysis are drawn;
- a drill with a wrong answer, its record file read by mestul-cli, kept
  across a reload, exported and imported; 今日の復習;
- the page loaded again with its server gone (offline), and spoken where
  the browser has a Korean voice.
"""
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD_WEB = "build-web"
CLI = os.path.join("build", "cli", "mestul-cli")
PARTS = {"動詞": 1, "形容詞": 2, "存在詞": 3, "指定詞": 4}


def cli(*args, lines=None):
    """mestul-cli's standard output (a batch when `lines` is given) and its standard error."""
    done = subprocess.run([CLI, *args], input="".join(f"{line}\n" for line in lines) if lines is not None else None,
                          capture_output=True, text=True)
    return done.stdout, done.stderr


def canonical(text):
    """One JSON value as text with its keys in their order and no blanks."""
    return json.dumps(json.loads(text), ensure_ascii=False, separators=(",", ":"))


def exam_predicates():
    """(base, part of speech) of every entry of data/exam2.stm, the base as compatibility jamo."""
    out, _ = cli("exercises", "--json", os.path.join(ROOT, "data", "exam2.stm"))
    predicates = []
    for entry in json.loads(out)["entries"]:
        part = next(number for prefix, number in PARTS.items() if entry["categoryName"].startswith(prefix))
        predicates.append((entry["stem"] + "ㄷㅏ", part))
    return predicates


class ScriptInterfaceIsTheCli(unittest.TestCase):
    """The page's answers are mestul-cli's, line for line."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(BUILD_WEB).__enter__()
        cls.browser.open()
        cls.predicates = exam_predicates()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)

    def page(self, call, values):
        """JSON.stringify(call(value)) for each value in the page; a thrown error as a batch of
        mestul-cli reports it, {"input": the word, "error": message}."""
        return self.browser.run(
            "const call = new Function('v', 'return ' + arguments[0]);"
            "return arguments[1].map((v) => { try { return JSON.stringify(call(v)); } catch (e) {"
            " return JSON.stringify({input: Array.isArray(v) ? v[0] : v, error: e.message}); } });", call, values)

    def assertSameLines(self, cli_lines, page_lines, what):
        self.assertEqual(len(cli_lines), len(page_lines), what)
        for number, (expected, got) in enumerate(zip(cli_lines, page_lines)):
            if canonical(expected) != canonical(got):
                self.fail(f"{what}, answer {number}:\n  mestul-cli {expected}\n  page       {got}")

    def forms_of_all(self):
        """{(base, part): forms JSON text} from mestul-cli, and the page's the same."""
        by_part = {}
        for base, part in self.predicates:
            by_part.setdefault(part, []).append(base)
        answers = []
        for part, bases in sorted(by_part.items()):
            out, _ = cli("forms", "--pos", str(part), "--json", "-", lines=bases)
            page = self.page("mestul.forms(v[0], v[1])", [[base, part] for base in bases])
            answers.append((part, out.splitlines(), page))
        return answers

    def test_forms_of_every_exam_predicate(self):
        self.assertGreater(len(self.predicates), 200)
        for part, cli_lines, page_lines in self.forms_of_all():
            self.assertSameLines(cli_lines, page_lines, f"forms --pos {part}")

    def words_of_forms(self):
        words = []
        for _, cli_lines, _ in self.forms_of_all():
            for line in cli_lines:
                for form in json.loads(line)["forms"]:
                    words.extend(form["words"])
        return list(dict.fromkeys(words))

    def test_analysis_of_every_word_of_the_forms(self):
        words = self.words_of_forms()
        self.assertGreater(len(words), 1000)
        out, _ = cli("analyze", "--kind", "any", "--json", "-", lines=words)
        # mestul-cli prints one line per reading, the page an array per word:
        # the page's arrays one after the other are the CLI's lines.
        page = []
        for answer in map(json.loads, self.page("mestul.analyze(v)", words)):
            page.extend(json.dumps(line, ensure_ascii=False) for line in (answer if isinstance(answer, list) else [answer]))
        self.assertSameLines(out.splitlines(), page, "analyze --kind any")

    def test_pronunciation_of_every_word_of_the_forms(self):
        words = list(dict.fromkeys(part for word in self.words_of_forms() for part in word.split(" ")))
        out, _ = cli("pronounce", "--json", "-", lines=words)
        self.assertSameLines(out.splitlines(), self.page("mestul.pronounce(v)", words), "pronounce")

    def test_typing_in_every_layout(self):
        # Key strings over each layout's letters, Backspaces among them; the same seed every run.
        rng = random.Random(23)
        keys = ["".join(rng.choice(list("abcdefghijklmnopqrstuvwxyz-`[];:/@EO") + ["{BS}"])
                        for _ in range(rng.randint(1, 14))) for _ in range(300)]
        keys += ["hangugeo", "annyeonghaseyo", "gksrnr{BS}{BS}{BS}", "{BS}", "한", "ㅎ"]
        for mode in ("romaja", "roman", "koa2", "korean2"):
            out, _ = cli("type", "--mode", mode, "--json", "-", lines=keys)
            page = self.page(f"mestul.type('{mode}', v)", keys)
            self.assertSameLines(out.splitlines(), page, f"type --mode {mode}")

    def test_errors_are_the_cli_messages(self):
        cases = [  # (page call, mestul-cli arguments)
            ("mestul.forms('', 1)", ["forms", "--pos", "1", ""]),
            ("mestul.forms('가다', 5)", ["forms", "--pos", "5", "가다"]),
            ("mestul.forms('abc', 1)", ["forms", "--pos", "1", "abc"]),
            ("mestul.type('dvorak', 'abc')", ["type", "--mode", "dvorak", "abc"]),
            ("mestul.type('roman', 'a\\rb')", ["type", "--mode", "roman", "a\rb"]),
            ("mestul.pronounce('abc')", ["pronounce", "abc"]),
            ("mestul.pronounce('')", ["pronounce", ""]),
            ("mestul.analyze('abc')", ["analyze", "--kind", "any", "--json", "abc"]),
        ]
        for call, args in cases:
            with self.subTest(call=call):
                message = self.browser.run(f"try {{ {call}; return null; }} catch (e) {{ return e.message; }}")
                _, err = cli(*args)
                self.assertIsNotNone(message)
                self.assertEqual(err.strip(), f"mestul-cli {args[0]}: {message}")


# Keys, in each layout, and the syllables a learner expects from them
# (2-beolsik: g ㅎ, k ㅏ, s ㄴ, r ㄱ, n ㅜ; ローマ字: h ㅎ, a ㅏ, k ㄱ).
TYPED = [
    ("romaja", "annyeonghaseyo", "안녕하세요"),
    ("romaja", "saram", "사람"),
    ("korean2", "gksrnr", "한국"),
    ("korean2", "gksrnr{BS}", "한구"),
    ("koa2", "dkssud", "안녕"),
    ("roman", "hak", "학"),
]


class TypedKeysAreDrawn(unittest.TestCase):
    """Keys typed into the pad: its cells, read back from the canvas, are the syllables' glyphs."""

    def check_at_scale(self, scale):
        with Browser(BUILD_WEB, scale=scale) as browser:
            browser.open()
            self.assertEqual(browser.run("return mestul.pad.scale()"), 2 * scale)
            backing = browser.run("const c = document.getElementById('pad');"
                                  "return [c.width, c.height, c.getBoundingClientRect().width]")
            self.assertEqual(backing[0], 640 * 2 * scale)
            self.assertEqual(backing[2], 640 * 2)  # CSS pixels: the same size at every ratio
            for mode, keys, syllables in TYPED:
                with self.subTest(scale=scale, mode=mode, keys=keys):
                    browser.run("mestul.pad.reset(); mestul.pad.setMode(arguments[0]);"
                                "mestul.pad.typeKeys(arguments[1]);", mode, keys)
                    start = browser.run("return mestul.pad.start()")
                    for i, syllable in enumerate(syllables + " "):
                        drawn = browser.run("return mestul.pad.cellAt(arguments[0], arguments[1])",
                                            start["x"] + 16 * i, start["y"])
                        self.assertIsNotNone(drawn, f"cell {i} is blurred or off the palette")
                        expected = [0] * 16 if syllable == " " else browser.run(
                            "return mestul.pad.cellOf(arguments[0])", syllable)
                        if mode == "romaja" and i == len(syllables) - 1:
                            drawn = drawn[:15] + [expected[15]]  # the underline of the syllable being typed
                        self.assertEqual(drawn, expected, f"cell {i}: {syllable}")
                    self.assertEqual(browser.run("return mestul.pad.state().jamo"),
                                     json.loads(cli("type", "--mode", mode, "--json", keys)[0])["jamo"])

    def test_at_device_pixel_ratio_1(self):
        self.check_at_scale(1)

    def test_at_device_pixel_ratio_2(self):
        self.check_at_scale(2)


def find_on_pages(browser, words):
    """{word: (page, x, y)} of the first place each word is drawn on the 全活用表's pages."""
    found = {}
    for page in range(browser.run("return mestul.sheet.pages()")):
        browser.run("mestul.sheet.goTo(arguments[0])", page)
        for word in words:
            if word not in found:
                places = browser.run("return mestul.view.find('sheet', arguments[0])", word)
                if places:
                    found[word] = (page, places[0]["x"], places[0]["y"])
    return found


# A predicate typed on the pad and the 全活用表 shown by Enter: forms of it
# and, on the line under each, how it is said (standard pronunciation).
TABLES = [
    # (layout, keys, part of speech, {form: pronunciation})
    ("romaja", "meokda", 1, {"먹습니다": "먹씀니다", "먹는": "멍는", "먹어요": "머거요", "먹었어요": "머거써요"}),
    ("korean2", "cnqek", 2, {"춥습니다": "춥씀니다", "추워요": "추워요", "추웠어요": "추워써요"}),
]

# Forms typed on the pad and analysed by Enter: a base form each is read back to.
ANALYSES = [
    ("korean2", "rkTdjdy", "가다", "過去"),       # 갔어요
    ("korean2", "ajrdjTdjdy", "먹다", "過去"),    # 먹었어요
    ("korean2", "cndnjdy", "춥다", "現在"),       # 추워요
]


class TableAndAnalysisAreDrawn(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(BUILD_WEB, scale=2).__enter__()
        cls.browser.open()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)

    def type_and_enter(self, action, pos, mode, keys):
        self.browser.run("mestul.view.choose(arguments[0], arguments[1]); mestul.pad.reset();"
                         "mestul.pad.setMode(arguments[2]); mestul.pad.typeKeys(arguments[3] + '{Enter}')",
                         action, pos, mode, keys)

    def test_table_with_the_pronunciation_under_each_form(self):
        for mode, keys, pos, said in TABLES:
            with self.subTest(keys=keys):
                self.type_and_enter("forms", pos, mode, keys)
                self.assertGreater(self.browser.run("return mestul.sheet.pages()"), 1)
                found = find_on_pages(self.browser, list(said))
                for form, pronunciation in said.items():
                    self.assertIn(form, found)
                    page, x, y = found[form]
                    # The pronunciation on the line right under the form, on its page.
                    self.browser.run("mestul.sheet.goTo(arguments[0])", page)
                    under = self.browser.run("return mestul.view.find('sheet', arguments[0])", pronunciation)
                    self.assertTrue(any(p["y"] == y + 22 and p["x"] >= x for p in under),
                                    f"[{pronunciation}] under {form} at {x},{y}: {under}")
                    self.assertIsNotNone(self.browser.run("return mestul.view.cellAt('sheet', arguments[0], arguments[1])",
                                                          x, y), "a glyph pixel of the table is blurred")

    def test_analysis_of_a_typed_form(self):
        for mode, keys, base, label in ANALYSES:
            with self.subTest(keys=keys):
                self.type_and_enter("analysis", None, mode, keys)
                places = self.browser.run("return mestul.view.find('pad', arguments[0])", base)
                self.assertTrue(any(p["y"] > 8 for p in places), f"{base} is not drawn under the input: {places}")
                texts = [t["text"] for t in self.browser.run("return mestul.view.texts('pad')")]
                self.assertTrue(any(label in t for t in texts), texts)
        # The next key begins a new input.
        self.browser.run("mestul.pad.typeKeys('r')")
        self.assertEqual(self.browser.run("return mestul.pad.state().jamo"), "ㄱ")
        self.assertEqual(self.browser.run("return mestul.view.find('pad', arguments[0])", ANALYSES[-1][2]), [])

    def test_table_of_nothing_says_what_is_missing(self):
        self.type_and_enter("forms", 1, "romaja", "")
        self.assertEqual(self.browser.run("return mestul.view.status()"), "原形を入力してください。")


# The predicates of fixtures/ten_predicates.tsv, by stem: the 現在終止形 (합니다体)
# and the 해요体 現在 of each, with the 2-beolsik keys that type them
# (ㄱ r, ㄲ R, ㄴ s, ㄷ e, ㄸ E, ㄹ f, ㅁ a, ㅂ q, ㅅ t, ㅇ d, ㅈ w, ㅊ c, ㅎ g;
# ㅏ k, ㅐ o, ㅓ j, ㅕ u, ㅗ h, ㅛ y, ㅜ n, ㅡ m, ㅣ l).
DRILL_ANSWERS = {
    "ㄱㅏ": ("갑니다", "rkqslek", "rkdy"),
    "ㅅㅓ": ("섭니다", "tjqslek", "tjdy"),
    "ㅂㅗㄴㅐ": ("보냅니다", "qhsoqslek", "qhsody"),
    "ㅅㅟ": ("쉽니다", "tnlqslek", "tnldjdy"),
    "ㅂㅗ": ("봅니다", "qhqslek", "qhkdy"),
    "ㄷㅚ": ("됩니다", "ehlqslek", "ehody"),
    "ㅈㅜ": ("줍니다", "wnqslek", "wnjdy"),
    "ㅁㅏㅅㅣ": ("마십니다", "aktlqslek", "aktudy"),
    "ㄸㅓㄴㅏ": ("떠납니다", "Ejskqslek", "Ejskdy"),
    "ㅈㅗㅇㅛㅇㅎㅏ": ("조용합니다", "whdydgkqslek", "whdydgody"),
    "ㄱㅏㄲㅏㅂ": ("가깝습니다", "rkRkqtmqslek", "rkRkdnjdy"),
    "ㅊㅜㅂ": ("춥습니다", "cnqtmqslek", "cndnjdy"),
    "ㄱㅣㄹ": ("깁니다", "rlqslek", "rlfdjdy"),
}
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


class DrillsAndRecords(unittest.TestCase):
    """A drill of the 現在終止形 over the fixture list, its record kept across a reload."""

    def setUp(self):
        self.browser = Browser(BUILD_WEB, scale=1).__enter__()
        self.addCleanup(self.browser.__exit__, None, None, None)
        self.open()

    def open(self):
        self.browser.open()
        self.browser.run_async("mestul.drill.listLoaded.then(() => done(true))")

    def run_keys(self, keys):
        self.browser.run_async("mestul.drill.typeKeys(arguments[0]).then(() => done(true))", keys)

    def start_drill(self, learner):
        with open(os.path.join(FIXTURES, "ten_predicates.tsv"), encoding="utf-8") as f:
            self.browser.run("mestul.drill.loadList('ten_predicates.tsv', arguments[0])", f.read())
        self.browser.run("document.getElementById('learner').value = arguments[0];"
                         "mestul.pad.setMode('korean2'); document.getElementById('kind').value = '1';"
                         "document.getElementById('startDrill').click()", learner)

    def drill_texts(self):
        return "".join(t["text"] for t in self.browser.run("return mestul.view.texts('drill')"))

    def record_json(self, name, data):
        path = os.path.join(self.tmp, name)
        with open(path, "wb") as f:
            f.write(bytes(data))
        out, _ = cli("records", "--json", path)
        return json.loads(out)

    def test_drill_wrong_answer_waits_with_explanation_then_record_survives_reload(self):
        self.tmp = self.enterContext(tempfile.TemporaryDirectory())
        self.start_drill("hanako")
        results = []
        for number in range(1, 11):
            question = self.browser.run("return mestul.drill.question()")
            self.assertEqual(question["number"], number)
            form, right_keys, wrong_keys = DRILL_ANSWERS[question["stem"]]
            if number == 1:
                missed = question["stem"]
                # The 해요体 for the 합니다体: judged wrong, the drill waits on the feedback.
                self.run_keys(wrong_keys + "{Enter}")
                self.assertTrue(self.browser.run("return mestul.drill.waiting()"))
                texts = self.drill_texts()
                self.assertIn("間違いです！！", texts)
                self.assertIn("（問題は 現在終止形）", texts)  # the diagnosis names what was asked
                self.assertIn("発音 [", texts)  # the correct form's pronunciation under its derivation
                self.assertTrue(self.browser.run("return mestul.view.find('drill', arguments[0])", form),
                                f"the correct form {form} is not drawn")
                self.run_keys("r")  # no answer is typed while the feedback waits
                self.assertEqual(self.browser.run("return mestul.drill.question().number"), 1)
                self.run_keys("{Enter}")
                results.append(0)
            else:
                self.run_keys(right_keys + "{Enter}")
                results.append(1)
        self.assertTrue(self.browser.run("return mestul.drill.nextShown()"))
        self.assertIn("残念ながらあなたは 1 問　間違えました", self.drill_texts())

        # O K, then F8: the question answered wrong is asked again, and answered right.
        self.run_keys("{Enter}")
        self.browser.run("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'F8'}))")
        self.assertEqual(self.browser.run("return mestul.drill.question().stem"), missed)
        self.run_keys(DRILL_ANSWERS[missed][1] + "{Enter}")
        self.assertTrue(self.browser.run("return mestul.drill.nextShown()"))

        scr = self.browser.run("return mestul.drill.file('.scr')")
        records = self.record_json("hanako.scr", scr)
        self.assertEqual(records["problems"], [])
        block, review = records["drills"]
        self.assertEqual((block["kind"], block["count"], block["review"]), (1, 9, False))
        self.assertEqual([q["result"] for q in block["questions"]], results)
        self.assertTrue(review["review"])
        review = bytes(self.browser.run("return mestul.drill.file('.review')")).decode("utf-8")
        self.assertTrue(review.startswith("# MESTUL review schedule 1"))

        # The records are the browser's: a reload finds them, byte for byte, and the learner.
        self.browser.run_async("mestul.drill.persisted().then(() => done(true))")
        self.open()
        self.assertEqual(self.browser.run("return document.getElementById('learner').value"), "hanako")
        self.assertEqual(self.browser.run("return mestul.drill.file('.scr')"), scr)

        # Exported bytes imported under another name are that learner's record; a damaged file is refused.
        self.browser.run_async("mestul.drill.importFile('jiro.scr', arguments[0]).then(() => done(true))", scr)
        self.assertEqual(self.browser.run("return document.getElementById('learner').value"), "jiro")
        self.assertEqual(self.browser.run("return mestul.drill.file('.scr')"), scr)
        damaged = list(b"01-02-2027\r\n 1 \r\n nine\r\n")
        self.browser.run_async("mestul.drill.importFile('saburo.scr', arguments[0]).then(() => done(true))", damaged)
        self.assertNotEqual(self.browser.run("return document.getElementById('learner').value"), "saburo")
        self.assertIn("saburo.scr", self.browser.run("return mestul.view.status()"))

    def test_todays_review_asks_the_pairs_of_the_list(self):
        self.start_drill("shiro")
        self.browser.run("document.getElementById('todays').click()")
        question = self.browser.run("return mestul.drill.question()")
        self.assertIsNotNone(question)
        self.assertIn(question["stem"], DRILL_ANSWERS)
        self.assertIn("今日の復習", self.browser.run("return mestul.drill.due()"))


# A browser with a Korean voice: speechSynthesis and its utterances replaced
# by ones that keep what they were asked to say.
FAKE_KOREAN_VOICE = """
window.spoken = [];
const voice = { name: "Korean (test)", lang: "ko-KR" };
Object.defineProperty(window, "speechSynthesis", { value: {
  getVoices: () => [voice], speak: (u) => window.spoken.push(u.text), cancel: () => {},
  addEventListener: () => {} } });
window.SpeechSynthesisUtterance = function (text) { this.text = text; };
"""


class OfflineAndSpeech(unittest.TestCase):
    def test_page_works_offline_once_loaded(self):
        with Browser(BUILD_WEB) as browser:
            browser.open()
            self.assertTrue(browser.run_async("mestul.offline.then(done)"))
            browser.open()  # now under the service worker, which has kept every file
            browser.server.stop()
            browser.open()
            self.assertEqual(browser.run("return mestul.forms('가다', 1).forms[0].words"), ["ㄱㅏㅂㄴㅣㄷㅏ"])
            browser.run("mestul.pad.setMode('korean2'); mestul.pad.typeKeys('gks')")
            self.assertEqual(browser.run("return mestul.pad.cellAt(130, 8)"),
                             browser.run("return mestul.pad.cellOf('한')"))
            self.assertEqual(browser.run_async("mestul.drill.listLoaded.then(() => done(mestul.view.status()))"),
                             "問題ファイル exam2.stm を読み込みました。")

    def test_speech_where_a_korean_voice_exists(self):
        with Browser(BUILD_WEB) as browser:
            browser.open()
            has_voice = browser.run("return speechSynthesis.getVoices().some((v) => v.lang.startsWith('ko'))")
            self.assertEqual(browser.run("return document.getElementById('speak').disabled"), not has_voice)
            browser.add_script(FAKE_KOREAN_VOICE)
            browser.open()
            self.assertFalse(browser.run("return document.getElementById('speak').disabled"))
            browser.run("mestul.view.choose('forms', 1); mestul.pad.typeKeys('meokda{Enter}');"
                        "document.getElementById('speak').click()")
            spoken = browser.run("return window.spoken")
            self.assertEqual(len(spoken), 1)
            self.assertTrue(spoken[0].startswith("먹씀니다, 머걷씀니다"), spoken)


if __name__ == "__main__":
    if len(sys.argv) >= 3:
        BUILD_WEB, CLI = sys.argv[1], os.path.abspath(sys.argv[2])
        del sys.argv[1:3]
    unittest.main(verbosity=2)
