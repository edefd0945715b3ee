// The browser side of the engine's browser layer (linked with --js-library): fetch, the page's
// address, IndexedDB for the persistent folder, page visibility and the page's frame figures.
mergeInto(LibraryManager.library, {
  // SDL's Web Audio output asks for this (a later emscripten's library has it): browsers start an
  // AudioContext suspended until the page's first touch, click or key.
  $autoResumeAudioContext: function (ctx) {
    const resume = () => {
      if (ctx.state === 'suspended') ctx.resume();
      if (ctx.state !== 'suspended') {
        for (const type of ['keydown', 'mousedown', 'touchstart', 'touchend']) {
          document.removeEventListener(type, resume, true);
        }
      }
    };
    for (const type of ['keydown', 'mousedown', 'touchstart', 'touchend']) {
      document.addEventListener(type, resume, true);
    }
  },

  $wagtideText__deps: ['malloc'],
  // A malloc'ed UTF-8 copy of a JavaScript string (the caller frees it).
  $wagtideText: function (text) {
    const n = lengthBytesUTF8(text) + 1;
    const p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
  },

  wagtide_fetch_start__deps: ['malloc', 'free'],
  wagtide_fetch_start: function (id, url, body, isPost, timeoutMs, maxBytes) {
    const address = UTF8ToString(url);
    const init = { method: isPost ? 'POST' : 'GET', credentials: 'same-origin', cache: 'no-store' };
    if (isPost) {
      init.body = UTF8ToString(body);
      init.headers = { 'Content-Type': 'application/x-www-form-urlencoded' };
      // An upload sent while the page goes away still reaches the server.
      if (init.body.length < 60000) init.keepalive = true;
    }
    const abort = new AbortController();
    init.signal = abort.signal;
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    const hand = (status, bytes) => {
      clearTimeout(timer);
      const p = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, p);
      HEAPU8[p + bytes.length] = 0;
      _wagtide_fetch_arrived(id, status, p, bytes.length);
      _free(p);
    };
    const fail = (why) => hand(0, new TextEncoder().encode(why));
    fetch(address, init)
      .then((response) => response.arrayBuffer().then((buffer) => {
        if (buffer.byteLength > maxBytes) fail('body over the size cap');
        else hand(response.status, new Uint8Array(buffer));
      }))
      .catch((e) => fail(abort.signal.aborted ? 'timed out' : String((e && e.message) || e)));
  },

  // Blocking GET (a synchronous request: browsers give it no time-out); fills *status (0: no
  // response) and returns the start of the body, or the reason when there was no response.
  wagtide_fetch_blocking__deps: ['$wagtideText'],
  wagtide_fetch_blocking: function (url, maxBytes, status) {
    let text = '';
    let code = 0;
    try {
      const x = new XMLHttpRequest();
      x.open('GET', UTF8ToString(url), false);
      x.send();
      code = x.status;
      text = code === 0 ? 'no response' : String(x.responseText || '').substring(0, maxBytes);
    } catch (e) {
      code = 0;
      text = String((e && e.message) || e);
    }
    HEAP32[status >> 2] = code;
    return wagtideText(text);
  },

  // A whole request made synchronously (scripted runs); like wagtide_fetch_blocking but with a
  // body, a form post and the size cap.
  wagtide_fetch_synchronous__deps: ['$wagtideText'],
  wagtide_fetch_synchronous: function (url, body, isPost, maxBytes, status) {
    let text = '';
    let code = 0;
    try {
      const x = new XMLHttpRequest();
      x.open(isPost ? 'POST' : 'GET', UTF8ToString(url), false);
      if (isPost) x.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded');
      x.send(isPost ? UTF8ToString(body) : null);
      code = x.status;
      text = code === 0 ? 'no response' : String(x.responseText || '');
      if (text.length > maxBytes) {
        code = 0;
        text = 'body over the size cap';
      }
    } catch (e) {
      code = 0;
      text = String((e && e.message) || e);
    }
    HEAP32[status >> 2] = code;
    return wagtideText(text);
  },

  // 0: the page's folder address, 1: its origin with a slash, 2: the query parameter name.
  wagtide_page_text__deps: ['$wagtideText'],
  wagtide_page_text: function (which, name) {
    let text = '';
    if (which === 0) text = location.origin + location.pathname.replace(/[^/]*$/, '');
    else if (which === 1) text = location.origin + '/';
    else text = new URLSearchParams(location.search).get(UTF8ToString(name)) || '';
    return wagtideText(text);
  },

  wagtide_view_size: function (width, height) {
    const canvas = document.getElementById('canvas');
    const r = canvas ? canvas.getBoundingClientRect() : { width: 0, height: 0 };
    HEAPF64[width >> 3] = r.width >= 64 ? r.width : window.innerWidth;
    HEAPF64[height >> 3] = r.height >= 64 ? r.height : window.innerHeight;
  },

  wagtide_storage_mount__deps: ['$FS', '$IDBFS', '$wagtideText', 'free'],
  wagtide_storage_mount: function (folder) {
    const dir = UTF8ToString(folder);
    Module.wagtideStorage = Module.wagtideStorage || {
      busy: false, again: false, copies: 0, error: '', waiters: [],
      // Resolves once every write so far is in IndexedDB.
      idle() {
        if (!this.busy && !this.again) return Promise.resolve(this.copies);
        return new Promise((resolve) => this.waiters.push(resolve));
      },
    };
    const report = (ok, why) => {
      const p = wagtideText(why);
      _wagtide_storage_ready(ok, p);
      _free(p);
    };
    try {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      report(0, String(e));
      return;
    }
    FS.syncfs(true, (err) => report(err ? 0 : 1, err ? String(err) : ''));
  },

  wagtide_storage_persist__deps: ['$FS'],
  wagtide_storage_persist: function () {
    const state = Module.wagtideStorage;
    if (!state) return;
    if (state.busy) {
      state.again = true;
      return;
    }
    const copy = () => {
      state.busy = true;
      state.again = false;
      FS.syncfs(false, (err) => {
        state.busy = false;
        if (err) {
          state.error = String(err);
          console.error('[error] the saved game could not be kept in IndexedDB: ' + err);
        } else {
          state.copies++;
        }
        if (state.again) {
          copy();
          return;
        }
        const waiters = state.waiters;
        state.waiters = [];
        waiters.forEach((resolve) => resolve(state.copies));
      });
    };
    copy();
  },

  // SDL's audio output calls these two from its inline JavaScript.
  wagtide_listen_page__deps: ['$autoResumeAudioContext', '$dynCall'],
  wagtide_listen_page: function () {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') _wagtide_page_hidden();
      else _wagtide_page_shown();
    });
    window.addEventListener('pagehide', () => _wagtide_page_hidden());
    window.addEventListener('pageshow', (e) => { if (e.persisted) _wagtide_page_shown(); });
  },

  wagtide_frame_figures: function (spentMs, scene, lastScene) {
    const s = Module.wagtideStats = Module.wagtideStats || { frames: 0, firstFrameAt: 0, recent: [], scenes: [] };
    s.frames++;
    if (!s.firstFrameAt) s.firstFrameAt = performance.now();
    s.recent.push(spentMs);
    if (s.recent.length > 240) s.recent.shift();
    if (scene !== lastScene) s.scenes.push({ index: scene, at: performance.now(), frame: s.frames });
    if (Module.onWagtideFrame) Module.onWagtideFrame(s);
  },

  wagtide_frames_ended: function () { Module.wagtideEnded = true; },

  wagtide_script_ended: function (ok) { Module.wagtideScript = { done: true, ok: !!ok }; },
});
