// The panel's supply, the op-amps on the market and the sheet for the bench: the supply's
// controls and tables, the buttons Stampa and Distinta base (CSV), and the sheet itself, on
// the page only for print (panel.css). The texts are the module's, labels included (set once
// the module's choices are read); here they are placed.
import { choiceField, element, fillTable, fillUseColumn, id, numberInput, table, useButtonOf, withNote } from './panel_elements.js';

/**
 * The bench's elements: the supply's group, the op-amps' table for the op-amp's group, the
 * sheet's group and the sheet, appended to the page's body.
 */
export function buildBench() {
  const supplyGroup = element('section', { className: 'panel-group', 'aria-labelledby': id('alim') });
  const supply = choiceField(id('alimentazione'));
  const supplyVolts = numberInput(id('tensione'), '', '');
  const load = numberInput(id('carico'), '', '10');
  const supplyTable = table('alimentazione-tabella');
  const headroom = element('p', { className: 'panel-note', id: id('margine') });
  supplyGroup.append(element('h3', { id: id('alim') }, 'Alimentazione'), supply.field,
    supplyVolts.wrapper, load.wrapper, ...withNote(supplyTable), headroom);

  // Wider than a phone: it scrolls on its own, reachable by the keyboard.
  const opAmps = table('commercio');
  const opAmpsBox = element('div', { className: 'panel-scroll', tabindex: '0', role: 'region' });
  opAmpsBox.append(...withNote(opAmps));

  const sheetGroup = element('section', { className: 'panel-group', 'aria-labelledby': id('banco') });
  const print = element('button', { type: 'button', className: 'panel-button' });
  const bom = element('button', { type: 'button', className: 'panel-button' });
  const actions = element('div', { className: 'panel-actions' });
  actions.append(print, bom);
  const sheetTitle = element('h3', { id: id('banco') });
  const about = element('p', { className: 'panel-note' });
  sheetGroup.append(sheetTitle, about, actions);

  const sheet = element('article', { className: 'bench-sheet', id: 'Foglio' });
  const sheetParts = table('foglio-componenti');
  const sheetFigures = table('foglio-prestazioni');
  const sheetView = {
    title: element('h1'),
    // The module's drawing of the circuit built, placed as an inline SVG: the page's policy
    // takes no image from a data or blob URL.
    picture: element('div', { className: 'bench-schematic', role: 'img' }),
    parts: sheetParts,
    figures: sheetFigures,
    lines: element('div'),
    procedureTitle: element('h2'),
    procedure: element('ol'),
  };
  sheet.append(sheetView.title, sheetView.picture, ...withNote(sheetParts), ...withNote(sheetFigures),
    sheetView.lines, sheetView.procedureTitle, sheetView.procedure);
  document.body.append(sheet);

  return {
    supplyGroup, supply, supplyVolts, load, supplyTable, headroom, opAmps, opAmpsBox, sheetGroup,
    sheetTitle, about, print, bom, sheet, sheetView,
    /** @type {import('./analysis.js').BenchLabels|null} the module's labels, once read */
    labels: null,
    /** The volts the supply's kind chosen starts from, once the labels are read. */
    started: '',
    tables: [supplyTable, opAmps, sheetParts, sheetFigures],
  };
}

/** @typedef {ReturnType<typeof buildBench>} BenchView */

/**
 * Gives the bench's controls the module's labels, and the supply's volts their start, which
 * follows the supply's kind while it is the kind's own.
 * @param {BenchView} b
 * @param {import('./analysis.js').Choices} names
 */
export function labelBench(b, names) {
  const l = b.labels = names.bench;
  b.supplyVolts.wrapper.querySelector('label').textContent = l.supplyVolts;
  b.load.wrapper.querySelector('label').textContent = l.load;
  b.opAmpsBox.setAttribute('aria-label', l.opAmps);
  b.sheetTitle.textContent = l.group;
  b.about.textContent = l.about;
  b.print.textContent = l.print;
  b.bom.textContent = l.bom;
  b.sheet.setAttribute('aria-label', l.sheet);
  b.started = startOf(b, names);
  if (!b.supplyVolts.input.value) b.supplyVolts.input.value = b.started;
  b.load.wrapper.hidden = b.supply.select.selectedIndex !== 1;
  b.supply.select.addEventListener('change', () => chooseSupply(b, names, b.supply.select.value));
}

