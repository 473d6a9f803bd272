// Start-up: the module and the window, then the four buttons wired to the module's presses,
// the tab ring, the boxes of "Analizza un circuito", F6, the focus in Text1 and the offline
// worker.
import { loadPassaBanda } from './module.js';
import { Form1 } from './form1.js';
import { MessageDialog } from './message_dialog.js';
import { decimalSeparator } from './number_format.js';
import { showSchematic } from './schematic.js';
import { endProgram } from './esci.js';
import { fillFromFragment, fragmentOf } from './share.js';
import { buildGivenParts, partNames } from './given_parts.js';
import { PaneSwitch } from './panel_keys.js';

const passaBanda = await loadPassaBanda(fetch('passabanda.wasm'));
const container = document.getElementById('Form1');
const form = new Form1(container, passaBanda);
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
function analysisPanel() {
  panelLoad ??= fetchable('panel.js')
    .then(() => import('./panel.js'))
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
function fetchPanelAhead() {
  // The stylesheet into the browser's cache, for the panel's link to find.
  fetchable('panel.css').then((cached) => cached ?? fetch('panel.css').then((r) => r.arrayBuffer()))
    .catch(() => {});
  if (!panel) {
    const load = fetchAnalysis();
    analysisAhead = load;
    load.catch(() => {
      if (analysisAhead === load) analysisAhead = null;
    });
  }
  analysisPanel();
}

const announcer = document.getElementById('Announcer');
function announce(text) {
  if (!text) return;
  announcer.textContent = '';
  requestAnimationFrame(() => {
    announcer.textContent = text;
  });
}

for (const { control, element } of form.buttons()) {
  element.addEventListener('click', async () => {
    const entries = form.entryBoxes().map((box) => box.value);
    const answer = passaBanda.press(control.row, entries, separatorNow());
    if (answer.kind === 'writes') {
      form.apply(answer.writes);
      announce(answer.announcement);
      if (control.name === 'Command1') {
        // The earlier design's figures go in the frame that shows the new results.
        panel?.blank();
        // Busy from the press until the panel has drawn, also while its code comes.
        analysisSection.setAttribute('aria-busy', 'true');
        const made = await analysisPanel();
        if (made) {
          made.afterWrites(control.name, entries);
        } else {
          analysisSection.removeAttribute('aria-busy');
          sayOffline();
        }
      } else if (panel) {
        panel.afterWrites(control.name, entries);
      } else if (control.name === 'Command2') {
        analysisSection.hidden = true;
      }
    } else if (answer.kind === 'message') {
      await new MessageDialog(passaBanda.title, answer.text).show();
    } else {
      panel?.end();
      document.getElementById('Pannello').remove();
      endProgram(container);
    }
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
performance.mark('passabanda-ready');

// The picture after the window takes input.
setTimeout(() => showSchematic(form.element('Image1'), passaBanda));

// At idle after ready: the separator, and the panel's files all at once.
const whenIdle = globalThis.requestIdleCallback ?? ((work) => setTimeout(work, 1));
whenIdle(() => {
  separatorNow();
  fetchPanelAhead();
});

navigator.serviceWorker?.register('service_worker.js').catch(() => {});
