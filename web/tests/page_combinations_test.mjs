// The panel's combinations and "Analizza un circuito" on the page: a row taken into the rest of
// the panel, parts given analysed without any Calcola and only then fetched, the wrong boxes
// with their hints, the share link that carries the panel's choices and runs nothing, the
// keyboard, axe-core and a phone.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { fill, pressCalcola, screenshot, settled, siteInBrowser } from './site.mjs';

const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const italian = { locale: 'it-IT', viewport: { width: 1280, height: 1000 } };
const phone = { locale: 'it-IT', viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const bestParts = { R1: '16k', R2: '1k', R3: '390k', C1: '10n', C2: '6,8n' };

const site = siteInBrowser();

const calcola = (page) => pressCalcola(page, worked);

async function analizza(page, parts) {
  for (const [name, text] of Object.entries(parts)) await page.fill(`#Circuito-${name}`, text);
  await page.getByRole('button', { name: 'Analizza' }).click();
  await settled(page);
}

// A table's cells, row by row, as the page shows them.
const rows = (page, id) => page.evaluate((id) =>
  [...document.getElementById(id).rows].map((r) => [...r.cells].map((c) => c.textContent)), id);
const netlistLines = async (page) => (await page.getByLabel('Netlist SPICE').inputValue()).split('\n');

test('the best combinations beside the nearest values, and a row taken into the panel', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  const combinations = page.getByRole('table', { name: /^Combinazioni migliori/ });
  assert.equal(await combinations.locator('caption').textContent(), 'Combinazioni migliori (resistori E24, condensatori E6)');
  const table = await rows(page, 'Analisi-combinazioni');
  assert.deepEqual(table[0], ['Riga', 'R1', 'R2', 'R3', 'C1', 'C2', 'fo', 'B', 'A', 'Peggiore', 'Scelta']);
  assert.deepEqual(table[1], ['1', '16 kΩ', '1 kΩ', '390 kΩ', '10 nF', '6,8 nF', '+0,74 %', '+0,82 %', '−0,12 dB', '1,34 %', 'Usa']);
  assert.deepEqual(table[6].slice(0, 10), ['Più vicini', '16 kΩ', '820 Ω', '330 kΩ', '10 nF', '10 nF', '−0,80 %', '−3,54 %', '+0,27 dB', '3,54 %']);
  assert.equal(await page.textContent('#Analisi-soggetto'), 'Analisi del progetto della finestra');
  const nearest = page.getByRole('button', { name: 'Usa i valori più vicini' });
  assert.equal(await nearest.getAttribute('aria-pressed'), 'true');

  const use = page.getByRole('button', { name: 'Usa la combinazione 1' });
  await use.click();
  await settled(page);
  await page.waitForFunction(() => document.getElementById('Analisi-circuito').textContent.includes('combinazione 1'));
  assert.equal(await page.textContent('#Analisi-circuito'),
    'Circuito analizzato: combinazione 1 (16\u00a0kΩ, 1\u00a0kΩ, 390\u00a0kΩ, 10\u00a0nF, 6,8\u00a0nF)');
  assert.equal(await use.getAttribute('aria-pressed'), 'true');
  assert.equal(await nearest.getAttribute('aria-pressed'), 'false');
  assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'Usa la combinazione 1',
    'the focus stays on the button pressed');
  assert.deepEqual((await rows(page, 'Analisi-valori')).map((row) => row[2]).slice(1),
    ['16 kΩ', '1 kΩ', '390 kΩ', '10 nF', '6,8 nF']);
  assert.deepEqual((await rows(page, 'Analisi-prestazioni'))[1], ['fo', '1,00 kHz', '1,01 kHz', '+0,74 %']);
  const lines = await netlistLines(page);
  for (const line of ['R2 mid 0 1000', 'R3 inv out 390000', 'C2 mid inv 6.8e-09']) assert.ok(lines.includes(line), line);
  assert.deepEqual(await page.locator('.plot-legend li').allTextContents(), ['Valori calcolati', 'Combinazione 1']);
  assert.equal(await page.getByRole('link', { name: 'Collegamento a questo progetto' }).getAttribute('href'),
    '#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8&riga=1');
  // The same design: the window's texts and results untouched; a new Calcola starts again from the nearest values.
  assert.equal(await page.inputValue('#Text2'), '100');
  await page.getByRole('button', { name: 'Calcola' }).click();
  await settled(page);
  assert.equal(await page.getByRole('button', { name: 'Usa i valori più vicini' }).getAttribute('aria-pressed'), 'true');
  await screenshot(page, 'page-combinations');
  await page.locator('#Pannello').screenshot({ path: `${process.env.PASSABANDA_SCREENSHOTS}/page-combinations-panel.png` });
  assert.deepEqual(problems, []);
});

