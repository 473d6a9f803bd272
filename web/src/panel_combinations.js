// The panel's combinations: the heading of what is analysed, the table "Combinazioni migliori"
// with a button "Usa" at each row, and the heading that names the circuit analysed. Placed as
// the module's document says; which row is taken is the panel's.
import { clearTable, element, fillTable, fillUseColumn, id, table, useButtonOf, withNote } from './panel_elements.js';

/**
 * The elements, placed before `before` in the panel.
 * @param {HTMLElement} before
 */
export function buildCombinations(before) {
  const subject = element('h3', { id: id('soggetto'), className: 'panel-subject' });
  const group = element('div', { className: 'panel-combinations' });
  const combinations = table('combinazioni');
  // The table scrolls sideways in its box where it is wider; its note stays in the panel's width.
  const [, note] = withNote(combinations);
  group.append(combinations);
  const circuit = element('h3', { id: id('circuito'), className: 'panel-circuit' });
  before.before(subject, group, note, circuit);
  return { subject, group, table: combinations, circuit };
}

/** @typedef {ReturnType<typeof buildCombinations>} CombinationsView */

/**
 * @param {CombinationsView} view
 * @param {import('./analysis.js').PanelDocument} d
 * @param {(row: number) => void} use called with the row of the button pressed
 */
export function fillCombinations(view, d, use) {
  view.subject.textContent = d.subject;
  view.circuit.textContent = d.circuit;
  view.subject.hidden = view.circuit.hidden = false;
  fillTable(view.table, d.combinations);
  fillUseColumn(view.table, d.use, d.use.buttons.map(({ row, label }) => ({ value: row, label })), d.taken, use);
}

/** @param {CombinationsView} view */
export function clearCombinations(view) {
  view.subject.textContent = '';
  view.circuit.textContent = '';
  // No empty heading is left to be read.
  view.subject.hidden = view.circuit.hidden = true;
  clearTable(view.table);
}

/**
 * The button of `row`, where the focus goes back once the row taken is drawn.
 * @param {CombinationsView} view
 * @param {number} row
 * @returns {HTMLButtonElement|null}
 */
export function useButton(view, row) {
  return useButtonOf(view.table, row);
}
