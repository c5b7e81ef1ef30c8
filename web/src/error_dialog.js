// The arithmetic error's dialog: the window's error box as a modal
// alertdialog with the application title as caption and one OK button.
// While it is open, the page around it takes no focus and runs no rule.
export function makeErrorDialog(dialog) {
  const text = dialog.querySelector('#error-text');
  const ok = dialog.querySelector('button');
  ok.addEventListener('click', () => dialog.close());
  return {
    isOpen: () => dialog.open,
    contains: (element) => element !== null && dialog.contains(element),
    // Shown once the focus has settled where the user sent it; closing the
    // dialog gives the focus back there.
    show(message) {
      if (dialog.open) return;
      text.textContent = message;
      setTimeout(() => {
        if (!dialog.open) {
          dialog.showModal();
          ok.focus();
        }
      });
    },
  };
}
