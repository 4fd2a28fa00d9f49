// The page as a user meets it in Chromium: typing, picking, switching,
// sharing a link, going offline, a phone's screen.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browser, open, pick, serve, text, typeInto } from './harness.mjs';

let server;
before(async () => {
  server = await serve();
});
after(() => server.stop());

const ORANGE = 'rgb(255, 102, 0)';

// The worked examples, typed key by key in each language's own way of
// writing numbers.
const examples = [
  {
    name: 'evacuation time', calc: 'evacuation-time',
    inputs: [['#Ed_EvakInputVerm', '100'], ['#Ed_EvakInputVol', '10000'], ['#Ed_EvakInputVak', '-0,6']],
    result: '#Ed_EvakResult', de: '6,9983', en: '6.9983',
  },
  {
    name: 'suction force of a 50 mm cup', calc: 'suction-force',
    inputs: [['#Ed_KraftInputFl', '50'], ['#Ed_KraftInputReib', '0,5'], ['#Ed_KraftInputDruck', '-0,6']],
    result: '#Ed_KraftResHorz', de: '117,81', en: '117.81',
  },
  {
    name: 'holding force of 10 kg at 1 m/s²', calc: 'holding-force',
    inputs: [['#Ed_HaltInputMasse', '10'], ['#Ed_HaltInputBesch', '1'], ['#Ed_HaltInputReib', '0,5'], ['#Ed_HaltInputSich', '2']],
    result: '#Ed_HaltRes1', de: '216,2', en: '216.2',
  },
];

describe('worked examples typed as a user would', () => {
  for (const [locale, language] of [['de-DE', 'de'], ['en-GB', 'en']]) {
    test(`in ${language}`, async () => {
      const b = await browser({ locale });
      try {
        const { page } = b;
        await open(page, server.url);
        await page.click('#tab-calculator');
        for (const example of examples) {
          await pick(page, '#CB_BerArten', { label: await page.evaluate(
            (name) => [...document.querySelectorAll('#CB_BerArten option')].find((o) => o.value === String(
              { 'evacuation-time': 1, 'suction-force': 3, 'holding-force': 7 }[name])).textContent, example.calc) });
          for (const [field, value] of example.inputs) {
            await typeInto(page, field, language === 'en' ? value.replace(',', '.') : value);
          }
          assert.equal(await text(page, example.result), example[language], example.name);
          assert.match(await text(page, '#announce'), new RegExp(example[language].replace('.', '\\.')), example.name);
        }
        assert.deepEqual(b.errors, []);
      } finally {
        await b.close();
      }
    });
  }
});

test('an invalid input turns orange, shows its hint, and the result is "---"', async () => {
  const b = await browser({ locale: 'de-DE' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0,6`);
    assert.equal(await text(page, '#Ed_EvakResult'), '6,9983');
    await typeInto(page, '#Ed_EvakInputVak', '-1,5');
    const field = page.locator('#Ed_EvakInputVak');
    assert.equal(await field.evaluate((e) => getComputedStyle(e).backgroundColor), ORANGE);
    assert.equal(await field.getAttribute('aria-invalid'), 'true');
    assert.equal(await text(page, '#Ed_EvakInputVak-hint'), 'Werte von -0,1 bis -0,98');
    assert.ok(await page.locator('#Ed_EvakInputVak-hint').isVisible());
    assert.equal(await text(page, '#Ed_EvakResult'), '---');
    assert.equal(await page.locator('#Ed_EvakResult').getAttribute('title'), '');
    // The valid inputs stay white; a blank input changes nothing.
    assert.notEqual(await page.locator('#Ed_EvakInputVerm').evaluate((e) => getComputedStyle(e).backgroundColor), ORANGE);
    await typeInto(page, '#Ed_EvakInputVak', '');
    assert.equal(await text(page, '#Ed_EvakResult'), '---');
    await typeInto(page, '#Ed_EvakInputVak', '-0,6');
    assert.equal(await text(page, '#Ed_EvakResult'), '6,9983');
    assert.ok(!(await page.locator('#Ed_EvakInputVak-hint').isVisible()));
  } finally {
    await b.close();
  }
});

test('the unit-system switch converts every field of the page and recalculates', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0.6`);
    assert.ok(await page.locator('#RB_CalcMetric').isChecked());
    await page.click('#RB_CalcImperial');
    const shown = async () => ({
      flow: [await page.inputValue('#Ed_EvakInputVerm'), await page.inputValue('#CB_EvakInputVerm')],
      volume: [await page.inputValue('#Ed_EvakInputVol'), await page.inputValue('#CB_EvakInputVol')],
      vacuum: [await page.inputValue('#Ed_EvakInputVak'), await page.inputValue('#CB_EvakInputDruck')],
      time: await text(page, '#Ed_EvakResult'),
    });
    assert.deepEqual(await shown(), {
      flow: ['3.5', 'CFM'], volume: ['2.641', 'gal'], vacuum: ['-17.7', 'inHg'], time: '6.9853',
    });
    // Another page switched with it.
    await pick(page, '#CB_BerArten', '3');
    assert.equal(await page.inputValue('#CB_KraftInputDruck'), 'inHg');
    assert.equal(await page.inputValue('#CB_KraftRes1'), 'lbf');
    await page.click('#RB_CalcMetric');
    await pick(page, '#CB_BerArten', '1');
    assert.deepEqual(await shown(), {
      flow: ['99.995', 'l/min'], volume: ['9997.273', 'cm³'], vacuum: ['-0.6', 'bar'], time: '6.9968',
    });
    // One box picked by hand makes the calculator mixed.
    await pick(page, '#CB_EvakInputVol', 'gal');
    assert.equal(await page.inputValue('#Ed_EvakInputVol'), '2.6403');
    assert.ok(await page.locator('#RB_CalcMixed').isChecked());
  } finally {
    await b.close();
  }
});

