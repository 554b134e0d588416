// The page around the game: the pictures of the screen's density, the "tap to start"
// screen, the canvas sized to a portrait frame, the back gesture, and the service worker
// that keeps the files for offline use.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const start = document.getElementById('start');
  let frame = null; // the frame in page points, chosen at the first tap and kept
  const kScreenBackWithinMs = 4000; // a lost GPU context that is not back by then is not coming

  // The game redraws only what changed since its last frame, on the canvas itself, so the
  // canvas must keep its WebGL pixels from one frame to the next (browsers clear them by
  // default).
  const getContext = canvas.getContext.bind(canvas);
  canvas.getContext = (type, attributes) =>
    getContext(type, /webgl/.test(type) ? { ...attributes, preserveDrawingBuffer: true } : attributes);

  // The part of the page clear of a notch, rounded corners and a home bar, in page points
  // (the page reaches under them: viewport-fit=cover); the frame goes inside it.
  const safe = document.getElementById('safe');
  function safeArea() {
    const style = getComputedStyle(safe);
    const inset = (side) => parseFloat(style.getPropertyValue(`padding-${side}`)) || 0;
    const left = inset('left');
    const top = inset('top');
    return {
      left,
      top,
      width: Math.max(1, window.innerWidth - left - inset('right')),
      height: Math.max(1, window.innerHeight - top - inset('bottom')),
    };
  }

  // A phone or a tablet is held either way, and its frame and pictures are chosen from its
  // upright size whichever way it is held at the first tap; a phone held sideways shows a
  // picture asking to turn it. A desktop's window is taken as it is.
  const handheld = navigator.maxTouchPoints > 0;
  const isPhone = () => handheld && Math.min(window.innerWidth, window.innerHeight) < 600;
  const upright = (w, h) => (handheld && w > h ? [h, w] : [w, h]);

  // An upright window is the frame; a wider one (a desktop's, a tablet's held sideways)
  // gets a phone-shaped frame of its full height. The game decides, as it does for a
  // desktop window.
  function portraitFrame() {
    const area = safeArea();
    let [w, h] = [area.width, area.height];
    if (isPhone()) [w, h] = upright(w, h);
    const [width, height] = JSON.parse(
      Module.ccall('zukaPortraitFrame', 'string', ['number', 'number'], [Math.floor(w), Math.floor(h)])
    );
    return { width, height };
  }

  // The frame keeps its shape when the window changes: it is fitted into the safe area
  // and centred there; the page's black is beside it.
  const turn = document.getElementById('turn');
  function place() {
    const area = safeArea();
    const scale = Math.min(area.width / frame.width, area.height / frame.height);
    const w = frame.width * scale;
    const h = frame.height * scale;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = area.left + (area.width - w) / 2 + 'px';
    canvas.style.top = area.top + (area.height - h) / 2 + 'px';
    turn.hidden = !(isPhone() && window.innerWidth > window.innerHeight);
  }

  // Emscripten reports the download as "Downloading data... (done/total)".
  const progress = document.getElementById('progress');
  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    // A compressed download may count more bytes done than its total.
    if (m && Number(m[2]) > 0)
      progress.style.strokeDashoffset = String(295.3 * (1 - Math.min(1, Number(m[1]) / Number(m[2]))));
  }

  // The pictures come in three sets, drawn at 1, 2 and 3 pixels a design unit; only the
  // one this screen needs is fetched, chosen before anything is: the set nearest above the
  // frame's pixels a unit, as the game would choose from all three. The game fits its
  // 640 x 1136 design to the frame, so that is the smaller of the frame's width / 640 and
  // height / 1136, whatever the window's shape, and of a phone's or a tablet's upright
  // size, so that turning it never asks for another set. A window changed before the tap
  // keeps the set fetched: the game shows the pictures it has.
  function pictureScale() {
    const dpr = window.devicePixelRatio || 1;
    const [w, h] = upright(window.innerWidth, window.innerHeight);
    const scale = Math.min((w * dpr) / 640, (h * dpr) / 1136);
    return scale <= 1.001 ? 1 : scale <= 2.001 ? 2 : 3;
  }
  const pictures = pictureScale();

  // The pages behind the parental gate open in a new tab, which a browser allows only
  // within a user activation: from a tap's end, a mouse press or a key, for a few seconds.
  // The gate fills while its finger is still down, in one of the game's frames, and a
  // touch's start is no activation; so a page asked for outside an activation waits for
  // the end of the touch that filled the gate, and opens from inside that event. A touch
  // the system cancels, or the page hidden, drops it: the page opens only at a lift.
  let pageAtLift = null;
  function openPage(url) {
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      window.open(url, '_blank', 'noopener');
    } else {
      pageAtLift = url;
    }
  }
  window.addEventListener(
    'touchend',
    () => {
      if (pageAtLift === null) return;
      const url = pageAtLift;
      pageAtLift = null;
      window.open(url, '_blank', 'noopener');
    },
    true
  );
  window.addEventListener('touchcancel', () => (pageAtLift = null), true);
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) pageAtLift = null;
  });

  window.Module = {
    canvas: canvas,
    zukaOpenPage: openPage,
    setStatus: setStatus,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    postRun: [
      () => {
        start.disabled = false;
        window.zukaReadyAt = performance.now();
        keepOffline();
      },
    ],
  };

  start.addEventListener('click', () => {
    if (start.disabled || frame) return;
    frame = portraitFrame();
    place();
    window.zukaTappedAt = performance.now();
    // "?demo" (or "?demo=SEED") lets the game play itself; "?pairs=N&theme=K" opens a
    // board at once; "?frame-log" writes a JSON line per drawn frame to the console.
    const query = new URLSearchParams(location.search);
    const demo = query.get('demo');
    const seed = demo === null ? -1 : Math.max(0, parseInt(demo, 10) || 1);
    const pairs = query.has('pairs') ? Number(query.get('pairs')) || -1 : 0;
    const theme = Number(query.get('theme') || 0);
    // Called inside the tap, so the sound the game opens may play at once.
    const started = Module.ccall(
      'zukaStart',
      'number',
      ['number', 'number', 'number', 'number', 'number', 'number', 'number'],
      [
        frame.width,
        frame.height,
        seed,
        pairs,
        Number.isInteger(theme) ? theme : -1,
        pictures,
        query.has('frame-log') ? 1 : 0,
      ]
    );
    if (!started) {
      console.error('zuka: the game could not start in this browser');
      return;
    }
    start.hidden = true;
    canvas.focus();
    // One page of history of our own: the back gesture comes back to it as the back key.
    history.pushState({ zuka: true }, '');
  });

  window.addEventListener('resize', () => {
    if (frame) place();
  });

  window.addEventListener('popstate', () => {
    if (!frame) return;
    Module._zukaBrowserBack();
    history.pushState({ zuka: true }, '');
  });

  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // A phone's browser takes a page's GPU context away when memory runs short or its GPU
  // process restarts. The game then waits, as in the background, and draws everything
  // again when the context comes back (the game prevents the loss's default, without
  // which it never would). If it does not come back within a few seconds, the page says
  // so, with a button that opens the page again where the game stands: the same board,
  // or the menu; the settings are stored as they change.
  const lost = document.getElementById('lost');
  const lostTexts = {
    english: ['The picture stopped working.', 'Start again'],
    polish: ['Obraz przestał działać.', 'Zacznij od nowa'],
  };
  let lostTimer = null;
  function showLost() {
    clearTimeout(lostTimer);
    lostTimer = null;
    let state = {};
    try {
      state = JSON.parse(Module.ccall('zukaState', 'string', [], []));
    } catch (e) {
      // the game's state is a help here, not a need
    }
    const globals = state.globals || {};
    const [text, again] = lostTexts[globals.language] || lostTexts.english;
    document.getElementById('lost-text').textContent = text;
    const button = document.getElementById('lost-again');
    button.setAttribute('aria-label', again);
    const query = new URLSearchParams(location.search);
    query.delete('pairs');
    query.delete('theme');
    if (state.scene === 'GameScene') {
      query.set('pairs', String(globals.currentPairsNumber));
      query.set('theme', String(globals.currentThemeNumber));
    }
    const where = location.pathname + (query.toString() ? '?' + query : '');
    button.onclick = () => {
      const go = () => (Module.zukaPersisting && Module.zukaPersisting() ? setTimeout(go, 50) : location.replace(where));
      go();
    };
    lost.hidden = false;
  }
  Module.zukaScreenFailed = showLost;
  canvas.addEventListener('webglcontextlost', () => {
    clearTimeout(lostTimer);
    lostTimer = setTimeout(showLost, kScreenBackWithinMs);
  });
  // Given back late, the game draws again and the message goes.
  canvas.addEventListener('webglcontextrestored', () => {
    clearTimeout(lostTimer);
    lostTimer = null;
    lost.hidden = true;
  });

  // In this order, the pictures' loader first: the game's start waits for both downloads.
  for (const src of [`pictures-${pictures}x.js`, 'zuka.js']) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    document.body.appendChild(script);
  }

  // The worker keeps this screen's pictures besides the game. It starts once the page has
  // loaded, so that its copy comes from the browser's own cache, not the network again.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    if (navigator.serviceWorker.controller) navigator.serviceWorker.controller.postMessage('started');
    navigator.serviceWorker
      .register(`sw.js?pictures=${pictures}`)
      .catch((e) => console.warn('zuka: offline use is not available (' + e + ')'));
  }
})();
