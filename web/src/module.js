// The page's way into passabanda.wasm: loads the module (in the browser or in node) and wraps
// its C interface in plain JavaScript values. The control table is the JSON document of
// window/control_table_json.h, which the build also writes into index.html, so that the page
// builds the window from it while the module compiles; other texts cross as UTF-16 code
// units, exactly.

/** @typedef {{left: number, top: number, width: number, height: number}} LayoutRect */

/**
 * What a screen reader is told about a control, as the table document holds it.
 * @typedef {object} ControlAccessible
 * @property {string} name           a result's name while it is empty
 * @property {string} description
 * @property {number|null} label     row of the caption label beside it
 * @property {{symbol: string, unit: string}|null} result  how a result names its caption
 */

/**
 * One row of the control table, in tab order.
 * @typedef {object} Control
 * @property {number} row        place in the table and in tab order, 0 … 41
 * @property {string} name       the control's identity: "Text1", "Label7(0)", "Image1", …
 * @property {'label'|'entry'|'button'|'picture'} kind
 * @property {boolean} tabStop   entry boxes and buttons
 * @property {LayoutRect} rect   layout units, 15 to a CSS pixel
 * @property {string} caption
 * @property {number|null} back  0xRRGGBB, or null for the platform's own colour
 * @property {{points: number, bold: boolean, face: 'sansSerif'|'withOmega'}} font
 *           withOmega: the resistance units, drawn in a face with the omega
 * @property {'left'|'centre'|'right'} align
 * @property {'none'|'single'|'sunken'} border
 * @property {ControlAccessible|null} accessible
 */

/**
 * The window as the module describes it.
 * @typedef {object} ControlTable
 * @property {string} title          the window's caption
 * @property {LayoutRect} formRect   the client area: its place on a screen and its size
 * @property {number} formColour     0xRRGGBB
 * @property {number[]} entryBoxes   rows of Text1 … Text5 (A, B, fo, C1, C2)
 * @property {Control[]} controls    the 42 controls in tab order, the picture last
 */

/**
 * What a screen reader is told about a control.
 * @typedef {object} AccessibleText
 * @property {number} row          the control's row
 * @property {string} name         a result's name while it is empty
 * @property {string} description
 * @property {number|null} label   row of the caption label beside it
 * @property {boolean} result      whether the control shows a result
 */

/**
 * The answer of a press.
 * @typedef {{kind: 'writes', writes: {row: number, text: string, name: string}[],
 *            announcement: string}
 *         | {kind: 'message', text: string}
 *         | {kind: 'end'}} Answer
 *   writes: the texts to set, in order; name: the control's accessible name with its new text
 *   ('' when it has none); announcement: what to say once ('' when no result was written).
 */

/** @typedef {{width: number, height: number, pixels: Uint8Array}} Picture */

// WASI calls the C library may make; none reaches anything. A write is taken whole and lost.
function wasiStubs(memory) {
  return {
    fd_write(fd, iovs, count, written) {
      const view = new DataView(memory().buffer);
      let bytes = 0;
      for (let i = 0; i < count; ++i) bytes += view.getUint32(iovs + 8 * i + 4, true);
      view.setUint32(written, bytes, true);
      return 0;
    },
    fd_close: () => 0,
    fd_seek: () => 70, // ESPIPE
    fd_fdstat_get: () => 8, // EBADF
    environ_sizes_get(count, size) {
      const view = new DataView(memory().buffer);
      view.setUint32(count, 0, true);
      view.setUint32(size, 0, true);
      return 0;
    },
    environ_get: () => 0,
    proc_exit(code) {
      throw new Error(`passabanda.wasm ended (${code})`);
    },
  };
}

/**
 * The controls a screen reader is told of, in tab order.
 * @param {ControlTable} table
 * @returns {AccessibleText[]}
 */
export function accessibleTexts(table) {
  return table.controls
    .filter((c) => c.accessible !== null)
    .map(({ row, accessible: { name, description, label, result } }) => ({
      row,
      name,
      description,
      label,
      result: result !== null,
    }));
}

/** The module's interface, over an instantiated passabanda.wasm. */
export class PassaBanda {
  /**
   * @param {WebAssembly.Instance} instance
   * @param {ControlTable|null} table the table as the page holds it, else read from the module
   */
  constructor(instance, table = null) {
    this.exports = instance.exports;
    this.decoder = new TextDecoder('utf-16le');
    this.exports._initialize?.();
    this.parsedTable = table;
  }

