// The page over the engines (mestul.js, mestul.wasm): the typing pad and the
// 全活用表 drawn by the engines with their 16x16 glyphs on canvases, and
// window.mestul, the script interface that gives the JSON objects of mestul-cli.
"use strict";
(function () {
  const mestul = {};
  window.mestul = mestul;
  mestul.ready = MestulEngine().then(start);
  // Offline once loaded: sw.js keeps the page's files.
  mestul.offline = "serviceWorker" in navigator
    ? navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready).then(() => true,
                                                                                               () => false)
    : Promise.resolve(false);

  // Parses an engine answer; {"error"} becomes a thrown Error with its message.
  function answer(json) {
    const value = JSON.parse(json);
    if (value && typeof value === "object" && !Array.isArray(value) && "error" in value && Object.keys(value).length === 1)
      throw new Error(value.error);
    return value;
  }

  function start(engine) {
    // The script interface: the objects of forms --pos N --json, analyze
    // --kind any --json (one object a line: an array here), type --json and
    // pronounce --json.
    mestul.forms = (base, pos) => answer(engine.formsJson(String(base), String(pos)));
    mestul.analyze = (form) => {
      const text = engine.analyzeJson(String(form));
      if (text.startsWith('{"error"')) return answer(text);
      return text.split("\n").filter((line) => line !== "").map((line) => JSON.parse(line));
    };
    mestul.type = (mode, keys) => answer(engine.typeJson(String(mode), String(keys)));
    mestul.pronounce = (word) => answer(engine.pronounceJson(String(word)));
    return startFiles(engine).then(() => startPage(engine));
  }

  // ---- Files ----
  // The learner's record and review files live in LEARNERS, a folder of the
  // module's file system kept in IndexedDB; the exercise lists in EXERCISES.
  const LEARNERS = "/mestul", EXERCISES = "/exercises";

  function startFiles(engine) {
    engine.FS.mkdir(LEARNERS);
    engine.FS.mkdir(EXERCISES);
    engine.FS.mount(engine.IDBFS, {}, LEARNERS);
    return new Promise((resolve) => engine.FS.syncfs(true, (error) => {
      if (error) console.warn("IndexedDB:", error);
      resolve();
    }));
  }

  // Writes the learner's folder back to IndexedDB.
  function persist(engine) {
    return new Promise((resolve) => engine.FS.syncfs(false, (error) => {
      if (error) console.warn("IndexedDB:", error);
      resolve();
    }));
  }

  function fileBytes(engine, path) {
    try { return engine.FS.readFile(path); } catch (e) { return null; }
  }

  function download(bytes, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // ---- Speech: the browser's speech synthesis, where it has a Korean voice ----
  function koreanVoice() {
    if (!("speechSynthesis" in window)) return null;
    return speechSynthesis.getVoices().find((voice) => voice.lang.replace("_", "-").toLowerCase().startsWith("ko")) || null;
  }
  function speak(text) {
    const voice = koreanVoice();
    if (!voice || !text) return false;
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.voice = voice;
    utterance.lang = voice.lang;
    speechSynthesis.cancel();
    speechSynthesis.speak(utterance);
    return true;
  }

  // ---- Screens: an engine surface shown on a canvas ----
  // Each glyph pixel is a whole number of device pixels: ZOOM CSS pixels at
  // an integer device pixel ratio; at any other ratio the nearest whole
  // number of device pixels, with the CSS size made to fit it.
  const ZOOM = 2;
  const FONT = '"Noto Sans CJK JP", "Noto Sans JP", sans-serif';
  const BACKGROUND = 0x000080;  // the screens' dark blue

  class ScreenView {
    constructor(engine, screen, canvas) {
      this.engine = engine;
      this.screen = screen;
      this.canvas = canvas;
      this.width = screen.width();
      this.height = screen.height();
      this.pixels = document.createElement("canvas");  // one canvas pixel a glyph pixel
      this.pixels.width = this.width;
      this.pixels.height = this.height;
      this.pixelContext = this.pixels.getContext("2d");
      this.image = null;
      this.afterShow = null;
      this.layout();
    }

    layout() {
      const ratio = window.devicePixelRatio || 1;
      this.scale = Math.max(1, Math.round(ZOOM * ratio));
      this.canvas.width = this.width * this.scale;
      this.canvas.height = this.height * this.scale;
      this.canvas.style.width = this.canvas.width / ratio + "px";
      this.canvas.style.height = this.canvas.height / ratio + "px";
      this.context = this.canvas.getContext("2d");
      this.context.imageSmoothingEnabled = false;
      this.screen.takeChanged();
      this.show({ x: 0, y: 0, width: this.width, height: this.height });
    }

    // The surface's pixels as an ImageData over the module's memory itself
    // (no copy); made again when the memory has grown (its old buffer is
    // gone) or the surface's pixels have moved (it grew).
    surfaceImage() {
      const heap = this.engine.HEAPU8.buffer, at = this.screen.pixels();
      if (!this.image || this.image.data.buffer !== heap || this.imageAt !== at) {
        this.image = new ImageData(new Uint8ClampedArray(heap, at, this.width * this.height * 4), this.width, this.height);
        this.imageAt = at;
      }
      return this.image;
    }

    // Copies what changed since the last time to the canvas (the whole of
    // it when the surface has grown or shrunk).
    update() {
      const changed = this.screen.takeChanged();
      if (this.screen.height() !== this.height) this.resize();
      else this.show(changed);
    }

    // Shows another surface (a frame kept by a pause), or the own one again.
    display(screen) {
      this.screen = screen;
      this.resize();
    }

    resize() {
      this.height = this.screen.height();
      this.pixels.height = this.height;
      this.image = null;
      this.layout();
    }

    // Copies a rectangle of the surface to the canvas, scaled, and the text
    // printed in it over the pixels.
    show(rect) {
      if (rect.width <= 0 || rect.height <= 0) return;
      const s = this.scale;
      this.pixelContext.putImageData(this.surfaceImage(), 0, 0, rect.x, rect.y, rect.width, rect.height);
      this.context.imageSmoothingEnabled = false;
      this.context.drawImage(this.pixels, rect.x, rect.y, rect.width, rect.height,
                             rect.x * s, rect.y * s, rect.width * s, rect.height * s);
      if (this.textsOf !== this.screen || this.textsVersion !== this.screen.textsVersion()) {
        this.texts = this.screen.texts();
        this.textsOf = this.screen;
        this.textsVersion = this.screen.textsVersion();
      }
      const texts = this.texts, textHeight = this.engine.textHeight();
      if (texts.length > 0) {
        this.context.save();
        this.context.beginPath();
        this.context.rect(rect.x * s, rect.y * s, rect.width * s, rect.height * s);
        this.context.clip();
        this.context.font = `${14 * s}px ${FONT}`;
        this.context.textBaseline = "middle";
        for (const text of texts) {
          if (text.y > rect.y + rect.height || text.y + textHeight < rect.y) continue;
          // In the font's own widths, never wider than the advance the engine gave it.
          let advance = 0;
          for (const c of text.text) advance += c.codePointAt(0) < 0x80 ? 8 : 16;
          this.context.fillStyle = text.color;
          this.context.fillText(text.text, text.x * s, (text.y + textHeight / 2) * s, advance * s);
        }
        this.context.restore();
      }
      if (this.afterShow) this.afterShow(rect);
    }

    // The test hook: the sixteen rows of bits of the cell drawn at (x, y)
    // (glyph pixels), read from the canvas at each glyph pixel: a bit is set
    // where it is not the background (dark blue).  Null when some glyph pixel
    // is not one solid block of one colour.
    cellAt(x, y) {
      const s = this.scale;
      const data = this.context.getImageData(x * s, y * s, 16 * s, 16 * s).data;
      const stride = 16 * s * 4, rows = [];
      for (let r = 0; r < 16; ++r) {
        let bits = 0;
        for (let c = 0; c < 16; ++c) {
          let first = null;
          for (let dy = 0; dy < s; ++dy)
            for (let dx = 0; dx < s; ++dx) {
              const at = (r * s + dy) * stride + (c * s + dx) * 4;
              const rgb = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
              if (first === null) first = rgb;
              else if (rgb !== first) return null;
            }
          if (first !== BACKGROUND) bits |= 0x8000 >> c;
        }
        rows.push(bits);
      }
      return rows;
    }

    // The test hook: every place (x, y) where the syllables of `text` are
    // drawn one after the other, 16 pixels apart, as the engine composes them.
    find(text) {
      const cells = [...text].map((c) => this.engine.cellOf(c));
      const s = this.scale, w = this.width, h = this.height;
      const data = this.context.getImageData(0, 0, w * s, h * s).data;
      const lit = new Uint8Array(w * h);  // not the background at the centre of each glyph pixel
      for (let y = 0; y < h; ++y)
        for (let x = 0; x < w; ++x) {
          const at = ((y * s + (s >> 1)) * w * s + x * s + (s >> 1)) * 4;
          lit[y * w + x] = ((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]) !== BACKGROUND ? 1 : 0;
        }
      const matches = (x, y, rows) => {
        for (let r = 0; r < 16; ++r)
          for (let c = 0; c < 16; ++c)
            if (lit[(y + r) * w + x + c] !== ((rows[r] >> (15 - c)) & 1)) return false;
        return true;
      };
      const found = [];
      for (let y = 0; y + 16 <= h; ++y)
        for (let x = 0; x + 16 * cells.length <= w; ++x)
          if (cells.every((rows, i) => matches(x + 16 * i, y, rows))) found.push({ x: x, y: y });
      return found;
    }
  }

  // ---- The page ----
  function startPage(engine) {
    const $ = (id) => document.getElementById(id);
    const pad = new engine.TypingPad();
    const sheet = new engine.FormsSheet();
    const padView = new ScreenView(engine, pad.screen(), $("pad"));
    const sheetView = new ScreenView(engine, sheet.screen(), $("sheet"));
    const status = (text) => { $("status").textContent = text; };
    const action = () => document.querySelector('input[name="action"]:checked').value;

    // The underline 発音ローマ字 draws under the syllable being composed.
    let underline = null;
    padView.afterShow = () => {
      const at = pad.underlined();
      const s = padView.scale;
      if (underline && (!at || at.x !== underline.x || at.y !== underline.y)) {
        const old = underline;
        underline = null;
        padView.show({ x: old.x, y: old.y + 16, width: 16, height: 1 });
      }
      if (at && !underline) {
        padView.context.fillStyle = "rgb(255,255,0)";
        padView.context.fillRect(at.x * s, (at.y + 16) * s, 16 * s, s);
        underline = at;
      }
    };

    function showForms() {
      const text = pad.text();
      const problem = sheet.show(text, $("pos").value);
      if (problem) { status(problem === "no base form" ? "原形を入力してください。" : problem); return; }
      $("sheetPart").classList.remove("hidden");
      showPage();
      status(`${text} の全活用表（${$("pos").selectedOptions[0].text}）`);
    }
    function showPage() {
      sheetView.update();
      $("pageNumber").textContent = `${sheet.page() + 1} / ${sheet.pages()} 頁`;
      $("previous").disabled = sheet.page() === 0;
      $("next").disabled = sheet.page() + 1 >= sheet.pages();
    }
    function goTo(page) { sheet.goTo(page); showPage(); }

    function enter() {
      if (action() === "analysis") {
        if (pad.text() === "") return;
        pad.analyze();
        padView.update();
        status("語尾の分析：続けて入力すると新しい入力になります。");
      } else {
        showForms();
      }
    }

    function press(code) {
      pad.key(code);
      padView.update();
    }
    $("pad").addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      if (event.key === "Backspace") press(8);
      else if (event.key === "Enter") enter();
      else if (event.key.length === 1) press(event.key.codePointAt(0));
      else return;
      event.preventDefault();
    });
    $("sheet").addEventListener("keydown", (event) => {
      if (event.key === "PageDown" || event.key === " " || event.key === "ArrowRight") goTo(sheet.page() + 1);
      else if (event.key === "PageUp" || event.key === "Backspace" || event.key === "ArrowLeft") goTo(sheet.page() - 1);
      else if (event.key === "Escape" || event.key === "Enter") $("pad").focus();
      else if (event.key === "p" || event.key === "P") speak(sheet.pageSaid());
      else return;
      event.preventDefault();
    });
    $("previous").addEventListener("click", () => goTo(sheet.page() - 1));
    $("next").addEventListener("click", () => goTo(sheet.page() + 1));
    $("mode").addEventListener("change", () => {
      pad.setMode($("mode").value);
      padView.update();
      $("pad").focus();
    });
    $("clear").addEventListener("click", () => {
      pad.reset();
      padView.update();
      $("pad").focus();
    });
    const relayout = () => {
      padView.layout();
      sheetView.layout();
      matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", relayout, { once: true });
    };
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", relayout, { once: true });

    // ---- Drills ----
    const drill = new engine.DrillView();
    const drillView = new ScreenView(engine, drill.screen(), $("drill"));
    let pausing = false;  // a second after an answer: keys wait
    for (let kind = 1; kind <= 6; ++kind) $("kind").add(new Option(engine.kindName(kind), String(kind)));

    function learnerName() { return $("learner").value.trim(); }
    function useLearner() {
      const name = learnerName();
      localStorage.setItem("mestul.learner", name);
      drill.setLearner(name ? `${LEARNERS}/${name}` : "");
      showDue();
    }
    function showDue() { $("due").textContent = drill.dueText(); }
    function afterDrillStep() {
      $("drillTitle").textContent = drill.title();
      $("nextOk").classList.toggle("hidden", !drill.nextShown());
      const message = drill.takeMessage();
      if (message) status(message);
      showDue();
      persist(engine);
    }
    // The frames the pauses kept, a second each, then the surface as it is now.
    function playFrames() {
      const count = drill.frameCount();
      if (count === 0) { drillView.update(); afterDrillStep(); return Promise.resolve(); }
      pausing = true;
      return new Promise((resolve) => {
        let shown = 0;
        const next = () => {
          if (shown < count) {
            drillView.display(drill.frame(shown++));
            setTimeout(next, 1000);
            return;
          }
          drill.dropFrames();
          drillView.display(drill.screen());
          pausing = false;
          afterDrillStep();
          resolve();
        };
        next();
      });
    }
    // A drill of the kind chosen, or "today" (今日の復習), "mistakes" or "weak".
    function startDrill(which) {
      useLearner();
      drill.setMode($("mode").value);
      drill.setWaitAfterWrongAnswer(!$("keepGoing").checked);
      if (which === "today") drill.startTodaysReview();
      else if (which === "mistakes") drill.startReview();
      else if (which === "weak") drill.startWeakExercise();
      else drill.start(Number($("kind").value));
      drillView.update();
      afterDrillStep();
      $("drill").focus();
    }
    $("startDrill").addEventListener("click", () => startDrill("kind"));
    $("todays").addEventListener("click", () => startDrill("today"));
    $("mistakes").addEventListener("click", () => startDrill("mistakes"));
    $("weak").addEventListener("click", () => startDrill("weak"));
    // The desktop's keys: F8, F9 and F10 (which the count of today's questions names).
    const drillKeys = { F8: "mistakes", F9: "weak", F10: "today" };
    document.addEventListener("keydown", (event) => {
      if (!(event.key in drillKeys) || pausing) return;
      event.preventDefault();
      startDrill(drillKeys[event.key]);
    });
    $("learner").addEventListener("change", useLearner);
    $("nextOk").addEventListener("click", () => {
      drill.confirm();
      drillView.update();
      afterDrillStep();
    });
    $("drill").addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      if (pausing) return;
      if (event.key === "Enter") {
        if (drill.nextShown()) { $("nextOk").click(); return; }
        drill.enter();
        playFrames();
      } else if (event.key === "Backspace") {
        drill.key(8);
        drillView.update();
      } else if (event.key.length === 1) {
        drill.key(event.key.codePointAt(0));
        drillView.update();
      }
    });

    function loadList(name, bytes) {
      const path = `${EXERCISES}/${name.replace(/[\/]/g, "_")}`;
      engine.FS.writeFile(path, bytes);
      const problem = drill.loadList(path);
      $("listName").textContent = `${name}：${drill.listSize()} 問`;
      status(problem || `問題ファイル ${name} を読み込みました。`);
      drillView.update();
      showDue();
    }
    $("exerciseFile").addEventListener("change", () => {
      const file = $("exerciseFile").files[0];
      if (file) file.arrayBuffer().then((buffer) => loadList(file.name, new Uint8Array(buffer)));
    });

    // The learner's files as the desktop program writes them, byte for byte.
    function exportFile(extension) {
      const name = learnerName();
      const bytes = name ? fileBytes(engine, `${LEARNERS}/${name}${extension}`) : null;
      if (!bytes) { status(name ? `${name}${extension} はまだありません。` : "学習者名を入力してください。"); return; }
      download(bytes, `${name}${extension}`);
    }
    $("exportRecord").addEventListener("click", () => exportFile(".scr"));
    $("exportSchedule").addEventListener("click", () => exportFile(".review"));
    $("importRecord").addEventListener("change", () => {
      const file = $("importRecord").files[0];
      if (file) file.arrayBuffer().then((buffer) => importFile(file.name, new Uint8Array(buffer)));
    });
    // A record file (NAME.scr) or review schedule (NAME.review) becomes the
    // learner NAME's; the file it replaces is kept as NAME.scr.bak (.review.bak).
    function importFile(fileName, bytes) {
      const match = /^(.+)\.(scr|review)$/i.exec(fileName);
      if (!match || /[\/]/.test(match[1])) { status("読み込めるのは NAME.scr か NAME.review です。"); return Promise.resolve(); }
      const name = match[1], extension = "." + match[2].toLowerCase();
      if (extension === ".scr") {
        // A file the desktop's reader finds damaged is not taken: the learner keeps it as it is.
        const problem = engine.recordFileProblem(fileName, bytes);
        if (problem) { status(problem); return Promise.resolve(); }
      } else if (!new TextDecoder().decode(bytes.subarray(0, 64)).startsWith("# MESTUL review schedule")) {
        status(`${fileName} は復習予定のファイルではありません。`);
        return Promise.resolve();
      }
      const path = `${LEARNERS}/${name}${extension}`;
      const old = fileBytes(engine, path);
      if (old) engine.FS.writeFile(path + ".bak", old);
      engine.FS.writeFile(path, bytes);
      $("learner").value = name;
      useLearner();
      status(`${fileName} を学習者「${name}」の記録として読み込みました。`);
      return persist(engine);
    }

    // Speech: greyed where the browser has no Korean voice.
    function showSpeech() {
      const voice = koreanVoice();
      for (const id of ["speak", "speakDrill"]) {
        $(id).disabled = !voice;
        $(id).title = voice ? `発音を聞く（${voice.name}）` : "このブラウザーには韓国語の音声がありません";
      }
    }
    if ("speechSynthesis" in window) speechSynthesis.addEventListener("voiceschanged", showSpeech);
    showSpeech();
    $("speak").addEventListener("click", () => speak(sheet.pageSaid()));
    $("speakDrill").addEventListener("click", () => speak(drill.lastSaid()));

    $("learner").value = localStorage.getItem("mestul.learner") || "";
    useLearner();
    const listLoaded = fetch("exam2.stm").then((response) => response.arrayBuffer())
      .then((buffer) => loadList("exam2.stm", new Uint8Array(buffer)))
      .catch(() => status("問題ファイル exam2.stm を読み込めませんでした。"));

    pad.setMode($("mode").value);
    padView.update();
    mestul.firstDrawMs = performance.now();  // since the navigation began (performance.timeOrigin)
    status("入力欄に韓国語を打って Enter を押してください（発音ローマ字：meokda → 먹다）。");
    $("pad").focus();

    // The test hook over the drawn cells.
    const views = { pad: padView, sheet: sheetView };
    mestul.pad = {
      state: () => JSON.parse(pad.state()),
      text: () => pad.text(),
      scale: () => padView.scale,
      start: () => ({ x: 130, y: 8 }),
      cellAt: (x, y) => padView.cellAt(x, y),
      cellOf: (text) => engine.cellOf(String(text)),
      // Types keys (a string; "{BS}" a Backspace, "{Enter}" Enter) as keydown
      // events on the pad and returns the time of each from the event to its
      // redrawn cell, in ms.
      typeKeys: (keys) => {
        const times = [];
        for (const key of splitKeys(keys)) {
          const t0 = performance.now();
          $("pad").dispatchEvent(new KeyboardEvent("keydown", { key: key, bubbles: true, cancelable: true }));
          times.push(performance.now() - t0);
        }
        return times;
      },
      setMode: (mode) => { $("mode").value = mode; $("mode").dispatchEvent(new Event("change")); },
      reset: () => $("clear").click(),
    };
    mestul.view = {
      cellAt: (name, x, y) => views[name].cellAt(x, y),
      find: (name, text) => views[name].find(String(text)),
      texts: (name) => views[name].screen.texts(),
      choose: (actionName, pos) => {
        document.querySelector(`input[name="action"][value="${actionName}"]`).checked = true;
        if (pos) $("pos").value = String(pos);
      },
      status: () => $("status").textContent,
    };
    mestul.sheet = { pages: () => sheet.pages(), page: () => sheet.page(), goTo: goTo, said: () => sheet.pageSaid() };
    views.drill = drillView;
    mestul.drill = {
      listLoaded: listLoaded,
      question: () => JSON.parse(drill.question()),
      waiting: () => drill.waiting(),
      pausing: () => pausing,
      nextShown: () => drill.nextShown(),
      title: () => drill.title(),
      due: () => drill.dueText(),
      // Keys typed on the drill's canvas ("{BS}" Backspace, "{Enter}" Enter);
      // resolves once the pause after an answer is over.
      typeKeys: (keys) => {
        for (const key of splitKeys(keys))
          $("drill").dispatchEvent(new KeyboardEvent("keydown", { key: key, bubbles: true, cancelable: true }));
        return new Promise((resolve) => {
          const wait = () => (pausing ? setTimeout(wait, 50) : resolve());
          wait();
        });
      },
      loadList: (name, text) => loadList(name, new TextEncoder().encode(text)),
      file: (extension) => {
        const bytes = fileBytes(engine, `${LEARNERS}/${learnerName()}${extension}`);
        return bytes ? Array.from(bytes) : null;
      },
      importFile: (name, bytes) => importFile(name, new Uint8Array(bytes)),
      persisted: () => persist(engine),
    };
  }

  function splitKeys(keys) {
    const out = [];
    for (let i = 0; i < keys.length;) {
      if (keys.startsWith("{BS}", i)) { out.push("Backspace"); i += 4; continue; }
      if (keys.startsWith("{Enter}", i)) { out.push("Enter"); i += 7; continue; }
      const c = String.fromCodePoint(keys.codePointAt(i));
      out.push(c);
      i += c.length;
    }
    return out;
  }
})();
