<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation>नमूना %1</translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation>अपवर्तनांक: %1</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>प्रिज़्म</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>रेखा</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>अपवर्तनांक</translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation>न्यूनतम विचलन</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation>पैमाने पर</translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation>न्यूनतम से अपवर्तनांक</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Student %1</source>
        <translation>विद्यार्थी %1</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>लिंक: %1</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>डिग्री</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation</source>
        <translation>Quorvane न्यूनतम विचलन</translation>
    </message>
    <message>
        <source>Open your sample: %1</source>
        <translation>अपना नमूना खोलें: %1</translation>
    </message>
    <message>
        <source>the RED line</source>
        <comment>With the 60° prism and the RED line, find the minimum deviation</comment>
        <translation>लाल रेखा</translation>
    </message>
    <message>
        <source>the YELLOW line</source>
        <comment>With the 60° prism and the YELLOW line, find the minimum deviation</comment>
        <translation>पीली रेखा</translation>
    </message>
    <message>
        <source>the GREEN line</source>
        <comment>With the 60° prism and the GREEN line, find the minimum deviation</comment>
        <translation>हरी रेखा</translation>
    </message>
    <message>
        <source>the BLUE-GREEN line</source>
        <comment>With the 60° prism and the BLUE-GREEN line, find the minimum deviation</comment>
        <translation>नीली-हरी रेखा</translation>
    </message>
    <message>
        <source>the BLUE line</source>
        <comment>With the 60° prism and the BLUE line, find the minimum deviation</comment>
        <translation>नीली रेखा</translation>
    </message>
    <message>
        <source>the PURPLE line</source>
        <comment>With the 60° prism and the PURPLE line, find the minimum deviation</comment>
        <translation>बैंगनी रेखा</translation>
    </message>
    <message>
        <source>%1 is not a code of this class: no student from 1 to %2 has it with this passphrase</source>
        <translation>%1 इस कक्षा का कोड नहीं है: इस पासफ़्रेज़ के साथ 1 से %2 तक किसी भी विद्यार्थी का यह कोड नहीं है</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>कक्षा %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>%1 के नमूना कोड</translation>
    </message>
    <message>
        <source>Answer key of %1: for the teacher, not for the students.</source>
        <translation>%1 की उत्तर कुंजी: शिक्षक के लिए, विद्यार्थियों के लिए नहीं।</translation>
    </message>
    <message>
        <source>Sample %1. With the %2° prism and %3, find the minimum deviation and work out the refractive index of the glass. What index did you measure? Give it to %4 decimal places.</source>
        <translation>नमूना %1। %2° के प्रिज़्म और %3 से न्यूनतम विचलन ज्ञात करें और काँच का अपवर्तनांक निकालें। आपने कितना अपवर्तनांक मापा? उत्तर दशमलव के बाद %4 अंकों तक दें।</translation>
    </message>
    <message>
        <source>Student %1 of %2</source>
        <translation>%2 का विद्यार्थी %1</translation>
    </message>
    <message>
        <source>Quorvane: the index of each student&apos;s sample in %1, graded by the minimum deviation</source>
        <translation>Quorvane: %1 में हर विद्यार्थी के नमूने का अपवर्तनांक, न्यूनतम विचलन से जाँचा गया</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation>न्यूनतम विचलन विधि से काँच के प्रिज़्म का अपवर्तनांक मापें।</translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation>नए नमूने के बजाय इस नमूना कोड के काँच से शुरू करें।</translation>
    </message>
    <message>
        <source>code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>codes</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation>--answer-key के साथ: नमूना कोड।</translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation>[कोड...]</translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation>नमूना कोड केवल --answer-key के साथ दिए जा सकते हैं</translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation>--answer-key को कम से कम एक नमूना कोड चाहिए</translation>
    </message>
    <message>
        <source>Print a class list of n students (1 to %1): each student&apos;s number, sample code and answer key, made from your passphrase.</source>
        <translation>n विद्यार्थियों (1 से %1 तक) की कक्षा सूची छापें: हर विद्यार्थी का क्रमांक, नमूना कोड और उत्तर कुंजी, आपके पासफ़्रेज़ से बनाए गए।</translation>
    </message>
    <message>
        <source>With --class: the numbered codes alone, as a handout.</source>
        <translation>--class के साथ: केवल क्रमांक वाले कोड, बाँटने के लिए।</translation>
    </message>
    <message>
        <source>Print the answer keys of these codes of your class, with the students&apos; numbers.</source>
        <translation>अपनी कक्षा के इन कोडों की उत्तर कुंजियाँ विद्यार्थियों के क्रमांकों के साथ छापें।</translation>
    </message>
    <message>
        <source>Print CSV, for a spreadsheet.</source>
        <translation>CSV छापें, स्प्रेडशीट के लिए।</translation>
    </message>
    <message>
        <source>Print the keys as Moodle GIFT questions, one for each student.</source>
        <translation>उत्तर कुंजियाँ Moodle GIFT प्रश्नों के रूप में छापें, हर विद्यार्थी के लिए एक।</translation>
    </message>
    <message>
        <source>Read your passphrase from the first line of this file instead of asking for it.</source>
        <translation>पासफ़्रेज़ पूछने के बजाय उसे इस फ़ाइल की पहली पंक्ति से पढ़ें।</translation>
    </message>
    <message>
        <source>file</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Give each sample the link that opens it on the web site at this address.</source>
        <translation>हर नमूने को वह लिंक दें जो उसे इस पते की वेबसाइट पर खोलता है।</translation>
    </message>
    <message>
        <source>address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>--sample, --class and --answer-key go one at a time</source>
        <translation>--sample, --class और --answer-key में से एक बार में एक ही दिया जा सकता है</translation>
    </message>
    <message>
        <source>--%1 goes with --class or --answer-key</source>
        <translation>--%1, --class या --answer-key के साथ ही चलता है</translation>
    </message>
    <message>
        <source>--codes-only goes with --class</source>
        <translation>--codes-only, --class के साथ ही चलता है</translation>
    </message>
    <message>
        <source>Name the class in every output (the quiz questions&apos; category, say), so that two groups&apos; questions stay apart.</source>
        <translation>हर आउटपुट में कक्षा का नाम दें (जैसे क्विज़ प्रश्नों की श्रेणी में), ताकि दो समूहों के प्रश्न अलग रहें।</translation>
    </message>
    <message>
        <source>name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Print the handout as a web page to print: a slip for each student with the code, and with --site the link and its QR code.</source>
        <translation>हैंडआउट को छापने योग्य वेब पेज के रूप में छापें: हर विद्यार्थी के लिए कोड वाली एक पर्ची, और --site के साथ लिंक और उसका QR कोड भी।</translation>
    </message>
    <message>
        <source>Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and others; send it to a file.</source>
        <translation>उत्तर कुंजियों को Canvas, Blackboard और अन्य के लिए प्रश्नों के IMS QTI 1.2 पैकेज (एक zip) के रूप में लिखें; इसे किसी फ़ाइल में भेजें।</translation>
    </message>
    <message>
        <source>Usage: %1 (quorvane --help says more)</source>
        <translation>उपयोग: %1 (अधिक जानकारी quorvane --help में)</translation>
    </message>
    <message>
        <source>%1 is missing its value: the argument after it, %2, is an option</source>
        <translation>%1 का मान नहीं दिया गया: उसके बाद का आर्ग्युमेंट %2 एक विकल्प है</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean --%2?</source>
        <translation>अज्ञात विकल्प &apos;%1&apos;: क्या आपका मतलब --%2 था?</translation>
    </message>
    <message>
        <source>--csv, --gift, --handout and --qti go one at a time</source>
        <translation>--csv, --gift, --handout और --qti में से एक बार में एक ही दिया जा सकता है</translation>
    </message>
    <message>
        <source>--%1 gives questions with their answers, not codes alone</source>
        <translation>--%1 उत्तरों सहित प्रश्न देता है, केवल कोड नहीं</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation>arcsin त्रुटि</translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation>arccos त्रुटि</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>कोई हल नहीं</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation>काँच    (60°)</translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation>काँच    (50°)</translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation>काँच    (40°)</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation>नीला-हरा</translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation>न्यूनतम विचलन द्वारा काँच के प्रिज़्म का अपवर्तनांक मापना</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>मापन</translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation>नियंत्रण और प्रकाशीय बेंच</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>नियंत्रण</translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation>प्रिज़्म, रेखा, रीसेट और बंद करना</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>नमूना %1</translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation>इस नमूने के काँच का कोड, प्रायोगिक पुस्तिका के लिए</translation>
    </message>
    <message>
        <source>Prism</source>
        <translation>प्रिज़्म</translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation>स्पेक्ट्रमी रेखा</translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation>मापन: QUORVANE</translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation>प्रिज़्म चुनें</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation>प्रिज़्म को उसकी आरंभिक स्थिति में वापस घुमाता है</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>प्रोग्राम बंद करता है</translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation>रेखा चुनें</translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation>वह स्पेक्ट्रमी रेखा जिसका विचलन पैमाना दर्शाता है</translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation>प्रकाशीय बेंच</translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation>विचलन पैमाना</translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation>विचलन के दस डिग्री, हर 10 चाप-मिनट पर निशान, और चुनी गई रेखा के विचलन पर उसी के रंग का एक चिह्न</translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation>विचलन पैमाने के बीच का डिग्री</translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation>प्रिज़्म का घुमाव</translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation>हर चरण में प्रिज़्म को आधा डिग्री घुमाता है; आरंभिक स्थिति बीच में है</translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation>स्क्रॉलबार से प्रिज़्म घुमाएँ</translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation>आवर्धक लेंस</translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation>चिह्न के आसपास का विचलन पैमाना, चार गुना बड़ा, हर डिग्री पर अंक सहित</translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle</source>
        <translation>बेंच पर रखा काँच का प्रिज़्म, उसके प्रिज़्म कोण के अनुसार</translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the coloured rays leaving the prism</source>
        <translation>प्रकाश स्रोत, चाँदा, प्रिज़्म, श्वेत प्रकाश-पुंज और प्रिज़्म से निकलती रंगीन किरणें</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Student %1</source>
        <translation>विद्यार्थी %1</translation>
    </message>
    <message>
        <source>Your sample code:</source>
        <translation>आपका नमूना कोड:</translation>
    </message>
    <message>
        <source>Scan the square with a tablet&apos;s camera, or open the link.</source>
        <translation>टैबलेट के कैमरे से वर्ग को स्कैन करें, या लिंक खोलें।</translation>
    </message>
    <message>
        <source>QR code of the link to sample %1</source>
        <translation>नमूना %1 के लिंक का QR कोड</translation>
    </message>
    <message>
        <source>In the Quorvane program: press Ctrl+N and type the code.</source>
        <translation>Quorvane प्रोग्राम में: Ctrl+N दबाएँ और कोड टाइप करें।</translation>
    </message>
    <message>
        <source>Sample codes of %1</source>
        <translation>%1 के नमूना कोड</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language tag of this translation, for the handout&apos;s web page: de, fr, pt-BR, zh-CN</comment>
        <translation>hi</translation>
    </message>
    <message>
        <source>Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the dashed lines and give each student the slip with their number.</source>
        <translation>यह पेज छापें: एक शीट पर आठ पर्चियाँ, A4 या US Letter पर। टूटी रेखाओं पर काटें और हर विद्यार्थी को उसके क्रमांक वाली पर्ची दें।</translation>
    </message>