test('"Analizza un circuito" from the start: by keyboard, its own heading', async () => {
  const { page, problems } = await site.open(italian);
  assert.equal(await page.getByRole('region', { name: 'Analizza un circuito' }).isVisible(), true);
  assert.equal(await page.locator('#Analisi').isHidden(), true);

  // By keyboard alone: F6 to the form, Tab through its boxes, Enter on Analizza.
  await page.keyboard.press('F6');
  for (const name of Object.keys(bestParts)) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), `Circuito-${name}`);
    await page.keyboard.type(bestParts[name]);
  }
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.getByRole('region', { name: 'Analisi' }).waitFor();
  await settled(page);
  assert.equal(await page.textContent('#Analisi-soggetto'), 'Analisi di componenti dati');
  assert.deepEqual((await rows(page, 'Analisi-prestazioni')).slice(1).map((row) => row.slice(1)), [
    ['1,01 kHz', '1,01 kHz', '0,00 %'], ['101 Hz', '101 Hz', '0,00 %'], ['9,99', '9,99', '0,00 %'],
    ['19,9 dB', '19,9 dB', '0,00 dB'],
  ]);
  assert.equal((await rows(page, 'Analisi-valori'))[0][1], 'Valore dato');
  assert.ok((await netlistLines(page)).includes('R3 inv out 390000'));
  // The window has no part in it.
  assert.deepEqual(await page.evaluate(() => ['Text1', 'Label9'].map((id) => document.getElementById(id).value ?? document.getElementById(id).textContent)), ['', '']);
  assert.equal(await page.getByRole('link', { name: 'Collegamento a questo progetto' }).getAttribute('href'),
    '#pR1=16k&pR2=1k&pR3=390k&pC1=10n&pC2=6%2C8n');

  // A box it cannot read: its hint, marked, the others not.
  await analizza(page, { R2: '1,2,3', C1: '10 Ω' });
  assert.equal(await page.locator('#Circuito-R2').getAttribute('aria-invalid'), 'true');
  assert.equal(await page.textContent('#Circuito-R2-hint'), 'R2: scrivi un valore sopra zero, come 4k7, 4,7 kΩ o 4.7E3');
  assert.equal(await page.textContent('#Circuito-C1-hint'), 'C1: scrivi un valore sopra zero, come 4n7, 4,7 nF o 4.7E-9');
  assert.equal(await page.locator('#Circuito-R1').getAttribute('aria-invalid'), null);
  await analizza(page, { R2: '1k', C1: '10n' });
  assert.equal(await page.textContent('#Circuito-R2-hint'), '');
  assert.equal(await page.textContent('#Analisi-soggetto'), 'Analisi di componenti dati');
  assert.deepEqual(problems, []);
});

