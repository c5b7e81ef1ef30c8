// The button that downloads the design shown as an ngspice deck: the core
// writes the text (the same as mic3201calc-cli --spice), the page only hands
// it to the browser as a file. Nothing leaves the computer.

export function bindSpiceDownload(paragraph, core) {
  const button = paragraph.querySelector('button');
  const status = paragraph.querySelector('[role=status]');
  // A click leaves the box being edited first (a pass), so the deck is of
  // the design the window then shows.
  button.addEventListener('click', () => {
    const deck = core.spiceDeck();
    if (!deck.text) {
      status.textContent = deck.why;
      return;
    }
    status.textContent = '';
    const url = URL.createObjectURL(new Blob([deck.text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'mic3201-design.cir';
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has read the blob once the click's download has started.
    setTimeout(() => URL.revokeObjectURL(url), 0);
  });
}
