// The design core, compiled to WebAssembly: every rule of the boxes and the
// pass run there. This module only carries texts across (UTF-8) and reads
// back what the core's view was given.
import createCore from './mic3201core.js';
import { kChartRow, kSweepFlagged } from './chart_data.js';

const kFieldCount = 16;
const kBoxCount = 6;
const kStates = 6;  // normal, out of range, replaced, flagged, not computed, stale: the core's field states

// The core instantiated from WebAssembly compiled already (the page's head
// compiles it while the page loads, index.html), or Emscripten's own way
// without one.
export function instantiateCore(compiled) {
  if (!compiled) return createCore({});
  return createCore({
    // Nothing to fetch, nor any address to resolve (a worker from a Blob
    // URL has none to resolve it against).
    locateFile: (file) => file,
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    },
  });
}

// Texts across: one into the core's memory for one call (a box may hold any
// length), and one the core returned.
function textCalls(m) {
  return {
    withText(text, call) {
      const size = m.lengthBytesUTF8(text) + 1;
      const ptr = m._malloc(size);
      try {
        m.stringToUTF8(text, ptr, size);
        return call(ptr);
      } finally {
        m._free(ptr);
      }
    },
    str: (ptr) => m.UTF8ToString(ptr),
  };
}

// The tolerance study (tolerance_exports.cpp): the nine quantities, the
// worst case for spreads given one per quantity (empty: fixed) around the
// design shown or around a point given, and Monte Carlo in steps over the
// last worst case. The page's Monte Carlo worker uses these alone.
export function toleranceCalls(m) {
  const { withText, str } = textCalls(m);
  const kQuantities = 9;
  const resultText = () => str(m._mic_mc_result());
  return {
    symbols: Array.from({ length: kQuantities }, (_, q) => str(m._mic_tol_symbol(q))),
    units: Array.from({ length: kQuantities }, (_, q) => str(m._mic_tol_unit(q))),
    worstCase: (spreads) => JSON.parse(withText(spreads.join('\n'), (p) => str(m._mic_tol_worst_case(p)))),
    // The last worst case's nominal point, its exact values; null without one.
    nominal() {
      const ptr = m._mic_tol_nominal();
      return ptr ? new Float64Array(m.HEAPF64.buffer, ptr, kQuantities).slice() : null;
    },
    worstCaseAt(point, spreads) {
      const ptr = m._malloc(kQuantities * Float64Array.BYTES_PER_ELEMENT);
      try {
        m.HEAPF64.set(point, ptr / Float64Array.BYTES_PER_ELEMENT);
        return JSON.parse(withText(spreads.join('\n'), (p) => str(m._mic_tol_worst_case_at(ptr, p))));
      } finally {
        m._free(ptr);
      }
    },
    startMonteCarlo: ({ count, seed, normal, currentPercent, fLowKHz, fHighKHz }) =>
      m._mic_mc_start(count, seed, normal ? 1 : 0, currentPercent ?? -1, fLowKHz, fHighKHz) === 0,
    step: (designs) => m._mic_mc_step(designs),
    // The run so far: the core's JSON, as text (a worker posts it) or read.
    resultText,
    result: () => JSON.parse(resultText()),
  };
}

