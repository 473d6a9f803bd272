// The panel "Analisi" beside the window: after each Calcola that gives results, the design of
// those entry texts analysed by the module (series parts, performance, response plot, op-amp,
// tolerances, netlist, share link); Azzera clears it. Its own inputs change the analysis of
// that same design. The page only places the module's texts.
import { analyse } from './analysis.js';
import { drawPlot } from './plot.js';

function element(name, attributes = {}, text) {
  const e = document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) {
    if (key === 'className') e.className = value;
    else e.setAttribute(key, value);
  }
  if (text !== undefined) e.textContent = text;
  return e;
}

// A text input of the panel with its label and the line that says what it takes.
function numberInput(id, label, value) {
  const wrapper = element('div', { className: 'panel-field' });
  const input = element('input', {
    id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
    className: 'panel-input', 'aria-describedby': `${id}-hint`,
  });
  input.value = value;
  const hint = element('span', { id: `${id}-hint`, className: 'panel-hint' });
  wrapper.append(element('label', { for: id }, label), input, hint);
  return { wrapper, input, hint };
}

/**
 * Fills a table from a text table: its caption, the column heads, and rows headed by their
 * first cell.
 * @param {HTMLTableElement} table
 * @param {import('./analysis.js').TextTable} text
 */
function fillTable(table, text) {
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
}

export class AnalysisPanel {
  /**
   * @param {HTMLElement} section the panel's region, hidden until the first analysis
   * @param {() => Promise<import('./module.js').PassaBanda>} loadAnalysis the analysis module,
   *   fetched when the panel first needs it
   * @param {() => string} separator the decimal separator of the panel's figures, asked only
   *   when the panel draws
   * @param {(entries: string[]) => string} fragmentOf the share link's fragment for entries
   * @param {HTMLElement} windowStart where F6 goes in the window when it comes from nowhere there
   */
  constructor(section, loadAnalysis, separator, fragmentOf, windowStart) {
    this.fragmentOf = fragmentOf;
    /** Where the focus was in the window when F6 took it to the panel. */
    this.windowFocus = windowStart;
    this.section = section;
    this.loadAnalysis = loadAnalysis;
    /** @type {Promise<import('./module.js').PassaBanda>|null} */
    this.analysisModule = null;
    /** Counts the analyses asked, so that only the last one asked is shown. */
    this.asked = 0;
    this.separator = separator;
    /** @type {string[]|null} the entry texts of the Calcola shown */
    this.entries = null;
    this.document = null;
    /** @type {Promise<void>|null} the panel built, at its first Calcola, and styled */
    this.built = null;
  }

