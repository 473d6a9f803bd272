// The panel's bench on the page: the op-amps on the market, the supply's choice and what one
// supply adds, all of them following a row of the combinations taken, the supply in the share
// link, the sheet printed on one A4 page holding every item (read back by pdftotext and
// pictured by pdftoppm into the screenshots), the bill of materials read by Python's csv,
// axe-core and the keyboard.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { fill, pressCalcola, screenshotFolder, settled, siteInBrowser } from './site.mjs';

const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const italian = { locale: 'it-IT', viewport: { width: 1280, height: 1000 } };
const site = siteInBrowser();

async function calcola(page) {
  await pressCalcola(page, worked);
  await page.getByRole('region', { name: 'Analisi' }).waitFor();
}

async function singleSupply(page) {
  await page.getByRole('combobox', { name: 'Alimentazione' }).selectOption('singola V');
  await settled(page);
}

const rows = (page, id) => page.evaluate((id) =>
  [...document.getElementById(id).rows].map((r) => [...r.cells].map((c) => c.textContent)), id);

// Every text of the sheet's elements: the title, each cell, each line and step.
const sheetItems = (page) => page.evaluate(() => {
  const sheet = document.getElementById('Foglio');
  return [...sheet.querySelectorAll('h1, h2, caption, th, td, p, li')].map((e) => e.textContent).filter((t) => t);
});

const spaced = (text) => text.replace(/[\s\u00a0\u202f]+/g, ' ').trim();

test('the op-amps on the market, and one supply with its parts, netlist and headroom', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  const opAmps = await rows(page, 'Analisi-commercio');
  assert.ok((await page.locator('#Analisi-commercio caption').textContent()).startsWith('Operazionali in commercio'));
  assert.deepEqual(opAmps[0], ['Operazionale', 'GBW', 'fo', 'B', 'A', 'Slew rate (ne serve 6,23 V/ms)', 'Picco nell’escursione', 'Giudizio', 'Scelta']);
  assert.equal(opAmps[1].at(-2), 'adatto');
  assert.equal(opAmps[1].at(-1), 'Usa');
  assert.ok(opAmps.some((row) => row[1] === 'non indicato'));
  assert.equal(await page.getByLabel('Tensione (V)').inputValue(), '12');
  assert.equal(await page.getByLabel('Carico (kΩ)').isHidden(), true, 'no load on a dual supply');
  assert.equal(await page.locator('#Analisi-alimentazione-tabella').isHidden(), true);

  await singleSupply(page);
  assert.equal(await page.getByLabel('Tensione (V)').inputValue(), '9', 'the single supply starts at 9 V');
  assert.equal(await page.getByLabel('Carico (kΩ)').isVisible(), true);
  assert.deepEqual((await rows(page, 'Analisi-alimentazione-tabella')).map((row) => row.slice(0, 3)), [
    ['Componente', 'Valore', 'Nodi'], ['Rb1', '680 kΩ', 'vcc–ref'], ['Rb2', '680 kΩ', 'ref–massa'],
    ['Cb', '1,5 µF', 'ref–massa'], ['Co', '2,2 µF', 'out–load'], ['RL', '10 kΩ', 'load–massa']]);
  assert.match(await page.locator('#Analisi-margine').textContent(), /^Margine d’uscita: 1 V di picco contro 3 V/);
  assert.ok((await page.getByLabel('Netlist SPICE').inputValue()).includes('\nVcc vcc 0 DC 9\n'));
  // A voltage typed stays when the kind changes back.
  await page.getByLabel('Tensione (V)').fill('5');
  await page.getByLabel('Tensione (V)').press('Tab');
  await settled(page);
  assert.ok((await page.getByLabel('Netlist SPICE').inputValue()).includes('\nVcc vcc 0 DC 5\n'));
  await page.getByLabel('Carico (kΩ)').fill('1');
  await page.getByLabel('Carico (kΩ)').press('Tab');
  await settled(page);
  assert.equal((await rows(page, 'Analisi-alimentazione-tabella'))[4][1], '22 µF');
  await page.getByRole('combobox', { name: 'Alimentazione' }).selectOption('duale ±V');
  await settled(page);
  assert.equal(await page.getByLabel('Tensione (V)').inputValue(), '5');
  assert.deepEqual(problems, []);
});