</context>
<context>
    <name>QtiPackage</name>
    <message>
        <source>Within a reading 2′ off</source>
        <translation>पाठ्यांक में 2′ तक की त्रुटि</translation>
    </message>
    <message>
        <source>Within a reading 5′ off</source>
        <translation>पाठ्यांक में 5′ तक की त्रुटि</translation>
    </message>
    <message>
        <source>Quorvane minimum deviation: %1</source>
        <translation>Quorvane न्यूनतम विचलन: %1</translation>
    </message>
    <message>
        <source>One student&apos;s sample</source>
        <translation>एक विद्यार्थी का नमूना</translation>
    </message>
</context>
<context>
    <name>StudentPage</name>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method: turn the prism until the mark on the degree scale stops and turns back, read that angle, and work out the index of this sample&apos;s glass.</source>
        <translation>न्यूनतम विचलन विधि से काँच के प्रिज़्म का अपवर्तनांक मापें: प्रिज़्म को तब तक घुमाएँ जब तक डिग्री पैमाने पर चिह्न रुककर वापस न मुड़े, वह कोण पढ़ें, और इस नमूने के काँच का अपवर्तनांक निकालें।</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>प्रोग्राम लोड हो रहा है…</translation>
    </message>
    <message>
        <source>Quorvane has ended.</source>
        <translation>Quorvane बंद हो गया है।</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Measure a new sample</source>
        <translation>नया नमूना मापें</translation>
    </message>
    <message>
        <source>Type the sample code again</source>
        <translation>नमूना कोड फिर से टाइप करें</translation>
    </message>
    <message>
        <source>Measure this sample</source>
        <translation>यह नमूना मापें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>शिक्षकों के लिए</translation>
    </message>
    <message>
        <source>Quorvane: measure a glass prism&apos;s refractive index</source>
        <translation>Quorvane: काँच के प्रिज़्म का अपवर्तनांक मापें</translation>
    </message>
    <message>
        <source>Loading the program… %1 %</source>
        <translation>प्रोग्राम लोड हो रहा है… %1%</translation>
    </message>
    <message>
        <source>Starting the program…</source>
        <translation>प्रोग्राम शुरू हो रहा है…</translation>
    </message>
    <message>
        <source>Start it again to measure sample %1 once more, or measure a new sample.</source>
        <translation>नमूना %1 को फिर से मापने के लिए इसे फिर से शुरू करें, या नया नमूना मापें।</translation>
    </message>
    <message>
        <source>Start it again to measure a new sample.</source>
        <translation>नया नमूना मापने के लिए इसे फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>Quorvane: ended</source>
        <translation>Quorvane: बंद हुआ</translation>
    </message>
    <message>
        <source>Quorvane: cannot start</source>
        <translation>Quorvane: शुरू नहीं हो सकता</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: it does not support WebAssembly. Please use a current version of Chrome, Edge, Firefox or Safari.</source>
        <translation>यह ब्राउज़र Quorvane नहीं चला सकता: यह WebAssembly का समर्थन नहीं करता। कृपया Chrome, Edge, Firefox या Safari का नया संस्करण इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>This browser cannot run Quorvane: WebGL is not available (it may be turned off, or the graphics driver is blocked). Please turn on WebGL or use another browser.</source>
        <translation>यह ब्राउज़र Quorvane नहीं चला सकता: WebGL उपलब्ध नहीं है (हो सकता है यह बंद हो, या ग्राफ़िक्स ड्राइवर अवरुद्ध हो)। कृपया WebGL चालू करें या कोई दूसरा ब्राउज़र इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Quorvane could not be loaded: %1</source>
        <translation>Quorvane लोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Quorvane could not be started: %1</source>
        <translation>Quorvane शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Quorvane stopped (%1).</source>
        <translation>Quorvane रुक गया (%1)।</translation>
    </message>
    <message>
        <source>Quorvane stopped because of an error in the program: %1</source>
        <translation>प्रोग्राम में त्रुटि के कारण Quorvane रुक गया: %1</translation>
    </message>
    <message>
        <source>The address names “%1”, which this page does not know, and it was left out. The page reads sample (a sample code) and lang (a language).</source>
        <translation>पते में “%1” है, जिसे यह पेज नहीं जानता, इसलिए उसे छोड़ दिया गया। पेज sample (नमूना कोड) और lang (भाषा) पढ़ता है।</translation>
    </message>
    <message>
        <source>Turn the phone on its side: the window shows larger across.</source>
        <translation>फ़ोन को आड़ा घुमाएँ: विंडो बड़ी दिखेगी।</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Help, with the sample code (F1)</source>
        <translation>सहायता, नमूना कोड के साथ (F1)</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>आवर्धक लेंस</translation>
    </message>
    <message>
        <source>Show or hide the reading loupe (F2)</source>
        <translation>आवर्धक लेंस दिखाएँ या छिपाएँ (F2)</translation>
    </message>
    <message>
        <source>Another sample</source>
        <translation>दूसरा नमूना</translation>
    </message>
    <message>
        <source>Measure another sample: type the code your teacher gave you (Ctrl+N)</source>
        <translation>दूसरा नमूना मापें: शिक्षक का दिया हुआ कोड टाइप करें (Ctrl+N)</translation>
    </message>
    <message>
        <source>Fit to the page</source>
        <translation>पेज में फ़िट करें</translation>
    </message>
    <message>
        <source>Fit the window to the page (F11), or back to its designed size (Ctrl+0)</source>
        <translation>विंडो को पेज में फ़िट करें (F11), या मूल आकार पर लौटें (Ctrl+0)</translation>
    </message>
    <message>
        <source>The window&apos;s keys as buttons</source>
        <translation>विंडो की कुंजियाँ बटन के रूप में</translation>
    </message>
