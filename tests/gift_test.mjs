// SPDX-License-Identifier: GPL-3.0-or-later
// The class as Moodle GIFT questions, read by a GIFT parser that nobody here
// wrote (gift-pegjs from npm): one category named after the class and a
// numerical question per student; each names the student's code and link, a
// prism and a line, and its answer is that student's index from the minimum
// in the class's CSV key, with full marks within the index error of a 2
// minute reading and half marks within that of a 5 minute one.
//
// Usage: node gift_test.mjs PROGRAM   (QUORVANE_NODE_MODULES names the npm packages)
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import path from 'node:path';

const require = createRequire(path.join(path.resolve(process.env.QUORVANE_NODE_MODULES || '.'), 'index.js'));
const {parse} = require('gift-pegjs');

const [program] = process.argv.slice(2);
const students = 30;
const site = 'https://school.example/quorvane/';
const fail = message => {
    throw new Error(message);
};

const work = mkdtempSync(path.join(tmpdir(), 'quorvane-gift-'));
let checks = 0;
try {
    const passphrase = path.join(work, 'passphrase');
    writeFileSync(passphrase, 'correct horse battery\n');
    const teacher = format => execFileSync(
        program, ['--class', String(students), format, '--passphrase-file', passphrase, '--site', site,
                  '--class-name', 'Physics 2B'],
        {encoding: 'utf8', env: {...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8'}});

    // The key, row by row: code,prism,line,index,min_deviation_deg,min_position,
    // on_scale,index_from_min,student,min_deviation_dm,class,link
    const rows = teacher('--csv').trim().split('\n').slice(1).map(line => line.split(','));
    const questions = parse(teacher('--gift'));

    const fingerprint = rows[0][10];
    const title = `Physics 2B (class ${fingerprint})`;
    if (questions[0].type !== 'Category' || questions[0].title !== `Quorvane minimum deviation/${title}`)
        fail(`the file does not start with the class's category: ${JSON.stringify(questions[0])}`);
    const numerical = questions.slice(1);
    if (numerical.length !== students || numerical.some(question => question.type !== 'Numerical'))
        fail(`${numerical.length} questions, of types ${[...new Set(numerical.map(q => q.type))]}`);
    ++checks;

    // The index error of a reading off by a few minutes of arc, as the
    // minimum-deviation formula gives it, rounded up to six decimals.
    const index = (apex, deviation) =>
        Math.sin((apex + deviation) / 2 * Math.PI / 180) / Math.sin(apex / 2 * Math.PI / 180);
    const tolerance = (apex, deviation, minutes) => Math.ceil(1e6 * Math.max(
        Math.abs(index(apex, deviation + minutes / 60) - index(apex, deviation)),
        Math.abs(index(apex, deviation - minutes / 60) - index(apex, deviation)))) / 1e6;

    numerical.forEach((question, i) => {
        const student = i + 1;
        if (question.title !== `Student ${student} of ${title}`)
            fail(`question ${student} is titled ${question.title}`);
        const stem = question.stem.text;
        const [, apex, line] = stem.match(/With the (\d+)° prism and the ([A-Z-]+) line/) ||
            fail(`question ${student} names no prism and line: ${stem}`);
        const row = rows.find(r => r[8] === String(student) && r[1] === apex && r[2] === line) ||
            fail(`the key has no row for student ${student}, ${apex}°, ${line}`);
        const [code, , , , deviation, , onScale, fromMinimum, , , , link] = row;
        if (!stem.includes(`Sample ${code}.`) || !stem.includes(link))
            fail(`question ${student} does not name ${code} and ${link}: ${stem}`);
        if (!stem.includes('Give it to 4 decimal places.'))
            fail(`question ${student} does not say to how many places: ${stem}`);
        if (onScale !== 'yes')
            fail(`question ${student} asks for a minimum off the scale`);
        const [full, half] = question.choices;
        if (question.choices.length !== 2 || !full.isCorrect || full.weight !== null || half.weight !== 50)
            fail(`question ${student} grades otherwise: ${JSON.stringify(question.choices)}`);
        for (const [choice, minutes] of [[full, 2], [half, 5]]) {
            if (choice.text.type !== 'range' || choice.text.number !== Number(fromMinimum))
                fail(`question ${student}: answer ${JSON.stringify(choice.text)}, the key's ${fromMinimum}`);
            // The key's deviation has four decimals: the tolerance may differ
            // from the one worked out from the full value by its last digit.
            const expected = tolerance(Number(apex), Number(deviation), minutes);
            if (Math.abs(choice.text.range - expected) > 1.5e-6)
                fail(`question ${student}: ±${minutes}′ tolerance ${choice.text.range}, expected ${expected}`);
        }
        if (!(full.text.range > 0 && full.text.range < half.text.range))
            fail(`question ${student}: full marks within ${full.text.range}, half within ${half.text.range}`);
    });
    checks += students;
    console.log(`ok: ${students} questions parse, each with the key's answer and tolerances`);
} finally {
    rmSync(work, {recursive: true, force: true});
}
console.log(`${checks} passed, 0 failed`);
