// The page under other settings: an Italian browser's comma, zoom 150 % and 200 %, and a
// phone 360 pixels wide, where the whole window is scaled down to the width.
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

test('on a phone 360 wide the window is scaled to the width and stays usable', async () => {
  const { page, problems } = await site.open({
    viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2,
  });
  const box = await page.evaluate(() => {
    const r = document.getElementById('Form1').getBoundingClientRect();
    return [r.left, r.top, r.width, r.height, document.documentElement.scrollWidth];
  });
  const scale = 360 / 616;
  assert.ok(Math.abs(box[2] - 360) < 0.5 && Math.abs(box[3] - 404 * scale) < 0.5, `${box}`);
  assert.ok(box[4] <= 360, 'no sideways scrolling');
  for (const [name, text] of Object.entries(worked)) {
    // A finger's pace: keys that follow a tap at once may be taken for part of the gesture.
    await page.tap(`#${name}`);
    await page.waitForTimeout(400);
    await page.keyboard.type(text);
  }
  await page.tap('#Command1');
  assert.deepEqual(await texts(page, ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Label9', 'Label10', 'Label11']),
    [...Object.values(worked), '159.15E+02', '837.66E+00', '318.31E+03']);
  await screenshot(page, 'page-phone');
  await page.tap('#Command2');
  await page.tap('#Command1');
  const dialog = page.getByRole('alertdialog', { name: 'Passa Banda' });
  await dialog.waitFor();
  const fits = await dialog.evaluate((d) => {
    const r = d.getBoundingClientRect();
    return r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight;
  });
  assert.ok(fits, 'the message fits the phone');
  await screenshot(page, 'page-phone-message');
  await page.getByRole('button', { name: 'OK' }).tap();
  await dialog.waitFor({ state: 'detached' });
  assert.deepEqual(problems, []);
});
