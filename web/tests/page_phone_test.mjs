// The page on a phone: the same 42 elements laid out in one column for a thumb (boxes and
// buttons 44 px square or more, 16-px text in the boxes), a keyboard that can type 1E-8, the
// worked example by taps, every message whole, the panel below; and where the window's table
// layout stays: a wide screen, and a sideways window without touch.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { controls, messages } from './cases.mjs';
import { css, fill, screenshot, siteInBrowser, texts } from './site.mjs';

const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };
// Left, top, width, height in CSS pixels: the layout units / 15.
const boxes = controls.map((c) => [c.name, ...c.units.map((u) => u / 15)]);

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const entries = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5'];
const results = ['Label9', 'Label10', 'Label11', 'Label12', 'Label17'];

// The narrow window's rows, top to bottom, each left to right: all 42 elements once.
const rows = [
  ['Label1'],
  ['Label7(0)', 'Text1', 'Label8(0)'],
  ['Label7(1)', 'Text2', 'Label8(2)'],
  ['Label7(2)', 'Text3', 'Label8(3)'],
  ['Label8(4)', 'Text4', 'Label8(5)'],
  ['Label8(6)', 'Text5', 'Label8(7)'],
  ['Command1', 'Command2', 'Command3'],
  ['Command4'],
  ['Label13', 'Label12', 'Label14'],
  ['Label16', 'Label17', 'Label18'],
  ['Label8(8)', 'Label9', 'Label8(11)'],
  ['Label8(9)', 'Label10', 'Label8(12)'],
  ['Label8(10)', 'Label11', 'Label8(13)'],
  ['Label2'], ['Label3'], ['Label4'], ['Label6'], ['Label5'],
  ['Label23'],
  ['Image1'],
];

const phone = (width, height, locale = 'it-IT') => ({
  viewport: { width, height }, isMobile: true, hasTouch: true, deviceScaleFactor: 3, locale,
});

const site = siteInBrowser();

/** Why the page is not the narrow window, or '' when it is. */
function narrowFaults(page) {
  return page.evaluate((rows) => {
    const faults = [];
    const rect = (name) => document.getElementById(name).getBoundingClientRect();
    let above = 0;
    for (const row of rows) {
      const boxes = row.map(rect);
      const middle = (r) => r.top + r.height / 2;
      boxes.forEach((r, i) => {
        if (Math.abs(middle(r) - middle(boxes[0])) > 1) faults.push(`${row[i]} off its row`);
        if (i > 0 && r.left < boxes[i - 1].right) faults.push(`${row[i]} not right of ${row[i - 1]}`);
        if (r.left < 0 || r.right > innerWidth) faults.push(`${row[i]} outside the screen`);
        if (r.top < above - 0.5) faults.push(`${row[i]} above the row before`);
      });
      above = Math.max(...boxes.map((r) => r.bottom));
    }
    const panel = document.getElementById('Analisi');
    if (!panel.hidden && panel.getBoundingClientRect().top < above - 0.5) faults.push('the panel not below');
    return faults.join('; ');
  }, rows);
}

/** Sizes and fonts of the window, the open dialog and the panel, and the page's width. */
function sizeFaults(page) {
  return page.evaluate(() => {
    const faults = [];
    const shown = (e) => e.getClientRects().length > 0 && !e.closest('.spoken-only');
    const font = (e) => Number.parseFloat(getComputedStyle(e).fontSize);
    const targets = document.querySelectorAll(
      '#Form1 input, #Form1 button, dialog button, #Analisi input:not([type=radio]), #Analisi select, #Analisi button');
    for (const e of [...targets].filter(shown)) {
      const r = e.getBoundingClientRect();
      if (r.width < 44 || r.height < 44) faults.push(`${e.id || e.textContent}: ${r.width} × ${r.height}`);
    }
    for (const e of [...document.querySelectorAll('#Form1 input, #Analisi input:not([type=radio]), #Analisi select, #Analisi textarea')].filter(shown))
      if (font(e) < 16) faults.push(`${e.id}: ${font(e)} px in a box`);
    const texts = document.querySelectorAll('#Form1 > .label, dialog *, #Analisi :is(p, h2, h3, label, legend, caption, th, td, li, a, button)');
    for (const e of [...texts].filter(shown))
      if (e.textContent.trim() && font(e) < 14) faults.push(`${e.id || e.textContent.slice(0, 20)}: ${font(e)} px`);
    const page = document.documentElement;
    if (page.scrollWidth > innerWidth || visualViewport.scale !== 1)
      faults.push(`the page ${page.scrollWidth} wide in ${innerWidth}, at ${visualViewport.scale}`);
    // A table in a scrolling box of its own: the box within the panel.
    for (const table of document.querySelectorAll('#Analisi table')) {
      if (!shown(table)) continue;
      const [t, p] = [(table.closest('.panel-scroll') ?? table).getBoundingClientRect(),
        document.getElementById('Analisi').getBoundingClientRect()];
      if (t.left < p.left || t.right > p.right) faults.push(`${table.id} out of the panel`);
    }
    return faults.join('; ');
  });
}

