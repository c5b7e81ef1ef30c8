// The chart's settings in the link, beside the boxes:
// sweep=u_in:6:20 (the swept box by any name the core reads, and the range,
// or the box alone for its own range) and plot=f_mic3201,PWM_duty (the
// results shown, the second left out for none). Each is written only when
// it differs from what the chart shows by default, so a plain design's
// link stays as short as it was.
import { kDefaultSettings, kRanges } from './chart_controls.js';

const kKeys = ['sweep', 'plot'];

function sameRange(a, b) {
  return a.box === b.box && a.from === b.from && a.to === b.to;
}

// The link's entries for the chart's settings (field names as in
// kDefaultSettings), none for the defaults.
export function chartEntries(settings) {
  const entries = [];
  if (!sameRange(settings, kDefaultSettings)) {
    entries.push(settings.from === null ? `sweep=${settings.box}` : `sweep=${settings.box}:${settings.from}:${settings.to}`);
  }
  if (settings.first !== kDefaultSettings.first || settings.second !== kDefaultSettings.second) {
    entries.push(`plot=${[settings.first, settings.second].filter((name) => name !== null).join(',')}`);
  }
  return entries;
}

// A fragment with its chart entries replaced by `entries`; the other
// entries stay as they are, in their order.
export function withChartEntries(fragment, entries) {
  const body = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  const kept = body.split('&').filter((entry) => entry !== '' && !kKeys.includes(entry.split('=')[0]));
  const all = [...kept, ...entries];
  return all.length ? `#${all.join('&')}` : '';
}

function end(text) {
  const value = text.trim() === '' ? NaN : Number(text);
  return Number.isFinite(value) ? value : null;
}

// The reader of the chart's entries (link.js): fills `settings`, which
// starts as the defaults.
export function chartReader(core, settings) {
  const given = new Set();
  return (name, value) => {
    if (!kKeys.includes(name)) return undefined;
    if (given.has(name)) return `${name} is given twice`;
    const parts = value.split(name === 'sweep' ? ':' : ',');
    if (name === 'sweep') {
      if (parts.length !== 1 && parts.length !== 3) return 'expected sweep=BOX or sweep=BOX:FROM:TO';
      const box = core.boxNamed(parts[0]);
      if (box < 0) return core.noBoxCalled(parts[0]);
      let [from, to] = [null, null];
      if (parts.length === 3) {
        [from, to] = [end(parts[1]), end(parts[2])];
        const bad = [parts[1], parts[2]].find((text, i) => [from, to][i] === null);
        if (bad !== undefined) return `the sweep's end ${core.quoted(bad)} is no number`;
        if (from === to) return "the sweep's ends are the same";
        if (from > to) [from, to] = [to, from];
      }
      const boxName = core.fields[box].name;
      if (from === kRanges[boxName][0] && to === kRanges[boxName][1]) [from, to] = [null, null];
      Object.assign(settings, { box: boxName, from, to });
      given.add(name);
      return '';
    }
    const results = core.fields.filter((field) => !field.isBox);
    if (parts.length > 2) return 'expected plot=RESULT or plot=RESULT,RESULT';
    const named = parts.map((part) => results.find((field) => field.name.toLowerCase() === part.toLowerCase()));
    const unknown = parts.find((part, i) => !named[i]);
    if (unknown !== undefined) {
      return `${core.quoted(unknown)} is no result the chart shows (${results.map((field) => field.name).join(', ')})`;
    }
    Object.assign(settings, { first: named[0].name, second: named[1]?.name ?? null });
    given.add(name);
    return '';
  };
}
