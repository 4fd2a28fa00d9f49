// The unit converter: category and unit boxes in the current language, the
// conversion in both directions, the pressure of standard litres and the
// favourites (kept in the browser's local storage). Each handler reads the
// boxes and fields, asks the engine and writes them back, as the window does.
import { state, t, fillSelect, chooseEntry, selectText, announce } from './engine.js';

const FAVORITES_CATEGORY = 16;
const FAVORITES_KEY = 'fenwold.favorites';
const ICONS = ['fav_add', 'fav_remove', 'fav_add_disabled', 'fav_remove_disabled'];

const emptySelection = () => ({
  Einheit: '', Startgroesse: '', Zielgroesse: '', FromFaktor: 0, ToFaktor: 0, FromFaktorReverse: 0, ToFaktorReverse: 0,
});

export const conv = {
  selection: emptySelection(),
  favorites: [],
  icon: 2,
  lastTyped: 'start',
};

const $ = (id) => document.getElementById(id);
const engine = () => state.engine;

function categoryNumber() {
  return engine().categoryNumber(selectText($('CB_Einheiten')), state.language);
}

function panelVisible() {
  return !$('Ed_EinhDruck').parentElement.hidden;
}

function setPanel(visible) {
  for (const part of document.querySelectorAll('#converter .pressure')) part.hidden = !visible;
}

function applyUpdate(update, input, output) {
  if (input.value !== update.inputText) input.value = update.inputText;
  if (update.inputTooltip !== null) input.title = update.inputTooltip;
  if (update.outputText !== null) output.value = update.outputText;
  if (update.outputTooltip !== null) output.title = update.outputTooltip;
  const symbol = output === $('Ed_Zielwert') ? $('Lab_ZielUnit') : $('Lab_StartUnit');
  announce(`${output.value} ${symbol.textContent}`.trim());
}

export function convertStartToTarget() {
  const update = engine().convertStartToTarget($('Ed_Startwert').value, conv.selection, $('Ed_EinhDruck').value, state.decimals);
  applyUpdate(update, $('Ed_Startwert'), $('Ed_Zielwert'));
}

export function convertTargetToStart() {
  const update = engine().convertTargetToStart($('Ed_Zielwert').value, conv.selection, $('Ed_EinhDruck').value, state.decimals);
  applyUpdate(update, $('Ed_Zielwert'), $('Ed_Startwert'));
}

function showSymbols() {
  const symbols = engine().unitSymbols(selectText($('CB_Start')), selectText($('CB_Ziel')));
  $('Lab_StartUnit').textContent = symbols.start;
  $('Lab_ZielUnit').textContent = symbols.target;
}

function setIcon(iconState) {
  conv.icon = iconState;
  const button = $('Img_Favoriten');
  button.querySelector('img').src = `pictures/${ICONS[iconState]}.svg`;
  const hint = t(engine().favoriteIconTooltipKey(iconState));
  button.title = hint;
  button.setAttribute('aria-label', hint);
  button.setAttribute('aria-disabled', String(iconState >= 2));
}

function updateIcon() {
  const target = engine().favoriteIcon(conv.selection, conv.favorites, categoryNumber(), selectText($('CB_Start')), selectText($('CB_Ziel')), state.language);
  if (target !== conv.icon) setIcon(target);
}

function applyLists(lists) {
  if (!lists.refill) return;
  fillSelect($('CB_Start'), lists.start);
  fillSelect($('CB_Ziel'), lists.target);
  $('Ed_Startwert').value = '';
  $('Ed_Zielwert').value = '';
  $('Lab_StartUnit').textContent = '';
  $('Lab_ZielUnit').textContent = '';
  setIcon(lists.icon);
}

function fillUnitLists() {
  applyLists(engine().fillUnitLists(conv.selection, state.language, conv.favorites));
}

function applyBox(select, update) {
  if (!update.refill) return;
  fillSelect(select, update.entries, update.choice);
}

function filterPartners(side) {
  const own = side === 1 ? $('CB_Start') : $('CB_Ziel');
  const other = side === 1 ? $('CB_Ziel') : $('CB_Start');
  const update = engine().favoritePartners(conv.favorites, side, selectText(own), selectText(other), state.language);
  applyBox(other, update.other);
  applyBox(own, update.own);
}

function selectFavoritePair() {
  const result = engine().selectFavoritePair(conv.selection, conv.favorites, selectText($('CB_Start')), selectText($('CB_Ziel')), state.language);
  conv.selection = result.selection;
  for (const [clear, id] of [[result.clearStart, 'Ed_Startwert'], [result.clearTarget, 'Ed_Zielwert']]) {
    if (!clear) continue;
    $(id).value = '';
    $(id).title = '';
  }
}

