// The panel's sections, built once at its first Calcola from the elements of
// panel_elements.js, and filled from the module's documents. Nothing here decides what the
// panel shows; it places what it is given.
import { buildBench } from './panel_bench.js';
import { choiceField, element, id, numberInput, table, withNote } from './panel_elements.js';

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
