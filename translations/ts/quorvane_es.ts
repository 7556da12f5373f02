<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>Índices de refracción: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>Desviación mínima</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>En la escala</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>Índice a partir del mínimo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Alumno %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane desviación mínima</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>Abre tu muestra: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation type="unfinished">%1 no es un código de esta clase: ningún alumno del 1 al %2 lo tiene con esta frase de contraseña</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>Medir el índice de refracción de un prisma de vidrio por el método de la desviación mínima.</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>Empezar con el vidrio de este código de muestra en lugar de uno nuevo.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>códigos</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>Con --answer-key: los códigos de muestra.</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[códigos...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>los códigos de muestra se dan a --answer-key</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key necesita al menos un código de muestra</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>Mostrar la lista de una clase de n alumnos (1 a %1): de cada alumno, su número, su código de muestra y su solución, generados a partir de tu frase de contraseña.</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>Con --class: solo los códigos numerados, para repartir.</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>Mostrar las soluciones de estos códigos de tu clase, con los números de los alumnos.</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>Mostrar en formato CSV, para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>Mostrar las soluciones como preguntas GIFT de Moodle, una por alumno.</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>Leer tu frase de contraseña de la primera línea de este archivo en lugar de pedirla.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>Dar a cada muestra el enlace que la abre en el sitio web de esta dirección.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class y --answer-key se usan de uno en uno</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>error de arcsen</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>error de arccos</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>SIN SOLUCIÓN</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>VIDRIO    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>VIDRIO    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>VIDRIO    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROJO</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>AMARILLO</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>VERDIAZUL</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>AZUL</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>VIOLETA</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>Medida del índice de refracción de un prisma de vidrio por la desviación mínima</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>Los controles y el banco óptico</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>Prisma, línea, reiniciar y salir</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>El código del vidrio de esta muestra, para la hoja de prácticas</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>Línea espectral</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>MEDIDA: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>ELEGIR PRISMA</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>Devuelve el prisma a su posición inicial</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>ELEGIR LÍNEA</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>La línea espectral cuya desviación marca la escala</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Banco óptico</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>Escala de desviación</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>Diez grados de desviación, con divisiones cada 10 minutos de arco y una marca del color de la línea elegida en su desviación</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>El grado del centro de la escala de desviación</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>Giro del prisma</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>Gira el prisma medio grado por paso; la posición inicial está en el centro</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>Gira el prisma con la barra</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>Lupa de lectura</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>La escala de desviación alrededor de la marca, cuatro veces más grande, con cada grado numerado</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>El prisma de vidrio en el banco, según su ángulo en el vértice</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>La fuente de luz, el transportador, el prisma, el haz blanco y los rayos de colores que salen del prisma</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation type="unfinished">Alumno %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation type="unfinished">Frase de contraseña de la clase: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation type="unfinished">la lista de la clase y las soluciones necesitan tu frase de contraseña: escríbela en un terminal o indica --passphrase-file ARCHIVO</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation type="unfinished">no se puede leer la frase de contraseña de %1</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation type="unfinished">no se puede calcular la lista de la clase: no hay memoria suficiente para el hash de la frase de contraseña</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 es una carpeta: indica el archivo cuya primera línea es tu frase de contraseña</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 es un dispositivo u otro archivo especial, no un archivo normal: indica el archivo cuya primera línea es tu frase de contraseña</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>la frase de contraseña tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>la primera línea de %1 tiene más de %2 bytes: no es una frase de contraseña</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation type="unfinished">%1 no es un código de muestra: un código tiene %2 caracteres y este tiene %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation type="unfinished">%1 no es un código de muestra: «%2» no es uno de sus caracteres (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation type="unfinished">%1 no es un código de muestra: su carácter de control no coincide, hay un carácter mal escrito</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation type="unfinished">%1 no es la dirección de un sitio web: empieza por https:// o http:// e indica un servidor</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation type="unfinished">la frase de contraseña está vacía</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation type="unfinished">la frase de contraseña tiene %1 caracteres; necesita al menos %2, o los alumnos podrían adivinarla</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>la dirección del sitio web es demasiado larga: sus enlaces tendrían %1 caracteres y un código QR admite %2</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>el nombre de la clase contiene U+%1, que no es un carácter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>no hay ninguna pantalla indicada (DISPLAY está vacío)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>no se puede abrir una pantalla para la ventana: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane: cómo medir</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Izquierda, Derecha</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>girar el prisma medio grado (cuando la barra de desplazamiento tiene el foco)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>moverse entre las listas, los botones y la barra de desplazamiento</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 o Alt+Abajo</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>abrir una lista; las flechas eligen en ella</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Intro, Retorno, Espacio</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>pulsar el botón que tiene el foco</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>mostrar u ocultar la lupa (fuera de las listas)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>volver al tamaño original</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>ajustar el contenido de la ventana a la pantalla</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>Qué mides</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>Un prisma de vidrio desvía cada línea espectral del haz recto: el ángulo entre ambos es la desviación de la línea. Al girar el prisma, la desviación disminuye, se detiene y vuelve a aumentar. Su valor más pequeño es la desviación mínima. Junto con el ángulo en el vértice del prisma, da el índice de refracción del vidrio de esta muestra; tu profesor te explica el método.</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>Cómo medir</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>Elige una línea espectral en la segunda lista. Su marca en la escala gris bajo el banco muestra su desviación; hasta que elijas una línea, queda marcada la línea roja.</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>Gira el prisma con la barra de desplazamiento bajo el banco. Gíralo primero hacia la derecha: con el prisma de 60°, la marca empieza fuera de la escala y entra en ella a medida que el prisma gira hacia la derecha.</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>Observa cómo la marca avanza por la escala, se detiene y retrocede. Donde retrocede está la desviación mínima: gira el prisma adelante y atrás alrededor de ese punto para encontrarla con exactitud.</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>Lee el ángulo en la escala: las divisiones largas son grados enteros y las cortas van cada 10 minutos de arco. La lupa muestra la escala alrededor de la marca cuatro veces más grande, con cada grado numerado: deja el puntero sobre la escala o pulsa M.</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>Anota el prisma, la línea y tu lectura en tu hoja de prácticas, con el código de esta muestra.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>Esta muestra</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>medir otra muestra: escribir el código que te dio tu profesor</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>Tu profesor puede comprobar tus lecturas con este código. Para medir de nuevo el mismo vidrio, o la muestra que te dio tu profesor, pulsa Ctrl+N o haz clic en el código bajo el panel, y escribe el código (aquí %1).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>girar también el prisma: Arriba como Derecha, Abajo como Izquierda; la rueda del ratón sobre el banco o la escala lo gira un paso por muesca</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>mostrar u ocultar la lupa, esté donde esté el foco del teclado</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+Más o Ctrl+Igual</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>hacer todo más grande, para un aula</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Menos</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>hacer todo más pequeño</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>Elige un prisma en la primera lista: %1.</translation>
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
        <translation>Medir otra muestra</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>El &amp;código de la muestra que te dio tu profesor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
