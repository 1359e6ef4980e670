// The page's side of the web backend (platform/backend_web.cpp) and of the page's program
// (web/main.cpp): the canvas, the keyboard and pointer events, the waits that give the
// browser its turn, the speaker, PNG encoding and the files offered for download.
//
// The canvas's bitmap has the size of the program's screen mode; its size on the page is
// the largest 4:3 box that fits the box #screen (the whole display in full screen),
// whole-number scaled in device pixels where that fills at least 85 % of it, and drawn
// with crisp pixels. window.tvtPage is the state below, for tests (downloads, presents).
var LibraryTvt = {
  $TVT: {
    canvas: null, ctx: null, image: null,
    wake: null,
    buf: 0,
    audio: null, osc: null, gain: null, hz: 0,
    downloads: [], presents: 0,
    sounds: [],   // the speaker's tones and sweeps, as the headless backend logs them

    logSound: function(entry) {
      if (TVT.sounds.length < 10000) TVT.sounds.push(entry);
    },

    layout: function() {
      var box = document.getElementById('screen') || TVT.canvas.parentNode;
      var dpr = window.devicePixelRatio || 1;
      var ow = Math.floor(box.clientWidth * dpr), oh = Math.floor(box.clientHeight * dpr);
      var fw = ow, fh = Math.floor(ow * 3 / 4);
      if (fh > oh) { fh = oh; fw = Math.floor(oh * 4 / 3); }
      var k = Math.min(Math.floor(ow / 640), Math.floor(oh / 480));
      if (k >= 1 && 480 * k * 100 >= fh * 85) { fw = 640 * k; fh = 480 * k; }
      TVT.canvas.style.width = (fw / dpr) + 'px';
      TVT.canvas.style.height = (fh / dpr) + 'px';
    },

    fullScreen: function() {
      var box = document.getElementById('screen');
      if (document.fullscreenElement) document.exitFullscreen();
      else if (box && box.requestFullscreen) box.requestFullscreen();
    },

    wakeUp: function() {
      var w = TVT.wake;
      if (w) Promise.resolve().then(w);
    },

    // Browsers let a page make sound only after the user has pressed a key or clicked.
    startAudio: function() {
      if (TVT.audio) return;
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return;
      var a = new AC();
      var osc = a.createOscillator(), gain = a.createGain();
      osc.type = 'square';
      gain.gain.value = 0;
      osc.connect(gain);
      gain.connect(a.destination);
      osc.start();
      TVT.audio = a; TVT.osc = osc; TVT.gain = gain;
      if (TVT.hz) TVT.setTone(TVT.hz);
    },

    setTone: function(hz) {
      TVT.hz = hz;
      if (!TVT.audio) return;
      var t = TVT.audio.currentTime;
      TVT.gain.gain.cancelScheduledValues(t);
      TVT.osc.frequency.cancelScheduledValues(t);
      if (hz > 0) TVT.osc.frequency.setValueAtTime(hz, t);
      TVT.gain.gain.setValueAtTime(hz > 0 ? 0.06 : 0, t);
    },

    // The pointer's place in the screen mode's pixels.
    pointer: function(e, moveOnly) {
      var r = TVT.canvas.getBoundingClientRect();
      if (r.width <= 0 || r.height <= 0) return;
      var w = TVT.canvas.width, h = TVT.canvas.height;
      var x = Math.min(w - 1, Math.max(0, Math.floor((e.clientX - r.left) * w / r.width)));
      var y = Math.min(h - 1, Math.max(0, Math.floor((e.clientY - r.top) * h / r.height)));
      // DOM's buttons (1 primary, 2 secondary, 4 middle) are the programs' bits.
      Module['_tvt_web_pointer'](x, y, e.buttons & 7, moveOnly ? 1 : 0);
      TVT.wakeUp();
    },

    offer: function(name, bytes) {
      var type = /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
      var url = URL.createObjectURL(new Blob([bytes], {type: type}));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
      TVT.downloads.push({name: name, size: bytes.length, bytes: bytes});
    },
  },

  tvt_page_query__deps: ['malloc'],
  tvt_page_query: function() {
    var q = window.location.search || '';
    var n = lengthBytesUTF8(q) + 1, p = _malloc(n);
    stringToUTF8(q, p, n);
    return p;
  },

  tvt_page_attach__deps: ['malloc'],
  tvt_page_attach: function() {
    TVT.canvas = Module['canvas'] || document.getElementById('canvas');
    TVT.ctx = TVT.canvas.getContext('2d', {alpha: false});
    TVT.buf = _malloc(128);
    window.tvtPage = TVT;
    document.addEventListener('keydown', function(e) {
      TVT.startAudio();
      if (e.altKey && (e.key === 'Enter')) {
        e.preventDefault();
        if (!e.repeat) TVT.fullScreen();
        return;
      }
      // AltGr types letters (Polish ones among them); it is neither Alt nor Ctrl here.
      var altGr = e.getModifierState && e.getModifierState('AltGraph');
      var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey && !altGr ? 2 : 0) | (e.altKey && !altGr ? 4 : 0);
      stringToUTF8(e.key || '', TVT.buf, 64);
      stringToUTF8(e.code || '', TVT.buf + 64, 64);
      if (Module['_tvt_web_key'](TVT.buf, TVT.buf + 64, mods)) {
        e.preventDefault();
        TVT.wakeUp();
      }
    });
    var c = TVT.canvas;
    c.addEventListener('mousedown', function(e) { TVT.startAudio(); e.preventDefault(); c.focus(); TVT.pointer(e, false); });
    window.addEventListener('mouseup', function(e) { TVT.pointer(e, false); });
    c.addEventListener('mousemove', function(e) { TVT.pointer(e, true); });
    c.addEventListener('mouseenter', function() { Module['_tvt_web_pointer_inside'](1); TVT.wakeUp(); });
    c.addEventListener('mouseleave', function() { Module['_tvt_web_pointer_inside'](0); TVT.wakeUp(); });
    c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('resize', TVT.layout);
    document.addEventListener('fullscreenchange', TVT.layout);
    var b = document.getElementById('fullscreen');
    if (b) b.addEventListener('click', function() { TVT.startAudio(); TVT.fullScreen(); c.focus(); });
    TVT.layout();
  },

  tvt_canvas_open: function(w, h) {
    if (TVT.canvas.width !== w || TVT.canvas.height !== h) {
      TVT.canvas.width = w;
      TVT.canvas.height = h;
    }
    TVT.ctx.imageSmoothingEnabled = false;
    TVT.image = TVT.ctx.createImageData(w, h);
  },

  tvt_canvas_present: function(ptr, w, h, x0, y0, x1, y1) {
    if (TVT.canvas.width !== w || TVT.canvas.height !== h || !TVT.image ||
        TVT.image.width !== w || TVT.image.height !== h) {
      TVT.canvas.width = w;
      TVT.canvas.height = h;
      TVT.image = TVT.ctx.createImageData(w, h);
      x0 = 0; y0 = 0; x1 = w; y1 = h;
    }
    TVT.image.data.set(HEAPU8.subarray(ptr + y0 * w * 4, ptr + y1 * w * 4), y0 * w * 4);
    TVT.ctx.putImageData(TVT.image, 0, 0, x0, y0, x1 - x0, y1 - y0);
    TVT.presents++;
  },

  tvt_canvas_blank: function() {
    TVT.ctx.fillStyle = '#000';
    TVT.ctx.fillRect(0, 0, TVT.canvas.width, TVT.canvas.height);
  },

  // Suspends the program until an input event arrives or `ms` have passed.
  tvt_wait__deps: ['$Asyncify'],
  tvt_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false, timer = 0;
      var finish = function() {
        if (done) return;
        done = true;
        clearTimeout(timer);
        TVT.wake = null;
        wakeUp(0);
      };
      timer = setTimeout(finish, ms);
      TVT.wake = finish;
    });
  },

  tvt_time_of_day_ms: function() {
    var d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
  },

  tvt_tone: function(hz) {
    if (hz > 0) TVT.logSound(String(hz));
    TVT.setTone(hz);
  },

  tvt_sweep: function(from, to, ms) {
    TVT.logSound('sweep ' + from + ' ' + to);
    TVT.hz = 0;
    if (!TVT.audio) return;
    var t = TVT.audio.currentTime, end = t + ms / 1000;
    TVT.gain.gain.cancelScheduledValues(t);
    TVT.osc.frequency.cancelScheduledValues(t);
    TVT.osc.frequency.setValueAtTime(from, t);
    TVT.osc.frequency.linearRampToValueAtTime(to, end);
    TVT.gain.gain.setValueAtTime(0.06, t);
    TVT.gain.gain.setValueAtTime(0, end);
  },

  // The browser's PNG encoder; *out gets a malloc'ed buffer, the result is its size.
  tvt_encode_png__deps: ['malloc'],
  tvt_encode_png: function(ptr, w, h, out) {
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    var pixels = new Uint8ClampedArray(HEAPU8.slice(ptr, ptr + w * h * 4));
    c.getContext('2d').putImageData(new ImageData(pixels, w, h), 0, 0);
    var data = atob(c.toDataURL('image/png').split(',')[1]);
    var p = _malloc(data.length);
    for (var i = 0; i < data.length; ++i) HEAPU8[p + i] = data.charCodeAt(i);
    HEAP32[out >> 2] = p;
    return data.length;
  },

  tvt_offer_download: function(name, ptr, size) {
    TVT.offer(UTF8ToString(name), HEAPU8.slice(ptr, ptr + size));
  },

  // A character device at `path`: what one opening writes is offered as `name` when it is
  // closed (one hardcopy).
  tvt_make_printer__deps: ['$FS'],
  tvt_make_printer: function(path, name) {
    var file = UTF8ToString(name);
    var dev = FS.makedev(64, 0);
    var chunks = [];
    FS.registerDevice(dev, {
      open: function(stream) {},
      close: function(stream) {
        if (!chunks.length) return;
        var n = 0, i;
        for (i = 0; i < chunks.length; ++i) n += chunks[i].length;
        var all = new Uint8Array(n), at = 0;
        for (i = 0; i < chunks.length; ++i) { all.set(chunks[i], at); at += chunks[i].length; }
        chunks = [];
        TVT.offer(file, all);
      },
      read: function() { return 0; },
      // Opened for appending: the write position is asked for first; a printer has none.
      llseek: function() { return 0; },
      write: function(stream, buffer, offset, length) {
        chunks.push(new Uint8Array(buffer.subarray(offset, offset + length)));
        return length;
      },
    });
    FS.mkdev(UTF8ToString(path), dev);
  },
};

autoAddDeps(LibraryTvt, '$TVT');
mergeInto(LibraryManager.library, LibraryTvt);
