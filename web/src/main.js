// Start-up: the window from the control table the page carries, built while the module
// compiles; the four buttons wired to the module's presses, the tab ring, the boxes of
// "Analizza un circuito", F6 and the focus in Text1; then, with the module, the picture, and
// the offline worker.
import { loadPassaBanda } from './module.js';
import { Form1 } from './form1.js';
import { MessageDialog } from './message_dialog.js';
import { decimalSeparator } from './number_format.js';
import { showSchematic } from './schematic.js';
import { endProgram } from './esci.js';
import { fillFromFragment, fragmentOf } from './share.js';
import { buildGivenParts, partNames } from './given_parts.js';
import { PaneSwitch } from './panel_keys.js';

const wasm = fetch('passabanda.wasm');
const table = JSON.parse(document.getElementById('ControlTable').textContent);
const loading = loadPassaBanda(wasm, table);
// One task's pause, in which the browser hands the module's bytes to the compiler, which then
// works beside the building of the window.
await new Promise((go) => setTimeout(go));
/** @type {import('./module.js').PassaBanda|null} the module, once instantiated */
let passaBanda = null;
const container = document.getElementById('Form1');
const form = new Form1(container, table);
// The browser's decimal separator, asked once: the first number format of a page costs time
// to make, spent at idle after ready rather than in the first press.
let separator = null;
const separatorNow = () => (separator ??= decimalSeparator(navigator.language));

// The panel is code, a stylesheet and a module of its own, fetched together at idle after
// ready, or taken from the offline cache; offline and never fetched, it is not asked for, and
// its place says so in one line.
async function fetchable(file) {
  const cached = await globalThis.caches?.match(file);
  if (!cached && !navigator.onLine) throw new Error('offline');
  return cached;
}
async function fetchAnalysis() {
  const cached = await fetchable('passabanda_analysis.wasm');
  return loadPassaBanda(cached ?? fetch('passabanda_analysis.wasm'));
}
const analysisSection = document.getElementById('Analisi');
function sayOffline() {
  const line = document.createElement('p');
  line.setAttribute('role', 'status');
  line.textContent = 'L\u2019analisi non \u00e8 ancora disponibile offline: apri la pagina una volta con la rete.';
  analysisSection.replaceChildren(line);
  analysisSection.hidden = false;
}
/** @type {Promise<import('./module.js').PassaBanda>|null} fetched at idle, not yet taken */
let analysisAhead = null;
function loadAnalysis() {
  const load = analysisAhead ?? fetchAnalysis();
  analysisAhead = null;
  return load;
}
/** @type {import('./panel.js').AnalysisPanel|null} the panel, once made */
let panel = null;
/** @type {Promise<import('./panel.js').AnalysisPanel|null>|null} */
let panelLoad = null;
/** The panel made once its code has come; null, to be asked again, when it did not. */
function makePanel(code) {
  panelLoad = code
    .then(({ AnalysisPanel }) => {
      analysisSection.replaceChildren();
      panel = new AnalysisPanel(analysisSection, loadAnalysis,
        separatorNow, fragmentOf);
      panel.choose(shared);
      return panel;
    })
    .catch(() => {
      panelLoad = null;
      return null;
    });
  return panelLoad;
}
function analysisPanel() {
  return panelLoad ?? makePanel(fetchable('panel.js').then(() => import('./panel.js')));
}
function fetchPanelAhead() {
  // Offline, nothing is asked ahead: a Calcola takes the panel from the cache or says it is
  // not there. Online, the three requests leave in this one task, together.
  if (!navigator.onLine) return;
  // The stylesheet into the browser's cache, for the panel's link to find.
  fetch('panel.css').then((r) => r.arrayBuffer()).catch(() => {});
  if (!panel) {
    const load = loadPassaBanda(fetch('passabanda_analysis.wasm'));
    analysisAhead = load;
    load.catch(() => {
      if (analysisAhead === load) analysisAhead = null;
    });
  }
  // The first analysis, drawing and layout of the panel are slower than later ones: one of
  // each at idle takes that from the first Calcola.
  (panelLoad ?? makePanel(import('./panel.js'))).then((made) => {
    if (made) whenIdle(() => made.rehearse(workedExample));
  });
}

