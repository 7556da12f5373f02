<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>Brechzahlen: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Brechzahl</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>Minimale Ablenkung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>Auf der Skala</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>Brechzahl aus Minimum</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Lernende/r %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane minimale Ablenkung</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>Öffne deine Probe: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>der ROTEN Linie</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>der GELBEN Linie</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>der GRÜNEN Linie</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>der BLAUGRÜNEN Linie</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>der BLAUEN Linie</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>der VIOLETTEN Linie</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 ist kein Code dieser Klasse: Keine/r der Lernenden von 1 bis %2 hat ihn mit dieser Passphrase</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Probencodes für %1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>Lösungen für %1: für die Lehrkraft, nicht für die Lernenden.</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>Probe %1. Bestimme mit dem %2°-Prisma und %3 die minimale Ablenkung und berechne daraus die Brechzahl des Glases. Welche Brechzahl hast du gemessen? Gib sie auf %4 Nachkommastellen an.</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>Lernende/r %1 in %2</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane: die Brechzahlen der Proben aller Lernenden in %1, bewertet nach der minimalen Ablenkung</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>Die Brechzahl eines Glasprismas nach der Methode der minimalen Ablenkung messen.</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>Mit dem Glas dieses Probencodes beginnen statt mit einem neuen.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>Mit --answer-key: die Probencodes.</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[Codes...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>Probencodes werden nur mit --answer-key angegeben</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key braucht mindestens einen Probencode</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>Eine Klassenliste für n Lernende (1 bis %1) ausgeben: für alle Lernenden Nummer, Probencode und Lösung, aus der Passphrase erzeugt.</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>Mit --class: nur die nummerierten Codes, zum Austeilen.</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>Die Lösungen zu diesen Codes der Klasse ausgeben, mit den Nummern der Lernenden.</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>Als CSV ausgeben, für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>Die Lösungen als Moodle-GIFT-Fragen ausgeben, eine Frage pro Person.</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>Die Passphrase aus der ersten Zeile dieser Datei lesen, statt nach ihr zu fragen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>Jeder Probe den Link geben, der sie auf der Website unter dieser Adresse öffnet.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class und --answer-key gehen nur einzeln</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1 gehört zu --class oder --answer-key</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only gehört zu --class</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>Die Klasse in jeder Ausgabe benennen (etwa als Kategorie der Quizfragen), damit die Fragen zweier Gruppen getrennt bleiben.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>Das Handout als Webseite zum Drucken ausgeben: pro Person ein Zettel mit dem Code, mit --site auch mit dem Link und seinem QR-Code.</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>Die Lösungen als IMS-QTI-1.2-Paket (ein ZIP-Archiv) mit Fragen für Canvas, Blackboard und andere schreiben; in eine Datei umleiten.</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>Aufruf: %1 (mehr unter quorvane --help)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>bei %1 fehlt der Wert: Das folgende Argument %2 ist eine Option</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>Unbekannte Option „%1“: Meinten Sie --%2?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout und --qti gehen nur einzeln</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 gibt Fragen mit ihren Antworten aus, nicht nur Codes</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>arcsin-Fehler</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>arccos-Fehler</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>KEINE LÖSUNG</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>GLAS    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>GLAS    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>GLAS    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROT</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>GELB</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>GRÜN</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>BLAUGRÜN</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>BLAU</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>VIOLETT</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>Messung der Brechzahl eines Glasprismas über die minimale Ablenkung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>Die Bedienelemente und die optische Bank</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>Prisma, Linie, Zurücksetzen und Beenden</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>Der Code des Glases dieser Probe, für das Protokoll</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>Spektrallinie</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>MESSUNG: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>PRISMA WÄHLEN</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÜCKSETZEN</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>Dreht das Prisma in seine Ausgangsstellung zurück</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>LINIE WÄHLEN</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>Die Spektrallinie, deren Ablenkung die Skala anzeigt</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Optische Bank</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>Ablenkungsskala</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>Zehn Grad Ablenkung, in Schritten von 10 Bogenminuten geteilt, mit einer Marke in der Farbe der gewählten Linie bei ihrer Ablenkung</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>Die Gradzahl in der Mitte der Ablenkungsskala</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>Prismendrehung</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>Dreht das Prisma um ein halbes Grad je Schritt; die Ausgangsstellung ist in der Mitte</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>Drehe das Prisma mit der Bildlaufleiste</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>Ableselupe</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>Die Ablenkungsskala um die Marke herum, viermal vergrößert, jedes Grad beziffert</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>Das Glasprisma auf der Bank, nach seinem brechenden Winkel</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>Die Lichtquelle, der Winkelmesser, das Prisma, das weiße Lichtbündel und die farbigen Strahlen, die das Prisma verlassen</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>Lernende/r %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>Dein Probencode:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>Scanne das Quadrat mit der Kamera eines Tablets oder öffne den Link.</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>QR-Code des Links zu Probe %1</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>Im Programm Quorvane: Drücke Ctrl+N und gib den Code ein.</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Probencodes für %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>Drucken Sie diese Seite: acht Zettel pro Blatt, auf A4 oder US Letter. Schneiden Sie entlang der gestrichelten Linien und geben Sie allen Lernenden den Zettel mit ihrer Nummer.</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>Ablesefehler höchstens 2′</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>Ablesefehler höchstens 5′</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane minimale Ablenkung: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>Die Probe einer/eines Lernenden</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>Die Brechzahl eines Glasprismas nach der Methode der minimalen Ablenkung messen: Drehe das Prisma, bis die Marke auf der Gradskala stehen bleibt und umkehrt, lies diesen Winkel ab und berechne daraus die Brechzahl des Glases dieser Probe.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Das Programm wird geladen…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane wurde beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>Eine neue Probe messen</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>Gib den Probencode noch einmal ein</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>Diese Probe messen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Für Lehrkräfte</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane: die Brechzahl eines Glasprismas messen</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>Das Programm wird geladen… %1 %</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Das Programm wird gestartet…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>Starte es neu, um die Probe %1 noch einmal zu messen, oder miss eine neue Probe.</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>Starte es neu, um eine neue Probe zu messen.</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane: beendet</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane: Start nicht möglich</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Dieser Browser kann Quorvane nicht ausführen: Er unterstützt kein WebAssembly. Bitte verwende eine aktuelle Version von Chrome, Edge, Firefox oder Safari.</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>Dieser Browser kann Quorvane nicht ausführen: WebGL ist nicht verfügbar (es ist vielleicht ausgeschaltet, oder der Grafiktreiber ist gesperrt). Bitte schalte WebGL ein oder verwende einen anderen Browser.</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>Quorvane konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>Quorvane konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane wurde angehalten (%1).</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>Quorvane wurde wegen eines Fehlers im Programm angehalten: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>Die Adresse enthält „%1“, das diese Seite nicht kennt; es wurde weggelassen. Die Seite liest sample (einen Probencode) und lang (eine Sprache).</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>Drehe das Handy quer: Dann wird das Fenster größer angezeigt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>Hilfe, mit dem Probencode (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>Ableselupe zeigen oder verbergen (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>Andere Probe</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>Eine andere Probe messen: den Code eingeben, den dir deine Lehrkraft gegeben hat (Strg+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>Das Fenster an die Seite anpassen (F11) oder zurück zur Originalgröße (Strg+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>Die Tasten des Fensters als Schaltflächen</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>Passphrase der Klasse: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>für die Klassenliste und die Lösungen wird Ihre Passphrase gebraucht: an einem Terminal eingeben oder --passphrase-file DATEI angeben</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>kann die Passphrase nicht aus %1 lesen</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti schreibt eine ZIP-Datei: in eine Datei umleiten, etwa mit quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>kann die Klassenliste nicht berechnen: nicht genug Speicher für den Passphrase-Hash</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>Klasse %1: der Fingerabdruck dieser Passphrase, gleich auf allem, was mit ihr erstellt wird.</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>kann die Ausgabe nicht schreiben</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 ist ein Ordner: die Datei angeben, deren erste Zeile die Passphrase ist</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 ist ein Gerät oder eine andere Spezialdatei, keine gewöhnliche Datei: die Datei angeben, deren erste Zeile die Passphrase ist</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>die Passphrase ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>die erste Zeile von %1 ist länger als %2 Byte: das ist keine Passphrase</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane für Lehrkräfte</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>Alle Lernenden messen ein eigenes Glas. Aus einer Passphrase, die nur Sie kennen, erstellt diese Seite Ihre Klasse: ein Handout mit Probencode, Link und QR-Code für alle Lernenden, die Lösungen und Fragen, die Ihre Lernplattform bewertet.</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>Alles entsteht hier, auf dieser Seite: Nichts, was Sie eingeben oder erstellen, wird irgendwohin gesendet.</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>Die Seite für die Lernenden</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>Mindestens 10 Zeichen; behalten Sie sie für sich. Dieselbe Passphrase ergibt auf jedem Computer und jedes Mal dieselbe Klasse.</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Anzahl der Lernenden</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>Adresse der Seite für die Lernenden</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>Link und QR-Code öffnen diese Seite mit der Probe der jeweiligen Person. Lassen Sie das Feld leer, wenn Sie nur die Codes brauchen.</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>Name der Klasse (optional)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>Er benennt die Fragen und ihre Kategorie in Ihrer Lernplattform, damit die Fragen zweier Gruppen getrennt bleiben.</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>Klasse erstellen</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Handout</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>Pro Person ein Zettel mit Probencode, Link und dessen QR-Code, acht pro Blatt A4 oder US Letter.</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>Handout drucken</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>Herunterladen (Webseite)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>Nur für Sie: das Glas aller Lernenden, mit den minimalen Ablenkungen und den Brechzahlen, die sich daraus ergeben.</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Lösungen drucken</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>Herunterladen (Text)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>Für eine Tabellenkalkulation herunterladen (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>Fragen für Ihre Lernplattform</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>Eine Frage pro Person, bewertet nach der gemessenen Brechzahl. Importieren Sie die Fragen in die Fragensammlung und fügen Sie einem Test eine Zufallsfrage aus ihrer Kategorie hinzu.</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard und andere (QTI-1.2-Paket)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>Die Lösung zu einem Code</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>Probencode</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>Lösung anzeigen</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>Diese Klasse vergessen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Das Programm wird geladen…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>Die Seite konnte ihr Programm nicht starten: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>Die Klassenliste wird aus Ihrer Passphrase berechnet…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>Die Klassenliste konnte nicht berechnet werden: Der Browser hat der Seite zu wenig Speicher für den Passphrase-Hash gegeben.</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>Die Lösungen werden berechnet: %1 von %2</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>Das ist der Fingerabdruck Ihrer Passphrase: Handout, Lösungen und Fragen zeigen ihn alle. Ein anderer Fingerabdruck bedeutet eine andere Passphrase und eine andere Klasse.</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>Die Klasse konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 ist kein Probencode: Ein Code hat %2 Zeichen, dieser hat %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 ist kein Probencode: „%2“ gehört nicht zu seinen Zeichen (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 ist kein Probencode: Sein Prüfzeichen stimmt nicht, ein Zeichen ist vertippt</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>die Anzahl der Lernenden fehlt: eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>die Anzahl der Lernenden ist eine ganze Zahl von 1 bis %1, und %2 ist keine</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 ist keine Adresse einer Website: Eine solche beginnt mit https:// oder http:// und nennt einen Host</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 kann nicht am Anfang der Links stehen: Das Fragment #%2 ginge in ihnen verloren; das # und alles danach weglassen</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>der Name der Klasse ist eine Textzeile, ohne Tabulatoren oder Zeilenumbrüche</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>der Name der Klasse hat %1 Zeichen; erlaubt sind höchstens %2</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>die Passphrase ist leer</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>die Passphrase hat %1 Zeichen; sie braucht mindestens %2, sonst könnten Lernende sie erraten</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>die Adresse der Website ist zu lang: ihre Links hätten %1 Zeichen, und ein QR-Code fasst %2</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>der Name der Klasse enthält U+%1, und das ist kein Zeichen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>keine Anzeige festgelegt (DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>kann keine Anzeige für das Fenster öffnen: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane: So wird gemessen</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Pfeil links, Pfeil rechts</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>das Prisma um ein halbes Grad drehen (wenn die Bildlaufleiste den Fokus hat)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>zwischen den Listen, den Schaltflächen und der Bildlaufleiste wechseln</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 oder Alt+Pfeil unten</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>eine Liste öffnen; mit den Pfeiltasten darin wählen</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Enter, Return, Leertaste</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>die Schaltfläche drücken, die den Fokus hat</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>die Lupe zeigen oder verbergen (außerhalb der Listen)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Strg+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>zurück zur Originalgröße</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>den Fensterinhalt an den Bildschirm anpassen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>Was du misst</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>Ein Glasprisma lenkt jede Spektrallinie aus dem geraden Lichtbündel ab: Der Winkel zwischen beiden ist die Ablenkung der Linie. Wenn du das Prisma drehst, wird die Ablenkung kleiner, bleibt stehen und wird wieder größer. Ihr kleinster Wert ist die minimale Ablenkung. Zusammen mit dem brechenden Winkel des Prismas ergibt sie die Brechzahl des Glases dieser Probe; die Methode erklärt dir deine Lehrkraft.</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>So misst du</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>Wähle in der zweiten Liste eine Spektrallinie. Ihre Marke auf der grauen Skala unter der Bank zeigt ihre Ablenkung; solange du keine Linie gewählt hast, ist die rote Linie markiert.</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>Drehe das Prisma mit der Bildlaufleiste unter der Bank. Drehe es zuerst nach rechts: Beim 60°-Prisma steht die Marke anfangs außerhalb der Skala und kommt auf sie, während sich das Prisma nach rechts dreht.</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>Beobachte, wie die Marke über die Skala wandert, stehen bleibt und umkehrt. Wo sie umkehrt, liegt die minimale Ablenkung: Drehe das Prisma um diese Stelle hin und her, um sie genau zu finden.</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>Lies den Winkel an der Skala ab: Die langen Striche sind ganze Grad, die kurzen stehen alle 10 Bogenminuten. Die Lupe zeigt die Skala um die Marke viermal vergrößert, jedes Grad beziffert: Halte den Mauszeiger über die Skala oder drücke M.</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>Trage das Prisma, die Linie und deinen Messwert mit dem Code dieser Probe in dein Protokoll ein.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>Diese Probe</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>eine andere Probe messen: den Code eingeben, den dir deine Lehrkraft gegeben hat</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>Deine Lehrkraft kann deine Messwerte mit diesem Code prüfen. Um dasselbe Glas noch einmal zu messen oder die Probe, die dir deine Lehrkraft gegeben hat, drücke Strg+N oder klicke auf den Code unter dem Bedienfeld und gib den Code ein (hier %1).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil oben, Pfeil unten</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>das Prisma ebenso drehen: Pfeil oben wie Pfeil rechts, Pfeil unten wie Pfeil links; das Mausrad über der Bank oder der Skala dreht es um einen Schritt je Raste</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>die Lupe zeigen oder verbergen, egal wo der Tastaturfokus steht</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Strg+Plus oder Strg+Gleich</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>alles größer darstellen, für einen ganzen Raum</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Strg+Minus</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>alles kleiner darstellen</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>Wähle in der ersten Liste ein Prisma: %1.</translation>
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
        <translation>Andere Probe messen</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>Der &amp;Code der Probe, die dir deine Lehrkraft gegeben hat:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
