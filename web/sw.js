// The offline copy: the page's files are kept at the first visit; afterwards
// every request goes to the network first and falls back to the kept copy, so
// an update shows at once while online and the page still works offline.
const CACHE = 'fenwold-calculator';
const FILES = [
  './',
  'index.html',
  'style.css',
  'manifest.webmanifest',
  'icon.svg',
  'js/app.js',
  'js/engine.js',
  'js/calculator.js',
  'js/converter.js',
  'js/sheet.js',
  'engine/fenwold_engine.js',
  'engine/fenwold_engine.wasm',
  ...['fav_add', 'fav_remove', 'fav_add_disabled', 'fav_remove_disabled', 'info', 'disclaimer', 'area_rectangle',
    'area_oval', 'load_case1', 'load_case2', 'load_case3', 'force_horizontal', 'force_vertical'].map(
    (name) => `pictures/${name}.svg`),
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true })),
  );
});
