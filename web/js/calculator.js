// The vacuum calculator: the nine pages built from the engine's descriptions,
// a calculation on every keystroke, the unit boxes, the unit-system switch,
// the area calculation and the friction scale. Each handler reads its
// controls, asks the engine and writes its controls, as the window does.
import { state, t, element, fillSelect, chooseEntry, selectText, announce } from './engine.js';

const METRIC = 0;
const IMPERIAL = 1;
const MIXED = 2;
const KRAFT = 3;
const SCHLVERT = 8;
const DIAMETER = 'Ø';
const AREA = 'Fläche';
// The order in which a unit-system switch runs the calculations again.
const SWITCH_ORDER = [6, 1, 2, 3, 4, 5, 7, 8, 9];

export const calc = {
  pages: [],
  shown: 1, // the chosen calculation, 1..9
  remembered: {}, // unit box -> the unit its field's number is in
  systemCode: METRIC, // the system the last switch went to; mixed once the boxes were
  defaultSystem: METRIC,
  vacuumHintKey: 'Werte von -0,1 bis -0,98',
  changed: () => {}, // after every change of a calculation: the address and the saved state follow
};

const engine = () => state.engine;

function fieldText(field) {
  return field.tagName === 'OUTPUT' ? field.textContent : field.value;
}

function setFieldText(field, text) {
  if (field.tagName === 'OUTPUT') field.textContent = text;
  else field.value = text;
}

function unitWord() {
  return t('EINHEIT:').replace(/:\s*$/, '');
}

// ---- Building -----------------------------------------------------------------

function unitSelect(id, units, onChange) {
  const select = element('select', { id, className: 'unit-box' });
  fillSelect(select, units, units[0] ?? '');
  select.addEventListener('change', onChange);
  return select;
}

function frictionButton(page, row) {
  const button = element('button', { type: 'button', className: 'icon-button', 'aria-expanded': 'false', 'aria-controls': 'Form3' }, [
    element('img', { src: 'pictures/info.svg', alt: '', width: 16, height: 16, loading: 'lazy' }),
  ]);
  button.addEventListener('click', () => toggleFriction(button, row));
  page.frictionButtons.push(button);
  return button;
}

function buildInputRow(page, row, index) {
  const line = element('div', { className: 'row' });
  const label = element('label', { for: row.field, id: `L_${row.field}` });
  const field = element('input', {
    id: row.field, name: row.name, inputmode: 'decimal', autocomplete: 'off', maxlength: '50',
    value: row.defaultText, 'aria-describedby': `${row.field}-hint`,
  });
  const hint = element('span', { id: `${row.field}-hint`, className: 'hint' });
  const input = { row, line, label, field, hint, unitBox: null, choice: null, unitLabel: null };
  field.addEventListener('input', () => {
    recalc(page);
    if (page.desc.id === KRAFT && row.sizeChoiceBox) transferArea(page);
    calc.changed();
  });
  line.append(label);
  const cell = element('div', { className: 'field' });
  if (row.sizeChoiceBox) {
    input.choice = element('select', { id: row.sizeChoiceBox, className: 'choice' }, [
      element('option', { value: DIAMETER, text: DIAMETER }),
      element('option', { value: AREA }),
    ]);
    input.choice.addEventListener('change', () => diameterOrAreaChange(page, input));
    cell.append(input.choice);
  }
  cell.append(field);
  if (row.unitBox) {
    input.unitBox = unitSelect(row.unitBox, row.units, () => unitBoxChange(page, {
      select: input.unitBox, field, quantity: row.quantity, choice: input.choice, kind: 'input',
    }));
    cell.append(input.unitBox);
  } else {
    input.unitLabel = element('span', { className: 'unit', 'data-key': row.unitLabelKey || null, text: row.unitLabelKey ? '' : row.fixedUnit });
    cell.append(input.unitLabel);
  }
  if (row.name === 'friction') cell.append(frictionButton(page, line));
  line.append(cell, hint);
  page.inputs[index] = input;
  return line;
}

