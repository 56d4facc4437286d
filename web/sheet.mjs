// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Puts the window's small pictures on one sheet, at 1x and 2x, with the CSS
// that finds each on it: one request in place of one for each picture, and
// a pressed or swapped picture is there before it is first shown. The build
// makes a WebP of each sheet beside it.
// Glyphs are keyed as the window paints them: the colour of their
// bottom-left pixel becomes transparent (browsers cannot key a colour out of
// a picture). Reads non-interlaced PNG (8-bit truecolour or grey, palette of
// 1 to 8 bits, with or without alpha), writes RGBA.
// Usage: node sheet.mjs IMAGES OUT_DIR CSS_OUT plain=NAME,... keyed=NAME,...
//   IMAGES holds NAME.png and NAME@2x.png for every NAME; OUT_DIR gets
//   pezzi.png and pezzi@2x.png.
import { readFileSync, writeFileSync } from 'node:fs';
import { inflateSync, deflateSync } from 'node:zlib';
import { join } from 'node:path';

function fail(text) {
  console.error(text);
  process.exit(1);
}

function readPng(path) {
  const png = readFileSync(path);
  let pos = 8, width = 0, height = 0, depth = 0, type = 0, interlace = 0;
  let palette = null, alphaTable = null;
  const idat = [];
  while (pos < png.length) {
    const len = png.readUInt32BE(pos);
    const kind = png.toString('latin1', pos + 4, pos + 8);
    const data = png.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      depth = data[8]; type = data[9]; interlace = data[12];
    } else if (kind === 'PLTE') palette = data;
    else if (kind === 'tRNS') alphaTable = data;
    else if (kind === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const packed = type === 3 && [1, 2, 4].includes(depth);
  if ((depth !== 8 && !packed) || interlace !== 0 || !channels) {
    fail(`${path}: PNG non adatto (profondità ${depth}, tipo ${type}, interlacciato ${interlace})`);
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = packed ? Math.ceil((width * depth) / 8) : width * channels;
  const bpp = packed ? 1 : channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? pixels[y * stride + x - bpp] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? pixels[(y - 1) * stride + x - bpp] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = v & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const o = i * channels;
    let px;
    if (type === 3) {
      const y = Math.floor(i / width), x = i % width;
      const k = packed
        ? (pixels[y * stride + ((x * depth) >> 3)] >> (8 - depth - ((x * depth) & 7))) & ((1 << depth) - 1)
        : pixels[o];
      px = [palette[3 * k], palette[3 * k + 1], palette[3 * k + 2], alphaTable && k < alphaTable.length ? alphaTable[k] : 255];
    } else if (type === 0) px = [pixels[o], pixels[o], pixels[o], 255];
    else if (type === 4) px = [pixels[o], pixels[o], pixels[o], pixels[o + 1]];
    else px = [pixels[o], pixels[o + 1], pixels[o + 2], type === 6 ? pixels[o + 3] : 255];
    rgba.set(px, i * 4);
  }
  return { width, height, rgba };
}

function keyOut(picture) {
  const { width, height, rgba } = picture;
  const k = (height - 1) * width * 4;
  const [r, g, b] = [rgba[k], rgba[k + 1], rgba[k + 2]];
  for (let i = 0; i < width * height * 4; i += 4) {
    if (rgba[i] === r && rgba[i + 1] === g && rgba[i + 2] === b) rgba.fill(0, i, i + 4);
  }
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc(buf) {
  let c = 0xffffffff;
  for (const byte of buf) c = crcTable[(c ^ byte) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(kind, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(kind, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}
function writePng(path, { width, height, rgba }) {
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(rows, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0); ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; ihdr[9] = 6;
  writeFileSync(path, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
}

const [images, outDir, cssOut, ...lists] = process.argv.slice(2);
const wanted = [];
for (const list of lists) {
  const [kind, names] = list.split('=');
  if (!['plain', 'keyed'].includes(kind) || !names) fail(`uso: node sheet.mjs IMAGES OUT_DIR CSS_OUT plain=NOME,... keyed=NOME,...`);
  for (const name of names.split(',')) wanted.push({ name, keyed: kind === 'keyed' });
}
if (!cssOut || wanted.length === 0) fail('uso: node sheet.mjs IMAGES OUT_DIR CSS_OUT plain=NOME,... keyed=NOME,...');

// One row, with a transparent gap so that a sheet scaled for a screen
// between the two densities draws nothing of a picture's neighbour.
const GAP = 2;
let x = 0, height = 0;
for (const w of wanted) {
  w.one = readPng(join(images, `${w.name}.png`));
  w.two = readPng(join(images, `${w.name}@2x.png`));
  if (w.two.width !== 2 * w.one.width || w.two.height !== 2 * w.one.height) {
    fail(`${w.name}@2x.png: ${w.two.width}x${w.two.height}, non il doppio di ${w.one.width}x${w.one.height}`);
  }
  if (w.keyed) { keyOut(w.one); keyOut(w.two); }
  w.x = x;
  x += w.one.width + GAP;
  height = Math.max(height, w.one.height);
}
const width = x - GAP;
for (const scale of [1, 2]) {
  const sheet = { width: width * scale, height: height * scale, rgba: Buffer.alloc(width * height * 4 * scale * scale) };
  for (const w of wanted) {
    const p = scale === 1 ? w.one : w.two;
    for (let y = 0; y < p.height; y++) {
      p.rgba.copy(sheet.rgba, (y * sheet.width + w.x * scale) * 4, y * p.width * 4, (y + 1) * p.width * 4);
    }
  }
  writePng(join(outDir, scale === 1 ? 'pezzi.png' : 'pezzi@2x.png'), sheet);
}

// An element shows a picture by naming it: data-pezzo for a span of the
// sheet's class or an element with the sheet as background, data-premuto for
// the background while pressed. The sheet is asked for only once the engine
// is in (html[data-motore]), in WebP where the browser shows it.
const sources = (ext, type) => `url(img/pezzi.${ext}) ${type}1x, url(img/pezzi@2x.${ext}) ${type}2x`;
const css = [
  '/* Made by sheet.mjs: where each small picture sits on the sheet img/pezzi.* */',
  '.pezzo { display: block; }',
  `.pezzo, .sfondo-pezzi { background-size: ${width}px ${height}px; background-repeat: no-repeat; }`,
  'html[data-motore] .pezzo, html[data-motore] .sfondo-pezzi {',
  '  background-image: url(img/pezzi.png);',
  `  background-image: image-set(${sources('png', '')});`,
  `  background-image: image-set(${sources('webp', 'type("image/webp") ')}, ${sources('png', 'type("image/png") ')});`,
  '}',
];
for (const w of wanted) {
  const at = `${w.x ? -w.x : 0}px 0px`;
  css.push(`[data-pezzo="${w.name}"] { background-position: ${at}; }`);
  css.push(`.pezzo[data-pezzo="${w.name}"] { width: ${w.one.width}px; height: ${w.one.height}px; }`);
  css.push(`[data-premuto="${w.name}"]:active { background-position: ${at}; }`);
}
writeFileSync(cssOut, css.join('\n') + '\n');
