// The browser build in real Chromium (headless, no display or sound card needed): it loads, plays
// with touch swipes, keeps its progress in IndexedDB across a reload, shares its save file with the
// desktop game, and still plays where the browser refuses storage. Needs build-web/ (scripts/web
// --build-only) and, for the save file, the desktop build's orvo-save ($ORVO_SAVE_TOOL, else
// build/orvo-save).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {launchChromium} from './chromium.mjs';
import {serve} from '../../web/serve.mjs';

const buildFolder = process.env.ORVO_WEB_BUILD || 'build-web';
// Software WebGL is slow, and the leader runs over eggs only at a fair frame rate, so the page is a
// small phone's at one pixel per CSS pixel.
const phone = {viewport: {width: 180, height: 390}, deviceScaleFactor: 1, hasTouch: true, isMobile: true};

const saveTool = process.env.ORVO_SAVE_TOOL || 'build/orvo-save';
// Each test ends by itself well before this; a hung browser fails the test instead of the run.
const bounded = {timeout: 240_000};

let server, browser, scratch;
before(async () => {
  server = await serve(buildFolder, 0);
  browser = await launchChromium();
  scratch = mkdtempSync(join(tmpdir(), 'orvo-web-test-'));
}, {timeout: 90_000});
after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, {recursive: true, force: true});
}, {timeout: 60_000});

const state = (page) => page.evaluate(() => window.orvo.dumpState());

async function openGame(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The game's own errors (a sound or model it could not read, say) reach the console so marked.
  page.on('console', (message) => {
    if (message.text().startsWith('[error]')) errors.push(message.text());
  });
  await page.goto(server.url);
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  return {page, errors};
}

// Until every write of the data folder to IndexedDB has finished.
const storageSettled = (page) => page.waitForFunction(() => !window.orvo.storageBusy());

// The data folder's save.dat as the page keeps it in IndexedDB: one record a file, by path. Read
// from any page of the game's origin; written while the game is not running, for the next start.
const storedSave = (page) => page.evaluate(() => new Promise((done, failed) => {
  const open = indexedDB.open('/orvo');
  open.onerror = () => failed(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/orvo/save.dat');
    get.onerror = () => failed(get.error);
    get.onsuccess = () => done(get.result ? Array.from(get.result.contents) : null);
  };
}));
const storeSave = (page, bytes) => page.evaluate((bytes) => new Promise((done, failed) => {
  const open = indexedDB.open('/orvo');
  open.onerror = () => failed(open.error);
  open.onsuccess = () => {
    const write = open.result.transaction('FILE_DATA', 'readwrite');
    write.objectStore('FILE_DATA').put(
        {timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes)}, '/orvo/save.dat');
    write.onerror = () => failed(write.error);
    write.oncomplete = () => done();
  };
}), bytes);

const samePlace = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 1e-4);

// Polls until the leader has stood still for a few frames (it waits at an intersection) somewhere
// else than `left`, where it stood before a swipe, or the level is over.
async function waitAtIntersection(page, left = null, timeout = 120_000) {
  const end = Date.now() + timeout;
  let last = await state(page);
  while (Date.now() < end) {
    await page.waitForTimeout(150);
    const now = await state(page);
    if (now.state !== 'play') return now;
    const still = samePlace(now.leader, last.leader);
    if (still && now.frames >= last.frames + 3 && !(left && samePlace(now.leader, left))) return now;
    if (!still) last = now;
  }
  throw new Error(left ? `the leader never left ${left} for an intersection` : 'the leader never stopped');
}

// A finger dragged across the middle of the screen through the browser's touch events.
async function swipe(page, direction) {
  const {width, height} = page.viewportSize();
  const [dx, dy] = {left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1]}[direction];
  const from = {x: width / 2, y: height * 0.6};
  const client = await page.context().newCDPSession(page);
  const at = (t) => [{x: from.x + dx * 80 * t, y: from.y + dy * 80 * t, id: 1}];
  await client.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(0)});
  for (const t of [0.34, 0.67, 1]) {
    await page.waitForTimeout(60);
    await client.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(t)});
  }
  await page.waitForTimeout(60);
  await client.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await client.detach();
}

