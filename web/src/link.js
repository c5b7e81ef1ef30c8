// The design in the address: the six box texts in the fragment, e.g.
// #u_in=15.00&Lin=33.0. The link writes them with the full stop as the
// decimal separator, as the command line takes them, so a link means the
// same design in every locale; the page types them with its own separator.

function decoded(text) {
  try {
    return decodeURIComponent(text.replace(/\+/g, ' '));
  } catch {
    return null;  // a malformed escape: this entry is ignored
  }
}

// The box texts a fragment gives, by box name; anything else is ignored.
export function boxTextsFromFragment(fragment, boxNames, separator) {
  const texts = new Map();
  const body = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  if (!body) return texts;
  for (const entry of body.split('&')) {
    const at = entry.indexOf('=');
    if (at < 0) continue;
    const name = decoded(entry.slice(0, at));
    const value = decoded(entry.slice(at + 1));
    if (name === null || value === null || !boxNames.includes(name)) continue;
    texts.set(name, separator === '.' ? value : value.replaceAll('.', separator));
  }
  return texts;
}

// The entries whose names start with prefix (the tolerance panel's
// spreads, tol_u_in=10.8:13.2), by the name after it; taken as given.
export function entriesFromFragment(fragment, prefix) {
  const entries = new Map();
  const body = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  for (const entry of body ? body.split('&') : []) {
    const at = entry.indexOf('=');
    if (at < 0) continue;
    const name = decoded(entry.slice(0, at));
    const value = decoded(entry.slice(at + 1));
    if (name !== null && value !== null && name.startsWith(prefix)) entries.set(name.slice(prefix.length), value);
  }
  return entries;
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
