// Two builds of the site, each behind its own serve script, measured in one interleaved run in
// headless Chromium (first visits, no service worker): the time to ready; when the regular
// font is asked for and loaded; the first Calcola (the click handled, and the frame after it);
// the first panel and a later one, from the click to drawn; and the bytes of the service
// worker's install list as sent to a browser that takes brotli and gzip.
// Usage: node web_compare.mjs <site A> <serve.py A> <site B> <serve.py B> [runs]
import { readFile } from 'node:fs/promises';
import { request } from 'node:http';
import { argv } from 'node:process';
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [siteA, serveA, siteB, serveB, runsText = '15'] = argv.slice(2);
const runs = Number(runsText);
const worked = ['20', '100', '1000', '1E-8', '1E-8'];

function serve(script, folder) {
  const server = spawn('python3', [script, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => createInterface({ input: server.stdout })
    .once('line', (line) => resolve({ url: line.trim(), stop: () => server.kill() })));
}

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

async function visit(browser, url) {
  const context = await browser.newContext({ serviceWorkers: 'block', locale: 'it-IT' });
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  const ready = await page.waitForFunction(() => document.activeElement?.id === 'Text1' && performance.now(),
    null, { polling: 'raf' }).then((h) => h.jsonValue());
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
      const frame = await new Promise((f) => requestAnimationFrame(() => f(performance.now() - start)));
      const results = document.getElementById('Label9').textContent !== '';
      return { handled, frame, results, panel: (await drawn()) - start };
    };
    const first = await press();
    document.getElementById('Text1').value = '21';
    const later = await press();
    return { fontAsked: regular?.startTime, fontLoaded: regular?.responseEnd, first, later };
  }, worked);
  await context.close();
  return { ready, ...figures };
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const builds = { A: { site: siteA, script: serveA }, B: { site: siteB, script: serveB } };
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
try {
  for (const build of Object.values(builds)) {
    build.server = await serve(build.script, build.site);
    build.bytes = await installBytes(build.site, build.server.url);
    build.visits = [];
  }
  for (let run = 0; run < runs; ++run)
    for (const build of Object.values(builds)) build.visits.push(await visit(browser, build.server.url));
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  for (const [name, { site, bytes, visits }] of Object.entries(builds)) {
    const m = (pick) => median(visits.map(pick)).toFixed(1);
    console.log(`${name} (${site}), median of ${runs}:`);
    console.log(`  ready ${m((v) => v.ready)} ms; the regular font asked at ${m((v) => v.fontAsked)} ms, there at ${m((v) => v.fontLoaded)} ms`);
    console.log(`  first Calcola: handled in ${m((v) => v.first.handled)} ms, the next frame at ${m((v) => v.first.frame)} ms`
      + ` (results in it: ${visits.every((v) => v.first.results) ? 'always' : 'not always'}); a later one ${m((v) => v.later.handled)} ms, ${m((v) => v.later.frame)} ms`);
    console.log(`  panel drawn after the click: first ${m((v) => v.first.panel)} ms, later ${m((v) => v.later.panel)} ms`);
    console.log(`  install list on the wire: ${kib(bytes.all)}, ${kib(bytes.all - bytes.fonts)} without the fonts`);
  }
} finally {
  await browser.close();
  for (const build of Object.values(builds)) build.server?.stop();
}
