<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>Amostra %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>Índices de refração: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>Desvio mínimo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>Na escala</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>Índice pelo mínimo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>Aluno %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane desvio mínimo</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>Abra a sua amostra: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>a linha VERMELHA</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>a linha AMARELA</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>a linha VERDE</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>a linha VERDE-AZULADA</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>a linha AZUL</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>a linha VIOLETA</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 não é um código desta turma: nenhum aluno de 1 a %2 tem esse código com esta frase secreta</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>turma %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Códigos de amostra – %1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>Gabarito – %1: para o professor, não para os alunos.</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>Amostra %1. Com o prisma de %2° e %3, encontre o desvio mínimo e calcule o índice de refração do vidro. Que índice você mediu? Dê o resultado com %4 casas decimais.</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>Aluno %1 – %2</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane – %1: o índice da amostra de cada aluno, avaliado pelo desvio mínimo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>Medir o índice de refração de um prisma de vidro pelo método do desvio mínimo.</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>Começar com o vidro deste código de amostra em vez de um novo.</translation>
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
        <translation>Com --answer-key: os códigos de amostra.</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[códigos...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>códigos de amostra só podem ser dados com --answer-key</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key precisa de pelo menos um código de amostra</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>Mostrar a lista de uma turma de n alunos (1 a %1): de cada aluno, o número, o código de amostra e o gabarito, gerados a partir da sua frase secreta.</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>Com --class: só os códigos numerados, para distribuir.</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>Mostrar os gabaritos destes códigos da sua turma, com os números dos alunos.</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>Mostrar em CSV, para uma planilha.</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>Mostrar os gabaritos como questões GIFT do Moodle, uma para cada aluno.</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>Ler a sua frase secreta da primeira linha deste arquivo em vez de pedi-la.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>Dar a cada amostra o link que a abre no site neste endereço.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>endereço</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class e --answer-key são usados um de cada vez</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1 vai com --class ou --answer-key</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only vai com --class</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>Dar nome à turma em todas as saídas (na categoria das questões do questionário, por exemplo), para que as questões de dois grupos fiquem separadas.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>Mostrar as fichas para distribuir como uma página web para imprimir: uma ficha para cada aluno com o código e, com --site, o link e o seu QR code.</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>Gravar os gabaritos como um pacote IMS QTI 1.2 (um zip) de questões para Canvas, Blackboard e outros; redirecione-o para um arquivo.</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>Uso: %1 (quorvane --help explica mais)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>%1 está sem valor: o argumento seguinte, %2, é uma opção</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>Opção desconhecida “%1”: você quis dizer --%2?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout e --qti são usados um de cada vez</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 dá questões com as respostas, não só códigos</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>erro de arcsen</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>erro de arccos</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>SEM SOLUÇÃO</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>VIDRO    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>VIDRO    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>VIDRO    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>VERMELHO</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>AMARELO</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>VERDE</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>VERDE-AZULADO</translation>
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
        <translation>Medição do índice de refração de um prisma de vidro pelo desvio mínimo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>Os controles e a bancada óptica</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>Prisma, linha, reiniciar e sair</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Amostra %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>O código do vidro desta amostra, para a folha de laboratório</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>Prisma</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>Linha espectral</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>MEDIÇÃO: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>QUAL PRISMA?</translation>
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
        <translation>Gira o prisma de volta à posição inicial</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Encerra o programa</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>QUAL LINHA?</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>A linha espectral cujo desvio a escala marca</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>Bancada óptica</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>Escala de desvio</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>Dez graus de desvio, com traços a cada 10 minutos de arco e uma marca na cor da linha escolhida no seu desvio</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>O grau no meio da escala de desvio</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>Rotação do prisma</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>Gira o prisma meio grau por passo; a posição inicial fica no meio</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>Gire o prisma usando a barra de rolagem</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>Lupa de leitura</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>A escala de desvio em torno da marca, quatro vezes maior, com todos os graus numerados</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>O prisma de vidro na bancada, pelo seu ângulo de refringência</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>A fonte de luz, o transferidor, o prisma, o feixe branco e os raios coloridos que saem do prisma</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>Aluno %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>O seu código de amostra:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>Escaneie o quadrado com a câmera de um tablet ou abra o link.</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>QR code do link para a amostra %1</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>No programa Quorvane: pressione Ctrl+N e digite o código.</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>Códigos de amostra – %1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>Imprima esta página: oito fichas por folha, em A4 ou US Letter. Recorte nas linhas tracejadas e entregue a cada aluno a ficha com o número dele.</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>Leitura com erro de até 2′</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>Leitura com erro de até 5′</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane desvio mínimo: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>A amostra de um aluno</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>Medir o índice de refração de um prisma de vidro pelo método do desvio mínimo: gire o prisma até a marca na escala de graus parar e voltar, leia esse ângulo e calcule o índice do vidro desta amostra.</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>Carregando o programa…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>O Quorvane foi encerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>Medir uma nova amostra</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>Digite o código de amostra de novo</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>Medir esta amostra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Para professores</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane: medir o índice de refração de um prisma de vidro</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>Carregando o programa… %1 %</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>Iniciando o programa…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>Comece de novo para medir a amostra %1 outra vez, ou meça uma nova amostra.</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>Comece de novo para medir uma nova amostra.</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane: encerrado</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane: não foi possível iniciar</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>Este navegador não consegue executar o Quorvane: ele não oferece suporte a WebAssembly. Use uma versão atual do Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>Este navegador não consegue executar o Quorvane: o WebGL não está disponível (pode estar desativado, ou o driver gráfico está bloqueado). Ative o WebGL ou use outro navegador.</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>Não foi possível carregar o Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>Não foi possível iniciar o Quorvane: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>O Quorvane parou (%1).</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>O Quorvane parou por causa de um erro no programa: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>O endereço contém “%1”, que esta página não conhece, e isso foi ignorado. A página lê sample (um código de amostra) e lang (um idioma).</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>Gire o celular para a horizontal: a janela aparece maior.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>Ajuda, com o código de amostra (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>Mostrar ou ocultar a lupa de leitura (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>Outra amostra</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>Medir outra amostra: digite o código que o seu professor deu a você (Ctrl+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>Ajustar a janela à página (F11) ou voltar ao tamanho original (Ctrl+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>As teclas da janela como botões</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>Frase secreta da turma: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>a lista da turma e os gabaritos precisam da sua frase secreta: digite-a em um terminal ou informe --passphrase-file ARQUIVO</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>não é possível ler a frase secreta de %1</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti grava um arquivo zip: redirecione-o para um arquivo, como em quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>não é possível gerar a lista da turma: memória insuficiente para o hash da frase secreta</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>Turma %1: a impressão digital desta frase secreta, a mesma em tudo o que for gerado com ela.</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>não é possível gravar a saída</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 é uma pasta: informe o arquivo cuja primeira linha é a sua frase secreta</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 é um dispositivo ou outro arquivo especial, não um arquivo comum: informe o arquivo cuja primeira linha é a sua frase secreta</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>a frase secreta tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>a primeira linha de %1 tem mais de %2 bytes: não é uma frase secreta</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane para professores</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>Cada aluno mede um vidro próprio. A partir de uma frase secreta que só você conhece, esta página gera a sua turma: fichas para distribuir com o código de amostra, o link e o QR code de cada aluno, os gabaritos e questões que o seu sistema de questionários corrige.</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>Tudo é gerado aqui, nesta página: nada do que você digita ou gera é enviado a lugar nenhum.</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>A página dos alunos</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase secreta</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>Pelo menos 10 caracteres, só para você. A mesma frase secreta gera a mesma turma em qualquer computador, sempre.</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>Número de alunos</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>Endereço da página dos alunos</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>O link e o QR code de cada aluno abrem esta página com a amostra dele. Deixe em branco para ter só os códigos.</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>Nome da turma (opcional)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>Ele dá nome às questões e à categoria delas no seu sistema de questionários, para que as questões de dois grupos fiquem separadas.</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>Gerar a turma</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Fichas para distribuir</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>Uma ficha para cada aluno com o código de amostra, o link e o seu QR code, oito por folha A4 ou US Letter.</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>Imprimir as fichas</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>Baixar (página web)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Gabarito</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>Só para você: o vidro de cada aluno, com os desvios mínimos e os índices que eles dão.</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>Imprimir o gabarito</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>Baixar (texto)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>Baixar para uma planilha (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>Questões para o seu sistema de questionários</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>Uma questão para cada aluno, avaliada pelo índice medido. Importe-as no banco de questões e adicione a um questionário uma questão aleatória da categoria delas.</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard e outros (pacote QTI 1.2)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>O gabarito de um código</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>Código de amostra</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>Mostrar o gabarito</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>Esquecer esta turma</translation>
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
        <translation>Carregando o programa…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>A página não conseguiu iniciar o programa dela: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>Calculando a lista da turma a partir da sua frase secreta…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>Não foi possível calcular a lista da turma: o navegador deu à página memória insuficiente para o hash da frase secreta.</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>Calculando os gabaritos: %1 de %2</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>Turma %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>Esta é a impressão digital da sua frase secreta: as fichas, os gabaritos e as questões a mostram. Outra impressão digital significa outra frase secreta, e outra turma.</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>Não foi possível gerar a turma: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 não é um código de amostra: um código tem %2 caracteres, este tem %3</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 não é um código de amostra: “%2” não é um dos seus caracteres (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 não é um código de amostra: o caractere de verificação não confere, algum caractere foi digitado errado</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>falta o número de alunos: um número inteiro de 1 a %1</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>o número de alunos é um número inteiro de 1 a %1, e %2 não é</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 não é o endereço de um site: um endereço de site começa com https:// ou http:// e indica um host</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 não pode ser o início dos links: o fragmento #%2 se perderia neles; retire o # e o que vem depois dele</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>o nome da turma é uma linha de texto, sem tabulações nem quebras de linha</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>o nome da turma tem %1 caracteres; pode ter no máximo %2</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>a frase secreta está vazia</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>a frase secreta tem %1 caracteres; ela precisa de pelo menos %2, senão os alunos poderiam adivinhá-la</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>o endereço do site é longo demais: seus links teriam %1 caracteres, e um código QR comporta %2</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>o nome da turma contém U+%1, que não é um caractere</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>nenhuma tela definida (DISPLAY está vazio)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>não é possível abrir uma tela para a janela: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane: como medir</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Esquerda, Direita</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>girar o prisma meio grau (quando a barra de rolagem tem o foco)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>passar entre as listas, os botões e a barra de rolagem</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 ou Alt+Baixo</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>abrir uma lista; as setas escolhem nela</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Enter, Return, Espaço</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>pressionar o botão que tem o foco</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>mostrar ou ocultar a lupa (fora das listas)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>voltar ao tamanho original</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>ajustar o conteúdo da janela à tela</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>O que você mede</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>Um prisma de vidro desvia cada linha espectral do feixe reto: o ângulo entre eles é o desvio da linha. Conforme você gira o prisma, o desvio diminui, para e volta a aumentar. O seu menor valor é o desvio mínimo. Com o ângulo de refringência do prisma, ele dá o índice de refração do vidro desta amostra; o seu professor explica o método.</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>Como medir</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>Escolha uma linha espectral na segunda lista. A marca dela na escala cinza sob a bancada mostra o seu desvio; até você escolher uma linha, a linha vermelha fica marcada.</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>Gire o prisma com a barra de rolagem sob a bancada. Gire-o primeiro para a direita: com o prisma de 60°, a marca começa fora da escala e entra nela conforme o prisma gira para a direita.</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>Observe a marca andar pela escala, parar e voltar. Onde ela volta está o desvio mínimo: gire o prisma para lá e para cá em torno desse ponto para encontrá-lo com exatidão.</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>Leia o ângulo na escala: os traços longos são graus inteiros; os curtos, a cada 10 minutos de arco. A lupa mostra a escala em torno da marca quatro vezes maior, com todos os graus numerados: deixe o ponteiro sobre a escala ou pressione M.</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>Anote o prisma, a linha e a sua leitura na folha de laboratório, com o código desta amostra.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>Esta amostra</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Amostra %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>medir outra amostra: digitar o código que o seu professor deu a você</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>O seu professor pode conferir as suas leituras com este código. Para medir o mesmo vidro de novo, ou a amostra que o seu professor deu a você, pressione Ctrl+N ou clique no código abaixo do painel e digite o código (aqui %1).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Cima, Baixo</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>girar o prisma também: Cima como Direita, Baixo como Esquerda; a roda do mouse sobre a bancada ou a escala o gira um passo a cada clique</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>mostrar ou ocultar a lupa, onde quer que esteja o foco do teclado</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+Mais ou Ctrl+Igual</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>aumentar tudo, para uma sala</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+Menos</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>diminuir tudo</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>Escolha um prisma na primeira lista: %1.</translation>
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
        <translation>Medir outra amostra</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>O &amp;código da amostra que o seu professor deu a você:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