test('plays with touch swipes and keeps the progress across a reload', bounded, async () => {
  const context = await browser.newContext(phone);
  const {page, errors} = await openGame(context);
  const start = await state(page);
  assert.equal(start.profile.level, 1, 'a fresh browser starts at level 1');

  // The first level: the first swipe also closes the home screen and sends the leader round the
  // loop, back to where it started; then down the stem to the last eggs.
  const route = ['right', 'down'];
  // Play starts under the home screen, which opens a few frames later.
  await page.waitForFunction(() => window.orvo.dumpState().screens.includes('Home'));
  let now = await waitAtIntersection(page);
  const before = now.leader;
  await swipe(page, route[0]);
  now = await waitAtIntersection(page, before);
  assert.equal(now.state, 'play', 'the run goes on after the first swipe');
  assert.ok(!now.screens.includes('Home'), 'the swipe closed the home screen');
  assert.ok(now.eggCount < start.eggCount, 'it ran over eggs on the way');
  // Running over eggs made the game's first sounds, after the touch that lets a page play them.
  assert.equal(await page.evaluate(() => window.orvo.soundState()), 'running', 'sound plays after a touch');

  for (const direction of route.slice(1)) {
    const at = now.leader;
    await swipe(page, direction);
    now = await waitAtIntersection(page, at);
    if (now.state !== 'play') break;
  }
  assert.equal(now.state, 'win');
  await page.waitForFunction((level) => window.orvo.dumpState().profile.level > level, start.profile.level);
  // The save is written the frame after the change; then the flush to IndexedDB has to finish.
  const changedAt = (await state(page)).frames;
  await page.waitForFunction((f) => window.orvo.dumpState().frames > f + 2, changedAt);
  await storageSettled(page);
  const won = (await state(page)).profile;

  await page.reload();
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.deepEqual((await state(page)).profile, won, 'the profile survived the reload');
  assert.equal(await page.locator('#notice').isHidden(), true, 'no storage notice where storage works');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a browser that refuses storage shows why and the game still plays', bounded, async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  const {page, errors} = await openGame(context);
  await assert.doesNotReject(page.locator('#notice').waitFor({state: 'visible', timeout: 10_000}));
  assert.match(await page.locator('#notice').textContent(), /progress will be lost/);
  const before = await waitAtIntersection(page);
  await swipe(page, 'right');
  const now = await waitAtIntersection(page, before.leader);
  assert.equal(now.state, 'play', 'the leader went on to the next intersection without storage');
  assert.deepEqual(errors, []);
  await context.close();
});

const noSaveTool = !existsSync(saveTool) && `no ${saveTool}: build the desktop version first`;
test('the save file is the desktop game\'s, both ways', {...bounded, skip: noSaveTool}, async () => {
  const context = await browser.newContext(phone);
  // A server that answers every path with its page: no install settings, the default pass phrase.
  await context.route('**/settings.json',
                      (route) => route.fulfill({contentType: 'text/html', body: '<!doctype html>'}));
  const {page, errors} = await openGame(context);
  await storageSettled(page);  // a fresh profile is saved at once
  const file = join(scratch, 'save.dat');
  writeFileSync(file, Buffer.from(await storedSave(page)));
  const fresh = JSON.parse(execFileSync(saveTool, ['decode', file], {encoding: 'utf8'}));
  assert.deepEqual(fresh, (await state(page)).profile, 'the desktop tool reads what the browser saved');

  const desktop = {...fresh, level: 3, nCoins: 77};
  execFileSync(saveTool, ['encode', file], {input: JSON.stringify(desktop)});
  await page.goto(new URL('page.css', server.url).href);  // the origin's storage, the game stopped
  await storeSave(page, [...readFileSync(file)]);
  await page.goto(server.url);
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.deepEqual((await state(page)).profile, desktop, 'the browser reads what the desktop tool saved');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the install\'s pass phrase, served beside the page, seals the save', {...bounded, skip: noSaveTool},
     async () => {
       const context = await browser.newContext(phone);
       const settings = {savePassPhrase: 'this install'};
       await context.route('**/settings.json', (route) => route.fulfill({json: settings}));
       const {page, errors} = await openGame(context);
       await storageSettled(page);
       const file = join(scratch, 'install-save.dat');
       writeFileSync(file, Buffer.from(await storedSave(page)));
       const decode = (...pass) =>
         execFileSync(saveTool, ['decode', file, ...pass], {encoding: 'utf8', stdio: 'pipe'});
       assert.deepEqual(JSON.parse(decode('--pass', settings.savePassPhrase)), (await state(page)).profile);
       assert.throws(() => decode(), 'the default pass phrase does not open it');
       assert.deepEqual(errors, []);
       await context.close();
     });
