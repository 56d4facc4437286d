// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The web page in a real headless Chromium or Firefox, against orvaldi-nomi:
// seeded lists byte for byte, code links, own styles (good and broken, read
// from their bytes), the saved file's bytes, the keys and the focus, no
// sideways scroll with the scroll bars shown, and screenshots at 1x, 2x,
// phone size and the other sizes a page meets.
// Usage: [BROWSER=firefox] node page.test.mjs SITE_DIR SHOTS_DIR NOMI...
//   NOMI: the command that runs orvaldi-nomi (a native binary, or node and
//   the Node-built orvaldi-nomi.js).
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { gzipSync, inflateSync } from 'node:zlib';
import { createServer } from 'node:http';
import { mkdtempSync, mkdirSync, readFileSync, writeFileSync, existsSync, rmSync, copyFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const [siteArg, shotsArg, ...nomiGiven] = process.argv.slice(2);
// Runs from the test's own folder: paths given are made absolute first.
const nomiCommand = nomiGiven.map((a) => (a.includes('/') && existsSync(a) ? resolve(a) : a));
if (!siteArg || !shotsArg || nomiCommand.length === 0) {
  console.error('uso: node page.test.mjs SITE_DIR SHOTS_DIR NOMI...');
  process.exit(2);
}
const site = resolve(siteArg);
const shots = resolve(shotsArg);
const here = dirname(fileURLToPath(import.meta.url));
const docs = resolve(here, '../../docs/stili');
const work = mkdtempSync(join(tmpdir(), 'orvaldi-web-'));
mkdirSync(shots, { recursive: true });

let failures = 0;
let browser = null;
let stillFirefox = null; // a Firefox that asks pages for less motion
let server = null;
const fail = (what) => { failures++; console.error(`FAIL: ${what}`); };
const pass = (what) => console.log(`ok: ${what}`);
const expectEqual = (what, got, want) => {
  if (Buffer.compare(Buffer.from(got), Buffer.from(want)) === 0) pass(what);
  else fail(`${what}\n  pagina: ${JSON.stringify(String(got).slice(0, 300))}\n  atteso: ${JSON.stringify(String(want).slice(0, 300))}`);
};

// The whole run is bounded: whatever hangs, the browser and server go.
const deadline = setTimeout(() => {
  console.error('FAIL: the test ran out of time');
  cleanUp().finally(() => process.exit(1));
}, 240000);

async function cleanUp() {
  try { await browser?.close(); } catch { browser?.process()?.kill('SIGKILL'); }
  const still = await stillFirefox?.catch(() => null);
  try { await still?.close(); } catch { still?.process()?.kill('SIGKILL'); }
  server?.close();
  rmSync(work, { recursive: true, force: true });
}

function nomi(args, cwd) {
  const [cmd, ...pre] = nomiCommand;
  const r = spawnSync(cmd, [...pre, ...args], { cwd: cwd || work, maxBuffer: 64 << 20 });
  if (r.error) throw r.error;
  return { status: r.status, stdout: r.stdout, stderr: r.stderr.toString('utf8') };
}
function codeOf(stderr) {
  const m = /codice della lista: (\S+)/.exec(stderr);
  if (!m) throw new Error(`no list code in: ${stderr}`);
  return m[1];
}

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.png': 'image/png', '.wav': 'audio/wav',
  '.webmanifest': 'application/manifest+json',
};
let transferred = 0;
let wasmUntyped = false; // as a host that does not know WebAssembly serves it
// Every path asked for; those matching refused get no answer, the
// connection dropped as a network that is down drops it; those matching held
// wait, to be answered or dropped, until letGo().
const asked = [];
let refused = null;
let held = null;
const waiting = [];
const letGo = () => { held = null; waiting.splice(0).forEach((go) => go()); };
const compressed = new Map(); // a static host compresses a file once, not per request
// Yardsticks for the time to the first name: a page of one static line of
// text, and the window's own page with a name written by a one-line script
// in place of the engine (the share of the artwork and the stylesheet).
const YARDSTICKS = {
  '/riga.html': () => '<!DOCTYPE html><html lang="it"><title>Orvaldi</title><p id="riga">Orvaldi</p></html>',
  '/senza-motore.html': () => readFileSync(join(site, 'index.html'), 'utf8')
    .replace(/<link rel="preload"[^>]*>\n/, '').replace('src="orvaldi.js"', 'src="senza-motore.js"'),
  '/senza-motore.js': () => "document.getElementById('nome').value = 'Orvaldi'; document.documentElement.dataset.motore = '1';",
};
server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  asked.push(path);
  const go = () => (refused?.test(path) ? req.socket.destroy() : answer(req, res, path));
  if (held?.test(path)) waiting.push(go);
  else go();
});
function answer(req, res, path) {
  if (YARDSTICKS[path]) {
    res.writeHead(200, { 'Content-Type': TYPES[extname(path)] });
    res.end(YARDSTICKS[path]());
    return;
  }
  const file = join(site, path === '/' ? 'index.html' : path);
  if (!file.startsWith(site + '/') || !existsSync(file)) {
    res.writeHead(404).end();
    return;
  }
  // As a plain static host serves: a validator, and text and WebAssembly
  // compressed when the browser takes it.
  let body = readFileSync(file);
  const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, { ETag: tag }).end();
    return;
  }
  const type = wasmUntyped && extname(file) === '.wasm' ? 'application/octet-stream' : TYPES[extname(file)];
  const headers = { 'Content-Type': type || 'application/octet-stream', ETag: tag, 'Cache-Control': 'no-cache' };
  if (/gzip/.test(req.headers['accept-encoding'] || '') && !['.png', '.wav'].includes(extname(file))) {
    if (!compressed.has(tag)) compressed.set(tag, gzipSync(body, { level: 9 }));
    body = compressed.get(tag);
    headers['Content-Encoding'] = 'gzip';
  }
  transferred += body.length;
  res.writeHead(200, headers);
  res.end(body);
}
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const origin = `http://127.0.0.1:${server.address().port}`;

// BROWSER=firefox drives Debian's Firefox ESR over WebDriver BiDi; the
// default is Debian's Chromium over its DevTools protocol. Both show their
// scroll bars, as a user's browser does.
const firefox = process.env.BROWSER === 'firefox';
const skip = (what, why) => console.log(`skip: ${what} (${firefox ? 'Firefox' : 'Chromium'}: ${why})`);
// Firefox takes a page's wish for less motion only from its settings, so a
// test of it gets a browser of its own (prefs).
const launchOptions = (prefs = {}, profile = 'profilo') => (firefox ? {
  browser: 'firefox',
  executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
  headless: true,
  userDataDir: join(work, profile),
  extraPrefsFirefox: {
    ...prefs,
    // Firefox reads the clipboard for a page only through a paste prompt;
    // its testing switch stands for the permission Chromium is granted below.
    'dom.events.testing.asyncClipboard': true,
    // Its downloads panel, opened a moment after a download, takes the focus
    // from the page in front, which then draws its window inactive.
    'browser.download.alwaysOpenPanel': false,
    // Without a desktop theme it paints scroll bars white on white: these
    // are the greys Chromium draws them in here.
    'ui.themedScrollbar': '#fcfcfc',
    'ui.themedScrollbarThumb': '#8b8b8b',
  },
} : {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: join(work, profile),
  // puppeteer hides them unless told not to.
  ignoreDefaultArgs: ['--hide-scrollbars'],
  args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--font-render-hinting=full'],
});
browser = await puppeteer.launch(launchOptions());
// Started now, beside the other tests, as it takes a while.
if (firefox) {
  stillFirefox = puppeteer.launch(launchOptions({ 'ui.prefersReducedMotion': 1 }, 'profilo-fermo'));
  stillFirefox.catch(() => {}); // its failure is the test's, when it waits for it
}

