// The panel's analysis through the module alone, under node and the page's own loader: the
// document for the worked example, the inputs it refuses, Calcola's message, every key of the
// documents against the types analysis.js writes for them, the choices by name, and its time.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { loadPassaBanda } from '../src/module.js';
import { analyse, choices } from '../src/analysis.js';
import { messageOf, workedPanel, workedPanelLine } from './cases.mjs';
import { siteFolder } from './site.mjs';

const passaBanda = await loadPassaBanda(await readFile(`${siteFolder}/passabanda_analysis.wasm`));
const names = choices(passaBanda);
const worked = ['20', '100', '1000', '1E-8', '1E-8'];
const defaults = {
  series: 'E24', capacitors: 'come scritti',
  inputs: { resistorTolerance: '1', capacitorTolerance: '5', amplitude: '1', gbw: '1', supplyVolts: '12', load: '10' },
  singlePole: false, ltspice: false, supply: 'duale ±V', separator: ',', width: 480,
};
const run = (entries, options) => analyse(passaBanda, names, entries, { ...defaults, ...options });
const withInputs = (inputs) => ({ inputs: { ...defaults.inputs, ...inputs } });

// The typedefs of analysis.js: for each, its properties and their types.
const source = await readFile(new URL('../src/analysis.js', import.meta.url), 'utf8');
const types = new Map();
for (const block of source.matchAll(/\/\*\*([\s\S]*?)\*\//g)) {
  const name = block[1].match(/@typedef \{object\} (\w+)/)?.[1];
  if (!name) continue;
  types.set(name, new Map([...block[1].matchAll(/@property \{([^}]+)\} (\w+)/g)].map((m) => [m[2], m[1]])));
}

// Whether `value` is of `type` as written in a typedef; every object's keys exactly its own.
function check(value, type, where) {
  if (type.endsWith('[]')) {
    assert.ok(Array.isArray(value), `${where}: an array`);
    value.forEach((item, i) => check(item, type.slice(0, -2), `${where}[${i}]`));
  } else if (type.startsWith("'")) {
    assert.ok(type.split('|').map((t) => t.slice(1, -1)).includes(value), `${where}: ${value} of ${type}`);
  } else if (['string', 'number', 'boolean'].includes(type)) {
    assert.equal(typeof value, type, where);
  } else {
    const properties = types.get(type);
    assert.ok(properties, `${where}: a type ${type}`);
    assert.deepEqual(Object.keys(value).sort(), [...properties.keys()].sort(), `${where}: the keys of ${type}`);
    for (const [key, keyType] of properties) check(value[key], keyType, `${where}.${key}`);
  }
}

test('the worked example: the E24 parts, the performance, the op-amp and the netlist', () => {
  const d = run(worked, {});
  assert.equal(d.kind, 'panel');
  assert.equal(d.parts.caption, workedPanelLine('parts.caption')[0]);
  assert.deepEqual(d.parts.rows, workedPanel('parts'));
  assert.deepEqual(d.performance.rows, workedPanel('performance'));
  assert.equal(d.opAmp.caption, workedPanelLine('opAmp.caption')[0]);
  assert.deepEqual(d.opAmp.rows, workedPanel('opAmp'));
  assert.equal(d.tolerances.note, workedPanelLine('tolerances.note')[0]);
  assert.deepEqual(d.summary, workedPanel('summary').map(([line]) => line));
  assert.equal(d.plot.viewBox, '0 0 480 344');
  assert.deepEqual(d.plot.curves.map((c) => [c.kind, c.name]), [['ideal', 'Valori calcolati'], ['series', 'Serie E24']]);
  assert.deepEqual(d.plot.frequency.ticks.filter((t) => t.label).map((t) => [t.at, t.label]),
    [[48, '10 Hz'], [150, '100 Hz'], [252, '1 kHz'], [354, '10 kHz'], [456, '100 kHz']]);
  assert.equal(d.plot.fo.x, 252);
  assert.equal(d.plot.frequency.title, 'Frequenza');
  assert.equal(d.plot.band.levelLabel, '−3 dB');
  for (const line of ['R1 in mid 16000', 'R2 mid 0 820', 'R3 inv out 330000', 'C1 mid out 1e-08',
    'C2 mid inv 1e-08', 'Eopamp out 0 0 inv 1e+09', '.meas ac gain MAX vm(out)'])
    assert.ok(d.netlist.split('\n').includes(line), line);
});

