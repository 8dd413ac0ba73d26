// A small static server for the browser build, on this machine only. The game's threads need
// cross-origin isolation, which these headers give.
//
//   node web/serve.mjs build-web 8080        # 0 picks a free port
//   const server = await serve('build-web', 0); server.url ... server.close()
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let size = -1;
    try {
      if (file === root || file.startsWith(root + sep)) size = statSync(file).isFile() ? statSync(file).size : -1;
    } catch {
      size = -1;
    }
    if (size < 0 || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(size < 0 ? 404 : 405, {'Content-Type': 'text/plain'}).end(size < 0 ? 'not found\n' : '');
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => {
      const url = `http://${host}:${server.address().port}/`;
      done({url, close: () => new Promise((closed) => server.close(closed))});
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = 'build-web', port = '8080'] = process.argv.slice(2);
  serve(folder, Number(port)).then(
      ({url}) => console.log(`orvo: serving ${folder} at ${url} (Ctrl+C stops)`),
      (error) => {
        console.error(`orvo: cannot serve on port ${port}: ${error.message}`);
        process.exit(1);
      });
}
