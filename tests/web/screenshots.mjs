// Screenshots of the page for the README (bash scripts/web-screenshots.sh):
// a desktop's 1280 pixels and a phone's 360, in English and German, with the
// worked examples typed in.
import path from 'node:path';
import { browser, open, pick, serve, typeInto } from './harness.mjs';

const out = process.argv[2] ?? 'docs/screenshots';
const shots = [
  {
    file: 'web-evacuation-time-en-1280.png', locale: 'en-US', width: 1280, height: 560, view: 'calculator',
    steps: async (page) => {
      await typeInto(page, '#Ed_EvakInputVerm', '100');
      await typeInto(page, '#Ed_EvakInputVol', '10000');
    },
  },
  {
    file: 'web-suction-force-de-1280.png', locale: 'de-DE', width: 1280, height: 700, view: 'calculator',
    steps: async (page) => {
      await pick(page, '#CB_BerArten', '3');
      await typeInto(page, '#Ed_KraftInputFl', '50');
      await page.click('#Btn_FlaecheBer');
    },
  },
  {
    file: 'web-holding-force-de-360.png', locale: 'de-DE', width: 360, height: 1300, view: 'calculator',
    steps: async (page) => {
      await pick(page, '#CB_BerArten', '7');
      await typeInto(page, '#Ed_HaltInputMasse', '10');
    },
  },
  {
    file: 'web-converter-en-360.png', locale: 'en-US', width: 360, height: 640, view: 'converter',
    steps: async (page) => {
      await pick(page, '#CB_Einheiten', { label: 'Distance' });
      await pick(page, '#CB_Start', 'Miles [mile]');
      await pick(page, '#CB_Ziel', 'Kilometers [km]');
      await typeInto(page, '#Ed_Startwert', '26.2');
    },
  },
];

const server = await serve();
try {
  for (const shot of shots) {
    const b = await browser({ locale: shot.locale, width: shot.width, height: shot.height });
    try {
      await open(b.page, `${server.url}?view=${shot.view}`);
      await shot.steps(b.page);
      await b.page.mouse.move(0, 0);
      await b.page.screenshot({ path: path.join(out, shot.file), fullPage: true });
      console.log(path.join(out, shot.file));
    } finally {
      await b.close();
    }
  }
} finally {
  server.stop();
}