function buildResultRow(page, row, index) {
  const line = element('div', { className: 'row result' });
  const label = element('label', { for: row.field, id: `L_${row.field}` });
  const field = element('output', { id: row.field, name: row.name, text: '0' });
  const result = { row, line, label, field, unitBox: null, unitLabel: null };
  const cell = element('div', { className: 'field' }, [field]);
  if (row.unitBox) {
    const kind = row.unitChange;
    result.unitBox = unitSelect(row.unitBox, row.units, () => unitBoxChange(page, {
      select: result.unitBox, field: kind === 'convert' ? field : null, quantity: row.quantity, choice: null, kind, index,
    }));
    cell.append(result.unitBox);
  } else {
    result.unitLabel = element('span', { className: 'unit', 'data-key': row.unitLabelKey || null, text: row.unitLabelKey ? '' : row.fixedUnit });
    cell.append(result.unitLabel);
  }
  if (row.picture) cell.append(element('img', { src: `pictures/${row.picture}.svg`, alt: '', className: 'drawing', width: 44, height: 44, loading: 'lazy' }));
  line.append(label, cell);
  page.results[index] = result;
  return line;
}

function buildDirection(page) {
  const group = element('div', { className: 'choices direction', role: 'radiogroup' });
  page.direction = [];
  for (const [value, key] of [['main', 'Von Haupt- zu Nebenschlauch'], ['branches', 'Von Neben- zu Hauptschlauch']]) {
    const radio = element('input', { type: 'radio', name: 'direction', value, id: `direction-${value}`, checked: value === 'main' });
    radio.addEventListener('change', () => {
      if (!radio.checked) return;
      showDirection(page);
      recalc(page);
      calc.changed();
    });
    page.direction.push(radio);
    group.append(element('label', {}, [radio, element('span', { 'data-key': key })]));
  }
  return group;
}

function buildAreaPanel(page, sizeInput) {
  const panel = element('div', { className: 'area-panel', id: 'Form2', role: 'group', 'aria-labelledby': 'area-title', hidden: true });
  const title = element('h3', { id: 'area-title', 'data-key': 'Flächenberechnung' });
  const pictures = element('div', { className: 'area-pictures' }, [
    element('img', { src: 'pictures/area_rectangle.svg', alt: '', width: 150, height: 84, loading: 'lazy' }),
    element('img', { src: 'pictures/area_oval.svg', alt: '', width: 150, height: 84, loading: 'lazy' }),
  ]);
  const input = (id, key) => {
    const field = element('input', { id, inputmode: 'decimal', autocomplete: 'off', value: '0' });
    const unit = element('span', { className: 'unit', text: 'mm' });
    field.addEventListener('input', () => calculateArea(page));
    return { field, unit, line: element('div', { className: 'row' }, [element('label', { for: id, 'data-key': key }), element('div', { className: 'field' }, [field, unit])]) };
  };
  const result = (id, key, boxId) => {
    const field = element('output', { id, text: '0' });
    const unit = element('span', { className: 'unit', text: 'mm²' });
    const take = element('input', { type: 'checkbox', id: boxId });
    take.addEventListener('change', () => {
      if (take.checked) for (const other of page.area.takes) if (other !== take) other.checked = false;
      transferArea(page);
    });
    const takeLabel = element('span', { className: 'take' }, [take]);
    return { field, unit, take, line: element('div', { className: 'row result' }, [element('label', { for: id, 'data-key': key }), element('div', { className: 'field' }, [field, unit, takeLabel])]) };
  };
  const length = input('Ed_InputLaenge', 'Länge / Durchm.1 [L]:');
  const width = input('Ed_InputBreite', 'Breite / Durchm.2 [B]:');
  const rectangle = result('Ed_RechteckRes_mm', 'Fläche Rechteck:', 'CB_Rechteck');
  const oval = result('Ed_OvalRes_mm', 'Fläche Oval:', 'CB_Oval');
  panel.append(title, pictures, length.line, width.line, element('div', { className: 'area-heads' }, [
    element('p', { className: 'heading', 'data-key': 'Die Fläche beträgt:' }),
    element('p', { className: 'heading', 'data-key': 'Wert übernehmen' }),
  ]), rectangle.line, oval.line);
  page.area = { panel, length, width, rectangle, oval, takes: [rectangle.take, oval.take], sizeInput };
  const button = element('button', { type: 'button', id: 'Btn_FlaecheBer', 'aria-expanded': 'false', 'aria-controls': 'Form2', 'data-key': 'berechnen' });
  button.addEventListener('click', () => {
    panel.hidden = !panel.hidden;
    button.setAttribute('aria-expanded', String(!panel.hidden));
    if (!panel.hidden) transferArea(page);
  });
  page.area.button = button;
  return [element('div', { className: 'row area-button' }, [element('span', { className: 'shapes', 'aria-hidden': 'true' }), button]), panel];
}