test('a row taken: the op-amps, the supply and the sheet are its; the link carries the supply', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await singleSupply(page);
  await page.getByLabel('Tensione (V)').fill('5');
  await page.getByLabel('Tensione (V)').press('Tab');
  await settled(page);
  const nearest = await rows(page, 'Analisi-commercio');
  await page.getByRole('button', { name: 'Usa la combinazione 1' }).click();
  await settled(page);
  await page.waitForFunction(() => document.getElementById('Analisi-circuito').textContent.includes('combinazione 1'));
  assert.notDeepEqual(await rows(page, 'Analisi-commercio'), nearest, 'the op-amps in the row\'s circuit');
  // About 2·R3 = 780 kΩ for its R3 of 390 kΩ, not the 680 kΩ of the nearest values' 330 kΩ.
  assert.deepEqual((await rows(page, 'Analisi-alimentazione-tabella'))[1].slice(0, 2), ['Rb1', '750 kΩ']);
  const netlist = await page.getByLabel('Netlist SPICE').inputValue();
  for (const line of ['R3 inv out 390000', 'Vcc vcc 0 DC 5']) assert.ok(netlist.split('\n').includes(line), line);
  const items = (await sheetItems(page)).map(spaced);
  assert.ok(items.includes(spaced('Analisi del progetto della finestra. Circuito analizzato: combinazione 1 '
    + '(16 kΩ, 1 kΩ, 390 kΩ, 10 nF, 6,8 nF).')));
  const parts = await rows(page, 'Analisi-foglio-componenti');
  assert.deepEqual(parts.find((row) => row[0] === 'C2').slice(0, 3), ['C2', '6,8 nF', 'E6']);
  assert.deepEqual(parts.find((row) => row[0] === 'Rb1').slice(0, 2), ['Rb1', '750 kΩ']);

  const href = await page.getByRole('link', { name: 'Collegamento a questo progetto' }).getAttribute('href');
  assert.equal(href, '#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8&alimentazione=singola%20V&tensione=5&riga=1');
  const { page: opened, problems: openedProblems } = await site.open(italian);
  await opened.goto(`${site.url}${href}`);
  await opened.waitForFunction(() => document.activeElement?.id === 'Text1');
  await opened.getByRole('button', { name: 'Calcola' }).click();
  await settled(opened);
  await opened.waitForFunction(() => document.getElementById('Analisi-circuito')?.textContent.includes('combinazione 1'));
  assert.equal(await opened.getByRole('combobox', { name: 'Alimentazione' }).inputValue(), 'singola V');
  assert.equal(await opened.getByLabel('Tensione (V)').inputValue(), '5');
  assert.equal(await opened.getByLabel('Carico (kΩ)').isVisible(), true);
  assert.ok((await opened.getByLabel('Netlist SPICE').inputValue()).includes('\nVcc vcc 0 DC 5\n'));
  assert.deepEqual([...problems, ...openedProblems], []);
});

