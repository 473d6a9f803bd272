// What the panel hands out: a text copied to the clipboard, the netlist downloaded as a file.
// Each says in the panel's status line what it did.
import { element } from './panel_elements.js';

/**
 * @param {string} text
 * @param {HTMLElement} status
 * @param {string} done what the status says once copied
 */
export async function copyText(text, status, done) {
  try {
    await navigator.clipboard.writeText(text);
    status.textContent = done;
  } catch {
    status.textContent = 'Non \u00e8 stato possibile copiare: seleziona il testo e copialo a mano.';
  }
}

/**
 * @param {string} netlist
 * @param {HTMLElement} status
 */
export function downloadNetlist(netlist, status) {
  const url = URL.createObjectURL(new Blob([netlist], { type: 'text/plain' }));
  const anchor = element('a', { href: url, download: 'passabanda.cir', hidden: '' });
  document.body.append(anchor);
  anchor.click();
  anchor.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
  status.textContent = 'Netlist scaricata in passabanda.cir';
}
