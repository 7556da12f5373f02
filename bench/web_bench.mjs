// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the browser build in Debian's headless Chromium on this machine,
// and writes the figures as JSON for report.py:
// - the site's transfer size: every file an English page loads, compressed
//   with gzip -9 as a web server would send it;
// - the time from navigation to the window's first frame (the title's text
//   on the screen), over several loads;
// - the program's own file, quorvane.wasm, as it is and gzipped;
// - a scroll step: the main thread's work from the arrow key to the repaint
//   of the next frame (the key's handlers, the timers they start and the
//   animation frames that draw), at the designed size (Ctrl+0) and fitted
//   to the page, as the page starts it.
//
// Usage: node web_bench.mjs SITE CONTROL_PLACES OUTPUT.json [LOADS] [STEPS]
import {readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {
    arrowOf, centreOf, controlPlaces, darkPixels, screenOf, screenshot, startBrowser, startSite, waitFor,
    waitForWindow,
} from '../tests/browser/browser_session.mjs';

const [site, placesTool, output, loads = '9', steps = '40'] = process.argv.slice(2);
const viewport = {width: 1280, height: 1024};
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Adds up the main thread's work in key handlers, timers and animation
// frames, from the page's first script on.
function countMainThreadWork() {
    window.quorvaneWork = 0;
    const timed = callback => function (...args) {
        const start = performance.now();
        try {
            return callback.apply(this, args);
        } finally {
            window.quorvaneWork += performance.now() - start;
        }
    };
    const requestFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = callback => requestFrame(timed(callback));
    const setTimer = window.setTimeout.bind(window);
    window.setTimeout = (callback, ...rest) =>
        setTimer(typeof callback === 'function' ? timed(callback) : callback, ...rest);
    const listen = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type, listener, options) {
        const counted = /^key/.test(type) && typeof listener === 'function' ? timed(listener) : listener;
        return listen.call(this, type, counted, options);
    };
}

const server = await startSite(site);
const browser = await startBrowser();
try {
    // The window's places in the program's screen, which the page's bar of
    // buttons leaves of a page of this size.
    const screenPage = await browser.newPage({viewport});
    await screenPage.goto(`${server.address}?lang=en`);
    const screen = await screenOf(screenPage);
    await screenPage.close();
    const places = controlPlaces(placesTool, screen.width, screen.height);
    const designedPlaces = controlPlaces(placesTool, screen.width, screen.height, 1);

    const files = new Set();
    const firstFrames = [];
    for (let i = 0; i < Number(loads); ++i) {
        const page = await browser.newPage({viewport});
        page.on('request', request => files.add(new URL(request.url()).pathname));
        const start = Date.now();
        await page.goto(`${server.address}?sample=K7Q-2M3&lang=en`, {waitUntil: 'commit'});
        await waitForWindow(page, places);
        firstFrames.push(Date.now() - start);
        await page.close();
    }

    let transferred = 0;
    let unpacked = 0;
    for (const file of files) {
        const bytes = readFileSync(path.join(site, file.endsWith('/') ? file + 'index.html' : file));
        unpacked += bytes.length;
        transferred += gzipSync(bytes, {level: 9}).length;
    }

    // Steps at a zoom: the page as it starts (fitted), or at the designed
    // size after Ctrl+0.
    async function stepTimes(designed) {
        const at = designed ? designedPlaces : places;
        const page = await browser.newPage({viewport});
        await page.addInitScript(countMainThreadWork);
        await page.goto(`${server.address}?sample=K7Q-2M3&lang=en`);
        await waitForWindow(page, places);
        if (designed) {
            await page.keyboard.press('Control+0');
            await waitFor('the designed size after Ctrl+0',
                          async () => darkPixels(await screenshot(page), designedPlaces.Label1) > 50, 60);
        }
        await page.mouse.click(arrowOf(at.Combo2).x, arrowOf(at.Combo2).y);
        await page.keyboard.press('Enter');
        await page.waitForTimeout(300);
        await page.mouse.click(centreOf(at.Command1).x, centreOf(at.Command1).y);
        await page.waitForTimeout(500);
        const times = [];
        for (let i = 0; i < Number(steps); ++i) {
            await page.evaluate(() => { window.quorvaneWork = 0; });
            await page.keyboard.press('ArrowRight');
            // Three frames and a pause: the step's repaint is on the screen.
            await page.evaluate(() => new Promise(resolve => {
                let frames = 3;
                const next = () => (--frames > 0 ? requestAnimationFrame(next) : setTimeout(resolve, 20));
                requestAnimationFrame(next);
            }));
            times.push(await page.evaluate(() => window.quorvaneWork));
        }
        await page.close();
        return times;
    }
    const designedSteps = await stepTimes(true);
    const fittedSteps = await stepTimes(false);
    const wasm = readFileSync(path.join(site, 'quorvane.wasm'));

    const figures = {
        transfer_bytes: transferred,
        unpacked_bytes: unpacked,
        files: [...files].sort(),
        first_frame_ms: firstFrames,
        first_frame_median_ms: median(firstFrames),
        wasm_bytes: wasm.length,
        wasm_gzip_bytes: gzipSync(wasm, {level: 9}).length,
        scroll_step_us: designedSteps.map(ms => ms * 1000),
        scroll_step_median_us: median(designedSteps) * 1000,
        scroll_step_fit_us: fittedSteps.map(ms => ms * 1000),
        scroll_step_fit_median_us: median(fittedSteps) * 1000,
    };
    writeFileSync(output, JSON.stringify(figures, null, 2));
    console.log(`site ${(transferred / 1e6).toFixed(2)} MB gzipped (${(unpacked / 1e6).toFixed(2)} MB), ` +
                `first frame ${figures.first_frame_median_ms} ms, scroll step ${figures.scroll_step_median_us.toFixed(0)} µs ` +
                `(fitted ${figures.scroll_step_fit_median_us.toFixed(0)} µs)`);
} finally {
    await browser.close();
    await server.stop();
}