test('a language switch changes the texts and the separator, and is remembered', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0.6`);
    assert.equal(await text(page, '#tab-converter'), 'Unit Calculator');
    assert.equal(await text(page, '#Ed_EvakResult'), '6.9983');
    await page.click('#tab-options');
    await page.click('#RB_de');
    assert.equal(await text(page, '#tab-converter'), 'Einheitenrechner');
    assert.equal(await page.getAttribute('html', 'lang'), 'de');
    await page.click('#tab-calculator');
    assert.equal(await text(page, '#L_Ed_EvakInputVol'), 'Zu evakuierendes Volumen:');
    assert.equal(await text(page, '#Ed_EvakResult'), '6,9983');
    assert.equal(await page.locator('#CB_BerArten option:checked').textContent(), 'Evakuierungszeit (für Pumpen)');
    // A visit without an address of its own keeps the language.
    await open(page, server.url);
    assert.equal(await text(page, '#tab-converter'), 'Einheitenrechner');
  } finally {
    await b.close();
  }
});

test('the default unit system switches the calculator, its vacuum hints, and holds at the next visit', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0.6`);
    await page.click('#tab-options');
    await page.click('#RB_imperial');
    await page.click('#tab-calculator');
    assert.ok(await page.locator('#RB_CalcImperial').isChecked());
    assert.equal(await page.inputValue('#Ed_EvakInputVak'), '-17.7');
    assert.equal(await text(page, '#Ed_EvakInputVak-hint'), 'Values from -3 to -28');
    await open(page, `${server.url}?view=calculator`);
    assert.equal(await page.inputValue('#CB_EvakInputDruck'), 'inHg');
    assert.equal(await page.inputValue('#CB_HaltRes1'), 'lbf');
    assert.ok(await page.locator('#RB_imperial').isChecked());
  } finally {
    await b.close();
  }
});

