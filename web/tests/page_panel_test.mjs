// The panel "Analisi" on the page: the worked example's tables, plot and netlist under an
// Italian browser; the panel kept through a message and cleared by Azzera; the share link,
// the copy and the download; axe-core; a phone.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { workedPanel, workedPanelLine } from './cases.mjs';
import { fill, pressCalcola, ready, screenshot, settled, siteInBrowser, texts } from './site.mjs';

const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };
const entries = Object.keys(worked);
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const italian = { locale: 'it-IT', viewport: { width: 1280, height: 1000 } };

const site = siteInBrowser();

// A table's caption and cells, row by row, as the page shows them.
async function table(page, id) {
  return page.evaluate((id) => {
    const t = document.getElementById(id);
    return {
      caption: t.caption?.textContent,
      rows: [...t.rows].map((r) => [...r.cells].map((c) => c.textContent)),
    };
  }, id);
}

const calcola = (page, entries = worked) => pressCalcola(page, entries);

const panelText = (page) => page.evaluate(() => document.getElementById('Analisi').innerText);

test('the worked example: parts, performance, op-amp, tolerances, plot and netlist', async () => {
  const { page, problems } = await site.open(italian);
  assert.equal(await page.locator('#Analisi').isHidden(), true, 'no panel before Calcola');
  await calcola(page);
  const panel = page.getByRole('region', { name: 'Analisi' });
  await panel.waitFor();

  assert.deepEqual(await table(page, 'Analisi-valori'), {
    caption: workedPanelLine('parts.caption')[0],
    rows: [workedPanelLine('parts.head'), ...workedPanel('parts')],
  });
  assert.deepEqual((await table(page, 'Analisi-prestazioni')).rows.slice(1), workedPanel('performance'));
  assert.deepEqual(await table(page, 'Analisi-operazionale-tabella'), {
    caption: workedPanelLine('opAmp.caption')[0],
    rows: [['Grandezza', 'Valore'], ...workedPanel('opAmp')],
  });
  // The tolerances' model, under their table and describing it.
  const model = page.locator('#Analisi-tolleranze-nota');
  assert.equal(await model.textContent(), workedPanelLine('tolerances.note')[0]);
  assert.equal(await model.isVisible(), true);
  assert.equal(await page.locator('#Analisi-tolleranze').getAttribute('aria-describedby'), 'Analisi-tolleranze-nota');
  assert.equal(await page.locator('#Analisi-operazionale-tabella-nota').isHidden(), true, 'no n.d. to explain');
  assert.deepEqual((await table(page, 'Analisi-tolleranze')).rows.slice(1), workedPanel('tolerances'));
  assert.deepEqual((await table(page, 'Analisi-sensibilita')).rows,
    [workedPanelLine('sensitivities.head'), ...workedPanel('sensitivities')]);

  // The plot: an image named by its summary, two curves in each frame, the decades, fo and
  // the −3 dB points; the same response as a table for screen readers.
  const plot = page.getByRole('img', { name: /guadagno massimo/ });
  assert.equal(await plot.getAttribute('aria-labelledby'), 'Analisi-sintesi');
  assert.deepEqual(await page.locator('#Analisi-sintesi p').allTextContents(),
    workedPanel('summary').map(([line]) => line));
  const marks = await page.evaluate(() => {
    const svg = document.querySelector('#Analisi svg.plot');
    const all = (s) => [...svg.querySelectorAll(s)];
    return {
      viewBox: svg.getAttribute('viewBox'),
      curves: all('path.curve').map((p) => `${p.classList[1]} ${p.dataset.frame}`),
      decades: all('text.plot-label[text-anchor=middle]').map((t) => t.textContent),
      fo: [svg.querySelector('.mark-fo').getAttribute('x1'), svg.querySelector('.mark-label').textContent],
      points: all('circle.mark-point').map((c) => c.querySelector('title').textContent),
      titles: all('.plot-title').map((t) => t.textContent),
      drawnWidth: svg.getBoundingClientRect().width,
      boxWidth: svg.parentElement.clientWidth,
    };
  });
  assert.deepEqual({ ...marks, drawnWidth: undefined, boxWidth: undefined }, {
    viewBox: `0 0 ${marks.boxWidth} 344`,
    curves: ['curve-ideal gain', 'curve-ideal phase', 'curve-series gain', 'curve-series phase'],
    decades: ['10 Hz', '100 Hz', '1 kHz', '10 kHz', '100 kHz'],
    fo: [marks.fo[0], 'fo = 1,00 kHz'],
    points: ['−3 dB a 951 Hz', '−3 dB a 1,05 kHz'],
    titles: ['Guadagno (dB)', 'Fase (°)'],
    drawnWidth: undefined,
    boxWidth: undefined,
  });
  assert.equal(marks.drawnWidth, marks.boxWidth, 'drawn one to one: sharp');
  const data = await table(page, 'Analisi-dati');
  assert.equal(data.caption, 'Dati del grafico');
  assert.equal(data.rows.length, 12);
  assert.deepEqual(data.rows[6], ['1,00 kHz', '20,0 dB', '20,2 dB', '−180,0°', '−189,4°']);
  assert.equal(await page.getByRole('table', { name: 'Dati del grafico' }).count(), 1);

  const netlist = page.getByLabel('Netlist SPICE');
  assert.equal(await netlist.getAttribute('readonly'), '');
  const lines = (await netlist.inputValue()).split('\n');
  for (const line of ['R1 in mid 16000', 'R2 mid 0 820', 'R3 inv out 330000', 'C1 mid out 1e-08',
    'C2 mid inv 1e-08', ".meas ac fo PARAM='sqrt(flow*fhigh)'", '.end'])
    assert.ok(lines.includes(line), line);

  // Beside the window under "Analizza un circuito", and the window where it was.
  const places = await page.evaluate(() => {
    const f = document.getElementById('Form1').getBoundingClientRect();
    const c = document.getElementById('Circuito').getBoundingClientRect();
    const p = document.getElementById('Analisi').getBoundingClientRect();
    return [f.left, f.top, f.width, p.left >= f.right, c.top, p.top >= c.bottom, document.documentElement.scrollWidth <= innerWidth];
  });
  assert.deepEqual(places, [0, 0, 616, true, 8, true, true]);
  assert.deepEqual(await texts(page, ['Label9', 'Label10', 'Label11']), ['159,15E+02', '837,66E+00', '318,31E+03']);
  await screenshot(page, 'page-panel-worked-example');
  await page.locator('#Analisi').screenshot({ path: `${process.env.PASSABANDA_SCREENSHOTS}/page-panel-whole.png` });
  assert.deepEqual(problems, []);
});

