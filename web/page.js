// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Quorvane in this page: reads the sample code from the page's
// address and the language (translate.js), fetches the program and its
// typefaces with a progress bar, and shows what went wrong where it cannot
// run, or that it has ended. Once the program runs, its sample's code is
// kept in the address, so that a reload measures the same glass; and the
// site is kept in the browser for use without a network (service_worker.js).
//
//   index.html                 a new sample, in the browser's language
//   index.html?sample=K7Q-2M3  that sample's glass
//   index.html?lang=de         German, whatever the browser's language
'use strict';

(function () {
    const $ = id => document.getElementById(id);
    const canvas = $('screen');

    for (const [id, text] of Object.entries(studentTexts.elements))
        $(id).textContent = text;
    document.title = studentTexts.title;

    // The parameters the page reads, whatever case their names are written
    // in; any other is named in a notice and left out of the address.
    const knownParameters = ['sample', 'lang'];
    const unknownParameters = [...new URLSearchParams(window.location.search).keys()]
        .filter(name => !knownParameters.includes(name.toLowerCase()));
    if (unknownParameters.length > 0) {
        $('address-notice-text').textContent = studentTexts.unknownParameters.replace('%1', unknownParameters.join(', '));
        $('address-notice').hidden = false;
    }
    $('address-notice-close').addEventListener('click', () => { $('address-notice').hidden = true; });

    // This page's address with these parameters (the language as asked for).
    function addressWith(sample) {
        const parameters = new URLSearchParams();
        if (sample)
            parameters.set('sample', sample);
        if (pageParameters.has('lang'))
            parameters.set('lang', pageParameters.get('lang'));
        const search = parameters.toString();
        return window.location.pathname + (search ? '?' + search : '');
    }

    // The program's command line, as the desktop program would get it. The
    // value goes with its option in one argument, so that nothing in the
    // address can become an option of its own.
    const commandLine = [];
    if (pageParameters.has('sample'))
        commandLine.push('--sample=' + pageParameters.get('sample'));
    $('again-text').textContent = studentTexts.againNew;

    // The bar of the window's keys as buttons, beside the window while the
    // program runs, for a tablet or a Chromebook that has no such keys (no
    // F-keys; Chrome keeps Ctrl+N for itself). Each button does what its key
    // does in the window shown (platform_web.cpp carries it out), and the
    // keyboard goes back to the window. The fit button is pressed while the
    // window is fitted to the page: it then gives the designed size, as
    // Ctrl+0 does; otherwise it fits the window to the page, as F11 does.
    //
    // The program's module, whether it runs, and the zoom that fits its
    // window to the page, as the program last told it.
    const bar = {program: null, running: false, fitZoom: 1};
    for (const [id, [name, tooltip]] of Object.entries(studentTexts.barButtons)) {
        $(id + '-text').textContent = name;
        $(id).title = tooltip;
    }
    $('bar').setAttribute('aria-label', studentTexts.barName);

    function carryOut(action) {
        if (bar.running && bar.program)
            bar.program.quorvaneCarryOut(action);
    }
    for (const button of $('bar').querySelectorAll('button')) {
        button.addEventListener('click', () => {
            carryOut(button.dataset.action);
            canvas.focus();
        });
    }

    // The browser's zoom keys zoom the window, and only the window, as on
    // the desktop: Ctrl (Cmd on a Mac) with Plus or Equals, Minus, or 0 for
    // the designed size. Taken before the program sees them: Qt for
    // WebAssembly reads Ctrl+Shift+= (Ctrl+Plus on many keyboards) as no
    // key of the window's, and the browser would zoom the page for it.
    const zoomKeys = {'+': 'zoom-in', '=': 'zoom-in', '-': 'zoom-out', '_': 'zoom-out', '0': 'designed-size'};
    window.addEventListener('keydown', event => {
        const action = zoomKeys[event.key];
        if (!bar.running || !action || !(event.ctrlKey || event.metaKey) || event.altKey)
            return;
        event.preventDefault();
        event.stopPropagation();
        carryOut(action);
    }, true);

    // On a phone held upright the window, fitted to its width, is too small
    // to use: below 0.6 of its designed size (390 pixels across give 0.5);
    // turned on its side, it shows larger. The notice says so until then.
    const smallestUsableZoom = 0.6;
    function showTurnNotice() {
        $('turn-notice').hidden =
            !(bar.running && bar.fitZoom < smallestUsableZoom && window.innerHeight > window.innerWidth);
    }
    window.addEventListener('resize', showTurnNotice);

    // Called by the program (platform_web.cpp) whenever the window's zoom or
    // the page's size changes: whether the window is fitted to the page, and
    // the zoom that fits it.
    function showZoom(fitted, fitZoom) {
        bar.fitZoom = fitZoom;
        $('bar-fit').setAttribute('aria-pressed', String(fitted));
        $('bar-fit').dataset.action = fitted ? 'designed-size' : 'fit';
        showTurnNotice();
    }

    function showBar(running) {
        bar.running = running;
        $('stage').hidden = !running;
        showTurnNotice();
    }

    function showOnly(partId) {
        for (const id of ['loading', 'problem', 'ended'])
            $(id).hidden = id !== partId;
        const running = partId === null;
        $('notice').hidden = running;
        canvas.hidden = !running;
        showBar(running);
    }

    function showProblem(text) {
        $('problem-text').textContent = text;
        showOnly('problem');
        document.title = studentTexts.cannotStartTitle;
    }

    // The program refused the address's sample code: its reason, and the
    // code in a field to be typed again.
    function offerTheCodeAgain() {
        $('retype-code').value = pageParameters.get('sample');
        $('retype').hidden = false;
        $('retype-code').focus();
    }
    $('retype').addEventListener('submit', event => {
        event.preventDefault();
        const code = $('retype-code').value.trim();
        if (code)
            window.location.assign(addressWith(code));
    });

    // The program shows a window with this sample: the address names it,
    // so that a reload or "Start again" measures the same glass.
    function keepSampleInAddress(code) {
        window.history.replaceState(null, '', addressWith(code));
        $('again-text').textContent = studentTexts.againSample.replace('%1', code);
    }

    // A touch that the browser takes back (touchcancel: an iPad's edge
    // swipe, say) is released in the program, but Qt's browser platform
    // keeps its number as pressed, and reads the next touch given that
    // number (Chrome numbers a first finger 0 each time) as a move of the
    // old one: that tap would be lost. A touchend for the cancelled touches,
    // sent once Qt has had the cancel, makes it forget them; the program,
    // which the cancel has already released, ignores that end.
    function forgetCancelledTouches(element) {
        element.addEventListener('touchcancel', event => {
            const ended = {changedTouches: [...event.changedTouches], bubbles: true, cancelable: true};
            setTimeout(() => {
                try {
                    element.dispatchEvent(new TouchEvent('touchend', ended));
                } catch (error) {
                    // A browser that cannot make the event keeps Qt's own handling.
                }
            });
        });
    }
    forgetCancelledTouches(canvas);

    function webGLAvailable() {
        try {
            const probe = document.createElement('canvas');
            return !!(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));
        } catch (error) {
            return false;
        }
    }

    // Keeps the site's files in the browser once they have loaded, so that
    // the page works again without a network. Browsers allow it over https
    // and on this machine (127.0.0.1, localhost) only.
    function keepForOffline() {
        if (!('serviceWorker' in navigator) || !window.isSecureContext)
            return;
        navigator.serviceWorker.register('service_worker.js').catch(
            error => console.warn(`The site is not kept for offline use: ${error.message || error}`));
    }

    // Fetches a file as bytes, reporting each chunk's length as it arrives.
    async function fetchBytes(file, onBytes) {
        const response = await fetch(file);
        if (!response.ok)
            throw new Error(`${file}: ${response.status} ${response.statusText}`);
        const chunks = [];
        let length = 0;
        const reader = response.body.getReader();
        for (;;) {
            const {done, value} = await reader.read();
            if (done)
                break;
            chunks.push(value);
            length += value.length;
            onBytes(value.length);
        }
        const bytes = new Uint8Array(length);
        let at = 0;
        for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        return bytes;
    }

    // What the build wrote of the files to load (sizes.json): the typefaces
    // for this page's language (those every page loads, the site's cut of
    // Liberation Sans, which the window's texts are laid out for, and its
    // language's own), and the sizes of the files to load (a compressed
    // transfer's length is not the file's).
    async function filesToLoad() {
        const response = await fetch('sizes.json');
        if (!response.ok)
            throw new Error(`sizes.json: ${response.status} ${response.statusText}`);
        const {sizes, typefaces, typefacesByLanguage} = await response.json();
        const family = pageLanguage.split('_')[0];
        return {sizes, typefaces: [...typefaces, ...(typefacesByLanguage[family] || [])]};
    }

    function loadScript(file) {
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = file;
            script.onload = resolve;
            script.onerror = () => reject(new Error(`${file} could not be loaded`));
            document.head.appendChild(script);
        });
    }

    async function start() {
        if (typeof WebAssembly !== 'object') {
            showProblem(studentTexts.noWebAssembly);
            return;
        }
        if (!webGLAvailable()) {
            showProblem(studentTexts.noWebGL);
            return;
        }

        const {sizes, typefaces} = await filesToLoad();
        const files = ['quorvane.wasm', ...typefaces];
        const total = files.every(file => sizes[file] > 0) ? files.reduce((sum, file) => sum + sizes[file], 0) : null;
        const progress = $('progress');
        const progressText = $('progress-text');
        let received = 0;
        const onBytes = count => {
            received += count;
            if (total) {
                progress.value = Math.min(received / total, 1);
                progressText.textContent = studentTexts.loadingShare.replace('%1', Math.round(100 * progress.value));
            } else {
                progress.removeAttribute('value');
            }
        };

        const [wasm, ...typefaceBytes] = await Promise.all([
            ...files.map(file => fetchBytes(file, onBytes)),
            loadScript('quorvane.js'),
        ]);
        progressText.textContent = studentTexts.starting;
        keepForOffline();

        const complaints = [];
        await createQtAppInstance({
            arguments: commandLine,
            instantiateWasm(imports, receiveInstance) {
                WebAssembly.instantiate(wasm, imports).then(
                    result => receiveInstance(result.instance, result.module),
                    error => showProblem(studentTexts.notStarted.replace('%1', error)));
                return {};
            },
            preRun: [module => {
                bar.program = module;
                module.qtContainerElements = [canvas];
                module.qtFontDpi = 96;
                module.FS.mkdir('/fonts');
                typefaces.forEach((file, i) =>
                    module.FS.writeFile('/fonts/' + file.split('/').pop(), typefaceBytes[i]));
                // The page's language is the program's, so that their texts agree.
                module.ENV.LANG = pageLanguage + '.UTF-8';
                // The canvas takes its size before Qt reads it.
                showOnly(null);
            }],
            // Called by the program (platform_web.cpp) with each window's sample.
            quorvaneSampleShown: keepSampleInAddress,
            quorvaneZoomShown: showZoom,
            print: text => console.log(text),
            // What the program writes to its error output (a refused code,
            // say) is kept, to be shown if it ends without a window.
            printErr(text) {
                complaints.push(text);
                console.warn(text);
            },
            // The program has ended: by QUIT (status 0), or at once, having
            // refused its command line (status 2). The runtime expects the
            // error back.
            quit(status, error) {
                if (status === 0) {
                    showOnly('ended');
                    document.title = studentTexts.endedTitle;
                    $('start-again').focus();
                } else {
                    showProblem(complaints.join('\n') || studentTexts.stopped.replace('%1', error));
                    if (status === 2 && pageParameters.has('sample'))
                        offerTheCodeAgain();
                }
                throw error;
            },
            onAbort(reason) {
                showProblem(studentTexts.programError.replace('%1', reason));
            },
        });
    }

    $('start-again').addEventListener('click', () => window.location.reload());
    $('start-new').addEventListener('click', () => window.location.assign(addressWith(null)));
    start().catch(error => showProblem(studentTexts.notLoaded.replace('%1', error.message || error)));
})();
