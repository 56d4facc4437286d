// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Writes the stylesheet into the page in place of its link, and lets the
// page's security policy allow that one style by its digest: a round trip
// less before the window is drawn, and still no other inline style.
// Usage: node inline.mjs PAGE_IN STYLESHEET PAGE_OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';

function fail(text) {
  console.error(text);
  process.exit(1);
}

const [pageIn, stylesheet, pageOut] = process.argv.slice(2);
if (!pageOut) fail('uso: node inline.mjs PAGE_IN STYLESHEET PAGE_OUT');
let page = readFileSync(pageIn, 'utf8');
const css = readFileSync(stylesheet, 'utf8');
const link = '<link rel="stylesheet" href="orvaldi.css">';
const policy = "style-src 'self'";
if (!page.includes(link) || !page.includes(policy)) fail(`${pageIn}: manca ${page.includes(link) ? policy : link}`);
if (/<\/style/i.test(css)) fail(`${stylesheet}: contiene </style`);
const digest = createHash('sha256').update(css, 'utf8').digest('base64');
page = page.replace(policy, `${policy} 'sha256-${digest}'`).replace(link, () => `<style>${css}</style>`);
writeFileSync(pageOut, page);
