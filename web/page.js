// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The page's code, joined after the engine's loader into one module
// (OrvaldiEngine is the loader's factory).

// The engine's compiling starts first, beside the loader's own start-up
// rather than after it. Hosts that serve WebAssembly under another type get
// the slower way.
const engineFile = new URL('orvaldi.wasm', import.meta.url);
const compiling = WebAssembly.compileStreaming(fetch(engineFile))
  .catch(async () => WebAssembly.compile(await (await fetch(engineFile)).arrayBuffer()));

const $ = (id) => document.getElementById(id);
const BUILTIN_STYLES = new Map([...document.querySelectorAll('#menu-stili [data-stile]')]
  .map((li) => [Number(li.dataset.stile), li.textContent]));
const MAX_COUNT = 2147483647; // the window's count is a 32-bit value
const STORE_KEY = 'orvaldi.stili';

const engine = await new Promise((ok, fail) => {
  OrvaldiEngine({
    instantiateWasm(imports, receive) {
      compiling.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(fail);
      return {}; // the exports come later, through receive
    },
  }).then(ok, fail);
});
const call = (fn, types, args) => JSON.parse(engine.ccall(fn, 'string', types, args));
const make = (style, own, variant, count, seed) =>
  call('orvaldi_make', ['number', 'string', 'string', 'string', 'string', 'string', 'number'],
    [style, own ? own.text : '', own ? own.file : '', variant || '', String(count), seed || '', 0]);
const decode = (code, own) =>
  call('orvaldi_decode', ['string', 'string', 'string'], [code, own ? own.text : '', own ? own.file : '']);
const figures = (style, own, variant, count) =>
  call('orvaldi_figures', ['number', 'string', 'string', 'string', 'string'],
    [style, own ? own.text : '', own ? own.file : '', variant || '', String(count)]);
const check = (text, file) => call('orvaldi_check', ['string', 'string'], [text, file]);
const learnFile = (name, bytes) =>
  engine.ccall('orvaldi_learn_file', null, ['string', 'array', 'number'], [name, bytes, bytes.length]);
const learn = () => call('orvaldi_learn', [], []);

const state = {
  panels: 1,          // 1 main, 2 + side, 3 + lower, 4 all
  style: 1,           // a built-in number, or 0 for an own style
  own: null,          // { file, text, name, variants } of the own style in use
  variant: '',        // its variant's label, '' for output
  count: 20,
  code: '',
  sound: false,
};
let ownStyles = [];

// Windows-1252 for the saved file, as the window writes it.
const CP1252_HIGH = [0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030,
  0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
  0x2014, 0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178];
function toCp1252(text) {
  const bytes = [];
  for (const ch of text) {
    const c = ch.codePointAt(0);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) bytes.push(c);
    else {
      const i = CP1252_HIGH.indexOf(c);
      bytes.push(i >= 0 ? 0x80 + i : 0x3F);
    }
  }
  return new Uint8Array(bytes);
}

function announce(text) {
  const box = $('annunci');
  box.textContent = '';
  // A fresh text node is what live regions notice.
  setTimeout(() => { box.textContent = text; }, 50);
}

function showError(text) {
  $('errore-testo').textContent = text;
  const dialog = $('errore');
  if (!dialog.open) dialog.showModal();
}

// The list as the window's list box holds it: each name indented by four
// blanks, every line ended.
function showList(text) {
  const names = text === '' ? [] : text.replace(/\n$/, '').split('\n');
  $('lista').value = names.map((n) => `    ${n}\n`).join('');
}

// The printed page is made only when printing: a long list costs nothing
// before. Rows as the window prints them: a blank, the title, two blanks,
// each list line whole (its four spaces too), and one empty row to end.
function preparePrint() {
  const printed = document.createDocumentFragment();
  const row = (text, title) => {
    const div = document.createElement('div');
    div.className = title ? 'riga titolo' : 'riga';
    div.textContent = text;
    printed.append(div);
  };
  row(' ');
  row('Orvaldi', true);
  row(' ');
  row(' ');
  for (const line of $('lista').value.split('\n')) if (line) row(line);
  row('');
  $('stampa-righe').replaceChildren(printed);
}
window.addEventListener('beforeprint', preparePrint);

