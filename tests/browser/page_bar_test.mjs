// SPDX-License-Identifier: GPL-3.0-or-later
// The students' page around the window, in Debian's headless Chromium:
//
// - The bar of the window's keys as buttons: shown beside the window only
//   while the program runs (not while it loads, nor on a problem, nor once
//   it has ended), covering none of the window's controls; each button does
//   what its key does: Help shows the help as F1 does, Loupe shows and hides
//   the loupe as F2 does, Another sample asks for a code as Ctrl+N does (the
//   code typed then names the address), and the fit button gives the
//   designed size as Ctrl+0 does and fits the window again. Its names in
//   the page's language.
// - The zoom keys: Ctrl+Plus (and Ctrl+Shift+=, Ctrl+=, the keypad's),
//   Ctrl+Minus and Ctrl+0 zoom the window one step each, and the browser
//   is kept from zooming the page for them; once the program has ended, the
//   page leaves them to the browser.
// - A phone held upright: a notice (in the page's language) to turn it,
//   with the window fitted beneath it; turned, or on a large screen, none.
// - The typefaces: the page loads those that sizes.json lists.
//
// Usage: node page_bar_test.mjs SITE PROGRAM CONTROL_PLACES [SCREENSHOT_FOLDER]
// (PROGRAM is the desktop program, for a sample's answer key.)
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {
    arrowOf, centreOf, columnsOf, controlColours, controlPlaces, fail, openPage, red60Key, runProgram, samePixels,
    screenOf, screenshot, shownPart, startBrowser, startSite, waitFor, waitForWindow,
} from './browser_session.mjs';

const [site, program, placesTool, shots = null] = process.argv.slice(2);
if (!placesTool)
    fail('usage: page_bar_test.mjs SITE PROGRAM CONTROL_PLACES [SCREENSHOT_FOLDER]');
if (shots)
    mkdirSync(shots, {recursive: true});

