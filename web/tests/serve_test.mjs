// The serve script sends the build's brotli or gzip copy to a client that takes it, with
// Content-Encoding and Vary, and the file itself to one that does not; each copy decodes to the
// file, of the file's type.
import assert from 'node:assert/strict';
import { readFile, stat } from 'node:fs/promises';
import { request } from 'node:http';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serveSite, siteFolder } from './site.mjs';

let server;
before(async () => {
  server = await serveSite();
});
after(() => server?.stop());

function get(path, headers) {
  return new Promise((resolve, reject) => {
    request(new URL(path, server.url), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };

// [path, Accept-Encoding, the coding sent, its type]
const cases = [
  ['passabanda.wasm', 'gzip, deflate, br, zstd', 'br', 'application/wasm'],
  ['passabanda_analysis.wasm', 'gzip, br', 'br', 'application/wasm'],
  ['', 'br', 'br', 'text/html; charset=utf-8'],
  ['passabanda.js', 'gzip', 'gzip', 'text/javascript; charset=utf-8'],
  ['panel.js', 'br;q=0, gzip', 'gzip', 'text/javascript; charset=utf-8'],
  ['style.css', 'identity', undefined, 'text/css; charset=utf-8'],
  ['panel.css', undefined, undefined, 'text/css; charset=utf-8'],
  ['manifest.webmanifest', 'br', 'br', 'application/manifest+json'],
  ['service_worker.js', 'gzip;q=0.5, br;q=1', 'br', 'text/javascript; charset=utf-8'],
];

for (const [path, accept, coding, type] of cases) {
  test(`/${path} for "${accept ?? 'no Accept-Encoding'}": ${coding ?? 'the file itself'}`, async () => {
    const response = await get(path, accept === undefined ? {} : { 'accept-encoding': accept });
    assert.equal(response.status, 200);
    assert.equal(response.headers['content-encoding'], coding);
    assert.equal(response.headers['content-type'], type);
    assert.equal(response.headers.vary, 'Accept-Encoding');
    assert.equal(Number(response.headers['content-length']), response.body.length);
    const file = await readFile(`${siteFolder}/${path || 'index.html'}`);
    assert.ok(decode[coding](response.body).equals(file), 'decodes to the file');
    if (coding) assert.ok(response.body.length < file.length, 'smaller on the wire');
  });
}

test('fonts and icons go as they are, and an unchanged file is not sent again', async () => {
  for (const path of ['fonts/LiberationSans-Bold.woff2', 'icons/passabanda-32.png']) {
    const response = await get(path, { 'accept-encoding': 'gzip, br' });
    assert.equal(response.headers['content-encoding'], undefined, path);
    assert.ok(response.body.equals(await readFile(`${siteFolder}/${path}`)), path);
  }
  const modified = new Date((await stat(`${siteFolder}/passabanda.wasm`)).mtimeMs).toUTCString();
  const again = await get('passabanda.wasm', { 'accept-encoding': 'br', 'if-modified-since': modified });
  assert.deepEqual([again.status, again.body.length, again.headers.vary], [304, 0, 'Accept-Encoding']);
});
