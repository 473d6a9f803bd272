// The panel's analysis through the module alone, under node and the page's own loader: the
// document for the worked example, the inputs it refuses, Calcola's message, and its time.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { loadPassaBanda } from '../src/module.js';
import { analyse } from '../src/analysis.js';
import { siteFolder } from './site.mjs';

const passaBanda = await loadPassaBanda(await readFile(`${siteFolder}/passabanda_analysis.wasm`));
const worked = ['20', '100', '1000', '1E-8', '1E-8'];
const defaults = {
  series: 2, resistorTolerance: '1', capacitorTolerance: '5', amplitude: '1', singlePole: false,
  gbw: '1', ltspice: false, separator: ',', width: 480,
};

test('the worked example: the E24 parts, the performance, the op-amp and the netlist', () => {
  const answer = analyse(passaBanda, worked, defaults);
  assert.equal(answer.kind, 'panel');
  const d = answer.document;
  assert.deepEqual(d.parts.rows, [
    ['R1', '15,9 kΩ', '16 kΩ', '+0,53 %'],
    ['R2', '837,7 Ω', '820 Ω', '−2,11 %'],
    ['R3', '318,3 kΩ', '330 kΩ', '+3,67 %'],
    ['C1', '10 nF', '10 nF', '0,00 %'],
    ['C2', '10 nF', '10 nF', '0,00 %'],
  ]);
  assert.deepEqual(d.performance.rows.map((row) => row.slice(0, 3)),
    [['fo', '1,00 kHz', '992 Hz'], ['B', '100 Hz', '96,5 Hz'], ['Q', '10,0', '10,3'], ['A', '20,0 dB', '20,3 dB']]);
  assert.deepEqual(d.opAmp.rows.slice(0, 2).map((row) => row[1]), ['1,66 MHz', '362 kHz']);
  assert.equal(d.idealSummary, 'guadagno massimo 20,0 dB a 1,00 kHz; banda a −3 dB da 951 Hz a 1,05 kHz');
  assert.equal(d.plot.viewBox, '0 0 480 344');
  assert.deepEqual(d.plot.curves.map((c) => c.kind), ['ideal', 'series']);
  assert.deepEqual(d.plot.frequency.ticks.filter((t) => t.label).map((t) => [t.at, t.label]),
    [['48', '10 Hz'], ['150', '100 Hz'], ['252', '1 kHz'], ['354', '10 kHz'], ['456', '100 kHz']]);
  assert.equal(d.plot.fo.x, '252');
  for (const line of ['R1 in mid 16000', 'R2 mid 0 820', 'R3 inv out 330000', 'C1 mid out 1e-08',
    'C2 mid inv 1e-08', 'Eopamp out 0 0 inv 1e9', '.meas ac gain MAX vm(out)'])
    assert.ok(d.netlist.split('\n').includes(line), line);
});

test('E96, the single-pole op-amp, LTspice and the point as separator', () => {
  const d = analyse(passaBanda, worked, {
    ...defaults, series: 4, singlePole: true, gbw: '0.5', ltspice: true, separator: '.', width: 300,
  }).document;
  assert.deepEqual(d.parts.rows[0], ['R1', '15.9 kΩ', '15.8 kΩ', '−0.73 %']);
  assert.deepEqual(d.plot.curves.map((c) => c.kind), ['ideal', 'series', 'opamp']);
  assert.equal(d.plot.curves[2].name, 'Serie E96 con l’operazionale a polo singolo, GBW 500 kHz');
  assert.equal(d.plot.width, '300');
  assert.equal(d.plotData.head.length, 7);
  assert.ok(d.netlist.includes('* single-pole op-amp: A0 = 1e+05, GBW = 5e+05 Hz'));
  assert.ok(d.netlist.includes('.meas AC gain MAX mag(V(out))'));
});

test('inputs that are no number it can take are named, each with its hint', () => {
  const answer = analyse(passaBanda, worked, {
    ...defaults, resistorTolerance: '100', capacitorTolerance: '5%', amplitude: '0', singlePole: true, gbw: '',
  });
  assert.equal(answer.kind, 'invalid');
  assert.deepEqual(answer.invalid.map((i) => i.option), ['0', '1', '2', '3']);
  assert.equal(answer.invalid[0].hint, 'Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0,5');
  assert.equal(answer.invalid[2].hint, 'Scrivi un numero maggiore di 0, ad es. 1 o 0,5');
  // The GBW counts only for the single-pole op-amp; a comma tolerance reads with the comma.
  assert.equal(analyse(passaBanda, worked, { ...defaults, resistorTolerance: '0,5', gbw: 'x' }).kind, 'panel');
});

test('entries that Calcola answers with a message give that message', () => {
  assert.deepEqual(analyse(passaBanda, ['60', '100', '1000', '1E-8', '1E-8'], defaults), {
    kind: 'message',
    text: 'Con questi valori di C1 e C2, R2 risulta negativa. Devi cambiare C1 o C2 o entrambe',
  });
});

test('beyond the practical limits the note, with the separator asked; advice beside figures', () => {
  assert.deepEqual(analyse(passaBanda, ['20', '100', '1E9', '1E-8', '1E-8'], defaults), {
    kind: 'note',
    note: 'Analisi non disponibile: i valori escono dai limiti pratici (fo 1,00 GHz, Q 10⁷)',
  });
  assert.deepEqual(analyse(passaBanda, ['20', '100', '1000', '-1E-8', '1E-8'], { ...defaults, separator: '.' }), {
    kind: 'note',
    note: 'Analisi non disponibile: i valori escono dai limiti pratici (fo 1.00 kHz, Q 10.0, C1 −10⁻⁸ F)',
  });
  assert.deepEqual(analyse(passaBanda, worked, defaults).document.advice,
    ['R2 sotto 1 kΩ: l’operazionale deve fornire correnti alte e l’ingresso del filtro carica la sorgente.']);
  const open = analyse(passaBanda, ['46.0205999', '100', '1000', '1E-8', '1E-8'], defaults).document;
  assert.deepEqual(open.parts.rows[1], ['R2', 'aperta', 'aperta', '']);
  assert.match(open.advice[0], /^R2 non necessaria \(aperta\)/);
  assert.ok(!open.netlist.includes('\nR2 '));
});

test('one analysis, Monte Carlo of 10 000 runs included, takes well under 50 ms', () => {
  const times = [];
  for (let i = 0; i < 7; ++i) {
    const start = performance.now();
    analyse(passaBanda, worked, { ...defaults, singlePole: i % 2 === 1 });
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  const median = times[3];
  console.log(`analysis: median ${median.toFixed(1)} ms, slowest ${times[6].toFixed(1)} ms`);
  assert.ok(median < 50, `${median} ms`);
});
