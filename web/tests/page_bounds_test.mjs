// The page's width whatever the design: extreme values that Calcola answers give a panel of
// figures or its note, and neither widens the page beyond the window and the panel.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fill, screenshot, siteInBrowser } from './site.mjs';

const site = siteInBrowser();
const italian = { locale: 'it-IT', viewport: { width: 1280, height: 1000 } };

// [what, A, B, fo, C1, C2]: each gives results in the window.
const designs = [
  ['capacitor of 1E-300 F', '20', '100', '1000', '1E-300', '1E-8'],
  ['gain of −3000 dB', '-3000', '100', '1000', '1E-8', '1E-8'],
  ['resistors near 10⁹⁵ Ω', '20', '100', '1000', '1E-99', '1E-99'],
  ['Q of a million', '20', '1E-3', '1000', '1E-8', '1E-8'],
  ['fo of 1 mHz', '0', '1E-3', '1E-3', '1E-6', '1E-6'],
  ['fo of 1 GHz', '20', '1E8', '1E9', '1E-14', '1E-14'],
  ['fo written with a thousand digits', '20', '100', `1000.${'0'.repeat(1000)}1`, '1E-8', '1E-8'],
];

test('no design widens the page beyond the window and the panel', async () => {
  const { page, problems } = await site.open(italian);
  for (const [what, ...values] of designs) {
    await fill(page, Object.fromEntries(values.map((v, i) => [`Text${i + 1}`, v])));
    await page.getByRole('button', { name: 'Calcola' }).click();
    await page.waitForFunction(() => {
      const panel = document.getElementById('Analisi');
      return !panel.hidden && panel.getAttribute('aria-busy') !== 'true';
    });
    const widths = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      viewport: innerWidth,
      window: document.getElementById('Form1').getBoundingClientRect().right,
      panel: document.getElementById('Analisi').getBoundingClientRect().right,
      label9: document.getElementById('Label9').textContent,
    }));
    assert.notEqual(widths.label9, '', `${what}: Calcola gave results`);
    assert.ok(widths.page <= Math.max(widths.viewport, widths.window, widths.panel),
      `${what}: the page is ${widths.page} px wide`);
    assert.ok(widths.panel <= widths.viewport, `${what}: the panel ends at ${widths.panel} px`);
  }
  await screenshot(page, 'page-panel-long-fo');
  assert.deepEqual(problems, []);
});
