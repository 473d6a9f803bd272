// The share link: the five entry texts, or the parts given in the panel, and the panel's
// choices in the URL's fragment, which never leaves the browser. Opening such a link fills the
// boxes, keeps the choices for the panel and does nothing else.

const keys = ['A', 'B', 'fo', 'C1', 'C2'];
/** The boxes of given parts, apart from the window's C1 and C2. */
const partKeys = ['pR1', 'pR2', 'pR3', 'pC1', 'pC2'];

/**
 * What a link carries besides the window's texts.
 * @typedef {object} SharedChoices
 * @property {string} [series]      a name of the resistors' series
 * @property {string} [capacitors]  a name of the capacitors' choice
 * @property {string} [supply]      a name of the supply's kinds
 * @property {string} [volts]       the supply's volts as typed
 * @property {number} [taken]       the row of the combinations taken, 0 the nearest values
 * @property {string[]} [parts]     the texts of the boxes R1 … C2 of parts given
 * @property {Object<string, string>} [inputs]  the panel's texts typed (tolerances, amplitude,
 *   GBW, load) by the module's names of its inputs
 * @property {string} [opAmp]       'polo' for the single-pole op-amp, or the name of a part of
 *   the catalogue taken; the ideal op-amp unless said
 */

/** The fragment's keys of the panel's inputs, by the module's names; the supply's volts apart. */
const inputKeys = {
  resistorTolerance: 'tolleranza-r', capacitorTolerance: 'tolleranza-c', amplitude: 'ampiezza', gbw: 'gbw', load: 'carico',
};

const pair = (key, text) => `${key}=${encodeURIComponent(text)}`;

/**
 * @param {string[]|null} entries the texts of Text1 … Text5; null when the panel shows parts given
 * @param {SharedChoices} [choices]
 * @returns {string} "#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8&serie=E24&riga=1", each text
 *   percent-encoded
 */
export function fragmentOf(entries, choices = {}) {
  const pairs = entries ? keys.map((key, i) => pair(key, entries[i])) : [];
  if (choices.parts) pairs.push(...partKeys.map((key, i) => pair(key, choices.parts[i])));
  if (choices.series) pairs.push(pair('serie', choices.series));
  if (choices.capacitors) pairs.push(pair('condensatori', choices.capacitors));
  if (choices.supply) pairs.push(pair('alimentazione', choices.supply));
  if (choices.volts !== undefined) pairs.push(pair('tensione', choices.volts));
  if (choices.taken) pairs.push(pair('riga', String(choices.taken)));
  for (const [name, key] of Object.entries(inputKeys))
    if (choices.inputs?.[name] !== undefined) pairs.push(pair(key, choices.inputs[name]));
  if (choices.opAmp) pairs.push(pair('operazionale', choices.opAmp));
  return `#${pairs.join('&')}`;
}

/** @param {string} fragment @returns {Map<string, string>} its pairs, each decoded */
function pairsOf(fragment) {
  const found = new Map();
  for (const p of fragment.replace(/^#/, '').split('&')) {
    const equals = p.indexOf('=');
    if (equals < 0) continue;
    try {
      found.set(p.slice(0, equals), decodeURIComponent(p.slice(equals + 1)));
    } catch {
      // A broken escape leaves that box alone.
    }
  }
  return found;
}

/**
 * The entry texts a fragment carries, by box; undefined for a box it does not name.
 * @param {string} fragment location.hash
 * @returns {(string|undefined)[]|null} null when it names none of the five
 */
export function entriesOf(fragment) {
  const pairs = pairsOf(fragment);
  return keys.some((key) => pairs.has(key)) ? keys.map((key) => pairs.get(key)) : null;
}

/**
 * The panel's choices a fragment carries; a row that is no whole number is left out.
 * @param {string} fragment location.hash
 * @returns {SharedChoices}
 */
export function choicesOf(fragment) {
  const pairs = pairsOf(fragment);
  /** @type {SharedChoices} */
  const choices = {};
  if (pairs.has('serie')) choices.series = pairs.get('serie');
  if (pairs.has('condensatori')) choices.capacitors = pairs.get('condensatori');
  if (pairs.has('alimentazione')) choices.supply = pairs.get('alimentazione');
  if (pairs.has('tensione')) choices.volts = pairs.get('tensione');
  if (/^[0-9]{1,2}$/.test(pairs.get('riga') ?? '')) choices.taken = Number(pairs.get('riga'));
  if (partKeys.some((key) => pairs.has(key))) choices.parts = partKeys.map((key) => pairs.get(key) ?? '');
  const inputs = Object.entries(inputKeys).filter(([, key]) => pairs.has(key));
  if (inputs.length) choices.inputs = Object.fromEntries(inputs.map(([name, key]) => [name, pairs.get(key)]));
  if (pairs.has('operazionale')) choices.opAmp = pairs.get('operazionale');
  return choices;
}

/**
 * Fills the boxes from the page's fragment, now and whenever it changes, and hands the
 * panel's choices to `choose`.
 * @param {HTMLInputElement[]} boxes Text1 … Text5
 * @param {HTMLInputElement[]} partBoxes the boxes R1 … C2 of parts given
 * @param {(choices: SharedChoices) => void} choose
 */
export function fillFromFragment(boxes, partBoxes, choose) {
  const fill = () => {
    const entries = entriesOf(location.hash);
    entries?.forEach((text, box) => {
      if (text !== undefined) boxes[box].value = text;
    });
    const choices = choicesOf(location.hash);
    choices.parts?.forEach((text, box) => {
      partBoxes[box].value = text;
    });
    choose(choices);
  };
  fill();
  window.addEventListener('hashchange', fill);
}
