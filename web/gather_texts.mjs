// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the web pages' texts in every language the program speaks, from the
// program's translation files, as texts.js: quorvanePageTexts, by language
// (as the file names it: de, pt_BR), then by context (the contexts whose
// names end in "Page", which the pages' scripts use), then by English text.
// Unfinished translations are left out: the pages show the English text.
//
// Usage: node gather_texts.mjs OUTPUT quorvane_de.ts quorvane_fr.ts ...
import {readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';

const [output, ...translationFiles] = process.argv.slice(2);
if (!output || translationFiles.length === 0) {
    console.error('usage: node gather_texts.mjs OUTPUT TS_FILE...');
    process.exit(2);
}

// The characters that Qt Linguist's files escape.
function unescaped(text) {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (whole, name) => {
        if (name.startsWith('#x'))
            return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith('#'))
            return String.fromCodePoint(parseInt(name.slice(1), 10));
        return {amp: '&', lt: '<', gt: '>', quot: '"', apos: "'"}[name];
    });
}

const texts = {};
for (const file of translationFiles) {
    const language = path.basename(file, '.ts').replace(/^quorvane_/, '');
    const contexts = {};
    const source = readFileSync(file, 'utf8');
    for (const [, context] of source.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = unescaped(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
        if (!name.endsWith('Page'))
            continue;
        for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const english = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation>([\s\S]*?)<\/translation>/);
            if (english && translation && translation[1])
                (contexts[name] ??= {})[unescaped(english[1])] = unescaped(translation[1]);
        }
    }
    texts[language] = contexts;
}

writeFileSync(output, `// Made by gather_texts.mjs from the program's translations: the web pages' texts.
'use strict';
const quorvanePageTexts = ${JSON.stringify(texts, null, 1)};
`);
