// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page in a real browser (Debian's Chromium or Firefox ESR),
// against the desktop program's command line:
//
// - For a few passphrases, class sizes, addresses, names and languages,
//   every file the page offers (the handout, the text and CSV keys, the
//   GIFT questions, the QTI package) is the command line's, byte for byte,
//   under a clear name, and so is the key of one code typed in; a code of
//   no student of the class, or no code at all, is refused in the command
//   line's words.
// - The handout printed to PDF on A4 and on US Letter: each slip's QR code,
//   read back with zbar, is its student's link in the CSV key, eight slips
//   to a sheet. The key as the page prints it: no student's block split
//   across two sheets.
// - The QTI package, read with Python's zip and XML readers: an item per
//   student, its answer and ranges those of the CSV key's row.
// - Every request the page makes is recorded: its own files while it loads,
//   none afterwards; with the server gone once it has loaded, the page still
//   makes a class. The passphrase is cleared from its field and never lands
//   in storage, a cookie, the address or the console.
// - Mistyped fields are refused with the command line's reasons, and
//   nothing is made.
// - The form's labels, the show toggle and the progress shown while the
//   class is made.
//
// Usage: node teacher_test.mjs SITE PROGRAM ENGINE [ARTEFACT_FOLDER]
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {startEngine} from './engines.mjs';
import {fail, here, startSite} from './browser_session.mjs';

const [siteFolder, program, engine, artefacts = null] = process.argv.slice(2);
if (!engine)
    fail('usage: teacher_test.mjs SITE PROGRAM ENGINE [ARTEFACT_FOLDER]');
const work = mkdtempSync(path.join(tmpdir(), 'quorvane-teacher-'));
if (artefacts)
    mkdirSync(artefacts, {recursive: true});

let checks = 0;
function ok(what) {
    ++checks;
    console.log(`ok: ${what}`);
}

// The command line in a language, with the passphrase in a file; its
// status, output as bytes, and error output.
function commandLine(args, language, passphrase) {
    const file = path.join(work, 'passphrase');
    writeFileSync(file, `${passphrase}\n`);
    const locale = language === 'en' ? 'C.UTF-8' : `${language}.UTF-8`;
    const env = {...process.env, LANG: locale, LC_ALL: locale, LANGUAGE: language};
    delete env.DISPLAY;
    try {
        const out = execFileSync(program, [...args, '--passphrase-file', file], {env, stdio: ['ignore', 'pipe', 'pipe']});
        return {status: 0, out, err: ''};
    } catch (error) {
        return {status: error.status, out: error.stdout, err: error.stderr.toString()};
    } finally {
        rmSync(file, {force: true});
    }
}

// The command line's reason, as the page shows it: without the program's
// name and the option it belongs to, its first letter a capital.
function reasonOf(refused) {
    const reason = refused.err.split('\n')[0].replace(/^quorvane: /, '').replace(/^--class: /, '');
    return reason.charAt(0).toUpperCase() + reason.slice(1);
}

// A page of the site, loaded to its end, that records every request it
// makes and everything it writes on the console.
async function openPage(browser, address) {
    const page = await browser.newPage();
    page.requested = [];
    page.console = [];
    page.on('request', request => page.requested.push(request.url()));
    page.on('console', message => page.console.push(message.text()));
    page.on('pageerror', error => page.console.push(String(error)));
    await page.goto(address, {waitUntil: 'networkidle0'});
    return page;
}

// Waits until the function, run in the page, gives something; gives that.
// (Polled from here: puppeteer's own waiting stalls in Firefox once the
// page has printed.)
async function waitInPage(page, test, argument, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const value = await page.evaluate(test, argument);
        if (value)
            return value;
        if (Date.now() > deadline)
            fail(`waited ${seconds} s in vain for ${test}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

async function setField(page, id, value) {
    await page.$eval(`#${id}`, field => {
        field.value = '';
    });
    if (value)
        await page.type(`#${id}`, value);
}