test('Stampa: one A4 page holding every item of the sheet, pictured', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await singleSupply(page);
  // The sheet's drawing is the circuit built, not the window's picture: the supply's parts
  // and the op-amp's pins numbered for its package, named for a screen reader.
  // (On paper only: the sheet is hidden from the screen and its roles with it.)
  const drawing = page.locator('#Foglio .bench-schematic');
  assert.equal(await drawing.getAttribute('role'), 'img');
  const name = await drawing.getAttribute('aria-label');
  assert.ok(name.startsWith('Schema del circuito: R1, R2, C1, C2 e R3 intorno a U1 '), name);
  assert.ok(name.includes('Rb1, Rb2, Cb e Co per l’alimentazione singola'), name);
  const texts = await page.evaluate(() => [...document.querySelectorAll('#Foglio svg text')].map((t) => t.textContent));
  for (const wanted of ['Rb1', 'Cb', 'Co', 'U1', '+9 V', '4', '8']) assert.ok(texts.some((t) => t.startsWith(wanted)), wanted);
  const items = await sheetItems(page);
  for (const wanted of ['R1', '16 kΩ', 'Rb1', '680 kΩ', 'Cb', 'a film, almeno 16 V', 'ceramico C0G/NP0, almeno 16 V',
    'E24', '1 %', 'U1', 'Cd1', 'vcc–massa', 'Prova al banco'])
    assert.ok(items.includes(wanted), wanted);
  assert.ok(items.some((t) => t.startsWith('Passa Banda: filtro passa banda a reazione multipla')));
  assert.ok(items.some((t) => t.startsWith('Operazionale: ')));
  assert.ok(items.some((t) => t.startsWith('Margine d’uscita: ')));
  assert.ok(items.some((t) => t.includes('X–Y')));
  assert.ok(items.some((t) => t.startsWith('R2 regola fo')));

  await mkdir(screenshotFolder, { recursive: true });
  const pdf = `${screenshotFolder}/bench-sheet.pdf`;
  await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.match(info, /^Pages:\s+1$/m);
  assert.match(info, /^Page size:.*\(A4\)$/m);
  const text = spaced(execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }));
  const plain = spaced(execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }));
  for (const item of items) {
    const wanted = spaced(item);
    assert.ok(text.includes(wanted) || plain.includes(wanted), `the PDF holds "${wanted}"`);
  }
  execFileSync('pdftoppm', ['-png', '-r', '80', '-singlefile', pdf, `${screenshotFolder}/bench-sheet`]);
  // On screen the sheet takes no room.
  assert.equal(await page.locator('#Foglio').isHidden(), true);
  assert.deepEqual(problems, []);
});

test('an op-amp taken with its Usa: the plot, the netlist and the sheet are its, until another is chosen', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  const netlist = () => page.getByLabel('Netlist SPICE').inputValue();
  const choice = page.getByRole('radio', { name: 'TL074 (dal catalogo)' });
  assert.equal(await choice.count(), 0, 'offered once a part is taken');
  const use = page.getByRole('button', { name: 'Usa TL074', exact: true });
  await use.click();
  await settled(page);
  await page.waitForFunction(() => document.getElementById('Analisi-netlist')?.value.includes('U1 TL074'));
  assert.equal(await choice.isChecked(), true);
  assert.equal(await use.getAttribute('aria-pressed'), 'true');
  assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('aria-label')), 'Usa TL074');
  const lines = (await netlist()).split('\n');
  for (const line of ['Eamp amp 0 0 inv 1e+05', 'Eu1b u1b 0 0 u1b 1e+05', 'Eu1c u1c 0 0 u1c 1e+05', 'Eu1d u1d 0 0 u1d 1e+05'])
    assert.ok(lines.includes(line), line);
  assert.ok((await page.locator('.plot-legend').textContent()).includes('Serie E24 con TL074 (a polo singolo, GBW 4,00 MHz)'));
  await mkdir(screenshotFolder, { recursive: true });
  await page.locator('#Analisi .panel-scroll').screenshot({ path: `${screenshotFolder}/page-bench-opamp-taken.png` });
  await page.locator('#Analisi .panel-choice').screenshot({ path: `${screenshotFolder}/page-opamp-choice-taken.png` });
  const items = (await sheetItems(page)).map(spaced);
  assert.ok(items.some((t) => t.startsWith('Operazionale: TL074, scelto nella tabella')));
  assert.ok(items.includes(spaced('U1 TL074 (DIP-14 quadruplo): 1 uscita (out), 2 ingresso − (inv), 3 ingresso + (massa), '
    + '4 V+ (vpos), 11 V− (vneg).')));
  // Back to the ideal op-amp: the sheet names the first suitable part again.
  await page.getByRole('radio', { name: 'ideale' }).check();
  await settled(page);
  await page.waitForFunction(() => !document.getElementById('Analisi-netlist')?.value.includes('U1 TL074'));
  assert.ok((await netlist()).includes('operazionale ideale'));
  assert.ok((await sheetItems(page)).some((t) => t.startsWith('Operazionale: ') && t.includes('il primo adatto')));
  assert.deepEqual(problems, []);
});

