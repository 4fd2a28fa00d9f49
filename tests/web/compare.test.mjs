// The page and fenwold-calc on the same engine must show the same texts: many
// generated cases of every calculation (units, decimals, direction, odd and
// invalid texts) are filled into the page's controls and given to
// `fenwold-calc --json`, under the point and under the comma.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import { browser, calcProgram, open, serve } from './harness.mjs';

const CASES_PER_CALCULATION = 40;
// Numbers that make results, and texts at the edges of the rules.
const NUMBERS = ['100', '10000', '0.5', '0,5', '-0.6', '-0,6', '2', '1', '50', '25.4', '3,', '.5', '-0,981', '-17.7', '60',
  '35', '12.3456789', '0.7', '4', '-250'];
const ODD = ['-,5', '0', '-1.5', '0.981', '-0,1', '-28', '-3', '999999', '1e5', 'abc', ' 7 ', '2147483648', '1,2,3', '0.0001',
  '-0,09', '1.000,5'];

function generator(seed) {
  let s = seed >>> 0;
  return () => {
    s ^= s << 13;
    s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5;
    s >>>= 0;
    return s / 4294967296;
  };
}

// Numbers within each input's range in each unit, so that most cases have
// results: relative vacuum by its unit, the compressed-air pressures positive
// (the compressor's above the generator's), a friction coefficient, a count.
const VACUUM = { bar: ['-0.6', '-0,8', '-0.25'], mbar: ['-600', '-450,5'], inHg: ['-17.7', '-25'], inH2O: ['-240', '-100,5'] };
function plausible(calculation, input, unit, any) {
  if (calculation === 'compressed-air-hose' && input === 'required-pressure') return any(['4', '4,5', '3']);
  if (calculation === 'compressed-air-hose' && input === 'system-pressure') return any(['6', '7,5', '8']);
  if (VACUUM[unit]) return any(VACUUM[unit]);
  if (input === 'friction') return any(['0.5', '0,2', '1', '0.1']);
  if (input === 'cups' || input === 'count') return any(['1', '4', '6']);
  return any(NUMBERS.filter((n) => !n.startsWith('-')));
}

function makeCases(calculations) {
  const random = generator(20261215);
  const any = (items) => items[Math.floor(random() * items.length)];
  const cases = [];
  for (const calculation of calculations) {
    for (let n = 0; n < CASES_PER_CALCULATION; ++n) {
      const inputs = calculation.inputs.map((input) => {
        const unit = input.unitBox ? any(input.units) : '';
        const r = random();
        const text = r < 0.75 || !input.defaultText ? plausible(calculation.name, input.name, unit, any)
          : r < 0.9 ? any(ODD) : input.defaultText;
        return { name: input.name, text, unit };
      });
      const metric = random() < 0.5;
      const results = calculation.results.map((result) => ({
        name: result.name,
        unit: !result.unitBox ? ''
          : calculation.name === 'cup-diameter' ? result.units[metric ? 0 : 1] : any(result.units),
      }));
      cases.push({
        calc: calculation.name,
        inputs,
        results,
        decimals: Math.floor(random() * 10),
        branchesToMain: calculation.name === 'hose-distribution' && random() < 0.5,
      });
    }
  }
  return cases;
}