// The texts of the worked example, whose panel is drawn once out of sight at idle.
const workedExample = ['20', '100', '1000', '1E-8', '1E-8'];

const whenIdle = globalThis.requestIdleCallback ?? ((work) => setTimeout(work, 1));

const announcer = document.getElementById('Announcer');
function announce(text) {
  if (!text) return;
  announcer.textContent = '';
  requestAnimationFrame(() => {
    announcer.textContent = text;
  });
}

// A press answered: the texts written, a message (the press done when its dialog closes) or
// the end of the program.
function answerPress(control, entries) {
  const answer = passaBanda.press(control.row, entries, separatorNow());
  if (answer.kind === 'writes') {
    form.apply(answer.writes);
    announce(answer.announcement);
    afterWrites(control.name, entries);
    return undefined;
  }
  if (answer.kind === 'message') return new MessageDialog(table.title, answer.text).show();
  panel?.end();
  document.getElementById('Pannello').remove();
  endProgram(container);
  return undefined;
}

async function afterWrites(button, entries) {
  // Azzera: the link the page was opened with no longer describes the window.
  if (button === 'Command2' && location.hash) history.replaceState(null, '', `${location.pathname}${location.search}`);
  if (button === 'Command1') {
    // The earlier design's figures go in the frame that shows the new results.
    panel?.blank();
    // Busy from the press until the panel has drawn, also while its code comes.
    analysisSection.setAttribute('aria-busy', 'true');
    const made = await analysisPanel();
    if (made) {
      made.afterWrites(button, entries);
    } else {
      analysisSection.removeAttribute('aria-busy');
      sayOffline();
    }
  } else if (panel) {
    panel.afterWrites(button, entries);
  } else if (button === 'Command2') {
    analysisSection.hidden = true;
  }
}

// A press before the module is there takes the entries as they stand and is answered at
// ready, once, in turn with the presses made before it.
/** @type {Promise<void>|null} the last press waiting */
let waiting = null;
for (const { control, element } of form.buttons()) {
  element.addEventListener('click', () => {
    const entries = form.entryBoxes().map((box) => box.value);
    if (passaBanda && !waiting) {
      answerPress(control, entries);
      return;
    }
    const press = (waiting ?? loading).then(() => answerPress(control, entries));
    waiting = press;
    press.then(() => {
      if (waiting === press) waiting = null;
    });
  });
}

// Tab and Shift+Tab go round the tab stops in the table's order, never out of the window.
const stops = form.tabStops();
container.addEventListener('keydown', (event) => {
  if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
  const [first, last] = [stops[0], stops[stops.length - 1]];
  const to = event.shiftKey
    ? document.activeElement === first && last
    : document.activeElement === last && first;
  if (to) {
    event.preventDefault();
    to.focus();
  }
});

// "Analizza un circuito" from the start; the panel's code and module come at its first press.
const given = buildGivenParts(document.getElementById('Circuito'));
given.button.addEventListener('click', async () => {
  analysisSection.setAttribute('aria-busy', 'true');
  const made = await analysisPanel();
  if (made) {
    made.showParts(given.texts(), given.fields);
  } else {
    analysisSection.removeAttribute('aria-busy');
    sayOffline();
  }
});
new PaneSwitch(document.getElementById('Pannello'),
  () => (analysisSection.hidden ? null : analysisSection.querySelector('h2')) ?? given.title,
  form.element('Text1'));

/** @type {import('./share.js').SharedChoices} the panel's choices of the link opened */
let shared = {};
fillFromFragment(form.entryBoxes(), partNames.map((name) => given.fields[name].input), (choices) => {
  shared = choices;
  panel?.choose(choices);
});
form.element('Text1').focus();

passaBanda = await loading;
performance.mark('passabanda-ready');

// The picture after the window takes input.
setTimeout(() => showSchematic(form.element('Image1'), passaBanda));

// At idle after ready: the separator, and the panel's files all at once.
whenIdle(() => {
  separatorNow();
  fetchPanelAhead();
});

navigator.serviceWorker?.register('service_worker.js').catch(() => {});
