// Builds the one self-contained page from the WebAssembly program:
//   node web/build.mjs MODULE OUTPUT.html
// page.html gets page.css, the scripts, the Worker's script and MODULE
// (gzipped, in base64) inline, and a Content-Security-Policy that allows exactly those
// inline script and style, the style of the program's pictures, a Worker
// from a blob and compiling WebAssembly; nothing can be fetched.  The same inputs give the same bytes.
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const { runCommand } = require('./wasi.js');
const { detectFeatures, programArgs } = require('./command.js');

// The order matters: each file uses only those before it.  The page's own
// script does not run the program; its Worker, from the second list, does.
const scripts = ['command.js', 'fragment.js', 'view.js', 'page.js'];
const workerScripts = ['wasi.js', 'picture_pieces.js', 'worker.js'];
const sizeLimit = 256 * 1024;

const [modulePath, outputPath] = process.argv.slice(2);
if (outputPath === undefined) {
  process.stderr.write('usage: node web/build.mjs MODULE OUTPUT.html\n');
  process.exit(2);
}

const hash = (text) =>
  `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const decoder = new TextDecoder();

// The hashes of the <style> of every kind of picture the page can ask for:
// the picture's own style, inserted into the page, must be allowed too.
async function pictureStyleHashes(compiled, features) {
  const axes = features.axis ? ['clock', 'trips'] : ['clock'];
  const hashes = new Set();
  const explained = features.explain ? [false, true] : [false];
  for (const plan of ['greedy', 'shortest', 'both']) {
    for (const [axis, explain] of axes.flatMap((axis) =>
      explained.map((explain) => [axis, explain]))) {
      for (const capacity of ['1', '2']) {
        const view = { capacity, times: ['1', '2', '5'], plan, axis,
          explain, step: 0 };
        const args = ['river_crossing', ...programArgs(view, 'svg')];
        const result = await runCommand(compiled, args);
        if (result.status !== 0) {
          throw new Error(
            `${args.join(' ')}: ${decoder.decode(result.stderr)}`);
        }
        const picture = decoder.decode(result.stdout);
        for (const found of picture.matchAll(/<style>([^<]*)<\/style>/g)) {
          hashes.add(hash(found[1]));
        }
      }
    }
  }
  if (hashes.size === 0) throw new Error('the pictures carry no <style>');
  return [...hashes].sort();
}

// Text that must not end the element it is put in.
function inline(text, tag) {
  if (text.toLowerCase().includes(`</${tag}`)) {
    throw new Error(`the inline ${tag} holds </${tag}`);
  }
  return text;
}

function fill(template, values) {
  return template.replace(/@([A-Z]+)@/g, (_, name) => {
    if (!(name in values)) throw new Error(`page.html: no value for @${name}@`);
    return values[name];
  });
}

const moduleBytes = await readFile(modulePath);
const compiled = await WebAssembly.compile(moduleBytes);
const help = await runCommand(compiled, ['river_crossing', '--help']);
const features = detectFeatures(decoder.decode(help.stdout));

const style = inline(await readFile(join(here, 'page.css'), 'utf8'), 'style');
// The files joined into one strict script of their own scope.
async function joined(names) {
  const parts = await Promise.all(
    names.map((name) => readFile(join(here, name), 'utf8')));
  return inline(`(() => {\n'use strict';\n${parts.join('\n')}})();\n`,
    'script');
}
const script = await joined(scripts);
const workerScript = await joined(workerScripts);
// The module goes in gzipped, which the Worker undoes with the browser's
// own DecompressionStream, so that the page keeps within its size.
const base64 = gzipSync(moduleBytes, { level: 9 }).toString('base64')
  .replace(/.{1,76}/g, '$&\n');

const csp = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${[hash(style), ...await pictureStyleHashes(compiled, features)]
    .join(' ')}`,
  // The Worker that runs the program starts from a blob of the page's own.
  'worker-src blob:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const page = fill(await readFile(join(here, 'page.html'), 'utf8'),
  { CSP: csp, STYLE: style, SCRIPT: script, MODULE: `\n${base64}`,
    WORKER: workerScript });
const size = Buffer.byteLength(page, 'utf8');
if (size > sizeLimit) {
  process.stderr.write(`${outputPath}: ${size} bytes, above ${sizeLimit}\n`);
  process.exit(1);
}
await writeFile(outputPath, page);
const offered = Object.keys(features).filter((name) => features[name]);
process.stdout.write(`${outputPath}: ${size} bytes; optional features: ` +
  `${offered.length === 0 ? 'none' : offered.join(', ')}\n`);
