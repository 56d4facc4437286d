// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The page's code, joined after the engine's loader into one module
// (OrvaldiEngine is the loader's factory), with page_panels.js,
// page_styles.js and page_menus.js after it: the engine, the state and the
// lists here.

// The engine's compiling starts first, beside the loader's own start-up
// rather than after it. Hosts that serve WebAssembly under another type get
// the slower way.
const engineFile = new URL('orvaldi.wasm', import.meta.url);
const compiling = WebAssembly.compileStreaming(fetch(engineFile))
  .catch(async () => WebAssembly.compile(await (await fetch(engineFile)).arrayBuffer()));
// The pictures wait until the engine's bytes are in: on a slow line they
// would share it with the engine (pictures.css, and sheet.mjs's part).
const picturesMayCome = () => { document.documentElement.dataset.motore = '1'; };
compiling.then(picturesMayCome, picturesMayCome);

const $ = (id) => document.getElementById(id);
const BUILTIN_STYLES = new Map([...document.querySelectorAll('#menu-stili [data-stile]')]
  .map((li) => [Number(li.dataset.stile), li.textContent]));
const MAX_COUNT = 2147483647; // the window's count is a 32-bit value
const STORE_KEY = 'orvaldi.stili';
const OWN_STYLE = 100; // the style number a code of a style file carries

const engine = await new Promise((ok, fail) => {
  OrvaldiEngine({
    instantiateWasm(imports, receive) {
      compiling.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch(fail);
      return {}; // the exports come later, through receive
    },
  }).then(ok, fail);
});
const call = (fn, types, args, from = engine) => JSON.parse(from.ccall(fn, 'string', types, args));
const make = (style, own, variant, count, seed) =>
  call('orvaldi_make', ['number', 'string', 'string', 'string', 'string', 'number'],
    [style, own ? own.file : '', variant || '', String(count), seed || '', 0]);
const decode = (code, own) => call('orvaldi_decode', ['string', 'string'], [code, own ? own.file : '']);
// A style file reaches the engine as its bytes, not as text the browser
// decoded: its messages are then orvaldi-nomi's for the same file. The parts
// are small, as each goes on the engine's stack.
const STYLE_PART = 32768;
const styleBytesRead = (into = engine) => into.ccall('orvaldi_style_begin', 'number', [], []);
function handIn(bytes, into = engine) {
  let room = styleBytesRead(into);
  for (let at = 0; at < bytes.length && room > 0; at += STYLE_PART) {
    const part = bytes.subarray(at, at + STYLE_PART);
    room = into.ccall('orvaldi_style_part', 'number', ['array', 'number'], [part, part.length]);
  }
}
const check = (file) => call('orvaldi_check', ['string'], [file]);
const forget = (file) => engine.ccall('orvaldi_forget', null, ['string'], [file]);

// The exact figures and the learner are a second engine's, which the first
// name does not wait for: fetched the first time the user asks for either,
// then kept by the service worker like the rest. Its loader is a plain
// script, as a module that failed to load once fails for good in the same
// page, and a fetch that failed is tried again when next asked.
const TOOLS_FAILED = 'Impossibile scaricare la parte della pagina che calcola le statistiche e impara gli stili: ' +
  'controlla la connessione e riprova. Senza rete funziona solo dopo averla usata una volta in linea.';
let toolsComing = null;
function loadTools() {
  if (!toolsComing) {
    const file = new URL('strumenti.wasm', import.meta.url);
    const compiling = WebAssembly.compileStreaming(fetch(file))
      .catch(async () => WebAssembly.compile(await (await fetch(file)).arrayBuffer()));
    const loader = new Promise((ok, fail) => {
      const script = document.createElement('script');
      script.src = new URL('strumenti.js', import.meta.url).href;
      script.onload = () => { script.remove(); ok(window.OrvaldiTools); };
      script.onerror = () => { script.remove(); fail(new Error('strumenti.js')); };
      document.head.append(script);
    });
    toolsComing = Promise.all([loader, compiling]).then(([factory, module]) => new Promise((ok, fail) => {
      factory({
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), fail);
          return {};
        },
      }).then(ok, fail);
    }));
    toolsComing.catch(() => { toolsComing = null; });
  }
  return toolsComing;
}
let tools = null; // the second engine, once it is in
// The second engine, the window busy until it is in; the controls stay as
// they are, and the first engine goes on making names. Null if it cannot be
// had, which the caller tells the user.
async function withTools() {
  if (tools) return tools;
  $('finestra').setAttribute('aria-busy', 'true');
  const slow = setTimeout(() => announce('Caricamento…'), 1000);
  try {
    tools = await loadTools();
  } catch {
    // Nothing more to say than the caller's message.
  } finally {
    clearTimeout(slow);
    $('finestra').removeAttribute('aria-busy');
  }
  return tools;
}
// An own style's figures need its file, which the second engine is handed
// each time: it keeps no styles of its own.
const figures = (second, style, own, variant, count) => {
  if (own) handIn(own.bytes, second);
  return call('orvaldi_figures', ['number', 'string', 'string', 'string'],
    [style, own ? own.file : '', variant || '', String(count)], second);
};
const learnFile = (second, name, bytes) =>
  second.ccall('orvaldi_learn_file', null, ['string', 'array', 'number'], [name, bytes, bytes.length]);
const learn = (second) => call('orvaldi_learn', [], [], second);

const state = {
  panels: 1,          // 1 main, 2 + side, 3 + lower, 4 all
  style: 1,           // a built-in number, or 0 for an own style
  own: null,          // { file, bytes, name, variants } of the own style in use
  variant: '',        // its variant's label, '' for output
  count: 20,
  code: '',
  sound: false,
};
let ownStyles = [];
let pendingCode = ''; // a code of an own style the page has yet to be given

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

// A dialog gives the focus back, once closed, to what it was opened from.
const dialogReturn = new Map();
function showDialog(dialog, from = document.activeElement) {
  if (dialog.open) return;
  dialogReturn.set(dialog, from);
  dialog.showModal();
}
for (const dialog of document.querySelectorAll('dialog')) {
  // The event comes a task after the closing: by then the browser may have
  // put the focus back itself, or the user somewhere else.
  dialog.addEventListener('close', () => {
    const to = dialogReturn.get(dialog);
    dialogReturn.delete(dialog);
    const at = document.activeElement;
    const lost = !at || at === document.body || at.closest('dialog:not([open])');
    if (lost && to && to !== document.body && to.isConnected && to.getClientRects().length) to.focus();
  });
}

function showError(text, from = document.activeElement) {
  $('errore-testo').textContent = text;
  showDialog($('errore'), from);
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
    if (r.style === OWN_STYLE) {
      // Tried again once the user loads the style it was made with.
      pendingCode = code;
      showError('Il codice è di uno stile proprio che questa pagina non ha. Carica il file di stile con cui è stato ' +
        'fatto, con «Carica uno stile…» nel menu dello stile o trascinandolo sulla pagina: la lista si apre da sé.');
    } else {
      showError(`Codice della lista non valido: ${r.error || code}`);
    }
    return;
  }
  pendingCode = '';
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