/** The volts the supply's kind chosen starts from. */
const startOf = (b, names) => names.supplyVolts[names.supply.names.indexOf(b.supply.select.value)];

/**
 * A supply's kind chosen, by the select or by a link: the volts follow the kind while they are
 * the last kind's own, unless `volts` says them; the load is asked on a single supply only.
 * @param {BenchView} b
 * @param {import('./analysis.js').Choices} names
 * @param {string} [supply] a name of names.supply, else the kind stays
 * @param {string} [volts]
 */
export function chooseSupply(b, names, supply, volts) {
  if (supply && names.supply.names.includes(supply)) b.supply.select.value = supply;
  const start = startOf(b, names);
  if (volts !== undefined) b.supplyVolts.input.value = volts;
  else if (b.supplyVolts.input.value === b.started) b.supplyVolts.input.value = start;
  b.started = start;
  b.load.wrapper.hidden = b.supply.select.selectedIndex !== 1;
}

/**
 * The supply as a link carries it: its kind and its volts, each only when not where the panel
 * starts.
 * @param {BenchView} b
 * @param {import('./analysis.js').Choices} names
 * @returns {{supply?: string, volts?: string}}
 */
export function sharedSupply(b, names) {
  const supply = b.supply.select.value;
  const volts = b.supplyVolts.input.value;
  return {
    supply: supply === names.supply.names[names.supply.chosen] ? undefined : supply,
    volts: volts === startOf(b, names) ? undefined : volts,
  };
}

/**
 * Places the bench's part of a panel document: the op-amps with a button "Usa" at each, the
 * supply and the sheet with its drawing.
 * @param {BenchView} b
 * @param {import('./analysis.js').PanelDocument} d
 * @param {(part: number) => void} useOpAmp called with the part of the button pressed
 */
export function renderBench(b, d, useOpAmp) {
  fillTable(b.opAmps, d.opAmps);
  const use = d.opAmpsUse;
  fillUseColumn(b.opAmps, use, use.buttons.map(({ part, label }) => ({ value: part, label })), use.taken, useOpAmp);
  fillTable(b.supplyTable, d.supply);
  b.supplyTable.hidden = d.supply.rows.length === 0;
  b.headroom.textContent = d.headroom;
  const s = b.sheetView;
  s.title.textContent = d.sheet.title;
  s.procedureTitle.textContent = d.sheet.procedureTitle;
  fillTable(s.parts, d.sheet.parts);
  fillTable(s.figures, d.sheet.figures);
  s.lines.replaceChildren(...d.sheet.lines.map((line) => element('p', {}, line)));
  s.procedure.replaceChildren(...d.sheet.procedure.map((step) => element('li', {}, step)));
  // Only a whole SVG: a parser's error page would bring styles of its own.
  const drawing = new DOMParser().parseFromString(d.sheet.drawing, 'image/svg+xml').documentElement;
  if (drawing.localName === 'svg') s.picture.replaceChildren(document.importNode(drawing, true));
  else s.picture.replaceChildren();
  s.picture.setAttribute('aria-label', d.sheet.drawingName);
  b.bomText = d.bom;
}

/**
 * The button "Usa" of an op-amp of the table, where the focus goes back once it is drawn.
 * @param {BenchView} b
 * @param {number} part
 */
export function opAmpButton(b, part) {
  return useButtonOf(b.opAmps, part);
}

/** @param {BenchView} b emptied */
export function blankBench(b) {
  b.headroom.textContent = '';
  b.sheetView.title.textContent = '';
  b.sheetView.lines.replaceChildren();
  b.sheetView.procedure.replaceChildren();
  b.sheetView.picture.replaceChildren();
  b.bomText = '';
}

/**
 * Wires the sheet's buttons: Stampa prints the sheet, the other downloads the bill of materials.
 * @param {BenchView} b
 * @param {HTMLElement} status
 */
export function wireBench(b, status) {
  b.print.addEventListener('click', () => print());
  b.bom.addEventListener('click', () => {
    const url = URL.createObjectURL(new Blob([b.bomText ?? ''], { type: 'text/csv' }));
    const anchor = element('a', { href: url, download: b.labels.bomFile, hidden: '' });
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
    status.textContent = b.labels.bomDone;
  });
}

/** @param {BenchView} b the sheet leaves with the panel */
export function endBench(b) {
  b.sheet.remove();
}