function buildPage(desc) {
  const page = { desc, inputs: [], results: [], headings: [], frictionButtons: [], direction: null, area: null };
  const root = element('form', { className: 'calc-page', id: `page-${desc.name}`, 'data-page': desc.name, hidden: true, novalidate: true });
  root.addEventListener('submit', (event) => event.preventDefault());
  page.root = root;
  page.inputLegend = element('legend', { 'data-key': 'EINGABEBEREICH' });
  const inputs = element('fieldset', { className: 'panel inputs' }, [page.inputLegend]);
  if (desc.id === SCHLVERT) inputs.append(buildDirection(page));
  desc.inputs.forEach((row, i) => inputs.append(buildInputRow(page, row, i)));
  if (desc.id === KRAFT) inputs.append(...buildAreaPanel(page, page.inputs.find((input) => input.row.sizeChoiceBox)));
  page.resultLegend = element('legend', { 'data-key': 'ERGEBNISBEREICH' });
  const results = element('fieldset', { className: 'panel results' }, [page.resultLegend]);
  desc.results.forEach((row, i) => {
    for (const heading of desc.headings.filter((h) => h.before === i)) {
      const node = element('p', { className: 'heading', 'data-key': heading.key });
      page.headings.push({ node, before: i });
      results.append(node);
    }
    results.append(buildResultRow(page, row, i));
  });
  root.append(inputs, results);
  return page;
}

export function buildCalculator(container) {
  calc.pages = engine().pages().map(buildPage);
  container.replaceChildren(...calc.pages.map((page) => page.root));
  const friction = element('div', { className: 'friction', id: 'Form3', role: 'group', 'aria-labelledby': 'friction-title', hidden: true }, [
    element('p', { id: 'friction-title', className: 'heading', 'data-key': 'Reibungskoeffizient:' }),
    element('ul', {}, engine().frictionScale().map((line) => element('li', {}, [
      element('span', { className: 'number', text: line.number }), element('span', { 'data-key': line.key }),
    ]))),
  ]);
  container.append(friction);
  document.getElementById('CB_BerArten').addEventListener('change', (event) => {
    const id = Number(event.target.value);
    if (id) showPage(id);
    calc.changed();
  });
  for (const radio of document.querySelectorAll('input[name="calc-system"]')) {
    radio.addEventListener('change', () => {
      if (!radio.checked) return;
      const target = Number(radio.value);
      if (target === MIXED) calc.systemCode = MIXED;
      else switchUnitSystem(target);
      calc.changed();
    });
  }
  for (const page of calc.pages) rememberUnits(page);
}

// ---- Texts --------------------------------------------------------------------

export function retranslateCalculator() {
  const types = engine().calcTypes(state.language);
  const box = document.getElementById('CB_BerArten');
  box.replaceChildren(...types.map((type) => element('option', { value: type.id, text: type.name })));
  box.value = String(calc.shown);
  for (const page of calc.pages) {
    page.inputs.forEach(({ row, label, field, hint, choice, unitBox }) => {
      if (row.labelKey) label.textContent = t(row.labelKey);
      const hintKey = row.vacuumRange ? calc.vacuumHintKey : row.hintKey;
      hint.textContent = t(hintKey);
      if (hintKey) field.title = t(hintKey);
      if (choice) {
        choice.options[1].textContent = t(AREA);
        choice.setAttribute('aria-label', label.textContent);
      }
      if (unitBox) unitBox.setAttribute('aria-label', `${label.textContent} ${unitWord()}`.trim());
    });
    page.results.forEach(({ row, label, unitBox }) => {
      if (row.labelKey) label.textContent = t(row.labelKey);
      if (unitBox) unitBox.setAttribute('aria-label', `${label.textContent} ${unitWord()}`.trim());
    });
    for (const button of page.frictionButtons) button.setAttribute('aria-label', t('Reibungskoeffizient:'));
    if (page.direction) showDirection(page);
    if (page.area) {
      const { rectangle, oval } = page.area;
      for (const result of [rectangle, oval]) result.take.setAttribute('aria-label', `${t('Wert übernehmen')}: ${result.line.querySelector('label').textContent}`);
    }
  }
}

