#!/usr/bin/env node
// The browser build in headless Chromium, served by web/serve as a player would get it:
// the page loads to its "tap to start" screen; a tap opens the sound and shows the
// loading screen, and sound comes out; then the menu; a hidden page is the background;
// the play button opens a board; two matching cards are turned face up; Escape and the
// browser's back gesture are the back key; a link held behind the parental gate opens
// its page in a new tab; the chosen language survives a reload; once loaded, the page
// opens again with no network; a phone played by touch and a wide window get their
// frames; the canvas keeps its pixels between frames; a board is played by the keyboard
// alone; and the browser's console shows no error and the game no warning. What is on
// the screen is checked by the pixels of screenshots; where things are comes from the
// page's debug hooks (zukaState, zukaFramePoint).
//
//   node web/browser-test.js --site DIR --modules NODE_MODULES --chromium PATH [--shots DIR] [--only NAME,...]
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');

function options() {
  const o = { shots: null };
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const k of ['site', 'modules', 'chromium']) {
    if (!o[k]) throw new Error(`--${k} is required`);
  }
  return o;
}

// web/serve on a free port; resolves to its address once it has printed it.
function serve(site) {
  const server = spawn('python3', [path.join(__dirname, 'serve'), site, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ server, address: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`web/serve ended with ${code}: ${out}`)));
  });
}

// Launches Chromium the way the tests and the measurements both use it.
async function launch(o) {
  const { chromium } = require(path.join(path.resolve(o.modules), 'playwright-core'));
  const args = ['--autoplay-policy=user-gesture-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  // Root may not use Chromium's sandbox; the page is our own, served on the loopback address.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // With the popup blocker on, as a player's browser has it: a page opened outside a user
  // activation is blocked.
  return chromium.launch({ executablePath: o.chromium, headless: true, args, ignoreDefaultArgs: ['--disable-popup-blocking'] });
}

// Installed in a page before its scripts: SDL's audio fills the buffers of a script
// processor; each buffer's loudest sample is kept in window.zukaLoudest, so a test hears
// whether sound comes out.
function listenToSound() {
  window.zukaLoudest = 0;
  const make = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = make.apply(this, args);
    let handler = null;
    Object.defineProperty(node, 'onaudioprocess', { get: () => handler, set: (h) => (handler = h) });
    node.addEventListener('audioprocess', (e) => {
      if (handler) handler.call(node, e);
      for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c) {
        for (const v of e.outputBuffer.getChannelData(c)) window.zukaLoudest = Math.max(window.zukaLoudest, Math.abs(v));
      }
    });
    return node;
  };
}

// Installed in a page before its scripts, so that it can be hidden as a phone hides it:
// a hidden page gets no animation frames (they are held until it is shown again) and its
// sound is measured where it leaves the page. Every node connected to the audio output
// goes through a meter that keeps, for each buffer, the time it is heard (the context's
// clock) and its loudest sample, in window.zukaHeard.
function hideLikeAPhone() {
  window.zukaHeard = [];
  let held = [];
  const request = window.requestAnimationFrame.bind(window);
  // A frame asked for before the page was hidden does not come either.
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      if (window.zukaHidden) held.push(callback);
      else callback(time);
    });
  window.zukaSetHidden = (hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    window.zukaHidden = hidden;
    const at = Module.SDL2.audioContext.currentTime;
    document.dispatchEvent(new Event('visibilitychange'));
    if (!hidden) {
      const waiting = held;
      held = [];
      for (const callback of waiting) window.requestAnimationFrame(callback);
    }
    return at;
  };
  const connect = AudioNode.prototype.connect;
  const meters = new WeakMap();
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!(target instanceof AudioDestinationNode)) return connect.call(this, target, ...rest);
    const context = target.context;
    let meter = meters.get(context);
    if (!meter) {
      meter = context.createScriptProcessor(256, 2, 2);
      meter.onaudioprocess = (e) => {
        let loudest = 0;
        for (let c = 0; c < e.inputBuffer.numberOfChannels; ++c) {
          const from = e.inputBuffer.getChannelData(c);
          e.outputBuffer.getChannelData(c).set(from);
          for (const v of from) loudest = Math.max(loudest, Math.abs(v));
        }
        window.zukaHeard.push([e.playbackTime, loudest]);
      };
      connect.call(meter, target);
      meters.set(context, meter);
    }
    return connect.call(this, meter, ...rest);
  };
}

// A hidden page is the background: the game stands still, and it is silent within
// 100 ms of being hidden although no frame comes (measured at the page's audio output);
// shown again, it is the foreground and its sound comes back.
async function checkHiddenPage(game) {
  const page = game.page;
  const heard = (from, to) =>
    page.evaluate(([a, b]) => window.zukaHeard.filter(([t]) => t >= a && t < b).map(([, v]) => v), [from, to]);
  const loudest = (values) => values.reduce((m, v) => Math.max(m, v), 0);
  const playing = await waitFor('music in the menu', 10, async () => {
    const now = await page.evaluate(() => Module.SDL2.audioContext.currentTime);
    return loudest(await heard(now - 0.5, now)) > 0.005;
  });
  const hiddenAt = await page.evaluate(() => window.zukaSetHidden(true));
  await sleep(1000);
  const hidden = await game.state();
  const after = await heard(hiddenAt + 0.1, hiddenAt + 10);
  const shownAt = await page.evaluate(() => window.zukaSetHidden(false));
  const shown = await game.state();
  check(
    playing && hidden.background && !hidden.animating && !shown.background && shown.animating,
    'a hidden page is the background (the game stands still); shown again, the foreground'
  );
  check(
    after.length > 10 && loudest(after) < 0.001,
    `hidden, with no frames, the page is silent from 100 ms on (${after.length} buffers heard, loudest ${loudest(after)})`
  );
  const back = await waitFor('sound after the page is shown', 10, async () => {
    const now = await page.evaluate(() => Module.SDL2.audioContext.currentTime);
    const l = loudest(await heard(shownAt, now));
    return l > 0.005 && l;
  });
  check(back > 0.005, `shown again, its sound comes back (loudest sample ${back.toFixed(3)})`);
}