test('decimals from 0 to 9 round every result', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0.6`);
    for (const [decimals, shown] of [['0', '7'], ['1', '7'], ['2', '7'], ['9', '6.998346508']]) {
      await page.click('#tab-options');
      await pick(page, '#CB_Nachkomma', decimals);
      await page.click('#tab-calculator');
      assert.equal(await text(page, '#Ed_EvakResult'), shown, `${decimals} decimals`);
    }
    assert.equal(await page.locator('#Ed_EvakResult').getAttribute('title'), '6.99834650804367');
  } finally {
    await b.close();
  }
});

test('a link reproduces a calculation, units, size choice and language included', async () => {
  const first = await browser({ locale: 'fr-FR' });
  let link;
  try {
    const { page } = first;
    await open(page, server.url);
    await page.click('#tab-calculator');
    await pick(page, '#CB_BerArten', '3');
    await pick(page, '#CB_KraftInputFl', 'Fläche');
    await pick(page, '#CB_KraftInputSize', 'in²');
    await typeInto(page, '#Ed_KraftInputFl', '3');
    await pick(page, '#CB_KraftRes2', 'lbf');
    await page.waitForURL(/out\.vertical=lbf/);
    link = page.url();
    assert.equal(await text(page, '#Ed_KraftResHorz'), '116,1288');
  } finally {
    await first.close();
  }
  const second = await browser({ locale: 'en-US' });
  try {
    const { page } = second;
    await open(page, link);
    assert.ok(await page.locator('#calculator').isVisible());
    assert.equal(await page.inputValue('#CB_KraftInputFl'), 'Fläche');
    assert.equal(await page.inputValue('#CB_KraftInputSize'), 'in²');
    assert.equal(await page.inputValue('#Ed_KraftInputFl'), '3');
    assert.equal(await text(page, '#Ed_KraftResHorz'), '116,1288');
    assert.equal(await text(page, '#Ed_KraftResVert'), '13,0534');
    assert.equal(await text(page, '#L_Ed_KraftInputReib'), 'Coefficient de frottement :');
    assert.ok(await page.locator('#RB_CalcMixed').isChecked());
  } finally {
    await second.close();
  }
});

test('the hose distribution reads the given diameter on the side its direction names', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=hose-distribution&diameter=20&count=4`);
    assert.equal(await text(page, '#L_Ed_SchlVertInputDurch'), 'Inner-Ø main hose:');
    assert.equal(await text(page, '#Ed_SchlVertResDurch'), '10');
    await page.click('#direction-branches');
    assert.equal(await text(page, '#L_Ed_SchlVertInputDurch'), 'Inner-Ø sub hose:');
    assert.equal(await text(page, '#L_Ed_SchlVertResDurch'), 'Inner-Ø main hose');
    assert.equal(await text(page, '#Ed_SchlVertResDurch'), '40');
    await page.waitForURL(/direction=branches-to-main/);
  } finally {
    await b.close();
  }
});

test('the area calculation feeds the suction force its cup size; the friction scale opens beside it', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=suction-force&size.as=area&size=0`);
    await page.click('#Btn_FlaecheBer');
    await typeInto(page, '#Ed_InputLaenge', '100');
    await typeInto(page, '#Ed_InputBreite', '50');
    assert.equal(await text(page, '#Ed_RechteckRes_mm'), '5000');
    assert.equal(await text(page, '#Ed_OvalRes_mm'), '3926.9908');
    await page.check('#CB_Oval');
    assert.equal(await page.inputValue('#Ed_KraftInputFl'), '3926.9908');
    await page.check('#CB_Rechteck');
    assert.ok(!(await page.locator('#CB_Oval').isChecked()));
    assert.equal(await page.inputValue('#Ed_KraftInputFl'), '5000');
    assert.equal(await text(page, '#Ed_KraftResHorz'), '300');
    // A diameter takes nothing over.
    await pick(page, '#CB_KraftInputFl', 'Ø');
    await typeInto(page, '#Ed_InputLaenge', '120');
    assert.notEqual(await page.inputValue('#Ed_KraftInputFl'), '6000');

    await page.click('#page-suction-force .icon-button');
    assert.ok(await page.locator('#Form3').isVisible());
    assert.match(await page.locator('#Form3').textContent(), /0\.5 {2}Wood, Metal, Glass, Stone/);
    await page.click('#page-suction-force .icon-button');
    assert.ok(!(await page.locator('#Form3').isVisible()));
  } finally {
    await b.close();
  }
});

test('the converter converts both ways and keeps favourites in the browser', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=converter`);
    await pick(page, '#CB_Einheiten', { label: 'Distance' });
    await pick(page, '#CB_Start', 'Miles [mile]');
    await pick(page, '#CB_Ziel', 'Kilometers [km]');
    await typeInto(page, '#Ed_Startwert', '26.2');
    assert.equal(await page.inputValue('#Ed_Zielwert'), '42.1648');
    assert.equal(await text(page, '#Lab_ZielUnit'), 'km');
    await typeInto(page, '#Ed_Zielwert', '1.609344');
    assert.equal(await page.inputValue('#Ed_Startwert'), '1');
    await page.click('#Img_Favoriten');
    assert.equal(await page.getAttribute('#Img_Favoriten', 'aria-disabled'), 'true');
    // Standard litres need their pressure.
    await pick(page, '#CB_Einheiten', { label: 'Volume' });
    assert.ok(!(await page.locator('#Ed_EinhDruck').isVisible()));
    await pick(page, '#CB_Start', { label: await page.evaluate(() => [...document.querySelectorAll('#CB_Start option')].find((o) => o.value.includes('[Nl]')).value) });
    assert.ok(await page.locator('#Ed_EinhDruck').isVisible());

    await open(page, `${server.url}?view=converter`);
    await pick(page, '#CB_Einheiten', { label: 'Favorites' });
    assert.deepEqual(await page.locator('#CB_Start option').allTextContents(), [' ', 'Miles [mile]']);
    await pick(page, '#CB_Start', 'Miles [mile]');
    assert.equal(await page.inputValue('#CB_Ziel'), 'Kilometers [km]');
    await typeInto(page, '#Ed_Startwert', '2');
    assert.equal(await page.inputValue('#Ed_Zielwert'), '3.2187');
    await page.click('#Img_Favoriten');
    assert.deepEqual(await page.locator('#CB_Start option').allTextContents(), []);
    assert.equal(await page.evaluate(() => localStorage.getItem('fenwold.favorites')), '[]');
  } finally {
    await b.close();
  }
});

