// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// First visits of the page, as a mid-range phone on a mobile network has
// them and unthrottled, in Chromium over its DevTools protocol: the window
// drawn (first contentful paint), the first name on screen, the same page
// with a name written without the engine beside it, the layout shift as the
// pictures arrive and the bytes fetched; then, on the phone, the first use
// of the second engine: the figures' dialog, from the click to its text. Times are medians of five fresh
// visits each, printed and never judged. Judged: the bytes of a first visit
// at 1x and 2x, no layout shift, the pictures in the format every current
// browser shows and fetched only once the engine is in, the second engine
// (the figures and the learner) not fetched, and the offline store holding
// every file the visit used and not the second engine.
// Usage: node first-visit.test.mjs SITE_DIR
import { gzipSync } from 'node:zlib';
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFileSync, existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

const [siteArg] = process.argv.slice(2);
if (!siteArg) {
  console.error('uso: node first-visit.test.mjs SITE_DIR');
  process.exit(2);
}
const site = resolve(siteArg);
const work = mkdtempSync(join(tmpdir(), 'orvaldi-visite-'));

// The profile performance audits use for a mid-range phone.
const PHONE = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
const NETWORK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const CPU_SLOWDOWN = 4;
const ROUNDS = 5;
const KB = 1000;
const BUDGET = { 1: 250 * KB, 2: 400 * KB };
const TARGET = { paint: 500, name: 1200 };

let failures = 0;
let passes = 0;
const fail = (what) => { failures++; console.error(`FAIL: ${what}`); };
const pass = (what) => { passes++; console.log(`ok: ${what}`); };
const check = (what, good, detail = '') => (good ? pass(what) : fail(detail ? `${what}: ${detail}` : what));

let browser = null;
let server = null;
async function cleanUp() {
  try { await browser?.close(); } catch { browser?.process()?.kill('SIGKILL'); }
  server?.close();
  rmSync(work, { recursive: true, force: true });
}
const deadline = setTimeout(() => {
  console.error('FAIL: the measurement ran out of time');
  cleanUp().finally(() => process.exit(1));
}, 240000);

// As a static host serves the folder: text and WebAssembly gzipped, pictures
// and sound as they are, a validator on each. Every byte written to any
// connection, headers too, counts as fetched.
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.webp': 'image/webp',
  '.avif': 'image/avif', '.wav': 'audio/wav',
};
const GZIPPED = new Set(['.html', '.js', '.css', '.wasm', '.json', '.svg', '.webmanifest']);
// The measuring fixture: the page itself with a one-line script that writes a
// name in place of the engine, and lets the pictures come as the page does.
const FIXTURE = {
  '/senza-motore.html': () => readFileSync(join(site, 'index.html'), 'utf8')
    .replace(/<link rel="(?:module)?preload" href="orvaldi\.[a-z]+"[^>]*>\n/g, '')
    .replace('src="orvaldi.js"', 'src="senza-motore.js"'),
  '/senza-motore.js': () => "document.getElementById('nome').value = 'Orvaldi';\n" +
    "document.documentElement.dataset.motore = '1';\n",
};
const compressed = new Map();
const sockets = new Set();
server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = join(site, path === '/' ? 'index.html' : path);
  let body;
  if (FIXTURE[path]) body = Buffer.from(FIXTURE[path]());
  else if (file.startsWith(site + '/') && existsSync(file)) body = readFileSync(file);
  else {
    res.writeHead(404).end();
    return;
  }
  const kind = extname(path === '/' ? 'index.html' : path);
  const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, { ETag: tag }).end();
    return;
  }
  const headers = { 'Content-Type': TYPES[kind] || 'application/octet-stream', ETag: tag, 'Cache-Control': 'no-cache' };
  if (GZIPPED.has(kind) && /gzip/.test(req.headers['accept-encoding'] || '')) {
    if (!compressed.has(tag)) compressed.set(tag, gzipSync(body, { level: 9 }));
    body = compressed.get(tag);
    headers['Content-Encoding'] = 'gzip';
  }
  res.writeHead(200, headers);
  res.end(body);
});
server.on('connection', (s) => sockets.add(s));
const sent = () => [...sockets].reduce((n, s) => n + s.bytesWritten, 0);
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const origin = `http://127.0.0.1:${server.address().port}`;

browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: join(work, 'profilo'),
  args: ['--headless=new', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--font-render-hinting=full'],
});

