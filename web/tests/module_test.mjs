// The module alone under node, through the page's loader: the table it exports, a press of
// each button, the pictures, the arguments it refuses, and that it asks nothing of the system
// but three quiet calls.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { loadPassaBanda } from '../src/module.js';
import { controls, messages } from './cases.mjs';
import { siteFolder } from './site.mjs';

const bytes = await readFile(`${siteFolder}/passabanda.wasm`);
const passaBanda = await loadPassaBanda(bytes);
const row = Object.fromEntries(passaBanda.controls().map((c) => [c.name, c.row]));
const worked = ['20', '100', '1000', '1E-8', '1E-8'];

test('imports only the three WASI calls, which the loader answers quietly', () => {
  const imports = WebAssembly.Module.imports(new WebAssembly.Module(bytes)).map((i) => i.name);
  assert.deepEqual(imports.sort(), ['fd_close', 'fd_seek', 'fd_write']);
});

test('the table: the 42 controls of the golden table, the caption, the form colour and client area', () => {
  const table = passaBanda.controls();
  const hex = (colour) => `#${colour.toString(16).padStart(6, '0').toUpperCase()}`;
  assert.deepEqual(table.map((c) => ({
    name: c.name, kind: c.kind, units: [c.rect.left, c.rect.top, c.rect.width, c.rect.height],
    caption: c.caption, back: c.back === null ? '-' : hex(c.back), points: c.font.points,
    bold: c.font.bold, align: c.align, border: c.border,
  })), controls);
  assert.deepEqual(table.map((c) => c.row), [...controls.keys()]);
  assert.equal(passaBanda.title, 'Passa Banda');
  assert.equal(passaBanda.formColour, 0xc0c0ff);
  assert.deepEqual(passaBanda.formRect, { left: 1935, top: 1245, width: 9240, height: 6060 });
  // All that a control carries, the golden table's fields and the rest, for the picture.
  assert.deepEqual(table.at(-1), {
    row: 41, name: 'Image1', kind: 'picture', tabStop: false,
    rect: { left: 120, top: 2280, width: 6345, height: 2865 }, caption: '', back: null,
    font: { points: 0, bold: false, face: 'sansSerif' }, align: 'left', border: 'sunken',
    accessible: {
      name: 'Schema del filtro', description: table.at(-1).accessible.description, label: null, result: null,
    },
  });
});

// The enumerations cross by name: each name against controls known to carry it.
test('the table names kinds, faces, alignments, borders and tab stops', () => {
  const controls = passaBanda.controls();
  const of = (name) => controls[row[name]];
  for (const [name, kind, align, border] of [
    ['Label1', 'label', 'left', 'none'], ['Label7(0)', 'label', 'centre', 'none'],
    ['Label9', 'label', 'right', 'single'], ['Text1', 'entry', 'right', 'single'],
    ['Command1', 'button', 'centre', 'none'], ['Image1', 'picture', 'left', 'sunken'],
  ]) assert.deepEqual([of(name).kind, of(name).align, of(name).border], [kind, align, border], name);
  assert.deepEqual(controls.filter((c) => c.font.face === 'withOmega').map((c) => c.name),
    ['Label8(11)', 'Label8(12)', 'Label8(13)']);
  assert.deepEqual(controls.filter((c) => c.tabStop).map((c) => c.name),
    ['Text1', 'Text3', 'Text4', 'Text5', 'Command1', 'Command2', 'Command3', 'Command4', 'Text2']);
  assert.deepEqual(passaBanda.entryBoxes.map((r) => controls[r].name), ['Text1', 'Text2', 'Text3', 'Text4', 'Text5']);
  assert.deepEqual(controls.map((c) => c.row), [...controls.keys()]);
  assert.deepEqual(of('Label9').accessible.result, { symbol: 'R1', unit: 'ohm' });
});

// The page carries the table in its data block and builds the window from it before the
// module is there: the same document, the same values.
test('the page\'s control table is the module\'s document', async () => {
  const page = await readFile(`${siteFolder}/index.html`, 'utf8');
  const blocks = [...page.matchAll(/<script type="application\/json" id="ControlTable">([^<]*)<\/script>/g)];
  assert.equal(blocks.length, 1);
  const document = passaBanda.tableDocument();
  assert.deepEqual(JSON.parse(blocks[0][1]), JSON.parse(document));
  assert.equal(blocks[0][1], document.replaceAll('<', '\\u003c'));
  // Given the page's table, the module serves the presses without writing its own.
  const fresh = await loadPassaBanda(bytes, JSON.parse(blocks[0][1]));
  fresh.exports = { ...fresh.exports, pb_control_table: () => assert.fail('the table asked of the module') };
  assert.deepEqual(fresh.press(row.Command1, worked, '.'), passaBanda.press(row.Command1, worked, '.'));
  assert.equal(fresh.title, 'Passa Banda');
});

test('the accessible texts name the entry boxes by their caption labels', () => {
  const rows = passaBanda.accessibleTexts();
  const text1 = rows.find((r) => r.row === row.Text1);
  assert.equal(text1.label, row['Label7(0)']);
  assert.equal(rows.filter((r) => r.result).length, 5);
});