const server = await startSite(site);
const browser = await startBrowser();
let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok: ${what}`);
}

// Where an element of the page lies, or null while it does not show.
function placeOf(page, selector) {
    return page.$eval(selector, element => {
        const {left, top, width, height} = element.getBoundingClientRect();
        return element.checkVisibility() ? {x: left, y: top, width, height} : null;
    });
}

function overlap(a, b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether a screenshot shows the window laid out at these places, before a
// prism is picked: its bench black to its edges, and the frame's grey just
// left of it. (Of two layouts, the other's bench either reaches past this
// one's edge or leaves grey inside it.)
function laidOutAt(image, at, screen) {
    const bench = at.Picture1;
    const colourAt = (x, y) => {
        const i = ((screen.y + y) * image.width + screen.x + x) * 4;
        return [image.data[i], image.data[i + 1], image.data[i + 2]];
    };
    const black = ([r, g, b]) => r === 0 && g === 0 && b === 0;
    for (let y = bench.y + 2; y < bench.y + bench.height - 2; y += 3) {
        if (black(colourAt(bench.x - 3, y)))
            return false;
        for (let x = bench.x + 2; x < bench.x + bench.width - 2; x += 3) {
            if (!black(colourAt(x, y)))
                return false;
        }
    }
    return true;
}

function waitForLayout(page, what, at, screen) {
    return waitFor(what, async () => laidOutAt(await screenshot(page), at, screen));
}

// The sample codes of a class of this size, as the teacher's handout
// numbers them.
function classCodes(program, size) {
    const folder = mkdtempSync(path.join(tmpdir(), 'quorvane-class-'));
    try {
        writeFileSync(path.join(folder, 'passphrase'), 'correct horse battery\n');
        const list = runProgram(program, ['--class', String(size), '--codes-only', '--passphrase-file',
                                          path.join(folder, 'passphrase')]);
        if (list.status !== 0)
            fail(`the class list was refused: ${list.err}`);
        return [...list.out.matchAll(/^\s*\d+\s+(\S+)$/gm)].map(match => match[1]);
    } finally {
        rmSync(folder, {recursive: true, force: true});
    }
}

function sampleInAddress(page) {
    return new URL(page.url()).searchParams.get('sample');
}

try {
    const key = red60Key(program, server.address);
    const large = {width: 1280, height: 1024};

    // While the program loads (its file held back) the bar does not show.
    const page = await openPage(browser, null, {viewport: large});
    let letTheProgramLoad;
    const held = new Promise(resolve => { letTheProgramLoad = resolve; });
    await page.route('**/quorvane.wasm', async route => {
        await held;
        await route.continue();
    });
    await page.goto(`${server.address}?sample=${key.code}&lang=en`);
    await page.waitForSelector('#loading', {state: 'visible'});
    if (await placeOf(page, '#bar') !== null)
        fail('the bar shows while the program loads');
    letTheProgramLoad();
    const screen = await screenOf(page);
    const fitted = controlPlaces(placesTool, screen.width, screen.height);
    const designed = controlPlaces(placesTool, screen.width, screen.height, 1);
    const colours = controlColours(placesTool, screen.width, screen.height);
    await waitForWindow(page, fitted);
    ok(`no bar while the program loads; the window fitted to the program's screen, ${screen.width} × ` +
       `${screen.height} at ${screen.x}, ${screen.y}`);

    // The bar beside the window: at the page's edge, over none of the
    // window's controls, with the buttons' names.
    const barPlace = await placeOf(page, '#bar');
    if (!barPlace || overlap(barPlace, screen))
        fail(`the bar at ${JSON.stringify(barPlace)} overlaps the program's screen ${JSON.stringify(screen)}`);
    const covered = Object.entries(fitted).filter(([, place]) => place.width > 0 &&
        overlap(barPlace, {...place, x: place.x + screen.x, y: place.y + screen.y}));
    if (covered.length > 0)
        fail(`the bar covers ${covered.map(([name]) => name).join(', ')}`);
    const names = ['Help', 'Loupe', 'Another sample', 'Fit to the page'];
    for (const name of names) {
        if (!await page.getByRole('button', {name, exact: true}).isVisible())
            fail(`the bar has no button named "${name}"`);
    }
    const fit = page.getByRole('button', {name: 'Fit to the page'});
    if (await fit.getAttribute('aria-pressed') !== 'true')
        fail('the fit button is not pressed while the window is fitted');
    await screenshot(page, shots, 'bar');
    ok(`the bar at ${barPlace.x}, ${barPlace.y} (${barPlace.width} × ${barPlace.height}) covers no control, ` +
       `with buttons ${names.join(', ')}`);

    // The fit button and Ctrl+0: the designed size, and fitted again; the
    // button shows which.
    const fitPressed = (pressed, after) =>
        waitFor(`the fit button ${pressed ? 'pressed' : 'let go'} after ${after}`,
                async () => await fit.getAttribute('aria-pressed') === String(pressed));
    await fit.click();
    await waitForLayout(page, 'the designed size after the fit button', designed, screen);
    await fitPressed(false, 'the fit button');
    await fit.click();
    await waitForLayout(page, 'the window fitted again after the fit button', fitted, screen);
    await fitPressed(true, 'the fit button');
    await page.keyboard.press('Control+0');
    await waitForLayout(page, 'the designed size after Ctrl+0', designed, screen);
    await fitPressed(false, 'Ctrl+0');
    await fit.click();
    await waitForLayout(page, 'the window fitted after the fit button', fitted, screen);
    ok('the fit button gives the designed size, as Ctrl+0 does, and fits the window again; it shows which');

    // The zoom keys: one step of the window's each, and the browser's own
    // zoom kept from them. A listener after the page's sees each key press.
    await page.evaluate(() => {
        window.zoomKeysSeen = [];
        window.addEventListener('keydown', event => {
            if (event.ctrlKey)
                window.zoomKeysSeen.push({key: event.key, kept: event.defaultPrevented});
        }, true);
    });
    const zoomSteps = [
        ['Control+0', 1], ['Control+Minus', 0.9], ['Control+Shift+Equal', 1], ['Control+Equal', 1.1],
        ['Control+NumpadSubtract', 1], ['Control+NumpadAdd', 1.1], ['Control+0', 1],
    ];
    for (const [keys, zoom] of zoomSteps) {
        await page.keyboard.press(keys);
        await waitForLayout(page, `the window at zoom ${zoom} after ${keys}`,
                            controlPlaces(placesTool, screen.width, screen.height, zoom), screen);
    }
    const seen = await page.evaluate(() => window.zoomKeysSeen.filter(press => !/^(Control|Shift)$/.test(press.key)));
    const browserZoom = await page.evaluate(() => [window.devicePixelRatio, window.visualViewport.scale]);
    if (seen.length !== zoomSteps.length || seen.some(press => !press.kept) || browserZoom.join() !== '1,1')
        fail(`the zoom keys as the browser saw them: ${JSON.stringify(seen)}, its zoom ${browserZoom.join(', ')}`);
    const stepsDone = zoomSteps.map(([keys, zoom]) => `${keys} ${zoom}`).join(', ');
    ok(`the zoom keys zoom the window a step each (${stepsDone}), and the browser is kept from zooming the page`);
    await fit.click();
    await waitForLayout(page, 'the window fitted after the zoom keys', fitted, screen);

    // Help: the help window shows over the bench, as F1 shows it; Escape
    // closes it. (The bench is compared: the prism list's caret blinks.)
    const helpShown = async () => {
        const image = await screenshot(page);
        return laidOutAt(image, fitted, screen) ? null : image;
    };
    const helpClosed = async () => laidOutAt(await screenshot(page), fitted, screen);
    await page.keyboard.press('F1');
    const byKey = await waitFor('the help shown by F1', helpShown);
    await page.keyboard.press('Escape');
    await waitFor('the help closed', helpClosed);
    await page.getByRole('button', {name: 'Help', exact: true}).click();
    await waitFor('the help shown by the button, as by F1',
                  async () => samePixels(await screenshot(page), byKey, fitted.Picture1));
    await screenshot(page, shots, 'help');
    await page.keyboard.press('Escape');
    await waitFor('the help closed again', helpClosed);
    ok('Help shows the help window, as F1 does');

    // Loupe: shown and hidden as F2 shows and hides it, once a prism is
    // picked (the pointer rests on the bar, away from the strip).
    const combo = fitted.Combo2;
    const underCombo = {x: combo.x, y: combo.y + combo.height, width: combo.width, height: combo.height * 2};
    const closed = await screenshot(page);
    await page.mouse.click(arrowOf(combo).x, arrowOf(combo).y);
    await waitFor('the prism list opened', async () => !samePixels(closed, await screenshot(page), underCombo));
    await page.keyboard.press('Enter');
    await waitFor('the strip after the prism pick',
                  async () => columnsOf(await screenshot(page), fitted.Picture2, colours.strip).length > 0);
    const loupeShown = async () => columnsOf(await screenshot(page), fitted.Loupe, colours.strip).length > 0;
    if (await loupeShown())
        fail('the loupe shows before any button or key');
    const loupe = page.getByRole('button', {name: 'Loupe', exact: true});
    await loupe.click();
    await waitFor('the loupe shown by the button', loupeShown);
    await screenshot(page, shots, 'loupe');
    await page.keyboard.press('F2');
    await waitFor('the loupe hidden by F2 after the button', async () => !await loupeShown());
    await page.keyboard.press('F2');
    await waitFor('the loupe shown by F2', loupeShown);
    await loupe.click();
    await waitFor('the loupe hidden by the button after F2', async () => !await loupeShown());
    ok('Loupe shows and hides the loupe, as F2 does, the two taking turns');

    // Another sample: the code asked for, as Ctrl+N asks, names the address.
    // (The second student's, as the teacher's handout gives it.)
    const another = classCodes(program, 2)[1];
    if (another === key.code)
        fail(`the second student's sample is ${another} too: the test shows nothing`);
    // The dialog opens in the middle of the window, where the field takes
    // the keys.
    const middle = {x: Math.round(screen.width / 2) - 100, y: Math.round(screen.height / 2) - 30,
                    width: 200, height: 60};
    const askedForACode = async open => {
        const shut = await screenshot(page);
        await open();
        await waitFor('the dialog for a code', async () => !samePixels(shut, await screenshot(page), middle));
    };
    await askedForACode(() => page.getByRole('button', {name: 'Another sample', exact: true}).click());
    await page.keyboard.type(another);
    await page.keyboard.press('Enter');
    await waitFor(`the address naming ${another} after the button`, () => sampleInAddress(page) === another);
    await askedForACode(() => page.keyboard.press('Control+n'));
    await page.keyboard.type(key.code);
    await page.keyboard.press('Enter');
    await waitFor(`the address naming ${key.code} after Ctrl+N`, () => sampleInAddress(page) === key.code);
    ok(`Another sample asks for a code as Ctrl+N does: ${another}, then ${key.code}, named in the address`);

    // Ended: no bar, and the zoom keys are the browser's again.
    await page.mouse.click(centreOf(fitted.Command2).x, centreOf(fitted.Command2).y);
    await page.waitForSelector('#ended', {state: 'visible', timeout: 10000});
    if (await placeOf(page, '#bar') !== null)
        fail('the bar shows once the program has ended');
    const keptAfterTheEnd = await page.evaluate(() => {
        const press = new KeyboardEvent('keydown', {key: '=', code: 'Equal', ctrlKey: true, bubbles: true,
                                                     cancelable: true});
        document.body.dispatchEvent(press);
        return press.defaultPrevented;
    });
    if (keptAfterTheEnd)
        fail('the page keeps Ctrl+= from the browser once the program has ended');
    ok('once the program has ended the bar is gone and the zoom keys are the browser\'s');
    await page.close();

    // A problem (a code refused): no bar.
    const refused = await openPage(browser, `${server.address}?sample=222-223&lang=en`, {viewport: large});
    await waitFor('the page\'s problem', async () => (await shownPart(refused)).part === 'problem', 60);
    if (await placeOf(refused, '#bar') !== null)
        fail('the bar shows beside the page\'s problem');
    ok('no bar beside a problem');
    await refused.close();

    // A phone held upright: the notice to turn it, in the page's language,
    // between the window, fitted to what is left, and the bar; turned on
    // its side, or on a large screen, none. German, so that the texts are
    // the page's translated ones.
    const phone = await openPage(browser, `${server.address}?sample=${key.code}&lang=de`,
                                 {viewport: {width: 390, height: 844}, hasTouch: true});
    const german = await phone.evaluate(() => {
        const texts = quorvanePageTexts.de.StudentPage;
        return {notice: texts['Turn the phone on its side: the window shows larger across.'], help: texts.Help};
    });
    const upright = async () => {
        await phone.waitForSelector('#turn-notice', {state: 'visible', timeout: 60000});
        const phoneScreen = await screenOf(phone);
        await waitForWindow(phone, controlPlaces(placesTool, phoneScreen.width, phoneScreen.height));
        const [notice, phoneBar] = [await placeOf(phone, '#turn-notice'), await placeOf(phone, '#bar')];
        if (overlap(notice, phoneScreen) || overlap(notice, phoneBar) || overlap(phoneBar, phoneScreen))
            fail(`the window ${JSON.stringify(phoneScreen)}, the notice ${JSON.stringify(notice)} and the bar ` +
                 `${JSON.stringify(phoneBar)} overlap`);
        return phoneScreen;
    };
    const noNotice = async size => {
        await phone.setViewportSize(size);
        const turned = await waitFor(`the program's screen in a page of ${size.width} × ${size.height}`, async () => {
            const at = await screenOf(phone);
            return at.width > 390 ? at : null;
        });
        await waitForWindow(phone, controlPlaces(placesTool, turned.width, turned.height));
        if (await placeOf(phone, '#turn-notice') !== null)
            fail(`a page of ${size.width} × ${size.height} says to turn the phone`);
        return turned;
    };
    const phoneScreen = await upright();
    const notice = (await phone.textContent('#turn-notice')).trim();
    const helpName = await phone.$eval('#bar-help', button => button.textContent.trim());
    if (!german.notice || notice !== german.notice || helpName !== german.help)
        fail(`the German page's notice says "${notice}" and its help button "${helpName}"`);
    await screenshot(phone, shots, 'phone-upright');
    ok(`390 × 844: "${notice}" under the window, fitted to ${phoneScreen.width} × ${phoneScreen.height}`);
    const sideways = await noNotice({width: 844, height: 390});
    const sidewaysBar = await placeOf(phone, '#bar');
    if (sidewaysBar.x < sideways.width)
        fail(`on its side the bar is at ${JSON.stringify(sidewaysBar)}, not right of the window`);
    await screenshot(phone, shots, 'phone-sideways');
    await noNotice(large);
    await phone.setViewportSize({width: 390, height: 844});
    await upright();
    ok(`844 × 390 (the bar at the right of the window, ${sideways.width} × ${sideways.height}) and ` +
       '1280 × 1024: no notice; upright again, the notice again');
    await phone.close();

    // The typefaces that sizes.json lists: an English page loads the ones
    // for every page and no other; where sizes.json lists the Chinese one
    // for every page and none for Hindi, a Hindi page loads the Chinese one
    // and no Devanagari.
    const files = JSON.parse(readFileSync(path.join(site, 'sizes.json'), 'utf8'));
    const typefacesLoaded = loaded => loaded.filter(file => file.startsWith('/fonts/')).map(file => file.slice(1))
        .sort();
    const english = await openPage(browser, `${server.address}?sample=${key.code}&lang=en`, {viewport: large});
    await waitForWindow(english, fitted);
    if (typefacesLoaded(english.fetched).join() !== [...files.typefaces].sort().join())
        fail(`an English page loaded ${typefacesLoaded(english.fetched).join(', ')}`);
    await english.close();
    const listed = await openPage(browser, null, {viewport: large});
    const chinese = files.typefacesByLanguage.zh[0];
    await listed.route('**/sizes.json', route => route.fulfill({
        json: {...files, typefaces: [...files.typefaces, chinese], typefacesByLanguage: {}},
    }));
    await listed.goto(`${server.address}?sample=${key.code}&lang=hi`);
    await waitForWindow(listed, fitted);
    if (typefacesLoaded(listed.fetched).join() !== [...files.typefaces, chinese].sort().join())
        fail(`a Hindi page with the Chinese typeface listed for every page loaded ${listed.fetched.join(' ')}`);
    await listed.close();
    ok(`the page loads the typefaces that sizes.json lists: ${files.typefaces.join(', ')}; and ${chinese} ` +
       'where it is listed for every page');
} finally {
    await browser.close();
    await server.stop();
}

console.log(`${checks} passed, 0 failed`);
