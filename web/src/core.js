// The design core, compiled to WebAssembly: every rule of the boxes and the
// pass run there. This module only carries texts across (UTF-8) and reads
// back what the core's view was given.
import createCore from './mic3201core.js';

const kFieldCount = 16;
const kBoxCount = 6;
const kStates = 5;  // normal, out of range, replaced, flagged, not computed: the core's field states

export async function loadCore() {
  const m = await createCore();

  // A text into the core's memory for one call; a box may hold any length.
  function withText(text, call) {
    const size = m.lengthBytesUTF8(text) + 1;
    const ptr = m._malloc(size);
    try {
      m.stringToUTF8(text, ptr, size);
      return call(ptr);
    } finally {
      m._free(ptr);
    }
  }
  const str = (ptr) => m.UTF8ToString(ptr);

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
    });
  }
  const tabOrder = [];
  for (let i = 0; i < kBoxCount; i++) tabOrder.push(m._mic_tab_order(i));
  const stateNames = [];
  for (let i = 0; i < kStates; i++) stateNames.push(str(m._mic_state_name(i)));

  return {
    fields,
    tabOrder,
    stateNames,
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
    text: (field) => str(m._mic_text(field)),
    colorName: (field) => {
      const color = m._mic_color(field);
      return color < 0 ? null : str(m._mic_color_name(color));
    },
    state: (field) => m._mic_state(field),
    messages: () => {
      const lines = [];
      const count = m._mic_message_count();
      for (let i = 0; i < count; i++) lines.push(str(m._mic_message(i)));
      return lines;
    },

    // The design aids of the last pass: the core's table of them (TableJson).
    designAids: () => JSON.parse(str(m._mic_design_aids())),

    // count rows of [value, first, second, marks]; NaN where no result.
    sweep(box, from, to, count, first, second) {
      const ptr = m._mic_sweep(box, from, to, count, first, second ?? -1);
      const rows = m._mic_sweep_rows();
      return new Float64Array(m.HEAPF64.buffer, ptr, rows * 4).slice();
    },
  };
}

export const kSweepFlagged = 1;
export const kSweepFault = 2;
