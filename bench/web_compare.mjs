// The page's figures against their floors, for one build of the site or two measured in one
// interleaved run, each behind its own serve script, in headless Chromium:
// - ready (the module instantiated, the focus in Text1: the mark passabanda-ready) against a
//   floor page that only instantiates the same .wasm and focuses an input, on a first visit
//   (no service worker) and on a later one through the service worker; floor × 1.15;
// - the first Calcola and a later one: the click handled within 8 ms, the results there at the
//   first animation frame after it;
// - the first panel and a later one, from the click to drawn: the first within a frame of the
//   later;
// - the regular font: when asked for and when there;
// - the bytes of the service worker's install list as sent to a browser that takes brotli and
//   gzip, with and without the fonts, against 80 KiB without them.
// Usage: node web_compare.mjs <site> <serve.py> [<site B> <serve.py B>] [runs]
import { readFile, rm } from 'node:fs/promises';
import { request } from 'node:http';
import { argv } from 'node:process';
import { createRequire } from 'node:module';
import { serve, withFloor } from './web_floor.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const args = argv.slice(2);
const runs = args.length % 2 ? Number(args.pop()) : 15;
const worked = ['20', '100', '1000', '1E-8', '1E-8'];
const frame = 1000 / 60;

// The body bytes of one response, as sent.
function wireBytes(url) {
  return new Promise((resolve, reject) => {
    request(url, { headers: { 'accept-encoding': 'gzip, deflate, br, zstd' } }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve(bytes));
    }).on('error', reject).end();
  });
}

async function installBytes(folder, url) {
  const worker = await readFile(`${folder}/service_worker.js`, 'utf8');
  // The minified worker's first list: siteFiles=["./","index.html",…]
  const list = JSON.parse(worker.match(/siteFiles=(\[[^\]]*\])/)[1]);
  let all = 0;
  let fonts = 0;
  for (const file of list) {
    const bytes = await wireBytes(new URL(file, url));
    all += bytes;
    if (file.endsWith('.woff2')) fonts += bytes;
  }
  return { all, fonts };
}

// From navigation to the mark, with the focus in an input; asked only after it, so that no
// script of the bench runs in the page while it starts.
async function readyAt(page) {
  for (;;) {
    await page.waitForTimeout(150);
    const ready = await page.evaluate(() => {
      const mark = performance.getEntriesByName('passabanda-ready')[0];
      return mark && document.activeElement?.tagName === 'INPUT' ? mark.startTime : null;
    });
    if (ready !== null) return ready;
  }
}

async function firstVisit(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block', locale: 'it-IT' });
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  const ready = await readyAt(page);
  // Past the idle after ready, as a person's first press would be.
  await page.waitForTimeout(600);
  const figures = await page.evaluate(async (worked) => {
    const regular = performance.getEntriesByType('resource').find((e) => e.name.endsWith('LiberationSans-Regular.woff2'));
    worked.forEach((text, i) => { document.getElementById(`Text${i + 1}`).value = text; });
    const panel = document.getElementById('Analisi');
    const drawn = () => new Promise((done) => {
      const look = () => (!panel.hidden && panel.getAttribute('aria-busy') !== 'true'
        && panel.querySelector('svg') ? done(performance.now()) : requestAnimationFrame(look));
      requestAnimationFrame(look);
    });
    const press = async () => {
      const start = performance.now();
      document.getElementById('Command1').click();
      const handled = performance.now() - start;
      // The results are there when the first animation frame after the click runs.
      const [frame, results] = await new Promise((f) => requestAnimationFrame(
        () => f([performance.now() - start, document.getElementById('Label9').textContent !== ''])));
      return { handled, frame, results, panel: (await drawn()) - start };
    };
    const first = await press();
    // A later press as a person makes it, once the first panel's work is over.
    await new Promise((later) => setTimeout(later, 400));
    document.getElementById('Text1').value = '21';
    const later = await press();
    return { fontAsked: regular?.startTime, fontLoaded: regular?.responseEnd, first, later };
  }, worked);
  await context.close();
  return { ready, ...figures };
}

