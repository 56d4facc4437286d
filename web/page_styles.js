// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Joined after page_panels.js: own styles, and styles learned from examples.

// Own styles: kept in the browser as their files' bytes, checked by the
// engine each time they load. Styles kept as text before keep their UTF-8.
function fromBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
function toBase64(bytes) {
  let binary = '';
  for (let at = 0; at < bytes.length; at += 8192) binary += String.fromCharCode(...bytes.subarray(at, at + 8192));
  return btoa(binary);
}
function readStore() {
  try {
    const stored = JSON.parse(localStorage.getItem(STORE_KEY) || '[]');
    if (!Array.isArray(stored)) return [];
    return stored.filter((s) => s && typeof s.file === 'string')
      .map((s) => {
        if (typeof s.bytes === 'string') return { file: s.file, bytes: fromBase64(s.bytes) };
        if (typeof s.text === 'string') return { file: s.file, bytes: new TextEncoder().encode(s.text) };
        return null;
      })
      .filter(Boolean);
  } catch {
    return [];
  }
}
function writeStore() {
  try {
    localStorage.setItem(STORE_KEY, JSON.stringify(ownStyles.map(({ file, bytes }) => ({ file, bytes: toBase64(bytes) }))));
  } catch {
    // Storage full or off: the style stays for this visit only.
  }
}
function checked(file, bytes) {
  handIn(bytes);
  const r = check(file);
  return { file, bytes, ok: r.ok, name: r.name, variants: r.variants || [], problems: r.problems };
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
  $('rimuovi-stile').hidden = ownStyles.length === 0;
  showStyle();
}

// An own style no longer wanted: picked from a list of them all (a broken
// one too), removed once the user says so, as the window asks before it
// replaces a style file.
function showOwnList(from) {
  fillOwnList();
  showDialog($('propri'), from);
}
function fillOwnList() {
  $('propri-lista').replaceChildren(...ownStyles.map((s) => {
    const li = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.dataset.file = s.file;
    button.textContent = s.ok ? `${s.name} (${s.file})` : `${s.file} (non valido)`;
    li.append(button);
    return li;
  }));
}
let removing = null; // the style the question is about
function askRemoval(file, from) {
  removing = ownStyles.find((o) => o.file === file) || null;
  if (!removing) return;
  $('conferma-testo').textContent = removing.ok
    ? `Rimuovere lo stile «${removing.name}» (${removing.file}) dagli stili propri?`
    : `Rimuovere lo stile «${removing.file}» dagli stili propri?`;
  showDialog($('conferma'), from);
}
// Answered as the button is pressed, not a task later when the dialog's
// close event comes.
$('conferma').querySelector('form').addEventListener('submit', (e) => {
  const s = removing;
  removing = null;
  if (s && e.submitter?.value === 'rimuovi') removeOwn(s);
});
$('conferma').addEventListener('cancel', () => { removing = null; });
function removeOwn(s) {
  const at = ownStyles.indexOf(s);
  if (at < 0) return;
  ownStyles.splice(at, 1);
  if (!ownStyles.some((o) => o.file === s.file)) forget(s.file);
  writeStore();
  if (state.own === s) {
    state.style = 1;
    state.own = null;
    state.variant = '';
  }
  buildOwnItems();
  fillOwnList();
  // The button that asked is gone: once the question closes, the focus goes
  // on down the list.
  const rest = $('propri-lista').querySelectorAll('button');
  dialogReturn.set($('conferma'), rest[Math.min(at, rest.length - 1)] || $('propri').querySelector('form button'));
  announce(`Stile rimosso: ${s.ok ? s.name : s.file}`);
}
$('propri-lista').addEventListener('click', (e) => {
  const button = e.target.closest('button');
  if (button) askRemoval(button.dataset.file, button);
});
async function loadStyleFile(file) {
  const bytes = new Uint8Array(await file.slice(0, styleBytesRead()).arrayBuffer());
  const s = checked(file.name, bytes);
  if (!s.ok) {
    showError(s.problems.map((p) => p.text).join('\n'));
    return;
  }
  const at = ownStyles.findIndex((o) => o.file === s.file);
  keepAndChoose(s, at);
  announce(`Stile caricato: ${styleCaption()}`);
  if (pendingCode) openCode(pendingCode);
}

// An own style kept (in place of the one of the same file at index at, if
// any) and chosen.
function keepAndChoose(s, at) {
  if (at >= 0) ownStyles[at] = s; else ownStyles.push(s);
  writeStore();
  buildOwnItems();
  state.style = 0;
  state.own = s;
  state.variant = s.variants[0] || '';
  showStyle();
}

// A style learned from example files, as orvaldi-nomi --impara learns it:
// kept with the own styles (one of the same file replaced only when the
// user says so), chosen, and offered as its file.
let learned = null;
async function learnFromFiles(files) {
  const read = await Promise.all(files.map(async (f) => [f.name, new Uint8Array(await f.arrayBuffer())]));
  const learner = await withTools();
  if (!learner) { showError(TOOLS_FAILED); return; }
  for (const [name, bytes] of read) learnFile(learner, name, bytes);
  const r = learn(learner);
  if (!r.ok) { showError(r.messages); return; }
  const at = ownStyles.findIndex((o) => o.file === r.file);
  if (at >= 0 && !window.confirm(`Tra gli stili propri c'è già ${r.file}. Sostituirlo con lo stile imparato?`)) return;
  const s = checked(r.file, new TextEncoder().encode(r.text));
  keepAndChoose(s, at);
  learned = s;
  $('imparato-testo').textContent = r.messages;
  showDialog($('imparato'));
  announce(`Stile imparato: ${styleCaption()}`);
}
function downloadStyle(s) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([s.bytes], { type: 'text/plain;charset=utf-8' }));
  a.download = s.file;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}
