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
        <translation>la línea ROJA</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>la línea AMARILLA</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>la línea VERDE</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>la línea VERDIAZUL</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>la línea AZUL</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>la línea VIOLETA</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 no es un código de esta clase: ningún alumno del 1 al %2 lo tiene con esta frase de contraseña</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>clase %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Códigos de muestra – %1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>Soluciones – %1: para el profesor, no para los alumnos.</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>Muestra %1. Con el prisma de %2° y %3, encuentra la desviación mínima y calcula el índice de refracción del vidrio. ¿Qué índice has medido? Dalo con %4 decimales.</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>Alumno %1 – %2</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane – %1: el índice de la muestra de cada alumno, calificado por la desviación mínima</translation>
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
        <translation>los códigos de muestra solo se dan con --answer-key</translation>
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
        <translation>Nombrar la clase en cada salida (por ejemplo, en la categoría de las preguntas del cuestionario), para que las preguntas de dos grupos no se mezclen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>Mostrar la hoja para repartir como página web para imprimir: una tarjeta por alumno con el código y, con --site, el enlace y su código QR.</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>Escribir las soluciones como paquete IMS QTI 1.2 (un zip) de preguntas para Canvas, Blackboard y otros; hay que redirigirlo a un archivo.</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>Uso: %1 (quorvane --help explica más)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>%1 no tiene valor: el argumento que le sigue, %2, es una opción</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>Opción desconocida «%1»: ¿querías decir --%2?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout y --qti se usan de uno en uno</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 da preguntas con sus respuestas, no solo códigos</translation>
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
        <translation>Alumno %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>Tu código de muestra:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>Escanea el cuadrado con la cámara de una tableta o abre el enlace.</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>Código QR del enlace a la muestra %1</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>En el programa Quorvane: pulsa Ctrl+N y escribe el código.</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Códigos de muestra – %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>Imprime esta página: ocho tarjetas por hoja, en A4 o US Letter. Corta por las líneas discontinuas y da a cada alumno la tarjeta con su número.</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>Lectura con un error de hasta 2′</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>Lectura con un error de hasta 5′</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane desviación mínima: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>La muestra de un alumno</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>Medir el índice de refracción de un prisma de vidrio por el método de la desviación mínima: gira el prisma hasta que la marca de la escala de grados se detenga y retroceda, lee ese ángulo y calcula el índice del vidrio de esta muestra.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Cargando el programa…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>Medir una muestra nueva</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>Escribe de nuevo el código de muestra</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>Medir esta muestra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Para profesores</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane: medir el índice de refracción de un prisma de vidrio</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>Cargando el programa… %1 %</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Iniciando el programa…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>Empieza de nuevo para medir otra vez la muestra %1, o mide una muestra nueva.</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>Empieza de nuevo para medir una muestra nueva.</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane: terminado</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane: no se puede iniciar</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Este navegador no puede ejecutar Quorvane: no admite WebAssembly. Usa una versión actual de Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>Este navegador no puede ejecutar Quorvane: WebGL no está disponible (puede que esté desactivado o que el controlador gráfico esté bloqueado). Activa WebGL o usa otro navegador.</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>No se ha podido cargar Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>No se ha podido iniciar Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane se ha detenido (%1).</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>Quorvane se ha detenido por un error en el programa: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>La dirección contiene «%1», que esta página no conoce, y se ha omitido. La página lee sample (un código de muestra) y lang (un idioma).</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>Gira el móvil en horizontal: la ventana se verá más grande.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>Ayuda, con el código de muestra (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>Mostrar u ocultar la lupa de lectura (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>Otra muestra</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>Medir otra muestra: escribe el código que te dio tu profesor (Ctrl+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>Ajustar la ventana a la página (F11) o volver al tamaño original (Ctrl+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>Las teclas de la ventana como botones</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>Frase de contraseña de la clase: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>la lista de la clase y las soluciones necesitan tu frase de contraseña: escríbela en un terminal o indica --passphrase-file ARCHIVO</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>no se puede leer la frase de contraseña de %1</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti escribe un archivo zip: redirígelo a un archivo, como en quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>no se puede calcular la lista de la clase: no hay memoria suficiente para el hash de la frase de contraseña</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>Clase %1: la huella de esta frase de contraseña, la misma en todo lo que se genere con ella.</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>no se puede escribir la salida</translation>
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
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane para profesores</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>Cada alumno mide un vidrio propio. A partir de una frase de contraseña que solo tú conoces, esta página genera tu clase: una hoja para repartir con el código de muestra, el enlace y el código QR de cada alumno, las soluciones y preguntas que califica tu plataforma de cuestionarios.</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>Todo se genera aquí, en esta página: nada de lo que escribes o generas se envía a ninguna parte.</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>La página de los alumnos</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>Al menos 10 caracteres, que no debes compartir. La misma frase de contraseña da la misma clase en cualquier ordenador, siempre.</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Número de alumnos</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>Dirección de la página de los alumnos</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>El enlace y el código QR de cada alumno abren esta página con su muestra. Déjala vacía para obtener solo los códigos.</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>Nombre de la clase (opcional)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>Da nombre a las preguntas y a su categoría en tu plataforma de cuestionarios, para que las preguntas de dos grupos no se mezclen.</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>Generar la clase</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Hoja para repartir</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>Una tarjeta por alumno con el código de muestra, el enlace y su código QR, ocho por hoja A4 o US Letter.</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>Imprimir la hoja</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>Descargar (página web)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>Solo para ti: el vidrio de cada alumno, con las desviaciones mínimas y los índices que se obtienen de ellas.</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Imprimir las soluciones</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>Descargar (texto)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>Descargar para una hoja de cálculo (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>Preguntas para tu plataforma de cuestionarios</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>Una pregunta por alumno, calificada según el índice medido. Impórtalas al banco de preguntas y añade a un cuestionario una pregunta aleatoria de su categoría.</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard y otros (paquete QTI 1.2)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>La solución de un código</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>Código de muestra</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>Mostrar su solución</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>Olvidar esta clase</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Cargando el programa…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>La página no ha podido iniciar su programa: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>Calculando la lista de la clase a partir de tu frase de contraseña…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>No se ha podido calcular la lista de la clase: el navegador ha dado a la página muy poca memoria para el hash de la frase de contraseña.</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>Calculando las soluciones: %1 de %2</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Clase %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>Esta es la huella de tu frase de contraseña: la hoja para repartir, las soluciones y las preguntas la muestran. Otra huella significa otra frase de contraseña, y otra clase.</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>No se ha podido generar la clase: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 no es un código de muestra: un código tiene %2 caracteres y este tiene %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 no es un código de muestra: «%2» no es uno de sus caracteres (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 no es un código de muestra: su carácter de control no coincide, hay un carácter mal escrito</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>falta el número de alumnos: un número entero del 1 al %1</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>el número de alumnos es un número entero del 1 al %1, y %2 no lo es</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 no es la dirección de un sitio web: una dirección web empieza por https:// o http:// e indica un servidor</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 no puede ser el comienzo de los enlaces: su fragmento #%2 se perdería en ellos; quita el # y lo que le sigue</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>el nombre de la clase es una sola línea de texto, sin tabulaciones ni saltos de línea</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>el nombre de la clase tiene %1 caracteres; puede tener %2 como máximo</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>la frase de contraseña está vacía</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>la frase de contraseña tiene %1 caracteres; necesita al menos %2, o los alumnos podrían adivinarla</translation>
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
