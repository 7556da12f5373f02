// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Quorvane in this page: reads the sample code and the language from
// the page's address, fetches the program and its typefaces with a progress
// bar, and shows what went wrong where it cannot run, or that it has ended.
//
//   index.html                 a new sample, in the browser's language
//   index.html?sample=K7Q-2M3  that sample's glass
//   index.html?lang=de         German, whatever the browser's language
'use strict';

(function () {
    const address = new URLSearchParams(window.location.search);
    const canvas = document.getElementById('screen');

    // The language as the program reads it from LANG: de, pt_BR, zh_CN.
    const language = (address.get('lang') || navigator.language || 'en').replace('-', '_');
    const languageFamily = language.split('_')[0].toLowerCase();

    // Liberation Sans is what the window's texts are laid out for; the
    // Devanagari and Chinese typefaces are large and fetched only for Hindi
    // and Chinese.
    const typefaces = ['fonts/LiberationSans-Regular.ttf', 'fonts/LiberationSans-Bold.ttf'];
    const typefacesByLanguage = {
        hi: ['fonts/Lohit-Devanagari.ttf'],
        zh: ['fonts/wqy-microhei.ttc'],
    };
    typefaces.push(...(typefacesByLanguage[languageFamily] || []));

    // The program's command line, as the desktop program would get it. The
    // value goes with its option in one argument, so that nothing in the
    // address can become an option of its own.
    const commandLine = [];
    if (address.has('sample')) {
        commandLine.push('--sample=' + address.get('sample'));
        document.getElementById('again-text').textContent = 'Start it again to measure the same sample.';
    }

    function showOnly(partId) {
        for (const id of ['loading', 'problem', 'ended'])
            document.getElementById(id).hidden = id !== partId;
        const running = partId === null;
        document.getElementById('notice').hidden = running;
        canvas.hidden = !running;
    }

    function showProblem(text) {
        document.getElementById('problem-text').textContent = text;
        showOnly('problem');
        document.title = 'Quorvane: cannot start';
    }

    function webGLAvailable() {
        try {
            const probe = document.createElement('canvas');
            return !!(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));
        } catch (error) {
            return false;
        }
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

    // The sizes of the files to load, as the build wrote them (a compressed
    // transfer's length is not the file's); none where they cannot be read.
    async function fileSizes() {
        try {
            const response = await fetch('sizes.json');
            return response.ok ? await response.json() : {};
        } catch (error) {
            return {};
        }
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
            showProblem('This browser cannot run Quorvane: it does not support WebAssembly. ' +
                        'Please use a current version of Chrome, Edge, Firefox or Safari.');
            return;
        }
        if (!webGLAvailable()) {
            showProblem('This browser cannot run Quorvane: WebGL is not available (it may be turned off, ' +
                        'or the graphics driver is blocked). Please turn on WebGL or use another browser.');
            return;
        }

        const files = ['quorvane.wasm', ...typefaces];
        const sizes = await fileSizes();
        const total = files.every(file => sizes[file] > 0) ? files.reduce((sum, file) => sum + sizes[file], 0) : null;
        const progress = document.getElementById('progress');
        const progressText = document.getElementById('progress-text');
        let received = 0;
        const onBytes = count => {
            received += count;
            if (total) {
                progress.value = Math.min(received / total, 1);
                progressText.textContent = `Loading the program… ${Math.round(100 * progress.value)} %`;
            } else {
                progress.removeAttribute('value');
            }
        };

        const [wasm, ...typefaceBytes] = await Promise.all([
            ...files.map(file => fetchBytes(file, onBytes)),
            loadScript('quorvane.js'),
        ]);
        progressText.textContent = 'Starting the program…';

        const complaints = [];
        await createQtAppInstance({
            arguments: commandLine,
            instantiateWasm(imports, receiveInstance) {
                WebAssembly.instantiate(wasm, imports).then(
                    result => receiveInstance(result.instance, result.module),
                    error => showProblem(`Quorvane could not be started: ${error}`));
                return {};
            },
            preRun: [module => {
                module.qtContainerElements = [canvas];
                module.qtFontDpi = 96;
                module.FS.mkdir('/fonts');
                typefaces.forEach((file, i) =>
                    module.FS.writeFile('/fonts/' + file.split('/').pop(), typefaceBytes[i]));
                module.ENV.LANG = language + '.UTF-8';
                // The canvas takes its size before Qt reads it.
                showOnly(null);
            }],
            print: text => console.log(text),
            // What the program writes to its error output (a refused code,
            // say) is kept, to be shown if it ends without a window.
            printErr(text) {
                complaints.push(text);
                console.warn(text);
            },
            // The program has ended: by QUIT (status 0), or at once, having
            // refused its command line. The runtime expects the error back.
            quit(status, error) {
                if (status === 0) {
                    showOnly('ended');
                    document.title = 'Quorvane: ended';
                } else {
                    showProblem(complaints.join('\n') || `Quorvane stopped (${error}).`);
                }
                throw error;
            },
            onAbort(reason) {
                showProblem(`Quorvane stopped because of an error in the program: ${reason}`);
            },
        });
    }

    document.getElementById('start-again').addEventListener('click', () => window.location.reload());
    start().catch(error => showProblem(`Quorvane could not be loaded: ${error.message || error}`));
})();
