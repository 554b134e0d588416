// Keeps the game's files, so that the page opens without a network once it has been
// loaded (and can be added to a phone's home screen). The network comes first, so a new
// build is seen at once; the kept copy answers when there is no network.
'use strict';

const CACHE = 'zuka';
const FILES = ['./', 'index.html', 'page.js', 'zuka.js', 'zuka.wasm', 'zuka.data', 'manifest.webmanifest', 'zuka-icon-192.png',
  'zuka-icon-512.png'];
// The page registers the worker with the density of its pictures (sw.js?pictures=2): only
// that set is kept.
const pictures = new URL(self.location.href).searchParams.get('pictures');
if (['1', '2', '3'].includes(pictures)) FILES.push(`pictures-${pictures}x.js`, `pictures-${pictures}x.data`);

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() =>
        caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())
      )
  );
});