// The worked example's sheet with a dual, a single and a quad op-amp on each supply: one A4
// page each, whose text holds the op-amp's pins as its package numbers them, its unused units,
// the supply's parts and the decoupling; pictured into the screenshots.
test('the sheet of TL072, OP07 and TL074 on each supply: the pins, the supply and the decoupling', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await mkdir(screenshotFolder, { recursive: true });
  const cases = [
    { part: 'TL072', supply: 'duale ±V', pins: 'U1 TL072 (DIP-8 doppio): 1 uscita (out), 2 ingresso − (inv), 3 ingresso + (massa), 4 V− (vneg), 8 V+ (vpos).',
      also: ['U1B non usato, inseguitore: 5 ingresso + a massa, 6 ingresso − e 7 uscita uniti.', 'Cd2'] },
    { part: 'TL072', supply: 'singola V', pins: 'U1 TL072 (DIP-8 doppio): 1 uscita (out), 2 ingresso − (inv), 3 ingresso + (ref), 4 V− (massa), 8 V+ (vcc).',
      also: ['U1B non usato, inseguitore: 5 ingresso + a ref, 6 ingresso − e 7 uscita uniti.', 'Rb1', 'Co'] },
    { part: 'OP07', supply: 'duale ±V', pins: 'U1 OP07 (DIP-8 singolo): 2 ingresso − (inv), 3 ingresso + (massa), 4 V− (vneg), 6 uscita (out), 7 V+ (vpos). Piedini 1, 5 e 8 non collegati.',
      also: ['Cd1', 'Cd2'] },
    { part: 'OP07', supply: 'singola V', pins: 'U1 OP07 (DIP-8 singolo): 2 ingresso − (inv), 3 ingresso + (ref), 4 V− (massa), 6 uscita (out), 7 V+ (vcc). Piedini 1, 5 e 8 non collegati.',
      also: ['Rb2', 'Cb'] },
    { part: 'TL074', supply: 'duale ±V', pins: 'U1 TL074 (DIP-14 quadruplo): 1 uscita (out), 2 ingresso − (inv), 3 ingresso + (massa), 4 V+ (vpos), 11 V− (vneg).',
      also: ['U1C non usato, inseguitore: 10 ingresso + a massa, 9 ingresso − e 8 uscita uniti.',
        'U1D non usato, inseguitore: 12 ingresso + a massa, 13 ingresso − e 14 uscita uniti.'] },
    { part: 'TL074', supply: 'singola V', pins: 'U1 TL074 (DIP-14 quadruplo): 1 uscita (out), 2 ingresso − (inv), 3 ingresso + (ref), 4 V+ (vcc), 11 V− (massa).',
      also: ['U1B non usato, inseguitore: 5 ingresso + a ref, 6 ingresso − e 7 uscita uniti.', 'vcc–massa'] },
  ];
  for (const c of cases) {
    await page.getByRole('combobox', { name: 'Alimentazione' }).selectOption(c.supply);
    await settled(page);
    await page.getByRole('button', { name: `Usa ${c.part}`, exact: true }).click();
    await settled(page);
    await page.waitForFunction((part) => document.getElementById('Foglio').textContent.includes(`U1 ${part} (`), c.part);
    const name = `bench-sheet-${c.part}-${c.supply.startsWith('duale') ? 'dual' : 'single'}`;
    const pdf = `${screenshotFolder}/${name}.pdf`;
    await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /^Pages:\s+1$/m, name);
    const text = spaced(execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }));
    for (const wanted of [c.pins, ...c.also]) assert.ok(text.includes(spaced(wanted)), `${name}: "${wanted}"`);
    execFileSync('pdftoppm', ['-png', '-r', '80', '-singlefile', pdf, `${screenshotFolder}/${name}`]);
  }
  assert.deepEqual(problems, []);
});

