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

// Starts the site's server on a free port, or on this one; gives its
// address and a stop, which also cuts the browsers' open connections to it.
export async function startSite(folder, port = 0) {
    const server = await serveSite(folder, Number(port));
    return {
        address: `http://127.0.0.1:${server.address().port}/`,
        stop: () => new Promise(resolve => {
            server.close(resolve);
            server.closeAllConnections();
        }),
    };
}

// A page of its own (with a browser context of its own, which closing the
// page closes too), at this address if one is given. It records the paths
// of the files it fetches, as page.fetched, and passes on what it prints.
export async function openPage(browser, address, options = {}) {
    const page = await browser.newPage(options);
    page.fetched = [];
    page.on('request', request => page.fetched.push(new URL(request.url()).pathname));
    page.on('console', message => console.log(`  page: ${message.text()}`));
    if (address)
        await page.goto(address);
    return page;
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

// A screenshot of the page as pixels, in any engine's page; saved as
// NAME.png in the folder when one is given.
export async function screenshot(page, folder, name) {
    const bytes = Buffer.from(await page.screenshot());
    if (folder && name)
        writeFileSync(path.join(folder, `${name}.png`), bytes);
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

// Waits until check() gives something other than false, null or undefined,
// and gives that; fails naming what was awaited after so many seconds.
export async function waitFor(what, check, seconds = 20) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const result = await check();
        if (result !== false && result !== null && result !== undefined)
            return result;
        if (Date.now() > deadline)
            fail(`${what}: not within ${seconds} s`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

// The program's screen in the page: the canvas, once it shows, as the
// program reads its size (whole pixels). The page's bar of buttons (and on
// a phone held upright, its notice to turn it) takes the rest of the page,
// at the bottom or at the right. Works in any engine's page.
export async function screenOf(page) {
    return waitFor('the program\'s screen in the page', () => page.evaluate(() => {
        const canvas = document.getElementById('screen');
        if (canvas.hidden)
            return null;
        const {left, top, width, height} = canvas.getBoundingClientRect();
        return {x: Math.round(left), y: Math.round(top), width: Math.round(width), height: Math.round(height)};
    }), 60);
}

// Which part of the page shows: 'window' (the program's canvas), or the
// notice's 'loading', 'problem' or 'ended', with the problem's text.
export function shownPart(page) {
    return page.evaluate(() => {
        const shown = id => !document.getElementById(id).hidden;
        const part = shown('screen') ? 'window' : ['problem', 'ended', 'loading'].find(shown);
        return {part, problem: document.getElementById('problem-text').textContent};
    });
}

// Waits until the window has drawn its title text (the first frame), and
// gives that screenshot. Works in any engine's page.
export async function waitForWindow(page, places, seconds = 60) {
    return waitFor('the window\'s first frame', async () => {
        const {part, problem} = await shownPart(page);
        if (part === 'problem')
            fail(`the page shows a problem instead of the window: ${problem}`);
        if (part !== 'window')
            return null;
        const image = await screenshot(page);
        return darkPixels(image, places.Label1) > 50 ? image : null;
    }, seconds);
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

// A student's sample as a teacher prints it from the class's passphrase,
// with its link to this site: the answer key's row for the 60 degree prism
// and the RED line.
export function red60Key(program, siteAddress) {
    const passphrase = path.join(mkdtempSync(path.join(tmpdir(), 'quorvane-class-')), 'passphrase');
    writeFileSync(passphrase, 'correct horse battery\n');
    const key = runProgram(program, ['--class', '1', '--csv', '--passphrase-file', passphrase, '--site', siteAddress]);
    rmSync(path.dirname(passphrase), {recursive: true, force: true});
    if (key.status !== 0)
        fail(`the answer key was refused: ${key.err}`);
    const row = key.out.split('\n').find(line => /^[^,]+,60,RED,/.test(line)).split(',');
    const [code, , , , deviation, position, onScale] = row;
    const link = row[row.length - 1];
    if (onScale !== 'yes' || !link.endsWith(`?sample=${code}`))
        fail(`unexpected key row: ${row.join(',')}`);
    return {code, deviation: Number(deviation), position: Number(position), link};
}

// The student's measurement in a page that shows the key's sample: picks
// the 60 degree prism and the RED line with clicks and Enter, RESET, turns
// the prism to the key's position with the arrow key, and waits until the
// RED mark stands at the key's minimum on the strip (page of this size,
// window fitted to it). Gives the mark's columns, the column expected and
// the screenshot. Works in any engine's page.
export async function measureRed60(page, tool, size, places, key, folder = null) {
    const colours = controlColours(tool, size.width, size.height);
    const strip = places.Picture2;
    // An opened list covers what lies under it; once closed, it no longer
    // does (what it covered may have changed with the pick).
    const under = place => ({x: place.x, y: place.y + place.height, width: place.width, height: place.height * 2});
    const pick = async combo => {
        const closed = await screenshot(page);
        const {x, y} = arrowOf(combo);
        await page.mouse.click(x, y);
        const open = await waitFor('an opened list', async () => {
            const image = await screenshot(page);
            return samePixels(closed, image, under(combo)) ? null : image;
        });
        await page.keyboard.press('Enter'); // the first entry
        await waitFor('the list closed', async () => !samePixels(open, await screenshot(page), under(combo)));
    };
    await pick(places.Combo2); // GLASS (60°): the bench and the strip appear
    await waitFor('the strip after the prism pick',
                  async () => columnsOf(await screenshot(page), strip, colours.strip).length > 0);
    await pick(places.Combo1); // RED
    const {x, y} = centreOf(places.Command1);
    await page.mouse.click(x, y); // RESET: the keyboard on the scroll bar
    const start = controlFigure(tool, size.width, size.height, ['--start-position']);
    for (let i = start; i < key.position; ++i)
        await page.keyboard.press('ArrowRight');
    const expected = controlFigure(tool, size.width, size.height, ['--prism', 0, '--strip-column', key.deviation]);
    // The keys have all reached the page; the strip is read once it has
    // come to rest (the same twice running), so that a frame drawn before
    // the last key cannot stand in for the last.
    let columns = [];
    let image = null;
    await waitFor(`the RED mark at rest at the key's minimum, strip column ${expected.toFixed(2)}`, async () => {
        const previous = image;
        image = await screenshot(page);
        columns = columnsOf(image, strip, colours.RED);
        return previous !== null && samePixels(previous, image, strip) && columns.length > 0 &&
            columns.every(column => Math.abs(column + 0.5 - expected) <= 1.5);
    }).catch(error => fail(`${error.message} (the mark is at columns ${columns.join(' ') || 'none'})`));
    if (folder)
        await screenshot(page, folder, 'measured');
    return {columns, expected, image};
}
