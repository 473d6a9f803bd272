// The panel's way into the module's analysis: the entry texts of the last Calcola and the
// panel's input texts go in as UTF-16 code units, one JSON document comes out. The documents
// are described once here; the module's tests check every key of them against these types.

/**
 * @typedef {object} TextTable
 * @property {string} caption
 * @property {string[]} head
 * @property {string[][]} rows  each row's first cell heads it
 * @property {string} note      how its figures are found, '' when it needs no word
 */
/**
 * @typedef {object} Tick
 * @property {number} at
 * @property {string} label  '' on a minor tick
 */
/**
 * @typedef {object} Frame
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {number} right
 * @property {number} bottom
 * @property {string} title
 * @property {Tick[]} ticks
 */
/**
 * @typedef {object} FrequencyAxis
 * @property {string} title
 * @property {number} labelY
 * @property {Tick[]} ticks
 */
/**
 * One circuit's curves as SVG path data, and its name in the legend.
 * @typedef {object} Curve
 * @property {'ideal'|'series'|'opamp'} kind
 * @property {string} name
 * @property {string} gain
 * @property {string} phase
 */
/**
 * @typedef {object} FoMark
 * @property {number} x
 * @property {string} label
 */
/**
 * The −3 dB points and their level.
 * @typedef {object} Band
 * @property {number} low
 * @property {number} high
 * @property {number} y
 * @property {string} lowLabel
 * @property {string} highLabel
 * @property {string} levelLabel
 */
/**
 * The plot's geometry, every number an SVG coordinate.
 * @typedef {object} Plot
 * @property {number} width
 * @property {number} height
 * @property {string} viewBox
 * @property {Frame} gain
 * @property {Frame} phase
 * @property {FrequencyAxis} frequency
 * @property {Curve[]} curves
 * @property {FoMark} fo
 * @property {Band} band
 */
/**
 * The sheet for the bench, for print.
 * @typedef {object} BenchSheet
 * @property {string} title
 * @property {string} procedureTitle
 * @property {TextTable} parts    the parts to buy, with series, tolerance, kind and nodes
 * @property {TextTable} figures  the figures with their worst-case bands
 * @property {string[]} lines     the op-amp and its pins, the supply, the headroom
 * @property {string} drawing     the circuit built, an SVG document
 * @property {string} drawingName what a screen reader says of the drawing
 * @property {string[]} procedure one step each
 */
/**
 * The button at a row of the combinations: the row it takes (0 the nearest values) and what a
 * screen reader says of it.
 * @typedef {object} UseButton
 * @property {number} row
 * @property {string} label
 */
/**
 * The column of buttons beside the combinations: its head, the buttons' text, one button for
 * each row of the table in its order.
 * @typedef {object} UseColumn
 * @property {string} head
 * @property {string} text
 * @property {UseButton[]} buttons
 */
/**
 * The panel of one design, or of parts given.
 * @typedef {object} PanelDocument
 * @property {'panel'} kind
 * @property {string} subject  the heading of what is analysed: the window's design or parts given
 * @property {string} circuit  the line naming the circuit analysed, the row taken
 * @property {number} taken  the row taken, 0 the nearest values
 * @property {TextTable} combinations  the best combinations, then the nearest values
 * @property {UseColumn} use
 * @property {TextTable} parts
 * @property {TextTable} performance
 * @property {TextTable} opAmp
 * @property {TextTable} tolerances
 * @property {TextTable} sensitivities
 * @property {string[]} summary  one line for each curve, named as in the legend
 * @property {Plot} plot
 * @property {TextTable} plotData
 * @property {string} netlist
 * @property {string[]} advice  one line each for values outside the ranges usually chosen
 * @property {TextTable} opAmps  the op-amps on the market in this circuit
 * @property {OpAmpUse} opAmpsUse  the button "Usa" of each of their rows
 * @property {TextTable} supply  the parts a single supply adds (no rows on a dual one)
 * @property {string} headroom   the output peak against the swing, one line
 * @property {BenchSheet} sheet
 * @property {string} bom        the bill of materials, CSV
 */
/**
 * The button at a row of "Operazionali in commercio": the part it takes (for
 * pb_analysis_opamp) and what a screen reader says of it.
 * @typedef {object} OpAmpButton
 * @property {number} part
 * @property {string} label
 */
/**
 * The column of buttons "Usa" of "Operazionali in commercio".
 * @typedef {object} OpAmpUse
 * @property {string} head
 * @property {string} text
 * @property {OpAmpButton[]} buttons  one a row, in its order
 * @property {number} taken  the part taken, 0 none (its name is Choices.opAmps[taken - 1])
 */
/**
 * Calcola's message for the entries.
 * @typedef {object} MessageDocument
 * @property {'message'} kind
 * @property {string} message
 */