test('the panel\'s own inputs: the series, the single-pole op-amp, a text that is no number', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  const series = page.getByLabel('Serie dei valori normalizzati');
  assert.deepEqual(await series.locator('option').allTextContents(), ['E6', 'E12', 'E24', 'E48', 'E96', 'E192']);
  await series.selectOption('E96');
  await settled(page);
  assert.deepEqual((await table(page, 'Analisi-valori')).rows[1], ['R1', '15,9 kΩ', '15,8 kΩ', '−0,73 %']);
  const capacitors = page.getByLabel('Serie dei condensatori');
  assert.equal(await capacitors.inputValue(), 'come scritti');
  await capacitors.selectOption('E3');
  await settled(page);
  assert.equal((await table(page, 'Analisi-valori')).caption, 'Valori normalizzati (E96; condensatori E3)');
  await capacitors.selectOption('come scritti');
  await settled(page);

  await page.getByLabel('a polo singolo').check();
  await page.getByLabel('GBW (MHz)').fill('0,5');
  await page.getByLabel('GBW (MHz)').press('Enter');
  await settled(page);
  await page.waitForFunction(() => document.querySelectorAll('#Analisi path.curve-opamp').length === 2);
  // The summary, and so the plot's name, speaks of the single-pole curve too.
  const opAmpLine = 'Serie E96 con l’operazionale a polo singolo, GBW 500 kHz: guadagno massimo ';
  const lines = await page.locator('#Analisi-sintesi p').allTextContents();
  assert.equal(lines.length, 3);
  assert.ok(lines[2].startsWith(opAmpLine), lines[2]);
  assert.equal(await page.getByRole('img', { name: new RegExp(opAmpLine) }).count(), 1);
  assert.ok((await page.getByLabel('Netlist SPICE').inputValue()).includes('GBW = 500000 Hz'));
  assert.equal((await table(page, 'Analisi-dati')).rows[0].length, 7);

  const before = await panelText(page);
  const tolerance = page.getByLabel('Tolleranza dei resistori (%)');
  await tolerance.fill('cento');
  await tolerance.press('Tab');
  await settled(page);
  assert.equal(await tolerance.getAttribute('aria-invalid'), 'true');
  assert.equal(await page.textContent('#Analisi-tolleranza-r-hint'),
    'Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0,5');
  assert.equal(await panelText(page), before.replace('Tolleranza dei resistori (%)\n',
    'Tolleranza dei resistori (%)\nScrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0,5\n'));
  await tolerance.fill('2');
  await tolerance.press('Tab');
  await settled(page);
  assert.equal(await tolerance.getAttribute('aria-invalid'), null);
  assert.equal((await table(page, 'Analisi-tolleranze')).caption, 'Tolleranze: resistori 2 %, condensatori 5 %');
  assert.deepEqual(problems, []);
});

