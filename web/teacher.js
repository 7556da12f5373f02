// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's page: makes a class from the teacher's passphrase with the
// program's own classroom code (teacher_desk.wasm), as the command line
// does, and offers every output as a download or to print. Nothing is sent
// anywhere: after its files have loaded the page makes no request. The
// passphrase goes from its field into the program's memory for the moment
// the class list takes, and both are overwritten at once.
'use strict';

(function () {
    const $ = id => document.getElementById(id);

    for (const [id, text] of Object.entries(teacherTexts.elements))
        $(id).textContent = text;
    document.title = teacherTexts.elements.heading;

    // The address of the site's students' page: the folder this page is in.
    $('site').value = new URL('./', window.location.href).href;

    // The program, loaded at once, with its texts in the page's language.
    const desk = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'teacher_desk.js';
        script.onload = () => createTeacherDesk({
            print: () => {},
            printErr: text => console.warn(text),
        }).then(module => {
            module.ccall('desk_start', null, ['string'], [pageLanguage]);
            resolve(module);
        }, reject);
        script.onerror = () => reject(new Error('teacher_desk.js could not be loaded'));
        document.head.appendChild(script);
    });
    desk.catch(error => showProblem(teacherTexts.notStarted.replace('%1', error.message || error)));

    function call(module, name, ...args) {
        return module.ccall(name, 'string', args.map(arg => typeof arg === 'number' ? 'number' : 'string'), args);
    }

    // A field's reason for refusing what is in it, or none.
    function showFieldProblem(field, text) {
        const problem = $(`${field}-problem`);
        problem.textContent = text ? text.charAt(0).toUpperCase() + text.slice(1) : '';
        problem.hidden = !text;
        $(field).setAttribute('aria-invalid', text ? 'true' : 'false');
    }

    function showProblem(text) {
        $('problem').textContent = text;
        $('problem').hidden = !text;
    }

    function showWorking(text, done = null) {
        $('working').hidden = text === null;
        $('progress-text').textContent = text || '';
        if (done === null)
            $('progress').removeAttribute('value');
        else
            $('progress').value = done;
    }

    // Lets the page show what it says before the program works on.
    function nextFrame() {
        return new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve, 0)));
    }

    // The passphrase as UTF-8 bytes in the program's memory, for the time
    // use takes; the field, the bytes and that memory are cleared.
    function withPassphrase(module, use) {
        const bytes = new TextEncoder().encode($('passphrase').value);
        $('passphrase').value = '';
        const length = bytes.length;
        const address = module._malloc(Math.max(length, 1));
        module.HEAPU8.set(bytes, address);
        bytes.fill(0);
        try {
            return use(address, length);
        } finally {
            module.HEAPU8.fill(0, address, address + length);
            module._free(address);
        }
    }

    // The outputs on offer, as object addresses to revoke when forgotten.
    let offered = [];
    let fileNameBase = '';

    function offer(link, contents, type, name) {
        const url = URL.createObjectURL(new Blob([contents], {type}));
        offered.push(url);
        link.href = url;
        link.download = name;
    }

    function forgetOffers() {
        offered.forEach(url => URL.revokeObjectURL(url));
        offered = [];
    }

    // The class's name as a part of a file name.
    function fileNamePart(name) {
        return name.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '').slice(0, 40);
    }

    let handoutHtml = '';
    let keyText = '';

    async function makeClass(event) {
        event.preventDefault();
        showProblem('');
        $('make').disabled = true;
        try {
            if (!$('results').hidden)
                forget();
            showWorking(teacherTexts.loading);
            const module = await desk;
            const size = $('students').value;
            const site = $('site').value.trim();
            const name = $('class-name').value;
            // What is typed, refused with the command line's own reasons.
            const refusals = {
                'students': call(module, 'desk_class_size_refusal', size),
                'site': call(module, 'desk_site_refusal', site),
                'class-name': call(module, 'desk_class_name_refusal', name),
            };
            for (const [field, refusal] of Object.entries(refusals))
                showFieldProblem(field, refusal);
            showFieldProblem('passphrase', '');
            const firstRefused = Object.keys(refusals).find(field => refusals[field]);
            if (firstRefused) {
                showWorking(null);
                $(firstRefused).focus();
                return;
            }

            showWorking(teacherTexts.stretching);
            await nextFrame();
            const fingerprint = withPassphrase(module, (address, length) => {
                const refusal = call(module, 'desk_passphrase_refusal', address, length);
                showFieldProblem('passphrase', refusal);
                return refusal ? null : call(module, 'desk_open', address, length);
            });
            if (fingerprint === null) {
                showWorking(null);
                $('passphrase').focus();
                return;
            }
            if (!fingerprint) {
                showWorking(null);
                showProblem(teacherTexts.noMemory);
                return;
            }

            const students = Number(size);
            module.ccall('desk_begin', null, ['number', 'string', 'string'], [students, site, name]);
            for (let done = 0; done < students;) {
                showWorking(teacherTexts.keys.replace('%1', done).replace('%2', students), done / students);
                await nextFrame();
                done = module.ccall('desk_work_out_keys', 'number', ['number'], [10]);
            }

            handoutHtml = call(module, 'desk_handout');
            keyText = call(module, 'desk_key_text');
            fileNameBase = ['quorvane', fileNamePart(name), fingerprint].filter(part => part).join('-');
            offer($('handout-file'), handoutHtml, 'text/html;charset=utf-8', `${fileNameBase}-handout.html`);
            offer($('key-file'), keyText, 'text/plain;charset=utf-8', `${fileNameBase}-key.txt`);
            offer($('csv-file'), call(module, 'desk_key_csv'), 'text/csv;charset=utf-8', `${fileNameBase}-key.csv`);
            offer($('gift-file'), call(module, 'desk_gift'), 'text/plain;charset=utf-8',
                  `${fileNameBase}-moodle-gift.txt`);
            const qti = module.ccall('desk_qti', 'number', [], []);
            const qtiLength = module.ccall('desk_answer_length', 'number', [], []);
            offer($('qti-file'), module.HEAPU8.slice(qti, qti + qtiLength), 'application/zip',
                  `${fileNameBase}-qti.zip`);

            showWorking(null);
            $('fingerprint').textContent = teacherTexts.fingerprint.replace('%1', fingerprint);
            $('fingerprint-note').textContent = teacherTexts.fingerprintNote;
            $('results').hidden = false;
            $('fingerprint').focus();
        } catch (error) {
            showWorking(null);
            showProblem(teacherTexts.notMade.replace('%1', error.message || error));
        } finally {
            $('make').disabled = false;
        }
    }

    async function showCodesKey(event) {
        event.preventDefault();
        const module = await desk;
        const code = $('code').value;
        const refusal = call(module, 'desk_code_refusal', code);
        showFieldProblem('code', refusal);
        $('code-answer').hidden = !!refusal;
        if (refusal)
            return;
        const key = call(module, 'desk_answer_key', code);
        $('code-key').textContent = key;
        offer($('code-file'), key, 'text/plain;charset=utf-8',
              `${fileNameBase}-${code.trim().toUpperCase().replace(/[^0-9A-Z]+/g, '')}-key.txt`);
    }

    // Prints a document of the page's own making from a frame of its own.
    function print(html) {
        const frame = document.createElement('iframe');
        frame.className = 'print-frame';
        frame.setAttribute('aria-hidden', 'true');
        frame.tabIndex = -1;
        frame.addEventListener('load', () => {
            frame.contentWindow.addEventListener('afterprint', () => frame.remove());
            frame.contentWindow.focus();
            frame.contentWindow.print();
        });
        frame.srcdoc = html;
        document.body.appendChild(frame);
    }

    // The text key to print: each student's block on a page of its own
    // sheet, never split across two.
    function printableKey(text) {
        const page = document.implementation.createHTMLDocument(document.title);
        page.documentElement.lang = document.documentElement.lang;
        const charset = page.createElement('meta');
        charset.setAttribute('charset', 'utf-8');
        page.head.prepend(charset);
        const style = page.createElement('style');
        style.textContent = '@page { margin: 12mm; } body { margin: 0; } ' +
            'pre { font: 8pt/1.15 "Liberation Mono", "DejaVu Sans Mono", monospace; white-space: pre; ' +
            'margin: 0 0 5mm; break-inside: avoid; }';
        page.head.append(style);
        for (const block of text.split('\n\n')) {
            const pre = page.createElement('pre');
            pre.textContent = block;
            page.body.append(pre);
        }
        return '<!DOCTYPE html>\n' + page.documentElement.outerHTML;
    }

    function forget() {
        forgetOffers();
        handoutHtml = '';
        keyText = '';
        $('results').hidden = true;
        $('code').value = '';
        $('code-key').textContent = '';
        $('code-answer').hidden = true;
        showFieldProblem('code', '');
        desk.then(module => module.ccall('desk_forget', null, [], []));
    }

    $('show-passphrase').textContent = teacherTexts.show;
    $('show-passphrase').addEventListener('click', () => {
        const shown = $('passphrase').type === 'text';
        $('passphrase').type = shown ? 'password' : 'text';
        $('show-passphrase').textContent = shown ? teacherTexts.show : teacherTexts.hide;
        $('show-passphrase').setAttribute('aria-pressed', String(!shown));
    });
    $('class-form').addEventListener('submit', makeClass);
    $('code-form').addEventListener('submit', showCodesKey);
    $('print-handout').addEventListener('click', () => print(handoutHtml));
    $('print-key').addEventListener('click', () => print(printableKey(keyText)));
    $('forget').addEventListener('click', () => {
        forget();
        $('passphrase').focus();
    });
})();
