// The design in the address: the six box texts in the fragment, e.g.
// #u_in=15.00&Lin=33.0. The link writes them with the full stop as the
// decimal separator, as the command line takes them, so a link means the
// same design in every locale; the page types them with its own separator.
//
// Reading goes through the core, as the command line reads its options:
// any name of a box (u_in, V_in, supply) and values with units and
// prefixes (47u, 0R28). Each entry is offered to the readers in turn; one
// no reader takes, or one its reader refuses, is noted and ignored.

function decoded(text) {
  try {
    return decodeURIComponent(text.replace(/\+/g, ' '));
  } catch {
    return null;  // a malformed escape
  }
}

// The entries of a fragment in order, each with its text as written.
export function fragmentEntries(fragment) {
  const body = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  return body ? body.split('&').filter((entry) => entry !== '') : [];
}

// Reads a fragment with readers: each is (name, value) => undefined when the
// name is not its own, else '' when it took the entry or the reason it
// refused it. Returns the notes on the entries left out.
export function readFragment(fragment, readers, quoted = (text) => `'${text}'`) {
  const notes = [];
  for (const entry of fragmentEntries(fragment)) {
    const at = entry.indexOf('=');
    const name = at < 0 ? null : decoded(entry.slice(0, at));
    const value = at < 0 ? null : decoded(entry.slice(at + 1));
    let why;
    if (at < 0) why = 'expected NAME=VALUE';
    else if (name === null || value === null) why = 'a malformed %-escape';
    else {
      for (const read of readers) {
        why = read(name, value);
        if (why !== undefined) break;
      }
      why ??= 'unknown name';
    }
    const shown = name === null || value === null ? entry : `${name}=${value}`;
    if (why) notes.push(`Link entry ${quoted(shown)} ignored: ${why.replace(/[.?]$/, '')}${why.endsWith('?') ? '?' : '.'}`);
  }
  return notes;
}

// A reader of the entries whose names start with the prefix (the tolerance
// panel's "tol_"): fills `entries` (name without the prefix -> value); what
// they mean is their reader's to say.
export function prefixReader(prefix, entries) {
  return (name, value) => {
    if (!name.startsWith(prefix)) return undefined;
    entries.set(name.slice(prefix.length), value);
    return '';
  };
}

// The reader of the boxes: fills `texts` (box index -> text to type, in
// the page's separator). The last reader, since it explains any name it
// does not know as no box's.
export function boxReader(core, separator, texts) {
  return (name, value) => {
    const box = core.boxNamed(name);
    if (box < 0) return core.noBoxCalled(name);
    if (texts.has(box)) return `the box ${core.fields[box].symbol} is given twice`;
    const { text, problem } = core.boxTextOf(box, value);
    if (problem) return problem;
    texts.set(box, separator === '.' ? text : text.replaceAll('.', separator));
    return '';
  };
}

// The fragment for the box texts the page shows, then any other entries
// ([name, text] pairs, written as they are).
export function fragmentOf(boxTexts, separator, others = []) {
  const entries = [];
  for (const [name, text] of boxTexts) {
    const portable = separator === '.' ? text : text.replaceAll(separator, '.');
    entries.push(`${encodeURIComponent(name)}=${encodeURIComponent(portable)}`);
  }
  for (const [name, text] of others) entries.push(`${encodeURIComponent(name)}=${encodeURIComponent(text)}`);
  return `#${entries.join('&')}`;
}
