// "Analizza un circuito": five boxes for the parts of a circuit the user already has and the
// button that analyses them in the panel. Built at the start, light: the panel's code and its
// module come at the first press. The module reads the values and says what it refuses.

export const partNames = ['R1', 'R2', 'R3', 'C1', 'C2'];

/**
 * @typedef {object} PartField
 * @property {HTMLInputElement} input
 * @property {HTMLElement} hint  what the module says of a value it does not take
 */

/**
 * @typedef {object} GivenParts
 * @property {HTMLElement} title  where F6 takes the keyboard when the panel shows nothing
 * @property {Object<string, PartField>} fields  by part name
 * @property {HTMLButtonElement} button  "Analizza"
 * @property {() => string[]} texts  the five texts, R1 … C2
 */

/**
 * @param {HTMLElement} section
 * @returns {GivenParts}
 */
export function buildGivenParts(section) {
  const make = (name, attributes, text) => {
    const e = document.createElement(name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
    if (text !== undefined) e.textContent = text;
    return e;
  };
  const title = make('h2', { id: 'Circuito-titolo', tabindex: '-1' }, 'Analizza un circuito');
  section.setAttribute('aria-labelledby', title.id);
  const note = make('p', { id: 'Circuito-nota', class: 'circuit-note' },
    'I valori dei componenti che hai, come 4k7, 4,7 kΩ o 10n: l’analisi non tocca la finestra.');
  const boxes = make('div', { class: 'circuit-boxes' });
  /** @type {Object<string, PartField>} */
  const fields = {};
  for (const name of partNames) {
    const id = `Circuito-${name}`;
    const field = make('div', { class: 'circuit-field' });
    const input = /** @type {HTMLInputElement} */ (make('input', {
      id, type: 'text', autocomplete: 'off', spellcheck: 'false', autocapitalize: 'off',
      class: 'circuit-input', 'aria-describedby': `${id}-hint Circuito-nota`,
    }));
    const hint = make('span', { id: `${id}-hint`, class: 'circuit-hint' });
    field.append(make('label', { for: id }, name), input, hint);
    boxes.append(field);
    fields[name] = { input, hint };
  }
  const button = /** @type {HTMLButtonElement} */ (make('button', { type: 'button', class: 'circuit-button' }, 'Analizza'));
  section.append(title, note, boxes, button);
  section.hidden = false;
  return { title, fields, button, texts: () => partNames.map((name) => fields[name].input.value) };
}
