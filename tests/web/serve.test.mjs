// The local server (web/serve.mjs): the build's files to this machine by name only, no dotfile,
// every answer marked nosniff, and no header a plain static host would not send.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {serve} from '../../web/serve.mjs';

let folder, server, port;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'orvo-serve-test-'));
  writeFileSync(join(folder, 'index.html'), '<!doctype html>');
  writeFileSync(join(folder, '.env'), 'secret');
  mkdirSync(join(folder, '.git'));
  writeFileSync(join(folder, '.git', 'config'), 'secret');
  symlinkSync(join(folder, '.env'), join(folder, 'env.txt'));  // a plain name for a dotfile
  server = await serve(folder, 0);
  port = new URL(server.url).port;
});
after(async () => {
  await server?.close();
  if (folder) rmSync(folder, {recursive: true, force: true});
});

// Sends the request as given (the Host header too) and gives the status and headers back.
const get = (path, host) => new Promise((done, failed) => {
  request({host: '127.0.0.1', port, path, headers: {host}}, (response) => {
    response.resume();
    response.on('end', () => done({status: response.statusCode, headers: response.headers}));
  }).on('error', failed).end();
});

test('answers only this machine by name, never a dotfile', async () => {
  const cases = [
    ['/', `127.0.0.1:${port}`, 200],
    ['/index.html', `localhost:${port}`, 200],
    ['/', `orvo.example:${port}`, 421],   // another name that resolves here
    ['/', '127.0.0.1', 421],              // no port: not the name this server was given
    ['/', `localhost:${Number(port) + 1}`, 421],
    ['/.env', `127.0.0.1:${port}`, 404],
    ['/.git/config', `127.0.0.1:${port}`, 404],
    ['/%2egit/config', `127.0.0.1:${port}`, 404],
    ['/env.txt', `127.0.0.1:${port}`, 404],  // a link to a dotfile
    ['/../index.html', `127.0.0.1:${port}`, 200],  // the URL stays inside the folder
  ];
  for (const [path, host, status] of cases) {
    const answer = await get(path, host);
    assert.equal(answer.status, status, `${host} ${path}`);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff', `${host} ${path}`);
  }
});

test('sends no cross-origin isolation: the game needs none', async () => {
  const {headers} = await get('/', `127.0.0.1:${port}`);
  assert.equal(headers['content-type'], 'text/html; charset=utf-8');
  assert.equal(headers['cross-origin-opener-policy'], undefined);
  assert.equal(headers['cross-origin-embedder-policy'], undefined);
});
