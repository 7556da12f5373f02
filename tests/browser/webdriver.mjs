// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK's MiniBrowser driven through Debian's WebKitWebDriver, a W3C
// WebDriver server, with a client of a few calls over fetch. Its pages have
// the part of puppeteer's page interface that the tests use in every
// engine: goto, url, setViewport, evaluate, screenshot, mouse.click,
// keyboard.press and close.
import {spawn} from 'node:child_process';
import {existsSync} from 'node:fs';
import {createServer} from 'node:net';

import {fail, waitFor} from './browser_session.mjs';

// The MiniBrowser that Debian's libwebkit2gtk ships beside its processes.
function miniBrowser() {
    const candidates = ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']
        .map(folder => `${folder}/webkit2gtk-4.1/MiniBrowser`);
    return process.env.QUORVANE_MINIBROWSER || candidates.find(existsSync) || fail('no WebKitGTK MiniBrowser found');
}

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

// The keys the tests press, as WebDriver names them.
const keys = {Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', ArrowLeft: '\uE012', ArrowUp: '\uE013',
              ArrowRight: '\uE014', ArrowDown: '\uE015'};

// Starts WebKitWebDriver, whose MiniBrowser shows on this X display; gives
// a browser with newPage() and close().
export async function startWebKit(display) {
    const port = await freePort();
    const driver = spawn(process.env.QUORVANE_WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
                         {stdio: ['ignore', 'ignore', 'inherit'], env: {...process.env, DISPLAY: display}});
    const exited = new Promise(resolve => driver.once('exit', resolve));
    const base = `http://127.0.0.1:${port}`;

    async function call(method, route, body) {
        const response = await fetch(base + route, {
            method,
            headers: {'Content-Type': 'application/json'},
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
            fail(`WebDriver ${method} ${route}: ${answer.value?.error}: ${answer.value?.message}`);
        return answer.value;
    }

    // The driver listens a moment after it starts.
    await waitFor(`WebKitWebDriver ready on port ${port}`, async () => {
        try {
            return (await call('GET', '/status')).ready;
        } catch (error) {
            return null;
        }
    });

    let session = null;
    const browser = {
        async newPage() {
            if (session)
                fail('WebKit: one page at a time');
            const created = await call('POST', '/session', {capabilities: {alwaysMatch: {
                'webkitgtk:browserOptions': {binary: miniBrowser(), args: ['--automation']},
            }}});
            session = `/session/${created.sessionId}`;
            const run = (script, args = []) => call('POST', `${session}/execute/sync`, {script, args});
            const act = actions => call('POST', `${session}/actions`, {actions});
            return {
                goto: url => call('POST', `${session}/url`, {url}),
                url: () => call('GET', `${session}/url`),
                // The window is made larger than asked by what its frame
                // takes, so that the page itself has the size.
                async setViewport({width, height}) {
                    await call('POST', `${session}/window/rect`, {width, height});
                    const [innerWidth, innerHeight] = await run('return [window.innerWidth, window.innerHeight];');
                    await call('POST', `${session}/window/rect`,
                               {width: 2 * width - innerWidth, height: 2 * height - innerHeight});
                },
                evaluate: (fn, ...args) => run(`return (${fn}).apply(null, arguments);`, args),
                screenshot: async () => Buffer.from(await call('GET', `${session}/screenshot`), 'base64'),
                mouse: {
                    click: (x, y) => act([{type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions: [
                        {type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y)},
                        {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0},
                    ]}]),
                },
                keyboard: {
                    press: key => act([{type: 'key', id: 'keyboard', actions: [
                        {type: 'keyDown', value: keys[key] || key}, {type: 'keyUp', value: keys[key] || key},
                    ]}]),
                },
                async close() {
                    await call('DELETE', session);
                    session = null;
                },
            };
        },
        async close() {
            if (session)
                await call('DELETE', session).catch(() => {});
            driver.kill();
            await exited;
        },
    };
    return browser;
}
