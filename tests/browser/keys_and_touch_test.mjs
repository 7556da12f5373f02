// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and a touch screen in the students' page, in Debian's
// headless Chromium, as on the desktop. The scroll bar's position is read
// off screenshots from its thumb, the picks from the strip's mark.
//
// - The keyboard after picks with the mouse: a line picked again from its
//   opened list leaves the keyboard on the scroll bar, so that Right turns
//   the prism, M and F2 show and hide the loupe, F1 shows the help, and
//   once the help is closed Right turns the prism again.
// - Taps alone: both lists opened and picked from; a tap on either arrow
//   and on the page area either side of the thumb turns the prism a step;
//   the thumb dragged moves on screen but turns the prism only when let go.
// - A touch that the browser takes back: a press held on the arrow, then
//   cancelled, stops turning the prism, and the taps after it work as
//   before: the next tap on the arrow turns the prism a step, a tap opens
//   the line list and another picks from it.
//
// Usage: node keys_and_touch_test.mjs SITE CONTROL_PLACES [SCREENSHOT_FOLDER]
import {mkdirSync} from 'node:fs';

import {
    arrowOf, columnsOf, controlColours, controlPlaces, fail, openPage, pixelsOf, samePixels, screenOf, screenshot,
    startBrowser, startSite, waitFor, waitForWindow,
} from './browser_session.mjs';

const [site, placesTool, shots = null] = process.argv.slice(2);
if (!placesTool)
    fail('usage: keys_and_touch_test.mjs SITE CONTROL_PLACES [SCREENSHOT_FOLDER]');
if (shots)
    mkdirSync(shots, {recursive: true});

const viewport = {width: 1280, height: 1024};
const server = await startSite(site);
const browser = await startBrowser();
const address = `${server.address}?sample=RMD-H6M&lang=en`;

// The program's screen in a page of the test's size (what the page's bar of
// buttons leaves of it), and the window's places fitted to it.
const screen = await openPage(browser, address, {viewport}).then(async page => {
    try {
        return await screenOf(page);
    } finally {
        await page.close();
    }
});
const places = controlPlaces(placesTool, screen.width, screen.height);
const colours = controlColours(placesTool, screen.width, screen.height);
const bar = places.HScroll1;
const lastPosition = 120; // the scroll bar's range is 0 to 120

async function openWindow(options = {}) {
    const page = await openPage(browser, address, {viewport, ...options});
    await waitForWindow(page, places);
    return page;
}

