// The page's side of the native windows (win/web/Dom.h): each window an element of the
// page, named by a handle; what happens in them goes back to the program through
// vibroconvEvent. While the program waits for its modal box (Asyncify), the events of its
// windows are held back and delivered, in order, once it is back.
mergeInto(LibraryManager.library, {
  $VC__postset: 'VC.start();',
  $VC: {
    windows: [null], // by handle; null once gone
    suspended: false,
    held: [],
    activeForm: 0,
    mainForm: 0,
    // Event codes, as Dom.h's DomEvent.
    ev: {resized: 0, mouseEntered: 1, mouseLeft: 2, focusGained: 3, textChanged: 4,
         navigationKey: 5, inputBegins: 6, inputEnds: 7, activated: 8, closeRequested: 9,
         paint: 10},

    start: function() {
      Module['vibroconvPage'] = VC;
      window.addEventListener('focus', function() { VC.activate(); });
      // A click beside the form leaves the keyboard where it is, as on a desktop.
      document.addEventListener('mousedown', function(e) {
        var desktop = document.getElementById('vc-desktop');
        if (desktop && e.target === desktop) e.preventDefault();
      });
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'visible') VC.activate();
      });
      // A new zoom or pixel ratio: the pictures are painted anew at it.
      window.addEventListener('resize', function() {
        VC.windows.forEach(function(w, h) { if (w && w.canvas) VC.invalidate(h); });
      });
    },

    send: function(handle, event, a, b, c) {
      if (VC.suspended) {
        VC.held.push([handle, event, a || 0, b || 0, c || 0]);
        return 0;
      }
      return _vibroconvEvent(handle, event, a || 0, b || 0, c || 0);
    },
    resume: function() {
      VC.suspended = false;
      while (!VC.suspended && VC.held.length) {
        var e = VC.held.shift();
        _vibroconvEvent(e[0], e[1], e[2], e[3], e[4]);
      }
    },
    // The page or its window is active again: the active form hears of it.
    activate: function() {
      if (VC.activeForm && VC.windows[VC.activeForm] && VC.showing(VC.activeForm))
        VC.send(VC.activeForm, VC.ev.activated);
    },

    units: function(ptr, length) {
      var s = '';
      var at = ptr >> 1;
      for (var i = 0; i < length; i += 8192)
        s += String.fromCharCode.apply(null,
                                       HEAPU16.subarray(at + i, at + Math.min(length, i + 8192)));
      return s;
    },

    // A TColor as CSS: 0xFF0000nn is the system colour nn (the page's own, see the shell's
    // style sheet), anything else 0x00BBGGRR.
    color: function(c) {
      c = c >>> 0;
      if ((c >>> 24) === 0xFF) return 'var(--vc-sys-' + (c & 0xFF) + ', var(--vc-sys-15))';
      return 'rgb(' + (c & 0xFF) + ',' + ((c >>> 8) & 0xFF) + ',' + ((c >>> 16) & 0xFF) + ')';
    },

    create: function(kind, parent) {
      var w = {kind: kind, parent: parent, children: [], text: '', visible: kind !== 0,
               edge: 0, width: 0, height: 0, tabStop: false, pending: 0};
      var handle = VC.windows.length;
      VC.windows.push(w);
      var el;
      if (kind === 0) { // form
        el = document.createElement('div');
        el.className = 'vc-form';
        el.setAttribute('role', 'dialog');
        w.bar = document.createElement('div');
        w.bar.className = 'vc-caption';
        w.icon = document.createElement('img');
        w.icon.className = 'vc-icon';
        w.icon.alt = '';
        w.icon.hidden = true;
        w.title = document.createElement('span');
        w.title.className = 'vc-title';
        w.bar.append(w.icon, w.title);
        w.client = document.createElement('div');
        w.client.className = 'vc-client';
        el.append(w.bar, w.client);
        el.style.visibility = 'hidden';
        // A click on the form's background, a label or the readout leaves the focus where
        // it is, as on a desktop; the boxes take it.
        w.client.addEventListener('mousedown', function(e) {
          if (!e.target.closest('input, textarea')) e.preventDefault();
        });
        el.addEventListener('focusin', function() { VC.activeForm = handle; });
        (document.getElementById('vc-desktop') || document.body).append(el);
        if (!VC.mainForm) VC.mainForm = handle;
      } else {
        // Static texts and the image are labels to assistive technology, as on the desktop.
        var tag = ['', 'input', 'textarea', 'label', 'label'][kind];
        el = document.createElement(tag);
        el.className = ['', 'vc-line', 'vc-memo', 'vc-label', 'vc-image'][kind];
        if (kind === 1 || kind === 2) {
          if (kind === 1) el.type = 'text';
          el.spellcheck = false;
          el.autocomplete = 'off';
          el.tabIndex = -1;
          VC.listenToBox(handle, w, el);
        } else if (kind === 4) {
          // Read as a static text with the picture's text; a new text is announced.
          el.setAttribute('aria-live', 'polite');
          el.setAttribute('aria-atomic', 'true');
          w.canvas = document.createElement('canvas');
          w.canvas.setAttribute('aria-hidden', 'true');
          w.value = document.createElement('span');
          w.value.className = 'vc-value';
          el.append(w.canvas, w.value);
        }
        if (kind !== 1 && kind !== 2) {
          el.addEventListener('mouseenter', function() { VC.send(handle, VC.ev.mouseEntered); });
          el.addEventListener('mouseleave', function() { VC.send(handle, VC.ev.mouseLeft); });
        }
        var p = VC.windows[parent];
        p.children.push(handle);
        (p.client || p.el).append(el);
      }
      w.el = el;
      return handle;
    },

    // A box's user input, bracketed: from its key or mouse button going down until the
    // browser has done what it does with it (the next task); an edit outside a bracket
    // (a drop, the input method) is one of its own.
    listenToBox: function(handle, w, el) {
      var begin = function() {
        VC.endInput(handle, w);
        w.inInput = true;
        VC.send(handle, VC.ev.inputBegins);
      };
      var endSoon = function() {
        if (!w.inInput || w.ending) return;
        w.ending = setTimeout(function() { VC.endInput(handle, w); }, 0);
      };
      var keys = {Tab: 0, ArrowUp: 1, ArrowDown: 2, PageUp: 3, PageDown: 4};
      el.addEventListener('keydown', function(e) {
        begin();
        if (w.tabStop && e.key in keys &&
            VC.send(handle, VC.ev.navigationKey, keys[e.key], e.shiftKey ? 1 : 0,
                    (e.ctrlKey || e.altKey || e.metaKey) ? 1 : 0))
          e.preventDefault();
        endSoon();
      });
      el.addEventListener('mousedown', begin);
      el.addEventListener('mouseup', endSoon);
      el.addEventListener('input', function() {
        var own = !w.inInput;
        if (own) begin();
        VC.send(handle, VC.ev.textChanged, 1);
        if (own) VC.endInput(handle, w);
      });
      el.addEventListener('focus', function() { VC.send(handle, VC.ev.focusGained); });
    },
    endInput: function(handle, w) {
      if (w.ending) clearTimeout(w.ending);
      w.ending = 0;
      if (!w.inInput) return;
      w.inInput = false;
      VC.send(handle, VC.ev.inputEnds);
    },

    destroy: function(handle) {
      var w = VC.windows[handle];
      if (!w) return;
      w.children.forEach(VC.destroy);
      if (w.ending) clearTimeout(w.ending);
      w.el.remove();
      VC.windows[handle] = null;
      var p = VC.windows[w.parent];
      if (p) p.children = p.children.filter(function(c) { return c !== handle; });
      if (VC.activeForm === handle) VC.activeForm = 0;
      if (VC.mainForm === handle) VC.mainForm = 0;
    },

    showing: function(handle) {
      for (var w = VC.windows[handle]; w; w = VC.windows[w.parent]) {
        if (!w.visible) return false;
        if (w.kind === 0) return true;
      }
      return false;
    },

    invalidate: function(handle) {
      var w = VC.windows[handle];
      if (!w || !w.canvas || w.pending) return;
      w.pending = requestAnimationFrame(function() {
        w.pending = 0;
        if (VC.windows[handle]) VC.send(handle, VC.ev.paint);
      });
    },

    // A box's text as the program counts it: "\n" for a line break.
    textOf: function(w) {
      return (w.kind === 1 || w.kind === 2) ? w.el.value : w.text;
    },

    messageBox: function(text, caption) {
      return new Promise(function(resolve) {
        VC.suspended = true;
        var box = document.createElement('dialog');
        box.className = 'vc-box';
        var id = 'vc-box-' + Date.now();
        var bar = document.createElement('div');
        bar.className = 'vc-caption';
        var title = document.createElement('span');
        title.className = 'vc-title';
        title.id = id + '-caption';
        title.textContent = caption;
        bar.append(title);
        var shown = document.createElement('div');
        shown.className = 'vc-text';
        shown.id = id + '-text';
        shown.textContent = text;
        var ok = document.createElement('button');
        ok.type = 'button';
        ok.textContent = 'OK';
        ok.addEventListener('click', function() { box.close(); });
        box.setAttribute('aria-labelledby', title.id);
        box.setAttribute('aria-describedby', shown.id);
        box.append(bar, shown, ok);
        // The browser gives the focus back as the box closes, and after a click it puts
        // the caret of the box that had it at the start: it goes back where it stood.
        var had = document.activeElement;
        var caret = had && typeof had.selectionStart === 'number'
                        ? [had.selectionStart, had.selectionEnd, had.selectionDirection] : null;
        box.addEventListener('close', function() {
          if (caret && had.isConnected) had.setSelectionRange(caret[0], caret[1], caret[2]);
          box.remove();
          resolve();
          // The program goes on first; then what its windows held back.
          setTimeout(VC.resume, 0);
        });
        document.body.append(box);
        box.showModal();
        ok.focus();
      });
    },
  },

  vcCreate__deps: ['$VC'],
  vcCreate: function(kind, parent) { return VC.create(kind, parent); },
  vcDestroy: function(handle) { VC.destroy(handle); },
  vcExists: function(handle) { return VC.windows[handle] ? 1 : 0; },

  vcSetBounds: function(handle, left, top, width, height) {
    var w = VC.windows[handle];
    w.width = width;
    w.height = height;
    if (w.kind === 0) { // a form: its client size; the page places it in its middle
      w.client.style.width = width + 'px';
      w.client.style.height = height + 'px';
      return;
    }
    var s = w.el.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
    if (w.canvas) {
      w.canvas.style.width = Math.max(width - 2 * w.edge, 0) + 'px';
      w.canvas.style.height = Math.max(height - 2 * w.edge, 0) + 'px';
    }
  },
  vcSetEdge: function(handle, width) {
    var w = VC.windows[handle];
    if (w.kind === 0) return; // a form keeps the frame of its border style
    w.edge = width;
    w.el.style.border = width === 2 ? '2px inset var(--vc-edge)'
                      : width === 1 ? '1px solid var(--vc-border)' : 'none';
    _vcSetBounds(handle, parseInt(w.el.style.left) || 0, parseInt(w.el.style.top) || 0,
                 w.width, w.height);
  },
  vcSetBounds__deps: ['$VC'],
  vcSetEdge__deps: ['vcSetBounds'],
  vcSetColors: function(handle, background, text) {
    var w = VC.windows[handle];
    var el = w.client || w.el;
    el.style.backgroundColor = VC.color(background);
    el.style.color = VC.color(text);
  },
  vcSetFont: function(handle, face, faceLength, size, style, named) {
    var w = VC.windows[handle];
    var s = (w.client || w.el).style;
    s.fontFamily = named ? '"' + VC.units(face, faceLength) + '", sans-serif' : 'sans-serif';
    s.fontSize = size + 'pt';
    s.fontWeight = (style & 1) ? 'bold' : 'normal';
    s.fontStyle = (style & 2) ? 'italic' : 'normal';
    s.textDecoration = [(style & 4) ? 'underline' : '', (style & 8) ? 'line-through' : '']
                           .join(' ').trim() || 'none';
  },
  vcSetText: function(handle, text, length) {
    var w = VC.windows[handle];
    var t = VC.units(text, length);
    if (w.kind === 1 || w.kind === 2) {
      w.el.value = t;
      w.el.setSelectionRange(0, 0);
      return;
    }
    w.text = t;
    if (w.kind === 0) {
      w.title.textContent = t;
      w.el.setAttribute('aria-label', t);
      if (handle === VC.mainForm) document.title = t;
    } else if (w.kind === 3) {
      w.el.textContent = t;
    }
  },
  vcTextLength: function(handle) { return VC.textOf(VC.windows[handle]).length; },
  vcReadText: function(handle, out, length) {
    var t = VC.textOf(VC.windows[handle]);
    var at = out >> 1;
    for (var i = 0; i < length; ++i) HEAPU16[at + i] = t.charCodeAt(i);
  },
  vcSetVisible: function(handle, on) {
    var w = VC.windows[handle];
    w.visible = !!on;
    w.el.style.visibility = on ? '' : 'hidden';
  },
  vcShowing: function(handle) { return VC.showing(handle) ? 1 : 0; },
  vcSetEnabled: function(handle, on) {
    var w = VC.windows[handle];
    if (w.kind === 1 || w.kind === 2) w.el.disabled = !on;
    else if (on) w.el.removeAttribute('aria-disabled');
    else w.el.setAttribute('aria-disabled', 'true');
    w.disabled = !on;
  },
  vcEnabled: function(handle) { return VC.windows[handle].disabled ? 0 : 1; },
  vcSetCursor: function(handle, cursor) {
    VC.windows[handle].el.style.cursor =
        ['', 'default', 'text', 'crosshair', 'pointer', 'wait'][cursor] || '';
  },
  vcSetHint: function(handle, text, length) {
    var t = VC.units(text, length);
    var el = VC.windows[handle].el;
    if (t) el.title = t;
    else el.removeAttribute('title');
  },
  vcSetAccessibleName: function(handle, text, length) {
    var w = VC.windows[handle];
    var t = VC.units(text, length);
    if (t) w.el.setAttribute('aria-label', t);
    else if (w.kind === 0 && w.text) w.el.setAttribute('aria-label', w.text);
    else w.el.removeAttribute('aria-label');
  },
  vcSetAccessibleValue: function(handle, text, length) {
    var w = VC.windows[handle];
    if (w.value) w.value.textContent = VC.units(text, length);
  },
  vcSetTabStop: function(handle, on) {
    var w = VC.windows[handle];
    w.tabStop = !!on;
    w.el.tabIndex = on ? 0 : -1;
  },
  vcFocus: function(handle, how) {
    var w = VC.windows[handle];
    w.el.focus({preventScroll: true});
    // Tab into a single-line box selects its text, as in a dialog of the desktop's.
    if (how !== 0 && w.kind === 1) w.el.select();
  },
  vcFocused: function(handle) {
    return document.activeElement === VC.windows[handle].el ? 1 : 0;
  },
  vcInvalidate: function(handle) { VC.invalidate(handle); },
  vcClientWidth: function(handle) {
    var w = VC.windows[handle];
    return w.kind === 0 ? w.width : Math.max(w.width - 2 * w.edge, 0);
  },
  vcClientHeight: function(handle) {
    var w = VC.windows[handle];
    return w.kind === 0 ? w.height : Math.max(w.height - 2 * w.edge, 0);
  },

  vcSelectionFrom: function(handle) { return VC.windows[handle].el.selectionStart; },
  vcSelectionTo: function(handle) { return VC.windows[handle].el.selectionEnd; },
  vcSetSelection: function(handle, from, to) {
    VC.windows[handle].el.setSelectionRange(from, to);
  },
  vcSetMaxLength: function(handle, length) {
    var el = VC.windows[handle].el;
    if (length > 0) el.maxLength = length;
    else el.removeAttribute('maxlength');
  },
  vcSetReadOnly: function(handle, on) { VC.windows[handle].el.readOnly = !!on; },
  vcReadOnly: function(handle) { return VC.windows[handle].el.readOnly ? 1 : 0; },
  vcSetAlignment: function(handle, alignment) {
    VC.windows[handle].el.style.textAlign = ['left', 'right', 'center'][alignment] || 'left';
  },
  vcSetHideSelection: function(handle, on) {
    VC.windows[handle].el.classList.toggle('vc-keeps-selection', !on);
  },
  vcSetWordWrap: function(handle, on) {
    var el = VC.windows[handle].el;
    if (el.tagName === 'TEXTAREA') el.wrap = on ? 'soft' : 'off';
  },
  vcSetScrollBars: function(handle, bars) {
    var s = VC.windows[handle].el.style;
    s.overflowX = (bars === 1 || bars === 3) ? 'scroll' : 'hidden';
    s.overflowY = (bars === 2 || bars === 3) ? 'scroll' : 'hidden';
  },

  // The outer size that fits the caption: measured with the label's own size let go.
  vcFittedWidth: function(handle) {
    var el = VC.windows[handle].el;
    var s = el.style, width = s.width, height = s.height;
    s.width = 'auto';
    s.height = 'auto';
    var r = el.getBoundingClientRect();
    s.width = width;
    s.height = height;
    VC.fitted = Math.ceil(r.height);
    return Math.ceil(r.width);
  },
  vcFittedHeight: function(handle) {
    _vcFittedWidth(handle);
    return VC.fitted;
  },
  vcFittedHeight__deps: ['vcFittedWidth'],

  vcPutPixels: function(handle, pixels, width, height) {
    var w = VC.windows[handle];
    if (!w || !w.canvas) return;
    var canvas = w.canvas;
    if (!pixels || width <= 0 || height <= 0) {
      canvas.width = 0;
      canvas.height = 0;
      return;
    }
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    var from = HEAPU8.subarray(pixels, pixels + 4 * width * height);
    var to = image.data;
    for (var i = 0; i < to.length; i += 4) { // 0xFFRRGGBB is B, G, R, A in memory
      to[i] = from[i + 2];
      to[i + 1] = from[i + 1];
      to[i + 2] = from[i];
      to[i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
  },
  vcPixelRatio: function() { return window.devicePixelRatio || 1; },

  vcSetBorderStyle: function(handle, style) {
    var w = VC.windows[handle];
    w.el.classList.toggle('vc-frameless', style === 0);
  },
  // The icon group `name` of the page (the shell's vibroconvIcons); 0 (no form) the page's.
  vcSetIcon: function(handle, name) {
    var icons = Module['vibroconvIcons'] || {};
    var url = icons[UTF8ToString(name)];
    if (!url) return 0;
    if (handle === 0) {
      var link = document.querySelector('link[rel="icon"]') || document.createElement('link');
      link.rel = 'icon';
      link.href = url;
      document.head.append(link);
    } else {
      var w = VC.windows[handle];
      w.icon.src = url;
      w.icon.hidden = false;
    }
    return 1;
  },
  vcActivate: function(handle) {
    VC.activeForm = handle;
    VC.send(handle, VC.ev.activated);
  },

  vcScreenWidth: function() { return window.screen.width; },
  vcScreenHeight: function() { return window.screen.height; },
  // Tooltips are the elements' titles, which the browser draws in its own font.
  vcSetHintFont: function(face, faceLength, size) {},
});

// Every operation reaches the page's state.
Object.keys(LibraryManager.library).forEach(function(name) {
  if (name.startsWith('vc') && !name.includes('__') &&
      !LibraryManager.library[name + '__deps'])
    LibraryManager.library[name + '__deps'] = ['$VC'];
});
