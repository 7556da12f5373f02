<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>Campione %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>Indici di rifrazione: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>Deviazione minima</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>Sulla scala</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>Indice dal minimo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Studente %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane deviazione minima</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>Apri il tuo campione: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>la riga ROSSA</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>la riga GIALLA</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>la riga VERDE</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>la riga VERDE-AZZURRA</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>la riga BLU</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>la riga VIOLA</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 non è un codice di questa classe: nessuno studente da 1 a %2 lo ha con questa passphrase</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>classe %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Codici campione – %1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>Soluzioni – %1: per l’insegnante, non per gli studenti.</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>Campione %1. Con il prisma da %2° e %3, trova la deviazione minima e ricava l’indice di rifrazione del vetro. Quale indice hai misurato? Indicalo con %4 cifre decimali.</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>Studente %1 – %2</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane – %1: l’indice del campione di ogni studente, valutato con la deviazione minima</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>Misura l’indice di rifrazione di un prisma di vetro con il metodo della deviazione minima.</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>Inizia con il vetro di questo codice campione invece che con uno nuovo.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>codice</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>codici</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>Con --answer-key: i codici campione.</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[codici...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>i codici campione vanno dati solo con --answer-key</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key richiede almeno un codice campione</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>Stampa l’elenco di una classe di n studenti (da 1 a %1): per ogni studente il numero, il codice campione e la soluzione, ricavati dalla tua passphrase.</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>Con --class: solo i codici numerati, da distribuire.</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>Stampa le soluzioni di questi codici della tua classe, con i numeri degli studenti.</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>Stampa in formato CSV, per un foglio di calcolo.</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>Stampa le soluzioni come domande GIFT di Moodle, una per ogni studente.</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>Leggi la passphrase dalla prima riga di questo file invece di chiederla.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>Assegna a ogni campione il link che lo apre sul sito web a questo indirizzo.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>indirizzo</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class e --answer-key vanno usati uno alla volta</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1 va con --class o --answer-key</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only va con --class</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>Dai un nome alla classe in ogni output (per esempio nella categoria delle domande del quiz), così che le domande di due gruppi restino separate.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>Stampa il foglio da distribuire come pagina web da stampare: un tagliando per ogni studente con il codice e, con --site, il link e il suo codice QR.</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>Scrivi le soluzioni come pacchetto IMS QTI 1.2 (uno zip) di domande per Canvas, Blackboard e altri; reindirizzalo su un file.</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>Utilizzo: %1 (quorvane --help spiega di più)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>a %1 manca il valore: l’argomento che lo segue, %2, è un’opzione</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>Opzione sconosciuta «%1»: intendevi --%2?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout e --qti vanno usati uno alla volta</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 dà domande con le loro risposte, non i soli codici</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>errore di arcsen</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>errore di arccos</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>NESSUNA SOLUZIONE</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>VETRO    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>VETRO    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>VETRO    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROSSO</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>GIALLO</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>VERDE-AZZURRO</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>BLU</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>VIOLA</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>Misura dell’indice di rifrazione di un prisma di vetro con la deviazione minima</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>I comandi e il banco ottico</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>Prisma, riga, ripristino e uscita</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Campione %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>Il codice del vetro di questo campione, per la scheda di laboratorio</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>Riga spettrale</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>MISURA: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>SCEGLI PRISMA</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>Riporta il prisma alla posizione iniziale</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>SCEGLI RIGA</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>La riga spettrale di cui la scala segna la deviazione</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Banco ottico</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>Scala della deviazione</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>Dieci gradi di deviazione, con tacche ogni 10 primi d’arco e un segno del colore della riga scelta in corrispondenza della sua deviazione</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>Il grado al centro della scala della deviazione</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>Rotazione del prisma</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>Ruota il prisma di mezzo grado per passo; la posizione iniziale è al centro</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>Ruota il prisma con la barra</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>Lente di lettura</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>La scala della deviazione intorno al segno, ingrandita quattro volte, con ogni grado numerato</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>Il prisma di vetro sul banco, secondo il suo angolo al vertice</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>La sorgente luminosa, il goniometro, il prisma, il fascio bianco e i raggi colorati che escono dal prisma</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>Studente %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>Il tuo codice campione:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>Inquadra il quadrato con la fotocamera di un tablet, oppure apri il link.</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>Codice QR del link al campione %1</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>Nel programma Quorvane: premi Ctrl+N e digita il codice.</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Codici campione – %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>Stampa questa pagina: otto tagliandi per foglio, su A4 o US Letter. Taglia lungo le linee tratteggiate e dai a ogni studente il tagliando con il suo numero.</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>Lettura con uno scarto fino a 2′</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>Lettura con uno scarto fino a 5′</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane deviazione minima: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>Il campione di uno studente</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>Misura l’indice di rifrazione di un prisma di vetro con il metodo della deviazione minima: ruota il prisma finché il segno sulla scala dei gradi si ferma e torna indietro, leggi quell’angolo e ricava l’indice del vetro di questo campione.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Caricamento del programma…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane è terminato.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>Misura un nuovo campione</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>Digita di nuovo il codice campione</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>Misura questo campione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Per gli insegnanti</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane: misura l’indice di rifrazione di un prisma di vetro</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>Caricamento del programma… %1%</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Avvio del programma…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>Ricomincia per misurare di nuovo il campione %1, oppure misura un nuovo campione.</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>Ricomincia per misurare un nuovo campione.</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane: terminato</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane: impossibile avviare</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Questo browser non può eseguire Quorvane: non supporta WebAssembly. Usa una versione recente di Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>Questo browser non può eseguire Quorvane: WebGL non è disponibile (forse è disattivato, o il driver grafico è bloccato). Attiva WebGL o usa un altro browser.</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>Impossibile caricare Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>Impossibile avviare Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane si è fermato (%1).</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>Quorvane si è fermato per un errore nel programma: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>L’indirizzo contiene “%1”, che questa pagina non conosce, ed è stato tralasciato. La pagina legge sample (un codice campione) e lang (una lingua).</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>Ruota il telefono in orizzontale: la finestra si vedrà più grande.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>Guida, con il codice campione (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>Mostra o nascondi la lente di lettura (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>Altro campione</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>Misura un altro campione: digita il codice che ti ha dato l’insegnante (Ctrl+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>Adatta la finestra alla pagina (F11) o torna alle dimensioni originali (Ctrl+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>I tasti della finestra come pulsanti</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>Passphrase della classe: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>l’elenco della classe e le soluzioni richiedono la tua passphrase: digitala in un terminale o indica --passphrase-file FILE</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>impossibile leggere la passphrase da %1</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti scrive un file zip: reindirizzalo su un file, come in quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>impossibile ricavare l’elenco della classe: memoria insufficiente per l’hash della passphrase</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>Classe %1: l’impronta di questa passphrase, la stessa su tutto ciò che viene creato con essa.</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossibile scrivere l’output</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 è una cartella: indica il file la cui prima riga è la tua passphrase</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 è un dispositivo o un altro file speciale, non un file normale: indica il file la cui prima riga è la tua passphrase</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>la passphrase supera i %1 byte</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>la prima riga di %1 supera i %2 byte: non è una passphrase</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane per gli insegnanti</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>Ogni studente misura un vetro tutto suo. Da una passphrase che conosci solo tu, questa pagina crea la tua classe: un foglio da distribuire con il codice campione, il link e il codice QR di ogni studente, le soluzioni e domande che la tua piattaforma di quiz valuta.</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>Tutto viene creato qui, in questa pagina: niente di ciò che digiti o crei viene inviato altrove.</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>La pagina degli studenti</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>Almeno 10 caratteri, da tenere per te. La stessa passphrase dà la stessa classe su qualsiasi computer, ogni volta.</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Numero di studenti</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>Indirizzo della pagina degli studenti</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>Il link e il codice QR di ogni studente aprono questa pagina con il suo campione. Lascia vuoto il campo per avere solo i codici.</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>Nome della classe (facoltativo)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>Dà il nome alle domande e alla loro categoria nella tua piattaforma di quiz, così che le domande di due gruppi restino separate.</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>Crea la classe</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Foglio da distribuire</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>Un tagliando per ogni studente con il codice campione, il link e il suo codice QR, otto per foglio A4 o US Letter.</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>Stampa il foglio</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>Scarica (pagina web)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluzioni</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>Solo per te: il vetro di ogni studente, con le deviazioni minime e gli indici che ne risultano.</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Stampa le soluzioni</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>Scarica (testo)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>Scarica per un foglio di calcolo (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>Domande per la tua piattaforma di quiz</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>Una domanda per ogni studente, valutata in base all’indice misurato. Importale nel deposito delle domande e aggiungi a un quiz una domanda casuale della loro categoria.</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard e altri (pacchetto QTI 1.2)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>La soluzione di un codice</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>Codice campione</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>Mostra la soluzione</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>Dimentica questa classe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Caricamento del programma…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>La pagina non è riuscita ad avviare il suo programma: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>Calcolo dell’elenco della classe dalla tua passphrase…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>Impossibile ricavare l’elenco della classe: il browser ha dato alla pagina troppo poca memoria per l’hash della passphrase.</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>Calcolo delle soluzioni: %1 di %2</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>Questa è l’impronta della tua passphrase: il foglio da distribuire, le soluzioni e le domande la mostrano tutti. Un’altra impronta significa un’altra passphrase, e un’altra classe.</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>Impossibile creare la classe: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 non è un codice campione: un codice ha %2 caratteri, questo ne ha %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 non è un codice campione: «%2» non è uno dei suoi caratteri (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 non è un codice campione: il carattere di controllo non corrisponde, un carattere è stato digitato male</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>manca il numero di studenti: un numero intero da 1 a %1</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>il numero di studenti è un numero intero da 1 a %1, e %2 non lo è</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 non è l’indirizzo di un sito web: un indirizzo web inizia con https:// o http:// e indica un host</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 non può fare da inizio ai link: il suo frammento #%2 vi andrebbe perso; togli il # e ciò che lo segue</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>il nome della classe è una sola riga di testo, senza tabulazioni né a capo</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>il nome della classe ha %1 caratteri; può averne al massimo %2</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>la passphrase è vuota</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>la passphrase ha %1 caratteri; ne servono almeno %2, altrimenti gli studenti potrebbero indovinarla</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>l’indirizzo del sito web è troppo lungo: i suoi link avrebbero %1 caratteri, e un codice QR ne contiene %2</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>il nome della classe contiene U+%1, che non è un carattere</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>nessun display impostato (DISPLAY è vuoto)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>impossibile aprire un display per la finestra: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane: come misurare</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Sinistra, Destra</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>ruotare il prisma di mezzo grado (quando la barra di scorrimento ha il focus)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>spostarsi tra le liste, i pulsanti e la barra di scorrimento</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 o Alt+Giù</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>aprire una lista; con i tasti freccia si sceglie al suo interno</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Invio, Return, Spazio</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>premere il pulsante che ha il focus</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>mostrare o nascondere la lente (fuori dalle liste)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>tornare alle dimensioni originali</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>adattare il contenuto della finestra allo schermo</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>questa guida</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>Che cosa misuri</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>Un prisma di vetro devia ogni riga spettrale dal fascio diritto: l’angolo tra i due è la deviazione della riga. Mentre ruoti il prisma, la deviazione diminuisce, si ferma e poi torna a crescere. Il suo valore più piccolo è la deviazione minima. Insieme all’angolo al vertice del prisma, dà l’indice di rifrazione del vetro di questo campione; il metodo te lo spiega l’insegnante.</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>Come misurare</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>Scegli una riga spettrale nella seconda lista. Il suo segno sulla scala grigia sotto il banco ne mostra la deviazione; finché non scegli una riga, è segnata la riga rossa.</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>Ruota il prisma con la barra di scorrimento sotto il banco. Ruotalo prima verso destra: con il prisma da 60° il segno parte fuori dalla scala e vi entra mentre il prisma ruota verso destra.</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>Osserva il segno muoversi lungo la scala, fermarsi e tornare indietro. Dove torna indietro c’è la deviazione minima: ruota il prisma avanti e indietro intorno a quel punto per trovarla con precisione.</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>Leggi l’angolo sulla scala: le tacche lunghe sono gradi interi, quelle corte segnano ogni 10 primi d’arco. La lente mostra la scala intorno al segno ingrandita quattro volte, con ogni grado numerato: lascia il puntatore sulla scala o premi M.</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>Scrivi il prisma, la riga e la tua lettura sulla scheda di laboratorio, con il codice di questo campione.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>Questo campione</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Campione %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>misurare un altro campione: digitare il codice che ti ha dato l’insegnante</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>L’insegnante può controllare le tue letture con questo codice. Per misurare di nuovo lo stesso vetro, o il campione che ti ha dato l’insegnante, premi Ctrl+N o fai clic sul codice sotto il pannello, e digita il codice (qui %1).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Su, Giù</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>ruotare anche il prisma: Su come Destra, Giù come Sinistra; la rotellina del mouse sul banco o sulla scala lo ruota di un passo per scatto</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>mostrare o nascondere la lente, ovunque sia il focus della tastiera</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+Più o Ctrl+Uguale</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>ingrandire tutto, per un’aula</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Meno</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>rimpicciolire tutto</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>Scegli un prisma nella prima lista: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the prisms named in the help</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>quorvane::SampleDialog</name>
    <message>
        <source>Measure another sample</source>
        <translation>Misura un altro campione</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>Il &amp;codice del campione che ti ha dato l’insegnante:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
