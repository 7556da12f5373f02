// SPDX-License-Identifier: GPL-3.0-or-later
// The students' page's texts in the reader's language (translate.js), which
// page.js shows; the program's own texts come from its translations in the
// same language. Kept apart from the page's logic and written plainly, so
// that Qt Linguist's lupdate, which reads older JavaScript only, gathers
// them into the program's translation files.
'use strict';

const studentTexts = {
    // By the element of index.html that shows each.
    elements: {
        'summary': qsTranslate('StudentPage', 'Measure a glass prism\'s refractive index by the minimum-deviation ' +
                               'method: turn the prism until the mark on the degree scale stops and turns back, ' +
                               'read that angle, and work out the index of this sample\'s glass.'),
        'progress-text': qsTranslate('StudentPage', 'Loading the program…'),
        'ended-text': qsTranslate('StudentPage', 'Quorvane has ended.'),
        'start-again': qsTranslate('StudentPage', 'Start again'),
        'start-new': qsTranslate('StudentPage', 'Measure a new sample'),
        'retype-label': qsTranslate('StudentPage', 'Type the sample code again'),
        'retype-start': qsTranslate('StudentPage', 'Measure this sample'),
        'address-notice-close': qsTranslate('StudentPage', 'Close'),
        'for-teachers': qsTranslate('StudentPage', 'For teachers'),
        'turn-notice': qsTranslate('StudentPage', 'Turn the phone on its side: the window shows larger across.'),
    },
    // The bar of the window's keys as buttons, by the button of index.html:
    // its name, and its tooltip, which names the key.
    barButtons: {
        'bar-help': [qsTranslate('StudentPage', 'Help'),
                     qsTranslate('StudentPage', 'Help, with the sample code (F1)')],
        'bar-loupe': [qsTranslate('StudentPage', 'Loupe'),
                      qsTranslate('StudentPage', 'Show or hide the reading loupe (F2)')],
        'bar-another-sample': [qsTranslate('StudentPage', 'Another sample'),
                               qsTranslate('StudentPage', 'Measure another sample: type the code your teacher ' +
                                           'gave you (Ctrl+N)')],
        'bar-fit': [qsTranslate('StudentPage', 'Fit to the page'),
                    qsTranslate('StudentPage', 'Fit the window to the page (F11), or back to its designed size ' +
                                '(Ctrl+0)')],
    },
    barName: qsTranslate('StudentPage', 'The window\'s keys as buttons'),
    title: qsTranslate('StudentPage', 'Quorvane: measure a glass prism\'s refractive index'),
    loadingShare: qsTranslate('StudentPage', 'Loading the program… %1 %'),
    starting: qsTranslate('StudentPage', 'Starting the program…'),
    againSample: qsTranslate('StudentPage', 'Start it again to measure sample %1 once more, or measure a new ' +
                             'sample.'),
    againNew: qsTranslate('StudentPage', 'Start it again to measure a new sample.'),
    endedTitle: qsTranslate('StudentPage', 'Quorvane: ended'),
    cannotStartTitle: qsTranslate('StudentPage', 'Quorvane: cannot start'),
    noWebAssembly: qsTranslate('StudentPage', 'This browser cannot run Quorvane: it does not support ' +
                               'WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.'),
    noWebGL: qsTranslate('StudentPage', 'This browser cannot run Quorvane: WebGL is not available (it may be ' +
                         'turned off, or the graphics driver is blocked). Please turn on WebGL or use another ' +
                         'browser.'),
    notLoaded: qsTranslate('StudentPage', 'Quorvane could not be loaded: %1'),
    notStarted: qsTranslate('StudentPage', 'Quorvane could not be started: %1'),
    stopped: qsTranslate('StudentPage', 'Quorvane stopped (%1).'),
    programError: qsTranslate('StudentPage', 'Quorvane stopped because of an error in the program: %1'),
    unknownParameters: qsTranslate('StudentPage', 'The address names “%1”, which this page does not know, and ' +
                                   'it was left out. The page reads sample (a sample code) and lang (a language).'),
};