// axe-core with the target sizes; Command4's black on blue (2.44 : 1) is the table's own colour.
async function axeFaults(page, context) {
  const found = await page.evaluate(async (context) => {
    // eslint-disable-next-line no-undef
    const result = await axe.run(context, { rules: { 'target-size': { enabled: true } } });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, context);
  return found.filter((v) => v !== 'color-contrast: #Command4').join('; ');
}

// Whole inside the dialog and the dialog inside the screen, the OK a thumb's size.
function dialogShown(dialog) {
  return dialog.evaluate((d) => {
    const text = d.querySelector('.text');
    const [box, inner, ok] = [d, text, d.querySelector('button')].map((e) => e.getBoundingClientRect());
    return {
      text: text.textContent,
      whole: text.scrollHeight <= text.clientHeight + 1 && text.scrollWidth <= text.clientWidth + 1
        && inner.left >= box.left && inner.right <= box.right && inner.bottom <= box.bottom
        && box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
      ok: ok.width >= 44 && ok.height >= 44,
    };
  });
}

for (const [width, height] of [[360, 740], [412, 915]]) {
  for (const locale of ['it-IT', 'en-US']) {
    test(`${width} × ${height}, ${locale}: by taps, a thumb's sizes, every message whole, the panel`, async () => {
      const { page, problems } = await site.open(phone(width, height, locale));
      const pictures = width === 360 && locale === 'it-IT';
      await page.evaluate(axeSource);
      assert.equal(await narrowFaults(page), '');
      assert.equal(await sizeFaults(page), '', 'at the start');
      assert.equal(await axeFaults(page, '#Form1'), '');
      if (pictures) await screenshot(page, 'phone-start');

      for (const [name, text] of Object.entries(worked)) {
        // A finger's pace: keys that follow a tap at once may be taken for part of the gesture.
        await page.tap(css(name));
        await page.waitForTimeout(300);
        await page.keyboard.type(text);
      }
      await page.tap('#Command1');
      await page.tap('#Command4');
      const comma = (text) => (locale === 'it-IT' ? text.replace('.', ',') : text);
      assert.deepEqual(await texts(page, [...entries, ...results]), [...Object.values(worked),
        comma('159.15E+02'), comma('837.66E+00'), comma('318.31E+03'), '100E-10', '120E-10']);
      await page.waitForFunction(() => document.getElementById('Analisi').getAttribute('aria-busy') !== 'true'
        && !document.getElementById('Analisi').hidden);
      assert.equal(await narrowFaults(page), '');
      assert.equal(await sizeFaults(page), '', 'with the results and the panel');
      assert.equal(await axeFaults(page, '#Analisi'), '');
      if (pictures) {
        await page.evaluate(() => scrollTo(0, 0));
        await screenshot(page, 'phone-worked-example');
        // The screen as the phone shows it: a whole-page picture is taken without the touch
        // screen's pointer, and would show the keys' note.
        for (const [id, name] of [['Label8(10)', 'phone-worked-example-below'], ['Analisi', 'phone-panel'],
          ['Analisi-tolleranze', 'phone-panel-tables']]) {
          await page.evaluate((id) => document.getElementById(id).scrollIntoView(), id);
          await screenshot(page, name);
        }
        await page.evaluate(() => scrollTo(0, 0));
      }

      for (const { button, entries: row, text: message } of messages) {
        await fill(page, Object.fromEntries(entries.map((name, i) => [name, row[i]])));
        await page.tap(css(button));
        const dialog = page.getByRole('alertdialog', { name: 'Passa Banda' });
        await dialog.waitFor();
        assert.deepEqual(await dialogShown(dialog), { text: message, whole: true, ok: true });
        if (message.length > 120) {
          assert.equal(await sizeFaults(page), '', 'with a message');
          assert.equal(await axeFaults(page, 'dialog'), '');
          if (pictures) await screenshot(page, 'phone-message');
        }
        await page.getByRole('button', { name: 'OK' }).tap();
        await dialog.waitFor({ state: 'detached' });
      }
      assert.equal(await sizeFaults(page), '', 'after the messages');
      assert.deepEqual(problems, []);
    });
  }
}

test('the boxes offer a keyboard with letters and take the text as typed', async () => {
  const { page } = await site.open(phone(360, 740));
  const keyboard = await page.evaluate((names) => names.map((n) => {
    const e = document.getElementById(n);
    return [e.inputMode === 'text' || e.inputMode === '', e.getAttribute('autocapitalize'),
      e.getAttribute('autocorrect'), e.spellcheck, e.enterKeyHint];
  }), entries);
  for (const shown of keyboard) assert.deepEqual(shown, [true, 'off', 'off', false, 'done']);
  await page.tap('#Text4');
  await page.waitForTimeout(300);
  await page.keyboard.type(' 1e-8 ');
  assert.deepEqual(await texts(page, ['Text4']), [' 1e-8 '], 'nothing trimmed or changed');
});

// [what, context options, narrow]
const screens = [
  ['600 wide', { viewport: { width: 600, height: 800 } }, true],
  ['616 wide, no room beside the window', { viewport: { width: 616, height: 800 } }, true],
  ['640 wide', { viewport: { width: 640, height: 420 } }, false],
  ['a desktop', { viewport: { width: 1280, height: 800 } }, false],
  ['740 × 360 with touch', phone(740, 360), true],
  ['740 × 360 without touch', { viewport: { width: 740, height: 360 } }, false],
];

for (const [what, options, narrow] of screens) {
  test(`${what}: ${narrow ? 'the narrow window' : 'the window of the table'}`, async () => {
    const { page, problems } = await site.open(options);
    if (narrow) {
      assert.equal(await narrowFaults(page), '');
      assert.equal(await sizeFaults(page), '');
    } else {
      const shown = await page.evaluate((names) => names.map((name) => {
        const r = document.getElementById(name).getBoundingClientRect();
        return [name, r.left, r.top, r.width, r.height];
      }), boxes.map((b) => b[0]));
      for (const [i, box] of boxes.entries())
        for (let k = 1; k < 5; ++k)
          assert.ok(Math.abs(shown[i][k] - box[k]) <= 1 / 64, `${box[0]}: ${shown[i]} against ${box}`);
    }
    assert.deepEqual(problems, []);
  });
}

test('keys are named where there is a keyboard: the panel\'s F6 note', async () => {
  for (const [options, named] of [[phone(360, 740), false], [{ viewport: { width: 1280, height: 800 } }, true]]) {
    const { page } = await site.open(options);
    await fill(page, worked);
    await page.click('#Command1');
    await page.getByRole('heading', { name: 'Analisi', exact: true }).waitFor();
    assert.equal(await page.getByText('F6 passa dalla finestra').isVisible(), named);
  }
});

test('the narrow schematic: as wide as the column up to its table size, one canvas pixel a device pixel, black on white', async () => {
  for (const [width, ratio] of [[360, 3], [412, 2.625], [740, 3]]) {
    const { page } = await site.open({ ...phone(width, 800), deviceScaleFactor: ratio });
    const canvas = await page.evaluate(() => {
      const frame = document.getElementById('Image1');
      const c = frame.querySelector('canvas');
      const r = c.getBoundingClientRect();
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let grey = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] !== 0 && data[i] !== 255) ++grey;
      return {
        column: document.getElementById('Label2').getBoundingClientRect().width,
        frame: frame.getBoundingClientRect().width,
        room: frame.clientWidth, css: r.width, cssHeight: r.height, width: c.width, height: c.height, grey,
      };
    });
    assert.equal(canvas.frame, Math.min(canvas.column, 423), JSON.stringify(canvas));
    assert.ok(canvas.css <= canvas.room && canvas.css > canvas.room - 1, JSON.stringify(canvas));
    // Layout places in 1/64 of a CSS pixel.
    const near = (a, b) => Math.abs(a - b) <= ratio / 64;
    assert.ok(near(canvas.width, canvas.css * ratio) && near(canvas.height, canvas.cssHeight * ratio),
      JSON.stringify(canvas));
    assert.ok(Math.abs(canvas.width / canvas.height - 419 / 187) < 0.02, `whole: ${JSON.stringify(canvas)}`);
    assert.equal(canvas.grey, 0);
  }
});
