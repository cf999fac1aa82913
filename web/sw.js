// The page offline: every file of it kept in the browser's cache when the
// page is first loaded, and each request answered from the network while
// there is one (so that a new build is taken at once), else from the cache.
"use strict";
const CACHE = "mestul-page";
const FILES = ["./", "index.html", "page.js", "mestul.js", "mestul.wasm", "exam2.stm"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((cached) => cached || Response.error())));
});