test('a negative R2 and a message leave the panel as it was; Azzera clears it', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  await page.getByRole('region', { name: 'Analisi' }).waitFor();
  const before = await panelText(page);
  for (const wrong of [{ ...worked, Text1: '60' }, { ...worked, Text4: '' }]) {
    await calcola(page, wrong);
    await page.getByRole('alertdialog').waitFor();
    await page.getByRole('button', { name: 'OK' }).click();
    assert.equal(await panelText(page), before);
  }
  await page.getByRole('button', { name: 'Azzera' }).click();
  assert.equal(await page.locator('#Analisi').isHidden(), true);
  assert.equal(await page.locator('#Analisi td').count(), 0);
  assert.equal(await page.locator('#Analisi svg').count(), 0);
  assert.equal(await page.getByLabel('Netlist SPICE', { exact: true }).inputValue(), '');
  // An option changed while nothing is shown computes nothing.
  await page.evaluate(() => document.getElementById('Analisi-serie').dispatchEvent(new Event('change')));
  assert.equal(await page.locator('#Analisi').isHidden(), true);
  assert.deepEqual(problems, []);
});

test('beyond the practical limits the panel shows its note and no figure of an earlier design', async () => {
  const { page, problems } = await site.open(italian);
  const figures = () => page.evaluate(() => ({
    cells: document.querySelectorAll('#Analisi td').length,
    plots: document.querySelectorAll('#Analisi svg').length,
    netlist: document.getElementById('Analisi-netlist').value,
  }));
  const nothing = { cells: 0, plots: 0, netlist: '' };
  const note = page.locator('#Analisi-nota');
  const tooHigh = { ...worked, Text3: '1E9' };
  const expected = 'Analisi non disponibile: i valori escono dai limiti pratici (fo 1,00 GHz, Q 10⁷)';

  // On a first Calcola, and after a good one.
  await calcola(page, tooHigh);
  assert.equal(await note.textContent(), expected);
  assert.equal(await note.isVisible(), true);
  assert.deepEqual(await figures(), nothing);
  assert.equal(await page.locator('#Analisi-valori').isVisible(), false);
  await calcola(page);
  assert.equal(await note.isVisible(), false);
  assert.deepEqual((await table(page, 'Analisi-valori')).rows[1], ['R1', '15,9 kΩ', '16 kΩ', '+0,53 %']);
  // Advice beside the figures: R2 below 1 kΩ in the worked example.
  assert.match(await page.locator('#Analisi-consigli').innerText(), /^R2 sotto 1 kΩ/);
  await calcola(page, tooHigh);
  assert.equal(await note.textContent(), expected);
  assert.deepEqual(await figures(), nothing);
  assert.equal(await page.locator('#Analisi-grafico, #Analisi svg').count(), 0);
  assert.doesNotMatch(await panelText(page), /15,9 kΩ|kΩ/);

  // In the very task of the press that writes new results the earlier figures are gone.
  await calcola(page);
  await fill(page, { ...worked, Text2: '200' });
  const atPress = await page.evaluate(() => {
    document.getElementById('Command1').click();
    return { label: document.getElementById('Label9').textContent, cells: document.querySelectorAll('#Analisi td').length };
  });
  assert.notEqual(atPress.label, '159,15E+02');
  assert.equal(atPress.cells, 0);
  await settled(page);
  assert.equal((await table(page, 'Analisi-prestazioni')).rows[2][1], '200 Hz');
  assert.equal(await page.locator('#Analisi-consigli li').count(), 0);

  // An input of the panel that is no number, at a new Calcola: its hint and no figures.
  const tolerance = page.getByLabel('Tolleranza dei resistori (%)');
  await tolerance.fill('100');
  await tolerance.press('Tab');
  await settled(page);
  await calcola(page);
  assert.equal(await tolerance.getAttribute('aria-invalid'), 'true');
  assert.deepEqual(await figures(), nothing);
  assert.deepEqual(problems, []);
});

