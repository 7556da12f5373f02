// SPDX-License-Identifier: GPL-3.0-or-later
// The browsers the tests and benchmarks drive with puppeteer-core from npm,
// all from Debian, none downloaded: Chromium over the DevTools protocol, and
// Firefox ESR over WebDriver BiDi. Both run headless, with no network beyond
// this machine.
//
// The npm packages are found in the folder that QUORVANE_NODE_MODULES names
// (scripts/test and scripts/bench install them there).
import {createRequire} from 'node:module';
import path from 'node:path';

const nodeModules = process.env.QUORVANE_NODE_MODULES;
if (!nodeModules)
    throw new Error('QUORVANE_NODE_MODULES names no folder with the browser driver');
const require = createRequire(path.join(path.resolve(nodeModules), 'index.js'));
const puppeteer = require('puppeteer-core');

export const engines = ['chromium', 'firefox'];

// Starts one of the engines; its pages are puppeteer's.
export async function startEngine(engine) {
    if (engine === 'chromium') {
        return puppeteer.launch({
            browser: 'chrome',
            executablePath: process.env.QUORVANE_CHROMIUM || '/usr/bin/chromium',
            headless: true,
            args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                   '--disable-sync', '--disable-quic'],
        });
    }
    if (engine === 'firefox') {
        return puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.QUORVANE_FIREFOX || '/usr/bin/firefox-esr',
            headless: true,
            // No updates, telemetry or other calls home.
            extraPrefsFirefox: {
                'app.update.enabled': false,
                'datareporting.policy.dataSubmissionEnabled': false,
                'network.captive-portal-service.enabled': false,
                'network.connectivity-service.enabled': false,
            },
        });
    }
    throw new Error(`no such engine: ${engine}`);
}
