// The page is the window: each of the 42 controls at its table rectangle in CSS pixels, named
// by the control, in its colours and fonts; the schematic crisp on its canvas.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { controls } from './cases.mjs';
import { css, pixels, screenshot, siteInBrowser } from './site.mjs';

// Left, top, width, height in CSS pixels: the layout units / 15, not rounded.
const boxes = controls.map((c) => [c.name, ...c.units.map((u) => u / 15)]);
const control = (name) => controls.find((c) => c.name === name);
const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

// A point of each control clear of its caption and frame, and the colour shown there: its
// back colour, white in an entry box and the picture.
const form = rgb(control('Label1').back);
const white = [255, 255, 255];
const colours = [
  ['Label1', 480, 18],
  ['Label9', 84, 13],
  ['Label12', 5, 13],
  ['Text3', 40, 14, white],
  ['Command3', 6, 16],
  ['Command4', 5, 13],
  ['Label23', 120, 15],
  ['Label8(11)', 2, 14],
  ['Image1', 415, 183, white],
].map(([name, dx, dy, colour]) => [name, dx, dy, colour ?? rgb(control(name).back)]);

const site = siteInBrowser();

test('the 42 controls at their rectangles, each with its control name as id', async () => {
  const { page, problems } = await site.open();
  const shown = await page.evaluate((names) =>
    names.map((name) => {
      const r = document.getElementById(name)?.getBoundingClientRect();
      return r && [name, r.left, r.top, r.width, r.height];
    }), boxes.map((b) => b[0]));
  assert.equal(await page.locator('#Form1 > .control').count(), 42);
  for (const [i, box] of boxes.entries()) {
    assert.ok(shown[i], `${box[0]} is on the page`);
    for (let k = 1; k < 5; ++k)
      assert.ok(Math.abs(shown[i][k] - box[k]) <= 1 / 64, `${box[0]}: ${shown[i]} against ${box}`);
  }
  const client = await page.evaluate(() => {
    const r = document.getElementById('Form1').getBoundingClientRect();
    return [r.width, r.height];
  });
  assert.deepEqual(client, [616, 404]);
  assert.deepEqual(problems, []);
});

test('the page is Italian, called Passa Banda, with its icon', async () => {
  const { page } = await site.open();
  assert.equal(await page.title(), 'Passa Banda');
  assert.equal(await page.getAttribute('html', 'lang'), 'it');
  const icon = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=icon]');
    const response = await fetch(link.href);
    return [link.getAttribute('sizes'), response.headers.get('content-type'), response.status];
  });
  assert.deepEqual(icon, ['32x32', 'image/png', 200]);
});

test('colours from the screenshot, the form colour all round', async () => {
  const { page } = await site.open();
  const png = await screenshot(page, 'page-100');
  const points = [];
  for (const [name, dx, dy] of colours) {
    const r = await page.locator(css(name)).boundingBox();
    points.push([Math.floor(r.x + dx), Math.floor(r.y + dy)]);
  }
  points.push([612, 400], [630, 410]);
  const shown = await pixels(site.browser, png, points);
  assert.deepEqual(shown, [...colours.map((c) => c[3]), form, form], JSON.stringify(shown));
});

test('text is black, in Liberation Sans at the table sizes, the omega a real omega', async () => {
  const { page } = await site.open();
  const fonts = await page.evaluate(async () => {
    await document.fonts.ready;
    const style = (name) => {
      const s = getComputedStyle(document.getElementById(name));
      return [s.fontSize, s.fontWeight, s.color];
    };
    return {
      loaded: document.fonts.check('700 11px "Passa Banda Sans"') && document.fonts.check('400 11px "Passa Banda Sans"'),
      faces: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.weight).sort(),
      title: style('Label1'),
      plain: style('Label3'),
      bold: style('Command4'),
      omega: [...style('Label8(12)'), document.getElementById('Label8(12)').textContent],
    };
  });
  assert.equal(fonts.loaded, true);
  assert.deepEqual(fonts.faces, ['400', '700']);
  // The table's points at 96 CSS pixels to the inch, to the nearest pixel.
  const shown = (name) => {
    const c = control(name);
    return [`${Math.round(c.points * 96 / 72)}px`, c.bold ? '700' : '400', 'rgb(0, 0, 0)'];
  };
  assert.deepEqual(fonts.title, shown('Label1'));
  assert.deepEqual(fonts.plain, shown('Label3'));
  assert.deepEqual(fonts.bold, shown('Command4'));
  assert.deepEqual(fonts.omega, [...shown('Label8(12)'), control('Label8(12)').caption]);
});

test('labels keep their caption on one line, clipped, never grown', async () => {
  const { page } = await site.open();
  const lines = await page.evaluate(() =>
    [...document.querySelectorAll('#Form1 > .label')].filter((e) => e.textContent)
      .map((e) => {
        const range = document.createRange();
        range.selectNodeContents(e);
        const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
        return [e.id, tops.size, e.scrollWidth <= e.clientWidth + 1];
      }));
  for (const [name, count, fits] of lines) {
    assert.equal(count, 1, `${name} on one line`);
    assert.ok(fits, `${name} within its box`);
  }
});

test('the schematic: 419 × 187 device pixels inside a two-pixel frame, black on white', async () => {
  const { page } = await site.open();
  const canvas = await page.evaluate(() => {
    const c = document.querySelector('#Image1 canvas');
    const r = c.getBoundingClientRect();
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let other = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] !== 0 && data[i] !== 255) ++other;
    return [c.width, c.height, r.left, r.top, r.width, r.height, other];
  });
  assert.deepEqual(canvas, [419, 187, 10, 154, 419, 187, 0]);
  const role = await page.getAttribute('#Image1', 'role');
  assert.equal(role, 'img');
  assert.equal(await page.getAttribute('#Image1', 'aria-label'), 'Schema del filtro');
});