test('the share link carries the five texts and fills the boxes, and nothing runs', async () => {
  const { page, problems } = await site.open(italian);
  await calcola(page);
  const link = page.getByRole('link', { name: 'Collegamento a questo progetto' });
  assert.equal(await link.getAttribute('href'), '#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8');
  // Texts with characters of their own, as Calcola took them: encoded, and read back whole.
  const odd = { Text1: '20', Text2: '1e2', Text3: '1000', Text4: '10E-9', Text5: '1.0E-8' };
  await calcola(page, odd);
  const href = await link.getAttribute('href');
  assert.equal(href, '#A=20&B=1e2&fo=1000&C1=10E-9&C2=1.0E-8');
  const { page: opened, problems: openedProblems } = await site.open({ ...italian });
  const requests = [];
  opened.on('request', (r) => requests.push(r.url()));
  await opened.goto(`${site.url}#A=2%200&B=1%262&fo=%C3%A8&C1=%25&C2=1E-8`);
  await opened.waitForFunction(() => document.activeElement?.id === 'Text1');
  assert.deepEqual(await texts(opened, entries), ['2 0', '1&2', 'è', '%', '1E-8']);
  assert.deepEqual(await texts(opened, ['Label9', 'Label10', 'Label11']), ['', '', '']);
  assert.equal(await opened.locator('#Analisi').isHidden(), true);
  assert.equal(await opened.getByRole('alertdialog').count(), 0);
  assert.ok(requests.every((url) => !url.includes('#') && !url.includes('fo=')), requests.join('\n'));

  // The link of the page itself, opened: the worked example's boxes, Calcola gives its panel.
  await opened.goto(`${site.url}${href}`);
  await opened.waitForFunction(() => document.activeElement?.id === 'Text1');
  assert.deepEqual(await texts(opened, entries), Object.values(odd));
  await opened.getByRole('button', { name: 'Calcola' }).click();
  await settled(opened);
  assert.equal((await table(opened, 'Analisi-valori')).rows[1][2], '16 kΩ');
  // Azzera: the address no longer carries the texts emptied; a reload opens an empty window.
  await opened.getByRole('button', { name: 'Azzera' }).click();
  await opened.waitForFunction(() => location.hash === '');
  assert.equal(opened.url(), site.url);
  await opened.reload();
  await opened.waitForFunction(() => document.activeElement?.id === 'Text1');
  assert.deepEqual(await texts(opened, entries), ['', '', '', '', '']);
  assert.deepEqual([...problems, ...openedProblems], []);
});

