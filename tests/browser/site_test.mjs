// SPDX-License-Identifier: GPL-3.0-or-later
// The site as it leaves this machine, with no browser:
//
// - web/serve.mjs serves its folder and nothing outside it: not through
//   "..", written plainly, encoded or with backslashes, nor through a link
//   that leads out; and a malformed request is refused without stopping
//   it.
// - The package for a school's web server (scripts/web --package): the
//   .tar.gz and the .zip each hold one folder named for the release with
//   every file of the site, byte for byte, and HOSTING.txt; served from
//   where it was unpacked, the program comes as application/wasm.
//
// Usage: node site_test.mjs SITE (the browser build's site, in its build folder)
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {fail, here, startSite} from './browser_session.mjs';

const [site] = process.argv.slice(2);
if (!site)
    fail('usage: site_test.mjs SITE');
const root = path.resolve(here, '..', '..');
const work = mkdtempSync(path.join(tmpdir(), 'quorvane-site-test-'));

let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok: ${what}`);
}

// A request with its path sent as written (fetch would resolve "..").
function get(address, rawPath) {
    const {hostname, port} = new URL(address);
    return new Promise((resolve, reject) => {
        const sent = request({hostname, port, path: rawPath, method: 'GET'}, response => {
            const chunks = [];
            response.on('data', chunk => chunks.push(chunk));
            response.on('end', () => resolve({status: response.statusCode, type: response.headers['content-type'],
                                              body: Buffer.concat(chunks)}));
        });
        sent.on('error', reject);
        sent.end();
    });
}

// Every file under a folder, by its path inside it.
function filesUnder(folder, inside = '') {
    return readdirSync(path.join(folder, inside), {withFileTypes: true}).flatMap(entry =>
        entry.isDirectory() ? filesUnder(folder, path.join(inside, entry.name)) : [path.join(inside, entry.name)]).sort();
}

try {
    // A folder to serve, beside a secret, with links out of it.
    const served = path.join(work, 'served');
    mkdirSync(path.join(served, 'fonts'), {recursive: true});
    writeFileSync(path.join(served, 'index.html'), 'inside\n');
    writeFileSync(path.join(work, 'secret.txt'), 'secret\n');
    symlinkSync(path.join(work, 'secret.txt'), path.join(served, 'link.txt'));
    symlinkSync(work, path.join(served, 'folder-link'));
    const server = await startSite(served);
    try {
        const inside = await get(server.address, '/');
        if (inside.status !== 200 || inside.body.toString() !== 'inside\n')
            fail(`the folder's index.html: ${inside.status} ${inside.body}`);
        const attempts = ['/../secret.txt', '/%2e%2e/secret.txt', '/%2E%2E%2Fsecret.txt', '/fonts/../../secret.txt',
                          '/fonts/..%2f..%2fsecret.txt', '/..%5csecret.txt', '/..\\secret.txt', '//../secret.txt',
                          '/link.txt', '/folder-link/secret.txt', `/${work}/secret.txt`, '/%00', '/%E0%A4%A'];
        for (const attempt of attempts) {
            const answer = await get(server.address, attempt);
            if (answer.status < 400 || answer.body.toString().includes('secret'))
                fail(`${attempt} was answered ${answer.status}: ${answer.body}`);
        }
        if ((await get(server.address, '/index.html')).status !== 200)
            fail('the server stopped answering after the attempts');
        ok(`serve.mjs keeps to its folder: ${attempts.length} ways out refused, and it still answers`);
    } finally {
        await server.stop();
    }

    // The package, made as scripts/web --package makes it.
    const packed = path.join(work, 'packed');
    const made = execFileSync('bash', ['-c', `source "${root}/scripts/common.sh" && source "${root}/scripts/web_build.sh" &&
                                              WEB_BUILD="$1" WEB_SITE="$2" package_web_site "$3"`,
                                       'package', path.dirname(path.resolve(site)), path.resolve(site), packed],
                              {encoding: 'utf8'}).trim().split('\n');
    const tarball = made.find(file => file.endsWith('.tar.gz'));
    const zip = made.find(file => file.endsWith('.zip'));
    if (!tarball || !zip)
        fail(`the package made: ${made.join(' ')}`);
    const release = path.basename(tarball, '.tar.gz');
    if (!/^quorvane-site-\d+\.\d+\.\d+$/.test(release) || path.basename(zip, '.zip') !== release)
        fail(`the package's names: ${made.join(' ')}`);
    const expected = [...filesUnder(site), 'HOSTING.txt'].sort();
    const unpacked = {tar: path.join(work, 'tar'), zip: path.join(work, 'zip')};
    mkdirSync(unpacked.tar);
    execFileSync('tar', ['-xzf', tarball, '-C', unpacked.tar]);
    execFileSync('python3', ['-m', 'zipfile', '-e', zip, unpacked.zip]);
    for (const [kind, folder] of Object.entries(unpacked)) {
        if (readdirSync(folder).join(' ') !== release)
            fail(`the ${kind} package holds ${readdirSync(folder).join(' ')}, not the one folder ${release}`);
        const files = filesUnder(path.join(folder, release));
        if (files.join(' ') !== expected.join(' '))
            fail(`the ${kind} package holds ${files.join(' ')}; the site ${expected.join(' ')}`);
        for (const file of files) {
            const original = file === 'HOSTING.txt' ? path.join(root, 'web', file) : path.join(site, file);
            if (!readFileSync(original).equals(readFileSync(path.join(folder, release, file))))
                fail(`the ${kind} package's ${file} differs from the site's`);
        }
    }
    ok(`${path.basename(tarball)} and ${path.basename(zip)} hold the site's ${expected.length - 1} files and ` +
       'HOSTING.txt, byte for byte');

    const server2 = await startSite(path.join(unpacked.tar, release));
    try {
        const program = await get(server2.address, '/quorvane.wasm');
        if (program.status !== 200 || program.type !== 'application/wasm' ||
            !program.body.equals(readFileSync(path.join(site, 'quorvane.wasm'))))
            fail(`the unpacked site's quorvane.wasm: ${program.status} ${program.type}`);
        ok('served from where it was unpacked, the program comes as application/wasm');
    } finally {
        await server2.stop();
    }
} finally {
    rmSync(work, {recursive: true, force: true});
}

console.log(`${checks} passed, 0 failed`);
