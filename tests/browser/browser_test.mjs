// SPDX-License-Identifier: GPL-3.0-or-later
// Quorvane in a real browser: the site served on this machine and opened in
// Debian's headless Chromium, driven with real mouse clicks and key presses.
//
// - A sample's link from its answer key: pick the 60 degree prism and the
//   RED line, turn the prism to the key's position, and read the mark's
//   column off a screenshot: it stands at the key's minimum deviation.
// - The browser's window resized: the frame is centred on the new size.
// - QUIT ends the run in a page that says so; "Start again" shows the same
//   sample's window again.
// - Other languages: German from the address, with no extra typeface
//   fetched; Hindi, with its Devanagari typeface fetched and the Chinese one
//   not.
// - A mistyped code: the command line's refusal on the page, and no window.
// - Without WebGL: the page says so.
//
// Usage: node browser_test.mjs SITE PROGRAM CONTROL_PLACES [SCREENSHOT_FOLDER]
// (PROGRAM is the desktop program, for the answer key and the refusal.)
import {mkdirSync, mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {
    arrowOf, centreOf, columnsOf, controlColours, controlFigure, controlPlaces, darkPixels, fail, runProgram,
    samePixels, screenshot, startBrowser, startSite, waitForWindow,
} from './browser_session.mjs';

const [site, program, placesTool, shots = null] = process.argv.slice(2);
if (!placesTool)
    fail('usage: browser_test.mjs SITE PROGRAM CONTROL_PLACES [SCREENSHOT_FOLDER]');
if (shots)
    mkdirSync(shots, {recursive: true});

const viewport = {width: 1280, height: 1024};
const places = controlPlaces(placesTool, viewport.width, viewport.height);
const figure = (...args) => controlFigure(placesTool, viewport.width, viewport.height, args);
const colours = controlColours(placesTool, viewport.width, viewport.height);

const server = await startSite(site);
const browser = await startBrowser();
let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok: ${what}`);
}

// A page of its own for each part, recording which files it fetched.
async function openPage(address, size = viewport) {
    const page = await browser.newPage({viewport: size});
    page.fetched = [];
    page.on('request', request => page.fetched.push(new URL(request.url()).pathname));
    page.on('console', message => console.log(`  page: ${message.text()}`));
    await page.goto(address);
    return page;
}

async function click(page, point) {
    await page.mouse.click(point.x, point.y);
    await page.waitForTimeout(300);
}

async function press(page, key, times = 1) {
    for (let i = 0; i < times; ++i)
        await page.keyboard.press(key);
    await page.waitForTimeout(300);
}

try {
    // A student's sample and answer key with its link to this site, as a
    // teacher prints them from the class's passphrase.
    const passphrase = path.join(mkdtempSync(path.join(tmpdir(), 'quorvane-class-')), 'passphrase');
    writeFileSync(passphrase, 'correct horse battery\n');
    const key = runProgram(program, ['--class', '1', '--csv', '--passphrase-file', passphrase,
                                     '--site', server.address]);
    if (key.status !== 0)
        fail(`the answer key was refused: ${key.err}`);
    const red60 = key.out.split('\n').find(line => /^[^,]+,60,RED,/.test(line)).split(',');
    const [code, , , , deviationText, positionText, onScale] = red60;
    const link = red60[red60.length - 1];
    const deviation = Number(deviationText);
    const position = Number(positionText);
    console.log(`sample ${code}: RED's minimum ${deviation} degrees at position ${position}, link ${link}`);
    if (onScale !== 'yes' || !link.endsWith(`?sample=${code}`))
        fail(`unexpected key row: ${red60.join(',')}`);

    // The student's measurement, in the browser.
    const page = await openPage(link);
    const english = await waitForWindow(page, places);
    if (await page.title() !== "Quorvane: measure a glass prism's refractive index")
        fail(`the page's title is ${await page.title()}`);
    ok('the sample\'s link shows the window');
    if (page.fetched.some(file => /Lohit|wqy/.test(file)))
        fail('an English page fetched the Devanagari or Chinese typeface');
    ok('an English page fetches no Devanagari or Chinese typeface');

    await click(page, arrowOf(places.Combo2));
    await press(page, 'Enter'); // the first prism: GLASS (60°)
    await click(page, arrowOf(places.Combo1));
    await press(page, 'Enter'); // the first line: RED
    await click(page, centreOf(places.Command1)); // RESET: the keyboard on the scroll bar
    await press(page, 'ArrowRight', position - figure('--start-position'));
    await page.mouse.move(centreOf(places.Label1).x, centreOf(places.Label1).y);
    await page.waitForTimeout(500);
    const measured = await screenshot(page, shots, 'measured');
    const strip = places.Picture2;
    const columns = columnsOf(measured, strip, colours.RED);
    if (columns.length === 0)
        fail('no RED mark on the strip');
    // Where the key's minimum stands on the 60 degree prism's strip.
    const expected = figure('--prism', 0, '--strip-column', deviation);
    for (const column of columns) {
        if (Math.abs(column + 0.5 - expected) > 1.5)
            fail(`RED mark at strip column ${column}, the key's minimum at ${expected.toFixed(2)}`);
    }
    ok(`RED mark at strip columns ${columns.join(' ')}, the key's minimum at ${expected.toFixed(2)}`);

    // A larger browser window: the frame stands centred on it, drawn anew.
    const larger = {width: 1600, height: 1100};
    const largerPlaces = controlPlaces(placesTool, larger.width, larger.height);
    await page.setViewportSize(larger);
    await page.waitForTimeout(1000);
    const resized = await screenshot(page, shots, 'resized');
    if (darkPixels(resized, largerPlaces.Label1) < 50)
        fail('after the resize the title is not where the centred frame puts it');
    if (columnsOf(resized, largerPlaces.Picture2, colours.RED).length === 0)
        fail('after the resize the strip shows no RED mark');
    ok('the frame follows a resized browser window');
    await page.setViewportSize(viewport);
    await page.waitForTimeout(1000);

    // QUIT: the page says that the run has ended, and starts it again.
    const before = await screenshot(page);
    await click(page, centreOf(places.Command2));
    await page.waitForSelector('#ended', {state: 'visible', timeout: 10000});
    if (await page.isVisible('#screen'))
        fail('the window still shows after QUIT');
    ok('QUIT ends the run in a page that says so');
    await page.click('#start-again');
    const again = await waitForWindow(page, places);
    if (!samePixels(again, english, places.SampleLabel) || !samePixels(before, again, places.SampleLabel))
        fail('"Start again" shows another sample');
    ok('"Start again" shows the same sample\'s window');
    await page.close();

    // German from the address: the lists' texts differ from the English
    // ones, and no extra typeface is fetched.
    const german = await openPage(`${server.address}?sample=${code}&lang=de`);
    const germanWindow = await waitForWindow(german, places);
    await screenshot(german, shots, 'german');
    if (samePixels(germanWindow, english, places.Combo2) || samePixels(germanWindow, english, places.Label1))
        fail('?lang=de shows the English texts');
    if (german.fetched.some(file => /Lohit|wqy/.test(file)))
        fail('a German page fetched the Devanagari or Chinese typeface');
    ok('?lang=de shows the German texts');
    await german.close();

    // Hindi: its typeface is fetched, the Chinese one is not.
    const hindi = await openPage(`${server.address}?sample=${code}&lang=hi`);
    const hindiWindow = await waitForWindow(hindi, places);
    await screenshot(hindi, shots, 'hindi');
    if (!hindi.fetched.some(file => file.endsWith('/Lohit-Devanagari.ttf')) ||
        hindi.fetched.some(file => /wqy/.test(file)))
        fail(`a Hindi page fetched: ${hindi.fetched.join(' ')}`);
    if (samePixels(hindiWindow, english, places.Combo2))
        fail('?lang=hi shows the English texts');
    ok('?lang=hi fetches the Devanagari typeface alone and shows the Hindi texts');
    await hindi.close();

    // A mistyped code: the command line's own refusal, and no window.
    const refusal = runProgram(program, ['--sample', '222-223']);
    if (refusal.status !== 2)
        fail(`the command line did not refuse 222-223: ${refusal.status}`);
    const refused = await openPage(`${server.address}?sample=222-223&lang=en`);
    await refused.waitForSelector('#problem', {state: 'visible', timeout: 60000});
    const shown = (await refused.textContent('#problem-text')).trim();
    if (shown !== refusal.err.trim())
        fail(`the page says "${shown}", the command line "${refusal.err.trim()}"`);
    if (await refused.isVisible('#screen'))
        fail('a window shows for a mistyped code');
    await screenshot(refused, shots, 'refused');
    ok(`a mistyped code is refused on the page: ${shown}`);
    await refused.close();
} finally {
    await browser.close();
}

// Without WebGL, the page says what is missing instead of failing quietly.
const withoutWebGL = await startBrowser(['--disable-3d-apis']);
try {
    const page = await withoutWebGL.newPage({viewport});
    await page.goto(server.address);
    await page.waitForSelector('#problem', {state: 'visible', timeout: 20000});
    const text = await page.textContent('#problem-text');
    if (!text.includes('WebGL'))
        fail(`without WebGL the page says: ${text}`);
    ok('without WebGL the page says so');
} finally {
    await withoutWebGL.close();
    await server.stop();
}

console.log(`${checks} passed, 0 failed`);