// Watches the page from before its first line: layout shifts, and the first
// frame whose name field holds a name.
function watch() {
  const seen = { shift: 0, shifted: [] };
  window.orvaldiVisit = seen;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      if (e.hadRecentInput) continue;
      seen.shift += e.value;
      seen.shifted.push(...e.sources.map((s) => s.node?.id || s.node?.nodeName || '?'));
    }
  }).observe({ type: 'layout-shift', buffered: true });
  const look = () => {
    const e = document.getElementById('nome');
    if (e && e.value) seen.name = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));
// One first visit in a fresh context: no cache, no service worker.
async function visit(path, { throttled, scale = PHONE.deviceScaleFactor, offline = false, figures = false }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => fail(`${path}: page error: ${e.message}`));
  await page.setViewport({ ...PHONE, deviceScaleFactor: scale });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  if (throttled) {
    await cdp.send('Network.emulateNetworkConditions', NETWORK);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  }
  const requests = new Map();
  cdp.on('Network.requestWillBeSent', (e) => requests.set(e.requestId, { url: e.request.url, asked: e.timestamp }));
  cdp.on('Network.loadingFinished', (e) => { const r = requests.get(e.requestId); if (r) r.done = e.timestamp; });
  await page.evaluateOnNewDocument(watch);
  // A new context's browser loads its own pages for a moment on the same
  // processors; the visit starts once that is done.
  await pause(1000);
  const before = sent();
  await page.goto(`${origin}${path}`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.orvaldiVisit.name !== undefined, { timeout: 30000, polling: 50 });
  // Then the pictures arrive, and nothing more is fetched for the page.
  await page.waitForNetworkIdle({ idleTime: 500, timeout: 60000 });
  const shown = sent() - before;
  const seen = await page.evaluate(() => ({
    ...window.orvaldiVisit,
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
    used: performance.getEntriesByType('resource').map((e) => e.name),
  }));
  const result = { ...seen, shown, requests: [...requests.values()] };
  if (figures) {
    const asked = sent();
    await page.evaluate(() => {
      const seen = window.orvaldiVisit;
      document.getElementById('voce-statistiche').addEventListener('click', () => {
        seen.figuresAsked = performance.now();
        const look = () => {
          if (document.querySelector('#statistiche[open] #statistiche-testo:not([aria-busy])')) seen.figuresShown = performance.now();
          else requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
      }, { capture: true });
    });
    await page.click('#icona');
    await page.click('#voce-statistiche');
    await page.waitForFunction(() => window.orvaldiVisit.figuresShown !== undefined, { timeout: 30000, polling: 50 });
    const t = await page.evaluate(() => window.orvaldiVisit);
    result.figures = { time: t.figuresShown - t.figuresAsked, bytes: sent() - asked };
  }
  if (offline) {
    await page.waitForSelector('html[data-fuori-linea="1"]', { timeout: 30000 });
    result.all = sent() - before;
    result.stored = await page.evaluate(async () => {
      const names = (await caches.keys()).filter((n) => n.startsWith('orvaldi-'));
      const store = await caches.open(names[0]);
      return (await store.keys()).map((r) => r.url);
    });
  }
  await context.close();
  return result;
}

// When the engine was asked for and when its last byte came, from the
// page's own request.
function engineTimes(v) {
  const page = v.requests[0];
  const engine = v.requests.find((r) => local(r.url) === '/orvaldi.wasm');
  return { asked: (engine.asked - page.asked) * 1000, done: (engine.done - page.asked) * 1000 };
}
const median = (a) => a.slice().sort((x, y) => x - y)[a.length >> 1];
const ms = (t) => `${Math.round(t)} ms`;
const kb = (n) => `${(n / KB).toFixed(0)} KB`;
const local = (url) => url.startsWith(origin) ? url.slice(origin.length) : url;

// What every visit of the page itself must show, throttled or not: no shift,
// the pictures in WebP, and none of them asked for before the engine's bytes
// were in (but the window's small preview, which is the window until then).
function judge(what, v) {
  check(`${what}: no layout shift as the pictures arrive`, v.shift === 0, `${v.shift.toFixed(4)} (${v.shifted.join(', ')})`);
  const pictures = v.used.map(local).filter((u) => u.startsWith('/img/') && !u.startsWith('/img/icon_'));
  const other = pictures.filter((u) => !u.endsWith('.webp'));
  check(`${what}: every picture in WebP`, pictures.length > 0 && other.length === 0, JSON.stringify(pictures));
  const engine = v.requests.find((r) => local(r.url) === '/orvaldi.wasm');
  const early = v.requests.filter((r) => /^\/img\/(?!icon_|skin_preview\.)/.test(local(r.url)) &&
    engine?.done !== undefined && r.asked < engine.done).map((r) => local(r.url));
  check(`${what}: no picture fetched before the engine is in`, engine?.done !== undefined && early.length === 0, JSON.stringify(early));
  const second = v.requests.map((r) => local(r.url)).filter((u) => u.startsWith('/strumenti.'));
  check(`${what}: the second engine not fetched`, second.length === 0, JSON.stringify(second));
}