// What the page offers for download: the file's name and its bytes.
async function offered(page, id) {
    const {name, bytes} = await page.$eval(`#${id}`, async link => {
        if (!link.href)
            return {name: '', bytes: []};
        const contents = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
        return {name: link.download, bytes: Array.from(contents)};
    });
    return {name, bytes: Buffer.from(bytes)};
}

function sameBytes(what, shown, expected) {
    if (!shown.equals(expected)) {
        if (artefacts) {
            writeFileSync(path.join(artefacts, `${what}.page`), shown);
            writeFileSync(path.join(artefacts, `${what}.command-line`), expected);
        }
        fail(`${what}: the page's ${shown.length} bytes are not the command line's ${expected.length}`);
    }
}

// The requests after loading, other than the page's own downloads from its
// memory.
function requestsSince(page, count) {
    return page.requested.slice(count).filter(url => !/^(blob|data):/.test(url));
}

// The index error of a reading some minutes of arc off, rounded up to six
// decimals, as the key's questions grade it.
function tolerance(apex, deviation, minutes) {
    const index = d => Math.sin((apex + d) / 2 * Math.PI / 180) / Math.sin(apex / 2 * Math.PI / 180);
    return Math.ceil(1e6 * Math.max(Math.abs(index(deviation + minutes / 60) - index(deviation)),
                                    Math.abs(index(deviation - minutes / 60) - index(deviation)))) / 1e6;
}

// A document printed to PDF on a paper size, kept with the artefacts too:
// the PDF file's path.
async function printed(browser, html, paper, name) {
    const page = await browser.newPage();
    await page.setContent(html, {waitUntil: 'load'});
    const pdf = path.join(work, `${name}.pdf`);
    writeFileSync(pdf, await page.pdf({format: paper}));
    await page.close();
    if (artefacts)
        writeFileSync(path.join(artefacts, `${name}.pdf`), readFileSync(pdf));
    return pdf;
}

// A document printed to PDF on a paper size: the text of each sheet.
async function printedPages(browser, html, paper, name) {
    const pdf = await printed(browser, html, paper, name);
    return execFileSync('pdftotext', ['-layout', pdf, '-'], {encoding: 'utf8'}).split('\f').filter(s => s.trim());
}

// The handout printed to PDF on a paper size, and each slip's QR code read
// with zbar at a printer's 300 dots per inch, on its own as a tablet's
// camera reads it (zbar reading a whole sheet of eight at once now and then
// pairs the corner squares of two codes and misses one): for each slip, its
// student's number and the links read, and the pages.
async function printedSlips(browser, handout, paper, name) {
    const pdf = await printed(browser, handout.toString('utf8'), paper, name);
    // Where each slip's "Student N" stands, in points from the sheet's top
    // left. The slip's QR code is the 30 mm square at its right, level with
    // that line; the crop takes it with 3 mm of ground around it and none of
    // the next slip.
    const words = execFileSync('pdftotext', ['-bbox', pdf, '-'], {encoding: 'utf8'});
    const pages = words.split('<page ').slice(1);
    const mm = 72 / 25.4;
    const dotsPerPoint = 300 / 72;
    const slips = [];
    pages.forEach((sheet, i) => {
        const student = /<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Student<\/word>\s*<word[^>]*>(\d+)<\/word>/g;
        for (const [, x, y, number] of sheet.matchAll(student)) {
            const crop = [Number(x) + 51 * mm, Number(y) - 3 * mm, 36 * mm, 36 * mm]
                             .map(points => String(Math.round(points * dotsPerPoint)));
            const image = path.join(work, `${name}-slip-${number}`);
            execFileSync('pdftoppm', ['-f', String(i + 1), '-l', String(i + 1), '-r', '300', '-png', '-singlefile',
                                      '-x', crop[0], '-y', crop[1], '-W', crop[2], '-H', crop[3], pdf, image]);
            let read = '';
            try {
                read = execFileSync('zbarimg', ['--raw', '--quiet', '--nodbus', `${image}.png`], {encoding: 'utf8'});
            } catch (error) {
                // zbarimg ends with status 4 when it finds no code.
                if (error.status !== 4)
                    throw error;
            }
            slips.push({student: number, links: read.trim().split('\n').filter(Boolean)});
        }
    });
    return {slips, pages: pages.length};
}