// The hint of the four relative vacuum inputs follows the default unit
// system; mixed keeps the one they have.
export function setDefaultSystem(system) {
  calc.defaultSystem = system;
  const key = engine().vacuumHintKey(system);
  if (key) calc.vacuumHintKey = key;
}

// ---- Pages ----------------------------------------------------------------------

export function pageById(id) {
  return calc.pages.find((page) => page.desc.id === id);
}

export function shownPage() {
  return pageById(calc.shown);
}

export function showPage(id) {
  calc.shown = id;
  for (const page of calc.pages) page.root.hidden = page.desc.id !== id;
  document.getElementById('CB_BerArten').value = String(id);
  hideFriction();
}

function branchesToMain(page) {
  return page.direction ? page.direction[1].checked : false;
}

function showDirection(page) {
  const captions = engine().directionCaptions(branchesToMain(page));
  for (const input of page.inputs) if (input.row.followsDirection) input.label.textContent = t(captions.input);
  for (const result of page.results) if (result.row.followsDirection) result.label.textContent = t(captions.result);
  page.root.classList.toggle('branches-to-main', branchesToMain(page));
}

function markInput(input, valid) {
  input.field.classList.toggle('invalid', !valid);
  input.line.classList.toggle('invalid', !valid);
  input.field.setAttribute('aria-invalid', String(!valid));
}

// Runs a page from what its controls show; false when a blank input stopped
// it (the page then stays as it is).
export function recalc(page) {
  const outcome = engine().runPage(
    page.desc.id,
    page.inputs.map((input) => input.field.value),
    page.inputs.map((input) => (input.unitBox ? selectText(input.unitBox) : '')),
    page.results.map((result) => (result.unitBox ? selectText(result.unitBox) : '')),
    branchesToMain(page),
    state.decimals,
  );
  if (outcome.stopped) return false;
  outcome.valid.forEach((valid, i) => markInput(page.inputs[i], valid));
  outcome.results.forEach((result, i) => {
    page.results[i].field.textContent = result.text;
    page.results[i].field.title = result.tooltip;
  });
  if (page.desc.id === calc.shown) announce(resultSummary(page));
  return true;
}

export function recalcAll(order = SWITCH_ORDER) {
  for (const id of order) recalc(pageById(id));
}

function unitText(row) {
  if (row.unitBox) return selectText(row.unitBox);
  return row.unitLabel ? row.unitLabel.textContent : '';
}

function resultSummary(page) {
  return page.results.map((result) => `${result.label.textContent} ${result.field.textContent} ${unitText(result)}`.trim()).join('; ');
}

// ---- Unit boxes -------------------------------------------------------------------

function allBoxes() {
  const boxes = [];
  for (const page of calc.pages) {
    for (const input of page.inputs) if (input.unitBox) boxes.push({ select: input.unitBox, field: input.field });
    for (const result of page.results) if (result.unitBox) boxes.push({ select: result.unitBox, field: result.field });
  }
  return boxes;
}

function rememberUnits(page) {
  for (const row of [...page.inputs, ...page.results]) if (row.unitBox) calc.remembered[row.unitBox.id] = selectText(row.unitBox);
}

function boxTexts() {
  return Object.fromEntries(allBoxes().map(({ select }) => [select.id, selectText(select)]));
}

function fieldTexts() {
  return Object.fromEntries(allBoxes().map(({ field }) => [field.id, fieldText(field)]));
}

function showSystem(system) {
  const ids = ['RB_CalcMetric', 'RB_CalcImperial', 'RB_CalcMixed'];
  document.getElementById(ids[system]).checked = true;
}

// The radio buttons show the system the unit boxes form; the remembered
// system turns mixed with them.
export function detectUnitSystem() {
  const system = engine().unitSystemOf(boxTexts());
  showSystem(system);
  if (system === MIXED) calc.systemCode = MIXED;
}