export async function loadCore() {
  const compiled = (await globalThis.micCoreCompiled) ?? null;
  const m = await instantiateCore(compiled);
  const { withText, str } = textCalls(m);

  const fields = [];
  for (let i = 0; i < kFieldCount; i++) {
    fields.push({
      index: i,
      name: str(m._mic_field_name(i)),
      symbol: str(m._mic_field_symbol(i)),
      meaning: str(m._mic_field_meaning(i)),
      unit: str(m._mic_field_unit(i)),
      spokenName: str(m._mic_spoken_name(i)),
      maxLength: m._mic_max_length(i),
      isBox: i < kBoxCount,
      decimals: i < kBoxCount ? m._mic_box_decimals(i) : 0,  // a box's pattern
    });
  }
  const tabOrder = [];
  for (let i = 0; i < kBoxCount; i++) tabOrder.push(m._mic_tab_order(i));
  const stateNames = [];
  for (let i = 0; i < kStates; i++) stateNames.push(str(m._mic_state_name(i)));

  // The window's controls, each with its place, text, font, colours and tool
  // tip, from the core's one layout table (layout_json.h).
  const layout = JSON.parse(str(m._mic_window_layout()));

  return {
    version: str(m._mic_version()),
    fields,
    tabOrder,
    stateNames,
    layout,
    fieldNamed: (name) => fields.find((f) => f.name === name),

    start: (separator) => withText(separator, (p) => m._mic_start(p)),
    type: (box, text) => withText(text, (p) => m._mic_type(box, p)),
    leave: (box) => m._mic_leave(box),
    enter: () => m._mic_enter(),
    // Types a whole design from start-up in the window's tab order (the
    // core's own operation); texts maps box index to text. Returns the
    // first error's text, empty when every pass completed.
    typeDesign(texts) {
      for (const [box, text] of texts) withText(text, (p) => m._mic_design_text(box, p));
      return str(m._mic_type_design());
    },

    // What the view shows now.
    fault: () => str(m._mic_fault()),
    // The English words for an error box's text, empty for any other text.
    faultGloss: (text) => withText(text, (p) => str(m._mic_fault_gloss(p))),
    text: (field) => str(m._mic_text(field)),
    colorName: (field) => {
      const color = m._mic_color(field);
      return color < 0 ? null : str(m._mic_color_name(color));
    },
    state: (field) => m._mic_state(field),
    // For a stale proposal: "from V_in as typed, 5.00 V; the next pass uses 10.42 V".
    staleNote: () => str(m._mic_stale_note()),
    messages: () => {
      const lines = [];
      const count = m._mic_message_count();
      for (let i = 0; i < count; i++) lines.push(str(m._mic_message(i)));
      return lines;
    },

    // The link's names and values, read as the command line reads them.
    boxNamed: (name) => withText(name, (p) => m._mic_box_named(p)),
    noBoxCalled: (name) => withText(name, (p) => str(m._mic_no_box_called(p))),
    boxTextOf(box, value) {
      const text = withText(value, (p) => str(m._mic_box_text_of(box, p)));
      return { text, problem: str(m._mic_box_value_problem()) };
    },
    quoted: (text) => withText(text, (p) => str(m._mic_quoted(p))),

    // The design aids of the last pass: the core's table of them (TableJson).
    designAids: () => JSON.parse(str(m._mic_design_aids())),

    // The ngspice deck of the design shown (spice_deck.h), with the loop delay
    // in µs (null for the deck's smallest); an empty text and the reason when
    // there is none. The ideal figures beside the delayed ones (loop_delay.h).
    spiceDeck: (delayUs) => ({ text: str(m._mic_spice_deck(delayUs ?? -1)), why: str(m._mic_spice_deck_why()) }),
    delayTable: (delayUs) => JSON.parse(str(m._mic_delay_table(delayUs))),

    // The compiled WebAssembly, for a worker's own instance of the core;
    // null when Emscripten fetched it itself.
    wasmModule: compiled,
    tolerance: toleranceCalls(m),

    // The chart's designs and how each is drawn (chart_exports.cpp): rows of
    // [value, first, second, marks, first's kind, second's kind] (NaN where
    // no result), each result's axis span and whether it is flat, and why
    // each flagged design was.
    chart(box, from, to, count, first, second) {
      const ptr = m._mic_chart(box, from, to, count, first, second ?? -1);
      const rowCount = m._mic_chart_rows();
      const rows = new Float64Array(m.HEAPF64.buffer, ptr, rowCount * kChartRow).slice();
      const why = [];
      for (let i = 0; i < rowCount; i++) {
        why.push(rows[i * kChartRow + 3] & kSweepFlagged ? str(m._mic_chart_why(i)) : '');
      }
      const span = (series) => [m._mic_chart_span(series, 0), m._mic_chart_span(series, 1)];
      return {
        rows, why,
        spans: [span(0), span(1)],
        flat: [Boolean(m._mic_chart_flat(0)), Boolean(m._mic_chart_flat(1))],
      };
    },
  };
}