test('the netlist copied to the clipboard and downloaded as passabanda.cir', async () => {
  const { context, page, problems } = await site.open(italian);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.url });
  await calcola(page);
  const netlist = await page.getByLabel('Netlist SPICE').inputValue();
  await page.getByRole('button', { name: 'Copia la netlist' }).click();
  await page.getByText('Netlist copiata negli appunti').waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), netlist);

  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: 'Scarica passabanda.cir' }).click(),
  ]);
  assert.equal(download.suggestedFilename(), 'passabanda.cir');
  assert.equal(await readFile(await download.path(), 'utf8'), netlist);

  await page.getByRole('button', { name: 'Copia il collegamento' }).click();
  await page.getByText('Collegamento copiato negli appunti').waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
    `${site.url}#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8`);
  assert.deepEqual(problems, []);
});

test('axe-core finds nothing in the panel, plain and with an input marked', async () => {
  const { page } = await site.open(italian);
  await calcola(page);
  await page.evaluate(axeSource);
  const run = () => page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const result = await axe.run('#Analisi');
    return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))]);
  });
  assert.deepEqual(await run(), []);
  await page.getByLabel('a polo singolo').check();
  await page.getByLabel('Ampiezza d’uscita (V di picco)').fill('-1');
  await page.getByLabel('Ampiezza d’uscita (V di picco)').press('Tab');
  await settled(page);
  assert.deepEqual(await run(), []);
});

test('on a phone the panel lies below the window and fits its width', async () => {
  const { page, problems } = await site.open({
    locale: 'it-IT', viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
  });
  await calcola(page);
  await page.getByRole('region', { name: 'Analisi' }).waitFor();
  const fit = await page.evaluate(() => {
    const f = document.getElementById('Form1').getBoundingClientRect();
    const p = document.getElementById('Analisi').getBoundingClientRect();
    const svg = document.querySelector('#Analisi svg').getBoundingClientRect();
    // The combinations, and a table wider than the panel, scroll sideways in a box of their own.
    const widest = Math.max(...[...document.querySelectorAll('#Analisi table, #Analisi textarea, .panel-combinations')]
      .filter((e) => !e.closest('.spoken-only') && !e.closest('.panel-combinations table') && !e.hidden)
      .map((e) => (e.closest('.panel-scroll') ?? e).getBoundingClientRect().right));
    return {
      below: p.top >= f.bottom - 1,
      inside: p.left >= 0 && p.right <= innerWidth,
      plot: svg.right <= p.right && svg.width > 300,
      tables: widest <= p.right,
      noSideways: document.documentElement.scrollWidth <= innerWidth,
    };
  });
  assert.deepEqual(fit, { below: true, inside: true, plot: true, tables: true, noSideways: true });
  await page.locator('#Analisi').screenshot({ path: `${process.env.PASSABANDA_SCREENSHOTS}/page-panel-phone.png` });
  assert.deepEqual(problems, []);
});

test('F6 takes the keyboard from the window to the panel and back; Tab stays in each', async () => {
  const { page, problems } = await site.open(italian);
  const focused = () => page.evaluate(() => document.activeElement?.id);
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'Circuito-titolo', 'no analysis yet: F6 goes to "Analizza un circuito"');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Circuito-R1');
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'Text1', 'back to the window');
  await calcola(page);
  await page.getByRole('region', { name: 'Analisi' }).waitFor();
  assert.equal(await focused(), 'Command1');
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'Analisi-titolo');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Analisi-serie', 'Tab goes on through the panel');
  await page.keyboard.press('F6');
  assert.equal(await focused(), 'Command1', 'back where the focus was in the window');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'Text2', 'the window keeps its ring');
  assert.deepEqual(problems, []);
});