function styleCaption() {
  if (state.style !== 0) return BUILTIN_STYLES.get(state.style);
  return state.variant ? `${state.own.name} (${state.variant})` : state.own.name;
}

function showStyle() {
  $('stile').textContent = styleCaption();
  for (const li of document.querySelectorAll('#menu-stili [role="menuitemradio"]')) {
    const own = li.dataset.proprio !== undefined;
    const on = own
      ? state.style === 0 && ownStyles[Number(li.dataset.proprio)] === state.own && (li.dataset.variante || '') === state.variant
      : state.style === Number(li.dataset.stile);
    li.setAttribute('aria-checked', String(on));
  }
}

function showCount() {
  $('numero').textContent = String(state.count);
  $('numero').setAttribute('aria-valuenow', String(state.count));
}

// The address carries the list's code, so it can be handed on as a link.
function showCode(code) {
  state.code = code;
  if (code) history.replaceState(null, '', `#${code}`);
}

function newName() {
  const r = make(state.style, state.own, state.variant, 1, '');
  if (!r.ok) throw new Error(r.error);
  return r.text.replace(/\n$/, '');
}

function nomeRandom() {
  // Both drawn before either is shown: a filter that gives up leaves the page as it was.
  let name, list;
  try {
    name = newName();
    list = make(state.style, state.own, state.variant, state.count, '');
    if (!list.ok) throw new Error(list.error);
  } catch (e) {
    showError(e.message);
    return;
  }
  $('nome').value = name;
  $('nome').title = name;
  showList(list.text);
  showCode(list.code);
  return name;
}

function openCode(code) {
  code = decodeURIComponent(code).trim();
  if (!code || code === state.code) return;
  let r = decode(code, null);
  let own = null;
  if (r.ok === false && r.style === 100) {
    for (const candidate of ownStyles.filter((s) => s.ok)) {
      const tried = decode(code, candidate);
      if (tried.ok) { r = tried; own = candidate; break; }
    }
  }
  if (!r.ok) {
    showError(`Codice della lista non valido: ${r.error || code}`);
    return;
  }
  if (own) {
    state.style = 0;
    state.own = own;
    state.variant = r.variant ? own.variants[r.variant - 1] : '';
  } else if (r.style !== undefined) {
    state.style = r.style;
    state.own = null;
    state.variant = '';
  }
  if (r.count !== undefined && Number(r.count) <= MAX_COUNT) state.count = Number(r.count);
  showStyle();
  showCount();
  showList(r.text);
  const names = r.text.split('\n');
  $('nome').value = names[0] || '';
  state.code = code;
  if (state.panels === 1 || state.panels === 2) setPanels(state.panels + 2);
}

// Panels and the credits ticker.
const CREDITS = $('crediti-testo').textContent.replace(/\r?\n/g, '\r\n');
let tickerRest = '';
let tickerTimer = 0;
let audio = null;
let click = null;

function playClick() {
  if (!state.sound || !audio || !click) return;
  const source = audio.createBufferSource();
  source.buffer = click;
  source.connect(audio.destination);
  source.start();
}

async function loadClick() {
  if (audio) return;
  audio = new AudioContext();
  try {
    const bytes = await (await fetch(new URL('suono.wav', import.meta.url))).arrayBuffer();
    click = await audio.decodeAudioData(bytes);
  } catch {
    click = null; // no sound, the rest goes on
  }
}

