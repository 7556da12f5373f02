// SPDX-License-Identifier: GPL-3.0-or-later
// The web pages' own texts in the reader's language. Each page keeps its
// texts in a file of its own (teacher_texts.js, say) as
// qsTranslate('Context', 'English text'), which Qt Linguist's lupdate
// gathers into the program's translation files beside the program's own
// texts; the build writes their translations into texts.js
// (quorvanePageTexts, by language and context), which a page loads before
// this script.
//
// The parameters of the page's address are read whatever case it writes
// their names in (?Lang= as ?lang=).
//
// The language is the one that ?lang= in the page's address names, else the
// first of the browser's languages that the program speaks; a language that
// it speaks in another country's form stands in (pt_PT reads pt_BR). The
// pages hand the same choice to the program, so that its texts and the
// page's always agree.
'use strict';

// The parameters of the page's address by name in small letters; where a
// name comes twice, the first counts.
const pageParameters = (function () {
    const parameters = new Map();
    for (const [name, value] of new URLSearchParams(window.location.search)) {
        if (!parameters.has(name.toLowerCase()))
            parameters.set(name.toLowerCase(), value);
    }
    return parameters;
})();

const pageLanguage = (function () {
    const available = Object.keys(typeof quorvanePageTexts === 'object' ? quorvanePageTexts : {});
    // Case as the program's languages are written: de, pt_BR, zh_CN.
    function chooseLanguage(requested) {
        for (const tag of requested) {
            const parts = String(tag || '').replace(/-/g, '_').split('_').filter(part => part);
            if (parts.length === 0)
                continue;
            const family = parts[0].toLowerCase();
            if (family === 'en')
                return 'en';
            const whole = parts.join('_').toLowerCase();
            const exact = available.find(language => language.toLowerCase() === whole);
            const kin = available.find(language => language.split('_')[0] === family);
            if (exact || kin)
                return exact || kin;
        }
        return 'en';
    }
    // A language asked for in the address is the only one considered: a
    // language the program does not speak gives English, as on the desktop.
    if (pageParameters.has('lang'))
        return chooseLanguage([pageParameters.get('lang')]);
    return chooseLanguage(navigator.languages && navigator.languages.length ? navigator.languages
                                                                           : [navigator.language]);
})();

// A text of the page in its language; the English text where there is no
// translation. The name and arguments are those lupdate looks for.
function qsTranslate(context, text) {
    const texts = typeof quorvanePageTexts === 'object' && quorvanePageTexts[pageLanguage];
    const translated = texts && texts[context] && texts[context][text];
    return translated || text;
}

document.documentElement.lang = pageLanguage.replace('_', '-');