test('the link keeps the tolerances, the amplitude, the load and the op-amp, and opens them in a fresh page', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await singleSupply(page);
  const typed = { 'Tolleranza dei resistori (%)': '0,1', 'Tolleranza dei condensatori (%)': '2',
    'Ampiezza d’uscita (V di picco)': '0,5', 'Carico (kΩ)': '4,7' };
  for (const [label, text] of Object.entries(typed)) {
    await page.getByLabel(label).fill(text);
    await page.getByLabel(label).press('Tab');
    await settled(page);
  }
  await page.getByRole('button', { name: 'Usa TL074', exact: true }).click();
  await settled(page);
  await page.waitForFunction(() => document.getElementById('Analisi-netlist')?.value.includes('U1 TL074'));
  const netlist = await page.getByLabel('Netlist SPICE').inputValue();
  const tolerances = await rows(page, 'Analisi-tolleranze');
  const href = await page.getByRole('link', { name: 'Collegamento a questo progetto' }).getAttribute('href');
  assert.equal(href, '#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8&alimentazione=singola%20V'
    + '&tolleranza-r=0%2C1&tolleranza-c=2&ampiezza=0%2C5&carico=4%2C7&operazionale=TL074');

  const { page: opened, problems: openedProblems } = await site.open(italian);
  await opened.goto(`${site.url}${href}`);
  await opened.waitForFunction(() => document.activeElement?.id === 'Text1');
  await opened.getByRole('button', { name: 'Calcola' }).click();
  await settled(opened);
  await opened.waitForFunction(() => document.getElementById('Analisi-netlist')?.value.includes('U1 TL074'));
  for (const [label, text] of Object.entries(typed)) assert.equal(await opened.getByLabel(label).inputValue(), text, label);
  assert.equal(await opened.getByRole('radio', { name: 'TL074 (dal catalogo)' }).isChecked(), true);
  assert.equal(await opened.getByLabel('Netlist SPICE').inputValue(), netlist);
  assert.deepEqual(await rows(opened, 'Analisi-tolleranze'), tolerances);
  // The single-pole op-amp of a GBW typed travels too.
  await opened.getByRole('radio', { name: 'a polo singolo' }).check();
  await opened.getByLabel('GBW (MHz)').fill('3');
  await opened.getByLabel('GBW (MHz)').press('Tab');
  await settled(opened);
  const pole = await opened.getByRole('link', { name: 'Collegamento a questo progetto' }).getAttribute('href');
  assert.ok(pole.includes('&gbw=3&') && pole.endsWith('&operazionale=polo'), pole);
  assert.deepEqual([...problems, ...openedProblems], []);
});

test('Distinta base (CSV): one row a part, read by Python\'s csv', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await singleSupply(page);
  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'Distinta base (CSV)' }).click(),
  ]);
  assert.equal(download.suggestedFilename(), 'passabanda_distinta.csv');
  const parsed = JSON.parse(execFileSync('python3', ['-c',
    'import csv, json, sys\nwith open(sys.argv[1], newline="", encoding="utf-8") as f:\n'
    + '    print(json.dumps(list(csv.reader(f))))', await download.path()], { encoding: 'utf8' }));
  const sheet = await rows(page, 'Analisi-foglio-componenti');
  assert.deepEqual(parsed[0], ['Designatore', 'Valore', 'Serie', 'Tolleranza', 'Tipo o dielettrico', 'Nodi', 'Quantità']);
  assert.deepEqual(parsed.slice(1), sheet.slice(1).map((row) => [...row, '1']));
  assert.deepEqual(parsed.slice(1).map((row) => row[0]), ['R1', 'R2', 'C1', 'C2', 'R3', 'Rb1', 'Rb2', 'Cb', 'Co', 'Cd1', 'U1']);
  assert.equal(await page.getByText('Distinta base scaricata in passabanda_distinta.csv').count(), 1);
  assert.deepEqual(problems, []);
});

