// Today's level and shared levels in the browser build, in real Chromium: the daily button opens
// the very file the desktop makes for the date (the same bytes on both), another the next day, and
// a level's link opened as the page's address plays that level, while a cut one is refused with a
// message naming it and the game goes on. Needs build-web/ (scripts/web --build-only) and the
// desktop build's orvo-level ($ORVO_LEVEL_TOOL, else build/orvo-level).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {serve} from '../../web/serve.mjs';
import {launchChromium} from './chromium.mjs';

const buildFolder = process.env.ORVO_WEB_BUILD || 'build-web';
const levelTool = process.env.ORVO_LEVEL_TOOL || 'build/orvo-level';
const phone = {viewport: {width: 180, height: 390}, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
               serviceWorkers: 'block'};
const bounded = {timeout: 240_000, skip: !existsSync(levelTool) && `no ${levelTool}: build the desktop version first`};

let server, browser, scratch;
before(async () => {
  server = await serve(buildFolder, 0);
  browser = await launchChromium();
  scratch = mkdtempSync(join(tmpdir(), 'orvo-levels-test-'));
}, {timeout: 90_000});
after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, {recursive: true, force: true});
}, {timeout: 60_000});

const state = (page) => page.evaluate(() => window.orvo.dumpState());

async function openGame(url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  return {context, page, errors};
}

// The SHA-1 of the level file the desktop tool writes for `day`.
function desktopDaily(day) {
  const file = join(scratch, `${day}.json`);
  execFileSync(levelTool, ['daily', day, '--out', file], {stdio: ['ignore', 'ignore', 'ignore']});
  return createHash('sha1').update(readFileSync(file)).digest('hex');
}

// Taps a button of the dump's list where the page shows it.
async function tapButton(page, name) {
  const button = (await state(page)).buttons.find((b) => b.name === name);
  assert.ok(button, `no ${name} on screen`);
  const [x, y, width, height] = button.rect;
  const scale = page.viewportSize().width / (await page.evaluate(() => window.innerWidth));
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap((x + width / 2) / ratio / scale, (y + height / 2) / ratio / scale);
}

async function dailyDigest(day) {
  const {context, page, errors} = await openGame(new URL(`?date=${day}`, server.url).href);
  await page.waitForFunction(() => window.orvo.dumpState().screens.includes('Home'));
  assert.equal((await state(page)).daily.today, day);
  await tapButton(page, 'dailyButton');
  await page.waitForFunction(() => window.orvo.dumpState()?.chosenLevel?.kind === 'daily' &&
                             window.orvo.dumpState().state === 'play', null, {timeout: 120_000});
  const chosen = (await state(page)).chosenLevel;
  assert.deepEqual(errors, []);
  await context.close();
  assert.equal(chosen.date, day);
  return chosen.digest;
}

test('the daily button opens the same bytes as the desktop makes for the date, and another the next day',
     bounded, async () => {
       // Two days whose levels are quick to make: software WebGL leaves the page little time.
       const wednesday = await dailyDigest('2027-01-06');
       assert.equal(wednesday, desktopDaily('2027-01-06'), 'the browser and the desktop make one file');
       const thursday = await dailyDigest('2027-01-07');
       assert.equal(thursday, desktopDaily('2027-01-07'));
       assert.notEqual(thursday, wednesday);
     });

test('a level\'s link opened as the page\'s address plays it; a cut one is refused by name', bounded,
     async () => {
       const base = new URL('/', server.url).href;
       const link = execFileSync(levelTool, ['share', '--base', base, 'assets/Levels/lv050.json'],
                                 {encoding: 'utf8'}).trim();
       assert.ok(link.length <= 4000);
       const shared = await openGame(link);
       const now = await state(shared.page);
       assert.equal(now.chosenLevel?.kind, 'shared');
       const eggs = JSON.parse(readFileSync('assets/Levels/lv050.json', 'utf8')).edges
           .reduce((sum, edge) => sum + (edge.eggCount || 0), 0);
       assert.equal(now.levelEggCount, eggs, 'the eggs of lv050');
       assert.equal(now.message, undefined);
       assert.deepEqual(shared.errors, []);
       await shared.context.close();

       const cut = link.slice(0, link.length - 30);
       const refused = await openGame(cut);
       const after = await state(refused.page);
       assert.equal(after.chosenLevel, undefined);
       assert.equal(after.profile.level, 1, 'the player\'s own level plays');
       assert.match(after.message ?? '', /^The level link #level=[\w-]{8}\.\.\.[\w-]{6} is cut short/);
       assert.deepEqual(refused.errors, []);
       await refused.context.close();
     });
