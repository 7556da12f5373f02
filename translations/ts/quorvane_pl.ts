<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>Próbka %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>Współczynniki załamania: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Pryzmat</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>Kąt najmniejszego odchylenia</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>Na skali</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>Współczynnik z minimum</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Uczeń %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane kąt najmniejszego odchylenia</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>Otwórz swoją próbkę: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>linii CZERWONEJ</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>linii ŻÓŁTEJ</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>linii ZIELONEJ</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>linii TURKUSOWEJ</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>linii NIEBIESKIEJ</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>linii FIOLETOWEJ</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 nie jest kodem tej klasy: żaden uczeń od 1 do %2 nie ma go przy tym haśle</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>klasa %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Kody próbek – %1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>Klucz odpowiedzi – %1: dla nauczyciela, nie dla uczniów.</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>Próbka %1. Dla pryzmatu %2° i %3 znajdź kąt najmniejszego odchylenia i oblicz współczynnik załamania szkła. Jaki współczynnik wychodzi z twojego pomiaru? Podaj go z dokładnością do %4 miejsc po przecinku.</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>Uczeń %1 – %2</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane – %1: współczynnik załamania próbki każdego ucznia, oceniany według kąta najmniejszego odchylenia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>Pomiar współczynnika załamania szklanego pryzmatu metodą kąta najmniejszego odchylenia.</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>Zacznij od szkła o tym kodzie próbki zamiast od nowego.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>kody</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>Z --answer-key: kody próbek.</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[kody...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>kody próbek podaje się tylko z --answer-key</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key wymaga co najmniej jednego kodu próbki</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>Wypisz listę klasy z n uczniami (od 1 do %1): numer, kod próbki i klucz odpowiedzi każdego ucznia, utworzone z twojego hasła.</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>Z --class: same ponumerowane kody, do rozdania.</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>Wypisz klucze odpowiedzi dla tych kodów twojej klasy, z numerami uczniów.</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>Wypisz w formacie CSV, do arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>Wypisz klucze jako pytania GIFT dla Moodle, po jednym dla każdego ucznia.</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>Odczytaj hasło z pierwszego wiersza tego pliku zamiast o nie pytać.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>Nadaj każdej próbce link, który otwiera ją w serwisie pod tym adresem.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adres</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class i --answer-key podaje się pojedynczo</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1 łączy się z --class albo --answer-key</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only łączy się z --class</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>Nazwij klasę we wszystkich wynikach (np. w kategorii pytań quizu), aby pytania dwóch grup się nie mieszały.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>Wypisz kartki do rozdania jako stronę internetową do druku: dla każdego ucznia karteczka z kodem, a z --site także link i jego kod QR.</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>Zapisz klucze jako pakiet IMS QTI 1.2 (plik zip) z pytaniami dla Canvas, Blackboard i innych; przekieruj go do pliku.</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>Sposób użycia: %1 (więcej informacji: quorvane --help)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>%1 nie ma wartości: następny argument, %2, jest opcją</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>Nieznana opcja „%1”: czy chodziło o --%2?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout i --qti podaje się pojedynczo</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 daje pytania z odpowiedziami, nie same kody</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>błąd arcsin</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>błąd arccos</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>BRAK ROZWIĄZANIA</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>SZKŁO    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>SZKŁO    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>SZKŁO    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>CZERWONA</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>ŻÓŁTA</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>ZIELONA</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>TURKUSOWA</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>NIEBIESKA</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>FIOLETOWA</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>Pomiar współczynnika załamania szklanego pryzmatu metodą kąta najmniejszego odchylenia</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>Elementy sterujące i ława optyczna</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Elementy sterujące</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>Pryzmat, linia, reset i zakończenie</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Próbka %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>Kod szkła tej próbki, do karty pracy</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Pryzmat</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>Linia widmowa</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>POMIAR: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>JAKI PRYZMAT?</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESETUJ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>Obraca pryzmat z powrotem do położenia początkowego</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Kończy program</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>JAKA LINIA?</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>Linia widmowa, której odchylenie zaznacza skala</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Ława optyczna</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>Skala odchylenia</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>Dziesięć stopni odchylenia, z podziałką co 10 minut kątowych i znacznikiem w barwie wybranej linii przy jej odchyleniu</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>Stopień na środku skali odchylenia</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>Obrót pryzmatu</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>Obraca pryzmat o pół stopnia na krok; położenie początkowe jest pośrodku</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>Obracaj pryzmat paskiem przewijania</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>Lupa do odczytu</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>Skala odchylenia wokół znacznika, powiększona czterokrotnie, z numerem przy każdym stopniu</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>Szklany pryzmat na ławie, według jego kąta łamiącego</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>Źródło światła, kątomierz, pryzmat, wiązka światła białego i barwne promienie wychodzące z pryzmatu</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>Uczeń %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>Twój kod próbki:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>Zeskanuj kwadrat aparatem tabletu albo otwórz link.</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>Kod QR linku do próbki %1</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>W programie Quorvane: naciśnij Ctrl+N i wpisz kod.</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Kody próbek – %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>Wydrukuj tę stronę: osiem karteczek na arkuszu, na A4 lub US Letter. Potnij wzdłuż linii przerywanych i daj każdemu uczniowi karteczkę z jego numerem.</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>Odczyt z błędem do 2′</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>Odczyt z błędem do 5′</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane kąt najmniejszego odchylenia: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>Próbka jednego ucznia</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>Pomiar współczynnika załamania szklanego pryzmatu metodą kąta najmniejszego odchylenia: obracaj pryzmat, aż znacznik na skali stopni zatrzyma się i zawróci, odczytaj ten kąt i oblicz z niego współczynnik szkła tej próbki.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Wczytywanie programu…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane zakończył działanie.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>Zmierz nową próbkę</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>Wpisz kod próbki jeszcze raz</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>Zmierz tę próbkę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Dla nauczycieli</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane: pomiar współczynnika załamania szklanego pryzmatu</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>Wczytywanie programu… %1%</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Uruchamianie programu…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>Zacznij od nowa, aby jeszcze raz zmierzyć próbkę %1, albo zmierz nową próbkę.</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>Zacznij od nowa, aby zmierzyć nową próbkę.</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane: zakończono</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane: nie można uruchomić</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Ta przeglądarka nie może uruchomić Quorvane: nie obsługuje WebAssembly. Użyj aktualnej wersji Chrome, Edge, Firefoksa lub Safari.</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>Ta przeglądarka nie może uruchomić Quorvane: WebGL jest niedostępny (może być wyłączony albo sterownik grafiki jest zablokowany). Włącz WebGL albo użyj innej przeglądarki.</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>Nie udało się wczytać Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>Nie udało się uruchomić Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane zatrzymał się (%1).</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>Quorvane zatrzymał się z powodu błędu w programie: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>Adres zawiera „%1”, czego ta strona nie zna, więc zostało to pominięte. Strona odczytuje sample (kod próbki) i lang (język).</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>Obróć telefon poziomo: okno będzie większe.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>Pomoc z kodem próbki (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>Pokaż lub ukryj lupę do odczytu (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>Inna próbka</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>Pomiar innej próbki: wpisz kod od nauczyciela (Ctrl+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>Dopasuj do strony</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>Dopasuj okno do strony (F11) lub wróć do rozmiaru wyjściowego (Ctrl+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>Klawisze okna jako przyciski</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>Hasło klasy: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>lista klasy i klucze odpowiedzi wymagają twojego hasła: wpisz je w terminalu albo podaj --passphrase-file PLIK</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>nie można odczytać hasła z %1</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti zapisuje plik zip: przekieruj go do pliku, np. quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>nie można utworzyć listy klasy: za mało pamięci do obliczenia skrótu hasła</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>Klasa %1: odcisk tego hasła, taki sam na wszystkim, co z niego powstaje.</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>nie można zapisać wyniku</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 jest folderem: podaj plik, którego pierwszy wiersz to twoje hasło</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 jest urządzeniem lub innym plikiem specjalnym, a nie zwykłym plikiem: podaj plik, którego pierwszy wiersz to twoje hasło</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>hasło przekracza limit %1 bajtów</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>pierwszy wiersz %1 przekracza limit %2 bajtów: to nie jest hasło</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane dla nauczycieli</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>Każdy uczeń mierzy własne szkło. Z hasła, które znasz tylko ty, ta strona tworzy twoją klasę: kartki do rozdania z kodem próbki, linkiem i kodem QR każdego ucznia, klucze odpowiedzi oraz pytania, które oceni twój system quizów.</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>Wszystko powstaje tutaj, na tej stronie: nic, co wpisujesz lub tworzysz, nie jest nigdzie wysyłane.</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>Strona dla uczniów</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>Co najmniej 10 znaków, tylko dla ciebie. To samo hasło daje tę samą klasę na każdym komputerze, za każdym razem.</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Liczba uczniów</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>Adres strony dla uczniów</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>Link i kod QR każdego ucznia otwierają tę stronę z jego próbką. Zostaw to pole puste, aby dostać same kody.</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>Nazwa klasy (opcjonalnie)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>Nazywa pytania i ich kategorię w twoim systemie quizów, aby pytania dwóch grup się nie mieszały.</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>Utwórz klasę</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Kartki do rozdania</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>Karteczka dla każdego ucznia z kodem próbki, linkiem i jego kodem QR, osiem na arkuszu A4 lub US Letter.</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>Drukuj kartki</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>Pobierz (strona internetowa)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Klucz odpowiedzi</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>Tylko dla ciebie: szkło każdego ucznia, z kątami najmniejszego odchylenia i wynikającymi z nich współczynnikami.</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Drukuj klucz</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>Pobierz (tekst)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>Pobierz do arkusza kalkulacyjnego (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>Pytania do twojego systemu quizów</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>Pytanie dla każdego ucznia, oceniane według zmierzonego współczynnika. Zaimportuj je do banku pytań i dodaj do quizu jedno losowe pytanie z ich kategorii.</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard i inne (pakiet QTI 1.2)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>Klucz odpowiedzi do jednego kodu</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>Kod próbki</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>Pokaż klucz</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>Zapomnij tę klasę</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Wczytywanie programu…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>Strona nie mogła uruchomić swojego programu: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>Obliczanie listy klasy z twojego hasła…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>Nie udało się obliczyć listy klasy: przeglądarka dała stronie za mało pamięci do obliczenia skrótu hasła.</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>Obliczanie kluczy odpowiedzi: %1 z %2</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Klasa %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>To odcisk twojego hasła: pokazują go kartki do rozdania, klucze i pytania. Inny odcisk oznacza inne hasło i inną klasę.</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>Nie udało się utworzyć klasy: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 nie jest kodem próbki: kod ma %2 znaków, ten ma %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 nie jest kodem próbki: „%2” nie należy do jego znaków (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 nie jest kodem próbki: znak kontrolny się nie zgadza, któryś znak wpisano błędnie</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>brak liczby uczniów: podaj liczbę całkowitą od 1 do %1</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>liczba uczniów to liczba całkowita od 1 do %1, a %2 nią nie jest</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 nie jest adresem strony internetowej: taki adres zaczyna się od https:// lub http:// i zawiera nazwę hosta</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>linki nie mogą zaczynać się od %1: fragment #%2 zostałby w nich utracony; usuń znak # i wszystko, co po nim następuje</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>nazwa klasy to jeden wiersz tekstu, bez tabulatorów i podziałów wiersza</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>nazwa klasy jest za długa (liczba znaków: %1); może mieć najwyżej %2</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>hasło jest puste</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>hasło jest za krótkie (liczba znaków: %1); potrzeba co najmniej %2, inaczej uczniowie mogliby je odgadnąć</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>adres serwisu jest za długi: jego linki miałyby długość %1 znaków, a kod QR mieści ich najwyżej %2</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>nazwa klasy zawiera U+%1, a to nie jest znak</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>nie ustawiono ekranu (DISPLAY jest pusty)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>nie można otworzyć ekranu dla okna: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane: jak mierzyć</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Lewo, Prawo</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>obrót pryzmatu o pół stopnia (gdy pasek przewijania ma fokus)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>przechodzenie między listami, przyciskami i paskiem przewijania</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 lub Alt+Dół</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>otwarcie listy; strzałki wybierają w niej pozycję</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Enter, Return, Spacja</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>naciśnięcie przycisku, który ma fokus</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>pokazanie lub ukrycie lupy (poza listami)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>powrót do rozmiaru wyjściowego</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>dopasowanie zawartości okna do ekranu</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ta pomoc</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>Co mierzysz</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>Szklany pryzmat odchyla każdą linię widmową od prostej wiązki: kąt między nimi to odchylenie linii. Gdy obracasz pryzmat, odchylenie maleje, zatrzymuje się i znów rośnie. Jego najmniejsza wartość to kąt najmniejszego odchylenia. Razem z kątem łamiącym pryzmatu daje on współczynnik załamania szkła tej próbki; metodę poda ci nauczyciel.</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>Jak mierzyć</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>Wybierz linię widmową z drugiej listy. Jej znacznik na szarej skali pod ławą pokazuje jej odchylenie; dopóki nie wybierzesz linii, zaznaczona jest linia czerwona.</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>Obracaj pryzmat paskiem przewijania pod ławą. Najpierw obracaj go w prawo: przy pryzmacie 60° znacznik jest na początku poza skalą i wchodzi na nią, gdy pryzmat obraca się w prawo.</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>Obserwuj, jak znacznik przesuwa się po skali, zatrzymuje się i zawraca. Tam, gdzie zawraca, jest kąt najmniejszego odchylenia: obracaj pryzmat tam i z powrotem wokół tego miejsca, aby dokładnie go znaleźć.</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>Odczytaj kąt ze skali: długie kreski to pełne stopnie, krótkie są co 10 minut kątowych. Lupa pokazuje skalę wokół znacznika powiększoną czterokrotnie, z numerem przy każdym stopniu: zatrzymaj wskaźnik myszy nad skalą albo naciśnij M.</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>Zapisz pryzmat, linię i swój odczyt na karcie pracy, razem z kodem tej próbki.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>Ta próbka</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Próbka %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>pomiar innej próbki: wpisanie kodu od nauczyciela</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>Nauczyciel może sprawdzić twoje odczyty za pomocą tego kodu. Aby ponownie zmierzyć to samo szkło albo próbkę od nauczyciela, naciśnij Ctrl+N lub kliknij kod pod panelem i wpisz kod (tutaj %1).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Góra, Dół</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>również obrót pryzmatu: Góra jak Prawo, Dół jak Lewo; kółko myszy nad ławą lub skalą obraca go o krok na każdy ząbek</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>pokazanie lub ukrycie lupy, gdziekolwiek jest fokus klawiatury</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+Plus lub Ctrl+Znak równości</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>powiększenie wszystkiego, dla całej sali</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Minus</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>pomniejszenie wszystkiego</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>Wybierz pryzmat z pierwszej listy: %1.</translation>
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
        <translation>Pomiar innej próbki</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>&amp;Kod próbki od nauczyciela:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
