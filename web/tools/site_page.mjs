// Build-time tool: writes the page with the module's control table in its data block, the
// JSON document as pb_control_table gives it, so that the page builds the window without
// waiting for the module. A "<" would be written \u003c, which no JSON reader tells apart.
// Usage: node site_page.mjs <passabanda.wasm> <index.html> <output index.html>
import { readFile, writeFile } from 'node:fs/promises';
import { argv, exit } from 'node:process';
import { loadPassaBanda } from '../src/module.js';

const [wasm, source, output] = argv.slice(2);
const passaBanda = await loadPassaBanda(await readFile(wasm));
const document = passaBanda.tableDocument().replaceAll('<', '\\u003c');
const block = '<script type="application/json" id="ControlTable"></script>';
const page = await readFile(source, 'utf8');
if (page.split(block).length !== 2) {
  console.error(`${source}: no single empty ${block}`);
  exit(1);
}
await writeFile(output, page.replace(block, () => block.replace('><', `>${document}<`)));
