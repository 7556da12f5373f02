// SPDX-License-Identifier: GPL-3.0-or-later
// A small static web server for the site: the files of one folder and
// nothing outside it, with their types, compressed with gzip where the
// browser accepts it; on 127.0.0.1 unless another address of this machine
// is named (scripts/web --lan). scripts/web serves the site with it, and the
// browser tests and benchmarks start one of their own.
//
// Usage: node serve.mjs FOLDER [PORT [ADDRESS]]   (PORT 0: any free port)
import {createServer} from 'node:http';
import {createReadStream, promises as files} from 'node:fs';
import {createGzip} from 'node:zlib';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ttf': 'font/ttf',
    '.ttc': 'font/collection',
    '.copyright': 'text/plain; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
};

// Starts serving the folder; resolves to the server once it listens.
export async function serveSite(folder, port = 0, address = '127.0.0.1') {
    const root = await files.realpath(folder);
    const inside = file => file === root || file.startsWith(root + path.sep);
    const server = createServer(async (request, response) => {
        try {
            const address = new URL(request.url, 'http://localhost');
            let name = decodeURIComponent(address.pathname);
            if (name.endsWith('/'))
                name += 'index.html';
            // Only files inside the folder: no way out of it with "..".
            // Nor through a link that leads out of it.
            const file = await files.realpath(path.resolve(root, '.' + path.posix.normalize(name)));
            if (!inside(file))
                throw Object.assign(new Error('outside the site'), {status: 403});
            const stat = await files.stat(file);
            if (!stat.isFile())
                throw Object.assign(new Error('not a file'), {status: 404});
            const type = types[path.extname(file)] || 'application/octet-stream';
            const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && type !== 'image/png';
            response.setHeader('Content-Type', type);
            response.setHeader('Cache-Control', 'no-cache');
            if (gzip)
                response.setHeader('Content-Encoding', 'gzip');
            else
                response.setHeader('Content-Length', stat.size);
            response.writeHead(200);
            if (request.method === 'HEAD')
                return response.end();
            const stream = createReadStream(file);
            (gzip ? stream.pipe(createGzip()) : stream).pipe(response);
        } catch (error) {
            const status = error.status || (error.code === 'ENOENT' ? 404 : error instanceof URIError ? 400 : 500);
            response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'});
            response.end(`${status}\n`);
        }
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, address, () => resolve(server));
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port = '8080', address = '127.0.0.1'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT [ADDRESS]]');
        process.exit(2);
    }
    const server = await serveSite(folder, Number(port), address);
    console.log(`Quorvane is served on http://${address}:${server.address().port}/ (Ctrl+C stops it)`);
}