// Every page is watched: an error or a refused resource is a failure.
async function openPage(hash = '', scale = 1, context = browser) {
  const page = await context.newPage();
  page.on('pageerror', (e) => fail(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') fail(`console: ${m.text()}`); });
  page.on('requestfailed', (r) => fail(`request failed: ${r.url()}`));
  page.on('request', (r) => { if (!r.url().startsWith(origin) && !r.url().startsWith('blob:') && !r.url().startsWith('data:')) fail(`request elsewhere: ${r.url()}`); });
  await page.setViewport({ width: 662, height: 442, deviceScaleFactor: scale });
  await page.goto(`${origin}/${hash}`);
  await page.waitForSelector('html[data-pronto="1"]', { timeout: 30000 });
  return page;
}
const listOf = (page) => page.$eval('#lista', (t) => t.value);
// The figures' dialog open and its text in: the first time, the dialog says
// they are coming while the second engine loads.
const figuresShown = (page) => page.waitForSelector('#statistiche[open] #statistiche-testo:not([aria-busy])', { timeout: 10000 });
// The figures' dialog opened from the window menu: its text, then closed.
async function figuresText(page) {
  await page.click('#icona');
  await page.click('#voce-statistiche');
  await figuresShown(page);
  const text = await page.$eval('#statistiche-testo', (t) => t.textContent);
  await page.click('#statistiche button');
  return text;
}
// A download into a context's folder: done once the file is there alone,
// as both browsers write into a partial file beside it first.
async function downloaded(folder, name, what) {
  const file = join(folder, name);
  const until = Date.now() + 10000;
  const complete = () => existsSync(file) && statSync(file).size > 0 && readdirSync(folder).length === 1;
  while (!complete() && Date.now() < until) await new Promise((ok) => setTimeout(ok, 50));
  expectEqual(`${what}: the download completes`, JSON.stringify(readdirSync(folder)), JSON.stringify([name]));
  return existsSync(file) ? readFileSync(file) : null;
}
// The page's size against the viewport's room beside its scroll bars.
const scrolled = (page) => page.evaluate(() => {
  const d = document.documentElement;
  return { wide: d.scrollWidth, room: d.clientWidth, tall: d.scrollHeight, height: d.clientHeight };
});
const plain = (shown) => shown.replace(/^ {4}/gm, '');
// Where the focus is: a control's id, or a button's text.
const focused = (p) => p.evaluate(() => document.activeElement.id || document.activeElement.textContent || document.activeElement.tagName);
// A key that closes a dialog, and the dialog's close event handled (the
// page's own handler, which gives the focus back, comes first).
async function closing(p, key, dialog) {
  await p.evaluate((id) => {
    window.orvaldiClosed = new Promise((ok) => document.getElementById(id).addEventListener('close', ok, { once: true }));
  }, dialog);
  await p.keyboard.press(key);
  await p.evaluate(() => Promise.race([window.orvaldiClosed, new Promise((ok) => setTimeout(ok, 2000))]));
}

// A screenshot's pixels, as both browsers write them: 8 bits a channel, RGB
// or RGBA, not interlaced.
function pixelsOf(png) {
  let at = 8, width = 0, height = 0, type = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const kind = png.toString('latin1', at + 4, at + 8);
    if (kind === 'IHDR') [width, height, type] = [png.readUInt32BE(at + 8), png.readUInt32BE(at + 12), png[at + 17]];
    else if (kind === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const bpp = type === 6 ? 4 : 3;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * bpp;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? rows[y * stride + x - bpp] : 0;
      const b = y ? rows[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y ? rows[(y - 1) * stride + x - bpp] : 0;
      const guess = a + b - c, pa = Math.abs(guess - a), pb = Math.abs(guess - b), pc = Math.abs(guess - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + x] = (raw[y * (stride + 1) + 1 + x] + predicted) & 255;
    }
  }
  return { width, height, at: (i) => [rows[i * bpp], rows[i * bpp + 1], rows[i * bpp + 2]] };
}
// WCAG's contrast ratio of two sRGB colours.
const LINEAR = Array.from({ length: 256 }, (_, v) => (v <= 10 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4));
const luminance = ([r, g, b]) => 0.2126 * LINEAR[r] + 0.7152 * LINEAR[g] + 0.0722 * LINEAR[b];
const contrast = (x, y) => {
  const [light, dark] = [luminance(x), luminance(y)].sort((m, n) => n - m);
  return (light + 0.05) / (dark + 0.05);
};
// How far the focus shows on the focused control: of its pixels and the 6
// around it, those at 3:1 or more against the same pixels unfocused, in CSS
// pixels, against its perimeter (a line one pixel thick all round it). Clips
// are in the page's coordinates, as both browsers take them.
async function focusShown(p, scale) {
  const box = await p.evaluate(() => {
    const e = document.activeElement;
    const r = e.getBoundingClientRect();
    const d = document.documentElement;
    return { id: e.id, x: r.left + scrollX, y: r.top + scrollY, w: r.width, h: r.height, right: d.scrollWidth, bottom: d.scrollHeight };
  });
  const x = Math.max(0, Math.floor(box.x) - 6);
  const y = Math.max(0, Math.floor(box.y) - 6);
  const clip = { x, y, width: Math.min(box.right, Math.ceil(box.x + box.w) + 6) - x, height: Math.min(box.bottom, Math.ceil(box.y + box.h) + 6) - y };
  const shot = pixelsOf(Buffer.from(await p.screenshot({ clip })));
  await p.evaluate(() => document.activeElement.blur());
  const plainShot = pixelsOf(Buffer.from(await p.screenshot({ clip })));
  // Focused again, for Tab to go on from it.
  await p.evaluate((id) => document.getElementById(id).focus(), box.id);
  if (shot.width !== plainShot.width || shot.height !== plainShot.height) return { id: box.id, changed: 0, perimeter: Infinity };
  let changed = 0;
  for (let i = 0; i < shot.width * shot.height; i++) if (contrast(shot.at(i), plainShot.at(i)) >= 3) changed++;
  return { id: box.id, changed: changed / (scale * scale), perimeter: 2 * (box.w + box.h) };
}

try {
  // Seeded lists of every style come out of the page as orvaldi-nomi writes them.
  const page = await openPage();
  const seeds = ['0', '42', '20260101', '18446744073709551615'];
  const styles = [1, 2, 3, 4, 5, 6, 7, 8, 9, 99];
  let first = true;
  for (const [i, style] of styles.entries()) {
    const seed = seeds[i % seeds.length];
    const count = String([1, 7, 20, 33][i % 4]);
    const args = ['-s', String(style), '-n', count, '-e', seed];
    const text = nomi([...args, '-c', '-f', 'testo']);
    const shown = nomi([...args, '-f', 'lista']);
    if (text.status !== 0) { fail(`orvaldi-nomi ${args.join(' ')}: ${text.stderr}`); continue; }
    const code = codeOf(text.stderr);
    if (first) {
      await page.goto(`${origin}/#${code}`);
      await page.waitForSelector('html[data-pronto="1"]');
      first = false;
    } else {
      await page.evaluate((c) => { location.hash = c; }, code);
      await page.waitForFunction((c) => document.getElementById('lista').dataset.codice !== undefined || true, {}, code);
      await page.waitForFunction((n) => document.getElementById('lista').value.split('\n').length === n + 1, { timeout: 5000 }, Number(count)).catch(() => {});
    }
    const list = await listOf(page);
    expectEqual(`style ${style}, ${count} names, seed ${seed}: the list box holds orvaldi-nomi -f lista`, list, shown.stdout);
    expectEqual(`style ${style}, ${count} names, seed ${seed}: its names are orvaldi-nomi -f testo`, plain(list), text.stdout);
    const caption = await page.$eval('#stile', (s) => s.textContent);
    const item = await page.$eval(`#menu-stili [data-stile="${style}"]`, (li) => li.textContent);
    expectEqual(`style ${style}: the style box shows its menu item`, caption, item);
    expectEqual(`style ${style}: the count box shows ${count}`, await page.$eval('#numero', (s) => s.textContent), count);
  }
  // A list without repeats, too.
  {
    const text = nomi(['-s', '6', '-n', '40', '-e', '7', '-u', '-c', '-f', 'testo']);
    await page.evaluate((c) => { location.hash = c; }, codeOf(text.stderr));
    await page.waitForFunction(() => document.getElementById('lista').value.split('\n').length === 41, { timeout: 5000 }).catch(() => {});
    expectEqual('a list without repeats from its code', plain(await listOf(page)), text.stdout);
  }
  // Every built-in style's names, made by the page, are its tables' pieces in
  // order: a start, a middle and an end (the inns: one whole name). The
  // tables come from the test data, read apart from the engine.
  {
    const tables = new Map(JSON.parse(readFileSync(resolve(here, '../data/name_tables.json'), 'utf8'))
      .map((t) => [t.table, [...new Set(t.slots)]]));
    const parts = (prefix, end = 'Ends') => [`${prefix}Starts`, `${prefix}Middles`, `${prefix}${end}`];
    const pieces = {
      1: parts('Generic'), 2: parts('Accented'), 3: parts('Dwarf', 'MaleEnds'), 4: parts('Dwarf', 'FemaleEnds'),
      5: parts('Elf'), 6: parts('Gnome'), 7: parts('Halfling'), 8: parts('Orc'), 9: parts('Human'), 99: ['InnNames'],
    };
    // Tries every slot of each table in turn, backing off when the rest fails.
    const splits = (name, order, at = 0, k = 0) => (k === order.length ? at === name.length
      : tables.get(order[k]).some((slot) => name.startsWith(slot, at) && splits(name, order, at + slot.length, k + 1)));
    for (const [i, style] of styles.entries()) {
      const order = pieces[style];
      const seed = String(1000 + i);
      const code = codeOf(nomi(['-s', String(style), '-n', '300', '-e', seed, '-c']).stderr);
      await page.evaluate((c) => { location.hash = c; }, code);
      await page.waitForFunction(() => document.getElementById('lista').value.split('\n').length === 301, { timeout: 5000 }).catch(() => {});
      const names = plain(await listOf(page)).split('\n').slice(0, -1);
      const wrong = names.filter((n) => !splits(n, order));
      if (names.length === 300 && wrong.length === 0) pass(`style ${style}: 300 names of the page, each ${order.join(' + ')}`);
      else fail(`style ${style}: ${names.length} names, not split into ${order.join(' + ')}: ${JSON.stringify(wrong.slice(0, 5))}`);
      // The matcher itself must refuse a name that is not its tables'.
      if (names.length && splits(`${names[0]}\u0292`, order)) fail(`style ${style}: the matcher took a name with a stray letter`);
    }
  }
  // Names a second: a list of 200000 from its code, in the page (drawn and
  // shown) and by orvaldi-nomi (drawn and written).
  {
    const args = ['-s', '1', '-n', '200000', '-e', '11'];
    const startedNomi = process.hrtime.bigint();
    const r = nomi([...args, '-c', '-f', 'testo']);
    const nomiMs = Number(process.hrtime.bigint() - startedNomi) / 1e6;
    // Heard after the page's own listener, which shows the list at once;
    // then one frame, to count the drawing on screen too.
    const ms = await page.evaluate((c) => new Promise((ok) => {
      const t0 = performance.now();
      window.addEventListener('hashchange', () => requestAnimationFrame(() => ok(performance.now() - t0)), { once: true });
      location.hash = c;
    }), codeOf(r.stderr));
    expectEqual('200000 names: the page\'s list is orvaldi-nomi\'s', plain(await listOf(page)), r.stdout);
    console.log(`figure: 200000 names: page ${Math.round(200000 / (ms / 1000))} a second (${Math.round(ms)} ms, drawn and shown); ` +
      `orvaldi-nomi ${Math.round(200000 / (nomiMs / 1000))} a second (${Math.round(nomiMs)} ms, process included)`);
  }
  await page.close();

  // Picked by the mouse: style, count and Nome Random; the address then holds
  // the list's code, and that link shows the same list on a fresh page.
  {
    const p = await openPage();
    await p.click('#apri-stili');
    await p.click('#menu-stili [data-stile="5"]');
    for (let i = 0; i < 3; i++) await p.click('#su');
    await p.click('#giu');
    await p.click('#genera');
    const code = await p.evaluate(() => location.hash.slice(1));
    const list = await listOf(p);
    const again = nomi(['-r', code, '-f', 'lista']);
    if (again.status !== 0) fail(`orvaldi-nomi -r ${code}: ${again.stderr}`);
    expectEqual('Nome Random: the list is the one of the code in the address', list, again.stdout);
    expectEqual('Nome Random: 22 names', String(list.split('\n').length - 1), '22');
    const name = await p.$eval('#nome', (n) => n.value);
    if (name.length > 0) pass('Nome Random: a name in the name field'); else fail('Nome Random: no name');
    await p.close();
    const q = await openPage(`#${code}`);
    expectEqual('a code link shows the same list on a fresh page', await listOf(q), list);
    expectEqual('a code link shows its style', await q.$eval('#stile', (s) => s.textContent), 'Nomi per elfi');
    expectEqual('a code link shows its count', await q.$eval('#numero', (s) => s.textContent), '22');
    expectEqual('a code link opens the lower panel', await q.$eval('#finestra', (w) => w.className), 'stato-3');
    await q.close();
  }

  // An own style: loaded from a file, its variants in the menu, its lists those
  // of orvaldi-nomi with the same file, kept for the next visit.
  {
    copyFileSync(join(docs, 'valligiani.txt'), join(work, 'valligiani.txt'));
    const p = await openPage();
    const input = await p.$('#file-stile');
    await input.uploadFile(join(work, 'valligiani.txt'));
    await p.waitForFunction(() => document.getElementById('stile').textContent.startsWith('Valligiani'), { timeout: 5000 });
    const items = await p.$$eval('#menu-stili [data-proprio]', (l) => l.map((li) => li.textContent));
    expectEqual('own style: one menu item for each variant',
      JSON.stringify(items), JSON.stringify(['Valligiani (maschile)', 'Valligiani (femminile)', 'Valligiani (neutra)']));
    await p.click('#apri-stili');
    await p.click('#menu-stili [data-variante="femminile"]');
    expectEqual('own style: the picked variant in the style box', await p.$eval('#stile', (s) => s.textContent), 'Valligiani (femminile)');
    await p.click('#apri-sotto');
    await p.click('#genera');
    const code = await p.evaluate(() => location.hash.slice(1));
    const want = nomi(['-s', 'valligiani.txt', '-r', code, '-f', 'lista']);
    if (want.status !== 0) fail(`orvaldi-nomi -s valligiani.txt -r ${code}: ${want.stderr}`);
    const list = await listOf(p);
    expectEqual('own style: the list is orvaldi-nomi\'s with the same file and code', list, want.stdout);
    const seeded = nomi(['-s', 'valligiani.txt', '--variante', 'maschile', '-n', '15', '-e', '99', '-c', '-f', 'testo']);
    await p.evaluate((c) => { location.hash = c; }, codeOf(seeded.stderr));
    await p.waitForFunction(() => document.getElementById('lista').value.split('\n').length === 16, { timeout: 5000 }).catch(() => {});
    expectEqual('own style: a seeded list of a variant, byte for byte', plain(await listOf(p)), seeded.stdout);
    expectEqual('own style: its code shows its variant', await p.$eval('#stile', (s) => s.textContent), 'Valligiani (maschile)');
    await p.close();
    const q = await openPage(`#${code}`);
    expectEqual('own style: kept for the next visit, its code link works', await listOf(q), list);
    await q.close();
  }

  // The window menu's "Statistiche dello stile" shows orvaldi-nomi -t's
  // figures for the style in use and the count: a built-in style at 20, then
  // an own style's variant at 22.
  {
    const p = await openPage();
    await p.click('#apri-stili');
    await p.click('#menu-stili [data-stile="5"]');
    const elves = nomi(['-t', '-s', '5', '-n', '20']);
    if (elves.status !== 0) fail(`orvaldi-nomi -t -s 5 -n 20: ${elves.stderr}`);
    expectEqual('figures: a built-in style at 20, as orvaldi-nomi -t -s 5 -n 20', await figuresText(p), elves.stdout);
    await (await p.$('#file-stile')).uploadFile(join(work, 'valligiani.txt'));
    await p.waitForFunction(() => document.getElementById('stile').textContent.startsWith('Valligiani'), { timeout: 5000 });
    await p.click('#apri-stili');
    await p.click('#menu-stili [data-variante="femminile"]');
    await p.click('#su');
    await p.click('#su');
    const own = nomi(['-t', '-s', 'valligiani.txt', '--variante', 'femminile', '-n', '22']);
    if (own.status !== 0) fail(`orvaldi-nomi -t -s valligiani.txt: ${own.stderr}`);
    expectEqual('figures: an own style\'s variant at 22, as orvaldi-nomi -t -s valligiani.txt --variante femminile -n 22',
      await figuresText(p), own.stdout);
    expectEqual('figures: the dialog closes with OK', String(await p.$eval('#statistiche', (d) => d.open)), 'false');
    await p.close();
  }

  // The window menu's "Impara uno stile da esempi…": the examples picked,
  // the style orvaldi-nomi --impara writes, chosen, its lists orvaldi-nomi's
  // with that file, downloaded as its file and kept for the next visit; by
  // keys a second time, when the page asks before replacing it.
  {
    const examples = join(work, 'imparati-esempi');
    const downloads = join(work, 'imparati');
    mkdirSync(examples);
    mkdirSync(downloads);
    copyFileSync(join(docs, 'dune/nomi.txt'), join(examples, 'dune.txt'));
    const want = nomi(['--impara', 'dune.txt'], examples);
    if (want.status !== 0) fail(`orvaldi-nomi --impara dune.txt: ${want.stderr}`);
    // A context of its own: its downloads go to the folder, and its storage
    // keeps the style for the next visit.
    const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
    const p = await openPage('', 1, context);
    await p.click('#icona');
    const [chooser] = await Promise.all([p.waitForFileChooser(), p.click('#voce-impara')]);
    await chooser.accept([join(examples, 'dune.txt')]);
    await p.waitForSelector('#imparato[open]', { timeout: 10000 });
    expectEqual('learn: the summary orvaldi-nomi --impara writes', `${await p.$eval('#imparato-testo', (t) => t.textContent)}\n`, want.stderr);
    expectEqual('learn: the learned style in use', await p.$eval('#stile', (s) => s.textContent), 'dune');
    await p.screenshot({ path: join(shots, 'pagina-imparato.png') });
    await p.click('#imparato-scarica');
    const learned = await downloaded(downloads, 'dune.txt', 'learn');
    if (!learned) fail('learn: no dune.txt downloaded');
    else expectEqual('learn: dune.txt downloaded as orvaldi-nomi --impara writes it', learned, want.stdout);
    await p.click('#imparato button[type="submit"]');
    await p.click('#genera');
    const code = await p.evaluate(() => location.hash.slice(1));
    const list = nomi(['-s', 'dune.txt', '-r', code, '-f', 'lista'], downloads);
    if (list.status !== 0) fail(`orvaldi-nomi -s dune.txt -r ${code}: ${list.stderr}`);
    expectEqual('learn: the list is orvaldi-nomi\'s with the learned file and the code', await listOf(p), list.stdout.toString('utf8'));

    // By keys: Shift+F10, down to the entry past the disabled items, Return.
    let asked = '';
    p.once('dialog', (d) => { asked = d.message(); d.dismiss(); });
    await p.keyboard.down('Shift');
    await p.keyboard.press('F10');
    await p.keyboard.up('Shift');
    for (let i = 0; i < 4; i++) await p.keyboard.press('ArrowDown');
    expectEqual('learn: the entry reached by keys', await p.evaluate(() => document.activeElement.id), 'voce-impara');
    const [again] = await Promise.all([p.waitForFileChooser(), p.keyboard.press('Enter')]);
    await again.accept([join(examples, 'dune.txt')]);
    await p.waitForFunction(() => true);
    for (let i = 0; i < 50 && !asked; i++) await new Promise((ok) => setTimeout(ok, 100));
    expectEqual('learn: the page asks before replacing the style of the same file', asked,
      'Tra gli stili propri c\'è già dune.txt. Sostituirlo con lo stile imparato?');
    expectEqual('learn: answered no, nothing more is shown', String(await p.$eval('#imparato', (d) => d.open)), 'false');
    await p.close();
    const q = await openPage(`#${code}`, 1, context);
    expectEqual('learn: kept for the next visit, its code link works', await listOf(q), list.stdout.toString('utf8'));
    await context.close();
  }

  // The figures and the learner are a second engine's (strumenti.js and
  // .wasm): a first visit does not fetch it, even once the page is stored
  // for offline use. Asked for while it cannot be fetched, a message says
  // so, and the first engine goes on making names; fetched on its first use,
  // held back here, the window busy and the dialog saying the figures are coming
  // meanwhile; stored then, it works with the network gone.
  {
    const failed = 'Impossibile scaricare la parte della pagina che calcola le statistiche e impara gli stili';
    const folder = join(work, 'secondo');
    mkdirSync(folder);
    copyFileSync(join(docs, 'dune/nomi.txt'), join(folder, 'dune.txt'));
    const learned = nomi(['--impara', 'dune.txt'], folder);
    const context = await browser.createBrowserContext();
    // No watch on the console, and Firefox's word on the fetches refused
    // below taken as said: a fetch that fails is logged.
    const p = await context.newPage();
    p.on('pageerror', (e) => {
      if (!/^Failed to load ‘[^’]*\/strumenti\.(js|wasm)’/.test(e.message)) fail(`second engine: page error: ${e.message}`);
    });
    await p.setViewport({ width: 662, height: 442, deviceScaleFactor: 1 });
    asked.length = 0;
    await p.goto(`${origin}/`);
    await p.waitForSelector('html[data-fuori-linea="1"]', { timeout: 20000 });
    const fetched = () => asked.filter((u) => u.startsWith('/strumenti.'));
    expectEqual('second engine: a first visit, the offline store included, does not fetch it', JSON.stringify(fetched()), '[]');
    const errorShown = async () => {
      await p.waitForSelector('#errore[open]', { timeout: 10000 });
      const text = await p.$eval('#errore-testo', (t) => t.textContent);
      await p.click('#errore-ok');
      return text.startsWith(failed) ? failed : text;
    };

    held = /^\/strumenti\./;
    await p.click('#icona');
    await p.click('#voce-statistiche');
    await p.waitForSelector('#statistiche[open] #statistiche-testo[aria-busy="true"]', { timeout: 5000 });
    expectEqual('second engine coming: the figures dialog says so',
      await p.$eval('#statistiche-testo', (t) => t.textContent), 'Caricamento delle statistiche…');
    refused = /^\/strumenti\./;
    letGo();
    expectEqual('second engine not to be had: the figures give the message', await errorShown(), failed);
    expectEqual('second engine not to be had: the figures dialog closed', String(await p.$eval('#statistiche', (d) => d.open)), 'false');
    await p.click('#icona');
    const [chooser] = await Promise.all([p.waitForFileChooser(), p.click('#voce-impara')]);
    await chooser.accept([join(folder, 'dune.txt')]);
    expectEqual('second engine not to be had: learning gives the message', await errorShown(), failed);
    expectEqual('second engine not to be had: no busy window left', String(await p.$eval('#finestra', (f) => f.hasAttribute('aria-busy'))), 'false');
    const before = await p.evaluate(() => location.hash);
    await p.click('#genera');
    expectEqual('second engine not to be had: the page still makes lists', String(await p.evaluate(() => location.hash) !== before), 'true');
    expectEqual('second engine not to be had: it was asked for', String(fetched().length > 0), 'true');

    // Online again: asked for anew, and held back until the first engine
    // has made a list meanwhile.
    refused = null;
    held = /^\/strumenti\.wasm$/;
    await p.click('#icona');
    const [again] = await Promise.all([p.waitForFileChooser(), p.click('#voce-impara')]);
    await again.accept([join(folder, 'dune.txt')]);
    await p.waitForSelector('#finestra[aria-busy="true"]', { timeout: 5000 });
    const during = await p.evaluate(() => location.hash);
    await p.click('#genera');
    const made = await p.evaluate(() => location.hash);
    const busyStill = await p.$eval('#finestra', (f) => f.getAttribute('aria-busy'));
    expectEqual('second engine coming: the first engine makes a list meanwhile', String(made !== during && busyStill === 'true'), 'true');
    letGo();
    await p.waitForSelector('#imparato[open]', { timeout: 20000 });
    expectEqual('second engine, fetched on first use: the summary orvaldi-nomi --impara writes',
      `${await p.$eval('#imparato-testo', (t) => t.textContent)}\n`, learned.stderr);
    expectEqual('second engine in: the window no longer busy', String(await p.$eval('#finestra', (f) => f.hasAttribute('aria-busy'))), 'false');
    await p.click('#imparato button[type="submit"]');
    const style = join(work, 'secondo-stile');
    mkdirSync(style);
    writeFileSync(join(style, 'dune.txt'), learned.stdout);
    const want = nomi(['-t', '-s', 'dune.txt', '-n', '20'], style);
    expectEqual('second engine: the learned style\'s figures, as orvaldi-nomi -t -s dune.txt', await figuresText(p), want.stdout);

    // Stored as it was fetched: with the network gone, a reload learns and counts.
    const stored = await p.evaluate(async () => {
      const store = await caches.open((await caches.keys()).find((n) => n.startsWith('orvaldi-')));
      return (await store.keys()).map((r) => new URL(r.url).pathname).filter((u) => u.startsWith('/strumenti.')).sort();
    });
    expectEqual('second engine: stored for offline use once fetched', JSON.stringify(stored), '["/strumenti.js","/strumenti.wasm"]');
    refused = /./;
    await p.reload();
    await p.waitForSelector('html[data-pronto="1"]', { timeout: 30000 });
    await p.click('#apri-stili');
    await p.click('#menu-stili li[data-proprio]');
    expectEqual('second engine offline: the figures of the learned style kept', await figuresText(p), want.stdout);
    p.once('dialog', (d) => d.accept());
    await p.click('#icona');
    const [offline] = await Promise.all([p.waitForFileChooser(), p.click('#voce-impara')]);
    await offline.accept([join(folder, 'dune.txt')]);
    await p.waitForSelector('#imparato[open]', { timeout: 20000 });
    expectEqual('second engine offline: learning', `${await p.$eval('#imparato-testo', (t) => t.textContent)}\n`, learned.stderr);
    refused = null;
    await context.close();
  }

  // A style file dropped on the page loads as one picked from the menu.
  {
    const p = await openPage();
    const text = readFileSync(join(docs, 'mercanti.txt'), 'utf8');
    await p.evaluate((t) => {
      const data = new DataTransfer();
      data.items.add(new File([t], 'mercanti.txt', { type: 'text/plain' }));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, text);
    await p.waitForFunction(() => document.querySelector('#menu-stili [data-proprio]') &&
      [...document.querySelectorAll('#menu-stili [data-proprio]')].some((li) => li.getAttribute('aria-checked') === 'true'), { timeout: 5000 });
    copyFileSync(join(docs, 'mercanti.txt'), join(work, 'mercanti.txt'));
    await p.click('#genera');
    const code = await p.evaluate(() => location.hash.slice(1));
    const want = nomi(['-s', 'mercanti.txt', '-r', code, '-f', 'lista']);
    if (want.status !== 0) fail(`orvaldi-nomi -s mercanti.txt -r ${code}: ${want.stderr}`);
    await p.click('#apri-sotto');
    expectEqual('dropped style: its list is orvaldi-nomi\'s', await listOf(p), want.stdout);
    await p.close();
  }

  // Keys: F4 opens the style menu on the style in use, the arrows move from
  // it, Return picks; a new name and a panel's new state are announced.
  {
    const p = await openPage();
    await p.click('#apri-stili');
    await p.click('#menu-stili [data-stile="3"]');
    await p.keyboard.press('F4');
    expectEqual('F4: the menu starts on the style in use', await p.evaluate(() => document.activeElement.dataset.stile), '3');
    await p.keyboard.press('ArrowDown');
    await p.keyboard.press('Enter');
    expectEqual('F4, Down, Return: the next style', await p.$eval('#stile', (s) => s.textContent), 'Nomi per nani (femmine)');
    await p.keyboard.press('Enter');
    await p.waitForFunction(() => document.getElementById('annunci').textContent !== '', { timeout: 2000 }).catch(() => {});
    expectEqual('Return: the new name announced', await p.$eval('#annunci', (a) => a.textContent), await p.$eval('#nome', (n) => n.value));
    await p.keyboard.press('F9');
    await p.waitForFunction(() => document.getElementById('annunci').textContent.startsWith('Finestra'), { timeout: 2000 }).catch(() => {});
    expectEqual('F9: the new state announced', await p.$eval('#annunci', (a) => a.textContent), 'Finestra a fianco aperta');
    await p.close();
  }

  // The count's keys, as a spin box has them: the arrows a step, the page
  // keys ten, Home and End its bounds, never past them; shown, told to a
  // screen reader, and not scrolling the page, which is taller than the view.
  {
    const p = await openPage();
    await p.setViewport({ width: 662, height: 300 });
    await p.focus('#numero');
    const wrong = [];
    for (const [keys, want] of [
      [['ArrowUp', 'ArrowUp', 'ArrowUp'], '23'], [['ArrowDown'], '22'], [['PageUp'], '32'],
      [['PageDown', 'PageDown', 'PageDown'], '2'], [['PageDown'], '0'], [['ArrowDown'], '0'],
      [['End'], '2147483647'], [['ArrowUp', 'PageUp'], '2147483647'], [['PageDown'], '2147483637'], [['Home'], '0'],
    ]) {
      for (const key of keys) await p.keyboard.press(key);
      const got = await p.$eval('#numero', (n) => `${n.textContent} ${n.getAttribute('aria-valuenow')} ${scrollY}`);
      if (got !== `${want} ${want} 0`) wrong.push(`${keys.join(' ')}: ${got}`);
    }
    expectEqual('count: its keys step it within its bounds, the page still (count, value told, scroll)', JSON.stringify(wrong), '[]');
    await p.close();
  }

  // What a screen reader is given: the style in use ticked in the menu but
  // named by its style alone; after a choice the focus on the style box, a
  // read-only text box named "Stile" that holds the style.
  {
    const p = await openPage();
    await p.click('#apri-stili');
    await p.click('#menu-stili [data-stile="5"]');
    const box = await p.$('aria/Stile[role="textbox"]');
    const held = box ? await p.evaluate((b) => (b === document.activeElement ? b.textContent : 'not focused'), box) : 'no such box';
    expectEqual('after a choice: the focus on the text box "Stile", which holds the style', held, 'Nomi per elfi');
    await p.keyboard.press('F4');
    const named = await p.$$('aria/Nomi per elfi[role="menuitemradio"]');
    const ticked = named.length === 1 ? await p.evaluate((li) => `${li.dataset.stile} ${li.getAttribute('aria-checked')}`, named[0]) : `${named.length} items`;
    expectEqual('style menu: the ticked style named without its tick', ticked, '5 true');
    await p.close();
  }

  // With less motion asked for, the side panel shows the credits whole at
  // once rather than typing them out.
  {
    const still = firefox ? await stillFirefox : browser;
    const p = await openPage('', 1, still);
    if (!firefox) await p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await p.click('#apri-fianco');
    const full = await p.$eval('#crediti-testo', (c) => c.textContent.replace(/\r?\n/g, '\r\n'));
    expectEqual('less motion: the credits whole as the side panel opens', await p.$eval('#crediti', (c) => c.textContent), full);
    await p.close();
  }

  // An own style removed by keys: the style menu's entry, the style picked
  // from the list of them, the question answered no and then yes; gone from
  // the menu and from the next visit, the style in use back to the generic
  // names. A broken one kept from an earlier visit goes the same way.
  {
    const context = await browser.createBrowserContext();
    const first = await openPage('', 1, context);
    await first.evaluate(() => localStorage.setItem('orvaldi.stili', JSON.stringify([{ file: 'rotto.txt', text: 'output\n  [manca]\n' }])));
    await first.close();
    const p = await openPage('', 1, context);
    await (await p.$('#file-stile')).uploadFile(join(work, 'valligiani.txt'));
    await p.waitForFunction(() => document.getElementById('stile').textContent.startsWith('Valligiani'), { timeout: 5000 });
    const own = () => p.$$eval('#menu-stili [data-proprio]', (l) => JSON.stringify(l.map((li) => li.textContent)));
    const asked = () => p.$eval('#conferma', (d) => (d.open ? document.getElementById('conferma-testo').textContent : ''));
    await p.keyboard.press('F4');
    for (let i = 0; i < 4; i++) await p.keyboard.press('ArrowDown');
    expectEqual('remove: the style menu\'s entry reached by keys', await focused(p), 'rimuovi-stile');
    await p.keyboard.press('Enter');
    if (!await p.$eval('#propri', (d) => d.open).catch(() => false)) {
      fail('remove: no list of own styles');
    } else {
      expectEqual('remove: the list holds every own style, the broken one too',
        await p.$$eval('#propri-lista button', (l) => JSON.stringify(l.map((b) => b.textContent))),
        JSON.stringify(['rotto.txt (non valido)', 'Valligiani (valligiani.txt)']));
      await p.keyboard.press('Tab');
      await p.keyboard.press('Enter');
      expectEqual('remove: the question', await asked(), 'Rimuovere lo stile «Valligiani» (valligiani.txt) dagli stili propri?');
      await closing(p, 'Enter', 'conferma');
      expectEqual('remove: "Annulla", the answer the focus starts on, keeps the style',
        `${await asked()}|${await focused(p)}|${await own()}`,
        `|Valligiani (valligiani.txt)|${JSON.stringify(['rotto.txt', 'Valligiani (maschile)', 'Valligiani (femminile)', 'Valligiani (neutra)'])}`);
      await p.keyboard.press('Enter');
      await p.keyboard.down('Shift');
      await p.keyboard.press('Tab');
      await p.keyboard.up('Shift');
      await closing(p, 'Enter', 'conferma');
      expectEqual('remove: "Rimuovi" takes it from the menu and from use',
        `${await own()}|${await p.$eval('#stile', (s) => s.textContent)}`, `${JSON.stringify(['rotto.txt'])}|Nomi generici`);
      expectEqual('remove: the focus on the broken one, left in the list', await focused(p), 'rotto.txt (non valido)');
      await p.keyboard.press('Enter');
      expectEqual('remove: the broken one\'s question', await asked(), 'Rimuovere lo stile «rotto.txt» dagli stili propri?');
      await p.keyboard.down('Shift');
      await p.keyboard.press('Tab');
      await p.keyboard.up('Shift');
      await closing(p, 'Enter', 'conferma');
      await closing(p, 'Escape', 'propri');
      expectEqual('remove: none left, the focus back on the menu\'s button', `${await own()}|${await focused(p)}`, '[]|apri-stili');
    }
    await p.close();
    const q = await openPage('', 1, context);
    expectEqual('remove: gone from the next visit', await q.$$eval('#menu-stili [data-proprio]', (l) => String(l.length)), '0');
    await context.close();
  }

  // A broken style file: every problem with its line and column, as
  // orvaldi-nomi --verifica writes them; the style is not taken.
  {
    const broken = 'orvaldi\n  nome = Rotto\n\noutput\n  [nomi] di [borgo\n  Bar^0\n\nnomi\n  Anna\n';
    writeFileSync(join(work, 'rotto.txt'), broken);
    const want = nomi(['--verifica', 'rotto.txt']);
    if (want.status !== 3) fail(`orvaldi-nomi --verifica rotto.txt gave ${want.status}`);
    const p = await openPage();
    const input = await p.$('#file-stile');
    await input.uploadFile(join(work, 'rotto.txt'));
    await p.waitForSelector('#errore[open]', { timeout: 5000 });
    const shown = await p.$eval('#errore-testo', (t) => t.textContent);
    expectEqual('broken style: its problems as orvaldi-nomi --verifica gives them', `${shown}\n`, want.stdout.toString('utf8'));
    if (/rotto\.txt:5:\d+: errore:/.test(shown)) pass('broken style: line 5 and its column shown');
    else fail(`broken style: no line and column in ${JSON.stringify(shown)}`);
    const own = await p.$$eval('#menu-stili [data-proprio]', (l) => l.filter((li) => /rotto/i.test(li.textContent)).length);
    expectEqual('broken style: not added to the menu', String(own), '0');
    expectEqual('broken style: the style in use stays', await p.$eval('#stile', (s) => s.textContent), 'Nomi generici');
    await p.close();
  }

  // The page hands the engine a style file's bytes, not the text a browser
  // makes of them: picked or dropped, a file in Windows-1252, in UTF-16, a
  // picture or one past the size limit gets orvaldi-nomi --verifica's words.
  {
    const big = Buffer.alloc((1 << 20) + 10, 'a');
    Buffer.from('output\n  [a]\na\n').copy(big);
    const cases = [
      ['windows.txt', Buffer.from('orvaldi\n  nome = Caff\xe8\n\noutput\n  [a]\na\n  Jos\xe8\n  Andr\xe9\n', 'latin1'), 'picked'],
      ['windows-lasciato.txt', Buffer.from('output\n  [a] da Cort\xe8\na\n  Jos\xe8\n', 'latin1'), 'dropped'],
      ['unicode.txt', Buffer.from('\ufeffoutput\n  [a]\na\n  Anna\n', 'utf16le'), 'picked'],
      ['foto.png', readFileSync(resolve(here, '../../resources/images/icon_32.png')), 'dropped'],
      ['grosso.txt', big, 'picked'],
    ];
    const p = await openPage();
    for (const [file, bytes, how] of cases) {
      writeFileSync(join(work, file), bytes);
      const want = nomi(['--verifica', file]);
      if (want.status !== 3) fail(`orvaldi-nomi --verifica ${file} gave ${want.status}`);
      if (how === 'picked') {
        await (await p.$('#file-stile')).uploadFile(join(work, file));
      } else {
        await p.evaluate((name, data) => {
          const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
          const dropped = new DataTransfer();
          dropped.items.add(new File([bytes], name));
          document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
        }, file, bytes.toString('base64'));
      }
      if (!await p.waitForSelector('#errore[open]', { timeout: 5000 }).then(() => true, () => false)) {
        fail(`${file} ${how}: taken as a style, not refused`);
        continue;
      }
      const shown = await p.$eval('#errore-testo', (t) => t.textContent);
      expectEqual(`${file} ${how}: its problems as orvaldi-nomi --verifica gives them`, `${shown}\n`, want.stdout.toString('utf8'));
      await p.click('#errore-ok');
    }
    await p.close();
  }

  // A style file with a byte-order mark: its codes are the same on the page
  // and on the command line, either way. A code of an own style the page
  // has not got tells what to do on the page, and its list opens once that
  // style is loaded.
  {
    writeFileSync(join(work, 'segnato.txt'), `\ufefforvaldi\n  nome = Segnato\n\noutput\n  [a][b]\na\n  Bel\n  Dor\n  Fen\nb\n  ino\n  ard\n`);
    const seeded = nomi(['-s', 'segnato.txt', '-n', '12', '-e', '77', '-c', '-f', 'testo']);
    if (seeded.status !== 0) fail(`orvaldi-nomi -s segnato.txt: ${seeded.stderr}`);
    const p = await openPage(`#${codeOf(seeded.stderr)}`);
    await p.waitForSelector('#errore[open]', { timeout: 5000 }).catch(() => {});
    const refusal = await p.$eval('#errore-testo', (t) => t.textContent);
    const loadItem = await p.$eval('#carica-stile', (li) => li.textContent);
    if (refusal.includes(loadItem) && !/(^|\s)-s\s/.test(refusal)) pass('own style not loaded: the page tells how to load it on the page');
    else fail(`own style not loaded: ${JSON.stringify(refusal)} does not point to ${loadItem}`);
    await p.click('#errore-ok');
    await (await p.$('#file-stile')).uploadFile(join(work, 'segnato.txt'));
    await p.waitForFunction(() => document.getElementById('lista').value !== '', { timeout: 5000 }).catch(() => {});
    expectEqual('byte-order mark: once loaded, the command line\'s code gives its list', plain(await listOf(p)), seeded.stdout);
    await p.click('#genera');
    const code = await p.evaluate(() => location.hash.slice(1));
    const again = nomi(['-s', 'segnato.txt', '-r', code, '-f', 'lista']);
    if (again.status !== 0) fail(`byte-order mark: orvaldi-nomi refuses the page's code: ${again.stderr}`);
    else expectEqual('byte-order mark: the page\'s code gives the command line its list', await listOf(p), again.stdout);
    await p.close();
  }
  // A style kept by an earlier page, as its text, still loads and keeps its codes.
  {
    const context = await browser.createBrowserContext();
    const seeded = nomi(['-s', 'valligiani.txt', '--variante', 'neutra', '-n', '8', '-e', '31', '-c', '-f', 'testo']);
    const first = await openPage('', 1, context);
    await first.evaluate((text) => localStorage.setItem('orvaldi.stili', JSON.stringify([{ file: 'valligiani.txt', text }])),
      readFileSync(join(work, 'valligiani.txt'), 'utf8'));
    await first.close();
    const p = await openPage(`#${codeOf(seeded.stderr)}`, 1, context);
    expectEqual('a style kept as text by an earlier page: its code\'s list', plain(await listOf(p)), seeded.stdout);
    await context.close();
  }

  // A generator pasted from a list-generator site, with HTML in a name: the
  // cause first, the HTML refused at its place and shown as the text it is,
  // as orvaldi-nomi --verifica writes it.
  {
    const pasted = '// nani\n$output = [nome]\n\nnome\n  Bor\n  <b>Dain</b>\n';
    writeFileSync(join(work, 'incollato.txt'), pasted);
    const want = nomi(['--verifica', 'incollato.txt']);
    if (want.status !== 3) fail(`orvaldi-nomi --verifica incollato.txt gave ${want.status}`);
    const p = await openPage();
    await (await p.$('#file-stile')).uploadFile(join(work, 'incollato.txt'));
    await p.waitForSelector('#errore[open]', { timeout: 5000 });
    const shown = await p.$eval('#errore-testo', (t) => t.textContent);
    expectEqual('pasted style: its problems as orvaldi-nomi --verifica gives them', `${shown}\n`, want.stdout.toString('utf8'));
    expectEqual('pasted style: the cause first', shown.split('\n')[0],
      'incollato.txt:2:1: errore: "$output" non è supportato (scrivi output da solo su una riga e sotto, rientrato: [nome])');
    expectEqual('pasted style: the HTML at its place', shown.split('\n')[1],
      'incollato.txt:6:3: errore: HTML non è supportato: "<b>" (i nomi sono testo semplice: togli <b> e </b>)');
    expectEqual('pasted style: the HTML shown as text, not as markup', String(await p.$eval('#errore-testo', (t) => t.children.length)), '0');
    await p.close();
  }

  // A list without repeats of an own style too large to walk (3,200,000
  // ways to make a name), from its code, as orvaldi-nomi draws it.
  {
    const letters = 'bcdefghijklmnopqrstu'.split('').map((c) => `  ${c}\n`).join('');
    writeFileSync(join(work, 'grande.txt'), `output\n  [a][a][a][a][a]\na\n${letters}`);
    const text = nomi(['-s', 'grande.txt', '-u', '-n', '300', '-e', '12', '-c', '-f', 'testo']);
    if (text.status !== 0) fail(`orvaldi-nomi -s grande.txt -u -n 300: ${text.stderr}`);
    const p = await openPage();
    await (await p.$('#file-stile')).uploadFile(join(work, 'grande.txt'));
    await p.waitForFunction(() => document.getElementById('stile').textContent === 'grande', { timeout: 5000 });
    await p.evaluate((c) => { location.hash = c; }, codeOf(text.stderr));
    await p.waitForFunction(() => document.getElementById('lista').value.split('\n').length === 301, { timeout: 5000 }).catch(() => {});
    const names = plain(await listOf(p));
    expectEqual('large own style: a list without repeats from its code', names, text.stdout);
    expectEqual('large own style: 300 different names', String(new Set(names.split('\n').slice(0, -1)).size), '300');
    await p.close();
  }

  // Copy and cut: the list on the clipboard with CR LF, as the window copies
  // it; cut leaves the list box empty.
  {
    if (!firefox) await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const text = nomi(['-s', '8', '-n', '6', '-e', '21', '-c', '-f', 'lista', '-a', 'crlf']);
    const p = await openPage(`#${codeOf(text.stderr)}`);
    await p.click('#copia');
    expectEqual('copy: the list on the clipboard with CR LF', await p.evaluate(() => navigator.clipboard.readText()), text.stdout.toString('utf8'));
    await p.evaluate(() => navigator.clipboard.writeText('altro'));
    await p.click('#taglia');
    await p.waitForFunction(() => document.getElementById('lista').value === '', { timeout: 5000 }).catch(() => {});
    expectEqual('cut: the list on the clipboard', await p.evaluate(() => navigator.clipboard.readText()), text.stdout.toString('utf8'));
    expectEqual('cut: the list box left empty', await listOf(p), '');
    await p.close();
  }

  // Print: the window's pages. A title, then the names in the list's order
  // one pitch (16.92 points) apart, and nothing of the window on paper; as
  // many rows a page as the window prints on the same paper, a full last page
  // followed by a page of rules only, and the two rules on every page.
  const printed = async (count, format) => {
    const text = nomi(['-s', '2', '-n', String(count), '-e', '4', '-c', '-f', 'testo']);
    const p = await openPage(`#${codeOf(text.stderr)}`);
    const pdf = join(work, `stampa-${count}-${format}.pdf`);
    await p.pdf({ path: pdf, format });
    await p.close();
    const layout = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    if (layout.error) throw new Error(`pdftotext: ${layout.error.message}`);
    const pages = layout.stdout.split('\f').slice(0, -1)
      .map((page) => page.split('\n').map((l) => l.trim()).filter((l) => l));
    return { pdf, text: text.stdout.toString('utf8'), pages };
  };
  {
    const { pdf, text, pages } = await printed(25, 'Letter');
    expectEqual('print: the title, then the names', pages.flat().join('\n') + '\n', `Orvaldi\n${text}`);
    const boxes = spawnSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' }).stdout;
    const tops = [...boxes.matchAll(/<word xMin="[\d.]+" yMin="([\d.]+)"/g)].map((m) => Number(m[1]));
    // Chromium draws text on whole CSS pixels (0.75 point), so each row is
    // checked against its place, not against the row before.
    const names = tops.slice(1);
    const off = names.filter((y, k) => Math.abs(y - (names[0] + k * 16.92)) > 0.75);
    expectEqual('print: the names one pitch apart', JSON.stringify(off), '[]');
  }
  for (const [count, format, want] of [[34, 'Letter', [34, 0]], [35, 'Letter', [34, 1]],
    [72, 'Letter', [34, 38, 0]], [100, 'Letter', [34, 38, 28]], [40, 'A4', [37, 3]]]) {
    const { pdf, pages } = await printed(count, format);
    const names = pages.map((page) => page.filter((l) => l !== 'Orvaldi').length);
    expectEqual(`print: ${count} names on ${format}, names a page`, JSON.stringify(names), JSON.stringify(want));
    // Each page drawn in grey at 150 dpi without smoothing, where a rule of
    // 1/150 inch covers a row of pixels wherever it falls: a dark line 1 inch
    // (give or take 0.02) inside the top and the bottom edge, across the text area.
    const prefix = join(work, `regole-${count}`);
    spawnSync('pdftoppm', ['-r', '150', '-gray', '-aa', 'no', '-aaVector', 'no', pdf, prefix]);
    const ruled = [];
    for (let page = 1; page <= want.length; page++) {
      const file = `${prefix}-${String(page).padStart(String(want.length).length, '0')}.pgm`;
      const pgm = readFileSync(file);
      const [, w, h] = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.toString('latin1', 0, 30)).map(Number);
      const pixels = pgm.subarray(pgm.length - w * h);
      const dark = (y) => { let n = 0; for (let x = 180; x < w - 180; x++) if (pixels[y * w + x] < 128) n++; return n === w - 360; };
      const near = (y) => [-3, -2, -1, 0, 1, 2, 3].some((d) => dark(y + d));
      ruled.push(near(150) && near(h - 150));
    }
    expectEqual(`print: ${count} names on ${format}, both rules on every page`, JSON.stringify(ruled), JSON.stringify(want.map(() => true)));
  }

  // Save: nomi.txt in Windows-1252 with CR LF, as the window writes it.
  {
    const downloads = join(work, 'scaricati');
    mkdirSync(downloads);
    const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
    const p = await openPage('', 1, context);
    const text = nomi(['-s', '2', '-n', '60', '-e', '5', '-c', '-f', 'testo']);
    const code = codeOf(text.stderr);
    await p.evaluate((c) => { location.hash = c; }, code);
    await p.waitForFunction(() => document.getElementById('lista').value.split('\n').length === 61, { timeout: 5000 });
    await p.click('#salva');
    const got = await downloaded(downloads, 'nomi.txt', 'save');
    const want = nomi(['-r', code, '-f', 'lista', '-k', 'windows-1252', '-a', 'crlf']).stdout;
    if (!got) fail('save: no nomi.txt');
    else {
      expectEqual('save: nomi.txt holds orvaldi-nomi -f lista -k windows-1252 -a crlf', got, want);
      if (got.some((b) => b >= 0x80)) pass('save: the list has accented letters, one byte each');
      else fail('save: the list tried has no accented letter');
    }
    await context.close();
  }

  // The side panel types the credits out, with the click once the sound is on;
  // the caption's all-panels button shows them whole.
  {
    const p = await openPage();
    const wanted = [];
    p.on('request', (r) => { if (r.url().endsWith('/suono.wav')) wanted.push(r.url()); });
    await p.click('#icona');
    await p.click('#suono');
    expectEqual('window menu: the sound switch is on', await p.$eval('#suono', (li) => li.getAttribute('aria-checked')), 'true');
    await p.click('#apri-fianco');
    const full = await p.$eval('#crediti-testo', (c) => c.textContent.replace(/\r?\n/g, '\r\n'));
    await p.waitForFunction(() => document.getElementById('crediti').textContent.length >= 10, { timeout: 5000 });
    const part = await p.$eval('#crediti', (c) => c.textContent);
    if (full.startsWith(part) && part.length < full.length) pass('credits: typed out a character at a time');
    else fail(`credits: ${JSON.stringify(part)} is not the start of the credits`);
    expectEqual('credits: the click sound is loaded once', String(wanted.length), '1');
    expectEqual('side panel open', await p.$eval('#finestra', (w) => w.className), 'stato-2');
    await p.click('#cap-tutte');
    expectEqual('all panels: the credits whole', await p.$eval('#crediti', (c) => c.textContent), full);
    expectEqual('all panels open', await p.$eval('#finestra', (w) => w.className), 'stato-4');
    await p.click('#cap-tutte');
    expectEqual('all panels closed', await p.$eval('#finestra', (w) => w.className), 'stato-1');
    // Keys: F8 the lower panel, + and - the count, Return a new list.
    await p.keyboard.press('F8');
    expectEqual('F8 opens the lower panel', await p.$eval('#finestra', (w) => w.className), 'stato-3');
    await p.keyboard.press('-');
    await p.keyboard.press('-');
    await p.keyboard.press('+');
    expectEqual('+ and - change the count', await p.$eval('#numero', (n) => n.textContent), '19');
    await p.keyboard.press('Enter');
    const code = await p.evaluate(() => location.hash.slice(1));
    expectEqual('Return: a list of the count, as its code gives it', await listOf(p), nomi(['-r', code, '-f', 'lista']).stdout);
    await p.close();
  }

  // Pictures of the page with every panel open, at 1x and 2x; with the
  // scroll bars shown, nothing scrolls sideways, and in a viewport of the
  // window and its margins nothing scrolls at all. (Firefox's pictures leave
  // out the page's own scroll bars, not those inside it: the sizes tell.)
  for (const scale of [1, 2]) {
    const p = await openPage('', scale);
    const code = codeOf(nomi(['-s', '1', '-n', '9', '-e', '3', '-c']).stderr);
    await p.evaluate((c) => { location.hash = c; }, code);
    await p.click('#cap-tutte');
    const { wide, room, tall, height } = await scrolled(p);
    if (wide <= room) pass(`${scale}x: no sideways scroll (${wide} px in ${room})`);
    else fail(`${scale}x: the page is ${wide} px wide in ${room}`);
    if (tall <= height) pass(`${scale}x: no scroll bar (${tall} px in ${height})`);
    else fail(`${scale}x: the page is ${tall} px tall in ${height}`);
    await p.mouse.move(640, 430);
    await p.evaluate(() => document.fonts.ready);
    const path = join(shots, `pagina-${scale}x.png`);
    await p.screenshot({ path });
    pass(`screenshot ${path}`);
    await p.close();
  }
  // Viewports just wider than the window and shorter than it: beside the
  // vertical scroll bar nothing scrolls sideways either.
  {
    const p = await openPage();
    await p.click('#cap-tutte');
    for (const width of [640, 644, 647, 648, 662]) {
      await p.setViewport({ width, height: 300 });
      const { wide, room, tall, height } = await scrolled(p);
      if (tall <= height) fail(`${width} px by 300: no vertical scroll bar (${tall} px in ${height})`);
      else if (wide <= room) pass(`${width} px by 300: no sideways scroll beside the vertical scroll bar (${wide} px in ${room})`);
      else fail(`${width} px by 300: the page is ${wide} px wide in ${room}`);
    }
    await p.close();
  }
  // An accessibility audit with axe-core: every panel open and a list shown,
  // then with the style menu open, the figures and a learned style's summary
  // shown, then on a phone. The audit's script is
  // run by the driver, which the page's own policy does not govern.
  {
    const axeScript = readFileSync(join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
    const audit = async (p, what) => {
      const found = await p.evaluate(async () => {
        const r = await axe.run(document);
        return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      });
      expectEqual(`accessibility audit, ${what}: no violation`, JSON.stringify(found), '[]');
    };
    for (const phone of [false, true]) {
      const p = await browser.newPage();
      p.on('pageerror', (e) => fail(`page error: ${e.message}`));
      if (phone) await p.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await p.goto(`${origin}/`);
      await p.waitForSelector('html[data-pronto="1"]');
      await p.evaluate(axeScript);
      await p.click('#cap-tutte');
      await p.click('#genera');
      await audit(p, phone ? 'phone' : 'all panels');
      if (!phone) {
        await p.click('#apri-stili');
        await audit(p, 'style menu open');
        await p.click('#icona');
        await p.click('#voce-statistiche');
        await figuresShown(p);
        await audit(p, 'style figures shown');
        await p.click('#statistiche button');
        await p.click('#icona');
        const [chooser] = await Promise.all([p.waitForFileChooser(), p.click('#voce-impara')]);
        await chooser.accept([join(work, 'imparati-esempi', 'dune.txt')]);
        await p.waitForSelector('#imparato[open]', { timeout: 10000 });
        await audit(p, 'a learned style\'s summary shown');
      }
      await p.close();
    }
  }

  // A phone, 360 pixels wide: every panel open, nothing beyond the screen's
  // width, every control inside it, and a tap makes a list.
  {
    const p = await browser.newPage();
    p.on('pageerror', (e) => fail(`page error: ${e.message}`));
    await p.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await p.goto(`${origin}/`);
    await p.waitForSelector('html[data-pronto="1"]');
    await p.tap('#cap-tutte');
    await p.tap('#genera');
    const { wide, room } = await scrolled(p);
    if (wide <= room && room <= 360) pass(`phone: no sideways scroll (${wide} px in ${room})`);
    else fail(`phone: the page is ${wide} px wide in ${room}`);
    const outside = await p.$$eval('button, a, textarea, input, [role="spinbutton"]', (l) => l
      .filter((e) => e.offsetParent !== null && e.type !== 'submit')
      .filter((e) => { const r = e.getBoundingClientRect(); return r.left < 0 || r.right > 360; })
      .map((e) => e.id));
    expectEqual('phone: every control on the screen', JSON.stringify(outside), '[]');
    expectEqual('phone: a tap on the all-panels button opens them', await p.$eval('#finestra', (w) => w.className), 'stato-4');
    const covered = await p.$$eval('button, a, textarea, input', (l) => l
      .filter((e) => e.offsetParent !== null && e.closest('#finestra'))
      .filter((e) => {
        const r = e.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return !(hit && e.contains(hit));
      })
      .map((e) => e.id));
    expectEqual('phone: nothing covers a control', JSON.stringify(covered), '[]');
    const names = (await listOf(p)).split('\n').length - 1;
    expectEqual('phone: a tap on Nome Random makes a list', String(names), '20');
    await p.evaluate(() => document.fonts.ready);
    const path = join(shots, 'pagina-telefono.png');
    await p.screenshot({ path, fullPage: true });
    pass(`screenshot ${path}`);
    await p.close();
  }

  // Sizes a page meets, with the scroll bars shown and every panel open: a
  // small phone, a large one at 3x, a phone on its side, a tablet, a small
  // window at 2x, and 400 % zoom (320 by 256 at 4x). Nothing scrolls
  // sideways; every control lies inside the page's width, uncovered, and is
  // reached by Tab with its focus at 3:1 or more against itself unfocused; a
  // menu or a dialog closed by Escape gives the focus back to what opened it,
  // and Tab out of a menu closes it; the figures fit and each of their
  // columns can be brought into view.
  const CONTROLS = 'button, a[href], textarea, input, [tabindex="0"]';
  // The figures' dialog inside the screen, and the end of every line of its
  // table inside the dialog once it is scrolled there (all at once, where
  // there is room).
  const figuresFit = (p) => p.$eval('#statistiche', (d) => {
    const pre = d.querySelector('pre');
    const box = d.getBoundingClientRect();
    const room = document.documentElement.clientWidth;
    const text = pre.firstChild;
    const endOf = (at) => {
      const range = document.createRange();
      range.setStart(text, at - 1);
      range.setEnd(text, at);
      return range.getBoundingClientRect();
    };
    const hidden = [];
    let at = 0;
    for (const line of text.textContent.split('\n')) {
      const end = at + line.trimEnd().length;
      at += line.length + 1;
      if (!line.trim()) continue;
      // Scrolled just far enough to bring the line's end in.
      pre.scrollLeft = 0;
      const view = pre.getBoundingClientRect();
      pre.scrollLeft = Math.max(0, endOf(end).right - (view.left + pre.clientLeft) - pre.clientWidth + 1);
      const shown = endOf(end);
      if (shown.right > Math.min(view.left + pre.clientLeft + pre.clientWidth, room) + 0.5 || shown.left < view.left - 0.5) {
        hidden.push(line.trim().slice(-12));
      }
    }
    pre.scrollLeft = 0;
    return { inside: box.left >= 0 && box.right <= room && box.top >= 0 && box.bottom <= innerHeight, hidden, whole: pre.scrollWidth <= pre.clientWidth };
  });
  // One page for them all, resized as a phone turned or a window dragged.
  const sized = await openPage();
  await sized.click('#cap-tutte');
  await sized.click('#genera');
  for (const [width, height, scale] of [[320, 568, 1], [390, 844, 3], [740, 360, 1], [768, 1024, 1], [640, 400, 2], [320, 256, 4]]) {
    const size = `${width}x${height} at ${scale}x`;
    const p = sized;
    await p.setViewport({ width, height, deviceScaleFactor: scale });
    await p.mouse.move(1, 1);
    const { wide, room } = await scrolled(p);
    if (wide <= room) pass(`${size}: no sideways scroll (${wide} px in ${room})`);
    else fail(`${size}: the page is ${wide} px wide in ${room}`);
    const controls = await p.$$eval(CONTROLS, (l) => l.filter((e) => e.closest('#finestra') && e.getClientRects().length).map((e) => e.id));
    // Each scrolled to by hand: Firefox scrolls an element brought into view
    // there again at its next layout, over a later scroll to the top.
    const misplaced = await p.evaluate((ids) => ids.flatMap((id) => {
      const e = document.getElementById(id);
      const at = e.getBoundingClientRect();
      window.scrollTo(0, at.top + scrollY - (innerHeight - at.height) / 2);
      const r = e.getBoundingClientRect();
      const d = document.documentElement;
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return [
        ...(r.left >= 0 && r.right <= d.clientWidth && r.top + scrollY >= 0 && r.bottom + scrollY <= d.scrollHeight ? [] : [`${id} beyond the page`]),
        ...(hit && e.contains(hit) ? [] : [`${id} covered`]),
      ];
    }), controls);
    expectEqual(`${size}: every control inside the page and uncovered`, JSON.stringify(misplaced), '[]');

    // A click above the window starts Tab from the page's top, with no
    // round past its end (where Firefox gives its own window the focus).
    await p.evaluate(() => { document.activeElement.blur(); window.scrollTo(0, 0); });
    await p.mouse.click(1, 1);
    const start = await p.evaluate(() => document.elementFromPoint(1, 1)?.closest('#finestra') === null);
    if (!start) fail(`${size}: the click to start from is on the window`);
    const order = [];
    const faint = [];
    for (let i = 0; i < controls.length + 3 && order.length < controls.length; i++) {
      await p.keyboard.press('Tab');
      const { id, changed, perimeter } = await focusShown(p, scale);
      if (!controls.includes(id) || order.includes(id)) continue;
      order.push(id);
      if (changed < perimeter) faint.push(`${id}: ${Math.round(changed)} px at 3:1 around ${perimeter}`);
    }
    expectEqual(`${size}: Tab reaches every control`, JSON.stringify(controls.filter((id) => !order.includes(id))), '[]');
    expectEqual(`${size}: the focus shows at 3:1 or more on every control`, JSON.stringify(faint), '[]');

    const after = (id) => order[(order.indexOf(id) + 1) % order.length];
    const lost = [];
    for (const [button, menu] of [['apri-stili', 'menu-stili'], ['icona', 'menu-finestra']]) {
      await p.focus(`#${button}`);
      await p.keyboard.press('Enter');
      const opened = await p.$eval(`#${menu}`, (m) => !m.hidden && m.contains(document.activeElement));
      await p.keyboard.press('Escape');
      const back = await focused(p);
      if (!opened || back !== button) lost.push(`${menu}${opened ? '' : ' not opened'}, Escape: ${back}`);
      await p.keyboard.press('Enter');
      await p.keyboard.press('Tab');
      const next = await focused(p);
      const shut = await p.$eval(`#${menu}`, (m) => m.hidden);
      if (!shut || next !== after(button)) lost.push(`${menu}, Tab: ${shut ? '' : 'left open, '}${next}`);
    }
    await p.focus('#icona');
    await p.keyboard.press('Enter');
    for (let i = 0; i < 3; i++) await p.keyboard.press('ArrowDown');
    await p.keyboard.press('Enter');
    if (await figuresShown(p).then(() => true, () => false)) {
      const fit = await figuresFit(p);
      if (fit.inside) pass(`${size}: the figures inside the screen`);
      else fail(`${size}: the figures reach beyond the screen`);
      expectEqual(`${size}: every column of the figures brought into view`, JSON.stringify(fit.hidden), '[]');
      await p.screenshot({ path: join(shots, `statistiche-${width}x${height}-${scale}x.png`) });
    } else {
      lost.push('figures not opened from the window menu');
    }
    await closing(p, 'Escape', 'statistiche');
    const fromFigures = await focused(p);
    if (fromFigures !== 'icona') lost.push(`figures, Escape: ${fromFigures}`);
    await p.focus('#genera');
    await p.keyboard.press('F1');
    await closing(p, 'Escape', 'aiuto');
    const fromHelp = await focused(p);
    if (fromHelp !== 'genera') lost.push(`help, Escape: ${fromHelp}`);
    expectEqual(`${size}: Escape gives the focus back to what opened the menu or the dialog; Tab closes a menu`, JSON.stringify(lost), '[]');

    await p.evaluate(() => { document.activeElement.blur(); window.scrollTo(0, 0); });
    await p.evaluate(() => document.fonts.ready);
    const path = join(shots, `pagina-${width}x${height}-${scale}x.png`);
    await p.screenshot({ path, fullPage: true });
    pass(`screenshot ${path}`);
  }
  // The figures on phones and on a computer's screen: inside it, every
  // column in view, and on the computer all of them at once.
  for (const [width, height, scale, whole] of [[360, 640, 2, false], [1280, 800, 1, true]]) {
    const p = sized;
    await p.setViewport({ width, height, deviceScaleFactor: scale });
    await p.click('#icona');
    await p.click('#voce-statistiche');
    await figuresShown(p);
    const fit = await figuresFit(p);
    if (fit.inside) pass(`${width}x${height}: the figures inside the screen`);
    else fail(`${width}x${height}: the figures reach beyond the screen`);
    expectEqual(`${width}x${height}: every column of the figures brought into view`, JSON.stringify(fit.hidden), '[]');
    if (whole) expectEqual(`${width}x${height}: every column of the figures at once`, String(fit.whole), 'true');
    await closing(p, 'Escape', 'statistiche');
  }
  await sized.close();

  // Bytes of a first visit, in a fresh profile each, at 1x and 2x: reported, not judged.
  for (const scale of [1, 2]) {
    const context = await browser.createBrowserContext();
    const p = await context.newPage();
    await p.setViewport({ width: 662, height: 442, deviceScaleFactor: scale });
    transferred = 0;
    await p.goto(`${origin}/`);
    await p.waitForFunction(() => document.getElementById('nome').value !== '', { timeout: 30000 });
    await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 200))));
    const shown = transferred;
    // Then the service worker stores the page's files for offline use.
    await p.waitForSelector('html[data-fuori-linea="1"]', { timeout: 20000 });
    console.log(`figure: first visit at ${scale}x: ${shown} bytes (text and WebAssembly gzipped) until the page is shown; ` +
      `${transferred} bytes once stored for offline use`);
    await context.close();
  }

  // A host that sends the engine as plain bytes: the page still starts.
  {
    wasmUntyped = true;
    const context = await browser.createBrowserContext();
    const p = await context.newPage();
    p.on('pageerror', (e) => fail(`untyped engine: page error: ${e.message}`));
    await p.goto(`${origin}/`);
    await p.waitForSelector('html[data-pronto="1"]', { timeout: 30000 });
    expectEqual('untyped engine: a first name', String(await p.$eval('#nome', (e) => e.value !== '')), 'true');
    await context.close();
    wasmUntyped = false;
  }

  // Time from navigation to the first name on screen, on first visits (a
  // fresh profile each), against the yardsticks, all timed the same way: by
  // the page's clock, which starts at navigation, to the first frame that
  // holds the text; and by the driver, from asking for the page to seeing it.
  // Rounds alternate the pages; medians are reported, not judged. Fifteen
  // fresh visits: measured once, in Chromium.
  if (firefox) skip('time to the first name', 'measured in Chromium only, to keep the run short');
  else {
    const pages = { '/': 'the window, first name from the engine', '/senza-motore.html': 'the window, a name written without the engine', '/riga.html': 'one static line' };
    const times = Object.fromEntries(Object.keys(pages).map((k) => [k, { page: [], driver: [] }]));
    for (let round = 0; round < 5; round++) {
      for (const path of Object.keys(pages)) {
        const context = await browser.createBrowserContext();
        const p = await context.newPage();
        await p.setViewport({ width: 662, height: 442, deviceScaleFactor: 1 });
        // A new window's browser loads its own address-bar pages for about a
        // second, on the same processors; the visit starts once that is done,
        // as a user's does in a browser already open.
        await new Promise((ok) => setTimeout(ok, 1500));
        await p.evaluateOnNewDocument(() => {
          const look = () => {
            const e = document.getElementById('nome') || document.getElementById('riga');
            if (e && (e.value || e.textContent)) window.orvaldiShown = performance.now();
            else requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        });
        const started = Date.now();
        await p.goto(`${origin}${path}`, { waitUntil: 'domcontentloaded' });
        await p.waitForFunction(() => window.orvaldiShown !== undefined, { timeout: 30000 });
        times[path].driver.push(Date.now() - started);
        times[path].page.push(await p.evaluate(() => window.orvaldiShown));
        await context.close();
      }
    }
    const median = (a) => a.slice().sort((x, y) => x - y)[a.length >> 1];
    const line = times['/riga.html'];
    for (const [path, what] of Object.entries(pages)) {
      const t = times[path];
      const ratio = path === '/riga.html' ? '' : `: ${(median(t.page) / median(line.page)).toFixed(1)}x and ${(median(t.driver) / median(line.driver)).toFixed(1)}x the static line`;
      console.log(`figure: time to the first name, ${what}: ${Math.round(median(t.page))} ms by the page's clock, ` +
        `${median(t.driver)} ms by the driver${ratio}`);
    }
  }

  // Offline: after a first visit, a reload shows the page and a code's list
  // with the server gone.
  {
    const p = await openPage();
    await p.waitForSelector('html[data-fuori-linea="1"]', { timeout: 20000 });
    const code = codeOf(nomi(['-s', '3', '-n', '12', '-e', '8', '-c']).stderr);
    const want = nomi(['-r', code, '-f', 'lista']).stdout;
    server.closeAllConnections();
    await new Promise((ok) => server.close(ok));
    server = null;
    await p.evaluate((c) => { history.replaceState(null, '', `#${c}`); }, code);
    await p.reload();
    await p.waitForSelector('html[data-pronto="1"]', { timeout: 30000 });
    expectEqual('offline: a reload shows the code\'s list', await listOf(p), want);
    // The skin and the sheet for this screen, which come once the engine is
    // in (this profile's pages at 2x left theirs in the store too).
    const stored = await p.evaluate(async () => {
      const store = await caches.open((await caches.keys()).find((n) => n.startsWith('orvaldi-')));
      return (await store.keys()).map((r) => new URL(r.url).pathname);
    });
    expectEqual('offline: the skin and the sheet stored', JSON.stringify(['/img/pezzi.webp', '/img/skin.webp'].filter((u) => !stored.includes(u))), '[]');
    await p.close();
  }
} catch (e) {
  fail(e.stack || String(e));
}
clearTimeout(deadline);
await cleanUp();
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