test('the bench by keyboard, labelled, and axe-core clean on one supply', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await singleSupply(page);
  const reached = new Set();
  await page.locator('#Analisi-titolo').focus();
  for (let i = 0; i < 60; ++i) {
    await page.keyboard.press('Tab');
    reached.add(await page.evaluate(() => {
      const e = document.activeElement;
      return e.matches('button') ? e.textContent.trim() : e.getAttribute('aria-label') ?? e.id;
    }));
  }
  for (const name of ['Analisi-alimentazione', 'Analisi-tensione', 'Analisi-carico', 'Stampa', 'Distinta base (CSV)'])
    assert.ok(reached.has(name), name);
  assert.ok([...reached].some((name) => name.startsWith('Operazionali in commercio')), 'the table\'s scroll box');
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const result = await axe.run('#Analisi');
    return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))]);
  });
  assert.deepEqual(violations, []);
  assert.deepEqual(problems, []);
});

test('on a 360 px phone the bench fits the panel, the op-amps scrolling in their box', async () => {
  const { page, problems } = await site.open({
    locale: 'it-IT', viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
  });
  await calcola(page);
  await singleSupply(page);
  const fit = await page.evaluate(() => {
    const panel = document.getElementById('Analisi').getBoundingClientRect();
    const box = document.querySelector('#Analisi .panel-scroll');
    const parts = ['Analisi-alimentazione-tabella', 'Analisi-tensione', 'Analisi-carico']
      .map((id) => document.getElementById(id).getBoundingClientRect().right);
    return {
      inside: Math.max(box.getBoundingClientRect().right, ...parts) <= panel.right,
      scrolls: box.scrollWidth > box.clientWidth,
      noSideways: document.documentElement.scrollWidth <= innerWidth,
    };
  });
  assert.deepEqual(fit, { inside: true, scrolls: true, noSideways: true });
  // A thumb's sizes: the supply's boxes and the sheet's buttons 44 px at least, 16 px text in
  // the boxes, 14 px in their labels and the op-amps' box.
  const sizes = await page.evaluate(() => {
    const faults = [];
    const font = (e) => Number.parseFloat(getComputedStyle(e).fontSize);
    const controls = ['#Analisi-alimentazione', '#Analisi-tensione', '#Analisi-carico', '#Analisi .panel-group button']
      .flatMap((s) => [...document.querySelectorAll(s)]);
    for (const e of controls) {
      const r = e.getBoundingClientRect();
      if (r.width < 44 || r.height < 44) faults.push(`${e.id || e.textContent}: ${r.width} × ${r.height}`);
      if (e.matches('input, select') && font(e) < 16) faults.push(`${e.id}: ${font(e)} px in a box`);
    }
    for (const e of document.querySelectorAll('#Analisi .panel-field label, #Analisi-commercio :is(caption, th, td), #Analisi-margine'))
      if (font(e) < 14) faults.push(`${e.textContent.slice(0, 20)}: ${font(e)} px`);
    return [controls.length, faults];
  });
  assert.ok(sizes[0] >= 7, 'the supply\'s three controls and the sheet\'s buttons');
  assert.deepEqual(sizes[1], []);
  const group = page.getByRole('region', { name: 'Alimentazione' });
  await group.screenshot({ path: `${screenshotFolder}/page-bench-supply-phone.png` });
  await page.locator('#Analisi .panel-scroll').screenshot({ path: `${screenshotFolder}/page-bench-opamps-phone.png` });
  assert.deepEqual(problems, []);
});
