// The browser build in real Chromium (headless, no display or sound card needed), served as any
// static host would serve it: it loads, plays with touch swipes, keeps its progress in IndexedDB
// across a reload (retrying writes that fail), shares its save file with the desktop game, still
// plays where the browser refuses storage, keeps out of a phone's safe-area insets, installs
// (manifest and icons), starts again without network after one visit, lets one tab at a time write
// its data, takes a new build between two levels, and stops while hidden. It reports the download's
// size and the time to the first frame of play. Needs build-web/ (scripts/web --build-only) and, for
// the save file, the desktop build's orvo-save ($ORVO_SAVE_TOOL, else build/orvo-save).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, extname, join, normalize} from 'node:path';
import {after, before, test} from 'node:test';

import {launchChromium} from './chromium.mjs';

const buildFolder = process.env.ORVO_WEB_BUILD || 'build-web';
// Software WebGL is slow, and the leader runs over eggs only at a fair frame rate, so the page is a
// small phone's at one pixel per CSS pixel.
// The service worker is kept out where a test routes the page's own requests, which it would answer.
const phone = {viewport: {width: 180, height: 390}, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
               serviceWorkers: 'block'};
const installable = {...phone, serviceWorkers: 'allow'};

const saveTool = process.env.ORVO_SAVE_TOOL || 'build/orvo-save';
// Each test ends by itself well before this; a hung browser fails the test instead of the run.
const bounded = {timeout: 240_000};

// A plain static host: each file with the type its name gives, and no other header (no cross-origin
// isolation, no caching rules). close() takes it off the network, connections and all.
function plainServer(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png',
                 '.wasm': 'application/wasm', '.json': 'application/json',
                 '.webmanifest': 'application/manifest+json'};
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
    const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
    let body;
    try {
      body = readFileSync(file);
    } catch {
      return response.writeHead(404).end();
    }
    response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream'}).end(body);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((closed) => {
      server.close(closed);
      server.closeAllConnections();
    }),
  })));
}

let server, browser, scratch;
before(async () => {
  server = await plainServer(buildFolder);
  browser = await launchChromium();
  scratch = mkdtempSync(join(tmpdir(), 'orvo-web-test-'));
}, {timeout: 90_000});
after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, {recursive: true, force: true});
}, {timeout: 60_000});

const state = (page) => page.evaluate(() => window.orvo.dumpState());

async function openGame(context, url = server.url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The game's own errors (a sound or model it could not read, say) reach the console so marked.
  page.on('console', (message) => {
    if (message.text().startsWith('[error]')) errors.push(message.text());
  });
  await page.goto(url);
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

// Until `predicate`, which may answer through a promise, holds in the page (or 30 s passed).
async function until(page, predicate, arg) {
  for (const end = Date.now() + 30_000; Date.now() < end; await page.waitForTimeout(100)) {
    if (await page.evaluate(predicate, arg)) return;
  }
  throw new Error(`never: ${predicate}`);
}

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

test('reports the download and the time to the first frame of play', bounded, async (t) => {
  // As gzip -9 packs them (zlib, which most hosts use, comes out a few per cent larger).
  const gzipped = (...files) => files.reduce(
      (sum, file) => sum + execFileSync('gzip', ['-9c', join(buildFolder, file)], {maxBuffer: 1 << 26}).length, 0);
  const code = gzipped('orvo.js', 'orvo.wasm'), assets = gzipped('orvo.data');
  const context = await browser.newContext(installable);
  const page = await context.newPage();
  await page.goto(server.url);
  // Polled every animation frame, so the figure is good to a frame.
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null,
                             {polling: 'raf', timeout: 60_000});
  const firstFrame = await page.evaluate(() => performance.now());  // since the navigation started
  const kb = (bytes) => (bytes / 1000).toFixed(0) + ' KB';
  t.diagnostic(`code ${kb(code)} gzip (orvo.js + orvo.wasm), asset package ${kb(assets)} gzip (orvo.data)`);
  t.diagnostic(`navigation to the first frame of play: ${firstFrame.toFixed(0)} ms (software WebGL)`);
  // About 650 KB with the editor's layout check and selections, the hints and the generator that
  // makes the level of the day in the page: the limit leaves room to grow, not to double.
  assert.ok(code <= 700_000, `the code is ${kb(code)}, over 700 KB`);
  assert.ok(assets <= 1_000_000, `the asset package is ${kb(assets)}, over 1 MB`);
  await context.close();
});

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
  assert.notEqual(await page.evaluate(() => window.orvo.persistState()), 'not asked',
                  'after the first win the browser is asked to keep the storage');
  await page.waitForFunction((level) => window.orvo.dumpState().profile.level > level, start.profile.level);
  // The save is written the frame after the change; then the flush to IndexedDB has to finish.
  const changedAt = (await state(page)).frames;
  await page.waitForFunction((f) => window.orvo.dumpState().frames > f + 2, changedAt);
  await storageSettled(page);
  const wonState = await state(page);
  // The level's reward, if the complete screen has not paid it yet, is owed: the next start pays it.
  const {owedReward = 0, ...won} = wonState.profile;

  await page.reload();
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.deepEqual((await state(page)).profile, {...won, nCoins: won.nCoins + owedReward},
                   'the profile survived the reload');
  assert.equal(await page.locator('#notice').isHidden(), true, 'no storage notice where storage works');
  assert.deepEqual(errors, []);
  await context.close();
});

