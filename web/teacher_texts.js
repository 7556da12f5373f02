// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page's texts in the reader's language (translate.js), which
// teacher.js shows. Kept apart from the page's logic and written plainly, so
// that Qt Linguist's lupdate, which reads older JavaScript only, gathers
// them into the program's translation files.
'use strict';

const teacherTexts = {
    // By the element of teacher.html that shows each.
    elements: {
        'heading': qsTranslate('TeacherPage', 'Quorvane for teachers'),
        'intro': qsTranslate('TeacherPage', 'Each student measures a glass of their own. From a passphrase that ' +
                             'only you know, this page makes your class: a handout with each student\'s sample ' +
                             'code, link and QR code, the answer keys, and questions that your quiz system grades.'),
        'privacy': qsTranslate('TeacherPage', 'Everything is made here, in this page: nothing you type or make ' +
                               'is sent anywhere.'),
        'student-page': qsTranslate('TeacherPage', 'The students\' page'),
        'passphrase-label': qsTranslate('TeacherPage', 'Passphrase'),
        'passphrase-help': qsTranslate('TeacherPage', 'At least 10 characters, kept to yourself. The same ' +
                                       'passphrase gives the same class on any computer, every time.'),
        'students-label': qsTranslate('TeacherPage', 'Number of students'),
        'site-label': qsTranslate('TeacherPage', 'Address of the student page'),
        'site-help': qsTranslate('TeacherPage', 'Each student\'s link and QR code open this page with their ' +
                                 'sample. Leave it empty for the codes alone.'),
        'class-name-label': qsTranslate('TeacherPage', 'Name of the class (if you like)'),
        'class-name-help': qsTranslate('TeacherPage', 'It names the questions and their category in your quiz ' +
                                       'system, so that two groups\' questions stay apart.'),
        'make': qsTranslate('TeacherPage', 'Make the class'),
        'handout-heading': qsTranslate('TeacherPage', 'Handout'),
        'handout-note': qsTranslate('TeacherPage', 'A slip for each student with the sample code, the link and ' +
                                    'its QR code, eight to a sheet of A4 or US Letter.'),
        'print-handout': qsTranslate('TeacherPage', 'Print the handout'),
        'handout-file': qsTranslate('TeacherPage', 'Download it (web page)'),
        'key-heading': qsTranslate('TeacherPage', 'Answer key'),
        'key-note': qsTranslate('TeacherPage', 'For you alone: each student\'s glass, with the minimum ' +
                                'deviations and the indices they give.'),
        'print-key': qsTranslate('TeacherPage', 'Print the key'),
        'key-file': qsTranslate('TeacherPage', 'Download it (text)'),
        'csv-file': qsTranslate('TeacherPage', 'Download it for a spreadsheet (CSV)'),
        'quiz-heading': qsTranslate('TeacherPage', 'Questions for your quiz system'),
        'quiz-note': qsTranslate('TeacherPage', 'A question for each student, graded by the index measured. ' +
                                 'Import them into the question bank and add one random question of their ' +
                                 'category to a quiz.'),
        'gift-file': qsTranslate('TeacherPage', 'Moodle (GIFT)'),
        'qti-file': qsTranslate('TeacherPage', 'Canvas, Blackboard and others (QTI 1.2 package)'),
        'code-heading': qsTranslate('TeacherPage', 'The answer key of one code'),
        'code-label': qsTranslate('TeacherPage', 'Sample code'),
        'show-key': qsTranslate('TeacherPage', 'Show its key'),
        'code-file': qsTranslate('TeacherPage', 'Download it (text)'),
        'forget': qsTranslate('TeacherPage', 'Forget this class'),
    },
    show: qsTranslate('TeacherPage', 'Show'),
    hide: qsTranslate('TeacherPage', 'Hide'),
    loading: qsTranslate('TeacherPage', 'Loading the program…'),
    notStarted: qsTranslate('TeacherPage', 'The page could not start its program: %1'),
    stretching: qsTranslate('TeacherPage', 'Working out the class list from your passphrase…'),
    noMemory: qsTranslate('TeacherPage', 'The class list could not be worked out: the browser gave the page ' +
                          'too little memory for the passphrase hash.'),
    keys: qsTranslate('TeacherPage', 'Working out the answer keys: %1 of %2'),
    fingerprint: qsTranslate('TeacherPage', 'Class %1'),
    fingerprintNote: qsTranslate('TeacherPage', 'This is the fingerprint of your passphrase: the handout, the ' +
                                 'keys and the questions all show it. Another fingerprint means another ' +
                                 'passphrase, and another class.'),
    notMade: qsTranslate('TeacherPage', 'The class could not be made: %1'),
};
