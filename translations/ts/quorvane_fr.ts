<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>Indices de réfraction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Raie</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>Déviation minimale</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>Sur l’échelle</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>Indice déduit du minimum</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane déviation minimale</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>Ouvrez votre échantillon&#xa0;: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>la raie ROUGE</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>la raie JAUNE</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>la raie VERTE</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>la raie BLEU-VERT</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>la raie BLEUE</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>la raie VIOLETTE</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 n’est pas un code de cette classe&#xa0;: aucun élève de 1 à %2 ne l’a avec cette phrase secrète</translation>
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
        <translation>Codes d’échantillon – %1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>Corrigé – %1&#xa0;: pour le professeur, pas pour les élèves.</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>Échantillon %1. Avec le prisme de %2° et %3, trouvez la déviation minimale et calculez l’indice de réfraction du verre. Quel indice avez-vous mesuré&#xa0;? Donnez-le avec %4 décimales.</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>Élève %1 – %2</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane – %1&#xa0;: l’indice de l’échantillon de chaque élève, noté d’après la déviation minimale</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>Mesurer l’indice de réfraction d’un prisme en verre par la méthode de la déviation minimale.</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>Démarrer avec le verre de ce code d’échantillon au lieu d’un nouveau.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>codes</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>Avec --answer-key&#xa0;: les codes d’échantillon.</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[codes...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>les codes d’échantillon ne se donnent qu’avec --answer-key</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key demande au moins un code d’échantillon</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>Afficher la liste d’une classe de n élèves (1 à %1)&#xa0;: pour chaque élève, son numéro, son code d’échantillon et son corrigé, tirés de votre phrase secrète.</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>Avec --class&#xa0;: les codes numérotés seuls, à distribuer.</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>Afficher les corrigés de ces codes de votre classe, avec les numéros des élèves.</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>Afficher au format CSV, pour un tableur.</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>Afficher les corrigés sous forme de questions GIFT pour Moodle, une par élève.</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>Lire votre phrase secrète sur la première ligne de ce fichier au lieu de la demander.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>Donner à chaque échantillon le lien qui l’ouvre sur le site web à cette adresse.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class et --answer-key s’emploient un seul à la fois</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1 s’emploie avec --class ou --answer-key</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only s’emploie avec --class</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>Nommer la classe dans chaque sortie (par exemple dans la catégorie des questions de quiz), pour que les questions de deux groupes restent séparées.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>Afficher la fiche à distribuer sous forme de page web à imprimer&#xa0;: un coupon par élève avec le code et, avec --site, le lien et son code QR.</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>Écrire les corrigés sous forme de paquet IMS QTI 1.2 (un zip) de questions pour Canvas, Blackboard et d’autres&#xa0;; à rediriger vers un fichier.</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>Utilisation&#xa0;: %1 (quorvane --help en dit plus)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>%1 n’a pas de valeur&#xa0;: l’argument qui le suit, %2, est une option</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;»&#xa0;: vouliez-vous dire --%2&#xa0;?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout et --qti s’emploient un seul à la fois</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 donne des questions avec leurs réponses, pas les codes seuls</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>erreur arcsin</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>erreur arccos</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>PAS DE SOLUTION</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>VERRE    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>VERRE    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>VERRE    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>JAUNE</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERT</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>BLEU-VERT</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>BLEU</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>VIOLET</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>Mesure de l’indice de réfraction d’un prisme en verre par la déviation minimale</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>Les commandes et le banc d’optique</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>Prisme, raie, réinitialisation et sortie</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>Le code du verre de cet échantillon, pour la fiche de TP</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisme</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>Raie spectrale</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>MESURE&#xa0;: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>QUEL PRISME&#xa0;?</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RÉINITIALISER</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>Ramène le prisme à sa position de départ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>QUELLE RAIE&#xa0;?</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>La raie spectrale dont l’échelle indique la déviation</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Banc d’optique</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>Échelle de déviation</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>Dix degrés de déviation, gradués toutes les 10 minutes d’arc, avec un repère de la couleur de la raie choisie à sa déviation</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>Le degré au milieu de l’échelle de déviation</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>Rotation du prisme</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>Tourne le prisme d’un demi-degré par cran&#xa0;; la position de départ est au milieu</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>Tournez le prisme avec la barre</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>Loupe de lecture</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>L’échelle de déviation autour du repère, quatre fois plus grande, chaque degré numéroté</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>Le prisme en verre sur le banc, par son angle au sommet</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>La source de lumière, le rapporteur, le prisme, le faisceau blanc et les rayons colorés qui sortent du prisme</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>Élève %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>Votre code d’échantillon&#xa0;:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>Scannez le carré avec l’appareil photo d’une tablette, ou ouvrez le lien.</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>Code QR du lien vers l’échantillon %1</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>Dans le programme Quorvane&#xa0;: appuyez sur Ctrl+N et tapez le code.</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Codes d’échantillon – %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>Imprimez cette page&#xa0;: huit coupons par feuille, en A4 ou US Letter. Découpez le long des pointillés et donnez à chaque élève le coupon qui porte son numéro.</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>Lecture juste à 2′ près</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>Lecture juste à 5′ près</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane déviation minimale&#xa0;: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>L’échantillon d’un élève</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>Mesurer l’indice de réfraction d’un prisme en verre par la méthode de la déviation minimale&#xa0;: tournez le prisme jusqu’à ce que le repère sur l’échelle graduée s’arrête et reparte en arrière, lisez cet angle et calculez l’indice du verre de cet échantillon.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Chargement du programme…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane s’est terminé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>Mesurer un nouvel échantillon</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>Saisissez de nouveau le code d’échantillon</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>Mesurer cet échantillon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Pour les enseignants</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane&#xa0;: mesurer l’indice de réfraction d’un prisme en verre</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>Chargement du programme… %1&#xa0;%</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Démarrage du programme…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>Recommencez pour mesurer de nouveau l’échantillon %1, ou mesurez un nouvel échantillon.</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>Recommencez pour mesurer un nouvel échantillon.</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane&#xa0;: terminé</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane&#xa0;: démarrage impossible</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Ce navigateur ne peut pas exécuter Quorvane&#xa0;: il ne prend pas en charge WebAssembly. Utilisez une version récente de Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>Ce navigateur ne peut pas exécuter Quorvane&#xa0;: WebGL n’est pas disponible (il est peut-être désactivé, ou le pilote graphique est bloqué). Activez WebGL ou utilisez un autre navigateur.</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>Quorvane n’a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>Quorvane n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane s’est arrêté (%1).</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>Quorvane s’est arrêté à cause d’une erreur dans le programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>L’adresse contient «&#xa0;%1&#xa0;», que cette page ne connaît pas&#xa0;; cela a été ignoré. La page lit sample (un code d’échantillon) et lang (une langue).</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>Tournez le téléphone à l’horizontale&#xa0;: la fenêtre s’affichera plus grande.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>Aide, avec le code d’échantillon (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>Afficher ou masquer la loupe de lecture (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>Autre échantillon</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>Mesurer un autre échantillon&#xa0;: tapez le code donné par votre professeur (Ctrl+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>Adapter à la page</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>Adapter la fenêtre à la page (F11), ou revenir à la taille d’origine (Ctrl+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>Les touches de la fenêtre sous forme de boutons</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>Phrase secrète de la classe&#xa0;: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>la liste de la classe et les corrigés demandent votre phrase secrète&#xa0;: tapez-la dans un terminal, ou donnez --passphrase-file FICHIER</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>impossible de lire la phrase secrète dans %1</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti écrit un fichier zip&#xa0;: redirigez-le vers un fichier, comme dans quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>impossible d’établir la liste de la classe&#xa0;: pas assez de mémoire pour le hachage de la phrase secrète</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>Classe %1&#xa0;: l’empreinte de cette phrase secrète, la même sur tout ce qui est fait avec elle.</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d’écrire la sortie</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 est un dossier&#xa0;: donnez le fichier dont la première ligne est votre phrase secrète</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 est un périphérique ou un autre fichier spécial, pas un fichier ordinaire&#xa0;: donnez le fichier dont la première ligne est votre phrase secrète</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>la phrase secrète dépasse %1 octets</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>la première ligne de %1 dépasse %2 octets&#xa0;: ce n’est pas une phrase secrète</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane pour les enseignants</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>Chaque élève mesure un verre qui lui est propre. À partir d’une phrase secrète que personne d’autre que vous ne connaît, cette page crée votre classe&#xa0;: une fiche à distribuer avec le code d’échantillon, le lien et le code QR de chaque élève, les corrigés, et des questions que votre plateforme de quiz note.</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>Tout est fait ici, dans cette page&#xa0;: rien de ce que vous tapez ou créez n’est envoyé où que ce soit.</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>La page des élèves</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>Au moins 10 caractères, à garder pour vous. La même phrase secrète donne la même classe sur n’importe quel ordinateur, à chaque fois.</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Nombre d’élèves</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>Adresse de la page des élèves</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>Le lien et le code QR de chaque élève ouvrent cette page avec son échantillon. Laissez ce champ vide pour n’avoir que les codes.</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>Nom de la classe (facultatif)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>Il nomme les questions et leur catégorie dans votre plateforme de quiz, pour que les questions de deux groupes restent séparées.</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>Créer la classe</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Fiche à distribuer</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>Un coupon par élève avec le code d’échantillon, le lien et son code QR, huit par feuille A4 ou US Letter.</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>Télécharger (page web)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>Pour vous uniquement&#xa0;: le verre de chaque élève, avec les déviations minimales et les indices qu’elles donnent.</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Imprimer le corrigé</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>Télécharger (texte)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>Télécharger pour un tableur (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>Questions pour votre plateforme de quiz</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>Une question par élève, notée d’après l’indice mesuré. Importez-les dans la banque de questions et ajoutez à un test une question aléatoire de leur catégorie.</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard et autres (paquet QTI 1.2)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>Le corrigé d’un code</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>Code d’échantillon</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>Afficher son corrigé</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>Oublier cette classe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Chargement du programme…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>La page n’a pas pu démarrer son programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>Calcul de la liste de la classe à partir de votre phrase secrète…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>La liste de la classe n’a pas pu être établie&#xa0;: le navigateur a donné à la page trop peu de mémoire pour le hachage de la phrase secrète.</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>Calcul des corrigés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Classe %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>Voici l’empreinte de votre phrase secrète&#xa0;: la fiche à distribuer, les corrigés et les questions l’affichent tous. Une autre empreinte signifie une autre phrase secrète, et une autre classe.</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>La classe n’a pas pu être créée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 n’est pas un code d’échantillon&#xa0;: un code a %2 caractères, celui-ci en a %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 n’est pas un code d’échantillon&#xa0;: «&#xa0;%2&#xa0;» ne fait pas partie de ses caractères (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 n’est pas un code d’échantillon&#xa0;: son caractère de contrôle ne correspond pas, un caractère est mal saisi</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>le nombre d’élèves manque&#xa0;: un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>le nombre d’élèves est un nombre entier de 1 à %1, et %2 n’en est pas un</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 n’est pas l’adresse d’un site web&#xa0;: une telle adresse commence par https:// ou http:// et nomme un hôte</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 ne peut pas servir de début aux liens&#xa0;: son fragment #%2 s’y perdrait&#xa0;; retirez le # et ce qui le suit</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>le nom de la classe tient sur une seule ligne de texte, sans tabulations ni sauts de ligne</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>le nom de la classe a %1 caractères&#xa0;; il peut en avoir %2 au plus</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>la phrase secrète est vide</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>la phrase secrète a %1 caractères&#xa0;; il en faut au moins %2, sinon les élèves pourraient la deviner</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>l’adresse du site web est trop longue&#xa0;: ses liens auraient %1 caractères, et un code QR en contient %2</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>le nom de la classe contient U+%1, qui n’est pas un caractère</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>aucun affichage n’est défini (DISPLAY est vide)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>impossible d’ouvrir un affichage pour la fenêtre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane&#xa0;: comment mesurer</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>tourner le prisme d’un demi-degré (quand la barre de défilement a le focus)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>se déplacer entre les listes, les boutons et la barre de défilement</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 ou Alt+Bas</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>ouvrir une liste&#xa0;; on y choisit avec les flèches</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Entrée, Retour, Espace</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>appuyer sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>afficher ou masquer la loupe (hors des listes)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>revenir à la taille d’origine</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>adapter le contenu de la fenêtre à l’écran</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>Ce que vous mesurez</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>Un prisme en verre dévie chaque raie spectrale du faisceau rectiligne&#xa0;: l’angle entre les deux est la déviation de la raie. Quand vous tournez le prisme, la déviation diminue, s’arrête, puis augmente de nouveau. Sa plus petite valeur est la déviation minimale. Avec l’angle au sommet du prisme, elle donne l’indice de réfraction du verre de cet échantillon&#xa0;; votre professeur vous indique la méthode.</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>Comment mesurer</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>Choisissez une raie spectrale dans la deuxième liste. Son repère sur l’échelle grise sous le banc indique sa déviation&#xa0;; tant que vous n’avez pas choisi de raie, c’est la raie rouge qui est repérée.</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>Tournez le prisme avec la barre de défilement sous le banc. Tournez-le d’abord vers la droite&#xa0;: avec le prisme de 60°, le repère part hors de l’échelle et y entre quand le prisme tourne vers la droite.</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>Regardez le repère avancer le long de l’échelle, s’arrêter et repartir en arrière. Là où il repart en arrière se trouve la déviation minimale&#xa0;: tournez le prisme dans un sens puis dans l’autre autour de cet endroit pour la trouver exactement.</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>Lisez l’angle sur l’échelle&#xa0;: les grands traits sont les degrés entiers, les petits marquent toutes les 10 minutes d’arc. La loupe montre l’échelle autour du repère quatre fois plus grande, chaque degré numéroté&#xa0;: laissez le pointeur sur l’échelle, ou appuyez sur M.</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>Notez le prisme, la raie et votre lecture sur votre fiche de TP, avec le code de cet échantillon.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>Cet échantillon</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>mesurer un autre échantillon&#xa0;: taper le code donné par votre professeur</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>Votre professeur peut vérifier vos lectures avec ce code. Pour mesurer de nouveau le même verre, ou l’échantillon que votre professeur vous a donné, appuyez sur Ctrl+N ou cliquez sur le code sous le panneau, puis tapez le code (ici %1).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>tourner aussi le prisme&#xa0;: Haut comme Droite, Bas comme Gauche&#xa0;; la molette de la souris au-dessus du banc ou de l’échelle le tourne d’un pas à chaque cran</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>afficher ou masquer la loupe, où que se trouve le focus du clavier</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+Plus ou Ctrl+Égal</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>tout agrandir, pour une salle</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Moins</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>tout réduire</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>Choisissez un prisme dans la première liste&#xa0;: %1.</translation>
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
        <translation>Mesurer un autre échantillon</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>Le &amp;code de l’échantillon donné par votre professeur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
