// Drives the page as a user does (clicks, keys) and reads what it shows.
export const kBoxTabOrder = ['u_led', 'i_led', 'r_sense', 'u_in', 'Lin', 'u_f'];

// Lets the page finish what the last event started: the dialog opens after
// the focus has settled, the design aids and the chart are drawn after the
// window has painted (busy until then).
export async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(() => requestAnimationFrame(resolve), 0)));
  await page.waitForFunction(() => !document.querySelector('[aria-busy="true"]'));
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

// What the page must show for a design mic3201calc-cli printed as json. The
// page shows what the window shows; the command line leaves the window's
// prompt line out of its messages, glosses the error box's text in English,
// and also calls a box replaced when leaving it clamped the typed value,
// which the window does not colour.
const kPrompt = 'Enter your design parameters into the relevant boxes and continue using TAB ...';

export function messagesAsCli(messages) {
  return messages.at(-1) === kPrompt ? messages.slice(0, -1) : messages;
}

export function errorBoxOfCli(error) {
  return error === null ? null : error.replace(/ \([^)]*\)$/, '.');
}

export function statesAsCli(shown, cli) {
  const clampedOnLeaving = cli.kind === 'box' && cli.state === 'replaced' && cli.typed !== null &&
    Number(cli.typed) !== cli.value && shown.state === 'normal';
  return clampedOnLeaving ? 'replaced' : shown.state;
}