// The picture packages a context's pages fetch, by name ("pictures-2x.data"), as they go.
function pictureDownloads(context) {
  const names = [];
  context.on('request', (r) => {
    const m = /\/(pictures-\dx\.data)$/.exec(new URL(r.url()).pathname);
    if (m) names.push(m[1]);
  });
  return names;
}

// The page fetched the pictures of one density only, and the game uses them: the set
// nearest above the frame's pixels a design unit.
async function checkPictureSet(game, downloads, expected, what) {
  const s = await game.state();
  check(
    s.globals.pictureScale === expected && downloads.length > 0 && downloads.every((d) => d === `pictures-${expected}x.data`),
    `${what} fetches only the ${expected}x pictures and shows them (pictureScale ${s.globals.pictureScale})`
  );
}

// A phone of 390 x 844 points at 3x, by touch only: it fetches the 2x pictures, a hidden
// page is silent, and the parental gate works with the popup blocker on, no read of the
// page granting an activation and no other tap in the seconds before: a touch held on the link to our other games until the lights have
// filled opens the store page in a new tab (at its lift, the moment the browser allows);
// a short touch opens nothing.
async function checkGateOnAPhone(browser, address, problems, shots) {
  const phone = await touchScreen(browser, 390, 844, 3);
  await phone.route('https://play.google.com/**', (r) => r.fulfill({ body: 'store', contentType: 'text/plain' }));
  await phone.addInitScript(hideLikeAPhone);
  const downloads = pictureDownloads(phone);
  const page = await openGame(phone, address, problems);
  const opened = [];
  phone.on('page', (p) => opened.push(p));
  const game = new Game(page, shots, 'gate', true);
  await game.startToMenu(menuDrawnIn);
  await checkPictureSet(game, downloads, 2, 'a 390x844 phone at 3x');
  await checkHiddenPage(game);
  const menu = await game.state();
  const { LongdeviceScaleYDiff: diff, ViewResolutionSize: view } = menu.globals;
  await game.tapUntil('the settings', 585, 1081 + 3 * diff, (s) => s.scene === 'SettingScene' && s.settings);
  const touches = await phone.newCDPSession(page);
  const link = await game.pagePoint(320, (60 * view.height) / 1136);
  const touch = (type) =>
    touches.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' ? [] : [{ x: link.x, y: link.y, id: 1 }],
    });
  // The settings tap's activation lasts a few seconds; the gate must not lean on it.
  const noActivation = () =>
    waitFor('the last tap to be seconds old', 15, async () => !(await quietly(page, 'navigator.userActivation.isActive')));
  // Pressed until the gate shows (a press during the tap's short input lock is not seen).
  const press = async () => {
    for (let i = 0; i < 10; ++i) {
      await touch('touchStart');
      const shown = await waitFor('the gate', 1, async () => (await game.state()).settings.gateShown).catch(() => false);
      if (shown) return;
      await touch('touchEnd');
      await noActivation();
    }
    throw new Error('the parental gate did not start by touch');
  };

  await noActivation();
  await press();
  await waitFor('the lights filled', 5, async () => !(await game.state()).settings.gateShown);
  const beforeLift = opened.length;
  await touch('touchEnd');
  const tab = await waitFor('the new tab', 10, async () => opened[0]);
  await tab.waitForLoadState();
  check(
    beforeLift === 0 && tab.url().startsWith('https://play.google.com/'),
    `by touch on a 390x844 phone at 3x, the link held until the lights filled opened ${tab.url()} in a new tab`
  );
  await tab.close();

  await noActivation();
  await press();
  await sleep(300);
  await touch('touchEnd');
  await sleep(2000);
  const after = await game.state();
  check(
    opened.length === 1 && !after.settings.gateShown && after.settings.litFills === 0,
    'a short touch on the link stops the gate and opens nothing'
  );
  await phone.close();
}

// The WebGL context taken away mid-board, as a phone's browser does when memory runs
// short: the game waits as in the background; given back, every picture is drawn again
// (the whole screen as it was, by pixels) and taps still play. Never given back, the page
// says so, and its button opens the same board again.
async function checkLostScreen(browser, address, problems, shots) {
  const context = await browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1 });
  let page = await openGame(context, `${address}?pairs=4&theme=0`, problems);
  let game = new Game(page, shots, 'lost');
  await game.ready();
  await page.mouse.click(202, 360);
  const board = await waitFor('a board', 20, async () => {
    const s = await game.state();
    return aBoard(s) && s;
  });
  await waitFor('every back drawn', 10, async () =>
    (await game.colours('board', board.game.cards.map(beside))).every(isGreen)
  );
  // One card turned, so that the board's clock runs.
  const [first, second] = board.game.cards;
  await game.tapUntil('a card turned', first.x, first.y, (s) => s.game.cards[0].showed === 1);
  await waitFor('its face drawn', 10, async () => !isGreen((await game.colours('turned', [beside(first)]))[0]));
  await sleep(1200);
  const pixels = async (name) => {
    const png = await page.screenshot();
    if (shots) fs.writeFileSync(path.join(shots, `lost-${name}.png`), png);
    return page.evaluate(async (data) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return Array.from(g.getImageData(0, 0, bitmap.width, bitmap.height).data);
    }, png.toString('base64'));
  };
  // The share of pixels that differ between two screenshots.
  const apart = (a, b) => {
    let differ = 0;
    for (let i = 0; i < a.length; i += 4) {
      if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 24) ++differ;
    }
    return differ / (a.length / 4);
  };
  const lose = () =>
    page.evaluate(() => {
      window.zukaLoseContext = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
      window.zukaLoseContext.loseContext();
    });
  const before = await pixels('before');
  await lose();
  const away = await waitFor('the game waiting', 5, async () => {
    const s = await game.state();
    return s.background && !s.animating && s;
  });
  const blank = await pixels('lost');
  await sleep(2000); // the board's clock would tick
  const waited = await game.state();
  await page.evaluate(() => window.zukaLoseContext.restoreContext());
  await waitFor('the game going on', 5, async () => !(await game.state()).background);
  await waitFor('the board redrawn', 10, async () => apart(before, await pixels('restored')) < 0.01);
  const after = await pixels('restored');
  check(
    away.game.timeSeconds > 0 && waited.game.timeSeconds === away.game.timeSeconds && apart(before, blank) > 0.5,
    `with its GPU context lost mid-board the game waits (${(apart(before, blank) * 100).toFixed(0)} % of the screen gone); ` +
      `given back, the board is drawn again as it was (${(apart(before, after) * 100).toFixed(2)} % of pixels apart)`
  );
  await game.tapUntil('a card turned after the restore', second.x, second.y, (s) => s.game.movesNumber > away.game.movesNumber);
  check(true, 'and a tap on a card still plays');
  const lostShown = await quietly(page, "!document.getElementById('lost').hidden");
  check(!lostShown, 'a context given back shows no message');

  await lose();
  const notice = await waitFor('the message', 10, () =>
    quietly(page, "!document.getElementById('lost').hidden && document.getElementById('lost-text').textContent")
  );
  await page.click('#lost-again');
  await page.waitForURL(/pairs=4&theme=0/);
  game = new Game(page, shots, 'lost-again');
  await game.ready();
  await page.mouse.click(202, 360);
  const again = await waitFor('the board again', 20, async () => {
    const s = await game.state();
    return aBoard(s) && s;
  });
  check(
    notice.length > 0 && again.globals.currentPairsNumber === 4 && again.globals.currentThemeNumber === 0,
    `a context never given back is said on the page ("${notice}"); its button opens the same board again`
  );
  await context.close();
}

