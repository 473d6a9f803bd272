// The panel's analysis through the module alone, under node and the page's own loader: the
// document for the worked example, the inputs it refuses, Calcola's message, and its time.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { loadPassaBanda } from '../src/module.js';
import { analyse } from '../src/analysis.js';
import { messageOf, workedPanel, workedPanelLine } from './cases.mjs';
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
  assert.deepEqual(d.parts.rows, workedPanel('parts'));
  assert.deepEqual(d.performance.rows, workedPanel('performance'));
  assert.deepEqual(d.opAmp.rows, workedPanel('opAmp'));
  assert.equal(d.idealSummary, workedPanelLine('idealSummary')[0]);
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
    text: messageOf('R2 negative'),
  });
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
