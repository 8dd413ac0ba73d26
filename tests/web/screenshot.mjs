// Screenshots of the browser build in headless Chromium: the loading bar, then play.
//
//   node tests/web/screenshot.mjs OUT [WIDTHxHEIGHT] [SCALE] [QUERY]   # 390x844 at 3 by default
//
// writes OUT-loading.png and OUT-play.png; a touch device where SCALE is above 1. QUERY goes on the
// page's address: insets=0,47,0,34 stands for an iPhone's notch and home bar.
import {launchChromium} from './chromium.mjs';
import {serve} from '../../web/serve.mjs';

const [out, size = '390x844', scaleText = '3', query = ''] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const scale = Number(scaleText);
if (!out || !(width > 0 && height > 0 && scale > 0)) {
  console.error('usage: node tests/web/screenshot.mjs OUT [WIDTHxHEIGHT] [SCALE] [QUERY]');
  process.exit(2);
}

const server = await serve(process.env.ORVO_WEB_BUILD || 'build-web', 0);
const browser = await launchChromium();
try {
  const touch = scale > 1;
  const context = await browser.newContext(
      {viewport: {width, height}, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch});
  const page = await context.newPage();
  // Holds the asset package back a little, so the loading bar is on the page for its picture.
  await page.route('**/orvo.data', async (route) => {
    await new Promise((wait) => setTimeout(wait, 1500));
    await route.continue();
  });
  await page.goto(query ? `${server.url}?${query}` : server.url);
  await page.waitForTimeout(700);
  await page.screenshot({path: `${out}-loading.png`});
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  await page.waitForTimeout(2500);
  await page.screenshot({path: `${out}-play.png`});
  console.log(`orvo: wrote ${out}-loading.png and ${out}-play.png`);
} finally {
  await browser.close();
  await server.close();
}
