// The page's start and frame: the language (from the address, the saved
// choice or the browser), the number of decimals and the default unit system
// (saved in the browser), the four views, the address that reproduces a
// calculation, the sheet's actions and the offline copy.
import { state, loadEngine, t, translateMarked, element } from './engine.js';
import {
  calc, buildCalculator, retranslateCalculator, setDefaultSystem, applyDefaultUnitSystem, recalcAll, readParams,
  writeParams, showPage, switchUnitSystem, calculatorSheetSections,
} from './calculator.js';
import { buildConverter, retranslateConverter, rewriteConverterValues, converterSheetSections } from './converter.js';
import { copySheet, prepareSheet } from './sheet.js';

const SETTINGS_KEY = 'fenwold.settings';
const VIEWS = ['converter', 'calculator', 'options', 'info'];
const $ = (id) => document.getElementById(id);

const settings = loadSettings();
let view = 'converter';

function loadSettings() {
  try {
    const stored = JSON.parse(localStorage.getItem(SETTINGS_KEY) ?? '{}');
    return stored && typeof stored === 'object' ? stored : {};
  } catch {
    return {};
  }
}

function saveSettings() {
  try {
    localStorage.setItem(SETTINGS_KEY, JSON.stringify({
      language: state.language, decimals: state.decimals, defaultSystem: calc.defaultSystem, view,
    }));
  } catch {
    // Storage refused: the choices last for this visit.
  }
}

function validDecimals(value) {
  if (value === null || value === undefined || value === '') return null;
  const n = Number(value);
  return Number.isInteger(n) && n >= 0 && n <= 9 ? n : null;
}

function languageOfTag(tag) {
  return tag ? state.engine.languageFromTag(String(tag)) : 0;
}

function startLanguage(params) {
  const fromAddress = languageOfTag(params.get('lang'));
  if (fromAddress) return fromAddress;
  if (Number.isInteger(settings.language) && settings.language >= 1 && settings.language <= 6) return settings.language;
  for (const tag of navigator.languages ?? [navigator.language]) {
    const language = languageOfTag(tag);
    if (language) return language;
  }
  return 2;
}

// ---- The address ------------------------------------------------------------------

function updateAddress() {
  const params = new URLSearchParams();
  params.set('lang', state.engine.languages()[state.language - 1].iso);
  params.set('decimals', String(state.decimals));
  params.set('view', view);
  writeParams(params);
  history.replaceState(null, '', `${location.pathname}?${params}`);
}

// After a change: the address and the saved choices follow once typing
// pauses, outside the keystroke's own time (and at once when the page is left).
let pending = 0;
function flushChanges() {
  clearTimeout(pending);
  pending = 0;
  updateAddress();
  saveSettings();
}
function changed() {
  clearTimeout(pending);
  pending = setTimeout(flushChanges, 150);
}

// ---- Views ------------------------------------------------------------------------

function showView(name) {
  view = VIEWS.includes(name) ? name : 'converter';
  for (const id of VIEWS) {
    $(id).hidden = id !== view;
    $(`tab-${id}`).setAttribute('aria-selected', String(id === view));
  }
  $('sheet-actions').hidden = view !== 'converter' && view !== 'calculator';
}

function sheetContent() {
  return view === 'converter' ? converterSheetSections() : calculatorSheetSections();
}

// ---- Language, decimals, default unit system ------------------------------------------

function applyLanguage() {
  const engine = state.engine;
  engine.setDecimalSeparator(engine.decimalSeparatorOf(state.language));
  document.documentElement.lang = engine.languages()[state.language - 1].iso;
  translateMarked();
  retranslateCalculator();
  retranslateConverter();
  $('Label1').textContent = `Fenwold Calculator Version ${engine.version()}`;
  for (const radio of document.querySelectorAll('input[name="language"]')) radio.checked = Number(radio.value) === state.language;
}

function buildOptions() {
  const languages = $('languages');
  for (const language of state.engine.languages()) {
    const radio = element('input', { type: 'radio', name: 'language', value: language.number, id: `RB_${language.iso}` });
    radio.addEventListener('change', () => {
      if (!radio.checked) return;
      state.language = language.number;
      applyLanguage();
      // Results are written again with the new language's decimal separator.
      recalcAll();
      rewriteConverterValues();
      changed();
    });
    languages.append(element('label', { lang: language.iso }, [radio, element('span', { text: language.caption })]));
  }
  const decimals = $('CB_Nachkomma');
  for (let n = 0; n <= 9; ++n) decimals.append(element('option', { value: n, text: n }));
  decimals.value = String(state.decimals);
  decimals.addEventListener('change', () => {
    state.decimals = Number(decimals.value);
    recalcAll();
    rewriteConverterValues();
    changed();
  });
  const systems = ['RB_metrisch', 'RB_imperial', 'RB_mixed'];
  $(systems[calc.defaultSystem]).checked = true;
  systems.forEach((id, system) => $(id).addEventListener('change', () => {
    if (!$(id).checked) return;
    setDefaultSystem(system);
    retranslateCalculator();
    if (system === 2) {
      calc.systemCode = 2;
      $('RB_CalcMixed').checked = true;
    } else {
      switchUnitSystem(system);
      $(['RB_CalcMetric', 'RB_CalcImperial'][system]).checked = true;
    }
    changed();
  }));
}

// ---- Start --------------------------------------------------------------------------

async function start() {
  const engine = await loadEngine();
  const params = new URLSearchParams(location.search);
  state.language = startLanguage(params);
  state.decimals = validDecimals(params.get('decimals')) ?? validDecimals(settings.decimals) ?? 4;
  engine.setDecimalSeparator(engine.decimalSeparatorOf(state.language));

  buildCalculator($('pages'));
  buildConverter();
  const system = [0, 1, 2].includes(settings.defaultSystem) ? settings.defaultSystem : 0;
  setDefaultSystem(system);
  applyDefaultUnitSystem(system);
  buildOptions();
  applyLanguage();
  if (!readParams(params)) showPage(1);
  recalcAll();
  calc.changed = changed;
  showView(params.get('view') ?? (params.has('calc') ? 'calculator' : settings.view));
  updateAddress();
  performance.mark('fenwold-first-result');
  document.body.dataset.ready = 'true';

  for (const tab of document.querySelectorAll('[role="tab"]')) {
    tab.addEventListener('click', () => {
      showView(tab.dataset.view);
      changed();
    });
  }
  $('copy-sheet').addEventListener('click', () => copySheet(sheetContent()).catch(() => {}));
  $('print-sheet').addEventListener('click', () => window.print());
  const defaultTitle = document.title;
  window.addEventListener('beforeprint', () => {
    if (view === 'converter' || view === 'calculator') document.title = prepareSheet(sheetContent());
  });
  window.addEventListener('afterprint', () => {
    document.title = defaultTitle;
  });
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.shiftKey && event.key.toLowerCase() === 'c' && !$('sheet-actions').hidden) {
      event.preventDefault();
      copySheet(sheetContent()).catch(() => {});
    }
  });
  window.addEventListener('pagehide', () => {
    if (pending) flushChanges();
  });
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
