// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Copies a button glyph as the window paints it: the colour of its
// bottom-left pixel becomes transparent. Browsers cannot key a colour out of
// a picture, so the page gets the keyed copy. Reads non-interlaced PNG
// (8-bit truecolour or grey, palette of 1 to 8 bits, with or without alpha),
// writes RGBA.
// Usage: node keyed_png.mjs IN OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { inflateSync, deflateSync } from 'node:zlib';

const [input, output] = process.argv.slice(2);
const png = readFileSync(input);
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
  console.error(`${input}: PNG non adatto (profondità ${depth}, tipo ${type}, interlacciato ${interlace})`);
  process.exit(1);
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
const rgba = (i) => {
  const o = i * channels;
  if (type === 3) {
    const y = Math.floor(i / width), x = i % width;
    const k = packed
      ? (pixels[y * stride + ((x * depth) >> 3)] >> (8 - depth - ((x * depth) & 7))) & ((1 << depth) - 1)
      : pixels[o];
    return [palette[3 * k], palette[3 * k + 1], palette[3 * k + 2], alphaTable && k < alphaTable.length ? alphaTable[k] : 255];
  }
  if (type === 0) return [pixels[o], pixels[o], pixels[o], 255];
  if (type === 4) return [pixels[o], pixels[o], pixels[o], pixels[o + 1]];
  return [pixels[o], pixels[o + 1], pixels[o + 2], type === 6 ? pixels[o + 3] : 255];
};
const key = rgba((height - 1) * width);
const out = Buffer.alloc((width * 4 + 1) * height);
for (let y = 0; y < height; y++) {
  for (let x = 0; x < width; x++) {
    const [r, g, b, al] = rgba(y * width + x);
    const keyed = r === key[0] && g === key[1] && b === key[2];
    out.set(keyed ? [0, 0, 0, 0] : [r, g, b, al], y * (width * 4 + 1) + 1 + x * 4);
  }
}
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc = (buf) => {
  let c = 0xffffffff;
  for (const byte of buf) c = crcTable[(c ^ byte) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
const chunk = (kind, data) => {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(kind, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
};
const ihdr = Buffer.alloc(13);
ihdr.writeUInt32BE(width, 0); ihdr.writeUInt32BE(height, 4);
ihdr[8] = 8; ihdr[9] = 6;
writeFileSync(output, Buffer.concat([png.subarray(0, 8), chunk('IHDR', ihdr),
  chunk('IDAT', deflateSync(out, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