function tick() {
  if (!tickerRest) { clearInterval(tickerTimer); tickerTimer = 0; return; }
  const c = tickerRest[0];
  tickerRest = tickerRest.slice(1);
  $('crediti').textContent += c;
  if (c !== ' ' && c !== '\r' && c !== '\n') playClick();
}
function restartTicker() {
  $('crediti').textContent = '';
  tickerRest = CREDITS;
  clearInterval(tickerTimer);
  tickerTimer = setInterval(tick, 100);
}
function haltTicker() {
  $('crediti').textContent = '';
  tickerRest = '';
  clearInterval(tickerTimer);
  tickerTimer = 0;
}
function fullCredits() {
  haltTicker();
  $('crediti').textContent = CREDITS;
}

function arrow(button, name) {
  button.querySelector('img').dataset.pezzo = name;
}

const PANEL_WORDS = {
  1: 'Tutte le finestre chiuse', 2: 'Finestra a fianco aperta',
  3: 'Finestra sottostante aperta', 4: 'Tutte le finestre aperte',
};
function setPanels(panels) {
  state.panels = panels;
  const w = $('finestra');
  w.classList.remove('stato-1', 'stato-2', 'stato-3', 'stato-4', 'ridotta');
  w.classList.add(`stato-${panels}`);
  const side = panels === 2 || panels === 4;
  const lower = panels === 3 || panels === 4;
  arrow($('apri-fianco'), side ? 'arrow_left' : 'arrow_right');
  arrow($('apri-sotto'), lower ? 'arrow_up' : 'arrow_down');
  $('apri-fianco').setAttribute('aria-expanded', String(side));
  $('apri-sotto').setAttribute('aria-expanded', String(lower));
}
function toggleLower() {
  setPanels({ 1: 3, 2: 4, 3: 1, 4: 2 }[state.panels]);
}
function toggleSide() {
  const to = { 1: 2, 2: 1, 3: 4, 4: 3 }[state.panels];
  if (to === 2 || to === 4) restartTicker(); else haltTicker();
  setPanels(to);
}
function toggleAll(showCredits) {
  setPanels(state.panels < 4 ? 4 : 1);
  if (showCredits) fullCredits();
}