// Two tabs once both wrote their whole data folder back, the last to flush rolling the other's
// progress back: the first holds the folder, a second plays without saving and says so.
test('a second tab plays without saving and says so', bounded, async () => {
  const context = await browser.newContext(phone);
  const first = await openGame(context);
  const second = await openGame(context);
  assert.deepEqual((await state(first.page)).dataFolder, {held: true});
  const other = await state(second.page);
  assert.deepEqual(other.dataFolder, {held: false});
  assert.equal(other.message, 'The game is open in another tab: this one saves nothing.');
  assert.equal((await state(first.page)).message, undefined);
  await second.page.close();
  const third = await openGame(context);
  assert.deepEqual((await state(third.page)).dataFolder, {held: false}, 'the first still has it');
  await first.page.close();
  await third.page.reload();
  await third.page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.deepEqual((await state(third.page)).dataFolder, {held: true}, 'free once the first tab went');
  assert.deepEqual([...first.errors, ...second.errors, ...third.errors], []);
  await context.close();
});

// The game's routine lines once arrived as console errors, beside the host's missing settings.json
// on every start: only the game's errors are errors, and a start with the service worker asks no
// missing file.
test('a start on a plain host without settings.json logs no console error', bounded, async () => {
  const host = await plainServer(buildFolder);
  const context = await browser.newContext(installable);
  const page = await context.newPage();
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  await page.goto(host.url);
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller));
  consoleErrors.length = 0;  // the first visit asks the host itself
  await page.reload();
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  await page.waitForTimeout(1000);
  assert.deepEqual(consoleErrors, []);
  await context.close();
  await host.close();
});

test('keeps the interface and the level out of a phone\'s notch and home bar', bounded, async () => {
  // An iPhone's insets in portrait, which a desktop browser stands for with the page's ?insets=.
  const context = await browser.newContext({...phone, viewport: {width: 390, height: 844}});
  const url = new URL(server.url);
  url.search = '?insets=0,47,0,34';
  const {page, errors} = await openGame(context, url.href);
  await page.waitForFunction(() => window.orvo.dumpState().screens.includes('Home'));
  await page.waitForTimeout(1000);
  const {view, buttons} = await state(page);
  const [, top, , height] = view.playArea;
  assert.ok(top >= 47 && top + height <= 844 - 34, `the play area ${view.playArea} reaches into the insets`);
  for (const {name, rect: [, y, , h]} of buttons) {
    assert.ok(y >= 47 && y + h <= 844 - 34, `${name} at ${y}..${y + h} sits in an inset`);
  }
  for (const [x, y] of view.nodes) {
    assert.ok(x >= 0 && x <= 390 && y >= top && y <= top + height, `a node at ${x}, ${y} is off the play area`);
  }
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

// Hides or shows the page as switching apps or tabs does; the page's own listeners hear it.
const setHidden = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
  Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => hidden ? 'hidden' : 'visible'});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