// A browser whose language is Polish: the first launch stores Polish, and the board it
// opens speaks it.
async function checkPolishBrowser(browser, address, problems, shots) {
  const polish = await browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1, locale: 'pl-PL' });
  const page = await openGame(polish, `${address}?pairs=2&theme=0`, problems);
  const game = new Game(page, shots, 'polish');
  await game.ready();
  await page.focus('#start');
  await page.keyboard.press('Enter');
  const board = await waitFor('a board in a Polish browser', 20, async () => {
    const s = await game.state();
    return aBoard(s) && s;
  });
  check(board.globals.language === 'polish', `a browser set to Polish opens the game in Polish (${board.globals.language})`);
  await polish.close();
}

// A server of the test's own in front of web/serve, as a phone's network can be. In
// mode 'pass' it forwards each request; 'portal' answers every one with a Wi-Fi login
// page, as a hotel's or a train's network does until its terms are accepted; 'silent'
// takes each request and never answers, as a weak signal does. `answers` may name paths
// it answers itself ({ '/version.json': body }); `portalFor` paths it answers with the
// login page while passing the rest.
function networkInFront(target) {
  const http = require('http');
  const upstream = new URL(target);
  const net = { mode: 'pass', answers: {}, portalFor: new Set(), asked: [] };
  const held = new Set();
  const portal = (res) => {
    res.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-cache' });
    res.end('<!doctype html><title>Free Wi-Fi</title><p>Accept the terms to go on</p>');
  };
  const server = http.createServer((req, res) => {
    const where = new URL(req.url, upstream).pathname;
    net.asked.push(where);
    if (net.mode === 'silent') {
      held.add(res);
      res.on('close', () => held.delete(res));
      return;
    }
    if (net.mode === 'portal' || net.portalFor.has(where)) return portal(res);
    if (net.answers[where] !== undefined) {
      res.writeHead(200, { 'Content-Type': where.endsWith('.json') ? 'application/json' : 'text/html', 'Cache-Control': 'no-cache' });
      res.end(net.answers[where]);
      return;
    }
    const up = http.request(
      { host: upstream.hostname, port: upstream.port, path: req.url, method: req.method, headers: req.headers },
      (answer) => {
        res.writeHead(answer.statusCode, answer.headers);
        answer.pipe(res);
      }
    );
    up.on('error', () => res.destroy());
    req.pipe(up);
  });
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () => {
      net.address = `http://127.0.0.1:${server.address().port}/`;
      // The requests held so far fail, as a weak signal's do in the end.
      net.dropHeld = () => {
        for (const res of held) res.destroy();
      };
      net.close = () => {
        net.dropHeld();
        server.close();
      };
      resolve(net);
    })
  );
}

// What the page's service worker keeps: { current, next } builds, or null before it kept any.
const keptBuilds = (page) =>
  quietly(
    page,
    `(async () => {
      if (!(await caches.has('zuka-state'))) return null;
      const kept = await (await caches.open('zuka-state')).match('state.json');
      return kept ? await kept.json() : null;
    })()`
  );