// Output.
function listText() {
  return $('lista').value.replace(/\n/g, '\r\n');
}
async function copyList() {
  try {
    await navigator.clipboard.writeText(listText());
  } catch (e) {
    showError(`Impossibile copiare la lista: ${e.message}`);
    return false;
  }
  return true;
}
async function cutList() {
  if (await copyList()) showList('');
}
function saveList() {
  const blob = new Blob([toCp1252(listText())], { type: 'text/plain;charset=windows-1252' });
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = 'nomi.txt';
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// Own styles: kept in the browser, checked by the engine each time they load.
function readStore() {
  try {
    const stored = JSON.parse(localStorage.getItem(STORE_KEY) || '[]');
    return Array.isArray(stored) ? stored.filter((s) => typeof s.file === 'string' && typeof s.text === 'string') : [];
  } catch {
    return [];
  }
}
function writeStore() {
  try {
    localStorage.setItem(STORE_KEY, JSON.stringify(ownStyles.map(({ file, text }) => ({ file, text }))));
  } catch {
    // Storage full or off: the style stays for this visit only.
  }
}
function checked(file, text) {
  const r = check(text, file);
  return { file, text, ok: r.ok, name: r.name, variants: r.variants || [], problems: r.problems };
}
function buildOwnItems() {
  const menu = $('menu-stili');
  for (const li of menu.querySelectorAll('[data-proprio]')) li.remove();
  const anchor = $('separatore-propri');
  ownStyles.forEach((s, index) => {
    const items = s.ok ? (s.variants.length ? s.variants : ['']) : [null];
    for (const variant of items) {
      const li = document.createElement('li');
      li.dataset.proprio = String(index);
      if (variant === null) {
        li.setAttribute('role', 'menuitem');
        li.setAttribute('aria-disabled', 'true');
        li.className = 'guasto';
        li.textContent = s.file;
        const first = s.problems[0];
        li.title = first ? (first.hint || first.message) : '';
        li.setAttribute('aria-description', li.title);
      } else {
        li.setAttribute('role', 'menuitemradio');
        li.setAttribute('aria-checked', 'false');
        li.dataset.variante = variant;
        li.textContent = variant ? `${s.name} (${variant})` : s.name;
      }
      menu.insertBefore(li, anchor);
    }
  });
  // The separator stands before the own styles, as in the window's menu.
  const firstOwn = menu.querySelector('[data-proprio]');
  let separator = menu.querySelector('#separatore-stili-propri');
  if (firstOwn && !separator) {
    separator = document.createElement('li');
    separator.setAttribute('role', 'separator');
    separator.id = 'separatore-stili-propri';
  }
  if (firstOwn) menu.insertBefore(separator, firstOwn);
  else separator?.remove();
  showStyle();
}
async function loadStyleFile(file) {
  const text = await file.text();
  const s = checked(file.name, text);
  if (!s.ok) {
    showError(s.problems.map((p) => p.text).join('\n'));
    return;
  }
  const at = ownStyles.findIndex((o) => o.file === s.file);
  if (at >= 0) ownStyles[at] = s; else ownStyles.push(s);
  writeStore();
  buildOwnItems();
  state.style = 0;
  state.own = s;
  state.variant = s.variants[0] || '';
  showStyle();
  announce(`Stile caricato: ${styleCaption()}`);
}

// A style learned from example files, as orvaldi-nomi --impara learns it:
// kept with the own styles (one of the same file replaced only when the
// user says so), chosen, and offered as its file.
let learned = null;
async function learnFromFiles(files) {
  for (const f of files) learnFile(f.name, new Uint8Array(await f.arrayBuffer()));
  const r = learn();
  if (!r.ok) { showError(r.messages); return; }
  const at = ownStyles.findIndex((o) => o.file === r.file);
  if (at >= 0 && !window.confirm(`Tra gli stili propri c'è già ${r.file}. Sostituirlo con lo stile imparato?`)) return;
  const s = checked(r.file, r.text);
  if (at >= 0) ownStyles[at] = s; else ownStyles.push(s);
  writeStore();
  buildOwnItems();
  state.style = 0;
  state.own = s;
  state.variant = s.variants[0] || '';
  showStyle();
  learned = s;
  $('imparato-testo').textContent = r.messages;
  $('imparato').showModal();
  announce(`Stile imparato: ${styleCaption()}`);
}
function downloadStyle(s) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([s.text], { type: 'text/plain;charset=utf-8' }));
  a.download = s.file;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// Menus: opened by their button, driven by the mouse or the arrows.
let openMenu = null;
function menuItems(menu) {
  return [...menu.querySelectorAll('li')].filter((li) => li.getAttribute('role') !== 'separator' && !menu.hidden);
}
function showMenu(menu, startOnCurrent) {
  closeMenu();
  menu.hidden = false;
  openMenu = menu;
  const items = menuItems(menu);
  for (const li of items) li.tabIndex = -1;
  const start = startOnCurrent ? items.find((li) => li.getAttribute('aria-checked') === 'true') : null;
  (start || items[0])?.focus();
  if (start) start.classList.add('attivo');
}
function closeMenu() {
  if (!openMenu) return;
  for (const li of openMenu.querySelectorAll('.attivo')) li.classList.remove('attivo');
  openMenu.hidden = true;
  openMenu = null;
}
function moveInMenu(step) {
  const items = menuItems(openMenu).filter((li) => li.getAttribute('aria-disabled') !== 'true');
  const at = items.indexOf(document.activeElement);
  const next = items[(at + step + items.length) % items.length];
  for (const li of items) li.classList.toggle('attivo', li === next);
  next?.focus();
}
function chooseStyleItem(li) {
  if (li.id === 'carica-stile') { closeMenu(); $('file-stile').click(); return; }
  if (li.getAttribute('aria-disabled') === 'true') return;
  if (li.dataset.proprio !== undefined) {
    state.style = 0;
    state.own = ownStyles[Number(li.dataset.proprio)];
    state.variant = li.dataset.variante || '';
  } else {
    state.style = Number(li.dataset.stile);
    state.own = null;
    state.variant = '';
  }
  closeMenu();
  showStyle();
  // The style takes the focus, as in the window: Return then makes a list.
  $('stile').focus();
}
async function windowCommand(li) {
  const command = li.dataset.comando;
  if (!command || li.getAttribute('aria-disabled') === 'true') return;
  closeMenu();
  if (command === 'ripristina') toggleAll(false);
  else if (command === 'riduci') minimise();
  else if (command === 'chiudi') closeWindow();
  else if (command === 'statistiche') showFigures();
  else if (command === 'impara') $('file-esempi').click();
  else if (command === 'suono') {
    state.sound = !state.sound;
    $('suono').setAttribute('aria-checked', String(state.sound));
    if (state.sound) await loadClick();
  }
}

