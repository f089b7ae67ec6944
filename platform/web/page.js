// The page side of the browser's back end: the elements of every frame, dialog, control, menu
// and message box, drawn and moved as the program's side says (platform/web/*.cpp), and the
// user's keys, mouse and clicks handed back to it as queued events, which its loops take one
// at a time. Nothing here decides what the program sees: places, stacking, activation and the
// keyboard's owner are kept there; this file only shows them and reports what happens.
//
// It is included before the program's own loader code, in its scope (Emscripten's pre-js).

var QVX = (function () {
  'use strict';
  const q = {};

  // In step with: enum class event_kind of platform/web/events.h.
  const EV = {
    key: 1, mouse: 2, wheel: 3, controlClick: 4, edit: 5, menu: 6, closeBox: 7, activate: 8,
    focus: 9, moved: 10, resized: 11, boxOk: 12, saveAnswer: 13, help: 14, storage: 15,
    refused: 16, pageActive: 17, altAlone: 18, contextMenu: 19, screen: 20, frameButton: 21,
    viewerClosed: 22, fileDropped: 23,
  };
  // The mouse: a move, the left button down, the left button up.
  const MSG = { move: 0, down: 1, up: 2 }; // mapped to the program's messages there
  const MOD = { shift: 1, ctrl: 2, alt: 4 };

  const queue = [];
  let waiter = null;
  let desktop = null;
  const frames = new Map(); // handle -> frame parts
  const controls = new Map(); // handle -> element
  let menu = null; // the open menu: { frame, system, levels: [{ box, items, at }], bar }
  let altAlone = false;
  let lastPointer = { x: 0, y: 0 };
  let activeFrame = 0; // as the program's side says

  q.EV = EV;

  function post(kind, h, a, b, c, d, e, f, text) {
    queue.push([kind, h | 0, a | 0, b | 0, c | 0, d | 0, e | 0, f | 0, text || '']);
    if (waiter) waiter();
  }
  q.post = post;

  // The program's loop waits here (through Asyncify) until an event comes or ms pass (ms < 0:
  // no limit).
  q.wait = function (ms) {
    if (queue.length) return Promise.resolve(0);
    return new Promise((resolve) => {
      let timer = null;
      waiter = () => {
        waiter = null;
        if (timer !== null) clearTimeout(timer);
        resolve(0);
      };
      if (ms >= 0) timer = setTimeout(waiter, ms);
    });
  };

  // Lets the browser run its own work (layout, painting, timers) for a moment.
  q.breathe = function () {
    return new Promise((resolve) => setTimeout(resolve, 0));
  };

  q.take = function () {
    return queue.shift() || null;
  };
  q.pending = () => queue.length;

  // ---------------------------------------------------------------------------------------
  // The page and its styles.

  const css = `
  html, body { margin: 0; padding: 0; height: 100%; overflow: hidden; background: #3a6ea5; }
  #qvx-desktop { position: fixed; left: 0; top: 0; right: 0; bottom: 0; overflow: hidden;
    font: 12px 'DejaVu Sans', Verdana, sans-serif; user-select: none; }
  .qvx-frame { position: absolute; box-sizing: content-box; background: #d4d0c8;
    border: 1px solid #9a9a9a; box-shadow: 2px 2px 6px rgba(0,0,0,.35); display: none; }
  .qvx-frame.active { border-color: #4a72b8; }
  .qvx-frame.bare { border: 0; box-shadow: none; }
  .qvx-title { height: 22px; line-height: 22px; background: #8a8a8a; color: #fff;
    padding: 0 4px; display: flex; align-items: center; cursor: default; overflow: hidden; }
  .qvx-frame.active > .qvx-title { background: #2a52a0; }
  .qvx-title img { width: 16px; height: 16px; margin-right: 4px; }
  .qvx-title span { flex: 1; white-space: nowrap; overflow: hidden; text-overflow: ellipsis;
    font-weight: bold; }
  .qvx-title button { width: 18px; height: 16px; margin-left: 2px; padding: 0;
    font: bold 10px sans-serif; line-height: 12px; }
  .qvx-inside { position: relative; overflow: hidden; }
  .qvx-bar { display: flex; align-items: stretch; background: #ece9e4;
    border-bottom: 1px solid #b8b4ac; box-sizing: border-box; overflow: hidden; }
  /* An access key is underlined right through a descender, as on the desktop. */
  u.access { text-decoration-skip-ink: none; }
  .qvx-bar .item { padding: 0 7px; display: flex; align-items: center; white-space: nowrap; }
  .qvx-bar .item.picture { padding: 0 2px; }
  .qvx-bar .item.spacer { flex: 1; padding: 0; }
  .qvx-bar .item.chosen { background: #2a52a0; color: #fff; }
  .qvx-bar .item.greyed, .qvx-menu .row.greyed { color: #8a8a8a; }
  .qvx-client { position: absolute; left: 0; outline: none; display: block; }
  .qvx-menu { position: absolute; background: #f4f2ee; border: 1px solid #7a7a7a;
    box-shadow: 2px 2px 5px rgba(0,0,0,.3); padding: 2px 0; z-index: 900000; min-width: 140px; }
  .qvx-menu .row { padding: 3px 24px 3px 22px; white-space: nowrap; position: relative; }
  .qvx-menu .row.chosen { background: #2a52a0; color: #fff; }
  .qvx-menu .row.checked::before { content: '\\2713'; position: absolute; left: 6px; }
  .qvx-menu .row.popup::after { content: '\\25B8'; position: absolute; right: 6px; }
  .qvx-menu .separator { border-top: 1px solid #c0bcb4; margin: 3px 2px; }
  .qvx-tip { position: absolute; background: #ffffe1; border: 1px solid #7a7a7a;
    padding: 2px 5px; z-index: 950000; white-space: nowrap; pointer-events: none; }
  .qvx-dialog-body { position: relative; }
  .qvx-dialog-body.grey { background: #c0c0c0; }
  .qvx-control { position: absolute; box-sizing: border-box; margin: 0;
    font: 12px 'DejaVu Sans', Verdana, sans-serif; }
  .qvx-control.text { white-space: pre-wrap; overflow: hidden; }
  .qvx-control.text.centred { text-align: center; }
  .qvx-control.greyed { color: #808080; }
  .qvx-control.frame { border: 1px solid; border-color: #808080 #fff #fff #808080; }
  .qvx-control.line { border-top: 1px solid #808080; border-bottom: 1px solid #fff; height: 2px; }
  .qvx-control:focus { outline: none; }
  .qvx-control.marked { outline: 2px solid #2a52a0; outline-offset: -2px; }
  .qvx-control.check { display: flex; align-items: center; gap: 4px; white-space: nowrap; }
  .qvx-control.check input { margin: 0; }
  .qvx-control.field { padding: 1px 3px; border: 1px solid #7a7a7a; }
  textarea.qvx-control { white-space: pre; overflow: scroll; resize: none; padding: 2px; }
  button.qvx-control { display: flex; align-items: center; justify-content: center; gap: 4px;
    padding: 0 4px; }
  button.qvx-control.picture { padding: 0; border: 0; background: none; }
  .qvx-overlay { position: absolute; left: 0; top: 0; pointer-events: none; }
  .qvx-box-body { display: flex; gap: 12px; padding: 14px 16px 8px; align-items: flex-start;
    min-width: 220px; max-width: 620px; }
  .qvx-box-body .text { white-space: pre-wrap; padding-top: 4px; }
  .qvx-box-buttons { display: flex; justify-content: center; padding: 6px 0 12px; }
  .qvx-box-buttons button { min-width: 80px; }
  .qvx-help-tools { display: flex; gap: 4px; padding: 4px; background: #ece9e4; }
  .qvx-help-page { position: absolute; left: 0; right: 0; bottom: 0; overflow: auto;
    background: #fff; user-select: text; outline: none; }
  .qvx-table { position: absolute; left: 0; top: 0; right: 0; bottom: 0; padding: 4px;
    display: flex; flex-direction: column; box-sizing: border-box; pointer-events: none; }
  .qvx-table .scroll { flex: 1; overflow: auto; background: #fff; border: 1px solid #8a8a8a;
    pointer-events: auto; outline: none; user-select: text; }
  .qvx-table table { border-collapse: collapse; table-layout: fixed; }
  .qvx-table th, .qvx-table td { border: 1px solid #d0d0d0; padding: 2px 6px; white-space: nowrap;
    overflow: hidden; text-overflow: ellipsis; text-align: left; font-weight: normal; }
  .qvx-table th { background: #ece9e4; position: sticky; top: 0; }
  .qvx-table .note { white-space: pre-wrap; padding-top: 4px; pointer-events: auto;
    user-select: text; }
  .qvx-text-window textarea { position: absolute; left: 4px; right: 4px; top: 4px; bottom: 36px;
    font: 12px 'DejaVu Sans Mono', monospace; white-space: pre; resize: none; }
  .qvx-text-window .buttons { position: absolute; right: 6px; bottom: 6px; display: flex; gap: 6px; }
  .qvx-blocker { position: absolute; left: 0; top: 0; right: 0; bottom: 0; }
  #qvx-desktop.busy, #qvx-desktop.busy * { cursor: wait !important; }
  .qvx-minimised { position: absolute; bottom: 0; width: 160px; height: 24px; }
  `;

  q.start = function (uploadFolder) {
    if (desktop) return;
    q.uploadFolder = uploadFolder;
    const style = document.createElement('style');
    style.textContent = css;
    document.head.appendChild(style);
    desktop = document.getElementById('qvx-desktop');
    if (!desktop) {
      desktop = document.createElement('div');
      desktop.id = 'qvx-desktop';
      document.body.appendChild(desktop);
    }
    document.addEventListener('keydown', onKeyDown, true);
    document.addEventListener('keyup', onKeyUp, true);
    document.addEventListener('focusin', onFocusIn, true);
    document.addEventListener('pointerdown', onPointerDownAnywhere, true);
    document.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('dragover', onDragOver);
    document.addEventListener('drop', onDrop);
    window.addEventListener('resize', () => post(EV.screen, 0));
    window.addEventListener('focus', () => post(EV.pageActive, 0, 1));
    window.addEventListener('blur', () => post(EV.pageActive, 0, 0));
  };

  // The program has ended (Exit): the page says so instead of going blank.
  q.ended = function () {
    desktop.textContent = '';
    const note = document.createElement('div');
    note.style.cssText = 'color:#fff;font:16px sans-serif;padding:40px;text-align:center';
    note.textContent = 'Quadrivex has ended. Reload the page to start it again.';
    desktop.appendChild(note);
    document.title = 'Quadrivex';
  };

  q.screenSize = () => [desktop ? desktop.clientWidth : innerWidth,
    desktop ? desktop.clientHeight : innerHeight];

  // ---------------------------------------------------------------------------------------
  // Texts: measured and drawn with the browser's fonts, the glyphs into the program's pixels.

  const measureCanvas = document.createElement('canvas');
  const measure = measureCanvas.getContext('2d');
  let glyphCanvas = null;
  let glyphs = null;

  function fontOf(desktopFont, px, bold) {
    const family = desktopFont ? "system-ui, 'DejaVu Sans', sans-serif"
      : "'DejaVu Sans', Verdana, sans-serif";
    return (bold ? 'bold ' : '') + px + 'px ' + family;
  }

  q.measureText = function (desktopFont, px, bold, text) {
    measure.font = fontOf(desktopFont, px, bold);
    const m = measure.measureText(text);
    const ascent = Math.ceil(m.fontBoundingBoxAscent || px * 0.93);
    const descent = Math.ceil(m.fontBoundingBoxDescent || px * 0.24);
    return [Math.round(m.width), ascent + descent, ascent];
  };

  // Draws the text's glyphs into the buffer of words 0xAARRGGBB at (x, y), its cell's top
  // left; a pixel is the text's colour where the glyph covers at least half of it, so that the
  // glyphs are as crisp as the desktop's unsmoothed ones. clip: [left, top, right, bottom].
  q.drawText = function (ptr, bw, bh, x, y, text, desktopFont, px, bold, colour, clip) {
    const m = q.measureText(desktopFont, px, bold, text);
    const w = m[0], h = m[1], ascent = m[2];
    if (w <= 0 || h <= 0) return;
    if (!glyphCanvas || glyphCanvas.width < w || glyphCanvas.height < h) {
      glyphCanvas = document.createElement('canvas');
      glyphCanvas.width = Math.max(w, 64);
      glyphCanvas.height = Math.max(h, 32);
      glyphs = glyphCanvas.getContext('2d', { willReadFrequently: true });
    }
    glyphs.clearRect(0, 0, w, h);
    glyphs.font = fontOf(desktopFont, px, bold);
    glyphs.fillStyle = '#000';
    glyphs.textBaseline = 'alphabetic';
    glyphs.fillText(text, 0, ascent);
    const cover = glyphs.getImageData(0, 0, w, h).data;
    const words = new Uint32Array(HEAPU8.buffer, ptr, bw * bh);
    const left = Math.max(0, x, clip ? clip[0] : 0);
    const top = Math.max(0, y, clip ? clip[1] : 0);
    const right = Math.min(bw, x + w, clip ? clip[2] : bw);
    const bottom = Math.min(bh, y + h, clip ? clip[3] : bh);
    const word = (0xFF000000 | colour) >>> 0;
    for (let py = top; py < bottom; ++py) {
      for (let pxl = left; pxl < right; ++pxl) {
        if (cover[((py - y) * w + (pxl - x)) * 4 + 3] >= 128) words[py * bw + pxl] = word;
      }
    }
  };

  // ---------------------------------------------------------------------------------------
  // Pictures: the program's pixel words shown on canvases and as image addresses.

  // The words 0xAARRGGBB into the canvas's bytes R, G, B, A; into `into` when it is given and
  // of the size (a client's canvas keeps its own, so that a repaint allocates nothing).
  function imageData(ptr, w, h, into) {
    const words = new Uint32Array(HEAPU8.buffer, ptr, w * h);
    const out = into && into.width === w && into.height === h ? into : new ImageData(w, h);
    const rgba = new Uint32Array(out.data.buffer);
    for (let i = 0; i < words.length; ++i) {
      const p = words[i];
      rgba[i] = (p & 0xFF00FF00) | ((p >>> 16) & 0xFF) | ((p & 0xFF) << 16);
    }
    return out;
  }

  function canvasOf(ptr, w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    if (w > 0 && h > 0) c.getContext('2d').putImageData(imageData(ptr, w, h), 0, 0);
    return c;
  }
  q.canvasOf = canvasOf;

  q.pictureUrl = (ptr, w, h) => canvasOf(ptr, w, h).toDataURL('image/png');

  // The PNG file of a picture, as base64 (the browser's own encoder).
  q.png = (ptr, w, h) => canvasOf(ptr, w, h).toDataURL('image/png').split(',')[1];

  // ---------------------------------------------------------------------------------------
  // Frames.

  function handleOf(el) {
    for (; el && el !== document; el = el.parentNode) {
      if (el.dataset && el.dataset.h) return +el.dataset.h;
    }
    return 0;
  }
  function frameOf(el) {
    for (; el && el !== document; el = el.parentNode) {
      if (el.classList && el.classList.contains('qvx-frame')) return +el.dataset.frame;
    }
    return 0;
  }

  function titleBar(h, caption, buttons, icon) {
    const title = document.createElement('div');
    title.className = 'qvx-title';
    if (icon) {
      const img = document.createElement('img');
      img.src = icon;
      title.appendChild(img);
    }
    const text = document.createElement('span');
    text.textContent = caption;
    title.appendChild(text);
    const add = (label, name, what) => {
      const b = document.createElement('button');
      b.textContent = label;
      b.title = name;
      b.tabIndex = -1;
      b.addEventListener('pointerdown', (e) => e.stopPropagation());
      b.addEventListener('click', (e) => {
        e.stopPropagation();
        what();
      });
      title.appendChild(b);
    };
    if (buttons.minimise) add('_', 'Minimise', () => post(EV.frameButton, h, 0));
    if (buttons.maximise) add('\u25A1', 'Maximise', () => post(EV.frameButton, h, 1));
    if (buttons.close) add('\u00D7', 'Close', () => post(EV.closeBox, h));
    title.addEventListener('pointerdown', (e) => startMove(h, e));
    // A frame moved by its title keeps the keyboard where it was inside it, as on the desktop.
    title.addEventListener('mousedown', (e) => {
      if (frameOf(document.activeElement) === h) e.preventDefault();
    });
    title.addEventListener('dblclick', () => {
      if (buttons.maximise) post(EV.frameButton, h, 1);
    });
    return { title, text };
  }

  // Moving a frame by its title: the page moves it at once, the program hears where it ends.
  function startMove(h, e) {
    const f = frames.get(h);
    if (!f || e.button !== 0 || f.blocked) return;
    const startX = e.clientX, startY = e.clientY;
    const x0 = f.el.offsetLeft, y0 = f.el.offsetTop;
    const target = e.currentTarget;
    target.setPointerCapture(e.pointerId);
    const move = (m) => {
      f.el.style.left = (x0 + m.clientX - startX) + 'px';
      f.el.style.top = Math.max(0, y0 + m.clientY - startY) + 'px';
    };
    const up = () => {
      target.removeEventListener('pointermove', move);
      target.removeEventListener('pointerup', up);
      post(EV.moved, h, f.el.offsetLeft, f.el.offsetTop);
    };
    target.addEventListener('pointermove', move);
    target.addEventListener('pointerup', up);
  }

  // The user sizes a frame by its bottom-right corner; the client follows as it goes.
  function startSize(h, e) {
    const f = frames.get(h);
    if (!f || e.button !== 0 || f.blocked) return;
    e.preventDefault();
    e.stopPropagation();
    const startX = e.clientX, startY = e.clientY;
    const w0 = f.width, h0 = f.height;
    const target = e.currentTarget;
    target.setPointerCapture(e.pointerId);
    let pending = false;
    const move = (m) => {
      const w = Math.max(80, w0 + m.clientX - startX);
      const ht = Math.max(40, h0 + m.clientY - startY);
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        post(EV.resized, h, w, ht);
      });
    };
    const up = () => {
      target.removeEventListener('pointermove', move);
      target.removeEventListener('pointerup', up);
    };
    target.addEventListener('pointermove', move);
    target.addEventListener('pointerup', up);
  }

  // A frame asked by the system menu's Move or Size follows the pointer until a click.
  q.followPointer = function (h, size) {
    const f = frames.get(h);
    if (!f) return;
    const x0 = lastPointer.x, y0 = lastPointer.y;
    const left0 = f.el.offsetLeft, top0 = f.el.offsetTop, w0 = f.width, h0 = f.height;
    const move = (m) => {
      if (size) post(EV.resized, h, Math.max(80, w0 + m.clientX - x0), Math.max(40, h0 + m.clientY - y0));
      else {
        f.el.style.left = (left0 + m.clientX - x0) + 'px';
        f.el.style.top = Math.max(0, top0 + m.clientY - y0) + 'px';
      }
    };
    const end = (e) => {
      e.preventDefault();
      e.stopPropagation();
      document.removeEventListener('pointermove', move, true);
      document.removeEventListener('pointerdown', end, true);
      if (!size) post(EV.moved, h, f.el.offsetLeft, f.el.offsetTop);
    };
    document.addEventListener('pointermove', move, true);
    document.addEventListener('pointerdown', end, true);
  };

  // A top-level window: title bar, menu bar, and the client canvas that shows its pixels.
  q.createFrame = function (h, caption, style, icon, cursor) {
    const el = document.createElement('div');
    el.className = 'qvx-frame';
    el.dataset.frame = h;
    const parts = titleBar(h, caption, style, icon);
    const title = parts.title, text = parts.text;
    const inside = document.createElement('div');
    inside.className = 'qvx-inside';
    const bar = document.createElement('div');
    bar.className = 'qvx-bar';
    bar.style.display = 'none';
    const client = document.createElement('canvas');
    client.className = 'qvx-client';
    client.tabIndex = 0;
    client.dataset.h = h;
    client.style.cursor = cursor;
    inside.appendChild(bar);
    inside.appendChild(client);
    el.appendChild(title);
    el.appendChild(inside);
    if (style.sizing) {
      const grip = document.createElement('div');
      grip.style.cssText = 'position:absolute;right:-1px;bottom:-1px;width:12px;height:12px;cursor:nwse-resize;z-index:5';
      grip.addEventListener('pointerdown', (e) => startSize(h, e));
      el.appendChild(grip);
    }
    desktop.appendChild(el);
    const f = { h, el, title, text, inside, bar, client, kind: 'frame', width: 0, height: 0,
      barHeight: 0, blocked: false, menuModel: null, wheelRest: 0 };
    frames.set(h, f);
    wireClient(f);
  };

  function wireClient(f) {
    const c = f.client;
    const at = (e) => {
      const r = c.getBoundingClientRect();
      return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
    };
    const buttons = (e) => ((e.buttons & 1) ? 1 : 0) | ((e.buttons & 2) ? 2 : 0);
    c.addEventListener('pointerdown', (e) => {
      if (f.blocked) return;
      const p = at(e), x = p[0], y = p[1];
      c.focus({ preventScroll: true });
      if (e.button === 0) {
        c.setPointerCapture(e.pointerId);
        post(EV.mouse, f.h, MSG.down, buttons(e), x, y, e.clientX, e.clientY);
      } else if (e.button === 2) {
        post(EV.contextMenu, f.h, e.clientX, e.clientY);
      }
      e.preventDefault();
    });
    c.addEventListener('pointermove', (e) => {
      if (f.blocked) return;
      const p = at(e), x = p[0], y = p[1];
      post(EV.mouse, f.h, MSG.move, buttons(e), x, y, e.clientX, e.clientY);
    });
    c.addEventListener('pointerup', (e) => {
      if (f.blocked || e.button !== 0) return;
      const p = at(e), x = p[0], y = p[1];
      post(EV.mouse, f.h, MSG.up, buttons(e), x, y, e.clientX, e.clientY);
    });
    // Whole notches: a wheel's notch is 100 pixels in the browser's reckoning (3 lines).
    c.addEventListener('wheel', (e) => {
      e.preventDefault();
      if (f.blocked) return;
      const step = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
      f.wheelRest -= e.deltaY;
      const notches = Math.trunc(f.wheelRest / step);
      f.wheelRest -= notches * step;
      if (!notches) return;
      const p = at(e), x = p[0], y = p[1];
      post(EV.wheel, f.h, notches, x, y);
    }, { passive: false });
  }

  // The frame's place: the page frame's top left, its inside size, the menu bar's height.
  q.placeFrame = function (h, x, y, w, ht, barHeight, decorated) {
    const f = frames.get(h);
    if (!f) return;
    f.width = w;
    f.height = ht;
    f.el.style.left = x + 'px';
    f.el.style.top = y + 'px';
    f.el.classList.toggle('bare', !decorated);
    if (f.title) f.title.style.display = decorated ? '' : 'none';
    f.inside.style.width = w + 'px';
    f.inside.style.height = ht + 'px';
    if (f.kind === 'frame') {
      f.barHeight = barHeight;
      f.bar.style.height = barHeight + 'px';
      f.bar.style.display = barHeight ? 'flex' : 'none';
      f.client.style.top = barHeight + 'px';
      if (f.table) f.table.wrap.style.top = barHeight + 'px';
    }
    if (f.kind === 'viewer' && f.page) f.page.style.top = f.tools.offsetHeight + 'px';
  };

  q.showFrame = function (h, shown, minimised) {
    const f = frames.get(h);
    if (!f) return;
    f.el.style.display = shown ? 'block' : 'none';
    f.el.classList.toggle('qvx-minimised', !!minimised);
    f.inside.style.display = minimised ? 'none' : '';
  };

  q.setZ = function (h, z, active, blocked) {
    const f = frames.get(h);
    if (!f) return;
    f.el.style.zIndex = z;
    f.el.classList.toggle('active', !!active);
    if (active) activeFrame = h;
    else if (activeFrame === h) activeFrame = 0;
    f.blocked = !!blocked;
    f.el.style.pointerEvents = blocked ? 'none' : '';
  };

  q.setCaption = function (h, caption, enabled) {
    const f = frames.get(h);
    if (!f) return;
    if (f.text) f.text.textContent = caption;
    if (f.el.style.display !== 'none' && f.isMain) document.title = caption;
  };
  q.markMain = (h) => {
    const f = frames.get(h);
    if (f) f.isMain = true;
  };

  q.destroyFrame = function (h) {
    const f = frames.get(h);
    if (!f) return;
    if (menu && menu.frame === h) closeMenu();
    if (activeFrame === h) activeFrame = 0;
    f.el.remove();
    frames.delete(h);
    controls.forEach((el, c) => {
      if (!el.isConnected) controls.delete(c);
    });
  };

  // Shows the client's pixels; the canvas takes the buffer's size.
  q.present = function (h, ptr, w, ht) {
    const f = frames.get(h);
    if (!f) return;
    const c = f.kind === 'dialog' ? f.overlay : f.client;
    if (c.width !== w) c.width = w;
    if (c.height !== ht) c.height = ht;
    c.style.width = w + 'px';
    c.style.height = ht + 'px';
    if (w > 0 && ht > 0) {
      f.image = imageData(ptr, w, ht, f.image);
      c.getContext('2d').putImageData(f.image, 0, 0);
    }
  };

  q.setCursor = function (h, cursor) {
    const f = frames.get(h);
    if (f && f.client) f.client.style.cursor = cursor;
  };
  // The hourglass shows until the mouse next moves.
  q.waitCursor = (on) => {
    desktop.classList.toggle('busy', !!on);
    if (on) document.addEventListener('pointermove', () => desktop.classList.remove('busy'), { once: true });
  };

  // ---------------------------------------------------------------------------------------
  // Menus: the bar and the pop-ups of a frame, walked by mouse and keyboard here; a chosen
  // item goes to the program as an event.

  function plain(text) {
    return text.split('\t')[0].replace(/&&/g, '\u0001').replace(/&/g, '').replace(/\u0001/g, '&');
  }
  // Fills el with the text as the desktop shows it: the letter after a lone '&' (the access
  // key that Alt+letter or the open menu's letter chooses) underlined, "&&" one '&', and the
  // shortcut after a tab left to its own column. The pieces go into one span, so that a flex
  // box (the bar's items, buttons) keeps them one run of text with its spaces.
  function setLabel(el, text) {
    const m = /^((?:[^&]|&&)*)&([^&])(.*)$/s.exec(text.split('\t')[0]);
    if (!m) {
      el.textContent = plain(text);
      return;
    }
    const run = document.createElement('span');
    const key = document.createElement('u');
    key.className = 'access';
    key.textContent = m[2];
    run.append(plain(m[1]), key, plain(m[3]));
    el.replaceChildren(run);
  }
  function mnemonic(text) {
    const m = /&([^&])/.exec(text.replace(/&&/g, ''));
    return m ? m[1].toLowerCase() : '';
  }
  function shortcutOf(text) {
    const at = text.indexOf('\t');
    return at >= 0 ? text.slice(at + 1) : '';
  }

  q.setMenuBar = function (h, json) {
    const f = frames.get(h);
    if (!f) return;
    f.menuModel = JSON.parse(json);
    f.bar.textContent = '';
    let right = false;
    f.menuModel.forEach((item, i) => {
      if (item.right && !right) {
        right = true;
        const spacer = document.createElement('div');
        spacer.className = 'item spacer';
        f.bar.appendChild(spacer);
      }
      const el = document.createElement('div');
      el.className = 'item';
      if (item.picture) {
        el.classList.add('picture');
        const img = document.createElement('img');
        img.src = item.picture;
        el.appendChild(img);
      } else {
        setLabel(el, item.text || '');
      }
      if (!item.enabled) el.classList.add('greyed');
      item.el = el;
      el.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        e.stopPropagation();
        if (f.blocked) return;
        if (menu && menu.frame === h && menu.barIndex === i && menu.levels.length) closeMenu();
        else openBarItem(f, i, false);
      });
      el.addEventListener('pointerenter', () => {
        if (menu && menu.frame === h && menu.levels.length && menu.barIndex !== i) openBarItem(f, i, false);
        if (item.tip) showTip(el, item.tip);
      });
      el.addEventListener('pointerleave', hideTip);
      el.addEventListener('click', (e) => {
        e.stopPropagation();
        if (!item.sub && item.enabled && !f.blocked) {
          closeMenu();
          post(EV.menu, h, 0, item.command);
        }
      });
      f.bar.appendChild(el);
    });
  };

  let tip = null;
  function showTip(el, text) {
    hideTip();
    tip = document.createElement('div');
    tip.className = 'qvx-tip';
    tip.textContent = text;
    const r = el.getBoundingClientRect();
    tip.style.left = r.left + 'px';
    tip.style.top = (r.bottom + 2) + 'px';
    desktop.appendChild(tip);
  }
  function hideTip() {
    if (tip) tip.remove();
    tip = null;
  }
  q.tipShown = () => (tip ? tip.textContent : '');

  function walkable(item) {
    return item.kind !== 'separator' && item.enabled && ((item.text || '').trim() || item.picture);
  }

  function barItems(f) {
    return (f.menuModel || []).map((item, i) => ({ item, i })).filter((s) => walkable(s.item));
  }

  // Opens the bar's item: a pop-up's menu with its first item chosen (withFirst), or marks
  // a command item as chosen by the keyboard.
  function openBarItem(f, i, byKeyboard) {
    closeMenu(true);
    const item = f.menuModel[i];
    menu = { frame: f.h, system: false, barIndex: i, levels: [], keyboard: byKeyboard };
    item.el.classList.add('chosen');
    if (item.sub) {
      const r = item.el.getBoundingClientRect();
      openPopup(item.sub, r.left, r.bottom, byKeyboard);
    }
  }

  function openPopup(items, x, y, chooseFirst) {
    const box = document.createElement('div');
    box.className = 'qvx-menu';
    const level = { box, items, at: -1 };
    items.forEach((item, k) => {
      if (item.kind === 'separator') {
        const s = document.createElement('div');
        s.className = 'separator';
        box.appendChild(s);
        item.row = s;
        return;
      }
      const row = document.createElement('div');
      row.className = 'row';
      if (item.checked) row.classList.add('checked');
      if (!item.enabled) row.classList.add('greyed');
      if (item.sub) row.classList.add('popup');
      const label = document.createElement('span');
      setLabel(label, item.text || '');
      row.appendChild(label);
      const keys = shortcutOf(item.text || '');
      if (keys) {
        const k = document.createElement('span');
        k.textContent = keys;
        k.style.cssText = 'float:right;margin-left:24px';
        row.appendChild(k);
      }
      item.row = row;
      row.addEventListener('pointerenter', () => chooseRow(level, k, false));
      row.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        e.stopPropagation();
      });
      row.addEventListener('click', (e) => {
        e.stopPropagation();
        activateRow(level, k);
      });
      box.appendChild(row);
    });
    desktop.appendChild(box);
    const w = box.offsetWidth, ht = box.offsetHeight;
    box.style.left = Math.max(0, Math.min(x, desktop.clientWidth - w)) + 'px';
    box.style.top = Math.max(0, Math.min(y, desktop.clientHeight - ht)) + 'px';
    menu.levels.push(level);
    if (chooseFirst) moveInLevel(level, 1);
    return level;
  }

  function chooseRow(level, k, openSub) {
    if (level.at >= 0 && level.items[level.at].row) level.items[level.at].row.classList.remove('chosen');
    level.at = k;
    const depth = menu.levels.indexOf(level);
    while (menu.levels.length > depth + 1) menu.levels.pop().box.remove();
    const item = level.items[k];
    if (item && item.row) item.row.classList.add('chosen');
    if (item && item.sub && openSub && item.enabled) {
      const r = item.row.getBoundingClientRect();
      openPopup(item.sub, r.right, r.top, true);
    }
  }

  function moveInLevel(level, step) {
    const n = level.items.length;
    for (let s = 1; s <= n; ++s) {
      const k = (((level.at < 0 ? (step > 0 ? -1 : 0) : level.at) + step * s) % n + n) % n;
      if (walkable(level.items[k])) {
        chooseRow(level, k, false);
        return;
      }
    }
  }

  function activateRow(level, k) {
    const item = level.items[k];
    if (!item || !walkable(item)) return;
    if (item.sub) {
      chooseRow(level, k, true);
      return;
    }
    const m = menu;
    closeMenu();
    post(EV.menu, m.frame, m.system ? 1 : 0, item.command);
  }

  function closeMenu(keepBar) {
    if (!menu) return;
    for (const level of menu.levels) level.box.remove();
    menu.levels = [];
    const f = frames.get(menu.frame);
    if (f && f.menuModel && menu.barIndex >= 0 && f.menuModel[menu.barIndex])
      f.menuModel[menu.barIndex].el.classList.remove('chosen');
    const back = menu.returnFocus;
    menu = null;
    if (!keepBar && back && back.isConnected) back.focus({ preventScroll: true });
  }
  q.closeMenu = () => closeMenu();

  // Opens the frame's bar by F10 or Alt alone (letter empty), or the menu whose access key is
  // letter; false when there is none.
  q.openBar = function (h, letter) {
    const f = frames.get(h);
    if (!f || !f.menuModel || f.blocked) return false;
    const stops = barItems(f);
    let stop = stops[0];
    if (letter) stop = stops.find((s) => mnemonic(s.item.text || '') === letter.toLowerCase());
    if (!stop) return false;
    const back = document.activeElement;
    openBarItem(f, stop.i, true);
    menu.returnFocus = back;
    return true;
  };

  // The system menu, a pop-up at a page position.
  q.openSystemMenu = function (h, x, y, json) {
    closeMenu();
    const back = document.activeElement;
    menu = { frame: h, system: true, barIndex: -1, levels: [], keyboard: true, returnFocus: back };
    const level = openPopup(JSON.parse(json), x, y, false);
    level.box.dataset.system = '1';
  };

  q.menuOpen = () => (menu ? (menu.system ? 2 : 1) : 0);
  q.menuPosition = () => {
    if (!menu || !menu.levels.length) return [0, 0];
    const b = menu.levels[menu.levels.length - 1].box;
    return [b.offsetLeft, b.offsetTop];
  };
  // The row of command in a menu model, its submenus included; null when it has none.
  const menuItemOf = (items, command) => {
    for (const it of items) {
      if (it.sub) {
        const r = menuItemOf(it.sub, command);
        if (r) return r;
      } else if (it.kind !== 'separator' && it.command === command) return it;
    }
    return null;
  };
  // Chooses command in the open menu, as a click on its row would; false when it has none.
  q.chooseInMenu = function (command) {
    if (!menu) return false;
    const roots = menu.levels.length ? menu.levels[0].items : [];
    const item = menuItemOf(roots, command);
    const m = menu;
    closeMenu();
    if (item && item.enabled) post(EV.menu, m.frame, m.system ? 1 : 0, command);
    return !!item;
  };
  q.chooseInBar = function (h, command) {
    const f = frames.get(h);
    if (!f || !f.menuModel) return false;
    const item = menuItemOf(f.menuModel, command);
    if (item && item.enabled) post(EV.menu, h, 0, command);
    return !!item;
  };
  q.barTip = function (h, command) {
    const f = frames.get(h);
    if (!f || !f.menuModel) return null;
    const item = f.menuModel.find((it) => !it.sub && it.command === command);
    if (!item) return null;
    return item.tip || '';
  };
  q.barChoice = function (h) {
    if (!menu || menu.frame !== h || menu.system || menu.barIndex < 0) return null;
    const f = frames.get(h);
    const item = f.menuModel[menu.barIndex];
    // With a menu open the menu has the keyboard, else the bar itself.
    const open = menu.levels.length ? 1 : 0;
    return [item.picture ? item.tip || '' : item.text || '', open, open ? 0 : 1];
  };
  q.barParts = function (h) {
    const f = frames.get(h);
    if (!f || !f.menuModel) return null;
    const left = [], right = [];
    let rightLeft = 0, leftEnd = 0, rightPart = false;
    for (const it of f.menuModel) {
      rightPart = rightPart || it.right;
      if (rightPart) {
        if (!right.length) rightLeft = it.el.offsetLeft;
        right.push(it.picture ? '' : it.text || '');
      } else {
        left.push(it.picture ? '' : it.text || '');
        leftEnd = it.el.offsetLeft + it.el.offsetWidth - 1;
      }
    }
    return { left, right, rightLeft, leftEnd };
  };
  q.menuElements = (h) => {
    const f = frames.get(h);
    return f ? f.el.querySelectorAll('.qvx-bar .item').length : 0;
  };

  // The keyboard in an open menu: arrows walk it (Left and Right along the bar), Enter chooses,
  // Escape closes a level, a letter chooses the item whose access key it is.
  function menuKey(e) {
    const level = menu.levels[menu.levels.length - 1];
    const f = frames.get(menu.frame);
    const key = e.key;
    if (key === 'Escape') {
      if (menu.levels.length > 1) menu.levels.pop().box.remove();
      else if (menu.levels.length === 1 && !menu.system && menu.barIndex >= 0) {
        menu.levels.pop().box.remove();
      } else closeMenu();
    } else if (key === 'ArrowDown' || key === 'ArrowUp') {
      if (level) moveInLevel(level, key === 'ArrowDown' ? 1 : -1);
      else if (!menu.system && f.menuModel[menu.barIndex].sub) openBarItem(f, menu.barIndex, true);
    } else if ((key === 'ArrowRight' || key === 'ArrowLeft') && !menu.system && f) {
      const item = level && level.at >= 0 ? level.items[level.at] : null;
      if (key === 'ArrowRight' && item && item.sub && menu.levels.length) {
        chooseRow(level, level.at, true);
      } else if (key === 'ArrowLeft' && menu.levels.length > 1) {
        menu.levels.pop().box.remove();
      } else {
        const stops = barItems(f);
        const at = stops.findIndex((s) => s.i === menu.barIndex);
        const next = stops[((at + (key === 'ArrowRight' ? 1 : -1)) % stops.length + stops.length) % stops.length];
        const open = menu.levels.length > 0 || !f.menuModel[menu.barIndex].sub;
        const back = menu.returnFocus;
        openBarItem(f, next.i, true);
        menu.returnFocus = back;
        if (!open && menu.levels.length) {
          menu.levels.pop().box.remove();
        }
      }
    } else if (key === 'Enter' || key === ' ') {
      if (level && level.at >= 0) activateRow(level, level.at);
      else if (!menu.system && f) {
        const item = f.menuModel[menu.barIndex];
        if (item.sub) openBarItem(f, menu.barIndex, true);
        else {
          closeMenu();
          post(EV.menu, f.h, 0, item.command);
        }
      }
    } else if (key.length === 1 && level) {
      const k = level.items.findIndex((it) => walkable(it) && mnemonic(it.text || '') === key.toLowerCase());
      if (k >= 0) activateRow(level, k);
    } else if (key === 'Alt' || key === 'F10') {
      closeMenu();
    }
  }

  // ---------------------------------------------------------------------------------------
  // Dialogs and their controls.

  q.createDialog = function (h, caption, w, ht, grey, hasClose, json) {
    const el = document.createElement('div');
    el.className = 'qvx-frame qvx-dialog';
    el.dataset.frame = h;
    const parts = titleBar(h, caption, { close: hasClose }, null);
    const title = parts.title, text = parts.text;
    const inside = document.createElement('div');
    inside.className = 'qvx-inside qvx-dialog-body' + (grey ? ' grey' : '');
    inside.tabIndex = -1;
    inside.dataset.h = h;
    inside.style.outline = 'none';
    inside.style.width = w + 'px';
    inside.style.height = ht + 'px';
    el.appendChild(title);
    el.appendChild(inside);
    const overlay = document.createElement('canvas');
    overlay.className = 'qvx-overlay';
    overlay.width = w;
    overlay.height = ht;
    for (const c of JSON.parse(json)) inside.appendChild(buildControl(c));
    inside.appendChild(overlay);
    desktop.appendChild(el);
    frames.set(h, { h, el, title, text, inside, overlay, kind: 'dialog', width: w, height: ht, blocked: false });
    inside.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      post(EV.contextMenu, h, e.clientX, e.clientY);
    });
  };

  const builders = {
    text(c) {
      const el = document.createElement('div');
      el.className = 'qvx-control text' + (c.centred ? ' centred' : '');
      el.textContent = c.text;
      return el;
    },
    push(c) {
      const el = document.createElement('button');
      el.className = 'qvx-control';
      setLabel(el, c.text);
      el.type = 'button';
      return el;
    },
    toolkit(c) {
      const el = document.createElement('button');
      el.className = 'qvx-control';
      el.type = 'button';
      if (c.pictures) {
        el.classList.add('picture');
        const img = document.createElement('img');
        img.src = c.pictures[0];
        el.appendChild(img);
        el.addEventListener('pointerdown', () => c.pictures[1] && (img.src = c.pictures[1]));
        el.addEventListener('pointerup', () => (img.src = document.activeElement === el && c.pictures[2] ? c.pictures[2] : c.pictures[0]));
        el.addEventListener('focus', () => c.pictures[2] && (img.src = c.pictures[2]));
        el.addEventListener('blur', () => (img.src = c.pictures[0]));
        el.title = plain(c.text);
      } else {
        if (c.icon) {
          const img = document.createElement('img');
          img.src = c.icon;
          el.appendChild(img);
        }
        const span = document.createElement('span');
        setLabel(span, c.text);
        el.appendChild(span);
      }
      return el;
    },
    picture(c) {
      const el = document.createElement('div');
      el.className = 'qvx-control';
      if (c.icon) {
        const img = document.createElement('img');
        img.src = c.icon;
        el.appendChild(img);
      }
      return el;
    },
    shade(c) {
      const el = document.createElement('div');
      el.className = 'qvx-control ' + (c.line ? 'line' : 'frame');
      el.style.pointerEvents = 'none';
      return el;
    },
    check(c, radio) {
      const el = document.createElement('label');
      el.className = 'qvx-control check';
      const box = document.createElement('input');
      box.type = radio ? 'radio' : 'checkbox';
      box.name = 'qvx-' + c.h;
      box.checked = c.checked;
      el.appendChild(box);
      const label = document.createElement('span');
      setLabel(label, c.text);
      el.appendChild(label);
      el.input = box;
      return el;
    },
    radio(c) {
      return builders.check(c, true);
    },
    field(c) {
      const el = document.createElement('input');
      el.type = 'text';
      el.className = 'qvx-control field';
      el.value = c.text;
      el.spellcheck = false;
      el.autocomplete = 'off';
      return el;
    },
    multiline(c) {
      const el = document.createElement('textarea');
      el.className = 'qvx-control';
      el.value = c.text;
      el.readOnly = c.readOnly;
      el.wrap = 'off';
      el.spellcheck = false;
      return el;
    },
  };

  function buildControl(c) {
    const el = builders[c.kind](c);
    el.style.left = c.x + 'px';
    el.style.top = c.y + 'px';
    el.style.width = c.w + 'px';
    el.style.height = c.h_ + 'px';
    el.dataset.h = c.h;
    el.dataset.kind = c.kind;
    const input = el.input || el;
    if (input !== el) input.dataset.h = c.h;
    input.tabIndex = -1; // the program's side walks the focus
    setEnabled(el, c.enabled);
    controls.set(c.h, el);
    if (c.kind === 'push' || c.kind === 'toolkit') {
      el.addEventListener('click', (e) => {
        e.preventDefault();
        post(EV.controlClick, c.h, 0);
      });
    } else if (c.kind === 'check' || c.kind === 'radio') {
      input.addEventListener('click', () => post(EV.controlClick, c.h, input.checked ? 1 : 0));
    } else if (c.kind === 'field' || c.kind === 'multiline') {
      el.addEventListener('beforeinput', (e) => {
        const added = e.data || (e.dataTransfer && e.dataTransfer.getData('text/plain')) || '';
        const after = el.value.length - (el.selectionEnd - el.selectionStart) + added.length;
        if (e.inputType.startsWith('insert') && !Module._qvx_field_accepts(c.h, after)) e.preventDefault();
      });
      el.addEventListener('input', () => post(EV.edit, c.h, 0, 0, 0, 0, 0, 0, el.value));
    }
    return el;
  }

  function setEnabled(el, enabled) {
    const input = el.input || el;
    input.disabled = !enabled;
    el.classList.toggle('greyed', !enabled);
  }

  q.controlChanged = function (h, text, checked, enabled, what) {
    const el = controls.get(h);
    if (!el) return;
    const kind = el.dataset.kind;
    if (what & 1) {
      if (kind === 'field' || kind === 'multiline') {
        if (el.value !== text) el.value = text;
      } else if (kind === 'check' || kind === 'radio') {
        setLabel(el.lastChild, text);
      } else if (kind === 'toolkit') {
        const span = el.querySelector('span');
        if (span) setLabel(span, text);
        else el.title = plain(text);
      } else if (kind === 'push') setLabel(el, text);
      else if (kind === 'text') el.textContent = text;
    }
    if ((what & 2) && el.input) el.input.checked = !!checked;
    if (what & 4) setEnabled(el, enabled);
  };

  // marked: the control shows its focus mark, as when the keyboard brought the focus.
  q.focus = function (h, selectAll, marked) {
    const f = frames.get(h);
    const el = f ? (f.pane || (f.table ? f.table.scroll : f.client || f.page || f.ok || f.inside)) : controls.get(h);
    if (!el) return;
    const input = el.input || el;
    document.querySelectorAll('.qvx-control.marked').forEach((m) => {
      if (m !== el) m.classList.remove('marked');
    });
    if (marked && !f) el.classList.add('marked');
    input.focus({ preventScroll: true });
    if (selectAll && (input.tagName === 'INPUT' || input.tagName === 'TEXTAREA')) input.select();
  };
  q.select = function (h, first, count) {
    const el = controls.get(h);
    if (el && el.setSelectionRange) el.setSelectionRange(first, first + count);
  };
  q.selection = function (h) {
    const el = controls.get(h);
    if (!el || el.selectionStart === undefined || el.tagName !== 'INPUT') return [0, 0, 0];
    return [el.selectionStart, el.selectionEnd - el.selectionStart, document.activeElement === el ? 1 : 0];
  };
  q.fieldText = (h) => {
    const el = controls.get(h);
    return el && el.value !== undefined ? el.value : '';
  };
  q.placeControl = function (h, x, y, w, ht, move, size) {
    const el = controls.get(h);
    if (!el) return;
    if (move) {
      el.style.left = x + 'px';
      el.style.top = y + 'px';
    }
    if (size) {
      el.style.width = w + 'px';
      el.style.height = ht + 'px';
    }
  };
  q.pressed = function (h, down) {
    const el = controls.get(h);
    if (el) el.classList.toggle('pressed', !!down);
  };
  q.controlElement = (h) => controls.get(h) || null;

  // ---------------------------------------------------------------------------------------
  // Message boxes.

  // Places a box or form of the page over its owner's frame, over: [left, top, right, bottom]
  // in the page (empty for none: over the page's middle), as far as the page lets it.
  function placeOver(el, over) {
    const w = el.offsetWidth, ht = el.offsetHeight;
    const owned = over && over[2] > over[0] && over[3] > over[1];
    const [left, top, right, bottom] = owned ? over : [0, 0, desktop.clientWidth, desktop.clientHeight];
    const within = (at, room) => Math.max(0, Math.min(at, room));
    el.style.left = within((left + right - w) >> 1, desktop.clientWidth - w) + 'px';
    el.style.top = within((top + bottom - ht) >> 1, desktop.clientHeight - ht) + 'px';
  }

  q.messageBox = function (h, caption, text, icon, over) {
    const el = document.createElement('div');
    el.className = 'qvx-frame qvx-box';
    el.dataset.frame = h;
    const parts = titleBar(h, caption, { close: true }, null);
    const title = parts.title, caption_ = parts.text;
    const inside = document.createElement('div');
    inside.className = 'qvx-inside';
    const body = document.createElement('div');
    body.className = 'qvx-box-body';
    if (icon) {
      const i = document.createElement('div');
      i.innerHTML = icon === 1
        ? '<svg width="32" height="32" viewBox="0 0 32 32"><path d="M16 2 L31 29 L1 29 Z" fill="#f5c400" stroke="#000"/><rect x="14.5" y="10" width="3" height="11" fill="#000"/><rect x="14.5" y="23" width="3" height="3" fill="#000"/></svg>'
        : '<svg width="32" height="32" viewBox="0 0 32 32"><circle cx="16" cy="16" r="14" fill="#2a62c8" stroke="#000"/><rect x="14.5" y="13" width="3" height="11" fill="#fff"/><rect x="14.5" y="8" width="3" height="3" fill="#fff"/></svg>';
      body.appendChild(i);
    }
    const t = document.createElement('div');
    t.className = 'text';
    t.textContent = text;
    body.appendChild(t);
    const buttons = document.createElement('div');
    buttons.className = 'qvx-box-buttons';
    const ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.type = 'button';
    ok.dataset.h = h;
    ok.addEventListener('click', () => post(EV.boxOk, h));
    buttons.appendChild(ok);
    inside.appendChild(body);
    inside.appendChild(buttons);
    el.appendChild(title);
    el.appendChild(inside);
    el.style.visibility = 'hidden';
    el.style.display = 'block';
    desktop.appendChild(el);
    placeOver(el, over);
    el.style.visibility = '';
    frames.set(h, { h, el, title, text: caption_, inside, kind: 'box', ok, blocked: false });
    ok.focus({ preventScroll: true });
  };

  // ---------------------------------------------------------------------------------------
  // The help viewer: a frame with Contents, Back and Forward and the page, whose styles stay
  // inside it (a shadow root).

  q.createViewer = function (h) {
    const el = document.createElement('div');
    el.className = 'qvx-frame';
    el.dataset.frame = h;
    const parts = titleBar(h, 'Help', { close: true }, null);
    const title = parts.title, text = parts.text;
    const inside = document.createElement('div');
    inside.className = 'qvx-inside';
    const tools = document.createElement('div');
    tools.className = 'qvx-help-tools';
    const button = (label, action) => {
      const b = document.createElement('button');
      setLabel(b, label);
      b.type = 'button';
      b.addEventListener('click', () => post(EV.help, h, action));
      tools.appendChild(b);
      return b;
    };
    const contents = button('&Contents', 1);
    const back = button('&Back', 2);
    const forward = button('&Forward', 3);
    const page = document.createElement('div');
    page.className = 'qvx-help-page';
    page.tabIndex = 0;
    page.dataset.h = h;
    const root = page.attachShadow({ mode: 'open' });
    root.addEventListener('click', (e) => {
      const a = e.composedPath().find((n) => n.tagName === 'A');
      if (!a) return;
      e.preventDefault();
      const href = a.getAttribute('href') || '';
      if (/^[a-z]+:/i.test(href)) q.openTab(href);
      else post(EV.help, h, 0, 0, 0, 0, 0, 0, href.split('#')[0].split('/').pop());
    });
    inside.appendChild(tools);
    inside.appendChild(page);
    el.appendChild(title);
    el.appendChild(inside);
    desktop.appendChild(el);
    frames.set(h, { h, el, title, text, inside, tools, page, root, back, forward, contents,
      kind: 'viewer', width: 0, height: 0, blocked: false });
  };

  q.helpPicture = function (h, file, ptr, size) {
    const f = frames.get(h);
    if (!f) return;
    f.pictures = f.pictures || {};
    if (f.pictures[file]) return;
    let binary = '';
    const bytes = HEAPU8.subarray(ptr, ptr + size);
    for (let i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    f.pictures[file] = 'data:image/png;base64,' + btoa(binary);
  };

  q.showHelp = function (h, html, canBack, canForward) {
    const f = frames.get(h);
    if (!f) return;
    f.root.innerHTML = html;
    f.root.querySelectorAll('img').forEach((img) => {
      const file = (img.getAttribute('src') || '').split('/').pop();
      if (f.pictures && f.pictures[file]) img.src = f.pictures[file];
    });
    f.page.scrollTop = 0;
    f.back.disabled = !canBack;
    f.forward.disabled = !canForward;
    f.page.style.top = f.tools.offsetHeight + 'px';
  };
  // The page's text as the viewer shows it (its styles and title left out).
  q.helpText = function (h) {
    const f = frames.get(h);
    if (!f || f.el.style.display === 'none') return '';
    const parts = [];
    const walk = (node) => {
      if (node.nodeType === 3) parts.push(node.textContent);
      else if (!['STYLE', 'SCRIPT', 'TITLE', 'HEAD'].includes(node.nodeName))
        node.childNodes.forEach(walk);
    };
    f.root.childNodes.forEach(walk);
    return parts.join('').replace(/[ \t\r\n]+/g, ' ').trim();
  };

  // ---------------------------------------------------------------------------------------
  // Text tables over a client: the cells in a table, the note below it, and a band at the
  // foot where the client's pixels show.

  q.showTable = function (h, cells, note, scale) {
    const f = frames.get(h);
    if (!f) return;
    if (!f.table) {
      const wrap = document.createElement('div');
      wrap.className = 'qvx-table';
      const scroll = document.createElement('div');
      scroll.className = 'scroll';
      scroll.tabIndex = 0;
      scroll.dataset.h = h;
      scroll.dataset.table = '1';
      const table = document.createElement('table');
      scroll.appendChild(table);
      const noteEl = document.createElement('div');
      noteEl.className = 'note';
      const band = document.createElement('div');
      band.style.cssText = 'flex:none;height:0';
      wrap.appendChild(scroll);
      wrap.appendChild(noteEl);
      wrap.appendChild(band);
      f.inside.appendChild(wrap);
      wrap.style.top = f.barHeight + 'px';
      f.table = { wrap, scroll, table, note: noteEl, band };
      // The table takes the keyboard that its window's client had.
      if (activeFrame === h || document.activeElement === f.client) scroll.focus({ preventScroll: true });
      f.client.tabIndex = -1;
    }
    const t = f.table;
    // The texts at the record's scale of their own 12 pixels (1.6 in the projector view).
    t.scale = scale || 1;
    t.wrap.style.fontSize = t.scale === 1 ? '' : (12 * t.scale) + 'px';
    t.table.textContent = '';
    const lines = cells.split('\n');
    if (lines.length && lines[lines.length - 1] === '') lines.pop();
    const header = lines.length ? lines[0].split('\t') : [];
    const colgroup = document.createElement('colgroup');
    header.forEach(() => colgroup.appendChild(document.createElement('col')));
    t.table.appendChild(colgroup);
    const thead = document.createElement('thead');
    const hr = document.createElement('tr');
    for (const cell of header) {
      const th = document.createElement('th');
      th.textContent = cell;
      hr.appendChild(th);
    }
    thead.appendChild(hr);
    t.table.appendChild(thead);
    const body = document.createElement('tbody');
    for (let r = 1; r < lines.length; ++r) {
      const tr = document.createElement('tr');
      const row = lines[r].split('\t');
      for (let c = 0; c < header.length; ++c) {
        const td = document.createElement('td');
        td.textContent = row[c] || '';
        tr.appendChild(td);
      }
      body.appendChild(tr);
    }
    t.table.appendChild(body);
    t.note.textContent = note;
    t.cells = lines.map((l) => l.split('\t'));
    t.table.style.width = '0';
  };

  // Each column's width for its header and widest cell, and what the table needs around.
  q.measureTable = function (h) {
    const f = frames.get(h);
    if (!f || !f.table) return null;
    const t = f.table;
    measure.font = (12 * (t.scale || 1)) + "px 'DejaVu Sans', Verdana, sans-serif";
    const columns = [];
    for (const row of t.cells) {
      row.forEach((cell, c) => {
        const w = Math.ceil(measure.measureText(cell).width) + 13;
        columns[c] = Math.max(columns[c] || 0, w);
      });
    }
    const avg = measure.measureText('x').width;
    let note = 0;
    for (const line of t.note.textContent.split('\n')) note = Math.max(note, Math.ceil(measure.measureText(line).width));
    return { columns, around: 8 + 2 + 15, beside: 8, note: Math.min(note, Math.round(60 * avg)),
      narrowest: Math.round(12 * avg) };
  };

  q.setTableWidths = function (h, widths) {
    const f = frames.get(h);
    if (!f || !f.table) return;
    const t = f.table;
    const cols = t.table.querySelectorAll('col');
    let total = 0;
    widths.forEach((w, c) => {
      if (cols[c]) cols[c].style.width = w + 'px';
      total += w;
    });
    t.table.style.width = total + 'px';
    t.widths = widths;
    measure.font = "12px 'DejaVu Sans', Verdana, sans-serif";
    t.table.querySelectorAll('tr').forEach((tr) => {
      Array.from(tr.children).forEach((cell, c) => {
        const need = Math.ceil(measure.measureText(cell.textContent).width) + 13;
        cell.title = widths[c] !== undefined && need > widths[c] ? cell.textContent : '';
      });
    });
  };

  q.setTableBand = function (h, height) {
    const f = frames.get(h);
    if (!f || !f.table) return;
    f.table.band.style.height = height + 'px';
    f.table.bandHeight = height;
  };
  q.tableBand = function (h) {
    const f = frames.get(h);
    if (!f || !f.table || !f.table.bandHeight) return null;
    const b = f.table.band;
    return [b.offsetLeft, b.offsetTop, b.offsetWidth, b.offsetHeight];
  };
  q.tableOf = function (h) {
    const f = frames.get(h);
    if (!f || !f.table) return null;
    const t = f.table;
    const widths = t.widths || [];
    const m = q.measureTable(h);
    let right = -t.scroll.scrollLeft;
    const columns = (m ? m.columns : []).map((content, c) => {
      const width = widths[c] !== undefined ? widths[c] : content;
      right += width;
      return [right, width, content];
    });
    const cut = [], cutWithoutTip = [];
    t.table.querySelectorAll('tbody tr').forEach((tr) => {
      Array.from(tr.children).forEach((cell, c) => {
        const need = Math.ceil(measure.measureText(cell.textContent).width) + 13;
        if (widths[c] !== undefined && need > widths[c]) {
          cut.push(cell.textContent);
          if (cell.title !== cell.textContent) cutWithoutTip.push(cell.textContent);
        }
      });
    });
    return { cells: t.cells.map((r) => r.join('\t')).join('\n') + '\n', note: t.note.textContent,
      focus: document.activeElement === t.scroll ? 1 : 0, columns,
      viewport: t.scroll.clientWidth, cut, cutWithoutTip };
  };

  // A text pane over a client: an editable text whose keys stay with it, but Escape.
  q.showPane = function (h, text) {
    const f = frames.get(h);
    if (!f) return;
    if (!f.pane) {
      const pane = document.createElement('textarea');
      pane.className = 'qvx-pane';
      pane.dataset.h = h;
      pane.dataset.pane = '1';
      pane.spellcheck = false;
      pane.style.cssText = 'position:absolute;left:4px;right:4px;bottom:4px;resize:none;' +
        "font:12px 'DejaVu Sans Mono',monospace;box-sizing:border-box;user-select:text";
      pane.style.top = (f.barHeight + 4) + 'px';
      pane.style.height = 'calc(100% - ' + (f.barHeight + 8) + 'px)';
      f.inside.appendChild(pane);
      f.pane = pane;
      f.client.tabIndex = -1;
      pane.focus({ preventScroll: true });
    }
    f.pane.value = text;
  };
  q.paneText = (h) => {
    const f = frames.get(h);
    return f && f.pane ? f.pane.value : null;
  };

  // ---------------------------------------------------------------------------------------
  // The page's own windows: the text window of a file (the browser's text editor), and the
  // form that asks for a file name (the browser's save dialog).

  let ownZ = 500000;
  q.textWindow = function (name, text) {
    const el = document.createElement('div');
    el.className = 'qvx-frame qvx-text-window active';
    el.dataset.frame = 0;
    const close = () => el.remove();
    const title = titleBar(0, name, { close: false }, null).title;
    const closeBox = document.createElement('button');
    closeBox.textContent = '\u00D7';
    closeBox.title = 'Close';
    closeBox.tabIndex = -1;
    closeBox.addEventListener('click', close);
    title.appendChild(closeBox);
    title.addEventListener('pointerdown', (e) => {
      const x0 = e.clientX - el.offsetLeft, y0 = e.clientY - el.offsetTop;
      title.setPointerCapture(e.pointerId);
      const move = (m) => {
        el.style.left = (m.clientX - x0) + 'px';
        el.style.top = Math.max(0, m.clientY - y0) + 'px';
      };
      title.addEventListener('pointermove', move);
      title.addEventListener('pointerup', () => title.removeEventListener('pointermove', move), { once: true });
    });
    const inside = document.createElement('div');
    inside.className = 'qvx-inside';
    const w = Math.min(720, desktop.clientWidth - 40), ht = Math.min(520, desktop.clientHeight - 80);
    inside.style.width = w + 'px';
    inside.style.height = ht + 'px';
    const area = document.createElement('textarea');
    area.readOnly = true;
    area.value = text;
    area.className = 'qvx-own';
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const download = document.createElement('button');
    setLabel(download, '&Download');
    download.addEventListener('click', () => q.download(name, new TextEncoder().encode(text), 'text/plain'));
    const closeButton = document.createElement('button');
    closeButton.textContent = 'Close';
    closeButton.addEventListener('click', close);
    buttons.appendChild(download);
    buttons.appendChild(closeButton);
    inside.appendChild(area);
    inside.appendChild(buttons);
    el.appendChild(title);
    el.appendChild(inside);
    el.style.display = 'block';
    el.style.left = Math.max(0, desktop.clientWidth - w - 30) + 'px';
    el.style.top = '60px';
    el.style.zIndex = ++ownZ;
    el.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Escape') close();
      else if (e.altKey && e.key.toLowerCase() === 'd') download.click();
      else return;
      e.preventDefault();
    });
    el.addEventListener('pointerdown', () => (el.style.zIndex = ++ownZ));
    desktop.appendChild(el);
    area.focus({ preventScroll: true });
    q.lastTextWindow = el;
  };

  q.askFileName = function (caption, filters, endings, suggested, over) {
    const el = document.createElement('div');
    el.className = 'qvx-frame qvx-save active';
    el.dataset.frame = 0;
    const title = titleBar(0, caption, {}, null).title;
    const inside = document.createElement('div');
    inside.className = 'qvx-inside';
    inside.style.cssText = 'padding:12px;display:grid;grid-template-columns:auto 1fr;gap:8px;align-items:center';
    const nameLabel = document.createElement('label');
    nameLabel.textContent = 'File name:';
    const name = document.createElement('input');
    name.type = 'text';
    name.value = suggested;
    name.className = 'qvx-own';
    name.style.width = '260px';
    const typeLabel = document.createElement('label');
    typeLabel.textContent = 'Save as type:';
    const type = document.createElement('select');
    type.className = 'qvx-own';
    filters.forEach((f, i) => {
      const o = document.createElement('option');
      o.value = i;
      o.textContent = f;
      type.appendChild(o);
    });
    const note = document.createElement('div');
    note.style.cssText = 'grid-column:1/3;color:#404040';
    note.textContent = 'The browser saves the file in its downloads.';
    const buttons = document.createElement('div');
    buttons.style.cssText = 'grid-column:1/3;display:flex;justify-content:flex-end;gap:6px';
    const save = document.createElement('button');
    save.textContent = 'Save';
    const cancel = document.createElement('button');
    cancel.textContent = 'Cancel';
    buttons.appendChild(save);
    buttons.appendChild(cancel);
    [nameLabel, name, typeLabel, type, note, buttons].forEach((n) => inside.appendChild(n));
    el.appendChild(title);
    el.appendChild(inside);
    el.style.display = 'block';
    el.style.visibility = 'hidden';
    el.style.zIndex = 800000;
    desktop.appendChild(el);
    placeOver(el, over);
    el.style.visibility = '';
    const answer = (filter) => {
      el.remove();
      post(EV.saveAnswer, 0, filter, 0, 0, 0, 0, 0, filter < 0 ? '' : name.value);
    };
    type.addEventListener('change', () => {
      const base = name.value.replace(/\.[^.]*$/, '');
      if (base) name.value = base + '.' + endings[type.selectedIndex];
    });
    save.addEventListener('click', () => answer(name.value.trim() ? type.selectedIndex : -1));
    cancel.addEventListener('click', () => answer(-1));
    el.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Escape') answer(-1);
      else if (e.key === 'Enter') save.click();
      else return;
      e.preventDefault();
    });
    name.focus();
    name.select();
  };

  // ---------------------------------------------------------------------------------------
  // The browser's services: downloads, new tabs, the clipboard, the storage of files.

  q.download = function (name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.style.display = 'none';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    q.downloads.push(name);
  };
  q.downloads = [];

  q.openTab = function (address) {
    const w = window.open(address, '_blank');
    if (!w) return false;
    try {
      w.opener = null;
    } catch (e) { /* a page of another origin already */ }
    return true;
  };

  function refused(what, error) {
    const why = error && error.name === 'NotAllowedError'
      ? 'the browser does not allow this page to use the clipboard'
      : !window.isSecureContext ? 'the page was not opened from a secure address'
        : !navigator.clipboard ? 'this browser offers pages no clipboard' : String(error && error.message || error);
    post(EV.refused, 0, 0, 0, 0, 0, 0, 0, 'Quadrivex could not place ' + what + ' on the clipboard: ' + why + '.');
  }

  q.clipboard = { image: null, text: null };
  let clipboardWrite = Promise.resolve();
  // The system clipboard's text, once the page's own last write is done; the page's own copy
  // where the browser will not let the page read it.
  q.readClipboard = async function () {
    try {
      await clipboardWrite;
    } catch (e) { /* refused: said so already */ }
    try {
      if (navigator.clipboard && navigator.clipboard.readText) {
        const text = await Promise.race([navigator.clipboard.readText(),
          new Promise((resolve, reject) => setTimeout(() => reject(new Error('no answer')), 2000))]);
        if (text) return text;
      }
    } catch (e) { /* fall back to the page's copy */ }
    return q.clipboard.text ? q.clipboard.text : null;
  };

  // Files the user hands the page (the file chooser, a drop) are copied into the page's file
  // system for the program to read: under a name of letters, digits and . _ - only, which the
  // program's texts and the file system spell alike; of a large file only its first 16 MB and
  // one byte, enough for the program to tell that it is too large.
  const largestCopy = 16 * 1024 * 1024 + 1;
  async function intoUploads(file, folder) {
    const bytes = new Uint8Array(await file.slice(0, largestCopy).arrayBuffer());
    const name = file.name.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '_') || 'file';
    FS.writeFile(folder + '/' + name, bytes);
    return folder + '/' + name;
  }

  // The browser's file chooser: the chosen file copied into folder, its path; null when the
  // user cancels (the chooser closes and no file comes).
  q.chooseFile = function (accept, folder) {
    return new Promise((resolve) => {
      const input = document.createElement('input');
      input.type = 'file';
      if (accept) input.accept = accept;
      let done = false;
      const finish = (path) => {
        if (done) return;
        done = true;
        input.remove();
        resolve(path);
      };
      input.addEventListener('change', async () => {
        const file = input.files && input.files[0];
        if (!file) return finish(null);
        try {
          finish(await intoUploads(file, folder));
        } catch (e) {
          finish(null);
        }
      });
      input.addEventListener('cancel', () => finish(null));
      window.addEventListener('focus', () => setTimeout(() => {
        if (!input.files || !input.files.length) finish(null);
      }, 1500), { once: true });
      input.style.display = 'none';
      document.body.appendChild(input);
      input.click();
    });
  };

  // A file dropped on the page goes to the window under it, or to the main window; not while
  // a dialog keeps the user from the windows. The page never opens a file itself: the browser
  // would leave the program for it.
  function carriesFiles(e) {
    return e.dataTransfer && [...e.dataTransfer.types].includes('Files');
  }
  function dropTarget(e) {
    let f = frames.get(frameOf(e.target));
    if (!f) f = [...frames.values()].find((g) => g.isMain);
    return f && f.kind === 'frame' && !f.blocked ? f.h : 0;
  }
  function onDragOver(e) {
    if (!carriesFiles(e)) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = dropTarget(e) ? 'copy' : 'none';
  }
  async function onDrop(e) {
    if (!carriesFiles(e)) return;
    e.preventDefault();
    const file = e.dataTransfer.files[0];
    const frame = dropTarget(e);
    if (!file || !frame) return;
    try {
      post(EV.fileDropped, frame, 0, 0, 0, 0, 0, 0, await intoUploads(file, q.uploadFolder));
    } catch (error) {
      post(EV.refused, 0, 0, 0, 0, 0, 0, 0, 'The page could not read the file ' + file.name +
        ' that was dropped on it: ' + String(error && error.message || error) + '.');
    }
  }

  q.putImage = function (ptr, w, h) {
    const c = canvasOf(ptr, w, h);
    q.clipboard = { image: { w, h, url: c.toDataURL('image/png') }, text: null };
    if (!navigator.clipboard || !window.ClipboardItem) {
      refused('the picture', null);
      return;
    }
    const blob = new Promise((resolve) => c.toBlob(resolve, 'image/png'));
    clipboardWrite = navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
    clipboardWrite.catch((e) => refused('the picture', e));
  };
  q.putText = function (text) {
    q.clipboard = { image: null, text };
    if (!navigator.clipboard) {
      refused('the text', null);
      return;
    }
    clipboardWrite = navigator.clipboard.writeText(text);
    clipboardWrite.catch((e) => refused('the text', e));
  };
  q.clearClipboard = () => {
    q.clipboard = { image: null, text: null };
  };

  // The folder of the user's files lives in the browser's storage (IndexedDB): loaded before
  // the program starts, written back whenever a file in it changed.
  q.filesFolder = '/quadrivex-files';
  q.storageWorks = true;
  let lastFingerprint = '';
  function fingerprint() {
    try {
      return FS.readdir(q.filesFolder).filter((n) => n !== '.' && n !== '..').map((n) => {
        const s = FS.stat(q.filesFolder + '/' + n);
        return n + ':' + s.size + ':' + (+s.mtime);
      }).join('|');
    } catch (e) {
      return '';
    }
  }
  q.mountFiles = function () {
    FS.mkdir(q.filesFolder);
    let mounted = false;
    try {
      FS.mount(IDBFS, {}, q.filesFolder);
      mounted = true;
    } catch (e) {
      q.storageWorks = false;
    }
    FS.chdir(q.filesFolder);
    if (!mounted || typeof indexedDB === 'undefined') {
      q.storageWorks = false;
      return;
    }
    addRunDependency('qvx-files');
    let done = false;
    const finish = (error) => {
      if (done) return;
      done = true;
      if (error) {
        q.storageWorks = false;
        q.storageError = String(error && error.message || error);
      }
      lastFingerprint = fingerprint();
      removeRunDependency('qvx-files');
    };
    // A browser that never answers (storage switched off in some) must not keep the page
    // from starting.
    setTimeout(() => finish('no answer from the browser\'s storage'), 3000);
    try {
      FS.syncfs(true, finish);
    } catch (e) {
      finish(e);
    }
  };
  // A file of the user's folder as text, empty when there is none.
  q.fileText = function (name) {
    try {
      return new TextDecoder('latin1').decode(FS.readFile(q.filesFolder + '/' + name));
    } catch (e) {
      return '';
    }
  };
  q.keepFiles = function () {
    const now = fingerprint();
    if (now === lastFingerprint) return;
    lastFingerprint = now;
    if (!q.storageWorks) {
      post(EV.storage, 0, 0, 0, 0, 0, 0, 0, q.storageError || 'storage is blocked');
      return;
    }
    FS.syncfs(false, (error) => {
      if (error) {
        q.storageWorks = false;
        q.storageError = String(error && error.message || error);
        post(EV.storage, 0, 0, 0, 0, 0, 0, 0, q.storageError);
      }
    });
  };

  // ---------------------------------------------------------------------------------------
  // The keyboard. Keys go to the program as events; the browser keeps only its own keys for
  // reloading, full screen, zooming and its tools, and, in a field, those that edit the text.

  const virtualKeys = {
    Backspace: 8, Tab: 9, Enter: 13, Escape: 27, ' ': 32, End: 35, Home: 36, ArrowLeft: 37,
    ArrowRight: 39, F1: 112, F2: 113, F3: 114, F4: 115, F5: 116, F6: 117, F7: 118, F8: 119,
    F9: 120, F10: 121, '+': 187, '=': 187, '-': 189,
  };
  q.virtualKey = (key) => virtualKeys[key] || 0;

  function character(e) {
    const key = e.key;
    if (e.ctrlKey && key.length === 1 && /[a-z]/i.test(key)) return key.toUpperCase().charCodeAt(0) - 64;
    if (key === 'Enter') return 13;
    if (key === 'Escape') return 27;
    if (key === 'Tab') return 9;
    if (key === 'Backspace') return 8;
    if (e.ctrlKey || key.length !== 1) return 0;
    const c = key.charCodeAt(0);
    return c >= 32 && c < 256 ? c : 0;
  }

  function browsersOwn(e) {
    const k = e.key;
    if (k === 'F5' || k === 'F11' || k === 'F12') return true;
    if (e.ctrlKey && (k === 'r' || k === 'R' || k === '+' || k === '-' || k === '=' || k === '0')) return true;
    if (e.ctrlKey && e.shiftKey && /^[ijcIJC]$/.test(k)) return true;
    return false;
  }

  function editsText(e, el) {
    if (!el || (el.tagName !== 'INPUT' && el.tagName !== 'TEXTAREA') || el.type === 'checkbox' || el.type === 'radio') return false;
    const k = e.key;
    if (e.altKey) return false;
    if (e.ctrlKey) return /^[acvxzyACVXZY]$/.test(k) || k === 'ArrowLeft' || k === 'ArrowRight' || k === 'Backspace' || k === 'Delete' || k === 'Home' || k === 'End';
    if (k.length === 1) return true;
    if (['Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'Home', 'End'].includes(k)) return true;
    if (el.tagName === 'TEXTAREA' && ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown'].includes(k)) return true;
    return false;
  }

  function modifiers(e) {
    return (e.shiftKey ? MOD.shift : 0) | (e.ctrlKey ? MOD.ctrl : 0) | (e.altKey ? MOD.alt : 0);
  }

  function onKeyDown(e) {
    altAlone = e.key === 'Alt' && !e.ctrlKey && !e.shiftKey;
    if (browsersOwn(e)) return;
    const el = e.target && e.target !== document && e.target !== document.body ? e.target : document.activeElement;
    if (el && el.classList && el.classList.contains('qvx-own')) return; // the page's own forms
    if (menu) {
      e.preventDefault();
      e.stopPropagation();
      menuKey(e);
      return;
    }
    // Keys while no element of the program has the focus go to its active frame.
    const frame = frameOf(el) || activeFrame || topmostFrame();
    const f = frames.get(frame);
    if (f && f.blocked) {
      e.preventDefault();
      return;
    }
    if (f && f.kind === 'box') {
      e.preventDefault();
      if (e.key === 'Enter' || e.key === 'Escape' || e.key === ' ') post(EV.boxOk, frame);
      return;
    }
    if (f && f.kind === 'viewer' && e.key.length === 1 && !e.altKey && !e.ctrlKey) return;
    if (el && el.dataset && el.dataset.pane && e.key !== 'Escape') return; // the pane's own keys
    // Tab walks a dialog's controls here and now, so that the keys typed after it already go
    // to the next field; the program hears of the focus as it moves.
    if (f && f.kind === 'dialog' && e.key === 'Tab' && !e.ctrlKey && !e.altKey) {
      e.preventDefault();
      tabThrough(f, el, !e.shiftKey);
      return;
    }
    if (editsText(e, el)) return;
    if (e.key === 'Alt' || e.key === 'Shift' || e.key === 'Control' || e.key === 'Meta') {
      if (e.key === 'Alt') e.preventDefault();
      return;
    }
    if (!frame && !f) return; // the page outside the program's frames
    const onTable = el && el.dataset && el.dataset.table ? 1 : 0;
    if (onTable && ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End'].includes(e.key) && !e.altKey) return;
    e.preventDefault();
    post(EV.key, handleOf(el) || frame, frame, q.virtualKey(e.key), character(e), modifiers(e), onTable, 0, e.key);
  }

  function topmostFrame() {
    let best = 0, z = -1;
    frames.forEach((f, h) => {
      const fz = +f.el.style.zIndex || 0;
      if (f.el.style.display !== 'none' && !f.blocked && fz > z) {
        z = fz;
        best = h;
      }
    });
    return best;
  }

  function tabThrough(f, from, forward) {
    const stops = [];
    for (const c of f.inside.children) {
      const kind = c.dataset && c.dataset.kind;
      if (!kind || kind === 'text' || kind === 'picture' || kind === 'shade') continue;
      const input = c.input || c;
      if (!input.disabled) stops.push(c);
    }
    if (!stops.length) return;
    const at = stops.findIndex((c) => c === from || c.input === from);
    const next = at < 0 ? (forward ? 0 : stops.length - 1)
      : (at + (forward ? 1 : stops.length - 1)) % stops.length;
    q.focus(+stops[next].dataset.h, stops[next].dataset.kind === 'field', true);
  }

  function onKeyUp(e) {
    const alone = altAlone && e.key === 'Alt';
    altAlone = false;
    if (!alone) return;
    e.preventDefault();
    if (menu) {
      closeMenu();
      return;
    }
    const frame = frameOf(document.activeElement) || activeFrame;
    const f = frames.get(frame);
    if (f && f.kind === 'frame' && !f.blocked) post(EV.altAlone, frame);
  }

  function onFocusIn(e) {
    const marked = document.querySelector('.qvx-control.marked');
    if (marked && !marked.contains(e.target)) marked.classList.remove('marked');
    const h = handleOf(e.target);
    if (h) post(EV.focus, h);
  }

  function onPointerDownAnywhere(e) {
    altAlone = false;
    lastPointer = { x: e.clientX, y: e.clientY };
    hideTip();
    if (menu && !e.target.closest('.qvx-menu') && !e.target.closest('.qvx-bar')) closeMenu(true);
    const frame = frameOf(e.target);
    const f = frames.get(frame);
    if (f && !f.blocked) post(EV.activate, frame);
  }
  document.addEventListener('pointermove', (e) => {
    lastPointer = { x: e.clientX, y: e.clientY };
  }, true);
  q.pointer = () => [lastPointer.x, lastPointer.y];
  q.activeFrame = () => activeFrame;
  q.menuState = () => (menu ? { frame: menu.frame, system: menu.system, levels: menu.levels.length, bar: menu.barIndex } : null);

  // A key as the keyboard gives it, for the tests: the page's listeners see it as they see a
  // real one, and in a field the browser's own edit is made as it would make it.
  q.sendKey = function (h, key, mods) {
    const f = frames.get(h);
    const el = controls.get(h) || (f && (f.pane || (f.table && f.table.scroll) || f.client || f.page || f.ok || f.inside)) || document.activeElement;
    const input = el && el.input ? el.input : el;
    const init = { key, bubbles: true, cancelable: true, shiftKey: !!(mods & 1), ctrlKey: !!(mods & 2), altKey: !!(mods & 4) };
    const target = input || document.body;
    const down = new KeyboardEvent('keydown', init);
    const go = target.dispatchEvent(down);
    if (go && !down.defaultPrevented && (target.tagName === 'INPUT' || target.tagName === 'TEXTAREA')) {
      const s = target.selectionStart, t = target.selectionEnd;
      if ((key === 'v' || key === 'V') && init.ctrlKey && !init.altKey) {
        const text = q.clipboard.text || '';
        if (text && Module._qvx_field_accepts(handleOf(target), target.value.length - (t - s) + text.length)) {
          target.setRangeText(text, s, t, 'end');
          target.dispatchEvent(new Event('input', { bubbles: true }));
        }
      } else if (key === 'Enter' && target.tagName === 'TEXTAREA' && target.dataset.pane) {
        target.setRangeText('\n', s, t, 'end');
        target.dispatchEvent(new Event('input', { bubbles: true }));
      } else if (key.length === 1 && !init.ctrlKey && !init.altKey) {
        if (Module._qvx_field_accepts(handleOf(target), target.value.length - (t - s) + 1)) {
          target.setRangeText(key, s, t, 'end');
          target.dispatchEvent(new Event('input', { bubbles: true }));
        }
      } else if (key === 'Backspace' || key === 'Delete') {
        if (s !== t) target.setRangeText('', s, t, 'end');
        else if (key === 'Backspace' && s > 0) target.setRangeText('', s - 1, s, 'end');
        else if (key === 'Delete' && s < target.value.length) target.setRangeText('', s, s + 1, 'end');
        target.dispatchEvent(new Event('input', { bubbles: true }));
      } else if (key === 'Home' || key === 'End' || key === 'ArrowLeft' || key === 'ArrowRight') {
        const at = key === 'Home' ? 0 : key === 'End' ? target.value.length
          : key === 'ArrowLeft' ? Math.max(0, s - 1) : Math.min(target.value.length, t + 1);
        if (init.shiftKey) target.setSelectionRange(Math.min(s, at), Math.max(t, at));
        else target.setSelectionRange(at, at);
      }
    }
    target.dispatchEvent(new KeyboardEvent('keyup', init));
  };

  // The tests' side of the page: mouse and wheel events as the mouse gives them, the
  // pointer put somewhere, picture files read by the browser, the tests' end.
  q.sendMouse = function (h, action, x, y) {
    const f = frames.get(h);
    const c = f && f.client;
    if (!c) return;
    const r = c.getBoundingClientRect();
    const at = { clientX: r.left + x, clientY: r.top + y, bubbles: true, cancelable: true, pointerId: 1, isPrimary: true };
    lastPointer = { x: at.clientX, y: at.clientY };
    const send = (type, button, buttons) => c.dispatchEvent(new PointerEvent(type, Object.assign({ button, buttons }, at)));
    if (action === 'move') send('pointermove', -1, q.held || 0);
    else if (action === 'down') {
      q.held = 1;
      send('pointerdown', 0, 1);
    } else if (action === 'up') {
      q.held = 0;
      send('pointerup', 0, 0);
    } else {
      send('pointerdown', 2, 2);
      send('pointerup', 2, 0);
    }
  };
  q.sendWheel = function (h, x, y, notches) {
    const f = frames.get(h);
    const c = f && f.client;
    if (!c) return;
    const r = c.getBoundingClientRect();
    c.dispatchEvent(new WheelEvent('wheel', { clientX: r.left + x, clientY: r.top + y, deltaY: -100 * notches, deltaMode: 0, bubbles: true, cancelable: true }));
  };
  q.putPointer = (x, y) => {
    lastPointer = { x, y };
  };
  q.readPicture = async function (path, size) {
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return 0;
    }
    try {
      const bitmap = await createImageBitmap(new Blob([bytes]));
      const c = document.createElement('canvas');
      c.width = bitmap.width;
      c.height = bitmap.height;
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const rgba = new Uint32Array(g.getImageData(0, 0, c.width, c.height).data.buffer);
      const ptr = _malloc(rgba.length * 4 || 4);
      const out = new Uint32Array(HEAPU8.buffer, ptr, rgba.length);
      for (let i = 0; i < rgba.length; ++i) {
        const p = rgba[i];
        out[i] = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
      }
      HEAP32[size >> 2] = c.width;
      HEAP32[(size >> 2) + 1] = c.height;
      return ptr;
    } catch (e) {
      return 0;
    }
  };
  // What an SVG file holds, line by line: its view box, its one-pixel squares and lines with
  // the colours they inherit, its texts.
  q.readSvg = function (path) {
    let text;
    try {
      text = new TextDecoder().decode(FS.readFile(path));
    } catch (e) {
      return null;
    }
    const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
    const root = doc.documentElement;
    const valid = root && root.nodeName === 'svg' && !doc.getElementsByTagName('parsererror').length;
    const box = valid ? (root.getAttribute('viewBox') || '0 0 0 0').split(/\s+/) : ['0', '0', '0', '0'];
    const out = ['valid ' + (valid ? 1 : 0) + ' ' + (+box[2] | 0) + ' ' + (+box[3] | 0)];
    const hex = (c) => {
      const m = /^#([0-9a-f]{6})$/i.exec(c || '');
      return m ? m[1] : '0';
    };
    const walk = (el, fill, stroke, width) => {
      const own = (name, inherited) => {
        const v = el.getAttribute(name);
        return !v || v === 'none' ? inherited : v;
      };
      fill = own('fill', fill);
      stroke = own('stroke', stroke);
      width = own('stroke-width', width);
      const name = el.nodeName;
      if (name === 'rect' && el.getAttribute('width') === '1' && el.getAttribute('height') === '1')
        out.push('square ' + (+el.getAttribute('x') | 0) + ' ' + (+el.getAttribute('y') | 0) + ' ' + hex(fill));
      else if (name === 'line')
        out.push('line 1 ' + ['x1', 'y1', 'x2', 'y2'].map((a) => +el.getAttribute(a)).join(' ') + ' ' + hex(stroke));
      else if (name === 'polyline') {
        const pts = (el.getAttribute('points') || '').trim().split(/\s+/).map((p) => p.split(','));
        if (pts.length && pts[0].length === 2) out.push('line 1 ' + pts[0].join(' ') + ' ' + pts[pts.length - 1].join(' ') + ' ' + hex(stroke));
        else out.push('line 0 0 0 0 0 0');
      } else if (name === 'path') {
        // the numbers of its moves and lines, x and y in turn
        const numbers = (el.getAttribute('d') || '').match(/-?[0-9.]+(e-?[0-9]+)?/g) || [];
        out.push('path ' + hex(stroke) + ' ' + (+width || 1) + ' ' + (numbers.length >> 1) + ' ' + numbers.join(' '));
      } else if (name === 'text') {
        out.push('text ' + el.textContent.trim());
        return;
      }
      for (const child of el.children) walk(child, fill, stroke, width);
    };
    if (valid) walk(root, '#000000', '#000000', '1');
    return out.join('\n');
  };
  q.intoHeap = (ptr, numbers) => {
    for (let i = 0; i < numbers.length; ++i) HEAP32[(ptr >> 2) + i] = numbers[i];
  };
  q.hasClass = (h, name) => {
    const e = controls.get(h);
    return !!(e && e.classList.contains(name));
  };
  q.tableText = function (h) {
    const t = q.tableOf(h);
    if (!t) return null;
    return [t.cells, t.note, String(t.focus), String(t.viewport),
      t.columns.map((c) => c.join(',')).join(';'), t.cut.join('\u0001'),
      t.cutWithoutTip.join('\u0001')].join('\u0002');
  };
  q.barText = function (h, numbers) {
    const p = q.barParts(h);
    if (!p || !p.right.length) return null;
    q.intoHeap(numbers, [p.rightLeft, p.leftEnd]);
    return p.left.join('\n') + '\t' + p.right.join('\n');
  };
  q.barChoiceText = function (h, flags) {
    const c = q.barChoice(h);
    if (!c) return null;
    q.intoHeap(flags, [c[1], c[2]]);
    return c[0];
  };
  q.output = [];
  q.testsDone = (result) => {
    q.testResult = result;
  };

  return q;
})();

if (typeof Module !== 'undefined' && !Module.qvxTesting) {
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => QVX.mountFiles());
}
