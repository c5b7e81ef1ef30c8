// The printed design report beside the picture: every field with its text
// and its state in words, then the message lines. Only print shows it.
export function showReport(report, core, messages) {
  const rows = core.fields.map((field) => {
    const state = core.state(field.index);
    return `<tr><th scope="row"></th><td></td><td>${state ? core.stateNames[state] : ''}</td></tr>`;
  });
  report.innerHTML =
    '<h2>Design report</h2>' +
    `<table><thead><tr><th scope="col">Field</th><th scope="col">Value</th><th scope="col">Check</th></tr></thead>
     <tbody>${rows.join('')}</tbody></table>` +
    '<h2>Messages</h2><ol></ol>';
  const cells = report.querySelectorAll('tbody tr');
  core.fields.forEach((field, i) => {
    cells[i].children[0].textContent = `${field.symbol} (${field.meaning})`;
    cells[i].children[1].textContent = core.text(field.index);
  });
  report.querySelector('ol').append(...messages.map((line) => {
    const item = document.createElement('li');
    item.textContent = line;
    return item;
  }));
}