  /**
   * Builds the panel's elements and fetches its stylesheet: nothing of the panel is made
   * before a Calcola asks for it.
   * @returns {Promise<void>} when the stylesheet is there
   */
  build() {
    const sheet = element('link', { rel: 'stylesheet', href: 'panel.css' });
    const styled = new Promise((done) => {
      sheet.addEventListener('load', () => done());
      sheet.addEventListener('error', () => done());
    });
    document.head.append(sheet);
    const id = (name) => `Analisi-${name}`;
    const s = this.section;
    s.classList.add('panel');
    s.setAttribute('aria-labelledby', id('titolo'));
    const title = element('h2', { id: id('titolo'), tabindex: '-1' }, 'Analisi');
    this.title = title;
    const keys = element('p', { className: 'panel-note panel-keys' },
      'F6 passa dalla finestra all\'analisi e ritorno; Tab scorre i comandi di ciascuna.');

    const seriesField = element('div', { className: 'panel-field' });
    this.series = element('select', { id: id('serie'), className: 'panel-input' });
    for (const [value, name] of [['1', 'E12'], ['2', 'E24'], ['4', 'E96']])
      this.series.append(element('option', { value }, name));
    this.series.value = '2';
    seriesField.append(element('label', { for: this.series.id }, 'Serie dei valori normalizzati'), this.series);

    this.parts = element('table', { className: 'panel-table', id: id('valori') });
    this.performance = element('table', { className: 'panel-table', id: id('prestazioni') });

    // The response.
    const response = element('section', { className: 'panel-group', 'aria-labelledby': id('risposta') });
    const opAmpChoice = element('fieldset', { className: 'panel-choice' });
    opAmpChoice.append(element('legend', {}, 'Operazionale nel grafico e nella netlist'));
    this.ideal = element('input', { type: 'radio', name: id('operazionale'), id: id('ideale'), value: 'ideal' });
    this.ideal.checked = true;
    this.singlePole = element('input', { type: 'radio', name: id('operazionale'), id: id('polo'), value: 'pole' });
    this.gbw = numberInput(id('gbw'), 'GBW (MHz)', '1');
    const radios = element('div', { className: 'panel-radios' });
    radios.append(this.ideal, element('label', { for: this.ideal.id }, 'ideale'),
      this.singlePole, element('label', { for: this.singlePole.id }, 'a polo singolo'));
    opAmpChoice.append(radios, this.gbw.wrapper);
    this.plotBox = element('div', { className: 'plot-box' });
    this.legend = element('ul', { className: 'plot-legend' });
    this.summary = element('div', { id: id('sintesi'), className: 'plot-summary' });
    // Heard, not seen: the plot as a table for screen readers.
    this.plotData = element('table', { className: 'panel-table', id: id('dati') });
    const plotDataBox = element('div', { className: 'spoken-only' });
    plotDataBox.append(this.plotData);
    response.append(element('h3', { id: id('risposta') }, 'Risposta in frequenza'), opAmpChoice,
      this.plotBox, this.legend, this.summary, plotDataBox);

    // The op-amp.
    const opAmp = element('section', { className: 'panel-group', 'aria-labelledby': id('op') });
    this.amplitude = numberInput(id('ampiezza'), 'Ampiezza d\u2019uscita (V di picco)', '1');
    this.opAmp = element('table', { className: 'panel-table', id: id('operazionale-tabella') });
    opAmp.append(element('h3', { id: id('op') }, 'Operazionale'), this.amplitude.wrapper, this.opAmp);

    // The tolerances.
    const tolerance = element('section', { className: 'panel-group', 'aria-labelledby': id('tol') });
    this.resistorTolerance = numberInput(id('tolleranza-r'), 'Tolleranza dei resistori (%)', '1');
    this.capacitorTolerance = numberInput(id('tolleranza-c'), 'Tolleranza dei condensatori (%)', '5');
    this.tolerances = element('table', { className: 'panel-table', id: id('tolleranze') });
    this.sensitivities = element('table', { className: 'panel-table', id: id('sensibilita') });
    tolerance.append(element('h3', { id: id('tol') }, 'Tolleranze'), this.resistorTolerance.wrapper,
      this.capacitorTolerance.wrapper, this.tolerances, this.sensitivities);

    // The netlist.
    const netlist = element('section', { className: 'panel-group', 'aria-labelledby': id('sim') });
    const simulatorField = element('div', { className: 'panel-field' });
    this.simulator = element('select', { id: id('simulatore'), className: 'panel-input' });
    this.simulator.append(element('option', { value: 'ngspice' }, 'ngspice'),
      element('option', { value: 'ltspice' }, 'LTspice'));
    simulatorField.append(element('label', { for: this.simulator.id }, 'Simulatore'), this.simulator);
    this.netlist = element('textarea', { id: id('netlist'), className: 'panel-netlist', rows: '12', spellcheck: 'false' });
    this.netlist.readOnly = true;
    const actions = element('div', { className: 'panel-actions' });
    this.copy = element('button', { type: 'button', className: 'panel-button' }, 'Copia la netlist');
    this.download = element('button', { type: 'button', className: 'panel-button' }, 'Scarica passabanda.cir');
    actions.append(this.copy, this.download);
    netlist.append(element('h3', { id: id('sim') }, 'Simulazione'), simulatorField,
      element('label', { for: this.netlist.id }, 'Netlist SPICE'), this.netlist, actions);

    // The share link.
    const share = element('section', { className: 'panel-group', 'aria-labelledby': id('condividi') });
    this.link = element('a', { id: id('collegamento') }, 'Collegamento a questo progetto');
    this.copyLink = element('button', { type: 'button', className: 'panel-button' }, 'Copia il collegamento');
    share.append(element('h3', { id: id('condividi') }, 'Condividi'),
      element('p', { className: 'panel-note' },
        'Il collegamento porta i cinque valori scritti; aprirlo li riscrive nelle caselle e non calcola nulla.'),
      this.link, this.copyLink);

    this.status = element('p', { className: 'panel-status', role: 'status' });

    s.append(title, keys, seriesField, this.parts, this.performance, response, opAmp, tolerance, netlist, share,
      this.status);

    for (const input of [this.series, this.simulator, this.ideal, this.singlePole, this.gbw.input,
      this.amplitude.input, this.resistorTolerance.input, this.capacitorTolerance.input])
      input.addEventListener('change', () => this.update());
    this.copy.addEventListener('click', () => this.copyText(this.netlist.value, 'Netlist copiata negli appunti'));
    this.copyLink.addEventListener('click', () => this.copyText(this.link.href, 'Collegamento copiato negli appunti'));
    this.download.addEventListener('click', () => this.downloadNetlist());

    document.addEventListener('keydown', (event) => this.switchPane(event));

    // The plot is drawn for the width it has; a new width draws it again.
    this.plotWidth = 0;
    new ResizeObserver(() => {
      if (this.entries && this.plotBox.clientWidth !== this.plotWidth) this.update();
    }).observe(this.plotBox);
    return styled;
  }

  /**
   * After a press whose answer was written: Calcola shows the analysis of its entries,
   * Azzera clears the panel.
   * @param {string} button the control's name
   * @param {string[]} entries the texts of Text1 … Text5 at the press
   */
  afterWrites(button, entries) {
    if (button === 'Command1') this.show(entries);
    else if (button === 'Command2') this.clear();
  }

  show(entries) {
    this.built ??= this.build();
    this.entries = [...entries];
    this.status.textContent = '';
    this.update();
  }

