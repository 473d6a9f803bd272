// The panel's whole analysis timed in headless Chromium: the module of the built site, called
// as the page calls it (entry and option texts in, one pb_analyse, the JSON document parsed),
// five times for each input of a grid from the worked example to the absurd, with the ideal
// op-amp and a single-pole one, on a single 9 V supply (its parts, table and sheet written too);
// the median of the five per input, the slowest listed, and the budgets checked: 20 ms for the
// worked example, 50 ms for the slowest input. Then the search of the best combinations alone
// (pb_analysis_search) for each design of the grid and each pair of series, resistors E6 to
// E192 and capacitors E3 to E24: within 5 ms of that budget.
// Usage: node web_panel.mjs <site folder>
import { copyFile, cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { argv, exit } from 'node:process';
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [site] = argv.slice(2);
const serve = fileURLToPath(new URL('../web/tools/serve.py', import.meta.url));
const source = (name) => fileURLToPath(new URL(`../web/src/${name}`, import.meta.url));

const zeros = '0'.repeat(999);
const grid = [
  ['20', '100', '1000', '1E-8', '1E-8'],
  ['20', '100', '1E6', '1E-8', '1E-8'],
  ['20', '100', '1E7', '1E-8', '1E-8'],
  ['20', '100', '1E8', '1E-8', '1E-8'],
  ['20', '100', '1E9', '1E-8', '1E-8'],
  ['20', '100', '111111111111111111111111111111', '1E-8', '1E-8'],
  ['20', '1E-3', '1E9', '1E-8', '1E-8'],
  ['20', '1E-3', '1000', '1E-8', '1E-8'],
  ['20', '1', '1E6', '1E-9', '1E-9'],
  ['20', '1E-4', '1E-3', '1E-8', '1E-8'],
  ['20', '1E200', '1E201', '1E-8', '1E-8'],
  ['20', '1E-200', '1E-199', '1E-8', '1E-8'],
  ['20', '100', '1000', '1E-300', '1E-300'],
  ['20', '100', '1000', '1E300', '1E300'],
  ['20', '100', '1000', '1E-12', '1E-12'],
  ['20', '100', '1000', '-1E-8', '1E-8'],
  ['-3000', '100', '1000', '1E-8', '1E-8'],
  ['-130', '1E6', '1000', '1E-8', '1E-8'],
  ['0', '100', '1000', '1E-8', '1E-8'],
  ['46.0205999', '100', '1000', '1E-8', '1E-8'],
  ['20', '100', `1${zeros}`, '1E-8', '1E-8'],
  ['20', '100', `1000.${zeros.slice(4)}`, '1E-8', '1E-8'],
];

const folder = await mkdtemp(`${tmpdir()}/passabanda-panel-bench-`);
await cp(site, folder, { recursive: true });
await copyFile(source('module.js'), `${folder}/bench_module.js`);
await copyFile(source('analysis.js'), `${folder}/bench_analysis.js`);
await writeFile(`${folder}/bench.js`, 'import { loadPassaBanda } from "./bench_module.js";\n'
  + 'import { analyse, choices } from "./bench_analysis.js";\n'
  + 'const module = await loadPassaBanda(await (await fetch("passabanda_analysis.wasm")).arrayBuffer());\n'
  + 'window.bench = { module, analyse, names: choices(module) };\n');
await writeFile(`${folder}/bench.html`, '<!doctype html><html lang="it"><title>bench</title>'
  + '<script type="module" src="bench.js"></script>');

const server = spawn('python3', [serve, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) =>
  createInterface({ input: server.stdout }).once('line', (line) => resolve(line.trim())));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
let failed = false;
try {
  const page = await (await browser.newContext()).newPage();
  await page.goto(`${url}bench.html`);
  await page.waitForFunction(() => window.bench !== undefined);
  const results = await page.evaluate((grid) => {
    const { module, analyse, names } = window.bench;
    const defaults = {
      series: 'E24', capacitors: 'come scritti', supply: names.supply.names[1],
      inputs: { resistorTolerance: '1', capacitorTolerance: '5', amplitude: '1', gbw: '1', supplyVolts: '9', load: '10' },
      ltspice: false, separator: ',', width: 480,
    };
    const rows = [];
    for (const entries of grid)
      for (const singlePole of [false, true]) {
        const times = [];
        let kind = '';
        for (let run = 0; run < 5; ++run) {
          const start = performance.now();
          kind = analyse(module, names, entries, { ...defaults, singlePole }).kind;
          times.push(performance.now() - start);
        }
        times.sort((a, b) => a - b);
        rows.push({ entries, singlePole, kind, median: times[2] });
      }
    return rows;
  }, grid);
  const label = (r) => `${r.entries.map((t) => (t.length > 14 ? `${t.slice(0, 6)}…(${t.length})` : t)).join(' ')}`
    + `${r.singlePole ? ', polo singolo' : ''}`;
  results.sort((a, b) => b.median - a.median);
  console.log('the whole analysis in Chromium, median of 5, slowest first:');
  for (const r of results)
    console.log(`  ${r.median.toFixed(2).padStart(8)} ms  ${r.kind.padEnd(7)} ${label(r)}`);
  const worked = Math.max(...results.filter((r) => r.entries === grid[0] || r.entries.join() === grid[0].join())
    .map((r) => r.median));
  const worst = results[0].median;
  console.log(`worked example ${worked.toFixed(2)} ms (budget 20 ms), slowest ${worst.toFixed(2)} ms (budget 50 ms)`);
  failed = worked > 20 || worst > 50;

  // The search alone: the entries written once by the analysis above, then only the search.
  const searches = await page.evaluate((grid) => {
    const { module, analyse, names } = window.bench;
    const rows = [];
    for (const entries of grid) {
      analyse(module, names, entries, {
        series: 'E24', capacitors: 'come scritti', supply: names.supply.names[1], singlePole: false, ltspice: false,
        separator: ',', width: 480,
        inputs: { resistorTolerance: '1', capacitorTolerance: '5', amplitude: '1', gbw: '1', supplyVolts: '9', load: '10' },
      });
      names.series.names.forEach((series, r) => names.capacitors.names.forEach((capacitors, c) => {
        const times = [];
        let found = 0;
        for (let run = 0; run < 5; ++run) {
          const start = performance.now();
          found = module.exports.pb_analysis_search(r, c);
          times.push(performance.now() - start);
        }
        times.sort((a, b) => a - b);
        rows.push({ entries, series, capacitors, found, median: times[2] });
      }));
    }
    return rows;
  }, grid);
  searches.sort((a, b) => b.median - a.median);
  console.log('the search of the best combinations alone, median of 5, slowest first:');
  for (const r of searches.slice(0, 8))
    console.log(`  ${r.median.toFixed(2).padStart(8)} ms  ${String(r.found).padStart(2)} righe  resistori ${r.series}, `
      + `condensatori ${r.capacitors}  ${label(r)}`);
  const searchWorked = Math.max(...searches.filter((r) => r.entries.join() === grid[0].join() && r.series === 'E24'
    && r.capacitors === 'come scritti').map((r) => r.median));
  console.log(`search: worked example ${searchWorked.toFixed(2)} ms, slowest ${searches[0].median.toFixed(2)} ms (budget 5 ms)`);
  failed ||= searches[0].median > 5;
} finally {
  await browser.close();
  server.kill();
  await rm(folder, { recursive: true, force: true });
}
if (failed) {
  console.log('over budget');
  exit(1);
}