// The offline copy: kept whole once the page has loaded; a login page in the network's
// place keeps nothing of its own, and the page opens as the game from the kept copy, then
// with no network; a network that takes requests and never answers still opens the game
// at once; a new build is kept only whole and every file matching, and used from the next
// start on.
async function checkOfflineCopy(browser, address, problems, shots, site) {
  const net = await networkInFront(address);
  const context = await browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1 });
  try {
    const page = await openGame(context, net.address, problems);
    const game = new Game(page, shots, 'offline');
    await game.ready();
    const first = await waitFor('the offline copy kept', 60, async () => {
      const k = await keptBuilds(page);
      return k && k.current && k;
    });
    const startsAsTheGame = async (what, seconds) => {
      const began = Date.now();
      await page.reload({ waitUntil: 'commit' });
      await page.waitForFunction(() => !document.getElementById('start').disabled, null, { timeout: seconds * 1000 });
      const ms = Date.now() - began;
      const text = await quietly(page, 'document.body.innerText');
      if (/Accept the terms/.test(text)) throw new Error(`${what}: the page is the login page`);
      return ms;
    };

    net.mode = 'portal';
    await startsAsTheGame('behind a login page', 15);
    await sleep(1500); // the worker's look for a new build, answered by the login page
    const behind = await keptBuilds(page);
    await context.setOffline(true);
    await startsAsTheGame('offline after the login page', 15);
    await page.mouse.click(202, 360);
    await waitFor('the game offline', 10, async () => (await game.state()).scene === 'LoadingScreen');
    await context.setOffline(false);
    check(
      behind.current === first.current && !behind.next,
      'behind a login page the page opens as the game from its kept copy, keeps nothing of the login page, ' +
        'and then opens with no network'
    );

    net.mode = 'silent';
    const weak = await startsAsTheGame('on a weak signal', 10);
    check(weak < 10000, `on a network that never answers, the kept copy opens the game at once (${weak} ms)`);

    // A new build: its page differs, and so do its list's hash and version.
    const manifest = JSON.parse(fs.readFileSync(path.join(site, 'version.json'), 'utf8'));
    const newPage = fs.readFileSync(path.join(site, 'index.html'), 'utf8').replace('</body>', '<!-- the next build --></body>');
    manifest.files['index.html'] = require('crypto').createHash('sha256').update(newPage).digest('hex');
    manifest.version = `${manifest.version.slice(0, 8)}00000000`;
    net.answers = { '/': newPage, '/index.html': newPage, '/version.json': JSON.stringify(manifest) };
    net.portalFor = new Set(['/zuka.wasm']);
    net.asked = [];
    net.mode = 'pass';
    net.dropHeld(); // the browser asks again for what failed
    const nextBuild = () => quietly(page, "document.documentElement.outerHTML.includes('the next build')");
    await startsAsTheGame('a new build with a file spoilt', 15);
    await waitFor('the spoilt file asked for', 20, async () => net.asked.includes('/zuka.wasm'));
    await sleep(1000);
    const spoilt = await keptBuilds(page);
    await startsAsTheGame('after a spoilt build', 15);
    const stillOld = !(await nextBuild());
    net.portalFor = new Set();
    await startsAsTheGame('a new build', 15);
    const ran = !(await nextBuild());
    const ready = await waitFor('the new build kept', 60, async () => {
      const k = await keptBuilds(page);
      return k && k.next && k;
    });
    await startsAsTheGame('the new build', 15);
    const now = await keptBuilds(page);
    check(
      !spoilt.next && stillOld && ran && (await nextBuild()) && now.current === ready.next && now.current !== first.current,
      'a new build with a file that does not match is not kept; a whole one is kept beside the old and used from the next start on'
    );
    const builds = await waitFor("the old build's files gone", 20, async () => {
      const kept = (await quietly(page, 'caches.keys()')).filter((c) => c.startsWith('zuka-build-'));
      return kept.length === 1 && kept;
    });
    check(builds[0] === now.current, "and the old build's files go");
  } finally {
    await context.close();
    net.close();
  }
}

// Two tabs of the game on one store: each writes only what it changed over what the
// other stored. Tab A picks the other language; tab B, opened before and still holding
// the old one, then turns the music down; a tab opened afterwards has both changes.
async function checkTwoTabs(browser, address, problems, shots) {
  const context = await browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1 });
  const open = async (name) => {
    const game = new Game(await openGame(context, address, problems), shots, name);
    await game.startToMenu(menuDrawnIn);
    // From the second start on, the menu asks once to rate the game: closed.
    if ((await game.state()).menu.rateusShown) await game.tapUntil('the popup closed', 589, 715, (s) => !s.menu.rateusShown);
    return game;
  };
  const stored = (game) => waitFor('the settings stored', 10, () => game.page.evaluate(() => !Module.zukaPersisting()));
  // Only the tab in front plays: the others are hidden, and so the background.
  const settings = async (game) => {
    await game.page.bringToFront();
    await waitFor('the tab in front', 10, async () => !(await game.state()).background);
    return game.tapUntil(`the settings in ${game.name}`, 585, 1081, (s) => s.scene === 'SettingScene' && s.settings);
  };
  const a = await open('tab-a');
  const b = await open('tab-b');
  const before = (await settings(a)).globals;
  const other = before.language === 'polish' ? 'english' : 'polish';
  await a.tapUntil('the language change', other === 'polish' ? 360 : 540, 707, (s) => s.globals.language === other);
  await stored(a);
  await settings(b);
  // The music's knob, dragged down the slider.
  const knob = await b.pagePoint(580, 937);
  const lower = await b.pagePoint(430, 937);
  await b.page.mouse.move(knob.x, knob.y);
  await b.page.mouse.down();
  await b.page.mouse.move(lower.x, lower.y, { steps: 8 });
  await b.page.mouse.up();
  await waitFor('the music turned down', 10, async () => (await b.state()).globals.isMusicOn < before.isMusicOn);
  await stored(b);
  const after = (await (await open('tab-c')).state()).globals;
  check(
    after.language === other && after.isMusicOn < before.isMusicOn,
    `two tabs: one's language (${after.language}) and the other's music level (${after.isMusicOn}) are both kept`
  );
  await context.close();
}