test('the share link carries the choices, parts and row; opened, it restores them and runs nothing', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await page.getByLabel('Serie dei valori normalizzati').selectOption('E12');
  await settled(page);
  await page.getByLabel('Serie dei condensatori').selectOption('E12');
  await settled(page);
  await page.getByRole('button', { name: 'Usa la combinazione 2' }).click();
  await settled(page);
  const link = page.getByRole('link', { name: 'Collegamento a questo progetto' });
  await page.waitForFunction(() => document.getElementById('Analisi-collegamento').getAttribute('href')?.includes('riga=2'));
  const href = await link.getAttribute('href');
  assert.equal(href, '#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8&serie=E12&condensatori=E12&riga=2');
  const circuit = await page.textContent('#Analisi-circuito');

  const { page: opened, problems: openedProblems } = await site.open(italian);
  const requests = [];
  opened.on('request', (r) => requests.push(r.url()));
  await opened.goto(`${site.url}${href}&pR1=4k7&pC2=2%2C2n`);
  await opened.waitForFunction(() => document.activeElement?.id === 'Text1');
  await opened.waitForTimeout(300);
  assert.equal(await opened.inputValue('#Text3'), '1000');
  assert.equal(await opened.inputValue('#Circuito-R1'), '4k7');
  assert.equal(await opened.inputValue('#Circuito-C2'), '2,2n');
  assert.equal(await opened.locator('#Analisi').isHidden(), true, 'nothing analysed');
  // The panel's files come at idle as on any visit; the link's choices go nowhere.
  assert.ok(requests.every((path) => !path.includes('riga') && !path.includes('pR1')));
  // Calcola then analyses with the link's series and row.
  await opened.getByRole('button', { name: 'Calcola' }).click();
  await settled(opened);
  await opened.waitForFunction((text) => document.getElementById('Analisi-circuito')?.textContent === text, circuit);
  assert.equal(await opened.getByLabel('Serie dei valori normalizzati').inputValue(), 'E12');
  assert.equal(await opened.getByLabel('Serie dei condensatori').inputValue(), 'E12');
  assert.deepEqual([...problems, ...openedProblems], []);
});

test('axe-core finds nothing in the form at the start, nor in the panel of a row taken or of parts given', async () => {
  const { page } = await site.open(italian);
  await page.evaluate(axeSource);
  const run = (where) => page.evaluate(async (where) => {
    // eslint-disable-next-line no-undef
    const result = await axe.run(where);
    return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))]);
  }, where);
  assert.deepEqual(await run('#Circuito'), []);
  await calcola(page);
  await page.getByRole('button', { name: 'Usa la combinazione 3' }).click();
  await settled(page);
  assert.deepEqual(await run('#Pannello'), []);
  await analizza(page, { ...bestParts, R3: 'x' });
  assert.deepEqual(await run('#Pannello'), []);
});

test('on a phone the form and the combinations fit the width, the table scrolling in its own box', async () => {
  const { page, problems } = await site.open(phone);
  const fits = () => page.evaluate(() => {
    const form = document.getElementById('Circuito').getBoundingClientRect();
    const boxes = [...document.querySelectorAll('#Circuito input, #Circuito button')].map((e) => e.getBoundingClientRect());
    const group = document.querySelector('.panel-combinations')?.getBoundingClientRect();
    return {
      form: form.left >= 0 && form.right <= innerWidth && boxes.every((b) => b.right <= form.right),
      combinations: !group || (group.left >= 0 && group.right <= innerWidth),
      noSideways: document.documentElement.scrollWidth <= innerWidth,
    };
  });
  assert.deepEqual(await fits(), { form: true, combinations: true, noSideways: true });
  await calcola(page);
  assert.deepEqual(await fits(), { form: true, combinations: true, noSideways: true });
  // The row's button can be reached and pressed sideways.
  const use = page.getByRole('button', { name: 'Usa la combinazione 1' });
  await use.scrollIntoViewIfNeeded();
  await use.tap();
  await settled(page);
  await page.waitForFunction(() => document.getElementById('Analisi-circuito').textContent.includes('combinazione 1'));
  await page.locator('#Pannello').screenshot({ path: `${process.env.PASSABANDA_SCREENSHOTS}/page-combinations-phone.png` });
  assert.deepEqual(problems, []);
});