  /** @returns {string} the control table's JSON document, as the module writes it */
  tableDocument() {
    return this.text(this.exports.pb_control_table());
  }

  /** @returns {ControlTable} read once, at the first use (the analysis module has none) */
  get table() {
    this.parsedTable ??= JSON.parse(this.tableDocument());
    return this.parsedTable;
  }

  view(address) {
    return new DataView(this.exports.memory.buffer, address);
  }

  text(address) {
    const view = this.view(address);
    const units = view.getUint32(0, true);
    const length = view.getUint32(4, true);
    return this.decoder.decode(new Uint16Array(this.exports.memory.buffer, units, length));
  }

  /**
   * Writes `text`'s UTF-16 code units into room the module handed out for them.
   * @param {number} room the address of text.length code units
   * @param {string} text
   */
  write(room, text) {
    const units = new Uint16Array(this.exports.memory.buffer, room, text.length);
    for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
  }

  picture(address, channels) {
    const view = this.view(address);
    const width = view.getInt32(0, true);
    const height = view.getInt32(4, true);
    const pixels = view.getUint32(8, true);
    return {
      width,
      height,
      pixels: new Uint8Array(this.exports.memory.buffer, pixels, width * height * channels).slice(),
    };
  }

  /** @returns {string} the window's caption, "Passa Banda" */
  get title() {
    return this.table.title;
  }

  /** @returns {LayoutRect} the client area: its place on a screen and its size */
  get formRect() {
    return this.table.formRect;
  }

  /** @returns {number} the form colour, 0xRRGGBB */
  get formColour() {
    return this.table.formColour;
  }

  /** @returns {number[]} the rows of Text1 … Text5 */
  get entryBoxes() {
    return this.table.entryBoxes;
  }

  /** @returns {Control[]} the 42 controls in tab order, the picture last */
  controls() {
    return this.table.controls;
  }

  /** @returns {AccessibleText[]} the controls a screen reader is told of, in tab order */
  accessibleTexts() {
    return accessibleTexts(this.table);
  }

  /**
   * A press of the control at `row`.
   * @param {number} row
   * @param {string[]} entries the texts of Text1 … Text5 (the entryBoxes), as they stand
   * @param {string} separator the decimal separator of result texts, one character
   * @returns {Answer}
   */
  press(row, entries, separator) {
    const e = this.exports;
    this.table.entryBoxes.forEach((box, i) =>
      this.write(e.pb_entry(box, entries[i].length), entries[i]),
    );
    const kind = this.text(e.pb_press(row, separator.charCodeAt(0)));
    switch (kind) {
      case 'message':
        return { kind, text: this.text(e.pb_message()) };
      case 'end':
        return { kind };
      default: {
        const writes = [];
        for (let i = 0; i < e.pb_write_count(); ++i)
          writes.push({
            row: e.pb_write_control(i),
            text: this.text(e.pb_write_text(i)),
            name: this.text(e.pb_write_name(i)),
          });
        return { kind: 'writes', writes, announcement: this.text(e.pb_announcement()) };
      }
    }
  }

  /**
   * The schematic for `scale` device pixels to a CSS pixel: one grey byte a pixel.
   * @param {number} scale
   * @returns {Picture}
   */
  schematic(scale) {
    return this.picture(this.exports.pb_schematic(scale), 1);
  }

  /**
   * The icon at size × size: red, green, blue bytes a pixel.
   * @param {number} size
   * @returns {Picture}
   */
  icon(size) {
    return this.picture(this.exports.pb_icon(size), 3);
  }
}

/**
 * Instantiates passabanda.wasm from a fetch() response or the promise of one, streaming, the
 * compilation started before this returns; or from its bytes.
 * @param {Promise<Response>|Response|BufferSource} source
 * @param {ControlTable|null} table the control table the page holds already, if it does
 * @returns {Promise<PassaBanda>}
 */
export async function loadPassaBanda(source, table = null) {
  let memory = null;
  const imports = { wasi_snapshot_preview1: wasiStubs(() => memory) };
  const streamed = source instanceof Promise
    || (typeof Response !== 'undefined' && source instanceof Response);
  const { instance } = streamed
    ? await WebAssembly.instantiateStreaming(source, imports)
    : await WebAssembly.instantiate(source, imports);
  memory = instance.exports.memory;
  return new PassaBanda(instance, table);
}
