// The hand-written tables of cases in tests/ (one case a line, fields between tabs, '#' lines
// notes) that the native suites read too: the controls, the messages, the worked example's panel.
import { readFileSync } from 'node:fs';

function rows(table, fields) {
  const text = readFileSync(new URL(`../../tests/${table}`, import.meta.url), 'utf8');
  const lines = text.split('\n').filter((line) => line !== '' && !line.startsWith('#'));
  return lines.map((line) => {
    const row = line.split('\t');
    if (fields && row.length !== fields) throw new Error(`${table}: ${row.length} fields in "${line}"`);
    return row;
  });
}

/** Form1's 42 controls in tab order: places in layout units (1/1440 inch), looks. */
export const controls = rows('window/controls.tsv', 12).map(
  ([name, kind, left, top, width, height, caption, back, points, weight, align, border]) => ({
    name, kind, units: [left, top, width, height].map(Number), caption, back,
    points: points === '-' ? 0 : Number(points), bold: weight === 'bold', align, border,
  }));

/** Form1's messages: { name, button, entries: [A, B, fo, C1, C2], text }. */
export const messages = rows('window/messages.tsv', 8).map(
  ([name, button, ...rest]) => ({ name, button, entries: rest.slice(0, 5), text: rest[5] }));

export const messageOf = (name) => {
  const found = messages.find((m) => m.name === name);
  if (!found) throw new Error(`no message case "${name}"`);
  return found.text;
};

/** The worked example's panel: the rows of a table ('parts', 'parts.caption', …), each
 * without the table's name; a caption, a head or a summary is its one row. */
export function workedPanel(name) {
  return rows('analysis/worked_example.tsv').filter((row) => row[0] === name).map((row) => row.slice(1));
}
export const workedPanelLine = (name) => workedPanel(name)[0];
