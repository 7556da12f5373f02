// SPDX-License-Identifier: GPL-3.0-or-later
// Quorvane in a real browser: the site served on this machine and opened in
// Debian's headless Chromium, driven with real mouse clicks, taps and key
// presses. (student_test.mjs measures a sample in each engine.)
//
// - A sample's link from its answer key: the window fitted to the page;
//   pick the 60 degree prism and the RED line, turn the prism to the key's
//   position, and read the mark's column off a screenshot: it stands at the
//   key's minimum.
// - The browser's window resized: the frame is fitted to the new size.
// - QUIT ends the run in a page that says so; "Start again" shows the same
//   sample's window again, "Measure a new sample" another.
// - The address keeps the sample: a page opened without one names the
//   sample drawn, a reload shows the same glass, and another sample chosen
//   in the window takes its place. ?SAMPLE= reads as ?sample=; a parameter
//   the page does not know is named in a notice and left out.
// - By touch alone: a prism picked and turned with taps.
// - Other languages: German from the address, with the page's own texts in
//   German too and no extra typeface fetched; Hindi, with its Devanagari
//   typeface fetched and the Chinese one not.
// - A mistyped code: the command line's refusal on the page, no window, and
//   a field to type the code again, which starts that sample.
// - Offline: the site kept by its service worker shows the window with the
//   server gone; a new release replaces the kept files whole.
// - Without WebGL: the page says so.
//
// Usage: node browser_test.mjs SITE PROGRAM CONTROL_PLACES [SCREENSHOT_FOLDER]
// (PROGRAM is the desktop program, for the answer key and the refusal.)
import {appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {
    arrowOf, centreOf, columnsOf, controlColours, controlPlaces, darkPixels, fail, measureRed60, red60Key,
    openPage, runProgram, samePixels, screenOf, screenshot, shownPart, startBrowser, startSite, waitFor, waitForWindow,
} from './browser_session.mjs';

const [site, program, placesTool, shots = null] = process.argv.slice(2);
if (!placesTool)
    fail('usage: browser_test.mjs SITE PROGRAM CONTROL_PLACES [SCREENSHOT_FOLDER]');
if (shots)
    mkdirSync(shots, {recursive: true});

const viewport = {width: 1280, height: 1024};

const server = await startSite(site);
const browser = await startBrowser();
let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok: ${what}`);
}

// The program's screen in a page of the test's size (what the page's bar of
// buttons leaves of it), and the window's places fitted to it.
const screen = await (async () => {
    const page = await openPage(browser, `${server.address}?lang=en`, {viewport});
    try {
        return await screenOf(page);
    } finally {
        await page.close();
    }
})();
const places = controlPlaces(placesTool, screen.width, screen.height);
const colours = controlColours(placesTool, screen.width, screen.height);

async function click(page, point) {
    await page.mouse.click(point.x, point.y);
    await page.waitForTimeout(300);
}

// The page's address's query, once the program has named its sample there.
function sampleInAddress(page) {
    return waitFor('the sample in the address', () => new URL(page.url()).searchParams.get('sample'));
}

try {
    const key = red60Key(program, server.address);
    console.log(`sample ${key.code}: RED's minimum ${key.deviation} degrees at position ${key.position}, ` +
                `link ${key.link}`);

    // The student's measurement, in the browser, with the window fitted to
    // the page (the designed size would leave the title elsewhere).
    const page = await openPage(browser, key.link, {viewport});
    const english = await waitForWindow(page, places);
    if (controlPlaces(placesTool, screen.width, screen.height, 1).Label1.width >= places.Label1.width)
        fail('the page fitted to 1280 × 1024 is no larger than the designed window: the test shows nothing');
    if (await page.title() !== "Quorvane: measure a glass prism's refractive index")
        fail(`the page's title is ${await page.title()}`);
    ok('the sample\'s link shows the window, fitted to the page');
    if (page.fetched.some(file => /Lohit|wqy/.test(file)))
        fail('an English page fetched the Devanagari or Chinese typeface');
    ok('an English page fetches no Devanagari or Chinese typeface');
    if (await sampleInAddress(page) !== key.code || new URL(page.url()).search !== `?sample=${key.code}`)
        fail(`the address after start is ${page.url()}`);
    ok('the address names the link\'s sample and nothing else');

    const {columns, expected} = await measureRed60(page, placesTool, screen, places, key, shots);
    ok(`RED mark at strip columns ${columns.join(' ')}, the key's minimum at ${expected.toFixed(2)}`);

    // A larger browser window: the frame is fitted to it, drawn anew.
    const larger = {width: 1600, height: 1100};
    await page.setViewportSize(larger);
    const largerScreen = await screenOf(page);
    const largerPlaces = controlPlaces(placesTool, largerScreen.width, largerScreen.height);
    await waitFor('the title where the frame fitted to 1600 × 1100 puts it',
                  async () => darkPixels(await screenshot(page), largerPlaces.Label1) > 50);
    const resized = await screenshot(page, shots, 'resized');
    if (columnsOf(resized, largerPlaces.Picture2, colours.RED).length === 0)
        fail('after the resize the strip shows no RED mark');
    ok('the frame is fitted again to a resized browser window');
    await page.setViewportSize(viewport);
    await waitFor('the title back in its place at 1280 × 1024',
                  async () => darkPixels(await screenshot(page), places.Label1) > 50);

    // QUIT: the page says that the run has ended, and starts it again.
    const before = await screenshot(page);
    await click(page, centreOf(places.Command2));
    await page.waitForSelector('#ended', {state: 'visible', timeout: 10000});
    if (await page.isVisible('#screen'))
        fail('the window still shows after QUIT');
    if (!(await page.textContent('#again-text')).includes(key.code))
        fail(`the ended page does not name the sample: ${await page.textContent('#ended')}`);
    ok('QUIT ends the run in a page that says so and names the sample');
    await page.click('#start-again');
    const again = await waitForWindow(page, places);
    if (!samePixels(again, english, places.SampleLabel) || !samePixels(before, again, places.SampleLabel))
        fail('"Start again" shows another sample');
    ok('"Start again" shows the same sample\'s window');
    await click(page, centreOf(places.Command2));
    await page.waitForSelector('#ended', {state: 'visible', timeout: 10000});
    await page.click('#start-new');
    const fresh = await waitForWindow(page, places);
    const freshCode = await sampleInAddress(page);
    if (freshCode === key.code || samePixels(fresh, english, places.SampleLabel))
        fail(`"Measure a new sample" shows the same sample ${freshCode}`);
    ok(`"Measure a new sample" shows another sample, ${freshCode}`);
    await page.close();

    // Without a sample in the address: the page names the one drawn, and a
    // reload shows the same glass. Another sample chosen in the window (a
    // click on its code) takes its place in the address.
    const drawn = await openPage(browser, `${server.address}?lang=en`, {viewport});
    const drawnWindow = await waitForWindow(drawn, places);
    const drawnCode = await sampleInAddress(drawn);
    if (new URL(drawn.url()).search !== `?sample=${drawnCode}&lang=en`)
        fail(`the address after start is ${drawn.url()}`);
    await drawn.reload();
    const reloaded = await waitForWindow(drawn, places);
    if (!samePixels(drawnWindow, reloaded, places.SampleLabel) || await sampleInAddress(drawn) !== drawnCode)
        fail(`a reload of ${drawnCode} shows another sample`);
    ok(`a page opened without a sample keeps the one drawn, ${drawnCode}, through a reload`);
    await click(drawn, centreOf(places.SampleLabel));
    await drawn.keyboard.type(key.code);
    await drawn.keyboard.press('Enter');
    await waitFor(`the address naming ${key.code}`, () => new URL(drawn.url()).searchParams.get('sample') === key.code);
    await waitFor('the window of the sample chosen',
                  async () => samePixels(await screenshot(drawn), english, places.SampleLabel));
    ok(`another sample chosen in the window, ${key.code}, takes the address`);
    await drawn.close();

    // The parameters' names in any case; an unknown one in a notice.
    const mixed = await openPage(browser, `${server.address}?SAMPLE=${key.code}&Lang=en&from=handout`, {viewport});
    const mixedWindow = await waitForWindow(mixed, places);
    if (!samePixels(mixedWindow, english, places.SampleLabel))
        fail('?SAMPLE= does not show the sample named');
    const notice = await mixed.textContent('#address-notice-text');
    if (!await mixed.isVisible('#address-notice') || !notice.includes('from') || notice.includes('SAMPLE'))
        fail(`the notice says: "${notice}"`);
    if (new URL(mixed.url()).search !== `?sample=${key.code}&lang=en`)
        fail(`the address after start is ${mixed.url()}`);
    await mixed.click('#address-notice-close');
    if (await mixed.isVisible('#address-notice'))
        fail('the notice stays after Close');
    ok(`?SAMPLE= and ?Lang= are read; the unknown "from" is named in a notice (${notice}) and left out`);
    await mixed.close();

    // A tablet: the prism picked from its list and turned with taps alone.
    const tablet = await openPage(browser, key.link, {viewport, hasTouch: true});
    await waitForWindow(tablet, places);
    const tap = async point => tablet.touchscreen.tap(point.x, point.y);
    // The list opens under its box, the first prism at the top.
    const combo = places.Combo2;
    const underCombo = {x: combo.x, y: combo.y + combo.height, width: combo.width, height: combo.height};
    const closed = await screenshot(tablet);
    await tap(arrowOf(combo));
    await waitFor('the prism list opened by a tap',
                  async () => !samePixels(closed, await screenshot(tablet), underCombo));
    await tap({x: combo.x + 20, y: combo.y + Math.round(combo.height * 1.5)});
    const picked = await waitFor('the strip and its mark after a tapped pick', async () => {
        const image = await screenshot(tablet);
        return columnsOf(image, places.Picture2, colours.RED).length > 0 ? image : null;
    });
    const scrollBar = places.HScroll1;
    const rightArrow = {x: scrollBar.x + scrollBar.width - Math.round(scrollBar.height / 2),
                        y: scrollBar.y + Math.round(scrollBar.height / 2)};
    for (let i = 0; i < 6; ++i)
        await tap(rightArrow);
    const markBefore = columnsOf(picked, places.Picture2, colours.RED).join(' ');
    let markAfter = '';
    await waitFor('the mark moved by taps on the scroll bar', async () => {
        markAfter = columnsOf(await screenshot(tablet, shots, 'touch'), places.Picture2, colours.RED).join(' ');
        return markAfter !== '' && markAfter !== markBefore;
    });
    ok(`taps pick the prism and turn it: the mark went from ${markBefore} to ${markAfter}`);
    await tablet.close();

    // German from the address: the lists' texts differ from the English
    // ones, the page's own texts are German, and no extra typeface is
    // fetched.
    const german = await openPage(browser, `${server.address}?sample=${key.code}&lang=de`, {viewport});
    const germanWindow = await waitForWindow(german, places);
    await screenshot(german, shots, 'german');
    if (samePixels(germanWindow, english, places.Combo2) || samePixels(germanWindow, english, places.Label1))
        fail('?lang=de shows the English texts');
    if (german.fetched.some(file => /Lohit|wqy/.test(file)))
        fail('a German page fetched the Devanagari or Chinese typeface');
    const germanTitle = await german.title();
    if (germanTitle === "Quorvane: measure a glass prism's refractive index" ||
        await german.getAttribute('html', 'lang') !== 'de')
        fail(`the German page's title is "${germanTitle}"`);
    ok(`?lang=de shows the German texts, the page's title too: ${germanTitle}`);
    await german.close();

    // Hindi: its typeface is fetched, the Chinese one is not.
    const hindi = await openPage(browser, `${server.address}?sample=${key.code}&lang=hi`, {viewport});
    const hindiWindow = await waitForWindow(hindi, places);
    await screenshot(hindi, shots, 'hindi');
    if (!hindi.fetched.some(file => file.endsWith('/Lohit-Devanagari.ttf')) ||
        hindi.fetched.some(file => /wqy/.test(file)))
        fail(`a Hindi page fetched: ${hindi.fetched.join(' ')}`);
    if (samePixels(hindiWindow, english, places.Combo2))
        fail('?lang=hi shows the English texts');
    ok('?lang=hi fetches the Devanagari typeface alone and shows the Hindi texts');
    await hindi.close();

    // A mistyped code: the command line's own refusal, no window, and the
    // code in a field beside it; the code typed right starts its sample.
    const refusal = runProgram(program, ['--sample', '222-223']);
    if (refusal.status !== 2)
        fail(`the command line did not refuse 222-223: ${refusal.status}`);
    const refused = await openPage(browser, `${server.address}?sample=222-223&lang=en`, {viewport});
    await refused.waitForSelector('#problem', {state: 'visible', timeout: 60000});
    const shown = (await refused.textContent('#problem-text')).trim();
    if (shown !== refusal.err.trim())
        fail(`the page says "${shown}", the command line "${refusal.err.trim()}"`);
    if (await refused.isVisible('#screen'))
        fail('a window shows for a mistyped code');
    await refused.waitForSelector('#retype-code', {state: 'visible', timeout: 10000});
    const field = await refused.$eval('#retype-code', input => ({
        value: input.value, focused: document.activeElement === input,
        described: input.getAttribute('aria-describedby'), label: input.labels[0].textContent,
    }));
    if (field.value !== '222-223' || !field.focused || field.described !== 'problem-text' || !field.label)
        fail(`the field to type the code again: ${JSON.stringify(field)}`);
    await screenshot(refused, shots, 'refused');
    ok(`a mistyped code is refused on the page: ${shown}, and offered again in a field`);
    await refused.fill('#retype-code', key.code.toLowerCase());
    await refused.press('#retype-code', 'Enter');
    const retyped = await waitForWindow(refused, places);
    if (!samePixels(retyped, english, places.SampleLabel) ||
        new URL(refused.url()).search !== `?sample=${key.code}&lang=en`)
        fail(`the code typed again shows another sample: ${refused.url()}`);
    ok('the code typed again starts its sample');
    await refused.close();
} finally {
    await browser.close();
}

