// The panel's way into the module's analysis: the entry texts of the last Calcola and the
// panel's input texts go in as UTF-16 code units, one JSON document of texts comes out.

/**
 * @typedef {{caption: string, head: string[], rows: string[][]}} TextTable
 *   rows: each row's first cell heads it
 * @typedef {{at: string, label: string}} Tick  label '' on a minor tick
 * @typedef {{left: string, top: string, width: string, height: string, right: string,
 *            bottom: string, title: string, ticks: Tick[]}} Frame
 * @typedef {object} Plot  every number an SVG coordinate, already written
 * @property {string} width
 * @property {string} height
 * @property {string} viewBox
 * @property {Frame} gain
 * @property {Frame} phase
 * @property {{title: string, labelY: string, ticks: Tick[]}} frequency
 * @property {{kind: 'ideal'|'series'|'opamp', name: string, gain: string, phase: string}[]} curves
 *           gain, phase: SVG path data
 * @property {{x: string, label: string}} fo
 * @property {{low: string, high: string, y: string, lowLabel: string, highLabel: string,
 *             levelLabel: string}} band  the −3 dB points and their level
 * @typedef {object} PanelDocument
 * @property {TextTable} parts
 * @property {TextTable} performance
 * @property {TextTable} opAmp
 * @property {TextTable} tolerances
 * @property {TextTable} sensitivities
 * @property {string} idealSummary
 * @property {string} seriesSummary
 * @property {Plot} plot
 * @property {TextTable} plotData
 * @property {string} netlist
 * @property {string[]} advice  one line each for values outside the ranges usually chosen
 */

/**
 * What the panel asks.
 * @typedef {object} Options
 * @property {1|2|4} series        E12, E24, E96
 * @property {string} resistorTolerance   in %, as typed
 * @property {string} capacitorTolerance  in %, as typed
 * @property {string} amplitude    V peak, as typed
 * @property {boolean} singlePole  the single-pole op-amp of `gbw` in the plot and the netlist
 * @property {string} gbw          MHz, as typed
 * @property {boolean} ltspice     LTspice's .meas lines, else ngspice's
 * @property {string} separator    the decimal separator, one character
 * @property {number} width        the plot's width in CSS pixels
 */

/**
 * @typedef {{kind: 'panel', document: PanelDocument}
 *         | {kind: 'message', text: string}
 *         | {kind: 'note', note: string}
 *         | {kind: 'invalid', invalid: {option: '0'|'1'|'2'|'3', hint: string}[]}} Analysis
 *   invalid: the inputs (resistor tolerance, capacitor tolerance, amplitude, GBW) whose text
 *   the module cannot take, each with the hint to show; note: a design outside the panel's
 *   practical limits, with what the panel shows instead of its figures
 */

/**
 * One analysis of the design that Calcola answered for `entries`.
 * @param {import('./module.js').PassaBanda} passaBanda
 * @param {string[]} entries the texts of Text1 … Text5 at that Calcola
 * @param {Options} options
 * @returns {Analysis}
 */
export function analyse(passaBanda, entries, options) {
  const e = passaBanda.exports;
  entries.forEach((text, box) => passaBanda.write(e.pb_analysis_entry(box, text.length), text));
  [options.resistorTolerance, options.capacitorTolerance, options.amplitude, options.gbw].forEach(
    (text, option) => passaBanda.write(e.pb_analysis_option(option, text.length), text),
  );
  const status = e.pb_analyse(options.series, options.singlePole ? 1 : 0, options.ltspice ? 1 : 0,
    options.separator.charCodeAt(0), options.width);
  const document = JSON.parse(passaBanda.text(e.pb_analysis_document()));
  if (status === 1) return { kind: 'message', text: document.message };
  if (status === 2) return { kind: 'invalid', invalid: document.invalid };
  if (status === 3) return { kind: 'note', note: document.note };
  return { kind: 'panel', document };
}
