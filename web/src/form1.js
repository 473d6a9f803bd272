// Form1 from the control table: one element per row at its rectangle, named by the control,
// with the table's colours, fonts, alignment and frames; the accessible texts on top. The
// buttons' presses go to the module; the page applies what it answers.

const unitsPerPixel = 15;

const hex = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
const px = (units) => `${units / unitsPerPixel}px`;

function elementFor(control, result, labels) {
  switch (control.kind) {
    case 'entry': {
      const input = document.createElement('input');
      input.type = 'text';
      input.spellcheck = false;
      input.autocomplete = 'off';
      // A keyboard with letters: the numbers take "E" and "-" as well as digits and ".".
      input.inputMode = 'text';
      input.enterKeyHint = 'done';
      input.setAttribute('autocorrect', 'off');
      input.setAttribute('autocapitalize', 'off');
      input.className = 'control entry';
      return input;
    }
    case 'button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'control button';
      return button;
    }
    case 'picture': {
      const frame = document.createElement('div');
      frame.className = 'control border-sunken';
      frame.setAttribute('role', 'img');
      return frame;
    }
    default: {
      if (labels) {
        const label = document.createElement('label');
        label.htmlFor = labels;
        label.className = 'control label';
        return label;
      }
      const label = document.createElement(result ? 'output' : 'div');
      label.className = 'control label';
      return label;
    }
  }
}

/** The built window: its elements by control name, and the rows behind them. */
export class Form1 {
  /**
   * @param {HTMLElement} container the window's client area
   * @param {import('./module.js').PassaBanda} passaBanda
   */
  constructor(container, passaBanda) {
    this.container = container;
    this.controls = passaBanda.controls();
    this.entryRows = passaBanda.entryBoxes;
    this.accessible = new Map(passaBanda.accessibleTexts().map((row) => [row.row, row]));
    /** @type {Map<string, HTMLElement>} */
    this.elements = new Map();
    /** @type {HTMLElement[]} by row */
    this.byRow = [];

    // The rectangles go to custom properties: the stylesheet places by them on a wide screen
    // and lays the same elements out in one column on a narrow one.
    const form = passaBanda.formRect;
    container.style.setProperty('--form-width', px(form.width));
    container.style.setProperty('--form-height', px(form.height));
    container.style.backgroundColor = hex(passaBanda.formColour);
    document.documentElement.style.backgroundColor = hex(passaBanda.formColour);

    const descriptions = document.createElement('div');
    descriptions.hidden = true;
    // The caption beside an entry box or a result labels it, and a click on it goes there.
    this.captionFor = new Map();
    for (const row of this.accessible.values())
      if (row.label !== null) this.captionFor.set(row.label, this.controls[row.row].name);
    for (const control of this.controls) this.build(control, descriptions);
    container.append(descriptions);
  }

  build(control, descriptions) {
    const accessible = this.accessible.get(control.row);
    const element = elementFor(control, accessible?.result, this.captionFor.get(control.row));
    element.id = control.name;
    element.classList.add(`align-${control.align}`);
    if (control.border === 'single' && control.kind === 'label')
      element.classList.add('border-single');
    const { left, top, width, height } = control.rect;
    for (const [property, units] of Object.entries({ left, top, width, height }))
      element.style.setProperty(`--${property}`, px(units));
    if (control.back !== null) element.style.backgroundColor = hex(control.back);
    if (control.font.points > 0) {
      element.style.setProperty('--font-size', `${control.font.points}pt`);
      element.style.fontWeight = control.font.bold ? '700' : '400';
    }
    if (control.kind !== 'picture' && control.kind !== 'entry')
      element.textContent = control.caption;
    // The first row, the window's title line, heads the page.
    if (control.row === 0) {
      element.setAttribute('role', 'heading');
      element.setAttribute('aria-level', '1');
    }

    if (accessible) {
      const description = document.createElement('span');
      description.id = `${control.name}-description`;
      description.textContent = accessible.description;
      descriptions.append(description);
      element.setAttribute('aria-describedby', description.id);
      if (control.kind !== 'button') element.setAttribute('aria-label', accessible.name);
      if (accessible.result) {
        // One announcement after a press speaks the results; the fields themselves stay quiet.
        element.setAttribute('aria-live', 'off');
      }
    }
    this.elements.set(control.name, element);
    this.byRow[control.row] = element;
    this.container.append(element);
  }

  /** @returns {HTMLElement} the element of the control called `name` */
  element(name) {
    return this.elements.get(name);
  }

  /** @returns {HTMLInputElement[]} Text1 … Text5 */
  entryBoxes() {
    return this.entryRows.map((row) => this.byRow[row]);
  }

  /** @returns {HTMLElement[]} the tab stops in the table's order */
  tabStops() {
    return this.controls.filter((c) => c.tabStop).map((c) => this.byRow[c.row]);
  }

  /** @returns {{control: object, element: HTMLButtonElement}[]} the four buttons */
  buttons() {
    return this.controls
      .filter((c) => c.kind === 'button')
      .map((control) => ({ control, element: this.byRow[control.row] }));
  }

  /**
   * Sets the texts a press wrote, in order.
   * @param {{row: number, text: string, name: string}[]} writes
   */
  apply(writes) {
    for (const { row, text, name } of writes) {
      const element = this.byRow[row];
      if (element instanceof HTMLInputElement) element.value = text;
      else element.textContent = text;
      if (name) element.setAttribute('aria-label', name);
    }
  }
}
