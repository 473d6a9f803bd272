// What the page benches share: a copy of a site with the floor page beside it (one ES module
// that instantiates the same .wasm, focuses an input and marks ready), and a serve script
// started on a free port.
import { cp, mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

/** @returns {Promise<string>} a temporary copy of `site` that also holds floor.html */
export async function withFloor(site) {
  const folder = await mkdtemp(`${tmpdir()}/passabanda-bench-`);
  await cp(site, folder, { recursive: true });
  await writeFile(`${folder}/floor.html`, '<!doctype html><html lang="it"><title>floor</title>'
    + '<link rel="modulepreload" href="floor.js"><script type="module" src="floor.js"></script><input>');
  await writeFile(`${folder}/floor.js`, 'const { instance } = await WebAssembly.instantiateStreaming('
    + "fetch('passabanda.wasm'), { wasi_snapshot_preview1: { fd_write: () => 0, fd_close: () => 0, "
    + "fd_seek: () => 0 } });\ninstance.exports._initialize();\ndocument.querySelector('input').focus();\n"
    + "performance.mark('passabanda-ready');\n");
  return folder;
}

/** @returns {Promise<{url: string, stop: () => void}>} `script` serving `folder` */
export function serve(script, folder) {
  const server = spawn('python3', [script, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => createInterface({ input: server.stdout })
    .once('line', (line) => resolve({ url: line.trim(), stop: () => server.kill() })));
}
