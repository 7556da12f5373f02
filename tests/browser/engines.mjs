// SPDX-License-Identifier: GPL-3.0-or-later
// The browsers the tests and benchmarks drive, all from Debian, none
// downloaded: Chromium over the DevTools protocol and Firefox ESR over
// WebDriver BiDi, both with puppeteer-core from npm, and WebKitGTK's
// MiniBrowser through WebKitWebDriver (webdriver.mjs). None reaches a
// network beyond this machine.
//
// Chromium runs headless, drawing WebGL in software. Firefox's headless
// mode has no WebGL, and WebKitGTK has no headless mode: for a page that
// needs WebGL both show on an X display of their own (startXvfb).
//
// The npm packages are found in the folder that QUORVANE_NODE_MODULES names
// (scripts/test and scripts/bench install them there).
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import path from 'node:path';

import {fail, waitFor} from './browser_session.mjs';
import {startWebKit} from './webdriver.mjs';

const nodeModules = process.env.QUORVANE_NODE_MODULES;
if (!nodeModules)
    throw new Error('QUORVANE_NODE_MODULES names no folder with the browser driver');
const require = createRequire(path.join(path.resolve(nodeModules), 'index.js'));
const puppeteer = require('puppeteer-core');

export const engines = ['chromium', 'firefox', 'webkit'];

// An Xvfb display on a number of its own choosing; gives its name (":5")
// and a stop.
export async function startXvfb(width = 1920, height = 1200) {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
    let complaints = '';
    xvfb.stderr.on('data', chunk => { complaints += chunk; });
    const display = await new Promise((resolve, reject) => {
        let number = '';
        xvfb.stdio[3].on('data', chunk => {
            number += chunk;
            if (number.includes('\n'))
                resolve(`:${number.trim()}`);
        });
        xvfb.once('exit', () => reject(new Error(`Xvfb did not start: ${complaints}`)));
        setTimeout(() => reject(new Error(`Xvfb gave no display within 20 s: ${complaints}`)), 20000);
    });
    return {display, stop: () => xvfb.kill()};
}

// Starts one of the engines; its pages are puppeteer's, or WebKit's with
// the part of their interface that webdriver.mjs gives. With a display,
// Firefox shows its window there instead of running headless; WebKit always
// needs one.
export async function startEngine(engine, display = null) {
    if (engine === 'chromium') {
        return puppeteer.launch({
            browser: 'chrome',
            executablePath: process.env.QUORVANE_CHROMIUM || '/usr/bin/chromium',
            headless: true,
            args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                   '--disable-sync', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
        });
    }
    if (engine === 'firefox') {
        return puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.QUORVANE_FIREFOX || '/usr/bin/firefox-esr',
            headless: display === null,
            env: display === null ? process.env : {...process.env, DISPLAY: display},
            // No updates, telemetry or other calls home.
            extraPrefsFirefox: {
                'app.update.enabled': false,
                'datareporting.policy.dataSubmissionEnabled': false,
                'network.captive-portal-service.enabled': false,
                'network.connectivity-service.enabled': false,
            },
        });
    }
    if (engine === 'webkit') {
        if (display === null)
            throw new Error('WebKit has no headless mode: it needs an X display');
        return startWebKit(display);
    }
    throw new Error(`no such engine: ${engine}`);
}

// Gives a page of any engine this size. With the size puppeteer asks
// Firefox for a screen orientation too, which Firefox ESR 140 (Debian 12's
// own) does not know and refuses, after it has set the size: that refusal
// alone is let pass. Waits until the page has the size.
export async function setPageSize(page, size) {
    await page.setViewport(size).catch(error => {
        if (!/setScreenOrientationOverride/.test(error.message))
            throw error;
    });
    let inner = [];
    await waitFor(`the page at ${size.width} × ${size.height}`, async () => {
        inner = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
        return inner[0] === size.width && inner[1] === size.height;
    }, 10).catch(error => fail(`${error.message} (it is ${inner.join(' × ')})`));
}