test('a hidden page stops its frames and sound, and goes on where it was when shown', bounded, async () => {
  const context = await browser.newContext(phone);
  const {page, errors} = await openGame(context);
  const before = await waitAtIntersection(page);
  await swipe(page, 'right');  // the leader runs, the eggs it takes make sounds
  await page.waitForFunction((f) => window.orvo.dumpState().frames > f + 20, before.frames);
  assert.equal(await page.evaluate(() => window.orvo.soundState()), 'running');
  await setHidden(page, true);
  const hidden = await state(page);
  await page.waitForTimeout(1500);
  const still = await state(page);
  assert.equal(still.frames, hidden.frames, 'no frame ran while hidden');
  assert.deepEqual(still.leader, hidden.leader, 'the leader stood still');
  assert.equal(await page.evaluate(() => window.orvo.soundState()), 'suspended', 'no sound while hidden');

  await setHidden(page, false);
  await page.waitForFunction((f) => window.orvo.dumpState().frames > f + 10, hidden.frames);
  const shown = await state(page);
  assert.equal(shown.state, 'play', 'the same run goes on');
  assert.ok(!samePlace(shown.leader, hidden.leader), 'the leader runs on from where it stood');
  assert.equal(await page.evaluate(() => window.orvo.soundState()), 'running', 'sound plays on');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a write to storage that fails is retried ever later, and at once when the page hides', bounded,
     async () => {
       const context = await browser.newContext(phone);
       // IndexedDB refuses every write (a full disk, say) until the test lets it through.
       await context.addInitScript(() => {
         window.refusedWrites = [];
         window.refuseWrites = true;
         const put = IDBObjectStore.prototype.put;
         IDBObjectStore.prototype.put = function(...args) {
           if (!window.refuseWrites) return put.apply(this, args);
           window.refusedWrites.push(performance.now());
           throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
         };
       });
       const {page, errors} = await openGame(context);  // the fresh profile is saved at once
       // The writes of one flush come together; flushes are at least 0.5 s, 1 s, 2 s apart.
       const flushes = () => window.refusedWrites.reduce(
           (starts, at) => (starts.length && at - starts.at(-1) < 300 ? starts : [...starts, at]), []);
       await page.waitForFunction(() => window.orvo.storageState() === 'retrying');
       // Counted once four have come (3.5 s on an idle machine; the retries wait for frames, which a
       // loaded machine draws late).
       await page.waitForFunction(`(${flushes})().length >= 4`, null, {timeout: 20_000});
       const starts = await page.evaluate(flushes);
       assert.ok(starts.length >= 4, `${starts.length} flushes`);
       [500, 1000, 2000].forEach((least, i) =>
         assert.ok(starts[i + 1] - starts[i] >= least * 0.95, `retry ${i + 1} came ${starts[i + 1] - starts[i]} ms after`));
       assert.equal((await state(page)).state, 'play', 'the game plays on meanwhile');

       // The next retry is seconds away; hiding the page flushes now.
       await page.evaluate(() => window.refuseWrites = false);
       await setHidden(page, true);
       // Under way or already done: either way, not waiting for the retry seconds away.
       assert.match(await page.evaluate(() => window.orvo.storageState()), /^(storing|stored)$/);
       await storageSettled(page);
       const file = join(scratch, 'retried-save.dat');
       writeFileSync(file, Buffer.from(await storedSave(page)));
       if (existsSync(saveTool)) {
         const saved = JSON.parse(execFileSync(saveTool, ['decode', file], {encoding: 'utf8'}));
         assert.deepEqual(saved, (await state(page)).profile);
       }
       assert.deepEqual(errors, []);
       await context.close();
     });

test('installs: the page links a valid manifest with its icons', bounded, async () => {
  const context = await browser.newContext(installable);
  const {page, errors} = await openGame(context);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const client = await context.newCDPSession(page);
  const {errors: manifestErrors, data} = await client.send('Page.getAppManifest');
  assert.deepEqual(manifestErrors, []);
  const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
  // A test's browser context is a private one, where Chromium installs nothing whatever the page.
  const found = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
  assert.deepEqual(found, [], 'Chromium would offer to install it');
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'orvo');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
  assert.equal(manifest.orientation, 'portrait');
  assert.equal(new URL(manifest.start_url, server.url).href, server.url);
  for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
  const icons = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
    const picture = await createImageBitmap(await (await fetch(icon.src)).blob());
    return {sizes: icon.sizes, purpose: icon.purpose, drawn: `${picture.width}x${picture.height}`};
  })), manifest.icons);
  for (const size of ['192x192', '512x512']) {
    assert.ok(icons.some((icon) => icon.sizes === size && icon.drawn === size), `an icon of ${size}`);
  }
  assert.ok(icons.some((icon) => icon.purpose === 'maskable' && icon.drawn === icon.sizes), 'a maskable icon');
  assert.deepEqual(errors, []);
  await context.close();
});

test('starts again with the network off after one visit', bounded, async () => {
  const host = await plainServer(buildFolder);  // an origin of its own, to take off the network
  const context = await browser.newContext(installable);
  const {page, errors} = await openGame(context, host.url);
  // The service worker has kept the build once it is ready.
  const kept = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    return {names, files: (await (await caches.open(names[0])).keys()).length};
  });
  const build = /const build = '([0-9a-f]+)'/.exec(readFileSync(join(buildFolder, 'sw.js'), 'utf8'))[1];
  assert.deepEqual(kept.names, [`orvo-${build}`], 'one cache, named by the build');
  await host.close();
  await assert.rejects(page.evaluate(() => fetch('no-such-file').then((r) => r.status)), 'the network is off');
  await page.reload();
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.deepEqual(errors, []);
  await context.close();
});

