// The panel's elements: built once at its first Calcola, filled from the module's documents.
// Nothing here decides what the panel shows; it places what it is given.
import { buildBench } from './panel_bench.js';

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
  input.value = value;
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

/**
 * Builds the panel's elements into `section` and fetches its stylesheet.
 * @param {HTMLElement} section
 */
export function buildPanel(section) {
  const sheet = element('link', { rel: 'stylesheet', href: 'panel.css' });
  const styled = new Promise((done) => {
    sheet.addEventListener('load', () => done());
    sheet.addEventListener('error', () => done());
  });
  document.head.append(sheet);
  section.classList.add('panel');
  section.setAttribute('aria-labelledby', id('titolo'));
  const title = element('h2', { id: id('titolo'), tabindex: '-1' }, 'Analisi');
  const keys = element('p', { className: 'panel-note panel-keys' },
    'F6 passa dalla finestra all\'analisi e ritorno; Tab scorre i comandi di ciascuna.');

  const series = choiceField(id('serie'));
  const capacitors = choiceField(id('serie-c'));
  const parts = table('valori');
  const performance = table('prestazioni');

  // The response.
  const response = element('section', { className: 'panel-group', 'aria-labelledby': id('risposta') });
  const opAmpChoice = element('fieldset', { className: 'panel-choice' });
  opAmpChoice.append(element('legend', {}, 'Operazionale nel grafico e nella netlist'));
  const ideal = /** @type {HTMLInputElement} */ (element('input',
    { type: 'radio', name: id('operazionale'), id: id('ideale'), value: 'ideal' }));
  ideal.checked = true;
  const singlePole = /** @type {HTMLInputElement} */ (element('input',
    { type: 'radio', name: id('operazionale'), id: id('polo'), value: 'pole' }));
  const gbw = numberInput(id('gbw'), 'GBW (MHz)', '1');
  // A part taken with "Usa" in "Operazionali in commercio": offered once one is taken.
  const catalogue = /** @type {HTMLInputElement} */ (element('input',
    { type: 'radio', name: id('operazionale'), id: id('catalogo'), value: 'part' }));
  const catalogueLabel = element('label', { for: catalogue.id });
  catalogue.hidden = catalogueLabel.hidden = true;
  const radios = element('div', { className: 'panel-radios' });
  radios.append(ideal, element('label', { for: ideal.id }, 'ideale'),
    singlePole, element('label', { for: singlePole.id }, 'a polo singolo'), catalogue, catalogueLabel);
  opAmpChoice.append(radios, gbw.wrapper);
  const plotBox = element('div', { className: 'plot-box' });
  const legend = element('ul', { className: 'plot-legend' });
  const summary = element('div', { id: id('sintesi'), className: 'plot-summary' });
  // Heard, not seen: the plot as a table for screen readers.
  const plotData = table('dati');
  const plotDataBox = element('div', { className: 'spoken-only' });
  plotDataBox.append(plotData);
  response.append(element('h3', { id: id('risposta') }, 'Risposta in frequenza'), opAmpChoice,
    plotBox, legend, summary, plotDataBox);

  // The op-amp.
  const opAmpGroup = element('section', { className: 'panel-group', 'aria-labelledby': id('op') });
  const amplitude = numberInput(id('ampiezza'), 'Ampiezza d\u2019uscita (V di picco)', '1');
  const opAmp = table('operazionale-tabella');
  const bench = buildBench();
  opAmpGroup.append(element('h3', { id: id('op') }, 'Operazionale'), amplitude.wrapper, ...withNote(opAmp),
    bench.opAmpsBox);

  // The tolerances.
  const toleranceGroup = element('section', { className: 'panel-group', 'aria-labelledby': id('tol') });
  const resistorTolerance = numberInput(id('tolleranza-r'), 'Tolleranza dei resistori (%)', '1');
  const capacitorTolerance = numberInput(id('tolleranza-c'), 'Tolleranza dei condensatori (%)', '5');
  const tolerances = table('tolleranze');
  const sensitivities = table('sensibilita');
  toleranceGroup.append(element('h3', { id: id('tol') }, 'Tolleranze'), resistorTolerance.wrapper,
    capacitorTolerance.wrapper, ...withNote(tolerances), ...withNote(sensitivities));

  // The netlist.
  const netlistGroup = element('section', { className: 'panel-group', 'aria-labelledby': id('sim') });
  const simulatorField = element('div', { className: 'panel-field' });
  const simulator = /** @type {HTMLSelectElement} */ (element('select', { id: id('simulatore'), className: 'panel-input' }));
  simulator.append(element('option', { value: 'ngspice' }, 'ngspice'),
    element('option', { value: 'ltspice' }, 'LTspice'));
  simulatorField.append(element('label', { for: simulator.id }, 'Simulatore'), simulator);
  const netlist = /** @type {HTMLTextAreaElement} */ (element('textarea',
    { id: id('netlist'), className: 'panel-netlist', rows: '12', spellcheck: 'false' }));
  netlist.readOnly = true;
  const actions = element('div', { className: 'panel-actions' });
  const copy = element('button', { type: 'button', className: 'panel-button' }, 'Copia la netlist');
  const download = element('button', { type: 'button', className: 'panel-button' }, 'Scarica passabanda.cir');
  actions.append(copy, download);
  netlistGroup.append(element('h3', { id: id('sim') }, 'Simulazione'), simulatorField,
    element('label', { for: netlist.id }, 'Netlist SPICE'), netlist, actions);

  // The share link.
  const share = element('section', { className: 'panel-group', 'aria-labelledby': id('condividi') });
  const link = element('a', { id: id('collegamento') }, 'Collegamento a questo progetto');
  const copyLink = element('button', { type: 'button', className: 'panel-button' }, 'Copia il collegamento');
  share.append(element('h3', { id: id('condividi') }, 'Condividi'),
    element('p', { className: 'panel-note' },
      'Il collegamento porta i valori scritti e le scelte dell\u2019analisi; aprirlo li riscrive e non calcola nulla.'),
    link, copyLink);

  const status = element('p', { className: 'panel-status', role: 'status' });

  // Instead of the figures, for a design outside the practical limits; advice beside them.
  const note = element('p', { className: 'panel-unavailable', id: id('nota') });
  note.hidden = true;
  const advice = element('ul', { className: 'panel-advice', id: id('consigli') });

  section.append(title, keys, series.field, capacitors.field, note, advice, ...withNote(parts),
    ...withNote(performance), response, opAmpGroup, bench.supplyGroup, toleranceGroup, netlistGroup,
    bench.sheetGroup, share, status);
  // The tables' own notes are hidden with their tables emptied.
  const figures = [parts, performance, response, opAmpGroup, bench.supplyGroup, toleranceGroup, netlistGroup,
    bench.sheetGroup, share];

  return {
    styled, title, series, capacitors, bench, parts, performance, ideal, singlePole, catalogue, catalogueLabel, plotBox,
    legend, summary, plotData,
    opAmp, tolerances, sensitivities, simulator, netlist, copy, download, link, copyLink, status, note, advice,
    /** What a note for a design outside the practical limits hides. */
    figures,
    /** The typed inputs by the module's names. */
    inputs: { resistorTolerance, capacitorTolerance, amplitude, gbw, supplyVolts: bench.supplyVolts, load: bench.load },
    /** Every table the panel fills. */
    tables: [parts, performance, plotData, opAmp, tolerances, sensitivities, ...bench.tables],
  };
}

/** @typedef {ReturnType<typeof buildPanel>} PanelView */
