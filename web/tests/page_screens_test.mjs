// The page under other settings: an Italian browser's comma, zoom 150 % and 200 % (a phone's
// narrow layout has tests of its own, page_phone_test.mjs).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fill, pixels, screenshot, siteInBrowser, texts } from './site.mjs';

const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };

const site = siteInBrowser();

test('under it-IT the results carry the comma; the entries still take the point', async () => {
  const { page } = await site.open({ locale: 'it-IT' });
  assert.equal(await page.evaluate(() => navigator.language), 'it-IT');
  await fill(page, worked);
  await page.click('#Command1');
  await page.click('#Command4');
  assert.deepEqual(await texts(page, ['Label9', 'Label10', 'Label11', 'Label12', 'Label17']),
    ['159,15E+02', '837,66E+00', '318,31E+03', '100E-10', '120E-10']);
});

for (const scale of [1.5, 2]) {
  test(`at ${scale * 100} % the schematic is drawn for the device pixels, one to one`, async () => {
    const { page } = await site.open({ deviceScaleFactor: scale });
    const canvas = await page.evaluate(() => {
      const c = document.querySelector('#Image1 canvas');
      const r = c.getBoundingClientRect();
      return [c.width, c.height, r.left, r.top, r.width, r.height].map((v, i) =>
        Math.round(i < 2 ? v : v * devicePixelRatio * 1000) / (i < 2 ? 1 : 1000));
    });
    const [width, height] = [Math.floor(419 * scale), Math.floor(187 * scale)];
    // Layout places in 1/64 of a CSS pixel: the canvas's box lies on its device pixels within that.
    const expected = [width, height, 10 * scale, 154 * scale, width, height];
    assert.ok(canvas.every((v, i) => Math.abs(v - expected[i]) <= scale / 64), `${canvas}`);
    const png = await screenshot(page, `page-${scale * 100}`);
    // The top wire, one stroke of black along its row, white above and below it.
    const x = Math.round((10 + 300) * scale);
    const y0 = Math.round((154 + 9) * scale);
    const stroke = Math.max(1, Math.round(scale));
    const column = await pixels(site.browser, png, Array.from({ length: stroke + 2 }, (_, i) => [x, y0 - 1 + i]));
    const blackRows = column.filter((p) => p[0] === 0).length;
    assert.equal(blackRows, stroke, `${JSON.stringify(column)}: the wire ${stroke} device pixels thick`);
    assert.ok(column.every((p) => p[0] === 0 || p[0] === 255), 'no grey: crisp');
    await fill(page, worked);
    await page.click('#Command1');
    assert.deepEqual(await texts(page, ['Label9']), ['159.15E+02']);
  });
}