function unitChange(side) {
  if (categoryNumber() === FAVORITES_CATEGORY) {
    filterPartners(side);
    selectFavoritePair();
    setPanel(engine().pressurePanelVisible(conv.selection));
  } else {
    const box = side === 1 ? 'CB_Start' : 'CB_Ziel';
    const choose = side === 1 ? 'selectStartUnit' : 'selectTargetUnit';
    conv.selection = engine()[choose](conv.selection, selectText($(box)), state.language);
    const show = side === 1 ? engine().pressurePanelAfterStart(conv.selection) : engine().pressurePanelAfterTarget(conv.selection);
    if (show !== null) setPanel(show);
  }
  showSymbols();
  updateIcon();
  // The value on the other side stays; this side's value follows its unit.
  if (side === 1) convertTargetToStart();
  else convertStartToTarget();
}

function pressureChange() {
  const field = $('Ed_EinhDruck');
  const update = engine().pressureChanged(panelVisible(), field.value);
  if (update.newText !== null && update.newText !== field.value) field.value = update.newText;
  if (update.convert) convertStartToTarget();
}

function saveFavorites() {
  try {
    localStorage.setItem(FAVORITES_KEY, JSON.stringify(conv.favorites));
  } catch {
    // Storage refused (private mode, full): the favourites last for this visit.
  }
}

function loadFavorites() {
  try {
    const stored = JSON.parse(localStorage.getItem(FAVORITES_KEY) ?? '[]');
    if (Array.isArray(stored)) conv.favorites = stored.filter((entry) => typeof entry === 'string' && engine().isFavoriteEntry(entry));
  } catch {
    conv.favorites = [];
  }
}

function favoriteClick() {
  const category = $('CB_Einheiten').selectedIndex < 0 ? 0 : categoryNumber();
  const action = engine().favoriteClickAction(conv.icon, category, $('CB_Start').selectedIndex >= 0, $('CB_Ziel').selectedIndex >= 0);
  if (action === 1) {
    const entry = engine().favoriteEntry(category, selectText($('CB_Start')), selectText($('CB_Ziel')), state.language);
    const result = engine().addFavorite(conv.favorites, entry);
    if (result.changed) {
      conv.favorites = result.favorites;
      setIcon(2);
      saveFavorites();
    }
    updateIcon();
  } else if (action === 2) {
    const result = engine().removeFavorite(conv.favorites, selectText($('CB_Start')), selectText($('CB_Ziel')), state.language);
    if (!result.changed) return;
    conv.favorites = result.favorites;
    saveFavorites();
    fillUnitLists();
    setIcon(3);
  }
}

export function buildConverter() {
  loadFavorites();
  $('CB_Einheiten').addEventListener('change', () => {
    conv.selection = engine().chooseCategory(conv.selection, selectText($('CB_Einheiten')), state.language);
    fillUnitLists();
  });
  $('CB_Start').addEventListener('change', () => unitChange(1));
  $('CB_Ziel').addEventListener('change', () => unitChange(2));
  $('Ed_Startwert').addEventListener('input', () => {
    conv.lastTyped = 'start';
    convertStartToTarget();
  });
  $('Ed_Zielwert').addEventListener('input', () => {
    conv.lastTyped = 'target';
    convertTargetToStart();
  });
  $('Ed_EinhDruck').addEventListener('input', pressureChange);
  $('Img_Favoriten').addEventListener('click', favoriteClick);
  setIcon(2);
}

// The three boxes in the current language, keeping the choice and the values.
export function retranslateConverter() {
  const plan = engine().refillUnitConverter(conv.selection, state.language, conv.favorites);
  fillSelect($('CB_Einheiten'), plan.categories, plan.category);
  const start = $('Ed_Startwert').value;
  const target = $('Ed_Zielwert').value;
  applyLists(plan.units);
  chooseEntry($('CB_Start'), plan.start);
  chooseEntry($('CB_Ziel'), plan.target);
  $('Ed_Startwert').value = start;
  $('Ed_Zielwert').value = target;
  showSymbols();
  updateIcon();
  setIcon(conv.icon);
}

// Numbers follow the language's decimal separator: the side the user did
// not type is written again.
export function rewriteConverterValues() {
  if (conv.lastTyped === 'start' && $('Ed_Startwert').value !== '') convertStartToTarget();
  if (conv.lastTyped === 'target' && $('Ed_Zielwert').value !== '') convertTargetToStart();
}

export function converterSheetSections() {
  const value = (key, field, symbol) => ({ kind: 'input', label: t(key), text: $(field).value, unit: $(symbol).textContent, invalid: false });
  const text = (label, select) => ({ kind: 'text', label, text: selectText($(select)), unit: '', invalid: false });
  const rows = [
    text(t('EINHEIT:'), 'CB_Einheiten'),
    text(t('Startgröße'), 'CB_Start'),
    value('Startwert', 'Ed_Startwert', 'Lab_StartUnit'),
    text(t('Zielgröße'), 'CB_Ziel'),
    value('Zielwert', 'Ed_Zielwert', 'Lab_ZielUnit'),
  ];
  if (panelVisible()) rows.push({ kind: 'input', label: t('Druck P(abs.)'), text: $('Ed_EinhDruck').value, unit: 'bar', invalid: false });
  return { title: t('Einheitenrechner'), sections: [{ title: '', rows }] };
}
