// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the teacher's page in Debian's headless Chromium on this machine,
// and writes the figures as JSON for report.py:
// - the page's own transfer size: every file the teacher's page loads,
//   compressed with gzip -9 as a web server would send it;
// - the time from the press of "Make the class" to the class's files on
//   offer, for a class of 30, over several presses (the passphrase hash, 30
//   answer keys and every output).
//
// Usage: node teacher_bench.mjs SITE OUTPUT.json [PRESSES]
import {readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import {startEngine} from '../tests/browser/engines.mjs';
import {startSite} from '../tests/browser/browser_session.mjs';

const [site, output, presses = '9'] = process.argv.slice(2);
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startSite(site);
const browser = await startEngine('chromium');
try {
    const page = await browser.newPage();
    const files = new Set();
    page.on('request', request => files.add(new URL(request.url()).pathname));
    await page.goto(`${server.address}teacher.html?lang=en`, {waitUntil: 'networkidle0'});
    let transferred = 0;
    let unpacked = 0;
    for (const file of files) {
        const bytes = readFileSync(path.join(site, file));
        unpacked += bytes.length;
        transferred += gzipSync(bytes, {level: 9}).length;
    }

    const made = [];
    for (let i = 0; i < Number(presses); ++i) {
        await page.type('#passphrase', `correct horse battery ${i}`);
        await page.$eval('#students', field => {
            field.value = '30';
        });
        const start = await page.evaluate(() => performance.now());
        await page.click('#make');
        await page.waitForSelector('#results:not([hidden])', {timeout: 60000});
        made.push(await page.evaluate(since => performance.now() - since, start));
        await page.click('#forget');
    }
    await page.close();

    const figures = {
        transfer_bytes: transferred,
        unpacked_bytes: unpacked,
        files: [...files].sort(),
        class_of_30_ms: made,
        class_of_30_median_ms: median(made),
    };
    writeFileSync(output, JSON.stringify(figures, null, 2));
    console.log(`teacher's page ${(transferred / 1e6).toFixed(2)} MB gzipped (${(unpacked / 1e6).toFixed(2)} MB), ` +
                `a class of 30 in ${figures.class_of_30_median_ms.toFixed(0)} ms`);
} finally {
    await browser.close();
    await server.stop();
}
