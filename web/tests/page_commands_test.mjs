// The four buttons on the page, through the module: results, every message of the table of
// messages in its dialog, labels untouched by a message, Azzera and Esci.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { messages } from './cases.mjs';
import { fill, screenshot, siteInBrowser, texts } from './site.mjs';

const results = ['Label9', 'Label10', 'Label11', 'Label12', 'Label17'];
const entries = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5'];
const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };

const site = siteInBrowser();

test('the worked example: Calcola, then Dimensiona C1 e C2 from fo', async () => {
  const { page, problems } = await site.open();
  await fill(page, worked);
  await page.getByRole('button', { name: 'Calcola' }).click();
  assert.deepEqual(await texts(page, results), ['159.15E+02', '837.66E+00', '318.31E+03', '', '']);
  await page.getByRole('button', { name: 'Dimensiona C1 e C2' }).click();
  assert.deepEqual(await texts(page, results),
    ['159.15E+02', '837.66E+00', '318.31E+03', '100E-10', '120E-10']);
  assert.equal(await page.getAttribute('#Label9', 'aria-label'), 'R1: 159.15E+02 ohm');
  await page.waitForFunction(() => document.getElementById('Announcer').textContent !== '');
  assert.equal(await page.textContent('#Announcer'), 'C1 suggerito: 100E-10 farad, C2 suggerito: 120E-10 farad');
  await screenshot(page, 'page-worked-example');
  assert.deepEqual(problems, []);
});

test('every message in its dialog, whole, with the labels as they were', async () => {
  const { page, problems } = await site.open();
  await fill(page, worked);
  await page.click('#Command1');
  await page.click('#Command4');
  const before = await texts(page, results);
  for (const { button, entries: typed, text: message } of messages) {
    await fill(page, Object.fromEntries(entries.map((name, i) => [name, typed[i]])));
    await page.focus(`#${button}`);
    await page.click(`#${button}`);
    const dialog = page.getByRole('alertdialog', { name: 'Passa Banda' });
    await dialog.waitFor();
    const shown = await dialog.evaluate((d) => {
      const text = d.querySelector('.text');
      const box = d.getBoundingClientRect();
      const inner = text.getBoundingClientRect();
      return {
        text: text.textContent,
        whole: text.scrollHeight <= text.clientHeight + 1 && inner.right <= box.right && inner.bottom <= box.bottom
          && box.right <= innerWidth && box.bottom <= innerHeight,
        buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
        described: document.getElementById(d.getAttribute('aria-describedby'))?.textContent,
        behind: document.getElementById('Form1').matches(':modal') || d.matches(':modal'),
      };
    });
    assert.deepEqual(shown, { text: message, whole: true, buttons: ['OK'], described: message, behind: true });
    if (message.length > 120) await screenshot(page, 'page-message-longest');
    await page.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => document.activeElement.id), button, 'focus back on the button');
    assert.deepEqual(await texts(page, results), before, `labels unchanged after "${message}"`);
  }
  assert.deepEqual(problems, []);
});

test('nothing behind the dialog takes input; Enter and Escape close it', async () => {
  const { page } = await site.open();
  for (const key of ['Enter', 'Escape']) {
    await page.focus('#Command1');
    await page.keyboard.press('Space');
    const dialog = page.getByRole('alertdialog');
    await dialog.waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
    await page.click('#Command2', { timeout: 300, trial: true }).then(
      () => assert.fail('Azzera took a click behind the dialog'), () => {});
    for (const move of ['Tab', 'Shift+Tab']) {
      await page.keyboard.press(move);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK', `${move} stays on OK`);
    }
    await page.keyboard.press(key);
    await dialog.waitFor({ state: 'detached' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
  }
});

test('Azzera clears the entries and R1 … R3, and keeps the suggestion', async () => {
  const { page } = await site.open();
  await fill(page, worked);
  await page.click('#Command1');
  await page.click('#Command4');
  await page.click('#Command2');
  assert.deepEqual(await texts(page, [...entries, ...results]),
    ['', '', '', '', '', '', '', '', '100E-10', '120E-10']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Command2');
  assert.equal(await page.getAttribute('#Label9', 'aria-label'), 'R1, resistenza R1, in ohm');
});

test('Esci ends the program: one line and a link that opens it again', async () => {
  const { page, problems } = await site.open();
  await fill(page, worked);
  await page.click('#Command3');
  await page.getByRole('link', { name: 'Riapri Passa Banda' }).waitFor();
  assert.equal(await page.locator('#Form1').count(), 0);
  assert.equal(await page.locator('body').innerText(), 'Passa Banda è chiuso. Riapri Passa Banda');
  await page.getByRole('link', { name: 'Riapri Passa Banda' }).click();
  await page.waitForFunction(() => document.activeElement?.id === 'Text1');
  assert.deepEqual(await texts(page, entries), ['', '', '', '', '']);
  assert.deepEqual(problems, []);
});