test('the sheet is copied as a table and printed alone', async () => {
  const b = await browser({ locale: 'de-DE', permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator&calc=holding-force&mass=10&acceleration=1&friction=0,5&safety=2`);
    await page.click('#copy-sheet');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const lines = copied.split('\n');
    assert.match(lines[0], /^Fenwold Calculator 3\.1\t\d\d\.\d\d\.\d{4} \d\d:\d\d$/);
    assert.equal(lines[1], 'Theoretische Haltekraft');
    for (const line of ['EINGABEBEREICH', 'Masse des Werkstücks:\t10\tkg', 'Lastfall I: (Horizontal)', 'Haltekraft:\t216,2\tN',
      'Lastfall III: (Vertikal - Vertikal)', 'Haltekraft:\t432,4\tN', 'Einheitensystem:\tmetrisch\t']) {
      assert.ok(lines.includes(line), `${line} in\n${copied}`);
    }
    await typeInto(page, '#Ed_HaltInputSich', '0');
    await page.keyboard.press('Control+Shift+C');
    const marked = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(marked.split('\n').includes('Sich.faktor:\t0\t\tungültig'), marked);

    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.match(await page.title(), /^Theoretische Haltekraft \d{4}-\d\d-\d\d$/);
    await page.emulateMedia({ media: 'print' });
    assert.ok(await page.locator('#sheet').isVisible());
    assert.ok(!(await page.locator('main').isVisible()));
    assert.match(await page.locator('#sheet').textContent(), /Lastfall II: \(Horizontal - Vertikal\)/);
    assert.equal(await page.locator('#sheet img').count(), 3);
  } finally {
    await b.close();
  }
});

test('after the first visit the page works with the network cut off', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page, context } = b;
    await open(page, `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0.6`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await text(page, '#Ed_EvakResult'), '6.9983');
    await typeInto(page, '#Ed_EvakInputVol', '20000');
    assert.equal(await text(page, '#Ed_EvakResult'), '13.9967');
    await context.setOffline(false);
  } finally {
    await b.close();
  }
});

test('on a 360-pixel phone every control fits the width and answers', async () => {
  const b = await browser({ locale: 'de-DE', width: 360, height: 740 });
  try {
    const { page } = b;
    for (const [view, calcId] of [['converter', null], ['calculator', '2'], ['calculator', '7'], ['options', null]]) {
      await open(page, `${server.url}?view=${view}`);
      if (calcId) await pick(page, '#CB_BerArten', calcId);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 360, view);
      const boxes = await page.locator('main input:visible, main select:visible, main output:visible, main button:visible').evaluateAll(
        (elements) => elements.map((e) => e.getBoundingClientRect()).map((r) => [r.left, r.right]));
      for (const [left, right] of boxes) assert.ok(left >= 0 && right <= 360, `${view}: ${left}..${right}`);
    }
    await open(page, `${server.url}?view=calculator&calc=suction-force`);
    await typeInto(page, '#Ed_KraftInputFl', '50');
    assert.equal(await text(page, '#Ed_KraftResHorz'), '117,81');
  } finally {
    await b.close();
  }
});

test('every input and unit box has a name; results are announced', async () => {
  const b = await browser({ locale: 'en-US' });
  try {
    const { page } = b;
    await open(page, `${server.url}?view=calculator`);
    const unnamed = await page.evaluate(() => [...document.querySelectorAll('main input, main select, main output')]
      .filter((e) => e.labels?.length === 0 && !e.getAttribute('aria-label') && !e.closest('label'))
      .map((e) => e.id));
    assert.deepEqual(unnamed, []);
    assert.equal(await page.getAttribute('#announce', 'aria-live'), 'polite');
  } finally {
    await b.close();
  }
});
