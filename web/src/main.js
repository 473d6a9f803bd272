// Start-up: the module and the window, then the four buttons wired to the module's presses,
// the tab ring, the fit to narrow screens, the focus in Text1 and the offline worker.
import { loadPassaBanda } from './module.js';
import { Form1 } from './form1.js';
import { MessageDialog } from './message_dialog.js';
import { decimalSeparator } from './number_format.js';
import { showSchematic } from './schematic.js';
import { endProgram } from './esci.js';
import { AnalysisPanel } from './panel.js';
import { fillFromFragment } from './share.js';

const passaBanda = await loadPassaBanda(fetch('passabanda.wasm'));
const container = document.getElementById('Form1');
const form = new Form1(container, passaBanda);
// The panel's analysis is a module of its own, fetched at the first Calcola that gives
// results, or taken from the offline cache; offline and never fetched, it is not asked for.
async function loadAnalysis() {
  const cached = await globalThis.caches?.match('passabanda_analysis.wasm');
  if (!cached && !navigator.onLine) throw new Error('offline');
  return loadPassaBanda(cached ?? fetch('passabanda_analysis.wasm'));
}
// The separator is asked at a press: the browser's number formats cost time to make, which
// the start need not spend.
const panel = new AnalysisPanel(document.getElementById('Analisi'), loadAnalysis,
  () => decimalSeparator(navigator.language));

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
    const answer = passaBanda.press(control.row, entries, decimalSeparator(navigator.language));
    if (answer.kind === 'writes') {
      form.apply(answer.writes);
      panel.afterWrites(control.name, entries);
      announce(answer.announcement);
    } else if (answer.kind === 'message') {
      await new MessageDialog(passaBanda.title, answer.text).show();
    } else {
      panel.end();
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

// F6 moves the focus between the window and the panel, as between the panes of a desktop
// program: the window's ring keeps Tab inside the window. Back in the window, the focus
// goes where it was.
let windowFocus = form.element('Text1');
container.addEventListener('focusin', (event) => {
  windowFocus = event.target;
});
document.addEventListener('keydown', (event) => {
  if (event.key !== 'F6' || event.altKey || event.ctrlKey || event.metaKey) return;
  if (!panel.shown || document.querySelector('dialog[open]')) return;
  event.preventDefault();
  if (panel.holdsFocus()) windowFocus.focus();
  else panel.focus();
});

// Narrower than the window, the whole window is scaled down to the width, never laid out anew.
const fit = document.getElementById('Fit');
const { width, height } = passaBanda.formRect;
function fitToWidth() {
  const scale = Math.min(1, document.documentElement.clientWidth / (width / 15));
  container.style.transform = scale < 1 ? `scale(${scale})` : '';
  fit.style.height = scale < 1 ? `${(height / 15) * scale}px` : '';
}
fitToWidth();
window.addEventListener('resize', fitToWidth);

fillFromFragment(form.entryBoxes());
form.element('Text1').focus();
performance.mark('passabanda-ready');

// The picture after the window takes input.
setTimeout(() => showSchematic(form.element('Image1'), passaBanda));

navigator.serviceWorker?.register('service_worker.js').catch(() => {});
