// The WASI calls that river_crossing.wasm imports, and a run of it as a
// command: its arguments, a standard input given whole, and its standard
// output, standard error and exit status collected.  Nothing else of WASI
// is offered, so that a module that wants more fails to instantiate instead
// of running half-served.
//
// The page and Node's tests share this file as it is: in the page it is one
// part of the inline script, under Node it is a CommonJS module.

const wasiErrno = { success: 0, badf: 8, fault: 21, noent: 44, spipe: 70 };

// Thrown by proc_exit to unwind the module back to runCommand.
class WasiExit {
  constructor(status) {
    this.status = status;
  }
}

// The imports of one run.  memory() gives the instance's memory once it
// exists; a pointer outside it is EFAULT, never a thrown RangeError.
function wasiImports(memory, args, input, stdout, stderr) {
  const encoder = new TextEncoder();
  // The program reads each argument as a C string, which a NUL would cut
  // short without a word: such an argument is never handed on.
  const cut = args.find((arg) => arg.includes('\0'));
  if (cut !== undefined) {
    throw new TypeError(`an argument holds a NUL: ${JSON.stringify(cut)}`);
  }
  const argBytes = args.map((arg) => encoder.encode(arg + '\0'));
  const argSize = argBytes.reduce((sum, bytes) => sum + bytes.length, 0);
  let inputAt = 0;

  const guarded = (call) => (...values) => {
    try {
      return call(new DataView(memory().buffer), ...values);
    } catch (error) {
      if (error instanceof RangeError) return wasiErrno.fault;
      throw error;
    }
  };
  // The (pointer, length) pairs of an iovec array, checked against memory.
  const vectors = (view, iovs, count) => {
    const found = [];
    for (let k = 0; k < count; k++) {
      const at = view.getUint32(iovs + 8 * k, true);
      const length = view.getUint32(iovs + 8 * k + 4, true);
      if (at + length > view.byteLength) throw new RangeError('iovec');
      found.push(new Uint8Array(view.buffer, at, length));
    }
    return found;
  };

  return {
    args_sizes_get: guarded((view, countAt, sizeAt) => {
      view.setUint32(countAt, argBytes.length, true);
      view.setUint32(sizeAt, argSize, true);
      return wasiErrno.success;
    }),
    args_get: guarded((view, pointersAt, bytesAt) => {
      if (bytesAt + argSize > view.byteLength) throw new RangeError('args');
      let at = bytesAt;
      argBytes.forEach((bytes, k) => {
        view.setUint32(pointersAt + 4 * k, at, true);
        new Uint8Array(view.buffer, at, bytes.length).set(bytes);
        at += bytes.length;
      });
      return wasiErrno.success;
    }),
    fd_read: guarded((view, fd, iovs, count, readAt) => {
      if (fd !== 0) return wasiErrno.badf;
      let read = 0;
      for (const buffer of vectors(view, iovs, count)) {
        const part = input.subarray(inputAt, inputAt + buffer.length);
        buffer.set(part);
        inputAt += part.length;
        read += part.length;
        if (part.length < buffer.length) break;
      }
      view.setUint32(readAt, read, true);
      return wasiErrno.success;
    }),
    fd_write: guarded((view, fd, iovs, count, writtenAt) => {
      const sink = fd === 1 ? stdout : fd === 2 ? stderr : null;
      if (sink === null) return wasiErrno.badf;
      let written = 0;
      for (const buffer of vectors(view, iovs, count)) {
        sink.push(buffer.slice());
        written += buffer.length;
      }
      view.setUint32(writtenAt, written, true);
      return wasiErrno.success;
    }),
    // The standard streams are pipes here: nothing can be given back to a
    // later reader, as with a piped native run.
    fd_seek: (fd) => (fd <= 2 ? wasiErrno.spipe : wasiErrno.badf),
    proc_exit: (status) => {
      throw new WasiExit(status);
    },
    // The streams here never say "try again", so there is nothing to wait
    // for.
    sched_yield: () => wasiErrno.success,
    // The page has no files: no folder is opened for the program, a file
    // that it names is not found, and only the standard streams are open.
    fd_prestat_get: () => wasiErrno.badf,
    fd_prestat_dir_name: () => wasiErrno.badf,
    path_open: () => wasiErrno.noent,
    fd_fdstat_get: () => wasiErrno.badf,
    fd_close: (fd) => (fd <= 2 ? wasiErrno.success : wasiErrno.badf),
  };
}

// One stream's pieces as one array of bytes.
function joinBytes(pieces) {
  const total = pieces.reduce((sum, piece) => sum + piece.length, 0);
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece, at);
    at += piece.length;
  }
  return bytes;
}

// Runs a compiled WASI command module once with the command line `args`
// (args[0] is the program's name) and `input` (a Uint8Array) as its whole
// standard input.  Resolves to { status, stdout, stderr }, the streams as
// Uint8Arrays; a trap of the module rejects.
async function runCommand(compiled, args, input = new Uint8Array(0)) {
  const stdout = [];
  const stderr = [];
  let instance = null;
  const imports = wasiImports(() => instance.exports.memory, args, input,
    stdout, stderr);
  instance = await WebAssembly.instantiate(compiled,
    { wasi_snapshot_preview1: imports });
  let status = 0;
  try {
    instance.exports._start();
  } catch (error) {
    if (!(error instanceof WasiExit)) throw error;
    status = error.status;
  }
  return { status, stdout: joinBytes(stdout), stderr: joinBytes(stderr) };
}

if (typeof module === 'object') {
  module.exports = { runCommand, wasiImports, wasiErrno };
}
