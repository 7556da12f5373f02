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
</context>
<context>
    <name>CommandLine</name>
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
        <source>Print the answer keys of the sample codes given, without a window.</source>
        <translation>Mostrar las soluciones de los códigos de muestra dados, sin ventana.</translation>
    </message>
    <message>
        <source>Print n new sample codes with their answer keys, for a class.</source>
        <translation>Mostrar n códigos de muestra nuevos con sus soluciones, para una clase.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Print the answer keys as CSV.</source>
        <translation>Mostrar las soluciones en formato CSV.</translation>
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
        <source>--sample, --answer-key and --new-samples go one at a time</source>
        <translation>--sample, --answer-key y --new-samples se usan de uno en uno</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>los códigos de muestra se dan a --answer-key</translation>
    </message>
    <message>
        <source>--csv goes with --answer-key or --new-samples</source>
        <translation>--csv va con --answer-key o --new-samples</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key necesita al menos un código de muestra</translation>
    </message>
    <message>
        <source>--new-samples takes a number of samples from 1 to %1</source>
        <translation>--new-samples admite un número de muestras de 1 a %1</translation>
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
        <source>The glass prism on the bench, by its apex angle: 60, 50 or 40 degrees</source>
        <translation>El prisma de vidrio en el banco, según su ángulo en el vértice: 60, 50 o 40 grados</translation>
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
        <source>The light source, the protractor, the prism, the white beam and the six coloured rays leaving the prism</source>
        <translation>La fuente de luz, el transportador, el prisma, el haz blanco y los seis rayos de colores que salen del prisma</translation>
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
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation>Ctrl+Más, Ctrl+Menos</translation>
    </message>
    <message>
        <source>make everything larger or smaller, for a room</source>
        <translation>hacer todo más grande o más pequeño, para un aula</translation>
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
        <source>Pick a prism in the first list: GLASS 60°, 50° or 40°.</source>
        <translation>Elige un prisma en la primera lista: VIDRIO 60°, 50° o 40°.</translation>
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
        <source>Your teacher can check your readings with this code. To measure the same glass again, start the program with: quorvane --sample %1</source>
        <translation>Tu profesor puede comprobar tus lecturas con este código. Para medir de nuevo el mismo vidrio, inicia el programa con: quorvane --sample %1</translation>
    </message>
</context>
</TS>
