// The page's Worker, which runs the program away from the main thread so
// that a long plan never freezes the page.  It is started from a blob that
// holds wasi.js and this file.  Its first message is the module's bytes,
// gzipped, in base64; each later one a request { id, runs }, each run a
// command line (args[0] the program's name), and `cut`, where given, the
// index of the run whose output is a picture to cut into pieces
// (picture_pieces.js).  It answers { id, results }, the results of
// runCommand (wasi.js) in order up to and including the first whose status
// is not 0, the picture's with its `pieces` (null where its tags do not
// nest), or { id, error } with the words of what went wrong.  Requests
// are served one at a time, in the order they came.

let compiledModule = null; // the program, compiled from the first message
let served = Promise.resolve(); // the last request taken, done or not
// The most elements that one piece of a picture holds: a few milliseconds
// of the page's work to parse and lay out.
const mostInAPiece = 300;

// The module's bytes from the base64 text of their gzip.
async function decodeModule(base64) {
  const binary = atob(base64.replace(/\s+/g, ''));
  const packed = new Uint8Array(binary.length);
  for (let k = 0; k < binary.length; k++) packed[k] = binary.charCodeAt(k);
  const unpacked = new Blob([packed]).stream()
    .pipeThrough(new DecompressionStream('gzip'));
  return new Response(unpacked).arrayBuffer();
}

// Runs one request's command lines and posts what they wrote.
async function serve({ id, runs, cut }) {
  try {
    const compiled = await compiledModule;
    const results = [];
    for (const args of runs) {
      const result = await runCommand(compiled, args);
      results.push(result);
      if (result.status !== 0) break;
      if (results.length - 1 === cut) {
        result.pieces = picturePieces(new TextDecoder().decode(result.stdout),
          mostInAPiece);
      }
    }
    const buffers = results.flatMap((result) =>
      [result.stdout.buffer, result.stderr.buffer]);
    self.postMessage({ id, results }, buffers);
  } catch (error) {
    self.postMessage({ id, error: String(error && error.message || error) });
  }
}

self.onmessage = (event) => {
  if (compiledModule === null) {
    compiledModule = decodeModule(event.data)
      .then((bytes) => WebAssembly.compile(bytes));
    // A module that does not compile fails each request with the reason.
    compiledModule.catch(() => {});
    return;
  }
  served = served.then(() => serve(event.data));
};
