// A small static server for the browser build, on this machine only. The game's threads need
// cross-origin isolation, which these headers give.
//
//   node web/serve.mjs build-web 8080        # 0 picks a free port
//   const server = await serve('build-web', 0); server.url ... server.close()
import {createReadStream, realpathSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = realpathSync(resolve(folder));
  const refuse = (response, status, text) =>
    response.writeHead(status, {'Content-Type': 'text/plain'}).end(text + '\n');
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      return refuse(response, 405, 'only GET and HEAD');
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      return refuse(response, 400, 'bad path');
    }
    let file, size = -1;
    try {
      // Links are followed first, so none leads out of the folder (the build's lead to /usr/include).
      file = realpathSync(normalize(join(root, path.endsWith('/') ? path + 'index.html' : path)));
      if (file.startsWith(root + sep) && statSync(file).isFile()) size = statSync(file).size;
    } catch {
      // no such file
    }
    if (size < 0) return refuse(response, 404, 'not found');
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => {
      const url = `http://${host}:${server.address().port}/`;
      // Closing also ends the connections a browser keeps open, so it never waits on them.
      const close = () => new Promise((closed) => {
        server.close(closed);
        server.closeAllConnections();
      });
      done({url, close});
    });
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = 'build-web', port = '8080'] = process.argv.slice(2);
  serve(folder, Number(port)).then(
      ({url}) => console.log(`orvo: serving ${folder} at ${url} (Ctrl+C stops)`),
      (error) => {
        console.error(`orvo: cannot serve on port ${port}: ${error.message}`);
        process.exit(1);
      });
}
