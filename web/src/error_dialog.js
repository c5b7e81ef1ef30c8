// The arithmetic error's dialog: the window's error box as a modal
// alertdialog with the application title as caption and one OK button.
// While it is open, the page around it takes no focus and runs no rule.
export function makeErrorDialog(dialog) {
  const text = dialog.querySelector('#error-text');
  const ok = dialog.querySelector('button');
  let pending = false;
  let returnTo = null;  // where the user sent the focus before the dialog
  ok.addEventListener('click', () => dialog.close());
  // A box that gets the focus back other than by a click has its text selected.
  dialog.addEventListener('close', () => {
    returnTo?.focus();
    if (returnTo instanceof HTMLInputElement) returnTo.select();
  });
  return {
    // Open, or about to open once the focus has settled.
    isOpen: () => dialog.open || pending,
    contains: (element) => element !== null && dialog.contains(element),
    // Shown once the focus has settled where the user sent it; closing the
    // dialog gives the focus back there.
    show(message) {
      if (dialog.open || pending) return;
      text.textContent = message;
      pending = true;
      setTimeout(() => {
        pending = false;
        returnTo = document.activeElement;
        dialog.showModal();
        ok.focus();
      });
    },
  };
}