async function floorVisit(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block', locale: 'it-IT' });
  const page = await context.newPage();
  await page.goto(`${url}floor.html`, { waitUntil: 'commit' });
  const ready = await readyAt(page);
  await context.close();
  return ready;
}

// A later visit of each page, both through the service worker once it holds every file.
async function warmVisits(browser, url) {
  const context = await browser.newContext({ locale: 'it-IT' });
  const page = await context.newPage();
  await page.goto(url);
  await readyAt(page);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 20));
  });
  await page.waitForLoadState('networkidle');
  await page.goto(`${url}floor.html`);
  await readyAt(page);
  await page.waitForLoadState('networkidle');
  const times = {};
  for (const [name, path] of [['page', ''], ['floor', 'floor.html']]) {
    await page.goto(`${url}${path}`, { waitUntil: 'commit' });
    times[name] = await readyAt(page);
  }
  await context.close();
  return times;
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const builds = [];
for (let i = 0; i < args.length; i += 2) builds.push({ name: 'AB'[i / 2], site: args[i], script: args[i + 1] });
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
try {
  for (const build of builds) {
    build.folder = await withFloor(build.site);
    build.server = await serve(build.script, build.folder);
    build.bytes = await installBytes(build.folder, build.server.url);
    build.visits = [];
    build.floors = [];
    build.warm = [];
  }
  for (let run = 0; run < runs; ++run)
    for (const build of builds) {
      build.visits.push(await firstVisit(browser, build.server.url));
      build.floors.push(await floorVisit(browser, build.server.url));
      build.warm.push(await warmVisits(browser, build.server.url));
    }
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  const ms = (value) => `${value.toFixed(1)} ms`;
  const line = (what, figure, floor, met) =>
    console.log(`  ${what.padEnd(44)} ${figure.padStart(16)}   floor ${floor.padEnd(24)} ${met ? 'met' : 'MISSED'}`);
  for (const { name, site, bytes, visits, floors, warm } of builds) {
    const m = (pick) => median(visits.map(pick));
    console.log(`${name} (${site}), median of ${runs}:`);
    const cold = m((v) => v.ready);
    const coldFloor = median(floors);
    line('ready, first visit', ms(cold), `${ms(coldFloor)} × 1.15`, cold <= 1.15 * coldFloor);
    const warmPage = median(warm.map((w) => w.page));
    const warmFloor = median(warm.map((w) => w.floor));
    line('ready, later visit through the worker', ms(warmPage), `${ms(warmFloor)} × 1.15`, warmPage <= 1.15 * warmFloor);
    for (const press of ['first', 'later']) {
      const handled = m((v) => v[press].handled);
      line(`${press} Calcola, the click handled`, ms(handled), '8 ms', handled <= 8);
      const inFrame = visits.every((v) => v[press].results);
      line(`${press} Calcola, results at the first frame`, `${ms(m((v) => v[press].frame))}`,
        'in it, every time', inFrame);
    }
    const firstPanel = m((v) => v.first.panel);
    const laterPanel = m((v) => v.later.panel);
    line('first panel drawn after the click', ms(firstPanel), `${ms(laterPanel)} + ${ms(frame)}`,
      firstPanel <= laterPanel + frame);
    line('install list on the wire, without the fonts', kib(bytes.all - bytes.fonts), '80 KiB',
      bytes.all - bytes.fonts <= 80 * 1024);
    console.log(`  install list with the fonts ${kib(bytes.all)}; the regular font asked at `
      + `${ms(m((v) => v.fontAsked))}, there at ${ms(m((v) => v.fontLoaded))}`);
  }
} finally {
  await browser.close();
  for (const build of builds) {
    build.server?.stop();
    if (build.folder) await rm(build.folder, { recursive: true, force: true });
  }
}
