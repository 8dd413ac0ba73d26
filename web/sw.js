// The game's service worker: it keeps this build of the game (page, code, assets) in a cache of
// its own, named by the build's content hash, so the next start needs no network. A new build
// installs beside the running one and takes over on the next start, or sooner when the page hands
// itself over between two levels ("take over", after which the page starts again), deleting the
// old cache; each build answers only from its own cache, so old code never meets new assets.
'use strict';
const build = '@ORVO_BUILD@';
const files = [@ORVO_FILES@];
const cacheName = 'orvo-' + build;

// The install's settings.json holds the save's pass phrase, so it is never kept; only that the
// host has none (the answer is no JSON) is, so that a start without network reads the same.
const isSettings = (url) => new URL(url).pathname.endsWith('/settings.json');
const isJson = (response) => response.ok && /json/.test(response.headers.get('Content-Type') || '');

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Past the browser's own cache, which may still hold files of the build before.
    await cache.addAll(files.map((file) => new Request(file, {cache: 'no-cache'})));
    const settings = await fetch('settings.json', {cache: 'no-cache'}).catch(() => null);
    if (settings && !isJson(settings)) await cache.put('settings.json', settings);
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('orvo-') && name !== cacheName) await caches.delete(name);
    }
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    if (isSettings(request.url)) {
      // A host without settings gets "none" (204) in its place, so no start logs a missing file.
      const none = () => new Response(null, {status: 204});
      return fetch(request).then((response) => (response.status === 404 ? none() : response))
          .catch(async () => ((await cache.match(request)) ? none() : Response.error()));
    }
    return (await cache.match(request, {ignoreSearch: true})) || fetch(request);
  })());
});
