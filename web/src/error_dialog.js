// The arithmetic error's dialog: the window's error box as a modal
// alertdialog with the application title as caption and one OK button,
// its German text with the English words under it. While it is open, the
// page around it takes no focus and runs no rule.
export function makeErrorDialog(dialog) {
  const text = dialog.querySelector('#error-text');
  const gloss = dialog.querySelector('#error-gloss');
  const ok = dialog.querySelector('button');
  let returnTo = null;  // where the user sent the focus before the dialog
  ok.addEventListener('click', () => dialog.close());
  // A box that gets the focus back other than by a click has its text selected.
  dialog.addEventListener('close', () => {
    returnTo?.focus();
    if (returnTo instanceof HTMLInputElement) returnTo.select();
  });
  return {
    isOpen: () => dialog.open,
    contains: (element) => element !== null && dialog.contains(element),
    // Shown at once, from the event that raised it: a key typed right after
    // the Tab that left the box goes to the dialog, as the window's error box
    // takes it, never into the next box. Opened while the focus moves, the
    // dialog stops that move; closing it sends the focus where it was going.
    show(message, english = '', focusAfter = document.activeElement) {
      if (dialog.open) return;
      text.textContent = message;
      gloss.textContent = english;
      gloss.hidden = english === '';
      returnTo = focusAfter;
      dialog.showModal();
      ok.focus();
    },
  };
}
