// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Joined last: the menus, the keys and the page's start.

// Menus: opened by their button, driven by the mouse or the arrows. A menu
// that closes without a choice gives the focus back to what opened it.
let openMenu = null;
let menuOpener = null;
const MENU_BUTTONS = new Map([['menu-stili', 'apri-stili'], ['menu-finestra', 'icona']]);
function menuItems(menu) {
  return [...menu.querySelectorAll('li')].filter((li) => li.getAttribute('role') !== 'separator' && !li.hidden && !menu.hidden);
}
function showMenu(menu, startOnCurrent) {
  const from = document.activeElement;
  closeMenu(false);
  // Opened by a key with the focus nowhere, it goes back to the menu's button.
  menuOpener = from && from !== document.body && !from.closest('.menu') ? from : $(MENU_BUTTONS.get(menu.id));
  menu.hidden = false;
  openMenu = menu;
  const items = menuItems(menu);
  for (const li of items) li.tabIndex = -1;
  const start = startOnCurrent ? items.find((li) => li.getAttribute('aria-checked') === 'true') : null;
  (start || items[0])?.focus();
  if (start) start.classList.add('attivo');
}
// Answers what opened the menu; with giveBack, the focus goes back there.
function closeMenu(giveBack) {
  if (!openMenu) return null;
  const opener = menuOpener;
  for (const li of openMenu.querySelectorAll('.attivo')) li.classList.remove('attivo');
  openMenu.hidden = true;
  openMenu = null;
  menuOpener = null;
  if (giveBack && opener?.isConnected) opener.focus();
  return opener;
}
function moveInMenu(step) {
  const items = menuItems(openMenu).filter((li) => li.getAttribute('aria-disabled') !== 'true');
  const at = items.indexOf(document.activeElement);
  const next = items[(at + step + items.length) % items.length];
  for (const li of items) li.classList.toggle('attivo', li === next);
  next?.focus();
}
function chooseStyleItem(li) {
  if (li.getAttribute('aria-disabled') === 'true') return;
  if (li.id === 'carica-stile') { closeMenu(true); $('file-stile').click(); return; }
  if (li.id === 'rimuovi-stile') { showOwnList(closeMenu(true)); return; }
  if (li.dataset.proprio !== undefined) {
    state.style = 0;
    state.own = ownStyles[Number(li.dataset.proprio)];
    state.variant = li.dataset.variante || '';
  } else {
    state.style = Number(li.dataset.stile);
    state.own = null;
    state.variant = '';
  }
  closeMenu(false);
  showStyle();
  // The style box takes the focus, as in the window: Return then makes a list.
  $('stile').focus();
}
async function windowCommand(li) {
  const command = li.dataset.comando;
  if (!command || li.getAttribute('aria-disabled') === 'true') return;
  const opener = closeMenu(true);
  if (command === 'ripristina') toggleAll(false);
  else if (command === 'riduci') minimise();
  else if (command === 'chiudi') closeWindow();
  else if (command === 'statistiche') showFigures(opener);
  else if (command === 'impara') {
    $('file-esempi').click();
    // Fetched while the user picks the examples.
    loadTools().catch(() => {});
  }
  else if (command === 'suono') {
    state.sound = !state.sound;
    $('suono').setAttribute('aria-checked', String(state.sound));
    if (state.sound) await loadClick();
  }
}

// The style in use, its variant and the count: the figures orvaldi-nomi -t
// gives. The first time, the dialog says they are coming while the second
// engine does; closed meanwhile, it stays closed.
async function showFigures(from) {
  const { style, own, variant, count } = state;
  const dialog = $('statistiche');
  const text = $('statistiche-testo');
  const waiting = !tools;
  if (waiting) {
    text.textContent = 'Caricamento delle statistiche…';
    text.setAttribute('aria-busy', 'true');
    showDialog(dialog, from);
  }
  const second = await withTools();
  text.removeAttribute('aria-busy');
  if (waiting && !dialog.open) return;
  const r = second ? figures(second, style, own, variant, count) : { ok: false, error: TOOLS_FAILED };
  if (!r.ok) {
    dialog.close();
    showError(r.error, from);
    return;
  }
  text.textContent = r.text;
  showDialog(dialog, from);
}

function minimise() {
  $('finestra').classList.add('ridotta');
  fitWidth();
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
// The count's own keys, as a spin box has them: the arrows a step, the page
// keys ten (up to the bounds), Home and End the bounds.
const COUNT_KEYS = {
  ArrowUp: (n) => n + 1, ArrowDown: (n) => n - 1,
  PageUp: (n) => Math.min(n + 10, MAX_COUNT), PageDown: (n) => Math.max(n - 10, 0),
  Home: () => 0, End: () => MAX_COUNT,
};
$('numero').addEventListener('keydown', (e) => {
  const to = COUNT_KEYS[e.key];
  if (!to || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
  e.preventDefault();
  changeCount(to(state.count) - state.count);
});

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
$('cap-aiuto').addEventListener('click', () => showDialog($('aiuto')));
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
  if (openMenu && !openMenu.contains(e.target)) closeMenu(false);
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
  if (document.querySelector('dialog[open]')) return;
  if (openMenu) {
    // Tab leaves the menu as it leaves any control, from what opened it.
    if (e.key === 'Tab') { closeMenu(true); return; }
    if (e.key === 'ArrowDown') moveInMenu(1);
    else if (e.key === 'ArrowUp') moveInMenu(-1);
    else if (e.key === 'Escape') closeMenu(true);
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
  else if (e.key === 'F1') showDialog($('aiuto'));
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

// Start: a first name, shown before the stored own styles are checked, as
// it is of a built-in style; then the own styles, and the list of the
// address's code, which may be of one of them.
function firstName() {
  try { $('nome').value = newName(); } catch (e) { showError(e.message); }
}
fitWidth();
showActive();
showCount();
const coded = location.hash.length > 1;
if (!coded) {
  firstName();
  // Once drawn; a hidden page draws no frame, and goes on all the same.
  await new Promise((shown) => {
    requestAnimationFrame(() => setTimeout(shown));
    setTimeout(shown, 100);
  });
}
ownStyles = readStore().map((s) => checked(s.file, s.bytes));
buildOwnItems();
if (coded) openCode(location.hash.slice(1));
if (!$('nome').value) firstName();
document.documentElement.dataset.pronto = '1';

// Offline from the second visit on: once the service worker holds the page,
// the files this visit used before (the pictures for this screen) go through
// it too, those still on their way once they are in, as the skin may be on a
// slow line; what the page asks for later goes through it anyway.
async function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  await navigator.serviceWorker.register(new URL('sw.js', import.meta.url));
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
  }
  const held = performance.now();
  const kept = new Set();
  const keep = (e) => {
    if (e.startTime >= held || kept.has(e.name) || !e.name.startsWith(`${location.origin}/`)) return null;
    kept.add(e.name);
    return fetch(e.name).catch(() => null);
  };
  new PerformanceObserver((list) => list.getEntries().forEach(keep)).observe({ type: 'resource' });
  await Promise.all(performance.getEntriesByType('resource').map(keep));
  document.documentElement.dataset.fuoriLinea = '1';
}
keepForOffline().catch(() => {});
