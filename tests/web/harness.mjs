// What the browser tests share: the page put together in build-web/site served
// on the loopback address by the project's server, and Debian's chromium,
// headless, each browser with a user-data folder of its own (a cold cache,
// no saved choices).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.FENWOLD_SITE ?? path.join(root, 'build-web/site');
export const calcProgram = process.env.FENWOLD_CALC ?? path.join(root, 'build-test/src/cli/fenwold-calc');

const chromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

// Starts the server; resolves to { url, stop }.
export function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'scripts/web-serve.py'), site], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.once('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolve({ url: line.trim(), stop: () => server.kill() }));
  });
}

// A fresh browser: { context, page, close }. locale sets the browser's
// language, width the window's.
export async function browser({ locale = 'en-US', width = 1280, height = 900, permissions = [] } = {}) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'fenwold-web-'));
  const context = await chromium.launchPersistentContext(dataDir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: chromiumFlags,
    locale,
    viewport: { width, height },
    permissions,
  });
  const errors = [];
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('pageerror', (error) => errors.push(error.message));
  return {
    context,
    page,
    errors,
    close: async () => {
      await context.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

// Loads the page and waits for its first results.
export async function open(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
}

// Types into a field as a user does: the old text selected away, then key by key.
export async function typeInto(page, selector, text) {
  const field = page.locator(selector);
  await field.click();
  await field.press('Control+A');
  await field.press('Backspace');
  if (text !== '') await field.pressSequentially(text);
}

export async function pick(page, selector, value) {
  await page.locator(selector).selectOption(value);
}

export async function text(page, selector) {
  return (await page.locator(selector).textContent()).trim();
}