  clear() {
    if (!this.built) return;
    this.entries = null;
    this.document = null;
    this.section.hidden = true;
    for (const table of [this.parts, this.performance, this.plotData, this.opAmp, this.tolerances, this.sensitivities])
      table.replaceChildren();
    this.plotBox.replaceChildren();
    this.legend.replaceChildren();
    this.summary.replaceChildren();
    this.netlist.value = '';
    this.link.removeAttribute('href');
    this.status.textContent = '';
  }

  /**
   * F6 moves the keyboard between the window and the panel, as between the panes of a desktop
   * program: the window's ring keeps Tab inside the window. Into the panel the focus goes to
   * its heading, from where Tab goes through its controls; back, to where it was.
   * @param {KeyboardEvent} event
   */
  switchPane(event) {
    if (event.key !== 'F6' || event.altKey || event.ctrlKey || event.metaKey) return;
    if (this.section.hidden || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    if (this.section.contains(document.activeElement)) {
      this.windowFocus.focus();
    } else {
      if (document.activeElement?.closest('#Form1')) this.windowFocus = document.activeElement;
      this.title.focus();
    }
  }

  /** The program ends: the panel goes with the window. */
  end() {
    this.section.remove();
  }

  options() {
    return {
      series: Number.parseInt(this.series.value, 10),
      resistorTolerance: this.resistorTolerance.input.value,
      capacitorTolerance: this.capacitorTolerance.input.value,
      amplitude: this.amplitude.input.value,
      singlePole: this.singlePole.checked,
      gbw: this.gbw.input.value,
      ltspice: this.simulator.value === 'ltspice',
      separator: this.separator(),
      width: this.plotBox.clientWidth,
    };
  }

  /**
   * Analyses the entries of the last Calcola with the panel's inputs, after the window has
   * painted what the press wrote; answers whether the figures were drawn.
   * @returns {Promise<boolean>}
   */
  async update() {
    const asked = ++this.asked;
    // Busy until this analysis, the last one asked, is drawn or refused.
    this.section.setAttribute('aria-busy', 'true');
    try {
      return await this.analyse(asked);
    } finally {
      if (asked === this.asked) this.section.removeAttribute('aria-busy');
    }
  }

  async analyse(asked) {
    let module;
    try {
      module = await (this.analysisModule ??= this.loadAnalysis());
    } catch {
      // Offline before the analysis was ever fetched: the panel says so, and the next
      // Calcola tries again.
      this.analysisModule = null;
      await this.built;
      if (asked !== this.asked || !this.entries) return false;
      this.section.hidden = false;
      this.status.textContent = 'L\'analisi non è disponibile senza rete: riprova quando la rete torna.';
      return false;
    }
    await this.built;
    await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted)));
    if (asked !== this.asked || !this.entries) return false;
    this.section.hidden = false;
    const options = this.options();
    const answer = analyse(module, this.entries, options);
    const fields = [this.resistorTolerance, this.capacitorTolerance, this.amplitude, this.gbw];
    const invalid = answer.kind === 'invalid' ? answer.invalid : [];
    fields.forEach((field, i) => {
      const wrong = invalid.find((row) => row.option === String(i));
      if (wrong) field.input.setAttribute('aria-invalid', 'true');
      else field.input.removeAttribute('aria-invalid');
      field.hint.textContent = wrong ? wrong.hint : '';
    });
    // A text that is no number, or a message, leaves the figures as they were.
    if (answer.kind !== 'panel') return false;
    this.plotWidth = options.width;
    this.render(answer.document);
    return true;
  }

  /** @param {import('./analysis.js').PanelDocument} d */
  render(d) {
    this.document = d;
    fillTable(this.parts, d.parts);
    fillTable(this.performance, d.performance);
    fillTable(this.opAmp, d.opAmp);
    fillTable(this.tolerances, d.tolerances);
    fillTable(this.sensitivities, d.sensitivities);
    fillTable(this.plotData, d.plotData);

    this.summary.replaceChildren(
      element('p', {}, `Valori calcolati: ${d.idealSummary}`),
      element('p', {}, `${d.plot.curves[1].name}: ${d.seriesSummary}`),
    );
    drawPlot(this.plotBox, d.plot, this.summary.id);
    this.legend.replaceChildren(...d.plot.curves.map((curve) => {
      const item = element('li');
      item.append(element('span', { className: `swatch swatch-${curve.kind}`, 'aria-hidden': 'true' }), curve.name);
      return item;
    }));

    this.netlist.value = d.netlist;
    this.link.href = this.fragmentOf(this.entries);
  }

  async copyText(text, done) {
    try {
      await navigator.clipboard.writeText(text);
      this.status.textContent = done;
    } catch {
      this.status.textContent = 'Non \u00e8 stato possibile copiare: seleziona il testo e copialo a mano.';
    }
  }

  downloadNetlist() {
    const url = URL.createObjectURL(new Blob([this.netlist.value], { type: 'text/plain' }));
    const anchor = element('a', { href: url, download: 'passabanda.cir', hidden: '' });
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
    this.status.textContent = 'Netlist scaricata in passabanda.cir';
  }
}
