// What the page tests share: the built site served as scripts/web.sh serves it, Debian's
// Chromium through playwright-core, and a page opened at the ready window (focus in Text1).
import { spawn } from 'node:child_process';
import { mkdir } from 'node:fs/promises';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = fileURLToPath(new URL('.', import.meta.url));
export const siteFolder = process.env.PASSABANDA_SITE;
export const screenshotFolder = process.env.PASSABANDA_SCREENSHOTS;

/** Serves the site on a free port; resolves to { url, stop }. */
export async function serveSite() {
  const server = spawn('python3', [`${here}/../tools/serve.py`, siteFolder, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [url] = await new Promise((resolve, reject) => {
    server.on('error', reject);
    createInterface({ input: server.stdout }).once('line', (line) => resolve([line.trim()]));
  });
  return { url, stop: () => server.kill() };
}

export async function launch() {
  return chromium.launch({ executablePath: process.env.PASSABANDA_CHROMIUM || '/usr/bin/chromium' });
}

/**
 * For one test file: the site served and the browser launched before its tests, both stopped
 * after them. `open(contextOptions)` is openPage on the two.
 */
export function siteInBrowser() {
  const site = {
    browser: undefined,
    url: undefined,
    open: (contextOptions) => openPage(site.browser, site.url, contextOptions),
  };
  let server;
  before(async () => {
    server = await serveSite();
    site.url = server.url;
    site.browser = await launch();
  });
  after(async () => {
    await site.browser?.close();
    server?.stop();
  });
  return site;
}

/**
 * A new context and page at the ready window. Every console message of type error, every page
 * error and every request to another origin is collected in `problems`.
 */
export async function openPage(browser, url, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 640, height: 420 }, ...contextOptions });
  const page = await context.newPage();
  const problems = [];
  const origin = new URL(url).origin;
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  context.on('request', (r) => {
    if (new URL(r.url()).origin !== origin) problems.push(`request to ${r.url()}`);
  });
  await page.goto(url);
  await ready(page);
  return { context, page, problems };
}

// Text1 takes the focus as soon as the window is built; the schematic follows at once.
export async function ready(page) {
  await page.waitForFunction(() => document.activeElement?.id === 'Text1'
    && document.querySelector('#Image1 canvas') !== null);
}

// CSS selectors for control names such as "Label7(0)".
export const css = (name) => `#${name.replace(/[()]/g, (c) => `\\${c}`)}`;

export async function fill(page, entries) {
  for (const [name, text] of Object.entries(entries)) await page.fill(css(name), text);
}

// Until the panel has drawn (or refused) the analysis last asked of it.
export async function settled(page) {
  await page.waitForFunction(() => document.getElementById('Analisi').getAttribute('aria-busy') !== 'true');
}

// The entries typed, Calcola pressed, and the panel settled.
export async function pressCalcola(page, entries) {
  await fill(page, entries);
  await page.getByRole('button', { name: 'Calcola' }).click();
  await settled(page);
}

export async function texts(page, names) {
  return page.evaluate(
    (all) => all.map((n) => { const e = document.getElementById(n); return e.value ?? e.textContent; }),
    names,
  );
}

export async function screenshot(page, name) {
  await mkdir(screenshotFolder, { recursive: true });
  const path = `${screenshotFolder}/${name}.png`;
  return page.screenshot({ path });
}

/** The RGB of pixel (x, y) of a PNG, decoded in a blank page of the same browser. */
export async function pixels(browser, png, points) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(
      async ({ bytes, points }) => {
        const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return points.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)));
      },
      { bytes: Array.from(png), points },
    );
  } finally {
    await page.close();
  }
}