/**
 * @typedef {object} Refusal
 * @property {string} input  a name of Choices.inputs
 * @property {string} hint
 */
/**
 * A design Calcola answers that lies outside the panel's practical limits, with the note
 * the panel shows instead of its figures.
 * @typedef {object} NoteDocument
 * @property {'note'} kind
 * @property {string} note
 */
/**
 * Inputs whose text the panel does not take, each with the hint to show.
 * @typedef {object} RefusedDocument
 * @property {'refused'} kind
 * @property {Refusal[]} refused  panel inputs, and the boxes of given parts by name ('R1' … 'C2')
 */
/** @typedef {PanelDocument|MessageDocument|NoteDocument|RefusedDocument} AnalysisDocument */
/**
 * A choice of the panel: its label, the names it offers, and the one chosen at first.
 * @typedef {object} Choice
 * @property {string} label
 * @property {string[]} names
 * @property {number} chosen
 */
/**
 * The labels of the supply's and the sheet's controls, and what they say.
 * @typedef {object} BenchLabels
 * @property {string} supplyVolts
 * @property {string} load
 * @property {string} group      the heading of the sheet's controls
 * @property {string} about      what Stampa gives
 * @property {string} print
 * @property {string} bom
 * @property {string} bomFile    the CSV's file name
 * @property {string} bomDone    the status once downloaded
 * @property {string} opAmps     the name of the op-amps' scrolling box
 * @property {string} sheet      the sheet's name
 */
/**
 * The panel's inputs by name, in the module's order, and its choices.
 * @typedef {object} Choices
 * @property {string[]} inputs
 * @property {Choice} series      the resistors'
 * @property {Choice} capacitors  the capacitors', 'come scritti' among them
 * @property {Choice} supply      dual or single
 * @property {string[]} supplyVolts  the volts each kind of supply starts from, in its order
 * @property {BenchLabels} bench
 * @property {string[]} opAmps  the parts of the catalogue by name, part 1 first (pb_analysis_opamp)
 */

/**
 * What the panel asks.
 * @typedef {object} Options
 * @property {string} series       a name of Choices.series
 * @property {string} capacitors   a name of Choices.capacitors
 * @property {Object<string, string>} inputs  the text typed in each input, by name
 * @property {boolean} singlePole  the single-pole op-amp of the GBW in the plot and the netlist
 * @property {number} [opAmpPart]  a part of the catalogue taken (OpAmpUse's part), else 0: it
 *   drives the plot, the netlist and the sheet in place of the ideal or single-pole op-amp
 * @property {boolean} ltspice     LTspice's .meas lines, else ngspice's
 * @property {string} supply       a name of Choices.supply
 * @property {string} separator    the decimal separator, one character
 * @property {number} width        the plot's width in CSS pixels
 * @property {number} [taken]      the row of the combinations taken, 0 (the nearest values) unless said
 * @property {string[]|null} [parts]  the texts of the boxes R1 … C2 of parts given, analysed
 *   instead of the entries; null or absent for the window's design
 */

/**
 * The panel's inputs and choices, as the module names them.
 * @param {import('./module.js').PassaBanda} passaBanda
 * @returns {Choices}
 */
export function choices(passaBanda) {
  return JSON.parse(passaBanda.text(passaBanda.exports.pb_analysis_choices()));
}

/**
 * One analysis of the design that Calcola answered for `entries`, or of the parts given in
 * `options.parts`.
 * @param {import('./module.js').PassaBanda} passaBanda
 * @param {Choices} names the module's choices
 * @param {string[]|null} entries the texts of Text1 … Text5 at that Calcola; null for parts given
 * @param {Options} options
 * @returns {AnalysisDocument}
 */
export function analyse(passaBanda, names, entries, options) {
  const e = passaBanda.exports;
  entries?.forEach((text, box) => passaBanda.write(e.pb_analysis_entry(box, text.length), text));
  options.parts?.forEach((text, box) => passaBanda.write(e.pb_analysis_part(box, text.length), text));
  e.pb_analysis_take(options.parts ? 1 : 0, options.taken ?? 0);
  e.pb_analysis_opamp(options.opAmpPart ?? 0);
  names.inputs.forEach((name, input) => {
    const text = options.inputs[name] ?? '';
    passaBanda.write(e.pb_analysis_input(input, text.length), text);
  });
  const index = (choice, name) => {
    const i = choice.names.indexOf(name);
    if (i < 0) throw new Error(`no ${name} among ${choice.names}`);
    return i;
  };
  e.pb_analyse(index(names.series, options.series), index(names.capacitors, options.capacitors),
    options.singlePole ? 1 : 0, options.ltspice ? 1 : 0, index(names.supply, options.supply),
    options.separator.charCodeAt(0), options.width);
  return JSON.parse(passaBanda.text(e.pb_analysis_document()));
}