// The style in use, its variant and the count: the figures orvaldi-nomi -t gives.
function showFigures() {
  const r = figures(state.style, state.own, state.variant, state.count);
  if (!r.ok) { showError(r.error); return; }
  $('statistiche-testo').textContent = r.text;
  $('statistiche').showModal();
}

function minimise() {
  $('finestra').classList.add('ridotta');
}
function restore() {
  if (!$('finestra').classList.contains('ridotta')) return false;
  setPanels(state.panels);
  return true;
}
function closeWindow() {
  // A page may close only a tab it opened itself; otherwise it folds away.
  window.close();
  minimise();
}

function changeCount(step) {
  const n = state.count + step;
  if (n < 0 || n > MAX_COUNT) return;
  state.count = n;
  showCount();
}

// Wiring.
$('genera').addEventListener('click', () => nomeRandom());
$('su').addEventListener('click', () => changeCount(1));
$('giu').addEventListener('click', () => changeCount(-1));
$('apri-fianco').addEventListener('click', async () => {
  if (state.sound) await loadClick();
  audio?.resume();
  toggleSide();
});
$('apri-sotto').addEventListener('click', toggleLower);
$('apri-stili').addEventListener('click', (e) => {
  e.stopPropagation();
  if (openMenu === $('menu-stili')) closeMenu(); else showMenu($('menu-stili'), false);
});
$('icona').addEventListener('click', (e) => {
  e.stopPropagation();
  if (restore()) return;
  if (openMenu === $('menu-finestra')) closeMenu(); else showMenu($('menu-finestra'), false);
});
$('icona').addEventListener('dblclick', closeWindow);
$('cap-aiuto').addEventListener('click', () => $('aiuto').showModal());
$('cap-riduci').addEventListener('click', minimise);
$('cap-tutte').addEventListener('click', () => toggleAll(true));
$('cap-chiudi').addEventListener('click', closeWindow);
$('copia').addEventListener('click', copyList);
$('taglia').addEventListener('click', cutList);
$('salva').addEventListener('click', saveList);
$('stampa').addEventListener('click', () => window.print());
$('menu-stili').addEventListener('click', (e) => {
  const li = e.target.closest('li');
  if (li && li.getAttribute('role') !== 'separator') chooseStyleItem(li);
});
$('menu-finestra').addEventListener('click', (e) => {
  const li = e.target.closest('li');
  if (li) windowCommand(li);
});
document.addEventListener('click', (e) => {
  if (openMenu && !openMenu.contains(e.target)) closeMenu();
});
$('file-esempi').addEventListener('change', async () => {
  const files = [...$('file-esempi').files];
  $('file-esempi').value = '';
  if (files.length) await learnFromFiles(files);
});
$('imparato-scarica').addEventListener('click', () => { if (learned) downloadStyle(learned); });
$('file-stile').addEventListener('change', async () => {
  const file = $('file-stile').files[0];
  $('file-stile').value = '';
  if (file) await loadStyleFile(file);
});
document.addEventListener('dragover', (e) => {
  e.preventDefault();
  document.body.classList.add('trascina');
});
document.addEventListener('dragleave', () => document.body.classList.remove('trascina'));
document.addEventListener('drop', async (e) => {
  e.preventDefault();
  document.body.classList.remove('trascina');
  const file = e.dataTransfer?.files[0];
  if (file) await loadStyleFile(file);
});
window.addEventListener('hashchange', () => openCode(location.hash.slice(1)));
const showActive = () => $('finestra').classList.toggle('inattiva', !document.hasFocus());
window.addEventListener('focus', showActive);
window.addEventListener('blur', showActive);

