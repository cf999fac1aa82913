// The page over the engines (mestul.js, mestul.wasm): the typing pad drawn
// with the engines' 16x16 glyphs on a canvas, and window.mestul, the script
// interface that gives the JSON objects of mestul-cli.
"use strict";
(function () {
  const mestul = {};
  window.mestul = mestul;
  mestul.ready = MestulEngine().then(start);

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
    startPad(engine);
  }

  // ---- The typing pad ----
  // Each glyph pixel is a whole number of device pixels: `zoom` CSS pixels
  // at an integer device pixel ratio; at any other ratio the nearest whole
  // number of device pixels, with the CSS size made to fit it.
  function startPad(engine) {
    const pad = new engine.TypingPad();
    const canvas = document.getElementById("pad");
    const modeSelect = document.getElementById("mode");
    const width = pad.width(), height = pad.height();
    const pixels = document.createElement("canvas");  // the surface, one canvas pixel a glyph pixel
    pixels.width = width;
    pixels.height = height;
    const pixelContext = pixels.getContext("2d");
    let scale = 1, context = null;

    function layout() {
      const ratio = window.devicePixelRatio || 1;
      const zoom = 2;
      scale = Math.max(1, Math.round(zoom * ratio));
      canvas.width = width * scale;
      canvas.height = height * scale;
      canvas.style.width = canvas.width / ratio + "px";
      canvas.style.height = canvas.height / ratio + "px";
      context = canvas.getContext("2d");
      context.imageSmoothingEnabled = false;
      pad.takeChanged();
      show({ x: 0, y: 0, width: width, height: height });
    }

    // The surface's pixels as an ImageData over the module's memory itself (no
    // copy); made again when the memory has grown (its old buffer is then gone).
    let image = null;
    function surfaceImage() {
      if (!image || image.data.buffer !== engine.HEAPU8.buffer)
        image = new ImageData(new Uint8ClampedArray(engine.HEAPU8.buffer, pad.pixels(), width * height * 4), width, height);
      return image;
    }

    // Copies a rectangle of the surface to the canvas, scaled by `scale`.
    function show(rect) {
      if (rect.width <= 0 || rect.height <= 0) return;
      pixelContext.putImageData(surfaceImage(), 0, 0, rect.x, rect.y, rect.width, rect.height);
      context.imageSmoothingEnabled = false;
      context.drawImage(pixels, rect.x, rect.y, rect.width, rect.height,
                        rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale);
      drawUnderline();
    }

    let underline = null;  // the cell 発音ローマ字 underlines, as drawn
    function drawUnderline() {
      const at = pad.underlined();
      if (underline && (!at || at.x !== underline.x || at.y !== underline.y)) {
        const old = underline;
        underline = null;
        show({ x: old.x, y: old.y + 16, width: 16, height: 1 });
      }
      if (at && !underline) {
        context.fillStyle = "rgb(255,255,0)";
        context.fillRect(at.x * scale, (at.y + 16) * scale, 16 * scale, scale);
        underline = at;
      }
    }

    function press(code) {
      pad.key(code);
      show(pad.takeChanged());
    }

    canvas.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      if (event.key === "Backspace") press(8);
      else if (event.key.length === 1) press(event.key.codePointAt(0));
      else return;
      event.preventDefault();
    });
    modeSelect.addEventListener("change", () => {
      pad.setMode(modeSelect.value);
      show(pad.takeChanged());
      canvas.focus();
    });
    document.getElementById("clear").addEventListener("click", () => {
      pad.reset();
      show(pad.takeChanged());
      canvas.focus();
    });
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", layout, { once: true });

    pad.setMode(modeSelect.value);
    layout();
    mestul.firstDrawMs = performance.now();  // since the navigation began (performance.timeOrigin)
    document.getElementById("status").textContent = "入力欄をクリックしてキーを打ってください。";
    canvas.focus();

    // The test hook over the drawn cells: the state of the pad (as type --json
    // gives it) and the canvas read back cell by cell.
    mestul.pad = {
      state: () => JSON.parse(pad.state()),
      scale: () => scale,
      start: () => ({ x: 130, y: 8 }),
      // The sixteen rows of bits of the cell drawn at (x, y) (glyph pixels),
      // read from the canvas at the centre of each glyph pixel: a bit is set
      // where the glyph colour (white) is.  Null when some pixel is neither
      // glyph nor background colour, or a glyph pixel is not one solid block.
      cellAt: (x, y) => readCell(context, scale, x, y),
      cellOf: (text) => engine.cellOf(String(text)),
      // Types keys (a string; "{BS}" a Backspace) as keydown events on the pad
      // and returns the time of each from the event to its redrawn cell, in ms.
      typeKeys: (keys) => {
        const times = [];
        for (const key of splitKeys(keys)) {
          const t0 = performance.now();
          canvas.dispatchEvent(new KeyboardEvent("keydown", { key: key, bubbles: true, cancelable: true }));
          times.push(performance.now() - t0);
        }
        return times;
      },
      setMode: (mode) => { modeSelect.value = mode; modeSelect.dispatchEvent(new Event("change")); },
      reset: () => document.getElementById("clear").click(),
    };
  }

  function splitKeys(keys) {
    const out = [];
    for (let i = 0; i < keys.length;) {
      if (keys.startsWith("{BS}", i)) { out.push("Backspace"); i += 4; continue; }
      const c = String.fromCodePoint(keys.codePointAt(i));
      out.push(c);
      i += c.length;
    }
    return out;
  }

  function readCell(context, scale, x, y) {
    const data = context.getImageData(x * scale, y * scale, 16 * scale, 16 * scale).data;
    const rows = [];
    const stride = 16 * scale * 4;
    for (let r = 0; r < 16; ++r) {
      let bits = 0;
      for (let c = 0; c < 16; ++c) {
        let first = null;
        for (let dy = 0; dy < scale; ++dy)
          for (let dx = 0; dx < scale; ++dx) {
            const at = (r * scale + dy) * stride + (c * scale + dx) * 4;
            const rgb = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
            if (first === null) first = rgb;
            else if (rgb !== first) return null;
          }
        if (first === 0xffffff) bits |= 0x8000 >> c;
        else if (first !== 0x000080) return null;
      }
      rows.push(bits);
    }
    return rows;
  }
})();
