// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Joined after page.js into the one module: the panels, the credits ticker
// and the list's output.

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
// Without motion the credits are there whole at once, as the all-panels
// button shows them.
const stillCredits = matchMedia('(prefers-reduced-motion: reduce)');
stillCredits.addEventListener('change', () => { if (stillCredits.matches && tickerTimer) fullCredits(); });
function restartTicker() {
  if (stillCredits.matches) { fullCredits(); return; }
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
  button.querySelector('.pezzo').dataset.pezzo = name;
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
  fitWidth();
}
// Where the panels' 320 pixels do not fit beside a scroll bar (a screen 320
// pixels wide, or 400 % zoom), the window is drawn that little smaller
// rather than scrolled sideways. Measured at full size each time, so the
// bar a smaller window may no longer need does not change the answer.
function fitWidth() {
  const w = $('finestra');
  w.style.zoom = '';
  const room = document.documentElement.clientWidth;
  const wide = w.offsetWidth;
  w.style.zoom = room > 0 && room < wide ? String(Math.floor((room / wide) * 1000) / 1000) : '';
}
window.addEventListener('resize', fitWidth);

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