function unitBoxChange(page, box) {
  detectUnitSystem();
  const name = box.select.id;
  const unit = selectText(box.select);
  if (box.field) {
    const from = calc.remembered[name] ?? '';
    const text = box.kind === 'input'
      ? engine().convertQuantity(box.quantity, box.choice ? box.choice.value : '', from, unit, fieldText(box.field), state.decimals)
      : engine().convertResult(box.quantity, from, unit, fieldText(box.field), state.decimals);
    setFieldText(box.field, text);
    if (box.kind === 'input') recalc(page);
  }
  if (box.kind === 'recalculate') recalc(page);
  if (box.kind === 'linked') linkedResultChange(page, box.index);
  calc.remembered[name] = unit;
  if (page.area && page.area.sizeInput.unitBox === box.select) showAreaUnits(page);
  calc.changed();
}

// The cup-diameter page's four result boxes follow the one the user changed.
function linkedResultChange(page, changedRow) {
  const boxes = page.results.map((result) => result.unitBox);
  const change = engine().linkedResultUnits(
    changedRow, selectText(boxes[changedRow]),
    boxes.map((box) => calc.remembered[box.id] ?? ''),
    page.results.map((result) => result.field.textContent),
    state.decimals,
  );
  page.results.forEach((result, i) => {
    if (i !== changedRow) chooseEntry(result.unitBox, change.units[i]);
    result.field.textContent = change.texts[i];
    calc.remembered[result.unitBox.id] = selectText(result.unitBox);
  });
}

// A cup size given as a diameter or as an area: the number is converted to
// the other quantity in the same unit system; the calculation does not run.
function setSizeChoice(input, choice, convert) {
  const switched = engine().diameterOrArea(choice, input.field.value, state.decimals);
  if (input.unitBox.options.length && input.unitBox.options[0].value === switched.units[0]) return;
  const index = input.unitBox.selectedIndex;
  fillSelect(input.unitBox, switched.units);
  input.unitBox.selectedIndex = index;
  if (convert) input.field.value = switched.text;
  calc.remembered[input.unitBox.id] = selectText(input.unitBox);
}

function diameterOrAreaChange(page, input) {
  setSizeChoice(input, input.choice.value, true);
  if (page.area) showAreaUnits(page);
  calc.changed();
}

export function switchUnitSystem(target) {
  if (target === calc.systemCode) return;
  const edits = engine().planUnitSystemSwitch(target, calc.systemCode, boxTexts(), fieldTexts());
  for (const edit of edits) {
    if (edit.field) setFieldText(document.getElementById(edit.field), edit.text);
    chooseEntry(document.getElementById(edit.unitBox), edit.unit);
    calc.remembered[edit.unitBox] = edit.unit;
  }
  calc.systemCode = target;
  recalcAll();
  const kraft = pageById(KRAFT);
  showAreaUnits(kraft);
}

// Every box that a system has a default for takes it; the numbers stay.
export function applyDefaultUnitSystem(system) {
  for (const { select } of allBoxes()) {
    const index = engine().defaultUnitIndex(select.id, system);
    if (index >= 0) select.selectedIndex = index;
  }
  for (const page of calc.pages) rememberUnits(page);
  calc.systemCode = system;
  showSystem(system);
}

// ---- The area calculation and the friction scale ------------------------------------

function showAreaUnits(page) {
  const units = engine().areaUnits(selectText(page.area.sizeInput.unitBox));
  page.area.length.unit.textContent = units.length;
  page.area.width.unit.textContent = units.length;
  page.area.rectangle.unit.textContent = units.area;
  page.area.oval.unit.textContent = units.area;
}

function calculateArea(page) {
  const { length, width, rectangle, oval } = page.area;
  const outcome = engine().area(length.field.value, width.field.value, state.decimals);
  if (outcome.stopped) return;
  for (const [i, input] of [length, width].entries()) {
    input.field.classList.toggle('invalid', !outcome.valid[i]);
    input.field.setAttribute('aria-invalid', String(!outcome.valid[i]));
  }
  for (const [i, result] of [rectangle, oval].entries()) {
    result.field.textContent = outcome.results[i].text;
    result.field.title = outcome.results[i].tooltip;
  }
  transferArea(page);
}