// Offline, on a copy of the site with a server of its own: once the page
// has run, its service worker has kept the files, and the page shows the
// window with the server gone. A new release (another version of the
// worker, and a file changed) replaces the kept files whole.
const copy = mkdtempSync(path.join(tmpdir(), 'quorvane-site-'));
cpSync(site, copy, {recursive: true});
let copyServer = await startSite(copy);
const offlineBrowser = await startBrowser();
try {
    const context = await offlineBrowser.newContext({viewport});
    const page = await context.newPage();
    const address = `${copyServer.address}?sample=RMD-H6M&lang=en`;
    await page.goto(address);
    await waitForWindow(page, places);
    // The names of the kept releases, and the files kept under one of them.
    // (Only a release the worker keeps is opened: opening a name makes it.)
    const releases = () => page.evaluate(() => caches.keys());
    const keptFiles = name => page.evaluate(async name =>
        (await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname), name);
    const files = readFileSync(path.join(copy, 'service_worker.js'), 'utf8');
    const release = files.match(/const release = '([^']+)'/)[1];
    const keptAtInstall = JSON.parse(files.match(/const keptAtInstall = (\[[^\]]*\])/)[1].replace(/'/g, '"')
        .replace(/,\s*\]/, ']'));
    await waitFor(`the site kept as ${release}`, async () => (await releases()).join(' ') === release, 60);
    const first = await waitFor(`every file kept at install: ${keptAtInstall.join(' ')}`, async () => {
        const kept = await keptFiles(release);
        return keptAtInstall.every(file => kept.includes(new URL(file, copyServer.address).pathname)) ? kept : null;
    });
    ok(`the service worker keeps the site's ${first.length} files as ${release}`);

    await copyServer.stop();
    await page.reload();
    await waitForWindow(page, places);
    ok('with the server gone the page shows the window from the kept files');

    // The next release: its worker changed, and a file with it.
    copyServer = await startSite(copy, new URL(address).port);
    writeFileSync(path.join(copy, 'service_worker.js'), files.replace(release, 'quorvane-nextrelease'));
    appendFileSync(path.join(copy, 'page.css'), '\n/* the next release */\n');
    await page.reload();
    await waitForWindow(page, places);
    await waitFor('the next release kept in place of the first',
                  async () => (await releases()).join(' ') === 'quorvane-nextrelease', 60);
    const second = await keptFiles('quorvane-nextrelease');
    const style = await page.evaluate(async () =>
        (await (await caches.open('quorvane-nextrelease')).match('page.css')).text());
    if (!style.includes('the next release'))
        fail('the next release kept the first release\'s page.css');
    ok(`a new release replaces the kept files whole (${second.length} files)`);
    await copyServer.stop();
    await page.reload();
    await waitForWindow(page, places);
    ok('the new release shows the window with the server gone');
} finally {
    await offlineBrowser.close();
    await copyServer.stop();
    rmSync(copy, {recursive: true, force: true});
}

// Without WebGL, the page says what is missing instead of failing quietly.
const withoutWebGL = await startBrowser(['--disable-3d-apis']);
try {
    const page = await withoutWebGL.newPage({viewport});
    await page.goto(server.address);
    await waitFor('the page\'s problem', async () => (await shownPart(page)).part === 'problem');
    const text = await page.textContent('#problem-text');
    if (!text.includes('WebGL'))
        fail(`without WebGL the page says: ${text}`);
    ok('without WebGL the page says so');
} finally {
    await withoutWebGL.close();
    await server.stop();
}

console.log(`${checks} passed, 0 failed`);