test('presses answer as the Form1 layer does', () => {
  const cases = [
    ['Command1', worked, '.', { kind: 'writes', texts: ['159.15E+02', '837.66E+00', '318.31E+03'] }],
    ['Command1', worked, ',', { kind: 'writes', texts: ['159,15E+02', '837,66E+00', '318,31E+03'] }],
    ['Command4', ['', '', '1000', '', ''], '.', { kind: 'writes', texts: ['100E-10', '120E-10'] }],
    ['Command2', worked, '.', { kind: 'writes', texts: ['', '', '', '', '', '', '', ''] }],
    ...messages.map((m) => [m.button, m.entries, ',', { kind: 'message', text: m.text }]),
    ['Command3', worked, '.', { kind: 'end' }],
    ['Label1', worked, '.', { kind: 'writes', texts: [] }],
  ];
  for (const [button, entries, separator, expected] of cases) {
    const answer = passaBanda.press(row[button], entries, separator);
    assert.equal(answer.kind, expected.kind, button);
    if (answer.kind === 'writes') assert.deepEqual(answer.writes.map((w) => w.text), expected.texts);
    if (answer.kind === 'message') assert.equal(answer.text, expected.text);
  }
});

test('entry texts cross as UTF-16 code units, a lone surrogate too', () => {
  const answer = passaBanda.press(row.Command1, ['2\ud8000', '1', '1', '1', '1'], '.');
  assert.equal(answer.kind, 'message');
  assert.match(answer.text, /^Errore di inserimento dati per il guadagno/);
});

test('a press of Calcola writes R1, R2, R3 in order, names them and says them once', () => {
  const answer = passaBanda.press(row.Command1, worked, '.');
  assert.deepEqual(answer.writes.map((w) => w.row), [row.Label9, row.Label10, row.Label11]);
  assert.equal(answer.writes[0].name, 'R1: 159.15E+02 ohm');
  assert.equal(answer.announcement, 'R1: 159.15E+02 ohm, R2: 837.66E+00 ohm, R3: 318.31E+03 ohm');
});

test('Azzera says the fields are empty; Dimensiona below 0,5 Hz names no unit', () => {
  assert.equal(passaBanda.press(row.Command2, worked, '.').announcement, 'Campi svuotati: A, B, fo, C1, C2, R1, R2 e R3');
  const below = passaBanda.press(row.Command4, ['', '', '0.1', '', ''], '.');
  assert.deepEqual(below.writes.map((w) => w.name), ['C1 suggerito: fuori banda', 'C2 suggerito: fuori banda']);
  assert.equal(below.announcement, 'C1 suggerito: fuori banda, C2 suggerito: fuori banda');
});

test('after a message or the end a press has no writes, and reading one stops the module', async () => {
  const fresh = await loadPassaBanda(bytes);
  const e = fresh.exports;
  for (const button of ['Command1', 'Command3']) {
    fresh.press(row[button], ['', '', '', '', ''], '.');
    assert.equal(e.pb_write_count(), 0, button);
    for (const read of [e.pb_write_control, e.pb_write_text, e.pb_write_name])
      assert.throws(() => read(0), WebAssembly.RuntimeError, button);
  }
  const answer = fresh.press(row.Command4, ['', '', '1000', '', ''], '.');
  assert.equal(answer.writes.length, 2);
  assert.throws(() => e.pb_write_text(2), WebAssembly.RuntimeError);
});

// A row, a box or a separator the page can never send stops the module; a scale is held.
test('arguments beyond their range stop the module, a scale is held to [0.5, 4]', async () => {
  for (const call of [
    (e) => e.pb_press(42, 46),
    (e) => e.pb_press(row.Command1, 0x10000),
    (e) => e.pb_entry(row.Label1, 1),
    (e) => e.pb_entry(42, 1),
  ]) {
    const fresh = await loadPassaBanda(bytes);
    assert.throws(() => call(fresh.exports), WebAssembly.RuntimeError, call.toString());
  }
  for (const [scale, width, height] of [[0, 209, 93], [NaN, 209, 93], [-3, 209, 93], [4, 1676, 748], [1e9, 1676, 748]]) {
    const picture = passaBanda.schematic(scale);
    assert.deepEqual([picture.width, picture.height], [width, height], `scale ${scale}`);
  }
});

test('the pictures: the schematic at whole and broken scales, the icon in whole blocks', () => {
  for (const [scale, width, height] of [[1, 419, 187], [1.5, 628, 280], [2, 838, 374]]) {
    const picture = passaBanda.schematic(scale);
    assert.deepEqual([picture.width, picture.height, picture.pixels.length], [width, height, width * height]);
    assert.ok(picture.pixels.every((p) => p === 0 || p === 255), `scale ${scale}: black on white only`);
  }
  const icon = passaBanda.icon(32);
  const big = passaBanda.icon(512);
  assert.equal(big.pixels.length, 512 * 512 * 3);
  const at = (image, x, y) => Array.from(image.pixels.subarray((y * image.width + x) * 3, (y * image.width + x) * 3 + 3));
  for (const [x, y] of [[15, 0], [0, 0], [13, 2], [31, 31]])
    assert.deepEqual(at(big, x * 16 + 7, y * 16 + 9), at(icon, x, y));
  assert.deepEqual(at(icon, 15, 0), [255, 0, 0]);
});