// While the area panel is open, the checked area goes into the suction-force
// size whenever the page expects an area.
function transferArea(page) {
  const { panel, rectangle, oval, sizeInput } = page.area;
  if (panel.hidden) return;
  const texts = engine().areaTransfer(selectText(sizeInput.unitBox), sizeInput.field.value, rectangle.take.checked,
    rectangle.field.textContent, oval.take.checked, oval.field.textContent);
  for (const text of texts) {
    sizeInput.field.value = text;
    recalc(page);
  }
  if (texts.length) calc.changed();
}

function hideFriction() {
  const panel = document.getElementById('Form3');
  if (!panel) return;
  panel.hidden = true;
  for (const page of calc.pages) for (const button of page.frictionButtons) button.setAttribute('aria-expanded', 'false');
}

function toggleFriction(button, line) {
  const panel = document.getElementById('Form3');
  if (!panel.hidden) {
    hideFriction();
    return;
  }
  line.after(panel);
  panel.hidden = false;
  button.setAttribute('aria-expanded', 'true');
}

// ---- The calculation sheet and the address ---------------------------------------------

function checkedSystemCaption() {
  const checked = document.querySelector('input[name="calc-system"]:checked');
  return checked ? checked.parentElement.textContent.trim() : '';
}

// The sheet's sections of the shown page, read from its controls.
export function calculatorSheetSections() {
  const page = shownPage();
  const inputs = page.inputs.map((input) => ({
    kind: 'input',
    label: input.choice ? `${input.label.textContent} ${input.choice.options[input.choice.selectedIndex].textContent}` : input.label.textContent,
    text: input.field.value,
    unit: unitText(input),
    invalid: input.field.classList.contains('invalid'),
  }));
  const results = [];
  page.results.forEach((result, i) => {
    for (const heading of page.headings.filter((h) => h.before === i)) results.push({ kind: 'heading', label: heading.node.textContent, text: '', unit: '', invalid: false });
    results.push({ kind: 'result', label: result.label.textContent, text: result.field.textContent, unit: unitText(result), invalid: false, picture: result.row.picture });
  });
  const sections = [
    { title: page.inputLegend.textContent.trim(), rows: inputs },
    { title: page.resultLegend.textContent.trim(), rows: results },
  ];
  const system = checkedSystemCaption();
  if (system) sections.push({ title: '', rows: [{ kind: 'text', label: t('Einheitensystem:'), text: system, unit: '', invalid: false }] });
  return { title: engine().calcTypes(state.language).find((type) => type.id === calc.shown).name, sections };
}

// The shown calculation as address parameters: its inputs by their stable
// names, their units, the size choices, the result units and the direction.
export function writeParams(params) {
  const page = shownPage();
  params.set('calc', page.desc.name);
  for (const input of page.inputs) {
    const name = input.row.name;
    params.set(name, input.field.value);
    if (input.choice) params.set(`${name}.as`, input.choice.value === DIAMETER ? 'diameter' : 'area');
    if (input.unitBox) params.set(`${name}.unit`, selectText(input.unitBox));
  }
  for (const result of page.results) if (result.unitBox) params.set(`out.${result.row.name}`, selectText(result.unitBox));
  if (page.direction) params.set('direction', branchesToMain(page) ? 'branches-to-main' : 'main-to-branches');
}

function chooseOffered(select, unit) {
  if (unit === null || ![...select.options].some((option) => option.value === unit)) return;
  chooseEntry(select, unit);
  calc.remembered[select.id] = unit;
}

// Takes a calculation from address parameters; false when they name none.
export function readParams(params) {
  const page = calc.pages.find((p) => p.desc.name === params.get('calc'));
  if (!page) return false;
  showPage(page.desc.id);
  if (page.direction && params.get('direction') === 'branches-to-main') page.direction[1].checked = true;
  for (const input of page.inputs) {
    const name = input.row.name;
    if (input.choice && params.has(`${name}.as`)) {
      input.choice.value = params.get(`${name}.as`) === 'area' ? AREA : DIAMETER;
      setSizeChoice(input, input.choice.value, false);
    }
    if (input.unitBox) chooseOffered(input.unitBox, params.get(`${name}.unit`));
    if (params.has(name)) input.field.value = params.get(name);
  }
  for (const result of page.results) if (result.unitBox) chooseOffered(result.unitBox, params.get(`out.${result.row.name}`));
  if (page.direction) showDirection(page);
  if (page.area) showAreaUnits(page);
  detectUnitSystem();
  return true;
}
