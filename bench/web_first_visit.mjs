// The page's first visit, measured in headless Chromium against the site as scripts/web.sh
// serves it: the bytes sent (each response gzip -9, as a host would send it), and the time from
// navigation to the window being ready (Text1 focused), in first visits alternating with a floor
// page (one ES module that instantiates the same .wasm and focuses an input) and a bare page
// (one input, focused). Usage: node web_first_visit.mjs <site folder> [runs]
import { rm, writeFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { argv } from 'node:process';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve, withFloor } from './web_floor.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [site, runsText = '15'] = argv.slice(2);
const runs = Number(runsText);
const serveScript = fileURLToPath(new URL('../web/tools/serve.py', import.meta.url));

const folder = await withFloor(site);
await writeFile(`${folder}/bare.html`, '<!doctype html><html lang="it"><title>bare</title><input autofocus>');

const server = await serve(serveScript, folder);
const { url } = server;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });

try {
  // Bytes: every response of one first visit, until the offline cache is filled.
  const context = await browser.newContext();
  const page = await context.newPage();
  const bodies = new Map();
  context.on('response', async (response) => {
    if (response.status() !== 200) return;
    const body = await response.body().catch(() => null);
    const path = new URL(response.url()).pathname;
    if (body?.length && !bodies.has(path)) bodies.set(path, body);
  });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('passabanda-ready').length > 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  await context.close();
  let all = 0;
  let fonts = 0;
  console.log('first visit, gzip -9 bytes per file:');
  for (const [path, body] of [...bodies].sort()) {
    const gzip = gzipSync(body, { level: 9 }).length;
    all += gzip;
    if (path.endsWith('.woff2')) fonts += gzip;
    console.log(`  ${path.padEnd(40)} ${String(body.length).padStart(7)} ${String(gzip).padStart(7)}`);
  }
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB (${bytes} bytes)`;
  console.log(`total ${kib(all)} with the fonts, ${kib(all - fonts)} without`);

  // Ready: alternating first visits, each in a fresh context.
  const pages = { page: '', floor: 'floor.html', bare: 'bare.html' };
  const times = { page: [], floor: [], bare: [] };
  for (let run = 0; run < runs; ++run)
    for (const [name, path] of Object.entries(pages)) {
      const visit = await browser.newContext({ serviceWorkers: 'block' });
      const tab = await visit.newPage();
      await tab.goto(url + path, { waitUntil: 'commit' });
      // Asked after the start, so that no script of the bench runs in the page while it starts:
      // the page's mark (the module instantiated, the focus in Text1), the floor's, or the bare
      // page's focus.
      let ready = null;
      while (ready === null) {
        await tab.waitForTimeout(150);
        ready = await tab.evaluate(() => {
          const mark = performance.getEntriesByName('passabanda-ready')[0];
          if (document.activeElement?.tagName !== 'INPUT') return null;
          return mark ? mark.startTime : performance.getEntriesByType('navigation')[0].domInteractive;
        });
      }
      times[name].push(ready);
      await visit.close();
    }
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  const m = Object.fromEntries(Object.entries(times).map(([k, v]) => [k, median(v)]));
  console.log(`ready from navigation, median of ${runs}: page ${m.page.toFixed(1)} ms, floor ${m.floor.toFixed(1)} ms, `
    + `bare ${m.bare.toFixed(1)} ms; page/floor ${(m.page / m.floor).toFixed(2)}, page/bare ${(m.page / m.bare).toFixed(2)}`);

  // A press of Calcola, from the click to the results painted.
  const context2 = await browser.newContext();
  const tab = await context2.newPage();
  await tab.goto(url);
  await tab.waitForFunction(() => performance.getEntriesByName('passabanda-ready').length > 0);
  for (const [name, text] of [['Text1', '20'], ['Text2', '100'], ['Text3', '1000'], ['Text4', '1E-8'], ['Text5', '1E-8']])
    await tab.fill(`#${name}`, text);
  const press = await tab.evaluate(async () => {
    const spans = [];
    for (let i = 0; i < 20; ++i) {
      document.getElementById('Command2').click();
      ['20', '100', '1000', '1E-8', '1E-8'].forEach((t, k) => { document.getElementById(`Text${k + 1}`).value = t; });
      await new Promise(requestAnimationFrame);
      const start = performance.now();
      document.getElementById('Command1').click();
      const handled = performance.now() - start;
      await new Promise(requestAnimationFrame);
      spans.push([handled, performance.now() - start]);
    }
    const median = (k) => spans.map((s) => s[k]).sort((a, b) => a - b)[10];
    return [median(0), median(1)];
  });
  console.log(`Calcola: the click handled (press and writes) in ${press[0].toFixed(2)} ms, `
    + `the next frame with the results at ${press[1].toFixed(1)} ms (median of 20)`);
  await context2.close();
} finally {
  await browser.close();
  server.stop();
  await rm(folder, { recursive: true, force: true });
}
