// The calculation sheet of what the page shows: the engine writes it as
// tab-separated text and as HTML, as it does for the window. "Copy" puts both
// on the clipboard (a spreadsheet pastes the text as a table); printing shows
// only the sheet (the print stylesheet), so the browser's print-to-PDF gives
// the window's sheet.
import { state, t } from './engine.js';

const DISCLAIMER =
  'Die Ergebnisse, die Sie mit dem Fenwold Calculator berechnen, können Lücken, Unstimmigkeiten oder gar Fehler enthalten. Die Verwendung erfolgt auf eigene Gefahr!';

export function buildSheet({ title, sections }, now = new Date()) {
  const engine = state.engine;
  const sheet = {
    program: `Fenwold Calculator ${engine.version()}`,
    stamp: engine.stampText(now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(), state.language),
    title,
    sections,
    invalidMark: t('ungültig'),
    disclaimer: t(DISCLAIMER),
  };
  return engine.sheetTexts(sheet, 'pictures/');
}

export async function copySheet(content) {
  const { text, html } = buildSheet(content);
  if (globalThis.ClipboardItem && navigator.clipboard?.write) {
    await navigator.clipboard.write([
      new ClipboardItem({
        'text/plain': new Blob([text], { type: 'text/plain' }),
        'text/html': new Blob([html], { type: 'text/html' }),
      }),
    ]);
  } else {
    await navigator.clipboard.writeText(text);
  }
  return text;
}

// Puts the sheet into the print-only section; the document's title becomes
// the file name the window offers (print-to-PDF proposes it).
export function prepareSheet(content, now = new Date()) {
  const { html } = buildSheet(content, now);
  const parsed = new DOMParser().parseFromString(html, 'text/html');
  const target = document.getElementById('sheet');
  target.replaceChildren(...parsed.body.childNodes);
  const name = state.engine.sheetFileName(content.title, now.getFullYear(), now.getMonth() + 1, now.getDate());
  return name.replace(/\.pdf$/, '');
}
