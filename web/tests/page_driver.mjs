// Drives the page as a user does (clicks, keys) and reads what it shows.
export const kBoxTabOrder = ['u_led', 'i_led', 'r_sense', 'u_in', 'Lin', 'u_f'];

// Lets the page finish what the last event started (the dialog opens after
// the focus has settled).
export async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(() => requestAnimationFrame(resolve), 0)));
}

export async function selectAll(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
}

// Types over a box's whole text, key by key. A minus typed first would empty
// the box (a lone sign is no number), so the user types the digits and then
// puts the sign in front of them.
export async function typeOver(page, text) {
  await selectAll(page);
  if (text.startsWith('-')) {
    await page.keyboard.type(text.slice(1));
    await page.keyboard.press('Home');
    await page.keyboard.type('-');
  } else if (text === '') {
    await page.keyboard.press('Delete');
  } else {
    await page.keyboard.type(text);
  }
}

// Everything the window shows: the sixteen texts with their states, the
// message lines, and the error dialog's text when it is open.
export function readPage(page) {
  return page.evaluate(() => {
    const fields = {};
    for (const element of document.querySelectorAll('#Form1 input, #Form1 output')) {
      fields[element.id] = {
        text: element.tagName === 'INPUT' ? element.value : element.textContent,
        state: element.dataset.state,
      };
    }
    const messages = [...document.querySelectorAll('#Memo1 > div')].map((line) => line.textContent);
    const dialog = document.getElementById('error');
    return {
      fields,
      messages,
      error: dialog.open ? document.getElementById('error-text').textContent : null,
      focus: document.activeElement?.id ?? null,
      hash: window.location.hash,
    };
  });
}

// Closes the error dialog if it is open; returns its text.
export async function closeErrorDialog(page) {
  await settle(page);
  const text = await page.evaluate(() => {
    const dialog = document.getElementById('error');
    return dialog.open ? document.getElementById('error-text').textContent : null;
  });
  if (text !== null) {
    await page.click('#error button');
    await settle(page);
  }
  return text;
}
