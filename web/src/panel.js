// The panel "Analisi" beside the window: after each Calcola that gives results, the design of
// those entry texts analysed by the module (best combinations, series parts, performance,
// response plot, op-amp and the op-amps on the market, supply, tolerances, netlist, sheet for the
// bench, share link); at "Analizza", the parts given in "Analizza un circuito" instead; Azzera
// clears it. Its own inputs, and a row of the combinations taken, change the analysis of that
// same design or parts. Here: when to analyse and what to show; the elements are
// panel_view.js's, panel_combinations.js's and panel_bench.js's, the copy and the download
// panel_actions.js's.
import { analyse, choices } from './analysis.js';
import { drawPlot } from './plot.js';
import { buildPanel } from './panel_view.js';
import { clearTable, element, fillChoice, fillTable } from './panel_elements.js';
import { copyText, downloadNetlist } from './panel_actions.js';
import { blankBench, chooseSupply, endBench, labelBench, opAmpButton, renderBench, sharedSupply, wireBench } from './panel_bench.js';
import { buildCombinations, clearCombinations, fillCombinations, useButton } from './panel_combinations.js';

export class AnalysisPanel {
  /**
   * @param {HTMLElement} section the panel's region, hidden until the first analysis
   * @param {() => Promise<import('./module.js').PassaBanda>} loadAnalysis the analysis module,
   *   fetched when the panel first needs it
   * @param {() => string} separator the decimal separator of the panel's figures, asked only
   *   when the panel draws
   * @param {typeof import('./share.js').fragmentOf} fragmentOf the share link's fragment
   */
  constructor(section, loadAnalysis, separator, fragmentOf) {
    this.section = section;
    this.loadAnalysis = loadAnalysis;
    this.separator = separator;
    this.fragmentOf = fragmentOf;
    /** @type {Promise<import('./module.js').PassaBanda>|null} */
    this.analysisModule = null;
    /** @type {import('./analysis.js').Choices|null} the module's names, once read */
    this.names = null;
    /** Counts the analyses asked, so that only the last one asked is shown. */
    this.asked = 0;
    /** @type {string[]|null} the entry texts of the Calcola shown */
    this.entries = null;
    /** @type {string[]|null} the texts of the parts given shown, instead of entries */
    this.parts = null;
    /** @type {Object<string, import('./given_parts.js').PartField>} the boxes of parts given */
    this.partFields = {};
    /** The row of the combinations taken, 0 the nearest values. */
    this.taken = 0;
    /** The op-amp of the catalogue taken with its "Usa", its number in the module's document; 0 none. */
    this.opAmpPart = 0;
    /** @type {import('./share.js').SharedChoices} a link's choices, not yet applied */
    this.pending = {};
    /** @type {import('./panel_view.js').PanelView|null} */
    this.view = null;
    /** @type {Promise<void>|null} the panel built, at its first Calcola, and styled */
    this.built = null;
  }

