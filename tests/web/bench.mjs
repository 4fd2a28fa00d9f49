// Figures of the page on the local server (not a test: bash scripts/web-bench.sh):
// from navigation to the first result on screen with a cold cache, from a
// keystroke to its result, and the bytes a first visit transfers.
import { browser, open, serve } from './harness.mjs';

const RUNS = Number(process.env.RUNS ?? 7);
const KEYSTROKES = 2000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const server = await serve();
const url = `${server.url}?view=calculator&calc=evacuation-time&flow=100&volume=10000&vacuum=-0.6`;
try {
  const firstResult = [];
  const bytes = [];
  for (let run = 0; run < RUNS; ++run) {
    const b = await browser();
    try {
      const transferred = [];
      b.page.on('requestfinished', (request) => transferred.push(request.sizes().then((s) => s.responseBodySize + s.responseHeadersSize)));
      await open(b.page, url);
      firstResult.push(await b.page.evaluate(() => performance.getEntriesByName('fenwold-first-result')[0].startTime));
      bytes.push((await Promise.all(transferred)).reduce((a, n) => a + n, 0));
    } finally {
      await b.close();
    }
  }

  const b = await browser();
  let keystroke;
  try {
    await open(b.page, url);
    // One keystroke: the field's text changes and its handler runs the page
    // and writes the result, synchronously.
    keystroke = await b.page.evaluate((count) => {
      const field = document.getElementById('Ed_EvakInputVol');
      const result = document.getElementById('Ed_EvakResult');
      // The clock's steps are coarse (0.1 ms): the mean over all of them, and
      // the slowest one of twenty.
      const times = [];
      const begin = performance.now();
      for (let i = 0; i < count; ++i) {
        field.value = String(10000 + (i % 997));
        const start = performance.now();
        field.dispatchEvent(new InputEvent('input', { bubbles: true }));
        if (result.textContent === '') throw new Error('no result');
        times.push(performance.now() - start);
      }
      const mean = (performance.now() - begin) / count;
      times.sort((a, b) => a - b);
      return { mean, p95: times[Math.floor(times.length * 0.95)] };
    }, KEYSTROKES);
  } finally {
    await b.close();
  }

  console.log(`first result after navigation, cold cache: median ${median(firstResult).toFixed(0)} ms of ${RUNS} (${firstResult.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`keystroke to result: mean ${keystroke.mean.toFixed(3)} ms, 95th percentile ${keystroke.p95.toFixed(1)} ms over ${KEYSTROKES}`);
  console.log(`transferred on a first visit (gzip): ${(median(bytes) / 1024).toFixed(1)} KiB`);
} finally {
  server.stop();
}