test('the best combinations, the nearest values to compare, and a row taken into the panel', () => {
  const d = run(worked, {});
  assert.equal(d.subject, 'Analisi del progetto della finestra');
  assert.equal(d.taken, 0);
  assert.equal(d.circuit, 'Circuito analizzato: valori più vicini (16\u00a0kΩ, 820\u00a0Ω, 330\u00a0kΩ, 10\u00a0nF, 10\u00a0nF)');
  assert.equal(d.combinations.caption, 'Combinazioni migliori (resistori E24, condensatori E6)');
  assert.equal(d.combinations.rows.length, 6);
  assert.deepEqual(d.combinations.rows[0], ['1', '16 kΩ', '1 kΩ', '390 kΩ', '10 nF', '6,8 nF', '+0,74 %', '+0,82 %', '−0,12 dB', '1,34 %']);
  assert.deepEqual(d.combinations.rows[5].slice(0, 6), ['Più vicini', '16 kΩ', '820 Ω', '330 kΩ', '10 nF', '10 nF']);
  assert.deepEqual(d.use.buttons.map((b) => b.row), [1, 2, 3, 4, 5, 0]);
  assert.equal(d.use.text, 'Usa');

  const taken = run(worked, { taken: 1 });
  assert.equal(taken.taken, 1);
  assert.equal(taken.circuit, 'Circuito analizzato: combinazione 1 (16\u00a0kΩ, 1\u00a0kΩ, 390\u00a0kΩ, 10\u00a0nF, 6,8\u00a0nF)');
  assert.deepEqual(taken.combinations, d.combinations);
  assert.equal(taken.parts.caption, 'Valori: Combinazione 1');
  assert.deepEqual(taken.parts.rows.map((row) => row[2]), ['16 kΩ', '1 kΩ', '390 kΩ', '10 nF', '6,8 nF']);
  assert.deepEqual(taken.performance.rows[0], ['fo', '1,00 kHz', '1,01 kHz', '+0,74 %']);
  assert.deepEqual(taken.plot.curves.map((c) => c.name), ['Valori calcolati', 'Combinazione 1']);
  for (const line of ['R2 mid 0 1000', 'R3 inv out 390000', 'C2 mid inv 6.8e-09'])
    assert.ok(taken.netlist.split('\n').includes(line), line);
  assert.notDeepEqual(taken.tolerances.rows, d.tolerances.rows);
  // The row stays the window's design: the same figures asked.
  assert.deepEqual(taken.performance.rows.map((row) => row[1]), d.performance.rows.map((row) => row[1]));
  // A row no longer there takes the nearest values.
  assert.equal(run(worked, { taken: 9 }).taken, 0);
});

test('parts given: their own figures asked, their combinations, each wrong box with its hint', () => {
  const given = run(null, { parts: ['16k', '1k', '390k', '10n', '6,8n'] });
  assert.equal(given.kind, 'panel');
  assert.equal(given.subject, 'Analisi di componenti dati');
  assert.deepEqual(given.parts.rows.map((row) => row[1]), ['16,0 kΩ', '1,00 kΩ', '390,0 kΩ', '10 nF', '6,8 nF']);
  assert.equal(given.parts.head[1], 'Valore dato');
  // Asked what they give: no deviation of their own nearest values.
  assert.deepEqual(given.performance.rows.map((row) => row[3]), ['0,00 %', '0,00 %', '0,00 %', '0,00 dB']);
  assert.deepEqual(given.performance.rows[0].slice(0, 2), ['fo', '1,01 kHz']);
  // Given after a design, the window's entries do not count.
  run(worked, {});
  assert.deepEqual(run(['60', '100', '1000', '1E-8', '1E-8'], { parts: ['16k', '1k', '390k', '10n', '6,8n'] }).parts, given.parts);
  const refused = run(null, { parts: ['4k7', '4,7 F', '', '10n', '0'], ...withInputs({ amplitude: '0' }) });
  assert.equal(refused.kind, 'refused');
  assert.deepEqual(refused.refused.map((r) => r.input), ['amplitude', 'R2', 'R3', 'C2']);
  assert.equal(refused.refused[1].hint, 'R2: scrivi un valore sopra zero, come 4k7, 4,7 kΩ o 4.7E3');
  assert.equal(run(null, { parts: ['1', '1', '1', '1p', '1p'] }).kind, 'note');
});

