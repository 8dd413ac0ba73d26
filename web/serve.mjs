// A small static server for the browser build, on this machine only: the game needs nothing of a
// server but files, so any static host serves it as well. This one answers only requests made to
// this machine by name (a page on another name that resolves here reads nothing), never serves a
// dotfile, and tells the browser to take each file as the type it is sent with.
//
//   node web/serve.mjs build-web 8080        # 0 picks a free port
//   const server = await serve('build-web', 0); server.url ... server.close()
import {createReadStream, realpathSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, relative, resolve, sep} from 'node:path';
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
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// A dotfile, or a file in a dotfolder (.git, .env): never served.
const hidden = (path) => path.split(/[\\/]/).some((part) => part.startsWith('.') && part !== '.');

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = realpathSync(resolve(folder));
  const refuse = (response, status, text) =>
    response.writeHead(status, {'Content-Type': 'text/plain', 'X-Content-Type-Options': 'nosniff'})
        .end(text + '\n');
  let names = [];  // the Host headers answered, once the port is known
  const server = createServer((request, response) => {
    if (!names.includes(request.headers.host)) return refuse(response, 421, 'unknown host');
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
      const inside = file.startsWith(root + sep) && !hidden(path) && !hidden(relative(root, file));
      if (inside && statSync(file).isFile()) size = statSync(file).size;
    } catch {
      // no such file
    }
    if (size < 0) return refuse(response, 404, 'not found');
    response.writeHead(200, {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => {
      const bound = server.address().port;
      names = [`${host}:${bound}`, `localhost:${bound}`];
      const url = `http://${host}:${bound}/`;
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
