// Debian's Chromium under Playwright, headless and kept off the network, for the browser test and
// the page's screenshots.
//
//   const browser = await launchChromium();   // $CHROMIUM, else the first Chromium on PATH
import {execFileSync} from 'node:child_process';

import {chromium} from 'playwright-core';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found on PATH (set $CHROMIUM to its path)');
}

export function launchChromium() {
  // Chromium's own background connections would only be refused on a closed network.
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    timeout: 60_000,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
}
