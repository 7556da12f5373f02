// SPDX-License-Identifier: GPL-3.0-or-later
// The students' page in one engine (Debian's Chromium, Firefox ESR or
// WebKitGTK), driven with real clicks and key presses: a sample's link from
// its answer key shows the window fitted to the page, the address keeps the
// sample once the program runs, and the student's measurement (the 60
// degree prism, the RED line, the prism turned to the key's position) puts
// the mark at the key's minimum, read off a screenshot.
//
// Chromium runs headless; Firefox (whose headless mode has no WebGL) and
// WebKitGTK (which has none) show on an Xvfb display of the test's own.
// browser_test.mjs tests the rest of the page in Chromium.
//
// Usage: node student_test.mjs SITE PROGRAM CONTROL_PLACES ENGINE [SCREENSHOT_FOLDER]
import {mkdirSync} from 'node:fs';
import path from 'node:path';

import {setPageSize, startEngine, startXvfb} from './engines.mjs';
import {
    controlPlaces, fail, measureRed60, red60Key, screenOf, startSite, waitFor, waitForWindow,
} from './browser_session.mjs';

const [site, program, placesTool, engine, shotsRoot = null] = process.argv.slice(2);
if (!engine)
    fail('usage: student_test.mjs SITE PROGRAM CONTROL_PLACES ENGINE [SCREENSHOT_FOLDER]');
const shots = shotsRoot && path.join(shotsRoot, engine);
if (shots)
    mkdirSync(shots, {recursive: true});

const size = {width: 1280, height: 1024};

let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok (${engine}): ${what}`);
}

const server = await startSite(site);
const xvfb = engine === 'chromium' ? null : await startXvfb();
const browser = await startEngine(engine, xvfb && xvfb.display);
try {
    const page = await browser.newPage();
    await setPageSize(page, size);

    // WebGL first: without it the page shows its notice, not the window.
    const key = red60Key(program, server.address);
    await page.goto(key.link);
    const webGL = await page.evaluate(() => {
        const probe = document.createElement('canvas');
        const context = probe.getContext('webgl2') || probe.getContext('webgl');
        return context ? context.getParameter(context.VERSION) : null;
    });
    if (!webGL)
        fail('this engine offers no WebGL here');
    ok(`WebGL: ${webGL}`);

    // The window fitted to the page (to what the page's bar of buttons
    // leaves of it): its title where the fitted layout puts it, which the
    // designed size does not.
    const screen = await screenOf(page);
    const places = controlPlaces(placesTool, screen.width, screen.height);
    const designed = controlPlaces(placesTool, screen.width, screen.height, 1);
    if (places.Label1.width <= designed.Label1.width)
        fail('the fitted layout is the designed one at this page size: the test shows nothing');
    await waitForWindow(page, places);
    ok(`the sample's link shows the window, fitted to the page (title at ${places.Label1.x}, ${places.Label1.y})`);

    const search = await waitFor('the address naming the sample', async () => {
        const address = new URL(await page.url());
        return address.searchParams.get('sample') === key.code ? address.search : null;
    });
    ok(`the address keeps the sample: ${search}`);

    const {columns, expected} = await measureRed60(page, placesTool, screen, places, key, shots);
    ok(`RED mark at strip columns ${columns.join(' ')}, the key's minimum at ${expected.toFixed(2)}`);
    await page.close();
} finally {
    await browser.close();
    await server.stop();
    if (xvfb)
        xvfb.stop();
}

console.log(`${checks} passed, 0 failed`);