try {
  // Five rounds, each a visit of the page and one of the fixture, alternated,
  // on the phone's network, then unthrottled.
  const figures = {};
  for (const throttled of [true, false]) {
    const runs = { '/': [], '/senza-motore.html': [] };
    for (let round = 0; round < ROUNDS; round++) {
      for (const path of Object.keys(runs)) runs[path].push(await visit(path, { throttled, figures: throttled && path === '/' }));
    }
    const how = throttled ? 'phone' : 'unthrottled';
    runs['/'].forEach((v, i) => judge(`${how}, visit ${i + 1}`, v));
    figures[how] = {
      paint: median(runs['/'].map((v) => v.paint)),
      name: median(runs['/'].map((v) => v.name)),
      fixture: median(runs['/senza-motore.html'].map((v) => v.name)),
      shift: Math.max(...runs['/'].map((v) => v.shift)),
      shown: median(runs['/'].map((v) => v.shown)),
      asked: median(runs['/'].map((v) => engineTimes(v).asked)),
      arrived: median(runs['/'].map((v) => engineTimes(v).done)),
      ...(throttled ? {
        figures: median(runs['/'].map((v) => v.figures.time)),
        figuresBytes: median(runs['/'].map((v) => v.figures.bytes)),
      } : {}),
    };
  }

  // Bytes of a whole first visit, the offline store included, at 1x and 2x;
  // the store holds every file the page used.
  const bytes = {};
  for (const scale of [1, 2]) {
    const v = await visit('/', { throttled: false, scale, offline: true });
    judge(`${scale}x`, v);
    bytes[scale] = v;
    check(`${scale}x: a first visit under ${kb(BUDGET[scale])}`, v.all < BUDGET[scale], `${v.all} bytes`);
    const stored = new Set(v.stored.map(local));
    const missing = v.used.map(local).filter((u) => !stored.has(u.split('#')[0]) && u !== '/sw.js');
    check(`${scale}x: the offline store holds every file the page used`, stored.has('/') && missing.length === 0, JSON.stringify(missing));
    const second = [...stored].filter((u) => u.startsWith('/strumenti.'));
    check(`${scale}x: the offline store holds no second engine`, second.length === 0, JSON.stringify(second));
  }

  const net = `${NETWORK.latency} ms, ${NETWORK.downloadThroughput * 8 / 1e6} Mbit/s down, ${NETWORK.uploadThroughput * 8 / 1e3} kbit/s up`;
  console.log(`figure: first visits, medians of ${ROUNDS}, a ${PHONE.width} px phone at ${PHONE.deviceScaleFactor}x`);
  for (const [how, f] of Object.entries(figures)) {
    const throttled = how === 'phone';
    const label = throttled ? `on a mobile network (${net}, processor ${CPU_SLOWDOWN} times slower)` : 'unthrottled';
    console.log(`figure: ${label}:`);
    console.log(`figure:   window drawn (first contentful paint): ${ms(f.paint)}${throttled ? ` (target under ${TARGET.paint} ms)` : ''}`);
    console.log(`figure:   first name on screen: ${ms(f.name)}${throttled ? ` (target under ${TARGET.name} ms)` : ''}; ` +
      `the page with a name written without the engine: ${ms(f.fixture)} (${(f.name / f.fixture).toFixed(2)} times)`);
    console.log(`figure:   the engine asked for at ${ms(f.asked)}, its last byte in at ${ms(f.arrived)}`);
    console.log(`figure:   layout shift as the pictures arrive: ${f.shift.toFixed(4)}; fetched until every picture is shown: ${kb(f.shown)}`);
    if (throttled) {
      console.log(`figure:   the second engine's first use, the figures' dialog: its text ${ms(f.figures)} after the click, ` +
        `${kb(f.figuresBytes)} fetched for it`);
    }
  }
  for (const [scale, v] of Object.entries(bytes)) {
    console.log(`figure: a first visit at ${scale}x: ${kb(v.all)} with the offline store (${v.all} bytes, budget ${kb(BUDGET[scale])}), ` +
      `${kb(v.shown)} until every picture is shown`);
  }
} catch (e) {
  fail(e.stack || String(e));
}
clearTimeout(deadline);
await cleanUp();
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