let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok: ${what}`);
}

// The scroll bar's thumb as drawn on its middle row: the columns between
// the two square arrow buttons whose colour is not the groove's (the row's
// commonest). Gives its left and right columns in the page, the position
// it shows and the width of a step.
function thumbOf(image) {
    const row = [...pixelsOf(image, {x: bar.x, y: bar.y + Math.floor(bar.height / 2), width: bar.width, height: 1})]
        .slice(bar.height, bar.width - bar.height);
    const counts = new Map();
    for (const {colour} of row)
        counts.set(colour, (counts.get(colour) || 0) + 1);
    const groove = [...counts].sort((a, b) => b[1] - a[1])[0][0];
    const columns = row.filter(pixel => pixel.colour !== groove).map(pixel => bar.x + pixel.column);
    if (columns.length === 0)
        fail('no thumb on the scroll bar');
    const [left, right] = [columns[0], columns[columns.length - 1]];
    const step = (bar.width - 2 * bar.height - (right - left + 1)) / lastPosition;
    return {left, right, position: Math.round((left - bar.x - bar.height) / step), step};
}

const scrollPosition = image => thumbOf(image).position;

// Where a tap turns the prism a step (the arrows at the bar's ends, the
// page area half way between the thumb and either arrow), or the thumb's
// middle.
function barPoint(where, thumb) {
    const y = bar.y + Math.floor(bar.height / 2);
    const x = {
        'left arrow': bar.x + bar.height / 2,
        'right arrow': bar.x + bar.width - bar.height / 2,
        'page area left': (bar.x + bar.height + thumb.left) / 2,
        'page area right': (thumb.right + bar.x + bar.width - bar.height) / 2,
        'thumb': (thumb.left + thumb.right) / 2,
    }[where];
    return {x: Math.round(x), y};
}

// An opened list's entry (0 the first), under its box: each entry is about
// two thirds of the box's height.
function entryOf(combo, index) {
    return {x: combo.x + 20, y: combo.y + combo.height + Math.round((index + 0.5) * combo.height * 0.64)};
}

// The strip's mark in this line's colour (on the scale or, off it, its arrow).
function markShows(image, line) {
    return columnsOf(image, places.Picture2, colours[line]).length > 0;
}

async function waitForPosition(page, position, what) {
    let shown = null;
    return waitFor(`${what}: the scroll bar at ${position}`, async () => {
        const image = await screenshot(page);
        shown = scrollPosition(image);
        return shown === position ? image : null;
    }).catch(error => fail(`${error.message} (it is at ${shown})`));
}

// Picks an entry from a list as the student does, with PRESS (a click or a
// tap at a point): its arrow opens it, the entry picks; waits until the
// list has closed (what it covered shows again) and the strip shows the
// mark of LINE.
async function pickFromList(page, press, combo, index, line) {
    const under = {x: combo.x, y: combo.y + combo.height, width: combo.width, height: combo.height};
    const closed = await screenshot(page);
    await press(arrowOf(combo));
    const open = await waitFor('the list opened', async () => {
        const image = await screenshot(page);
        return samePixels(closed, image, under) ? null : image;
    });
    await press(entryOf(combo, index));
    return waitFor(`the list closed and the ${line} mark after the pick`, async () => {
        const image = await screenshot(page);
        return markShows(image, line) && !samePixels(open, image, under) ? image : null;
    });
}

try {
    // The keyboard after picks with the mouse.
    {
        const page = await openWindow();
        const click = async point => page.mouse.click(point.x, point.y);
        await pickFromList(page, click, places.Combo2, 0, 'RED');
        await pickFromList(page, click, places.Combo1, 0, 'RED');
        await page.keyboard.press('ArrowRight');
        await waitForPosition(page, 61, 'Right after the first picks');
        await pickFromList(page, click, places.Combo1, 1, 'YELLOW');
        const repicked = await screenshot(page);
        await page.keyboard.press('ArrowRight');
        const turned = await waitForPosition(page, 62, 'Right after the line picked again with the mouse');
        if (samePixels(repicked, turned, places.Picture1))
            fail('the scroll bar moved but the prism did not turn');
        ok('after a line picked again with the mouse, Right turns the prism');

        // M shows the loupe over the bench, F2 hides it; F1 covers the
        // window with the help, Escape closes it.
        const loupe = places.Loupe;
        await page.keyboard.press('m');
        await waitFor('the loupe shown by M', async () => !samePixels(turned, await screenshot(page), loupe));
        await page.keyboard.press('F2');
        await waitFor('the loupe hidden by F2', async () => samePixels(turned, await screenshot(page), loupe));
        ok('M shows the loupe and F2 hides it');
        await page.keyboard.press('F1');
        await waitFor('the help shown by F1',
                      async () => !samePixels(turned, await screenshot(page, shots, 'help'), places.Picture1));
        await page.keyboard.press('Escape');
        await waitFor('the help closed by Escape',
                      async () => samePixels(turned, await screenshot(page), places.Picture1));
        await page.keyboard.press('ArrowRight');
        await waitForPosition(page, 63, 'Right after the help closed');
        ok('F1 shows the help; once it is closed, Right turns the prism');
        await page.close();
    }

    // Taps alone, on a touch screen.
    const page = await openWindow({hasTouch: true});
    const tap = async point => page.touchscreen.tap(point.x, point.y);
    const touch = await page.context().newCDPSession(page);
    // One finger, numbered 0 as the browser numbers a first finger.
    const finger = (type, point) => touch.send('Input.dispatchTouchEvent',
                                               {type, touchPoints: point ? [{...point, id: 0}] : []});
    await pickFromList(page, tap, places.Combo2, 0, 'RED');
    await pickFromList(page, tap, places.Combo1, 1, 'YELLOW');
    ok('taps open the prism list and pick a prism, and open the line list and pick YELLOW');

    const steps = [['right arrow', +1], ['left arrow', -1], ['page area right', +1], ['page area left', -1]];
    for (const [where, step] of steps) {
        const thumb = thumbOf(await screenshot(page));
        await tap(barPoint(where, thumb));
        await waitForPosition(page, thumb.position + step, `a tap on the ${where} at ${thumb.position}`);
    }
    ok(`a tap turns the prism a step: ${steps.map(([where, step]) => `${where} ${step > 0 ? '+' : ''}${step}`).join(', ')}`);

    // The thumb dragged ten steps to the right: drawn there while held, the
    // prism turned only once it is let go.
    const held = await screenshot(page);
    const thumb = thumbOf(held);
    const start = thumb.position;
    const from = barPoint('thumb', thumb);
    await finger('touchStart', from);
    for (let i = 1; i <= 5; ++i)
        await finger('touchMove', {x: Math.round(from.x + 10 * thumb.step * i / 5), y: from.y});
    const dragged = await waitForPosition(page, start + 10, 'the thumb dragged ten steps');
    if (!samePixels(held, dragged, places.Picture1))
        fail('the prism turned while the thumb was held');
    await finger('touchEnd');
    await waitFor('the prism turned once the thumb is let go',
                  async () => !samePixels(dragged, await screenshot(page), places.Picture1));
    if (scrollPosition(await screenshot(page)) !== start + 10)
        fail('the thumb let go did not stay where it was dragged');
    ok(`the thumb dragged from ${start} to ${start + 10} turns the prism when let go, not before`);

    // A press held on the right arrow (the scroll bar repeats its step)
    // that the browser takes back.
    const pressed = thumbOf(await screenshot(page));
    await finger('touchStart', barPoint('right arrow', pressed));
    await waitFor('the held arrow repeating its step',
                  async () => scrollPosition(await screenshot(page)) >= pressed.position + 2);
    await finger('touchCancel');
    let previous = null;
    const stopped = await waitFor('the prism at rest after the cancel', async () => {
        const thumb = thumbOf(await screenshot(page));
        const same = previous !== null && thumb.position === previous.position;
        previous = thumb;
        return same ? thumb : null;
    });
    const rest = stopped.position;
    if (rest >= lastPosition)
        fail('the cancelled press went on turning the prism to the end of the scroll bar');
    await tap(barPoint('right arrow', stopped));
    await waitForPosition(page, rest + 1, 'the first tap on the arrow after the cancel');
    await pickFromList(page, tap, places.Combo1, 2, 'GREEN');
    await screenshot(page, shots, 'after-cancel');
    ok(`a cancelled press stops at ${rest}; the next tap turns the prism a step and taps pick GREEN`);
    await page.close();
} finally {
    await browser.close();
    await server.stop();
}

console.log(`${checks} passed, 0 failed`);