test('E96, the single-pole op-amp, LTspice and the point as separator', () => {
  const d = run(worked, { series: 'E96', singlePole: true, ...withInputs({ gbw: '0.5' }), ltspice: true, separator: '.', width: 300 });
  assert.deepEqual(d.parts.rows[0], ['R1', '15.9 kΩ', '15.8 kΩ', '−0.73 %']);
  assert.deepEqual(d.plot.curves.map((c) => c.kind), ['ideal', 'series', 'opamp']);
  assert.equal(d.plot.curves[2].name, 'Serie E96 con l’operazionale a polo singolo, GBW 500 kHz');
  assert.equal(d.summary.length, 3);
  assert.ok(d.summary[2].startsWith(`${d.plot.curves[2].name}: guadagno massimo `), d.summary[2]);
  assert.equal(d.plot.width, 300);
  assert.equal(d.plotData.head.length, 7);
  assert.ok(d.netlist.includes('operazionale a un polo: A0 = 100000, GBW = 500000 Hz'));
  assert.ok(d.netlist.includes('* dialetto LTspice non verificato'));
  assert.ok(d.netlist.includes('.meas AC gain MAX mag(V(out))'));
});

test('every key of each document is one its type in analysis.js names, and no key is missing', () => {
  check(names, 'Choices', 'choices');
  check(run(worked, {}), 'PanelDocument', 'panel');
  check(run(worked, { singlePole: true, ltspice: true }), 'PanelDocument', 'panel with the op-amp');
  check(run(worked, { supply: 'singola V' }), 'PanelDocument', 'panel on one supply');
  check(run(worked, { taken: 2 }), 'PanelDocument', 'panel of a row taken');
  check(run(null, { parts: ['16k', '1k', '390k', '10n', '6,8n'] }), 'PanelDocument', 'parts given');
  check(run(worked, { opAmpPart: 1 }), 'PanelDocument', 'panel of a part taken');
  check(run(['60', '100', '1000', '1E-8', '1E-8'], {}), 'MessageDocument', 'message');
  check(run(worked, withInputs({ amplitude: '0' })), 'RefusedDocument', 'refused');
});

test('the choices by name: each series the module offers gives its own parts', () => {
  assert.deepEqual(names.inputs, ['resistorTolerance', 'capacitorTolerance', 'amplitude', 'gbw', 'supplyVolts', 'load']);
  assert.deepEqual(names.supply.names, ['duale ±V', 'singola V']);
  assert.deepEqual(names.supplyVolts, ['12', '9']);
  assert.deepEqual([names.bench.supplyVolts, names.bench.load, names.bench.print, names.bench.bom],
    ['Tensione (V)', 'Carico (kΩ)', 'Stampa', 'Distinta base (CSV)']);
  assert.deepEqual(names.capacitors.names, ['come scritti', 'E3', 'E6', 'E12', 'E24']);
  assert.equal(names.capacitors.names[names.capacitors.chosen], 'come scritti');
  // 22 nF and 9,6 nF: as written under E48, then each capacitor series on its own.
  const typed = ['20', '100', '1000', '2.2E-8', '9.6E-9'];
  const capacitors = { 'come scritti': ['22 nF', '9,6 nF'], E3: ['22 nF', '10 nF'], E6: ['22 nF', '10 nF'],
    E12: ['22 nF', '10 nF'], E24: ['22 nF', '10 nF'] };
  for (const choice of names.capacitors.names) {
    const d = run(typed, { series: 'E48', capacitors: choice });
    assert.deepEqual(d.parts.rows.slice(3).map((row) => row[2]), capacitors[choice], choice);
  }
  // 3,2 nF is nearer 2,2 nF than 4,7 nF in E3, and takes 3,3 nF in E6.
  const between = ['20', '100', '1000', '3.2E-9', '3.2E-9'];
  assert.equal(run(between, { capacitors: 'E3' }).parts.rows[3][2], '2,2 nF');
  assert.equal(run(between, { capacitors: 'E6' }).parts.rows[3][2], '3,3 nF');
  assert.deepEqual(names.series.names, ['E6', 'E12', 'E24', 'E48', 'E96', 'E192']);
  assert.equal(names.series.names[names.series.chosen], 'E24');
  const r1 = { E6: '15 kΩ', E12: '15 kΩ', E24: '16 kΩ', E48: '16,2 kΩ', E96: '15,8 kΩ', E192: '16 kΩ' };
  for (const series of names.series.names) {
    const d = run(worked, { series });
    assert.equal(d.parts.caption, `Valori normalizzati (${series}; condensatori come scritti)`);
    assert.equal(d.parts.rows[0][2], r1[series], series);
  }
});

