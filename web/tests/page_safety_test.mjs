// Installable, offline and safe: the manifest, the service worker's cache, a reload offline,
// the strict CSP, nothing from other origins, nothing stored, no console error, axe-core.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { fill, ready, siteInBrowser, texts } from './site.mjs';

const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const site = siteInBrowser();
const policy = (await readFile(new URL('../src/content_security_policy.txt', import.meta.url), 'utf8'))
  .split('\n').map((line) => line.trim()).filter((line) => line !== '');

test('the manifest: Passa Banda, Italian, standalone, the three icons', async () => {
  const { page } = await site.open();
  const manifest = await page.evaluate(async () => {
    const href = document.querySelector('link[rel=manifest]').href;
    const m = await (await fetch(href)).json();
    const icons = await Promise.all(m.icons.map(async (i) => {
      const bitmap = await createImageBitmap(await (await fetch(new URL(i.src, href))).blob());
      return [i.sizes, `${bitmap.width}x${bitmap.height}`];
    }));
    return { name: m.name, lang: m.lang, display: m.display, icons };
  });
  assert.deepEqual(manifest, {
    name: 'Passa Banda', lang: 'it', display: 'standalone',
    icons: [['32x32', '32x32'], ['192x192', '192x192'], ['512x512', '512x512']],
  });
});

test('offline after one visit: the reload and the worked example still work', async () => {
  const { context, page, problems } = await site.open();
  const cache = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return caches.keys();
  });
  // One cache, named after the version and a digest of the site's files.
  assert.equal(cache.length, 1);
  assert.match(cache[0], /^passabanda-1\.0\.0\.0-[0-9a-f]{12}$/);
  // The visit is over when the files fetched at idle are in and kept.
  await page.waitForFunction(async () => {
    const files = ['panel.js', 'panel.css', 'passabanda_analysis.wasm'];
    return (await Promise.all(files.map((f) => caches.match(f)))).every(Boolean);
  }, null, { polling: 100 });
  await page.waitForLoadState('networkidle');
  await context.setOffline(true);
  await page.reload();
  await ready(page);
  await fill(page, worked);
  await page.click('#Command1');
  assert.deepEqual(await texts(page, ['Label9', 'Label10', 'Label11']), ['159.15E+02', '837.66E+00', '318.31E+03']);
  await context.setOffline(false);
  assert.deepEqual(problems, []);
});

test('the CSP header and its meta form; nothing stored, nothing from elsewhere', async () => {
  const { context, page, problems } = await site.open();
  const response = await page.request.get(site.url);
  // The one policy: every directive strict, the header all of it, the meta element all but the
  // directive a meta element cannot carry.
  assert.deepEqual(policy, [
    "default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'", "img-src 'self'",
    "font-src 'self'", "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'",
    "object-src 'none'", "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'",
  ]);
  const header = response.headers()['content-security-policy'];
  assert.deepEqual(header.split('; '), policy);
  const meta = await page.getAttribute('meta[http-equiv=Content-Security-Policy]', 'content');
  assert.deepEqual(meta.split('; '), policy.filter((d) => !d.startsWith('frame-ancestors ')));
  await fill(page, worked);
  await page.click('#Command1');
  await page.click('#Command3');
  const stored = await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]);
  assert.deepEqual(stored, ['', 0, 0]);
  assert.deepEqual(await context.cookies(), []);
  assert.deepEqual(problems, []);
});

test('axe-core finds nothing but the table\'s own black on blue', async () => {
  const { page } = await site.open();
  await fill(page, worked);
  await page.click('#Command1');
  await page.evaluate(axeSource);
  const run = async () => page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const result = await axe.run(document);
    return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))]);
  });
  // Command4 is black on blue (0, 0, 255) in the window's own table: 2.44 : 1, below 4.5 : 1.
  const allowed = [['color-contrast', ['#Command4']]];
  const found = await run();
  assert.deepEqual(found, allowed, JSON.stringify(found));
  await page.click('#Command4');
  await page.fill('#Text1', '');
  await page.click('#Command1');
  await page.getByRole('alertdialog').waitFor();
  const open = await run();
  assert.deepEqual(open, [], JSON.stringify(open));
});