// A copy of the build, which makeNewBuild() then makes into a new one: another style sheet, and the
// service worker that names it by another hash (returned).
function copyOfTheBuild() {
  const folder = mkdtempSync(join(scratch, 'site-'));
  const worker = readFileSync(join(buildFolder, 'sw.js'), 'utf8');
  const files = JSON.parse(/const files = (\[.*\]);/.exec(worker)[1].replaceAll("'", '"')).slice(1);
  for (const file of [...files, 'sw.js']) {
    mkdirSync(dirname(join(folder, file)), {recursive: true});
    copyFileSync(join(buildFolder, file), join(folder, file));
  }
  const makeNewBuild = () => {
    const next = 'feedfacefeedface';
    writeFileSync(join(folder, 'sw.js'), worker.replace(/const build = '[0-9a-f]+'/, `const build = '${next}'`));
    writeFileSync(join(folder, 'page.css'), readFileSync(join(folder, 'page.css'), 'utf8') + '\n/* next */\n');
    return next;
  };
  return {folder, makeNewBuild};
}
const style = (page) => page.evaluate(() => fetch('page.css').then((r) => r.text()));

// A finger's tap on the centre of the button of that name.
async function tap(page, name) {
  const button = (await state(page)).buttons.find((b) => b.name === name);
  assert.ok(button, `no button ${name}`);
  const [x, y, width, height] = button.rect;
  const client = await page.context().newCDPSession(page);
  const at = [{x: x + width / 2, y: y + height / 2, id: 1}];
  await client.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at});
  await page.waitForTimeout(60);
  await client.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await client.detach();
}

// A new build once waited for the player to close the game: now it takes over between two levels,
// after the player was told.
test('a new build found while playing takes over between two levels, telling the player', bounded, async () => {
  const {folder, makeNewBuild} = copyOfTheBuild();
  const host = await plainServer(folder);
  const context = await browser.newContext(installable);
  const {page, errors} = await openGame(context, host.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under this build's worker
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  makeNewBuild();
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await until(page, () => navigator.serviceWorker.getRegistration().then((r) => !!r?.waiting));
  await page.locator('#notice').waitFor({state: 'visible', timeout: 10_000});
  assert.match(await page.locator('#notice').textContent(), /new version/);

  await page.waitForFunction(() => window.orvo.dumpState().screens.includes('Home'));
  let now = await waitAtIntersection(page);
  for (const direction of ['right', 'down']) {
    const at = now.leader;
    await swipe(page, direction);
    now = await waitAtIntersection(page, at);
    if (now.state !== 'play') break;
  }
  assert.equal(now.state, 'win');
  assert.ok(!(await style(page)).includes('/* next */'), 'the level is played to its end on the old build');
  await page.waitForFunction(() => window.orvo.dumpState().buttons.some((b) => b.name === 'nextButton'),
                             null, {timeout: 30_000});
  await page.waitForTimeout(1000);  // the screen zooms in
  const restarted = page.waitForEvent('load', {timeout: 90_000});
  await tap(page, 'nextButton');
  await restarted;
  await page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
  assert.ok((await style(page)).includes('/* next */'), 'the next level runs on the new build');
  assert.equal((await state(page)).profile.level, 2, 'with the progress of the level before');
  assert.deepEqual(errors, []);
  await context.close();
  await host.close();
});

test('a new build takes over on the start after it was fetched, its cache replacing the old', bounded,
     async () => {
       const {folder, makeNewBuild} = copyOfTheBuild();
       const host = await plainServer(folder);
       const context = await browser.newContext(installable);
       const caches = (page) => page.evaluate(() => caches.keys());
       const first = await openGame(context, host.url);
       await first.page.evaluate(() => navigator.serviceWorker.ready);
       const old = await caches(first.page);

       const next = makeNewBuild();
       await first.page.close();
       // This start still runs the old build; the browser fetches the new one beside it.
       const second = await openGame(context, host.url);
       await second.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
       await until(second.page, () => navigator.serviceWorker.getRegistration().then((r) => !!r?.waiting));
       assert.deepEqual((await caches(second.page)).sort(), [...old, `orvo-${next}`].sort(), 'both, for now');
       assert.ok(!(await style(second.page)).includes('/* next */'), 'the old build answers with its files');
       await second.page.close();

       const third = await openGame(context, host.url);
       await until(third.page,
                   async (name) => JSON.stringify(await caches.keys()) === JSON.stringify([name]), `orvo-${next}`);
       await third.page.reload();
       await third.page.waitForFunction(() => window.orvo.dumpState()?.state === 'play', null, {timeout: 60_000});
       assert.ok((await style(third.page)).includes('/* next */'), 'the new build answers the new files');
       assert.deepEqual([...first.errors, ...second.errors, ...third.errors], []);
       await context.close();
       await host.close();
     });