test('inputs that are no number it can take are named, each with its hint', () => {
  const answer = run(worked, {
    ...withInputs({ resistorTolerance: '100', capacitorTolerance: '5%', amplitude: '0', gbw: '', supplyVolts: '', load: '0' }),
    singlePole: true, supply: 'singola V',
  });
  assert.equal(answer.kind, 'refused');
  assert.deepEqual(answer.refused.map((r) => r.input), names.inputs);
  assert.equal(answer.refused[0].hint, 'Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0,5');
  assert.equal(answer.refused[2].hint, 'Scrivi un numero maggiore di 0, ad es. 1 o 0,5');
  // The GBW counts only for the single-pole op-amp; a comma tolerance reads with the comma.
  assert.equal(run(worked, withInputs({ resistorTolerance: '0,5', gbw: 'x' })).kind, 'panel');
});

test('entries that Calcola answers with a message give that message', () => {
  assert.deepEqual(run(['60', '100', '1000', '1E-8', '1E-8'], {}), {
    kind: 'message',
    message: messageOf('R2 negative'),
  });
});

test('beyond the practical limits the note, with the separator asked; advice beside figures', () => {
  assert.deepEqual(run(['20', '100', '1E9', '1E-8', '1E-8'], {}), {
    kind: 'note',
    note: 'Analisi non disponibile: i valori escono dai limiti pratici (fo 1,00 GHz, Q 10⁷)',
  });
  assert.deepEqual(run(['20', '100', '1E9', '1E-8', '1E-8'], { separator: '.' }), {
    kind: 'note',
    note: 'Analisi non disponibile: i valori escono dai limiti pratici (fo 1.00 GHz, Q 10⁷)',
  });
  assert.deepEqual(run(worked, {}).advice,
    ['R2 sotto 1 kΩ: l’operazionale deve fornire correnti alte e l’ingresso del filtro carica la sorgente.']);
  const open = run(['46.0205999', '100', '1000', '1E-8', '1E-8'], {});
  assert.deepEqual(open.parts.rows[1], ['R2', 'aperta', 'aperta', '']);
  assert.match(open.advice[0], /^R2 non necessaria \(aperta\)/);
  assert.ok(!open.netlist.includes('\nR2 '));
});

test('the op-amps on the market, one supply, the sheet and its bill of materials', () => {
  const dual = run(worked, {});
  assert.ok(dual.opAmps.caption.startsWith('Operazionali in commercio'));
  assert.equal(dual.opAmps.rows[0].at(-1), 'adatto');
  assert.ok(dual.opAmps.rows.some((row) => row.includes('non indicato')));
  assert.deepEqual(dual.supply.rows, []);
  assert.equal(dual.supply.caption, 'Alimentazione duale ±12 V');
  const single = run(worked, { supply: 'singola V', ...withInputs({ supplyVolts: '9', load: '10' }) });
  assert.deepEqual(single.supply.rows.map((row) => row.slice(0, 3)), [
    ['Rb1', '680 kΩ', 'vcc–ref'], ['Rb2', '680 kΩ', 'ref–massa'], ['Cb', '1,5 µF', 'ref–massa'],
    ['Co', '2,2 µF', 'out–load'], ['RL', '10 kΩ', 'load–massa']]);
  assert.match(single.headroom, /^Margine d’uscita: 1 V di picco contro 3 V possibili con \S+ su singola 9 V/);
  for (const line of ['Vcc vcc 0 DC 9', 'Rb1 vcc ref 680000', 'Cb ref 0 1.5e-06', 'Co out load 2.2e-06'])
    assert.ok(single.netlist.split('\n').includes(line), line);
  assert.deepEqual(single.sheet.parts.rows.map((row) => row[0]),
    ['R1', 'R2', 'C1', 'C2', 'R3', 'Rb1', 'Rb2', 'Cb', 'Co', 'Cd1', 'U1']);
  assert.deepEqual(single.sheet.parts.rows[2], ['C1', '10 nF', 'come scritti', '5 %', 'ceramico C0G/NP0, almeno 16 V', 'mid–out']);
  assert.deepEqual(single.sheet.parts.rows[8], ['Co', '2,2 µF', 'E6', '5 %', 'a film, almeno 16 V', 'out–load']);
  assert.equal(single.sheet.procedure.length, 4);
  assert.ok(single.sheet.drawing.startsWith('<svg '), single.sheet.drawing.slice(0, 40));
  // Its texts whole across the module: "Ω" and "µ" as written.
  for (const text of ['Rb1', '680 kΩ', 'Cb', '1,5 µF', '+9 V']) assert.ok(single.sheet.drawing.includes(`>${text}<`), text);
  assert.ok(single.sheet.drawingName.startsWith('Schema del circuito: R1, R2, C1, C2 e R3 intorno a U1 '));
  const lines = single.bom.split('\r\n');
  assert.equal(lines[0], 'Designatore,Valore,Serie,Tolleranza,Tipo o dielettrico,Nodi,Quantità');
  assert.equal(lines[1], 'R1,16 kΩ,E24,1 %,a film metallico,in–mid,1');
  assert.equal(lines[8], 'Cb,"1,5 µF",E6,5 %,"a film, almeno 16 V",ref–massa,1');
  assert.equal(lines.length, 13);
  assert.equal(lines[12], '');
});

