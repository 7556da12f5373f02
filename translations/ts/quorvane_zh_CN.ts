<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>样品 %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>折射率：%1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>棱镜</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>谱线</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>最小偏向角</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>在刻度上</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>由最小偏向角算得的折射率</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>学生 %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>链接：%1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度数</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane 最小偏向角</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>打开你的样品：%1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>红色谱线</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>黄色谱线</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>绿色谱线</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>蓝绿色谱线</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>蓝色谱线</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>紫色谱线</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 不是本班的编号：用此口令，序号 1 到 %2 的学生中没有人有这个编号</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>班级 %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>样品编号：%1</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>答案：%1。仅供教师使用，不要给学生。</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>样品 %1。使用 %2° 棱镜和%3，找出最小偏向角，并求出玻璃的折射率。你测得的折射率是多少？请保留 %4 位小数。</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>%2，学生 %1</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane：%1，每个学生样品的折射率，按最小偏向角评分</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>用最小偏向角法测量玻璃棱镜的折射率。</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>以此样品编号的玻璃开始，而不是新的玻璃。</translation>
    </message>
    <message>
        <source>code</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>与 --answer-key 一起使用：样品编号。</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[编号...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>样品编号只能与 --answer-key 一起给出</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key 至少需要一个样品编号</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>输出 n 名学生（1 到 %1 名）的班级名单：每个学生的序号、样品编号和答案，由你的口令生成。</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>与 --class 一起使用：只列出带序号的编号，供分发给学生。</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>输出你班上这些编号的答案，并附上学生序号。</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>以 CSV 格式输出，供电子表格使用。</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>把答案输出为 Moodle GIFT 题目，每个学生一道。</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>从此文件的第一行读取口令，而不是询问口令。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>为每个样品给出一个链接，用于在此地址的网站上打开该样品。</translation>
    </message>
    <message>
        <source>address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample、--class 和 --answer-key 一次只能用一个</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1 需与 --class 或 --answer-key 一起使用</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only 需与 --class 一起使用</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>在每项输出中写明班级名称（例如作为测验题目的类别），使两个小组的题目互不混淆。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>把分发单输出为可打印的网页：每个学生一张纸条，写有编号；与 --site 一起使用时还有链接及其二维码。</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>把答案写成 IMS QTI 1.2 题目包（zip 文件），供 Canvas、Blackboard 等使用；请重定向到文件。</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>用法：%1（quorvane --help 有更多说明）</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>%1 缺少值：其后的参数 %2 是一个选项</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>未知选项“%1”：你是不是想用 --%2？</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv、--gift、--handout 和 --qti 一次只能用一个</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 输出带答案的题目，而不是只有编号</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>arcsin 错误</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>arccos 错误</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>无解</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>玻璃    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>玻璃    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>玻璃    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>用最小偏向角测量玻璃棱镜的折射率</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>控件和光具座</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控件</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>棱镜、谱线、复位和退出</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>样品 %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>此样品玻璃的编号，用于实验报告</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>棱镜</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>谱线</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>测量：QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>选择棱镜</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>把棱镜转回起始位置</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>结束程序</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>选择谱线</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>刻度上标出其偏向角的谱线</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>光具座</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>偏向角刻度</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>十度范围的偏向角刻度，每 10 角分一格，并在所选谱线的偏向角处有一个该谱线颜色的标记</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>偏向角刻度中间的度数</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>棱镜转动</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>每步把棱镜转动半度；起始位置在中间</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>用滚动条转动棱镜</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>读数放大镜</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>标记附近的偏向角刻度，放大四倍，每一度都标有数字</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>光具座上的玻璃棱镜，按顶角区分</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>光源、量角器、棱镜、白光光束，以及从棱镜射出的彩色光线</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>学生 %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>你的样品编号：</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>用平板电脑的摄像头扫描方块，或打开链接。</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>样品 %1 链接的二维码</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>在 Quorvane 程序中：按 Ctrl+N，然后输入编号。</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>样品编号：%1</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>zh-CN</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>打印此页：每张纸八张纸条，A4 或 US Letter 纸均可。沿虚线剪开，把写有序号的纸条发给对应的学生。</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>读数偏差在 2′ 以内</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>读数偏差在 5′ 以内</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane 最小偏向角：%1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>一名学生的样品</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>用最小偏向角法测量玻璃棱镜的折射率：转动棱镜，直到度数刻度上的标记停住并折返，读出该角度，再算出这个样品玻璃的折射率。</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>正在加载程序…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane 已结束。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>测量新的样品</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>再次输入样品编号</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>测量此样品</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>教师页面</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane：测量玻璃棱镜的折射率</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>正在加载程序… %1%</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>正在启动程序…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>重新开始可再次测量样品 %1，也可以测量新的样品。</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>重新开始即可测量新的样品。</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane：已结束</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane：无法启动</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>此浏览器无法运行 Quorvane：它不支持 WebAssembly。请使用最新版本的 Chrome、Edge、Firefox 或 Safari。</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>此浏览器无法运行 Quorvane：WebGL 不可用（可能已被关闭，或显卡驱动被屏蔽）。请打开 WebGL 或换用其他浏览器。</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>无法加载 Quorvane：%1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>无法启动 Quorvane：%1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane 已停止（%1）。</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>Quorvane 因程序出错而停止：%1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>地址中含有此页面不认识的“%1”，已将其略去。此页面只读取 sample（样品编号）和 lang（语言）。</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>请将手机横过来：窗口会显示得更大。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>帮助，含样品编号（F1）</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>显示或隐藏读数放大镜（F2）</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>另一个样品</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>测量另一个样品：输入老师给你的编号（Ctrl+N）</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>使窗口适合页面（F11），或恢复原始大小（Ctrl+0）</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>窗口快捷键按钮</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>班级口令： </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>班级名单和答案需要你的口令：请在终端中输入，或使用 --passphrase-file 文件</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>无法从 %1 读取口令</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti 输出的是 zip 文件：请重定向到文件，例如 quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>无法算出班级名单：内存不足，无法计算口令哈希</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>班级 %1：这是此口令的指纹，用它生成的所有内容上都相同。</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>无法写入输出</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 是一个文件夹：请给出第一行是你的口令的文件</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 是设备或其他特殊文件，不是普通文件：请给出第一行是你的口令的文件</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>口令超过 %1 字节</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>%1 的第一行超过 %2 字节：这不是口令</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>Quorvane 教师页面</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>每个学生测量各自的一块玻璃。本页面根据只有你知道的口令生成你的班级：一份分发单，含每个学生的样品编号、链接和二维码；答案；以及由你的测验系统评分的题目。</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>一切都在本页面中完成：你输入或生成的任何内容都不会发送到任何地方。</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>学生页面</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>口令</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>至少 10 个字符，请自己保管。同一口令在任何电脑上、任何时候都生成同一个班级。</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>学生人数</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>学生页面的地址</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>每个学生的链接和二维码会打开此页面并载入其样品。留空则只生成编号。</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>班级名称（可选）</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>用于命名测验系统中的题目及其类别，使两个小组的题目互不混淆。</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>生成班级</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>分发单</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>每个学生一张纸条，含样品编号、链接及其二维码；每张 A4 或 US Letter 纸印八张。</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>打印分发单</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>下载（网页）</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>仅供你本人使用：每个学生的玻璃，以及各最小偏向角和由此得出的折射率。</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>打印答案</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>下载（文本）</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>下载为电子表格格式（CSV）</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>用于测验系统的题目</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>每个学生一道题，按测得的折射率评分。把它们导入题库，然后在测验中添加一道从其类别中随机抽取的题目。</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle（GIFT）</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas、Blackboard 等（QTI 1.2 题目包）</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>单个编号的答案</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>样品编号</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>忘记此班级</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>正在加载程序…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>页面无法启动其程序：%1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>正在根据你的口令计算班级名单…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>无法算出班级名单：浏览器分配给页面的内存太少，无法计算口令哈希。</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>正在计算答案：第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>班级 %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>这是你的口令的指纹：分发单、答案和题目上都会显示它。指纹不同，就意味着口令不同，班级也不同。</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>无法生成班级：%1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 不是样品编号：编号有 %2 个字符，这个有 %3 个</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 不是样品编号：“%2”不是编号所用的字符（%3）</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 不是样品编号：校验字符不符，有字符输错了</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>缺少学生人数：应为 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>学生人数应为 1 到 %1 之间的整数，%2 不是</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 不是网站地址：网站地址以 https:// 或 http:// 开头，并指明主机</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 不能作为链接的开头：其片段 #%2 会在链接中丢失；请去掉 # 及其后的内容</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>班级名称应为一行文本，不含制表符或换行符</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>班级名称有 %1 个字符；最多只能有 %2 个</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>口令为空</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>口令有 %1 个字符；至少需要 %2 个，否则学生可能猜出口令</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>网站地址太长：其链接将有 %1 个字符，而二维码最多容纳 %2 个</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>班级名称包含 U+%1，它不是字符</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>未设置显示（DISPLAY 为空）</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>无法为窗口打开显示：%1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane：测量方法</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>左方向键、右方向键</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>把棱镜转动半度（滚动条有焦点时）</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>在列表、按钮和滚动条之间移动</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 或 Alt+下方向键</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>打开列表；用方向键在其中选择</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Enter、Return、空格</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>按下有焦点的按钮</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>显示或隐藏放大镜（在列表之外）</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>恢复原始大小</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>使窗口内容适合屏幕</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>测量什么</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>玻璃棱镜使每条谱线偏离原来的直线光束：两者之间的夹角就是该谱线的偏向角。转动棱镜时，偏向角先减小，然后停住，再增大。它的最小值就是最小偏向角。结合棱镜的顶角，可以由它求出此样品玻璃的折射率；具体方法由老师讲解。</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>测量步骤</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>在第二个列表中选择谱线。它在光具座下方灰色刻度上的标记表示它的偏向角；在你选择谱线之前，标记的是红色谱线。</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>用光具座下方的滚动条转动棱镜。先向右转：使用 60° 棱镜时，标记起初在刻度之外，棱镜向右转动时它会进入刻度。</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>观察标记沿刻度移动、停住并折返。折返之处就是最小偏向角：在该处附近来回转动棱镜，准确地找到它。</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>从刻度上读出角度：长刻度线表示整度，短刻度线每 10 角分一条。放大镜把标记附近的刻度放大四倍显示，每一度都标有数字：把鼠标指针停在刻度上，或按 M。</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>把棱镜、谱线和你的读数连同此样品的编号一起记在实验报告上。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>此样品</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>样品 %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>测量另一个样品：输入老师给你的编号</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>老师可以用这个编号核对你的读数。要再次测量同一块玻璃，或测量老师给你的样品，请按 Ctrl+N 或点击面板下方的编号，然后输入编号（此处为 %1）。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>上方向键、下方向键</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>也可转动棱镜：上方向键相当于右方向键，下方向键相当于左方向键；鼠标滚轮在光具座或刻度上方每滚一格，棱镜转动一步</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>显示或隐藏放大镜，无论键盘焦点在何处</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+加号 或 Ctrl+等号</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>放大全部内容，供全教室观看</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+减号</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>缩小全部内容</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>在第一个列表中选择棱镜：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the prisms named in the help</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>quorvane::SampleDialog</name>
    <message>
        <source>Measure another sample</source>
        <translation>测量另一个样品</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>老师给你的样品的编号(&amp;C)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