function cli(c, comma) {
  const args = [c.calc, ...c.inputs.map((i) => `${i.name}=${i.text}${i.unit}`)];
  for (const r of c.results) if (r.unit) args.push(`${r.name}=${r.unit}`);
  args.push('--decimals', String(c.decimals), '--json', '--language', 'en');
  if (comma) args.push('--decimal-comma');
  if (c.branchesToMain) args.push('--direction', 'branches-to-main');
  let out;
  try {
    out = execFileSync(calcProgram, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    if (error.status !== 1) throw new Error(`fenwold-calc ${args.join(' ')}: ${error.stderr}`);
    out = error.stdout;
  }
  const doc = JSON.parse(out);
  return {
    stopped: doc.stopped,
    valid: doc.inputs.map((i) => i.valid),
    results: doc.results.map((r) => [r.text, r.hint]),
  };
}

// Fills a case into the page's controls in the order a user would: the
// calculation, its direction and size choices, the units, then the texts.
function fillPage(c) {
  const fire = (element, kind) => element.dispatchEvent(new Event(kind, { bubbles: true }));
  const decimals = document.getElementById('CB_Nachkomma');
  if (decimals.value !== String(c.decimals)) {
    decimals.value = String(c.decimals);
    fire(decimals, 'change');
  }
  const form = document.querySelector(`form[data-page="${c.calc}"]`);
  const box = document.getElementById('CB_BerArten');
  for (const option of box.options) {
    if (!form.hidden) break;
    box.value = option.value;
    fire(box, 'change');
  }
  if (c.calc === 'hose-distribution') {
    const radio = document.getElementById(c.branchesToMain ? 'direction-branches' : 'direction-main');
    radio.checked = true;
    fire(radio, 'change');
  }
  const rows = [...form.querySelectorAll('.inputs .row')].filter((row) => row.querySelector('input[name]'));
  c.inputs.forEach((input, i) => {
    const row = rows[i];
    const choice = row.querySelector('select.choice');
    const unitBox = row.querySelector('select.unit-box');
    if (choice) {
      const want = ['mm²', 'in²'].includes(input.unit) ? 'Fläche' : 'Ø';
      if (choice.value !== want) {
        choice.value = want;
        fire(choice, 'change');
      }
    }
    if (unitBox && unitBox.value !== input.unit) {
      unitBox.value = input.unit;
      fire(unitBox, 'change');
    }
  });
  const resultRows = [...form.querySelectorAll('.results .row')];
  c.results.forEach((result, i) => {
    const unitBox = resultRows[i].querySelector('select.unit-box');
    if (unitBox && unitBox.value !== result.unit) {
      unitBox.value = result.unit;
      fire(unitBox, 'change');
    }
  });
  // The texts last, each a change of its field; the last one leaves the
  // page's outcome.
  c.inputs.forEach((input, i) => {
    const field = rows[i].querySelector('input[name]');
    field.value = input.text;
    fire(field, 'input');
  });
  return {
    valid: rows.map((row) => !row.querySelector('input[name]').classList.contains('invalid')),
    results: resultRows.map((row) => [row.querySelector('output').textContent, row.querySelector('output').title]),
  };
}

let server;
before(async () => {
  server = await serve();
});
after(() => server.stop());

const calculations = JSON.parse(execFileSync(calcProgram, ['describe', '--json', '--language', 'en'], { encoding: 'utf8' })).calculations;
const cases = makeCases(calculations).filter((c) => c.inputs.every((i) => i.text.trim() !== ''));

for (const [language, comma] of [['en', false], ['de', true]]) {
  test(`the page's results are fenwold-calc's, ${comma ? 'decimal comma' : 'decimal point'} (${cases.length} cases)`, async () => {
    const b = await browser();
    try {
      const { page } = b;
      await open(page, `${server.url}?lang=${language}&view=calculator`);
      const shown = await page.evaluate(`(${fillPageAll.toString()})(${JSON.stringify(cases)}, ${fillPage.toString()})`);
      let compared = 0;
      cases.forEach((c, n) => {
        const expected = cli(c, comma);
        assert.equal(expected.stopped, false);
        const label = `${c.calc} ${c.inputs.map((i) => `${i.name}=${i.text}${i.unit}`).join(' ')} ` +
          `${c.results.map((r) => r.unit).join(',')} decimals=${c.decimals}${c.branchesToMain ? ' branches-to-main' : ''}`;
        assert.deepEqual(shown[n].results, expected.results, label);
        assert.deepEqual(shown[n].valid, expected.valid, label);
        compared += 1;
      });
      assert.equal(compared, cases.length);
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  });
}

function fillPageAll(all, fill) {
  return all.map((c) => fill(c));
}
