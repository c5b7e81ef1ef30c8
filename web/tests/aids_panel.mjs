// The design aids panel read back from the page, and what it must show for
// the core's table of the aids as mic3201calc-cli --parts --format json
// gives it ("parts_table"): the same table, so the panel is compared cell
// by cell with no rows built again here.

// The panel as headings, not-computed notes, captions and rows of cell texts.
export function readAids(page) {
  return page.evaluate(() => {
    const panel = document.querySelector('#aids');
    return {
      headings: [...panel.querySelectorAll('h2')].map((h) => h.textContent),
      notComputed: [...panel.querySelectorAll('.aids-not-computed')].map((p) => p.textContent),
      tables: [...panel.querySelectorAll('table, p.aids-none')].map((element) => (element.tagName === 'TABLE'
        ? {
          caption: element.caption.textContent,
          columns: [...element.tHead.rows[0].cells].map((c) => c.textContent),
          // A row's key, where it carries one for scripts, then its cells.
          rows: [...element.tBodies[0].rows].map((row) => [
            ...(row.dataset.key ? [row.dataset.key] : []), ...[...row.cells].map((c) => c.textContent)]),
        }
        : { none: element.textContent })),
      notes: [...panel.querySelectorAll('.aids-note')].map((p) => p.textContent),
    };
  });
}

// What readAids must find for the table.
export function panelOf(table) {
  const headings = [...new Set(table.sections.map((s) => s.heading.title))];
  if (table.notComputed !== null) {
    return { headings, notComputed: headings.map(() => table.notComputed), tables: [], notes: [] };
  }
  return {
    headings,
    notComputed: [],
    tables: table.sections.map((s) => (s.rows.length > 0
      ? {
        caption: s.caption,
        // The part stress shows each figure by its meaning, the value beside it.
        columns: s.key === 'part_stress' ? ['part stress', 'value'] : s.columns.map((c) => c.title),
        rows: s.rows.map((r) => r.cells.map((c) => c.shown)),
      }
      : { none: `${s.caption}: ${s.none}` })),
    notes: table.sections.map((s) => s.note).filter((note) => note),
  };
}