const cases = [
    // The page's own site as the students' address, as it fills it in.
    {name: 'english', language: 'en', passphrase: 'correct horse battery', students: 30, site: null, className: ''},
    {name: 'german', language: 'de', passphrase: 'Ünïcödé-Passphrase ✓ 2B', students: 9,
     site: 'https://school.example/lab one/?lang=de', className: ' Physik 2B/A & <Gruppe> {1} '},
    // No address: the codes alone, no links and no QR codes.
    {name: 'hindi', language: 'hi', passphrase: 'प्रिज़्म प्रयोगशाला कक्षा', students: 1, site: '', className: ''},
];

const browser = await startEngine(engine);
try {
    for (const test of cases) {
        const server = await startSite(siteFolder);
        const page = await openPage(browser, `${server.address}teacher.html?lang=${test.language}`);
        const loaded = page.requested.length;
        const origin = new URL(server.address).origin;
        const elsewhere = page.requested.filter(url => new URL(url).origin !== origin);
        if (elsewhere.length)
            fail(`${test.name}: the page asked for files of another site: ${elsewhere.join(' ')}`);
        // Once loaded, the page needs its server no more.
        if (test.name === 'german')
            await server.stop();

        await setField(page, 'passphrase', test.passphrase);
        await setField(page, 'students', String(test.students));
        if (test.site !== null)
            await setField(page, 'site', test.site);
        await setField(page, 'class-name', test.className);
        const siteShown = await page.$eval('#site', field => field.value);
        // What the page says while it works.
        await page.evaluate(() => {
            window.progressShown = [];
            new MutationObserver(() => window.progressShown.push(document.getElementById('progress-text').textContent))
                .observe(document.getElementById('progress-text'), {childList: true, characterData: true, subtree: true});
        });
        await page.click('#make');
        await page.waitForSelector('#results:not([hidden])', {timeout: 180000});
        if (await page.$eval('#passphrase', field => field.value) !== '')
            fail(`${test.name}: the passphrase stayed in its field`);
        const progress = await page.evaluate(() => window.progressShown);
        if (!progress.some(text => /\d+\D+\d+/.test(text)) || progress.length < 2)
            fail(`${test.name}: no progress was shown while the class was made: ${JSON.stringify(progress)}`);

        const address = siteShown.trim();
        const common = ['--class', String(test.students), ...(address ? ['--site', address] : []),
                        ...(test.className ? ['--class-name', test.className] : [])];
        const made = cmdFormat => {
            const result = commandLine([...common, ...cmdFormat], test.language, test.passphrase);
            if (result.status !== 0)
                fail(`${test.name}: the command line refused ${cmdFormat}: ${result.err}`);
            return result.out;
        };
        const files = {
            'handout-file': [['--handout'], 'handout.html'],
            'key-file': [[], 'key.txt'],
            'csv-file': [['--csv'], 'key.csv'],
            'gift-file': [['--gift'], 'moodle-gift.txt'],
            'qti-file': [['--qti'], 'qti.zip'],
        };
        const downloads = {};
        for (const [id, [format, ending]] of Object.entries(files)) {
            const {name, bytes} = await offered(page, id);
            sameBytes(`${engine}-${test.name}-${ending}`, bytes, made(format));
            downloads[ending] = {name, bytes};
        }
        // The class's fingerprint, as the key names it: the page shows it,
        // and every file's name has it.
        const rows = downloads['key.csv'].bytes.toString('utf8').trim().split('\n').slice(1).map(line => line.split(','));
        const fingerprint = rows[0][10];
        if (!(await page.$eval('#fingerprint', heading => heading.textContent)).includes(fingerprint))
            fail(`${test.name}: the page does not show the class's fingerprint ${fingerprint}`);
        for (const [ending, {name}] of Object.entries(downloads)) {
            if (!name.startsWith('quorvane-') || !name.endsWith(`-${fingerprint}-${ending}`))
                fail(`${test.name}: the ${ending} is offered as "${name}"`);
        }
        ok(`${test.name}: the page's ${Object.keys(files).length} files are the command line's, class ${fingerprint}`);

        // The key of one code typed in, and codes refused.
        const lastCode = rows[rows.length - 1][0];
        for (const typed of [lastCode.toLowerCase().replace('-', ' '), '222-222', 'K7Q-2M4', '2O2']) {
            await setField(page, 'code', typed);
            await page.$eval('#code-problem', problem => {
                problem.hidden = true;
            });
            await page.$eval('#code-answer', answer => {
                answer.hidden = true;
            });
            await page.click('#show-key');
            await waitInPage(page, () => !document.getElementById('code-problem').hidden ||
                                         !document.getElementById('code-answer').hidden);
            const answer = commandLine(['--answer-key', ...common.slice(2), typed], test.language, test.passphrase);
            if (answer.status === 0) {
                const shown = await page.$eval('#code-key', key => key.textContent);
                sameBytes(`${engine}-${test.name}-code-key`, Buffer.from(shown), answer.out);
                sameBytes(`${engine}-${test.name}-code-file`, (await offered(page, 'code-file')).bytes, answer.out);
            } else {
                const shown = await page.$eval('#code-problem', problem => problem.hidden ? '' : problem.textContent);
                if (shown !== reasonOf(answer))
                    fail(`${test.name}: the page refuses ${typed} with "${shown}", the command line "${reasonOf(answer)}"`);
            }
        }
        ok(`${test.name}: the key of a code typed in is --answer-key's; other codes are refused in its words`);

        if (test.name === 'english') {
            const linkOf = new Map(rows.map(row => [row[8], row[row.length - 1]]));
            for (const paper of ['A4', 'Letter']) {
                const printed = await printedSlips(browser, downloads['handout.html'].bytes, paper, `${engine}-${paper}`);
                const students = printed.slips.map(slip => slip.student);
                if (JSON.stringify(students) !== JSON.stringify([...linkOf.keys()]))
                    fail(`${paper}: the handout's slips are those of students ${students}`);
                for (const {student, links} of printed.slips) {
                    if (links.length !== 1 || links[0] !== linkOf.get(student))
                        fail(`${paper}: the QR code of student ${student}'s slip holds ${JSON.stringify(links)}, ` +
                             `not ${linkOf.get(student)}`);
                }
                if (printed.pages !== Math.ceil(test.students / 8))
                    fail(`${paper}: the handout of ${test.students} takes ${printed.pages} pages`);
            }
            ok(`each of the printed handout's ${linkOf.size} slips has the QR code of its student's link, on A4 and on Letter`);

            // What "Print the key" prints, caught on its way to the frame
            // it is printed from and printed to PDF here instead (a print
            // dialog would stop the page).
            await page.evaluate(() => {
                const append = document.body.appendChild.bind(document.body);
                document.body.appendChild = node => {
                    if (node.tagName !== 'IFRAME')
                        return append(node);
                    window.printedKey = node.srcdoc;
                    return node;
                };
            });
            await page.click('#print-key');
            const printedKey = await waitInPage(page, () => window.printedKey);
            for (const paper of ['A4', 'Letter']) {
                const sheets = await printedPages(browser, printedKey, paper, `${engine}-key-${paper}`);
                // Each block opens with its sample and ends with the 40°
                // prism's PURPLE row: as many of each on every sheet.
                sheets.forEach((sheet, i) => {
                    const opened = (sheet.match(/^\s*Sample [2-9A-Z]{3}-[2-9A-Z]{3}$/gm) || []).length;
                    const closed = (sheet.match(/^\s*40°\s+PURPLE\s/gm) || []).length;
                    if (opened !== closed || opened === 0)
                        fail(`${paper}: the printed key's sheet ${i + 1} has ${opened} blocks begun, ${closed} ended`);
                });
            }
            ok('the key as the page prints it keeps each student\'s block on one sheet, on A4 and on Letter');

            const qti = path.join(work, 'qti.zip');
            writeFileSync(qti, downloads['qti.zip'].bytes);
            const package_ = JSON.parse(execFileSync('python3', [path.join(here, 'qti_items.py'), qti],
                                                     {encoding: 'utf8'}));
            if (package_.resource.type !== 'imsqti_xmlv1p2' || !package_.files.includes(package_.resource.href) ||
                package_.draws !== '1' || package_.items.length !== test.students)
                fail(`the QTI package: ${JSON.stringify({...package_, items: package_.items.length})}`);
            for (const item of package_.items) {
                const student = item.ident.match(/-student-(\d+)$/)[1];
                const [, apex, line] = item.text.match(/With the (\d+)° prism and the ([A-Z-]+) line/);
                const row = rows.find(r => r[8] === student && r[1] === apex && r[2] === line) ||
                            fail(`no key row for the item of student ${student}`);
                const [code, , , , deviation, , onScale, fromMinimum] = row;
                if (!item.text.includes(`Sample ${code}.`) || onScale !== 'yes')
                    fail(`the item of student ${student} does not ask for ${code} on the scale: ${item.text}`);
                const [full, half] = item.ranges;
                for (const [[lower, upper, score], minutes, points] of [[full, 2, 100], [half, 5, 50]]) {
                    const within = tolerance(Number(apex), Number(deviation), minutes);
                    if (score !== points || Math.abs((lower + upper) / 2 - Number(fromMinimum)) > 1e-6 ||
                        Math.abs((upper - lower) / 2 - within) > 2e-6)
                        fail(`student ${student}'s ${minutes}′ range ${lower}..${upper} (${score}), the key's ` +
                             `${fromMinimum} ± ${within}`);
                }
            }
            ok(`the QTI package has an item per student, with the CSV key's answers and ranges`);
        }

        // Nothing left the page, and the passphrase is nowhere to be found.
        const after = requestsSince(page, loaded);
        if (after.length)
            fail(`${test.name}: the page made requests after loading: ${after.join(' ')}`);
        const traces = await page.evaluate(async () => ({
            storage: localStorage.length + sessionStorage.length,
            cookies: document.cookie,
            address: window.location.href,
            databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
        }));
        const words = test.passphrase.split(' ').filter(word => word.length > 3);
        const seen = [traces.cookies, decodeURIComponent(traces.address), ...page.console].join('\n');
        if (traces.storage || traces.databases || words.some(word => seen.includes(word)))
            fail(`${test.name}: the passphrase left a trace: ${JSON.stringify(traces)} ${page.console.join(' | ')}`);
        ok(`${test.name}: no request after loading (${loaded} files while loading), no trace of the passphrase`);
        await page.close();
        if (test.name !== 'german')
            await server.stop();
    }

    // The form itself: labelled fields, the show toggle, and refusals in the
    // command line's words, with nothing made.
    const server = await startSite(siteFolder);
    const page = await openPage(browser, `${server.address}teacher.html?lang=en`);
    const labels = await page.evaluate(() => Object.fromEntries(
        ['passphrase', 'students', 'site', 'class-name'].map(id => [id, document.getElementById(id).labels[0].textContent])));
    for (const [id, words] of [['passphrase', 'Passphrase'], ['students', 'Number of students'],
                               ['site', 'Address of the student page']]) {
        if (labels[id] !== words)
            fail(`the ${id} field is labelled "${labels[id]}"`);
    }
    await setField(page, 'passphrase', 'correct horse battery');
    await page.click('#show-passphrase');
    const shown = await page.$eval('#passphrase', field => [field.type, document.getElementById('show-passphrase')
        .getAttribute('aria-pressed')]);
    await page.click('#show-passphrase');
    const hidden = await page.$eval('#passphrase', field => field.type);
    if (shown.join() !== 'text,true' || hidden !== 'password')
        fail(`the show toggle: ${shown} then ${hidden}`);
    ok('the fields are labelled, and the passphrase is hidden as typed unless shown');

    // In every language the program speaks, the page's own texts are that
    // language's, and the document says which it is.
    const languages = await page.evaluate(() => Object.keys(quorvanePageTexts));
    for (const language of languages) {
        const translated = await browser.newPage();
        await translated.goto(`${server.address}teacher.html?lang=${language}`, {waitUntil: 'load'});
        const shown = await translated.evaluate(() => ({
            lang: document.documentElement.lang,
            labels: ['passphrase', 'students', 'site'].map(id => document.getElementById(id).labels[0].textContent),
            make: document.getElementById('make').textContent,
        }));
        // (A word may be the same as in English: German says Passphrase too.)
        const english = Object.values(labels);
        if (shown.lang !== language.replace('_', '-') || shown.make === 'Make the class' ||
            shown.labels.some(label => !label) || shown.labels.every((label, i) => label === english[i]))
            fail(`?lang=${language}: ${JSON.stringify(shown)}`);
        await translated.close();
    }
    ok(`the page speaks ${languages.join(' ')} as the address asks, and says so`);

    const long = 'x'.repeat(81);
    const refusals = [
        {field: 'passphrase', set: {passphrase: 'guessable'}, args: ['--class', '30']},
        {field: 'passphrase', set: {passphrase: ''}, args: ['--class', '30']},
        {field: 'students', set: {students: '0'}, args: ['--class', '0']},
        {field: 'students', set: {students: '1001'}, args: ['--class', '1001']},
        {field: 'students', set: {students: ''}, args: ['--class', '']},
        {field: 'site', set: {site: 'ftp://school.example/q/'}, args: ['--class', '3', '--site', 'ftp://school.example/q/']},
        {field: 'site', set: {site: 'https://school.example/q/#top'},
         args: ['--class', '3', '--site', 'https://school.example/q/#top']},
        {field: 'class-name', set: {'class-name': long}, args: ['--class', '3', '--class-name', long]},
    ];
    for (const refusal of refusals) {
        const fields = {passphrase: 'correct horse battery', students: '30', site: server.address, 'class-name': '',
                        ...refusal.set};
        for (const [id, value] of Object.entries(fields))
            await setField(page, id, value);
        await page.$$eval('.problem', problems => problems.forEach(problem => {
            problem.hidden = true;
        }));
        await page.click('#make');
        await waitInPage(page, id => !document.getElementById(`${id}-problem`).hidden, refusal.field);
        const shownReason = await page.$eval(`#${refusal.field}-problem`, problem => problem.textContent);
        const refused = commandLine(refusal.args, 'en', fields.passphrase);
        if (refused.status !== 2 || shownReason !== reasonOf(refused))
            fail(`${JSON.stringify(refusal.set)}: the page says "${shownReason}", the command line "${refused.err}"`);
        const made = await page.evaluate(() => !document.getElementById('results').hidden ||
                                               !!document.getElementById('key-file').href);
        if (made)
            fail(`${JSON.stringify(refusal.set)}: something was made`);
    }
    ok(`${refusals.length} mistyped fields are refused in the command line's words, and nothing is made`);
    await page.close();
    await server.stop();
} finally {
    await browser.close();
    rmSync(work, {recursive: true, force: true});
}
console.log(`${checks} passed, 0 failed (${engine})`);