// web/serve sends a file's compressed copy by the Accept-Encoding the request gives, and
// the page gets the game's code that way (fewer bytes over the network than it runs).
async function checkCompression(page, address) {
  const http = require('http');
  const codingFor = (accept) =>
    new Promise((resolve, reject) => {
      const headers = accept === null ? {} : { 'Accept-Encoding': accept };
      http
        .get(new URL('zuka.js', address), { headers }, (r) => {
          r.resume();
          resolve(r.headers['content-encoding'] || 'none');
        })
        .on('error', reject);
    });
  const cases = [
    ['gzip, deflate, br', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip;q=0.5', 'gzip'],
    ['identity', 'none'],
    [null, 'none'],
  ];
  const got = [];
  for (const [accept] of cases) got.push(await codingFor(accept));
  const wanted = cases.map(([, coding]) => coding);
  check(got.join() === wanted.join(), `web/serve chooses the coding by Accept-Encoding (${got.join(', ')})`);
  const wasm = await page.evaluate(() => {
    const e = performance.getEntriesByType('resource').find((r) => r.name.endsWith('/zuka.wasm'));
    return e && [e.encodedBodySize, e.decodedBodySize];
  });
  check(wasm && wasm[0] > 0 && wasm[0] < wasm[1] / 2, `the page fetched zuka.wasm compressed (${wasm && wasm.join(' of ')} bytes)`);
}

// Held sideways, a phone shows a picture asking to turn it, and its frame is still the
// upright one, sharp when it is turned (three pixels a point at 3x, not scaled up);
// turned mid-board, the board is there again upright. A tablet held sideways keeps a
// portrait frame of its height and fetches the one picture set its upright size needs.
// On a phone with a notch and a home bar the frame keeps inside the safe area.
async function checkTurnedScreens(browser, address, problems, shots) {
  const phone = await touchScreen(browser, 844, 390, 3);
  const downloads = pictureDownloads(phone);
  const page = await openGame(phone, `${address}?pairs=4&theme=0`, problems);
  const game = new Game(page, shots, 'turned', true);
  await game.ready();
  await game.tapPage(422, 195);
  await waitFor('a board', 20, async () => aBoard(await game.state()));
  const sideways = await quietly(
    page,
    "[!document.getElementById('turn').hidden, canvas.width, canvas.height]"
  );
  const [turnPicture] = await game.coloursAtPage('sideways', [{ x: 20, y: 20 }]);
  await page.setViewportSize({ width: 390, height: 844 });
  const s = await waitFor('the board upright', 10, async () => {
    const state = await game.state();
    return aBoard(state) && state;
  });
  const backs = await waitFor('every back drawn upright', 10, async () =>
    (await game.colours('upright', s.game.cards.map(beside))).every(isGreen)
  );
  const upright = await quietly(
    page,
    "[document.getElementById('turn').hidden, canvas.getBoundingClientRect().width, canvas.getBoundingClientRect().height]"
  );
  check(
    sideways[0] && isWhite(turnPicture) && sideways[1] === 1170 && sideways[2] === 2532,
    `a phone held sideways at the first tap shows the turning picture over an upright 1170x2532 frame`
  );
  check(
    upright[0] && upright[1] === 390 && upright[2] === 844 && backs,
    'turned upright, the picture goes and the board fills the screen at its own size'
  );
  await page.setViewportSize({ width: 844, height: 390 });
  const again = await waitFor('the picture again', 5, () => quietly(page, "!document.getElementById('turn').hidden"));
  await page.setViewportSize({ width: 390, height: 844 });
  await waitFor('the board after turning back', 10, async () =>
    (await game.colours('turned-back', s.game.cards.map(beside))).every(isGreen)
  );
  check(again, 'turned sideways mid-board the picture shows again; upright, the board is back');
  await checkPictureSet(game, downloads, 2, 'a 390x844 phone at 3x held sideways');
  await phone.close();

  const tablet = await touchScreen(browser, 1366, 1024, 2);
  const tabletDownloads = pictureDownloads(tablet);
  const tabletPage = await openGame(tablet, address, problems);
  const tabletGame = new Game(tabletPage, shots, 'tablet', true);
  await tabletGame.startToMenu(menuDrawnIn);
  const frame = await quietly(
    tabletPage,
    "[!document.getElementById('turn').hidden, canvas.width, canvas.height]"
  );
  check(
    !frame[0] && frame[2] === 2048 && Math.abs(frame[1] / frame[2] - 9 / 16) < 0.01,
    `a tablet held sideways keeps a portrait frame of its height (${frame[1]}x${frame[2]}), no turning picture`
  );
  await checkPictureSet(tabletGame, tabletDownloads, 3, 'a 1024x1366 tablet at 2x held sideways');
  await tablet.close();

  // A notch of 47 points above and a home bar of 34 below, as Chromium stands them in.
  const notched = await touchScreen(browser, 390, 844, 3);
  const notchedPage = await notched.newPage();
  const cdp = await notched.newCDPSession(notchedPage);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  notchedPage.on('console', (m) => {
    if (m.type() === 'error' || /zuka: (warning|error)/.test(m.text())) problems.push(`${m.type()}: ${m.text()}`);
  });
  await notchedPage.goto(address);
  const notchedGame = new Game(notchedPage, shots, 'notch', true);
  await notchedGame.startToMenu(menuDrawnIn);
  const placed = await quietly(notchedPage, '(() => { const r = canvas.getBoundingClientRect(); return [r.top, r.bottom]; })()');
  const [above, below] = await notchedGame.coloursAtPage('notch', [
    { x: 195, y: 20 },
    { x: 195, y: 830 },
  ]);
  check(
    placed[0] >= 47 - 0.5 && placed[1] <= 844 - 34 + 0.5 && [above, below].every((c) => c.every((v) => v < 20)),
    `with a notch and a home bar the frame keeps inside the safe area (${placed.map((v) => v.toFixed(0)).join(' to ')}), black outside`
  );
  await notched.close();
}

// A phone's or a tablet's browser: `width` x `height` points at `scale` pixels a point, touch.
const touchScreen = (browser, width, height, scale) =>
  browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true });

