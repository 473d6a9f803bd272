// The panel's elements and how they are filled: an element, an input with its label and
// hint, a choice, a table with its caption and note, a column of buttons "Usa". Nothing here
// decides what the panel shows; it places what it is given.

/**
 * An element with its attributes and text.
 * @param {string} name
 * @param {Object<string, string>} [attributes]
 * @param {string} [text]
 */
export function element(name, attributes = {}, text) {
  const e = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === 'className') e.className = value;
    else e.setAttribute(key, value);
  }
  if (text !== undefined) e.textContent = text;
  return e;
}

/**
 * @typedef {object} NumberInput  a text input with its label and the line that says what it takes
 * @property {HTMLElement} wrapper
 * @property {HTMLInputElement} input
 * @property {HTMLElement} hint
 */

/** @returns {NumberInput} */
export function numberInput(id, label, value) {
  const wrapper = element('div', { className: 'panel-field' });
  const input = /** @type {HTMLInputElement} */ (element('input', {
    id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
    className: 'panel-input', 'aria-describedby': `${id}-hint`,
  }));
  // The start, which a link leaves out when the text is still it.
  input.defaultValue = value;
  const hint = element('span', { id: `${id}-hint`, className: 'panel-hint' });
  wrapper.append(element('label', { for: id }, label), input, hint);
  return { wrapper, input, hint };
}

/** A select of the panel with its label; its options come from the module (fillChoice). */
export function choiceField(id) {
  const field = element('div', { className: 'panel-field' });
  const select = /** @type {HTMLSelectElement} */ (element('select', { id, className: 'panel-input' }));
  const label = element('label', { for: id });
  field.append(label, select);
  return { field, select, label };
}

/**
 * Gives a select of the panel the label and the names of a module's choice, once.
 * @param {{select: HTMLSelectElement, label: HTMLElement}} field
 * @param {import('./analysis.js').Choice} choice
 */
export function fillChoice(field, choice) {
  if (field.select.options.length) return;
  field.label.textContent = choice.label;
  for (const name of choice.names) field.select.append(element('option', { value: name }, name));
  field.select.value = choice.names[choice.chosen];
}

/** @type {WeakMap<HTMLTableElement, HTMLElement>} each table's note, under it */
const notes = new WeakMap();

/**
 * Fills a table from a text table: its caption, the column heads, rows headed by their first
 * cell, and the note under it.
 * @param {HTMLTableElement} table
 * @param {import('./analysis.js').TextTable} text
 */
export function fillTable(table, text) {
  const caption = element('caption', {}, text.caption);
  const head = element('thead');
  const headRow = element('tr');
  for (const cell of text.head) headRow.append(element('th', { scope: 'col' }, cell));
  head.append(headRow);
  const body = element('tbody');
  for (const row of text.rows) {
    const tr = element('tr');
    row.forEach((cell, i) => tr.append(i === 0 ? element('th', { scope: 'row' }, cell) : element('td', {}, cell)));
    body.append(tr);
  }
  table.replaceChildren(caption, head, body);
  const note = notes.get(table);
  note.textContent = text.note;
  note.hidden = !text.note;
}

/** @param {HTMLTableElement} table emptied, with its note */
export function clearTable(table) {
  table.replaceChildren();
  notes.get(table).textContent = '';
  notes.get(table).hidden = true;
}

/**
 * A column of buttons "Usa" after the columns of a table filled by fillTable, one for each row
 * of its body in its order; the row taken marked and its button pressed.
 * @param {HTMLTableElement} table
 * @param {{head: string, text: string}} column  the column's head and the buttons' text
 * @param {{value: number, label: string}[]} buttons  what each button takes, and its name
 * @param {number} taken  the value of the row taken
 * @param {(value: number) => void} use  called with the value of the button pressed
 */
export function fillUseColumn(table, column, buttons, taken, use) {
  table.tHead.rows[0].append(element('th', { scope: 'col' }, column.head));
  [...table.tBodies[0].rows].forEach((tr, i) => {
    const { value, label } = buttons[i];
    const button = element('button', {
      type: 'button', className: 'panel-button panel-use', 'aria-label': label,
      'aria-pressed': String(value === taken), 'data-use': String(value),
    }, column.text);
    button.addEventListener('click', () => use(value));
    const cell = element('td');
    cell.append(button);
    tr.append(cell);
    if (value === taken) tr.classList.add('panel-taken');
  });
}

/**
 * The button of a column of fillUseColumn that takes `value`, where the focus goes back once
 * what it took is drawn.
 * @param {HTMLTableElement} table
 * @param {number} value
 * @returns {HTMLButtonElement|null}
 */
export function useButtonOf(table, value) {
  return table.querySelector(`button[data-use="${value}"]`);
}

export const id = (name) => `Analisi-${name}`;

/** @param {string} name @returns {HTMLTableElement} a table of the panel, with its note */
export function table(name) {
  const t = /** @type {HTMLTableElement} */ (element('table', { className: 'panel-table', id: id(name) }));
  const note = element('p', { className: 'panel-note', id: id(`${name}-nota`) });
  note.hidden = true;
  notes.set(t, note);
  return t;
}

/** A table and its note, to place one after the other, the note describing the table. */
export function withNote(t) {
  const note = notes.get(t);
  t.setAttribute('aria-describedby', note.id);
  return [t, note];
}
