// The keyboard as in the window: the tab ring of the table both ways, Enter and Escape start
// nothing, a focused button presses with Space and with Enter.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fill, siteInBrowser, texts } from './site.mjs';

const ring = ['Text1', 'Text3', 'Text4', 'Text5', 'Command1', 'Command2', 'Command3', 'Command4', 'Text2', 'Text1'];
const focused = (page) => page.evaluate(() => document.activeElement.id);

const site = siteInBrowser();

test('Tab goes round the ring in the table order, Shift+Tab back', async () => {
  const { page } = await site.open();
  const forward = [await focused(page)];
  for (let i = 1; i < ring.length; ++i) {
    await page.keyboard.press('Tab');
    forward.push(await focused(page));
  }
  assert.deepEqual(forward, ring);
  const back = [await focused(page)];
  for (let i = 1; i < ring.length; ++i) {
    await page.keyboard.press('Shift+Tab');
    back.push(await focused(page));
  }
  assert.deepEqual(back, [...ring].reverse());
});

test('Enter and Escape in an entry box start no command and change no text', async () => {
  const { page } = await site.open();
  await fill(page, { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' });
  for (const box of ['Text1', 'Text3', 'Text2']) {
    await page.focus(`#${box}`);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    assert.equal(await focused(page), box);
  }
  assert.equal(await page.locator('dialog').count(), 0);
  assert.deepEqual(await texts(page, ['Text1', 'Text3', 'Label9', 'Label12']), ['20', '1000', '', '']);
});

test('entry boxes hold any text as typed, unlimited, unchecked while typing', async () => {
  const { page } = await site.open();
  const typed = ' 1,5 é\t+E ';
  await page.focus('#Text4');
  await page.keyboard.type(typed.replace('\t', ''));
  const long = '9'.repeat(5000);
  await page.fill('#Text5', long);
  assert.deepEqual(await texts(page, ['Text4', 'Text5']), [typed.replace('\t', ''), long]);
  const attributes = await page.evaluate(() => {
    const e = document.getElementById('Text1');
    return [e.spellcheck, e.autocomplete, e.inputMode, e.maxLength, e.getAttribute('autocorrect')];
  });
  assert.deepEqual(attributes, [false, 'off', 'text', -1, 'off']);
});

test('a focused button presses with Space and with Enter', async () => {
  const { page } = await site.open();
  await fill(page, { Text3: '1000' });
  await page.focus('#Command4');
  await page.keyboard.press('Space');
  assert.deepEqual(await texts(page, ['Label12', 'Label17']), ['100E-10', '120E-10']);
  await fill(page, { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' });
  await page.focus('#Command1');
  await page.keyboard.press('Enter');
  assert.deepEqual(await texts(page, ['Label9']), ['159.15E+02']);
  await page.focus('#Command2');
  await page.keyboard.press('Enter');
  assert.deepEqual(await texts(page, ['Text1', 'Label9', 'Label12']), ['', '', '100E-10']);
});
