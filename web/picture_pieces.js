// The program's picture cut into pieces that the page can add to its
// document a few at a time, so that no one task of its main thread parses
// or lays out a picture of thousands of trips whole.  The Worker cuts
// (nothing here parses XML for its meaning: it finds where each element
// starts and ends), and the page parses each piece and puts it in place.
//
//   picturePieces(text, most) -> { root, pieces }
//
// `root` is the picture's root element with nothing inside; each piece is
// { path, text }: `text` holds whole elements, each written as the
// picture has it, or written empty where it holds more than `most`
// elements, its content following in pieces of its own; `path` gives,
// from the root, the index among its parent's elements of each element
// down to the one that the piece's elements are appended to.  Appended in
// order, the pieces rebuild the picture.

// The picture's elements as a tree of { name, start, openEnd, end,
// children, size }: offsets into `text` of its start tag's first and
// last characters (+1) and of its end, and its count of elements, itself
// among them.  Returns null where the tags do not nest.
function pictureTree(text) {
  const tag = /<(\/?)([A-Za-z_][\w.:-]*)(?:"[^"]*"|'[^']*'|[^'">])*?(\/?)>|<\?[\s\S]*?\?>|<!--[\s\S]*?-->|<!\[CDATA\[[\s\S]*?\]\]>/g;
  const top = { children: [], size: 0 };
  const open = [top];
  for (const found of text.matchAll(tag)) {
    if (found[2] === undefined) continue;
    const parent = open[open.length - 1];
    if (found[1] === '/') {
      if (open.length === 1 || parent.name !== found[2]) return null;
      parent.end = found.index + found[0].length;
      open.pop();
      continue;
    }
    const element = { name: found[2], start: found.index,
      openEnd: found.index + found[0].length, end: 0, children: [], size: 1 };
    parent.children.push(element);
    if (found[3] === '/') element.end = element.openEnd;
    else open.push(element);
  }
  if (open.length !== 1 || top.children.length !== 1) return null;
  const count = (element) => {
    for (const child of element.children) element.size += count(child);
    return element.size;
  };
  count(top.children[0]);
  return top.children[0];
}

// An element as written, or written empty.
function elementText(text, element, empty) {
  if (!empty || element.end === element.openEnd) {
    return text.slice(element.start, element.end);
  }
  return `${text.slice(element.start, element.openEnd)}</${element.name}>`;
}

// The pieces that fill `element`, found at `path`, appended to `pieces`.
function fillPieces(text, element, path, most, pieces) {
  let run = [];
  let runSize = 0;
  const flush = () => {
    if (run.length > 0) pieces.push({ path, text: run.join('') });
    run = [];
    runSize = 0;
  };
  element.children.forEach((child, index) => {
    const large = child.size > most;
    if (runSize + (large ? 1 : child.size) > most) flush();
    run.push(elementText(text, child, large));
    runSize += large ? 1 : child.size;
    if (large) {
      flush();
      fillPieces(text, child, [...path, index], most, pieces);
    }
  });
  flush();
}

// See the top of the file; null where the tags do not nest.
function picturePieces(text, most) {
  const root = pictureTree(text);
  if (root === null) return null;
  const pieces = [];
  fillPieces(text, root, [], most, pieces);
  return { root: elementText(text, root, true), pieces };
}

if (typeof module === 'object') {
  module.exports = { picturePieces };
}