test('at idle after ready the panel\'s three files come together and stay for offline', async () => {
  const files = ['panel.js', 'panel.css', 'passabanda_analysis.wasm'];
  // Without the worker every file comes from the network, and its timing shows when.
  const alone = await site.open({ ...italian, serviceWorkers: 'block' });
  const timings = await alone.page.waitForFunction((files) => {
    const entries = files.map((f) => performance.getEntriesByName(new URL(f, location.href).href)[0]);
    return entries.every((e) => e?.responseEnd > 0) && entries.map((e) => [e.startTime, e.responseEnd]);
  }, files, { polling: 50 }).then((handle) => handle.jsonValue());
  const readyAt = await alone.page.evaluate(() => performance.getEntriesByName('passabanda-ready')[0].startTime);
  assert.ok(timings.every((t) => t[0] >= readyAt), `after ready: ${JSON.stringify(timings)}, ready ${readyAt}`);
  // In parallel: each request leaves while another is still on its way, which requests sent
  // one after another's end never do. (How close their starts come depends on the machine.)
  const overlaps = timings.every((t, i) => t[0] < Math.max(...timings.filter((_, j) => j !== i).map((u) => u[1])));
  assert.ok(overlaps, `together, not one after another: ${JSON.stringify(timings)}`);
  assert.deepEqual(alone.problems, []);

  const { context, page, problems } = await site.open(italian);
  await page.waitForFunction(async (files) => {
    const cached = await Promise.all(files.map((f) => caches.match(f)));
    return cached.every(Boolean);
  }, files, { polling: 100 });
  // The page's own fetches at idle are over too.
  await page.waitForLoadState('networkidle');
  await context.setOffline(true);
  await page.reload();
  await ready(page);
  await calcola(page);
  assert.equal((await table(page, 'Analisi-valori')).rows[1][2], '16 kΩ', 'from the offline cache, never asked');
  await context.setOffline(false);
  assert.deepEqual(problems, []);
});

test('drawn once out of sight at idle: nothing of it shown, spoken or left, and the first Calcola draws its own design', async () => {
  const { page, problems } = await site.open(italian);
  // The choices are filled in the same task that draws, lays out and blanks the panel.
  await page.waitForFunction(() => document.querySelectorAll('#Analisi select option').length > 0);
  const left = await page.evaluate(() => {
    const panel = document.getElementById('Analisi');
    return {
      hidden: panel.hidden,
      rehearsing: panel.classList.contains('panel-rehearsal'),
      cells: [...panel.querySelectorAll('td')].filter((c) => c.textContent !== '').length,
      plot: panel.querySelector('svg') !== null,
      netlist: panel.querySelector('textarea')?.value,
    };
  });
  assert.deepEqual(left, { hidden: true, rehearsing: false, cells: 0, plot: false, netlist: '' });
  const tree = await page.locator('body').ariaSnapshot();
  assert.doesNotMatch(tree, /Analisi|Prestazioni|Netlist/, 'nothing of the panel in the accessibility tree');
  await calcola(page, { ...worked, Text1: '26' });
  const gain = (await table(page, 'Analisi-prestazioni')).rows.find((row) => row[0] === 'A');
  assert.equal(gain[1], '26,0 dB', 'the design of the press, not the one drawn at idle');
  assert.deepEqual(problems, []);
});

test('offline, the panel comes from the cache once fetched, and says in one line when it never was', async () => {
  // The panel's files are dropped on the way, as by a network that fails: never fetched.
  const dropped = /\/(panel\.js|panel\.css|passabanda_analysis\.wasm)$/;
  const context = await site.browser.newContext(italian);
  await context.route(dropped, (route) => route.abort());
  const page = await context.newPage();
  await page.goto(site.url);
  await ready(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await calcola(page);
  assert.deepEqual(await texts(page, ['Label9']), ['159,15E+02'], 'the window needs no network');
  assert.equal(await page.locator('#Analisi').innerText(),
    'L’analisi non è ancora disponibile offline: apri la pagina una volta con la rete.');
  await page.getByRole('button', { name: 'Azzera' }).click();
  assert.equal(await page.locator('#Analisi').isHidden(), true, 'Azzera clears the line too');
  const problems = [];
  page.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));

  await context.unroute(dropped);
  await context.setOffline(false);
  await calcola(page);
  assert.equal(await page.getByText('non è ancora disponibile offline').count(), 0);
  assert.equal((await table(page, 'Analisi-valori')).rows[1][2], '16 kΩ');
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => document.activeElement?.id === 'Text1');
  await calcola(page);
  assert.equal((await table(page, 'Analisi-valori')).rows[1][2], '16 kΩ', 'from the offline cache');
  await context.setOffline(false);
  assert.deepEqual(problems, []);
});
