// The engine (WebAssembly) and the few things every part of the page shares:
// the language, the number of decimals, and texts by their German key.

export const state = {
  engine: null,
  language: 2,
  decimals: 4,
};

export async function loadEngine() {
  state.engine = await globalThis.FenwoldEngine();
  return state.engine;
}

// The text of a language-table row in the current language.
export function t(key) {
  return key ? state.engine.text(key, state.language) : '';
}

// Every element marked with data-key shows that row.
export function translateMarked(root = document) {
  for (const element of root.querySelectorAll('[data-key]')) element.textContent = t(element.dataset.key);
}

export function element(tag, attributes = {}, children = []) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined || value === null || value === false) continue;
    if (name === 'text') node.textContent = value;
    else if (name === 'className') node.className = value;
    else node.setAttribute(name, value === true ? '' : value);
  }
  for (const child of children) node.append(child);
  return node;
}

// A select's entries, the chosen one by text ('' or a text it lacks: none).
export function fillSelect(select, entries, choice = '') {
  select.replaceChildren(...entries.map((entry) => element('option', { text: entry, value: entry })));
  chooseEntry(select, choice);
}

export function chooseEntry(select, choice) {
  const index = [...select.options].findIndex((option) => option.value === choice);
  select.selectedIndex = choice === '' ? -1 : index;
}

export function selectText(select) {
  return select.selectedIndex < 0 ? '' : select.options[select.selectedIndex].value;
}

export function announce(text) {
  document.getElementById('announce').textContent = text;
}