// The window's keys, where a browser lets a page have them.
document.addEventListener('keydown', (e) => {
  if ($('errore').open || $('aiuto').open || $('statistiche').open || $('imparato').open) return;
  if (openMenu) {
    if (e.key === 'ArrowDown') moveInMenu(1);
    else if (e.key === 'ArrowUp') moveInMenu(-1);
    else if (e.key === 'Escape') closeMenu();
    else if (e.key === 'Enter' || e.key === ' ') {
      const li = document.activeElement;
      if (openMenu.contains(li)) (openMenu === $('menu-stili') ? chooseStyleItem : windowCommand)(li);
    } else return;
    e.preventDefault();
    return;
  }
  const ctrl = e.ctrlKey || e.metaKey;
  const selection = window.getSelection()?.toString() ||
    (document.activeElement?.selectionEnd > document.activeElement?.selectionStart);
  let done = true;
  if (e.key === 'Enter' && !ctrl && !(document.activeElement instanceof HTMLButtonElement) &&
      !(document.activeElement instanceof HTMLAnchorElement)) {
    const name = nomeRandom();
    if (name) announce(name);
  } else if ((e.key === '+' || e.key === '-') && !ctrl) {
    changeCount(e.key === '+' ? 1 : -1);
    announce(String(state.count));
  } else if (e.key === 'F4' || (e.altKey && e.key === 'ArrowDown')) showMenu($('menu-stili'), true);
  else if ((e.shiftKey && e.key === 'F10') || e.key === 'ContextMenu') showMenu($('menu-finestra'), false);
  else if (e.key === 'F1') $('aiuto').showModal();
  else if (e.key === 'F8') { toggleLower(); announce(PANEL_WORDS[state.panels]); }
  else if (e.key === 'F9') { toggleSide(); announce(PANEL_WORDS[state.panels]); }
  else if (e.key === 'F11') { toggleAll(true); announce(PANEL_WORDS[state.panels]); }
  else if (ctrl && !e.altKey && ['c', 'x', 's', 'p'].includes(e.key.toLowerCase())) {
    const key = e.key.toLowerCase();
    if (key === 'c' && selection) return;
    if (state.panels === 1 || state.panels === 2) setPanels(state.panels + 2);
    if (key === 'c') copyList();
    else if (key === 'x') cutList();
    else if (key === 's') saveList();
    else window.print();
  } else done = false;
  if (done) e.preventDefault();
});

// Start: the stored own styles, then the list of the address's code or a first name.
ownStyles = readStore().map((s) => checked(s.file, s.text));
buildOwnItems();
showActive();
showCount();
if (location.hash.length > 1) openCode(location.hash.slice(1));
if (!$('nome').value) {
  try { $('nome').value = newName(); } catch (e) { showError(e.message); }
}
document.documentElement.dataset.pronto = '1';

// Offline from the second visit on: once the service worker holds the page,
// the files this visit used (the pictures for this screen) go through it too.
async function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  await navigator.serviceWorker.register(new URL('sw.js', import.meta.url));
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
  }
  const used = performance.getEntriesByType('resource').map((e) => e.name)
    .filter((url) => new URL(url).origin === location.origin);
  await Promise.all(used.map((url) => fetch(url).catch(() => null)));
  document.documentElement.dataset.fuoriLinea = '1';
}
keepForOffline().catch(() => {});