test('an op-amp of the market taken: its model, its pins and its name in every file', () => {
  const d = run(worked, {});
  const row = d.opAmps.rows.findIndex((cells) => cells[0] === 'TL074');
  const { part, label } = d.opAmpsUse.buttons[row];
  assert.equal(label, 'Usa TL074');
  assert.deepEqual([d.opAmpsUse.head, d.opAmpsUse.text, d.opAmpsUse.taken], ['Scelta', 'Usa', 0]);
  const quad = run(worked, { opAmpPart: part });
  assert.equal(quad.opAmpsUse.taken, part);
  assert.equal(names.opAmps[quad.opAmpsUse.taken - 1], 'TL074');
  assert.equal(quad.plot.curves[2].name, 'Serie E24 con TL074 (a polo singolo, GBW 4,00 MHz)');
  for (const line of ['Eamp amp 0 0 inv 1e+05', 'Eu1b u1b 0 0 u1b 1e+05', 'Eu1d u1d 0 0 u1d 1e+05'])
    assert.ok(quad.netlist.split('\n').includes(line), line);
  assert.ok(quad.sheet.lines.includes('U1 TL074 (DIP-14 quadruplo): 1 uscita (out), 2 ingresso − (inv), '
    + '3 ingresso + (massa), 4 V+ (vpos), 11 V− (vneg).'));
  assert.ok(quad.sheet.drawing.includes('>TL074<'));
  assert.equal(quad.bom.split('\r\n').at(-2).split(',').slice(0, 5).join(','), 'U1,TL074,,,operazionale DIP-14 quadruplo');
});

test('an index the page can never send stops the module', () => {
  const e = passaBanda.exports;
  const parts = run(worked, {}).opAmpsUse.buttons.length;
  assert.throws(() => e.pb_analysis_entry(5, 1), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analysis_input(names.inputs.length, 1), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analysis_part(5, 1), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analysis_take(2, 0), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analysis_opamp(parts + 1), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analyse(names.series.names.length, 0, 0, 0, 0, 44, 480), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analyse(2, names.capacitors.names.length, 0, 0, 0, 44, 480), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analyse(2, 0, 2, 0, 0, 44, 480), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analyse(2, 0, 0, 2, 0, 44, 480), WebAssembly.RuntimeError);
  assert.throws(() => e.pb_analyse(2, 0, 0, 0, names.supply.names.length, 44, 480), WebAssembly.RuntimeError);
});

test('one analysis, Monte Carlo of 10 000 runs included, takes well under 50 ms', async () => {
  // A module of its own: the traps above leave the first one's state unknown.
  const fresh = await loadPassaBanda(await readFile(`${siteFolder}/passabanda_analysis.wasm`));
  const times = [];
  for (let i = 0; i < 7; ++i) {
    const start = performance.now();
    analyse(fresh, names, worked, { ...defaults, singlePole: i % 2 === 1 });
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  const median = times[3];
  console.log(`analysis: median ${median.toFixed(1)} ms, slowest ${times[6].toFixed(1)} ms`);
  assert.ok(median < 50, `${median} ms`);
});
