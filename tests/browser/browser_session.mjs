// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the browser tests and benchmarks: the site served on this
// machine, Debian's Chromium started headless by the driver from npm, the
// places of the window's controls in the page, and the pixels of
// screenshots.
//
// The npm packages are found in the folder that QUORVANE_NODE_MODULES names
// (scripts/test and scripts/bench install them there).
import {createRequire} from 'node:module';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {serveSite} from '../../web/serve.mjs';

const nodeModules = process.env.QUORVANE_NODE_MODULES;
if (!nodeModules)
    throw new Error('QUORVANE_NODE_MODULES names no folder with the browser driver');
const require = createRequire(path.join(path.resolve(nodeModules), 'index.js'));
const {chromium} = require('playwright-core');
const {PNG} = require('pngjs');

export const here = path.dirname(fileURLToPath(import.meta.url));

export function fail(message) {
    throw new Error(message);
}

// Starts the site's server on a free port; gives its address and a stop,
// which also cuts the browsers' open connections to it.
export async function startSite(folder) {
    const server = await serveSite(folder, 0);
    return {
        address: `http://127.0.0.1:${server.address().port}/`,
        stop: () => new Promise(resolve => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}

// Debian's Chromium, headless, with no network beyond this machine and
// WebGL drawn in software (there is no graphics processor here).
export async function startBrowser(extraArguments = []) {
    return chromium.launch({
        executablePath: process.env.QUORVANE_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--disable-quic', ...extraArguments],
    });
}

// Runs the control-places tool with these arguments on a screen as large as
// a page of this size, and gives what it prints: the window lays itself out
// on such a screen, as on the desktop.
function askControlPlaces(tool, width, height, args) {
    const folder = mkdtempSync(path.join(tmpdir(), 'quorvane-screen-'));
    try {
        const screen = path.join(folder, 'screen.json');
        writeFileSync(screen, JSON.stringify({
            screens: [{name: 'page', x: 0, y: 0, width, height, logicalDpi: 96, logicalBaseDpi: 96, dpr: 1}],
        }));
        return execFileSync(tool, args, {
            env: {...process.env, QT_QPA_PLATFORM: `offscreen:configfile=${screen}`},
            encoding: 'utf8',
        });
    } finally {
        rmSync(folder, {recursive: true, force: true});
    }
}

// Where each control of the window stands in a page of this size, at this
// zoom: fitted to the page, as the page starts it, unless another is given.
export function controlPlaces(tool, width, height, zoom = 'fit') {
    const places = {};
    for (const line of askControlPlaces(tool, width, height, ['--zoom', String(zoom)]).trim().split('\n')) {
        const [name, x, y, w, h] = line.split(' ');
        places[name] = {x: +x, y: +y, width: +w, height: +h};
    }
    return places;
}

// The colours that the strip and its marks are found by in a screenshot, by
// name: strip, and each spectral line's mark (RED, ...).
export function controlColours(tool, width, height) {
    const lines = askControlPlaces(tool, width, height, ['--colours']).trim().split('\n');
    return Object.fromEntries(lines.map(line => line.split(' ')));
}

// One of the window's figures in a page of this size, as the control-places
// tool gives it: ['--start-position'], the scroll bar's position at start
// and after RESET, or ['--prism', N, '--strip-column', DEGREES], the strip's
// column (with fractions) at which DEGREES stand with prism N picked, at
// this zoom (fitted to the page unless another is given).
export function controlFigure(tool, width, height, args, zoom = 'fit') {
    return Number(askControlPlaces(tool, width, height, ['--zoom', String(zoom), ...args.map(String)]));
}

export function centreOf(place) {
    return {x: place.x + Math.floor(place.width / 2), y: place.y + Math.floor(place.height / 2)};
}

// A list's drop-down arrow, near its right end.
export function arrowOf(place) {
    return {x: place.x + place.width - 10, y: place.y + Math.floor(place.height / 2)};
}

// A screenshot of the page as pixels; saved as NAME.png in the folder when
// one is given.
export async function screenshot(page, folder, name) {
    const bytes = await page.screenshot({path: folder && name ? path.join(folder, `${name}.png`) : undefined});
    return PNG.sync.read(bytes);
}

// The colour of each pixel of a place in a screenshot, as "#RRGGBB", with
// its column and row inside the place.
export function* pixelsOf(image, place) {
    for (let row = 0; row < place.height; ++row) {
        for (let column = 0; column < place.width; ++column) {
            const at = ((place.y + row) * image.width + place.x + column) * 4;
            const hex = [0, 1, 2].map(i => image.data[at + i].toString(16).padStart(2, '0')).join('');
            yield {column, row, colour: '#' + hex.toUpperCase()};
        }
    }
}

// How many pixels of a place are dark (text, say).
export function darkPixels(image, place) {
    let count = 0;
    for (const {colour} of pixelsOf(image, place)) {
        const [r, g, b] = [1, 3, 5].map(i => parseInt(colour.slice(i, i + 2), 16));
        if (r + g + b < 150)
            ++count;
    }
    return count;
}

// The columns of a place that hold a pixel of this colour, in order.
export function columnsOf(image, place, colour) {
    const columns = new Set();
    for (const pixel of pixelsOf(image, place)) {
        if (pixel.colour === colour)
            columns.add(pixel.column);
    }
    return [...columns].sort((a, b) => a - b);
}

export function samePixels(first, second, place) {
    const a = [...pixelsOf(first, place)];
    const b = [...pixelsOf(second, place)];
    return a.every((pixel, i) => pixel.colour === b[i].colour);
}

// Waits until the window has drawn its title text (the first frame), and
// gives that screenshot.
export async function waitForWindow(page, places, seconds = 60) {
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline) {
        if (await page.isVisible('#screen')) {
            const image = await screenshot(page);
            if (darkPixels(image, places.Label1) > 50)
                return image;
        } else if (await page.isVisible('#problem')) {
            fail(`the page shows a problem instead of the window: ${await page.textContent('#problem-text')}`);
        }
        await page.waitForTimeout(100);
    }
    fail(`the window did not show within ${seconds} s`);
}

// Runs the desktop program with these arguments and gives its status,
// output and error output, in English.
export function runProgram(program, args) {
    const env = {...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8'};
    delete env.LANGUAGE;
    delete env.DISPLAY;
    try {
        const out = execFileSync(program, args, {env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
        return {status: 0, out, err: ''};
    } catch (error) {
        return {status: error.status, out: error.stdout, err: error.stderr};
    }
}
