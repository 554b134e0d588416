// Keeps the game's files, so that the page opens without a network once it has been
// loaded (and can be added to a phone's home screen). It keeps one build at a time, and
// only whole: a build is named by its version.json (the names and SHA-256 hashes of its
// files, written by web/site-files), and only answers that match it are kept, never a
// Wi-Fi login page answering in the game's place. The kept build answers at once, network
// or none, weak signal or strong; each start looks for a new build in the background,
// keeps it beside the old one once every file of it has come and matched, and uses it
// from the next start on: a page never mixes two builds, and a board is never cut off.
'use strict';

const PREFIX = 'zuka-build-'; // a build's files: PREFIX + version + '-' + density + 'x'
const STATE = 'zuka-state'; // which build is in use, and which comes next
const STATE_FILE = 'state.json';
const MANIFEST_WITHIN_MS = 20000;
const FILE_WITHIN_MS = 180000; // the biggest picture package, on a slow link

// The page registers the worker with the density of its pictures (sw.js?pictures=2):
// only that set is kept.
const pictures = new URL(self.location.href).searchParams.get('pictures');
const density = ['1', '2', '3'].includes(pictures) ? pictures : '1';

// The build a page was started from, by its client id, so that each page keeps asking
// the build it began with (the worker may be stopped between requests and forget: it
// then answers from the build in use, which changes only at a start).
const pageBuilds = new Map();
let downloading = null; // the build being fetched, whose cache must stay

async function readState() {
  const kept = await (await caches.open(STATE)).match(STATE_FILE);
  try {
    const state = kept ? await kept.json() : {};
    return { current: state.current || null, next: state.next || null };
  } catch (e) {
    return { current: null, next: null };
  }
}

async function writeState(state) {
  const body = JSON.stringify(state);
  await (await caches.open(STATE)).put(STATE_FILE, new Response(body, { headers: { 'Content-Type': 'application/json' } }));
}

// Builds no page uses any more, and what older workers kept, go.
async function dropUnused(state) {
  const pages = await self.clients.matchAll({ type: 'window' });
  const used = new Set([state.current, state.next, downloading, ...pages.map((p) => pageBuilds.get(p.id))]);
  for (const name of await caches.keys()) {
    if (name === STATE || used.has(name)) continue;
    if (name.startsWith(PREFIX) || name === 'zuka') await caches.delete(name);
  }
}

// A start: the build that came whole since the last one is used from now on.
async function buildForStart() {
  const state = await readState();
  if (state.next && state.next !== state.current && (await caches.has(state.next))) {
    state.current = state.next;
    state.next = null;
    await writeState(state);
    await dropUnused(state);
  }
  return state.current;
}

async function fetchWithin(url, ms, init, read) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), ms);
  try {
    const response = await fetch(url, { ...init, signal: abort.signal });
    return { response, body: response.ok ? await read(response) : null };
  } finally {
    clearTimeout(timer);
  }
}

async function hashOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The build's list, or null when what answered is not one (a login page, an error).
async function fetchManifest() {
  const { body } = await fetchWithin('version.json', MANIFEST_WITHIN_MS, { cache: 'no-store' }, (r) => r.text());
  try {
    const m = JSON.parse(body);
    const files = m && typeof m.version === 'string' && /^[0-9a-f]{8,64}$/.test(m.version) && m.files;
    if (!files || typeof files !== 'object' || !files['index.html']) return null;
    return m;
  } catch (e) {
    return null;
  }
}

// The files of a build this screen keeps: all but the pictures of the other densities.
function keptFiles(manifest) {
  return Object.keys(manifest.files).filter((name) => {
    const set = /^pictures-(\d)x\./.exec(name);
    return !set || set[1] === density;
  });
}

// Fetches the newest build whole into a cache of its own, each file checked against its
// hash; a build cut short goes on from where it stopped at the next look.
async function lookForNewBuild() {
  const manifest = await fetchManifest();
  if (!manifest) return;
  const name = `${PREFIX}${manifest.version}-${density}x`;
  const before = await readState();
  if (name === before.current || name === before.next) return;
  downloading = name;
  try {
    const cache = await caches.open(name);
    for (const file of keptFiles(manifest)) {
      if (await cache.match(file)) continue;
      // Revalidated against the browser's own cache, which the page has just filled.
      const { response, body } = await fetchWithin(file, FILE_WITHIN_MS, { cache: 'no-cache' }, (r) => r.arrayBuffer());
      if (!body) throw new Error(`${file} answered ${response.status}`);
      if ((await hashOf(body)) !== manifest.files[file]) throw new Error(`${file} is not the file of build ${manifest.version}`);
      const type = response.headers.get('Content-Type');
      await cache.put(file, new Response(body, { headers: type ? { 'Content-Type': type } : {} }));
    }
    const state = await readState();
    // The first build kept is in use at once: the page running came from it.
    if (state.current) state.next = name;
    else state.current = name;
    await writeState(state);
  } finally {
    downloading = null;
  }
}

// One look at a time; after it, builds no page uses any more go (a page being reloaded
// still counts while the look begins).
let looking = null;
function lookOnce() {
  if (!looking) {
    looking = lookForNewBuild()
      .catch((e) => console.warn(`zuka: the offline copy was not brought up to date (${e.message || e})`))
      .then(readState)
      .then(dropUnused)
      .finally(() => (looking = null));
  }
  return looking;
}

// A page that has started says so: the page it replaced (a reload) is gone by then, and
// with it the last use of an older build.
self.addEventListener('message', (event) => {
  if (event.data === 'started') event.waitUntil(readState().then(dropUnused));
});

self.addEventListener('install', () => self.skipWaiting());

self.addEventListener('activate', (event) =>
  event.waitUntil(
    self.clients.claim().then(lookOnce)
  )
);

async function answer(event, file) {
  let build;
  if (event.request.mode === 'navigate') {
    build = await buildForStart();
    if (event.resultingClientId) pageBuilds.set(event.resultingClientId, build);
    event.waitUntil(lookOnce());
  } else {
    build = pageBuilds.get(event.clientId) || (await readState()).current;
  }
  if (build && (await caches.has(build))) {
    const kept = await (await caches.open(build)).match(file);
    if (kept) return kept;
  }
  return fetch(event.request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let file = url.pathname.slice(scope.pathname.length);
  // The page, whatever its query; the game's own files are asked for with none.
  if (file === '' || (file === 'index.html' && request.mode === 'navigate')) file = 'index.html';
  else if (url.search) return;
  event.respondWith(answer(event, file));
});
