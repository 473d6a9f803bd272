// The start of the page: the window stands, built from the table the page carries, while
// passabanda.wasm is still on its way; a press made before the module is there is answered
// once, when it is, and the focus stays where the person put it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { controls, messages } from './cases.mjs';
import { fill, siteInBrowser, texts } from './site.mjs';

const site = siteInBrowser();
const entries = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5'];
const results = ['Label9', 'Label10', 'Label11', 'Label12', 'Label17'];
const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };
const missingA = messages.find((m) => m.name === 'A missing');

/**
 * An Italian page whose passabanda.wasm is held back until release(). `answers()` counts what
 * the page said since it opened: the announcements, the writes to R1, the dialogs' texts.
 */
async function heldBack() {
  const context = await site.browser.newContext({
    serviceWorkers: 'block', locale: 'it-IT', viewport: { width: 640, height: 420 },
  });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  let release;
  const released = new Promise((go) => { release = go; });
  await page.route('**/passabanda.wasm', async (route) => {
    await released;
    await route.continue();
  });
  await page.addInitScript(() => {
    const said = { announcements: 0, r1: 0, dialogs: [] };
    window.said = said;
    new MutationObserver((records) => {
      for (const { target, addedNodes } of records) {
        if (!addedNodes.length) continue;
        if (target.id === 'Announcer') said.announcements += 1;
        if (target.id === 'Label9') said.r1 += 1;
        for (const node of addedNodes)
          if (node.nodeName === 'DIALOG') said.dialogs.push(node.querySelector('.text').textContent);
      }
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto(site.url, { waitUntil: 'commit' });
  return {
    context, page, problems, release,
    answers: () => page.evaluate(() => window.said),
    isReady: () => page.evaluate(() => performance.getEntriesByName('passabanda-ready').length > 0),
  };
}

test('the window stands before the module: the 42 controls at their places, the focus in Text1', async () => {
  const { context, page, problems, release, isReady } = await heldBack();
  await page.waitForFunction(() => document.activeElement?.id === 'Text1');
  const places = await page.evaluate((names) => names.map((name) => {
    const box = document.getElementById(name)?.getBoundingClientRect();
    return box ? [box.left, box.top, box.width, box.height] : [];
  }), controls.map((c) => c.name));
  // In CSS pixels, the layout units / 15, within a layout unit of the engine's.
  for (const [i, c] of controls.entries()) {
    const far = c.units.map((u) => u / 15).some((at, k) => !(Math.abs(places[i][k] - at) <= 1 / 64));
    assert.ok(!far, `${c.name} at ${places[i]}, not ${c.units}`);
  }
  assert.equal(await isReady(), false, 'the module is held back');
  assert.equal(await page.locator('#Image1 canvas').count(), 0, 'the picture comes with the module');
  release();
  await page.waitForFunction(() => document.querySelector('#Image1 canvas') !== null);
  assert.equal(await isReady(), true);
  assert.deepEqual(problems, []);
  await context.close();
});

// Each: the texts typed, the buttons pressed before the module is there, and then, once it
// is: the results, the entries, the announcements, the dialogs' texts.
const cases = [
  {
    what: 'Calcola on the worked example',
    typed: worked, presses: ['Command1'],
    results: ['159,15E+02', '837,66E+00', '318,31E+03', '', ''], entries: Object.values(worked),
    announcements: 1, r1: 1, dialogs: [],
  },
  {
    what: 'Calcola with A missing',
    typed: Object.fromEntries(entries.map((name, i) => [name, missingA.entries[i]])), presses: ['Command1'],
    results: ['', '', '', '', ''], entries: missingA.entries, announcements: 0, r1: 0, dialogs: [missingA.text],
  },
  {
    what: 'Calcola, then Azzera',
    typed: worked, presses: ['Command1', 'Command2'],
    // Each press heard once: Calcola's results, then Azzera's empty fields.
    results: ['', '', '', '', ''], entries: ['', '', '', '', ''], announcements: 2, r1: 1, dialogs: [],
  },
];

for (const c of cases)
  test(`a press before the module, answered once when it is there: ${c.what}`, async () => {
    const { context, page, problems, release, answers, isReady } = await heldBack();
    await page.waitForFunction(() => document.activeElement?.id === 'Text1');
    await fill(page, c.typed);
    for (const button of c.presses) await page.click(`#${button}`);
    await page.waitForTimeout(150);
    assert.equal(await isReady(), false);
    assert.deepEqual(await texts(page, results), ['', '', '', '', ''], 'nothing answered before the module');
    assert.deepEqual(await answers(), { announcements: 0, r1: 0, dialogs: [] });

    release();
    await page.waitForFunction(() => performance.getEntriesByName('passabanda-ready').length > 0);
    if (c.dialogs.length) {
      await page.getByRole('alertdialog', { name: 'Passa Banda' }).waitFor();
      await page.getByRole('button', { name: 'OK' }).click();
    }
    // Long enough for a second answer or a second announcement to show.
    await page.waitForFunction(() => document.getElementById('Analisi').getAttribute('aria-busy') !== 'true');
    await page.waitForTimeout(300);
    assert.deepEqual(await texts(page, results), c.results);
    assert.deepEqual(await texts(page, entries), c.entries);
    assert.deepEqual(await answers(), { announcements: c.announcements, r1: c.r1, dialogs: c.dialogs });
    assert.equal(await page.evaluate(() => document.activeElement.id), c.presses.at(-1),
      'the focus stays on the button pressed');
    assert.deepEqual(problems, []);
    await context.close();
  });