// A page of the game with its console watched: errors from the browser and warnings
// from the game are kept in `problems`.
async function openGame(context, address, problems) {
  const page = await context.newPage();
  page.on('console', (m) => {
    const text = m.text();
    if (m.type() === 'error' || /zuka: (warning|error)/.test(text)) problems.push(`${m.type()}: ${text}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(address);
  return page;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Evaluates `expression` in the page without granting it a user activation, as
// Playwright's own evaluate would: only the test's taps, presses and keys are gestures.
async function quietly(page, expression) {
  if (!page.zukaSession) page.zukaSession = await page.context().newCDPSession(page);
  const r = await page.zukaSession.send('Runtime.evaluate', {
    expression,
    returnByValue: true,
    awaitPromise: true,
    userGesture: false,
  });
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
  return r.result.value;
}

// Polls `test` until it gives a true value or `seconds` pass; the failure names `what`.
async function waitFor(what, seconds, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const got = await test();
    if (got) return got;
    if (Date.now() > end) throw new Error(`${what} did not happen within ${seconds} s`);
    await sleep(100);
  }
}

class Game {
  constructor(page, shots, name, touch = false) {
    this.page = page;
    this.shots = shots;
    this.name = name;
    this.touch = touch;
    this.count = 0;
  }

  async ready() {
    await this.page.waitForFunction(() => !document.getElementById('start').disabled, null, { timeout: 60000 });
  }

  // Reads of the game's state and points grant the page no user activation.
  async state() {
    return JSON.parse(await quietly(this.page, "Module.ccall('zukaState', 'string', [], [])"));
  }

  // A world point as a point of the page, through the frame and the canvas's place.
  async pagePoint(x, y) {
    return quietly(
      this.page,
      `(() => {
        const [fx, fy] = JSON.parse(Module.ccall('zukaFramePoint', 'string', ['number', 'number'], [${x}, ${y}]));
        const canvas = document.getElementById('canvas');
        const r = canvas.getBoundingClientRect();
        return { x: r.left + (fx * r.width) / canvas.width, y: r.top + (fy * r.height) / canvas.height };
      })()`
    );
  }

  // A tap with the mouse, or with a finger on a touch screen.
  async tap(x, y) {
    const p = await this.pagePoint(x, y);
    await this.tapPage(p.x, p.y);
  }

  // Taps a world point until `test` (given the state) holds, again each second, as a
  // player would when the screen was not yet taking taps (a fade, a dealing board, a slow
  // machine); fails after `seconds`. Returns the state that passed.
  async tapUntil(what, x, y, test, seconds = 15) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      await this.tap(x, y);
      const next = Math.min(end, Date.now() + 1000);
      while (Date.now() < next) {
        const s = await this.state();
        if (test(s)) return s;
        await sleep(100);
      }
      if (Date.now() >= end) throw new Error(`${what} did not happen within ${seconds} s of taps`);
    }
  }

  async tapPage(x, y) {
    if (this.touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  // From the tap-to-start screen to the menu, once its intro has played.
  async startToMenu(menuDrawn) {
    await this.ready();
    await this.tapPage(...(await this.page.evaluate(() => [window.innerWidth / 2, window.innerHeight / 2])));
    await waitFor('the menu after its intro', 30, async () => {
      const s = await this.state();
      return s.scene === 'MainScene' && !s.menu.introRunning;
    });
    return waitFor("the menu's strips", 10, () => menuDrawn(this));
  }

  // The colours of world points on the screen now, as [r, g, b] each; the screenshot is
  // kept under `name`.
  async colours(name, points) {
    const at = [];
    for (const [x, y] of points) at.push(await this.pagePoint(x, y));
    return this.coloursAtPage(name, at);
  }

  async coloursAtPage(name, at) {
    const png = await this.page.screenshot();
    if (this.shots) {
      const file = `${this.name}-${String(++this.count).padStart(2, '0')}-${name}.png`;
      fs.writeFileSync(path.join(this.shots, file), png);
    }
    return this.page.evaluate(
      async ([data, points]) => {
        const blob = await (await fetch(`data:image/png;base64,${data}`)).blob();
        const bitmap = await createImageBitmap(blob);
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        const scale = bitmap.width / window.innerWidth; // screenshots are in device pixels
        const at = (v) => Math.round(v * scale);
        return points.map((p) => Array.from(g.getImageData(at(p.x), at(p.y), 1, 1).data.slice(0, 3)));
      },
      [png.toString('base64'), at]
    );
  }
}

// The menu is drawn: its pairs strip is white beside its buttons, its backdrop is not.
async function menuDrawnIn(game) {
  const [strip, backdrop] = await game.colours('menu', [
    [186, 600],
    [615, 250],
  ]);
  return isWhite(strip) && !isWhite(backdrop);
}

const aBoard = (s) => s.scene === 'GameScene' && s.game && s.game.cards.length > 0;
// Beside a card's middle, where its back is green (the middle holds a white "?").
const beside = (c) => [c.x - 50, c.y];

// Taps the menu's play button (at world height `playY`) until a board is dealt, then
// waits for every card's back to be drawn: the board's state and the colours seen
// beside its cards.
async function openBoard(game, what, playY) {
  const board = await game.tapUntil(what, 544, playY, aBoard);
  const backs = await waitFor(`every back drawn on ${what}`, 10, async () => {
    const seen = await game.colours('board', board.game.cards.map(beside));
    return seen.every(isGreen) && seen;
  });
  return { board, backs };
}

const isWhite = ([r, g, b]) => Math.min(r, g, b) > 242;
const isGreen = ([r, g, b]) => g - Math.max(r, b) > 50;
const same = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 8);

function check(ok, message) {
  if (!ok) throw new Error(message);
  console.log(`browser check: ${message}`);
}

// The checks that stand on their own, by name, for `--only NAME,...` while working on one.
const ownChecks = {
  gate: checkGateOnAPhone,
  lost: checkLostScreen,
  polish: checkPolishBrowser,
  offline: checkOfflineCopy,
  tabs: checkTwoTabs,
  turned: checkTurnedScreens,
};

async function run(o) {
  if (o.shots) fs.mkdirSync(o.shots, { recursive: true });
  const { server, address } = await serve(o.site);
  const browser = await launch(o);
  const problems = [];
  const noProblems = () =>
    check(problems.length === 0, `no error in the console${problems.length ? ':\n  ' + problems.join('\n  ') : ''}`);
  try {
    if (o.only) {
      for (const name of o.only.split(',')) {
        if (!ownChecks[name]) throw new Error(`--only: no check named ${name} (${Object.keys(ownChecks).join(', ')})`);
        await ownChecks[name](browser, address, problems, o.shots, o.site);
      }
      noProblems();
      return;
    }
    const context = await browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1 });
    await context.addInitScript(listenToSound);
    await context.addInitScript(hideLikeAPhone);
    const downloads = pictureDownloads(context);
    let page = await openGame(context, address, problems);
    let game = new Game(page, o.shots, 'mouse');
    await game.ready();
    // The play symbol brightens once the game has loaded.
    await page.waitForFunction(() => getComputedStyle(document.querySelector('#start svg')).opacity === '1');
    const [middle, corner] = await game.coloursAtPage('tap-to-start', [
      { x: 140, y: 360 },
      { x: 10, y: 10 },
    ]);
    check(isGreen(middle) && isWhite(corner), 'the page opens on its tap-to-start screen (a green play symbol on white)');
    const audioBefore = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? 'open' : 'none'));
    check(audioBefore === 'none', 'no sound is opened before the first tap');

    await page.mouse.click(202, 360);
    await waitFor('the loading screen', 10, async () => (await game.state()).scene === 'LoadingScreen');
    const [loading] = await game.colours('loading', [[40, 1100]]);
    check(isWhite(loading), "after the tap the loading screen's white is drawn");
    const audio = await page.evaluate(() => Module.SDL2.audioContext.state);
    check(audio === 'running', 'the audio context is running after the first tap');
    const loudest = await waitFor('sound', 10, () => page.evaluate(() => (window.zukaLoudest > 0.05 ? window.zukaLoudest : 0)));
    check(loudest > 0.05, `and sound comes out (the studio's jingle, loudest sample ${loudest.toFixed(2)})`);

    // The intro's big play button, tapped to skip the rest of the intro.
    await waitFor('the menu', 20, async () => (await game.state()).scene === 'MainScene');
    await waitFor("the intro's play button", 10, async () => isGreen((await game.colours('intro', [[255, 340.8]]))[0]));
    await game.tap(320, 340.8);
    const menuDrawn = () => menuDrawnIn(game);
    check(await waitFor("the menu's strips", 10, menuDrawn), "the menu's strips are drawn");
    // Else each changed frame would be drawn whole into a texture and copied, waiting for
    // the browser to finish the frame before (8 to 10 ms a frame of turning cards at 3x).
    const keeps = await quietly(
      page,
      "(() => { const c = document.getElementById('canvas'); return c.getContext('webgl').getContextAttributes().preserveDrawingBuffer; })()"
    );
    check(keeps === true, 'the canvas keeps its pixels between frames, so only what changed is redrawn');
    await checkPictureSet(game, downloads, 1, 'a 405x720 page at 1x');
    await checkCompression(page, address);

    await checkHiddenPage(game);

    const { board, backs } = await openBoard(game, 'a board', 511.2);
    const cards = board.game.cards;
    check(backs.length === cards.length, `the play button opened a board of ${cards.length} cards, all backs up`);

    // Two cards of the same picture, tapped one after the other.
    const first = cards[0];
    const second = cards.find((c, i) => i > 0 && c.imageName === first.imageName);
    await game.tapUntil('the first card turning', first.x, first.y, (s) => s.game.cards[0].showed === 1);
    const found = await game.tapUntil('the pair', second.x, second.y, (s) => s.game.pairsFound === 1);
    // The second card turns over with an animation after it is counted.
    const facesDrawn = await waitFor('both faces drawn', 10, async () =>
      (await game.colours('pair', [beside(first), beside(second)])).every((f) => !same(f, backs[0]))
    );
    check(
      found.game.cards.filter((c) => c.showed === 1).length === 2 && facesDrawn,
      'two matching cards are turned face up and counted as a pair'
    );

    await page.keyboard.press('Escape');
    check(await waitFor('the menu after Escape', 10, menuDrawn), 'Escape is the back key: the menu is back');

    await game.tapUntil('a second board', 544, 511.2, aBoard);
    await page.goBack();
    check(await waitFor('the menu after going back', 10, menuDrawn), "the browser's back is the back key too");
    check(page.url().startsWith(address), 'and the page stays open');

    // The language, changed in the settings, then the page reloaded.
    const settings = await game.tapUntil('the settings', 585, 1081, (s) => s.scene === 'SettingScene' && s.settings);
    const other = settings.settings.language === 'polish' ? 'english' : 'polish';
    await game.tapUntil('the language change', other === 'polish' ? 360 : 540, 707, (s) => s.globals.language === other);
    // The browser's storage is written in the background.
    await waitFor('the settings stored in the browser', 10, () => page.evaluate(() => !Module.zukaPersisting()));

    // The link to our other games, behind the parental gate: held until the gate fills,
    // it opens the developer's store page in a new tab (answered here by a stand-in).
    await context.route('https://play.google.com/**', (r) => r.fulfill({ body: 'store', contentType: 'text/plain' }));
    const link = await game.pagePoint(320, 60);
    // A press during the language button's short input lock is not seen: press again.
    const held = Date.now() + 15000;
    await page.mouse.move(link.x, link.y);
    for (;;) {
      await page.mouse.down();
      const gate = await waitFor('the gate', 1, async () => (await game.state()).settings.gateShown).catch(() => false);
      if (gate) break;
      await page.mouse.up();
      if (Date.now() > held) throw new Error('the parental gate did not start within 15 s of presses');
    }
    const tab = await page.waitForEvent('popup', { timeout: 15000 });
    await page.mouse.up();
    await tab.waitForLoadState();
    check(tab.url().startsWith('https://play.google.com/'), `the held link to our other games opened ${tab.url()} in a new tab`);
    await tab.close();

    await page.reload();
    await game.ready();
    await page.mouse.click(202, 360);
    // The loading screen reads the stored language; the menu follows it.
    const reloaded = await waitFor('the menu after the reload', 20, async () => {
      const s = await game.state();
      return s.scene === 'MainScene' && s;
    });
    check(reloaded.globals.language === other, `a reload keeps the language chosen (${other})`);

    // For a home screen: the manifest's icons and screenshots are served at the sizes it
    // names, one icon maskable; and Chromium finds the page installable.
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const seen = [];
      for (const picture of [...manifest.icons, ...(manifest.screenshots || [])]) {
        const img = new Image();
        img.src = new URL(picture.src, document.baseURI).href;
        await img.decode();
        const size = `${img.naturalWidth}x${img.naturalHeight}`;
        seen.push(size === picture.sizes ? `${picture.purpose || picture.form_factor} ${size}` : `wrong ${picture.src}`);
      }
      return { name: manifest.name, id: manifest.id, seen };
    });
    check(
      icons.name === 'Zuka' &&
        icons.id === './' &&
        icons.seen.join() === 'any 192x192,any 512x512,maskable 512x512,narrow 1080x1920,narrow 1080x1920',
      `the web app manifest names the game, has an id, icons and screenshots: ${icons.seen.join(', ')}`
    );
    // The test's profile is an incognito one, which Chromium never installs from: that
    // one error is the profile's, not the page's.
    const cdp = await context.newCDPSession(page);
    const pageErrors = async () => {
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      const { errors } = await cdp.send('Page.getAppManifest');
      return [...installabilityErrors.filter((e) => e.errorId !== 'in-incognito').map((e) => e.errorId), ...errors.map((e) => e.message)];
    };
    const installable = await waitFor('an installable page', 20, async () => (await pageErrors()).length === 0 && 'none').catch(
      async () => (await pageErrors()).join(', ')
    );
    check(installable === 'none', `Chromium's installability report and manifest parser find no error (${installable})`);

    // Offline: the service worker answers from its copy, once it has kept it whole.
    await waitFor('the offline copy kept', 60, async () => {
      const kept = await keptBuilds(page);
      return kept && kept.current;
    });
    await context.setOffline(true);
    await page.reload();
    await game.ready();
    await page.mouse.click(202, 360);
    await waitFor('the game offline', 10, async () => (await game.state()).scene === 'LoadingScreen');
    check(true, 'with no network the page opens again from its kept copy');
    await context.setOffline(false);

    await context.close();

    // A phone: a tall screen of two pixels a point, played by touch.
    const phone = await touchScreen(browser, 360, 780, 2);
    const phoneDownloads = pictureDownloads(phone);
    page = await openGame(phone, address, problems);
    game = new Game(page, o.shots, 'phone', true);
    await game.startToMenu(menuDrawnIn);
    await checkPictureSet(game, phoneDownloads, 2, 'a 360x780 phone at 2x');
    const canvasSize = await page.evaluate(() => [canvas.width, canvas.height]);
    check(canvasSize[0] === 720 && canvasSize[1] === 1560, `a 360x780 phone at 2x gets a 720x1560 frame`);
    const diff = (await game.state()).globals.LongdeviceScaleYDiff;
    // The play button sits lower on a long screen.
    const { board: phoneBoard, backs: phoneBacks } = await openBoard(game, 'a board by touch', 511.2 + 3 * diff);
    check(
      phoneBacks && phoneBoard.globals.LongdeviceScaleYDiff > 0,
      'by touch the menu and a board work there, laid out for a long screen'
    );
    await phone.close();

    await checkGateOnAPhone(browser, address, problems, o.shots);
    await checkLostScreen(browser, address, problems, o.shots);
    await checkOfflineCopy(browser, address, problems, o.shots, o.site);
    await checkTwoTabs(browser, address, problems, o.shots);
    await checkTurnedScreens(browser, address, problems, o.shots);

    // A wide window: the frame is phone-shaped, as tall as the window, in its middle.
    const wide = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
    page = await openGame(wide, address, problems);
    game = new Game(page, o.shots, 'wide');
    await game.startToMenu(menuDrawnIn);
    const place = await page.evaluate(() => {
      const r = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, left: r.left };
    });
    const [side] = await game.coloursAtPage('sides', [{ x: 100, y: 360 }]);
    check(
      place.width === 405 && place.height === 720 && Math.abs(place.left - 437.5) < 1 && side.every((v) => v < 20),
      'a 1280x720 window shows a 405x720 frame in its middle, black beside it'
    );
    await wide.close();

    // A board by keyboard alone, from the tap-to-start button (Enter presses it) to the
    // last pair: Tab walks the focus over the cards still face down, Enter turns one.
    const keys = await browser.newContext({ viewport: { width: 405, height: 720 }, deviceScaleFactor: 1 });
    page = await openGame(keys, `${address}?pairs=4&theme=2`, problems);
    game = new Game(page, o.shots, 'keys');
    await game.ready();
    await page.focus('#start');
    await page.keyboard.press('Enter');
    const dealt = await waitFor('a board opened by Enter', 20, async () => {
      const s = await game.state();
      return aBoard(s) && s;
    });
    const numbers = dealt.game.cards.map((c) => c.cardNumber);
    // The board drops a touch within 190 ms of its start as well, and the focus may already
    // be on the first card: without this wait the first Enter can be lost.
    await sleep(250);
    const focusOn = async (target) => {
      for (let presses = 0; presses < 12; ++presses) {
        const s = await game.state();
        if (s.focus && s.focus.target === target) return;
        await page.keyboard.press('Tab');
        await waitFor('the focus moving', 5, async () => {
          const t = await game.state();
          return t.focus && (!s.focus || t.focus.target !== s.focus.target);
        });
      }
      throw new Error(`Tab did not bring the focus to ${target}`);
    };
    const turned = new Set();
    for (let first = 0; first < numbers.length; ++first) {
      if (turned.has(first)) continue;
      const second = numbers.findIndex((n, i) => i !== first && n === numbers[first]);
      for (const card of [first, second]) {
        await focusOn(`card ${card}`);
        await page.keyboard.press('Enter');
        await waitFor(`card ${card} turned by Enter`, 10, async () => (await game.state()).game.cards[card].showed === 1);
        turned.add(card);
        await sleep(250);  // the board drops a second touch within 190 ms
      }
    }
    await game.colours('keys-board', [[320, 568]]);
    const done = await waitFor('the board played by keys', 10, async () => {
      const s = await game.state();
      return s.game.isLevelFinished && s;
    });
    check(
      done.game.pairsFound === 4 && done.game.movesNumber === 4 && done.focus.screen === 'GameScene',
      'a 4-pair board is played to its end by the keyboard alone (Enter on the start button, Tab and Enter)'
    );
    await keys.close();

    await checkPolishBrowser(browser, address, problems, o.shots);

    noProblems();
  } catch (e) {
    if (problems.length) e.message += `\n  the console had:\n  ${problems.join('\n  ')}`;
    throw e;
  } finally {
    await browser.close();
    server.kill();
  }
}

module.exports = { serve, launch, openGame, Game, waitFor, sleep };

if (require.main === module) {
  run(options()).then(
    () => console.log('browser check: all passed'),
    (e) => {
      console.error(`browser check failed: ${e.message}`);
      process.exit(1);
    }
  );
}