</context>
<context>
    <name>TeacherCommand</name>
    <message>
        <source>Passphrase of the class: </source>
        <translation>कक्षा का पासफ़्रेज़: </translation>
    </message>
    <message>
        <source>the class list and the answer keys need your passphrase: type it on a terminal, or give --passphrase-file FILE</source>
        <translation>कक्षा सूची और उत्तर कुंजियों के लिए आपका पासफ़्रेज़ चाहिए: उसे टर्मिनल पर टाइप करें, या --passphrase-file फ़ाइल दें</translation>
    </message>
    <message>
        <source>cannot read the passphrase from %1</source>
        <translation>%1 से पासफ़्रेज़ नहीं पढ़ा जा सका</translation>
    </message>
    <message>
        <source>--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti &gt; class.zip</source>
        <translation>--qti एक zip फ़ाइल लिखता है: उसे किसी फ़ाइल में भेजें, जैसे quorvane --class 30 --qti &gt; class.zip</translation>
    </message>
    <message>
        <source>cannot work out the class list: not enough memory for the passphrase hash</source>
        <translation>कक्षा सूची नहीं बनाई जा सकी: पासफ़्रेज़ हैश के लिए पर्याप्त मेमोरी नहीं है</translation>
    </message>
    <message>
        <source>Class %1: the fingerprint of this passphrase, the same on everything made with it.</source>
        <translation>कक्षा %1: इस पासफ़्रेज़ का फ़िंगरप्रिंट, जो इससे बनी हर चीज़ पर एक जैसा रहता है।</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>आउटपुट नहीं लिखा जा सका</translation>
    </message>
    <message>
        <source>%1 is a folder: give the file whose first line is your passphrase</source>
        <translation>%1 एक फ़ोल्डर है: वह फ़ाइल दें जिसकी पहली पंक्ति आपका पासफ़्रेज़ है</translation>
    </message>
    <message>
        <source>%1 is a device or another special file, not a file: give the file whose first line is your passphrase</source>
        <translation>%1 एक डिवाइस या कोई अन्य विशेष फ़ाइल है, सामान्य फ़ाइल नहीं: वह फ़ाइल दें जिसकी पहली पंक्ति आपका पासफ़्रेज़ है</translation>
    </message>
    <message>
        <source>the passphrase is longer than %1 bytes</source>
        <translation>पासफ़्रेज़ %1 बाइट से लंबा है</translation>
    </message>
    <message>
        <source>the first line of %1 is longer than %2 bytes: it is not a passphrase</source>
        <translation>%1 की पहली पंक्ति %2 बाइट से लंबी है: यह पासफ़्रेज़ नहीं है</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Quorvane for teachers</source>
        <translation>शिक्षकों के लिए Quorvane</translation>
    </message>
    <message>
        <source>Each student measures a glass of their own. From a passphrase that only you know, this page makes your class: a handout with each student&apos;s sample code, link and QR code, the answer keys, and questions that your quiz system grades.</source>
        <translation>हर विद्यार्थी अपना अलग काँच मापता है। जिस पासफ़्रेज़ को केवल आप जानते हैं, उससे यह पेज आपकी कक्षा बनाता है: हर विद्यार्थी के नमूना कोड, लिंक और QR कोड वाला हैंडआउट, उत्तर कुंजियाँ, और ऐसे प्रश्न जिन्हें आपका क्विज़ सिस्टम जाँचता है।</translation>
    </message>
    <message>
        <source>Everything is made here, in this page: nothing you type or make is sent anywhere.</source>
        <translation>सब कुछ यहीं, इसी पेज में बनता है: आप जो भी टाइप करते हैं या बनाते हैं, वह कहीं नहीं भेजा जाता।</translation>
    </message>
    <message>
        <source>The students&apos; page</source>
        <translation>विद्यार्थियों का पेज</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>पासफ़्रेज़</translation>
    </message>
    <message>
        <source>At least 10 characters, kept to yourself. The same passphrase gives the same class on any computer, every time.</source>
        <translation>कम से कम 10 वर्ण, जिन्हें आप किसी को न बताएँ। एक ही पासफ़्रेज़ किसी भी कंप्यूटर पर हर बार वही कक्षा देता है।</translation>
    </message>
    <message>
        <source>Number of students</source>
        <translation>विद्यार्थियों की संख्या</translation>
    </message>
    <message>
        <source>Address of the student page</source>
        <translation>विद्यार्थी पेज का पता</translation>
    </message>
    <message>
        <source>Each student&apos;s link and QR code open this page with their sample. Leave it empty for the codes alone.</source>
        <translation>हर विद्यार्थी का लिंक और QR कोड उसके नमूने के साथ यह पेज खोलते हैं। केवल कोड चाहिए हों तो इसे खाली छोड़ दें।</translation>
    </message>
    <message>
        <source>Name of the class (if you like)</source>
        <translation>कक्षा का नाम (चाहें तो)</translation>
    </message>
    <message>
        <source>It names the questions and their category in your quiz system, so that two groups&apos; questions stay apart.</source>
        <translation>इससे आपके क्विज़ सिस्टम में प्रश्नों और उनकी श्रेणी का नाम रखा जाता है, ताकि दो समूहों के प्रश्न अलग रहें।</translation>
    </message>
    <message>
        <source>Make the class</source>
        <translation>कक्षा बनाएँ</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>हैंडआउट</translation>
    </message>
    <message>
        <source>A slip for each student with the sample code, the link and its QR code, eight to a sheet of A4 or US Letter.</source>
        <translation>हर विद्यार्थी के लिए नमूना कोड, लिंक और उसके QR कोड वाली एक पर्ची, A4 या US Letter की एक शीट पर आठ।</translation>
    </message>
    <message>
        <source>Print the handout</source>
        <translation>हैंडआउट छापें</translation>
    </message>
    <message>
        <source>Download it (web page)</source>
        <translation>डाउनलोड करें (वेब पेज)</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>उत्तर कुंजी</translation>
    </message>
    <message>
        <source>For you alone: each student&apos;s glass, with the minimum deviations and the indices they give.</source>
        <translation>केवल आपके लिए: हर विद्यार्थी का काँच, न्यूनतम विचलनों और उनसे मिलने वाले अपवर्तनांकों के साथ।</translation>
    </message>
    <message>
        <source>Print the key</source>
        <translation>उत्तर कुंजी छापें</translation>
    </message>
    <message>
        <source>Download it (text)</source>
        <translation>डाउनलोड करें (टेक्स्ट)</translation>
    </message>
    <message>
        <source>Download it for a spreadsheet (CSV)</source>
        <translation>स्प्रेडशीट के लिए डाउनलोड करें (CSV)</translation>
    </message>
    <message>
        <source>Questions for your quiz system</source>
        <translation>आपके क्विज़ सिस्टम के लिए प्रश्न</translation>
    </message>
    <message>
        <source>A question for each student, graded by the index measured. Import them into the question bank and add one random question of their category to a quiz.</source>
        <translation>हर विद्यार्थी के लिए एक प्रश्न, जो मापे गए अपवर्तनांक से जाँचा जाता है। इन्हें प्रश्न बैंक में इम्पोर्ट करें और किसी क्विज़ में इनकी श्रेणी का एक यादृच्छिक प्रश्न जोड़ें।</translation>
    </message>
    <message>
        <source>Moodle (GIFT)</source>
        <translation>Moodle (GIFT)</translation>
    </message>
    <message>
        <source>Canvas, Blackboard and others (QTI 1.2 package)</source>
        <translation>Canvas, Blackboard और अन्य (QTI 1.2 पैकेज)</translation>
    </message>
    <message>
        <source>The answer key of one code</source>
        <translation>एक कोड की उत्तर कुंजी</translation>
    </message>
    <message>
        <source>Sample code</source>
        <translation>नमूना कोड</translation>
    </message>
    <message>
        <source>Show its key</source>
        <translation>उसकी उत्तर कुंजी दिखाएँ</translation>
    </message>
    <message>
        <source>Forget this class</source>
        <translation>यह कक्षा भूल जाएँ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Loading the program…</source>
        <translation>प्रोग्राम लोड हो रहा है…</translation>
    </message>
    <message>
        <source>The page could not start its program: %1</source>
        <translation>पेज अपना प्रोग्राम शुरू नहीं कर सका: %1</translation>
    </message>
    <message>
        <source>Working out the class list from your passphrase…</source>
        <translation>आपके पासफ़्रेज़ से कक्षा सूची बनाई जा रही है…</translation>
    </message>
    <message>
        <source>The class list could not be worked out: the browser gave the page too little memory for the passphrase hash.</source>
        <translation>कक्षा सूची नहीं बनाई जा सकी: ब्राउज़र ने पेज को पासफ़्रेज़ हैश के लिए बहुत कम मेमोरी दी।</translation>
    </message>
    <message>
        <source>Working out the answer keys: %1 of %2</source>
        <translation>उत्तर कुंजियाँ बनाई जा रही हैं: %2 में से %1</translation>
    </message>
    <message>
        <source>Class %1</source>
        <translation>कक्षा %1</translation>
    </message>
    <message>
        <source>This is the fingerprint of your passphrase: the handout, the keys and the questions all show it. Another fingerprint means another passphrase, and another class.</source>
        <translation>यह आपके पासफ़्रेज़ का फ़िंगरप्रिंट है: हैंडआउट, उत्तर कुंजियाँ और प्रश्न सभी इसे दिखाते हैं। दूसरे फ़िंगरप्रिंट का मतलब है दूसरा पासफ़्रेज़, और दूसरी कक्षा।</translation>
    </message>
    <message>
        <source>The class could not be made: %1</source>
        <translation>कक्षा नहीं बनाई जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>TypedInput</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation>%1 नमूना कोड नहीं है: कोड में %2 वर्ण होते हैं, इसमें %3 हैं</translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation>%1 नमूना कोड नहीं है: &apos;%2&apos; इसके वर्णों में से नहीं है (%3)</translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation>%1 नमूना कोड नहीं है: इसका जाँच वर्ण मेल नहीं खाता, कोई वर्ण गलत टाइप हुआ है</translation>
    </message>
    <message>
        <source>the number of students is missing: a whole number from 1 to %1</source>
        <translation>विद्यार्थियों की संख्या नहीं दी गई: 1 से %1 तक की कोई पूर्ण संख्या दें</translation>
    </message>
    <message>
        <source>the number of students is a whole number from 1 to %1, and %2 is not one</source>
        <translation>विद्यार्थियों की संख्या 1 से %1 तक की पूर्ण संख्या होती है, और %2 ऐसी संख्या नहीं है</translation>
    </message>
    <message>
        <source>%1 is not a web site&apos;s address: it starts with https:// or http:// and names a host</source>
        <translation>%1 किसी वेबसाइट का पता नहीं है: पता https:// या http:// से शुरू होता है और उसमें होस्ट का नाम होता है</translation>
    </message>
    <message>
        <source>%1 cannot start the links: its fragment #%2 would be lost from them; leave out the # and what follows it</source>
        <translation>%1 से लिंक शुरू नहीं हो सकते: इसका फ़्रैगमेंट #%2 लिंकों में खो जाएगा; # और उसके बाद का सब कुछ हटा दें</translation>
    </message>
    <message>
        <source>the class&apos;s name is one line of text, without tabs or line breaks</source>
        <translation>कक्षा का नाम टेक्स्ट की एक ही पंक्ति होता है, बिना टैब या पंक्ति-विराम के</translation>
    </message>
    <message>
        <source>the class&apos;s name has %1 characters; it may have %2 at most</source>
        <translation>कक्षा के नाम में %1 वर्ण हैं; उसमें अधिक से अधिक %2 वर्ण हो सकते हैं</translation>
    </message>
    <message>
        <source>the passphrase is empty</source>
        <translation>पासफ़्रेज़ खाली है</translation>
    </message>
    <message>
        <source>the passphrase has %1 characters; it needs at least %2, or students could guess it</source>
        <translation>पासफ़्रेज़ में %1 वर्ण हैं; कम से कम %2 चाहिए, वरना विद्यार्थी इसका अनुमान लगा सकते हैं</translation>
    </message>
    <message>
        <source>the web site&apos;s address is too long: its links would have %1 characters, and a QR code holds %2</source>
        <translation>वेबसाइट का पता बहुत लंबा है: उसके लिंक में %1 वर्ण होंगे, और QR कोड में %2 ही आते हैं</translation>
    </message>
    <message>
        <source>the class&apos;s name holds U+%1, which is not a character</source>
        <translation>कक्षा के नाम में U+%1 है, जो कोई वर्ण नहीं है</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation>कोई डिस्प्ले तय नहीं है (DISPLAY खाली है)</translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation>विंडो के लिए डिस्प्ले नहीं खुल सका: %1</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation>Quorvane: कैसे मापें</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>बायाँ तीर, दायाँ तीर</translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation>प्रिज़्म को आधा डिग्री घुमाएँ (जब स्क्रॉलबार पर फ़ोकस हो)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation>सूचियों, बटनों और स्क्रॉलबार के बीच जाएँ</translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation>F4 या Alt+नीचे तीर</translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation>सूची खोलें; तीर कुंजियों से उसमें चुनें</translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation>Enter, Return, स्पेस</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>जिस बटन पर फ़ोकस है, उसे दबाएँ</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation>आवर्धक लेंस दिखाएँ या छिपाएँ (सूचियों के बाहर)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation>मूल आकार पर लौटें</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation>विंडो की सामग्री को स्क्रीन के अनुसार फ़िट करें</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>यह सहायता</translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation>आप क्या मापते हैं</translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation>काँच का प्रिज़्म हर स्पेक्ट्रमी रेखा को सीधे प्रकाश-पुंज से हटाकर मोड़ता है: दोनों के बीच का कोण उस रेखा का विचलन है। प्रिज़्म घुमाने पर विचलन घटता है, रुकता है और फिर बढ़ता है। इसका सबसे छोटा मान न्यूनतम विचलन है। प्रिज़्म कोण के साथ यह इस नमूने के काँच का अपवर्तनांक देता है; विधि आपके शिक्षक बताएँगे।</translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation>कैसे मापें</translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation>दूसरी सूची में स्पेक्ट्रमी रेखा चुनें। बेंच के नीचे धूसर पैमाने पर उसका चिह्न उसका विचलन दिखाता है; जब तक आप कोई रेखा नहीं चुनते, लाल रेखा चिह्नित रहती है।</translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation>बेंच के नीचे के स्क्रॉलबार से प्रिज़्म घुमाएँ। पहले इसे दाईं ओर घुमाएँ: 60° के प्रिज़्म में चिह्न शुरू में पैमाने से बाहर होता है और प्रिज़्म के दाईं ओर घूमने पर पैमाने पर आ जाता है।</translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation>चिह्न को पैमाने पर चलते, रुकते और वापस मुड़ते देखें। जहाँ यह वापस मुड़ता है, वहीं न्यूनतम विचलन है: उसे ठीक-ठीक पाने के लिए उस जगह के आसपास प्रिज़्म को आगे-पीछे घुमाएँ।</translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation>पैमाने से कोण पढ़ें: लंबे निशान पूरे डिग्री हैं, छोटे निशान हर 10 चाप-मिनट पर हैं। आवर्धक लेंस चिह्न के आसपास का पैमाना चार गुना बड़ा दिखाता है, हर डिग्री पर अंक सहित: पॉइंटर को पैमाने पर टिकाएँ, या M दबाएँ।</translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation>प्रिज़्म, रेखा और अपना पाठ्यांक इस नमूने के कोड के साथ अपनी प्रायोगिक पुस्तिका में लिखें।</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>कुंजियाँ</translation>
    </message>
    <message>
        <source>This sample</source>
        <translation>यह नमूना</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>नमूना %1</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>measure another sample: type the code your teacher gave you</source>
        <translation>दूसरा नमूना मापें: शिक्षक का दिया हुआ कोड टाइप करें</translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, or the sample your teacher gave you, press Ctrl+N or click the code under the panel, and type the code (here %1).</source>
        <translation>आपके शिक्षक इस कोड से आपके पाठ्यांक जाँच सकते हैं। उसी काँच को फिर से मापने के लिए, या शिक्षक का दिया हुआ नमूना मापने के लिए, Ctrl+N दबाएँ या पैनल के नीचे के कोड पर क्लिक करें, और कोड टाइप करें (यहाँ %1)।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>ऊपर तीर, नीचे तीर</translation>
    </message>
    <message>
        <source>turn it too: Up as Right, Down as Left; the mouse wheel over the bench or the scale turns it a step per notch</source>
        <translation>इनसे भी प्रिज़्म घुमाएँ: ऊपर तीर दाएँ तीर की तरह, नीचे तीर बाएँ तीर की तरह; बेंच या पैमाने के ऊपर माउस व्हील हर क्लिक पर इसे एक चरण घुमाता है</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>show or hide the loupe, wherever the keyboard is</source>
        <translation>आवर्धक लेंस दिखाएँ या छिपाएँ, कीबोर्ड फ़ोकस कहीं भी हो</translation>
    </message>
    <message>
        <source>Ctrl+Plus or Ctrl+Equals</source>
        <translation>Ctrl+प्लस या Ctrl+बराबर</translation>
    </message>
    <message>
        <source>make everything larger, for a room</source>
        <translation>सब कुछ बड़ा करें, पूरी कक्षा के लिए</translation>
    </message>
    <message>
        <source>Ctrl+Minus</source>
        <translation>Ctrl+माइनस</translation>
    </message>
    <message>
        <source>make everything smaller</source>
        <translation>सब कुछ छोटा करें</translation>
    </message>
    <message>
        <source>Pick a prism in the first list: %1.</source>
        <translation>पहली सूची में प्रिज़्म चुनें: %1।</translation>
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
        <translation>दूसरा नमूना मापें</translation>
    </message>
    <message>
        <source>The &amp;code of the sample your teacher gave you:</source>
        <translation>शिक्षक द्वारा दिए गए नमूने का कोड(&amp;C):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
</TS>