  /** Builds the panel's elements and wires them, hidden: at idle, or at the first Calcola. */
  build() {
    const v = this.view = buildPanel(this.section);
    this.combinations = buildCombinations(v.note);
    v.figures.push(this.combinations.group);
    clearCombinations(this.combinations);
    // Another series offers other rows: the nearest values again.
    for (const select of [v.series.select, v.capacitors.select])
      select.addEventListener('change', () => {
        this.taken = 0;
      });
    for (const input of [v.series.select, v.capacitors.select, v.simulator, v.ideal, v.singlePole, v.catalogue,
      v.bench.supply.select, ...Object.values(v.inputs).map((field) => field.input)])
      input.addEventListener('change', () => this.update());
    v.copy.addEventListener('click', () => copyText(v.netlist.value, v.status, 'Netlist copiata negli appunti'));
    v.copyLink.addEventListener('click', () => copyText(v.link.href, v.status, 'Collegamento copiato negli appunti'));
    v.download.addEventListener('click', () => downloadNetlist(v.netlist.value, v.status));
    wireBench(v.bench, v.status);

    // The plot is drawn for the width it has; a new width draws it again.
    this.plotWidth = 0;
    new ResizeObserver(() => {
      if (this.shown() && v.plotBox.clientWidth !== this.plotWidth) this.update();
    }).observe(v.plotBox);
    return v.styled;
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

  /** @param {string[]} entries the window's texts at Calcola */
  show(entries) {
    this.start([...entries], null);
  }

  /**
   * At "Analizza": the parts given, never mixed with the window's design.
   * @param {string[]} texts R1 … C2
   * @param {Object<string, import('./given_parts.js').PartField>} fields their boxes, for the hints
   */
  showParts(texts, fields) {
    this.partFields = fields;
    this.start(null, [...texts]);
  }

  start(entries, parts) {
    this.built ??= this.build();
    this.blank();
    this.entries = entries;
    this.parts = parts;
    // A link's row counts for the first analysis after it was opened.
    this.taken = this.pending.taken ?? 0;
    this.pending = { ...this.pending, taken: undefined };
    this.view.status.textContent = '';
    this.update();
  }

  /** Whether the panel shows a design or parts given. */
  shown() {
    return Boolean(this.entries || this.parts);
  }

  /**
   * A link's choices: the series at once if the panel has its names, else when it does; the
   * row at the next analysis.
   * @param {import('./share.js').SharedChoices} choices
   */
  choose(choices) {
    this.pending = { ...choices };
    if (this.names) this.applyChoices();
  }

  applyChoices() {
    const v = this.view;
    const { series, capacitors, supply, volts, inputs, opAmp } = this.pending;
    if (series && this.names.series.names.includes(series)) v.series.select.value = series;
    if (capacitors && this.names.capacitors.names.includes(capacitors)) v.capacitors.select.value = capacitors;
    chooseSupply(v.bench, this.names, supply, volts);
    for (const [name, text] of Object.entries(inputs ?? {})) if (v.inputs[name]) v.inputs[name].input.value = text;
    // The op-amp: the single-pole model, or a part of the catalogue by its name.
    const part = this.names.opAmps.indexOf(opAmp) + 1;
    if (opAmp === 'polo') v.singlePole.checked = true;
    else if (part) {
      this.opAmpPart = part;
      v.catalogue.checked = true;
    }
  }

  /** A row of the combinations taken into the rest of the panel; the focus stays on its button. */
  async use(row) {
    this.taken = row;
    if (await this.update()) useButton(this.combinations, row)?.focus();
  }

  /**
   * A part of "Operazionali in commercio" taken: it drives the plot, the netlist and the sheet
   * until another op-amp is chosen; the focus stays on its button.
   * @param {number} part
   */
  async useOpAmp(part) {
    this.opAmpPart = part;
    this.view.catalogue.checked = true;
    if (await this.update()) opAmpButton(this.view.bench, part)?.focus();
  }

  clear() {
    if (!this.view) return;
    this.entries = null;
    this.parts = null;
    this.section.hidden = true;
    this.blank();
    this.view.status.textContent = '';
  }

  /**
   * No figure left of the design shown: at the press of Calcola, before the window paints its
   * new results, and by Azzera.
   */
  blank() {
    const v = this.view;
    if (!v) return;
    for (const table of v.tables) clearTable(table);
    clearCombinations(this.combinations);
    v.plotBox.replaceChildren();
    v.legend.replaceChildren();
    v.summary.replaceChildren();
    v.advice.replaceChildren();
    v.note.textContent = '';
    v.netlist.value = '';
    v.link.removeAttribute('href');
    blankBench(v.bench);
  }

  /** The program ends: the panel goes with the window. */
  end() {
    this.section.remove();
    if (this.view) endBench(this.view.bench);
  }

  /** @returns {import('./analysis.js').Options} */
  options() {
    const v = this.view;
    return {
      series: v.series.select.value,
      capacitors: v.capacitors.select.value,
      inputs: Object.fromEntries(Object.entries(v.inputs).map(([name, field]) => [name, field.input.value])),
      taken: this.taken,
      parts: this.parts,
      singlePole: v.singlePole.checked,
      opAmpPart: v.catalogue.checked ? this.opAmpPart : 0,
      ltspice: v.simulator.value === 'ltspice',
      supply: v.bench.supply.select.value,
      separator: this.separator(),
      width: v.plotBox.clientWidth,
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
      if (asked !== this.asked || !this.shown()) return false;
      this.section.hidden = false;
      this.view.status.textContent = 'L\'analisi non è disponibile senza rete: riprova quando la rete torna.';
      return false;
    }
    await this.built;
    const v = this.view;
    this.takeNames(module);
    await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted)));
    if (asked !== this.asked || !this.shown()) return false;
    this.section.hidden = false;
    const options = this.showFigures();
    const answer = analyse(module, this.names, this.entries, options);
    const refused = answer.kind === 'refused' ? answer.refused : [];
    for (const [name, field] of [...Object.entries(v.inputs), ...(this.parts ? Object.entries(this.partFields) : [])]) {
      const wrong = refused.find((refusal) => refusal.input === name);
      if (wrong) field.input.setAttribute('aria-invalid', 'true');
      else field.input.removeAttribute('aria-invalid');
      field.hint.textContent = wrong ? wrong.hint : '';
    }
    if (answer.kind === 'note') {
      // Outside the practical limits: the note in place of the figures.
      this.blank();
      v.note.textContent = answer.note;
      v.note.hidden = false;
      for (const group of v.figures) group.hidden = true;
      return false;
    }
    // A text that is no number, or a message, leaves the figures as they were.
    if (answer.kind !== 'panel') return false;
    this.plotWidth = options.width;
    this.render(answer);
    return true;
  }

  /** The module's names of the series, capacitors and supplies into their choices, once. */
  takeNames(module) {
    if (this.names) return;
    const v = this.view;
    this.names = choices(module);
    fillChoice(v.series, this.names.series);
    fillChoice(v.capacitors, this.names.capacitors);
    fillChoice(v.bench.supply, this.names.supply);
    labelBench(v.bench, this.names);
    this.applyChoices();
  }

  /**
   * The figures' places shown before the plot's width is read; a note hides them again.
   * @returns {import('./analysis.js').Options}
   */
  showFigures() {
    this.view.note.hidden = true;
    for (const group of this.view.figures) group.hidden = false;
    return this.options();
  }

  /**
   * At idle before the first press: the panel built, one design analysed, drawn and laid out
   * out of sight, then blanked, so that the first Calcola finds the elements, the stylesheet,
   * the module's compiled code and the layout's caches as a later one does. All of it after
   * the stylesheet is one task: nothing of it is painted or reaches a screen reader.
   * @param {string[]} entries the texts of a design that gives results
   */
  async rehearse(entries) {
    const untouched = () => this.asked === 0 && !this.shown();
    if (!untouched()) return;
    this.built ??= this.build();
    let module;
    try {
      module = await (this.analysisModule ??= this.loadAnalysis());
    } catch {
      this.analysisModule = null;
      return;
    }
    await this.built;
    if (!untouched()) return;
    this.takeNames(module);
    this.section.classList.add('panel-rehearsal');
    this.section.hidden = false;
    const answer = analyse(module, this.names, entries, this.showFigures());
    if (answer.kind === 'panel') {
      this.entries = entries;
      this.render(answer);
      this.section.getBoundingClientRect();
      this.entries = null;
    }
    this.section.hidden = true;
    this.section.classList.remove('panel-rehearsal');
    this.blank();
  }

  /** @param {import('./analysis.js').PanelDocument} d */
  render(d) {
    const v = this.view;
    this.taken = d.taken;
    fillCombinations(this.combinations, d, (row) => this.use(row));
    fillTable(v.parts, d.parts);
    fillTable(v.performance, d.performance);
    fillTable(v.opAmp, d.opAmp);
    fillTable(v.tolerances, d.tolerances);
    fillTable(v.sensitivities, d.sensitivities);
    fillTable(v.plotData, d.plotData);
    v.summary.replaceChildren(...d.summary.map((line) => element('p', {}, line)));
    v.advice.replaceChildren(...d.advice.map((line) => element('li', {}, line)));
    drawPlot(v.plotBox, d.plot, v.summary.id);
    v.legend.replaceChildren(...d.plot.curves.map((curve) => {
      const item = element('li');
      item.append(element('span', { className: `swatch swatch-${curve.kind}`, 'aria-hidden': 'true' }), curve.name);
      return item;
    }));
    v.netlist.value = d.netlist;
    // The choices the panel starts with go without saying.
    const chosen = (field, choice) => (field.select.value === choice.names[choice.chosen] ? undefined : field.select.value);
    // The op-amp of the catalogue taken, by its name.
    const takenPart = this.names.opAmps[d.opAmpsUse.taken - 1];
    // The inputs typed, those still at their start left out; the supply's volts go with it.
    const inputs = Object.fromEntries(Object.entries(v.inputs)
      .filter(([name, { input }]) => name !== 'supplyVolts' && input.value !== input.defaultValue)
      .map(([name, { input }]) => [name, input.value]));
    v.link.href = this.fragmentOf(this.entries, {
      series: chosen(v.series, this.names.series), capacitors: chosen(v.capacitors, this.names.capacitors),
      ...sharedSupply(v.bench, this.names), taken: this.taken, parts: this.parts ?? undefined, inputs,
      opAmp: v.singlePole.checked ? 'polo' : v.catalogue.checked ? takenPart : undefined,
    });
    // The part taken is offered among the op-amps of the plot, by its name.
    if (takenPart) v.catalogueLabel.textContent = `${takenPart} (dal catalogo)`;
    v.catalogue.hidden = v.catalogueLabel.hidden = !this.opAmpPart;
    renderBench(v.bench, d, (part) => this.useOpAmp(part));
  }
}
