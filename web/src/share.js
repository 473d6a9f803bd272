// The share link: the five entry texts in the URL's fragment, which never leaves the browser.
// Opening such a link fills the five boxes and does nothing else.

const keys = ['A', 'B', 'fo', 'C1', 'C2'];

/**
 * @param {string[]} entries the texts of Text1 … Text5
 * @returns {string} "#A=20&B=100&fo=1000&C1=1E-8&C2=1E-8", each text percent-encoded
 */
export function fragmentOf(entries) {
  return `#${keys.map((key, i) => `${key}=${encodeURIComponent(entries[i])}`).join('&')}`;
}

/**
 * The entry texts a fragment carries, by box; undefined for a box it does not name.
 * @param {string} fragment location.hash
 * @returns {(string|undefined)[]|null} null when it names none of the five
 */
export function entriesOf(fragment) {
  const found = new Array(keys.length).fill(undefined);
  let any = false;
  for (const pair of fragment.replace(/^#/, '').split('&')) {
    const equals = pair.indexOf('=');
    if (equals < 0) continue;
    const box = keys.indexOf(pair.slice(0, equals));
    if (box < 0) continue;
    try {
      found[box] = decodeURIComponent(pair.slice(equals + 1));
      any = true;
    } catch {
      // A broken escape leaves that box alone.
    }
  }
  return any ? found : null;
}

/**
 * Fills the boxes from the page's fragment, now and whenever it changes.
 * @param {HTMLInputElement[]} boxes Text1 … Text5
 */
export function fillFromFragment(boxes) {
  const fill = () => {
    const entries = entriesOf(location.hash);
    entries?.forEach((text, box) => {
      if (text !== undefined) boxes[box].value = text;
    });
  };
  fill();
  window.addEventListener('hashchange', fill);
}
