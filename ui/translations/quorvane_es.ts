<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refractive indices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index from the minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not a sample code: a code has %2 characters, this one has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a sample code: &apos;%2&apos; is not one of its characters (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a sample code: its check character does not match, a character is mistyped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a glass prism&apos;s refractive index by the minimum-deviation method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with the glass of this sample code instead of a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the answer keys of the sample codes given, without a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print n new sample codes with their answer keys, for a class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the answer keys as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --answer-key: the sample codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[codes...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sample, --answer-key and --new-samples go one at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample codes are given to --answer-key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv goes with --answer-key or --new-samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--answer-key needs at least one sample code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--new-samples takes a number of samples from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>arcsin error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arccos error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>GLASS    (60°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLASS    (50°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLASS    (40°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YELLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GREEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLUE-GREEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PURPLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring a glass prism&apos;s refractive index by minimum deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controls and the optical bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prism, line, reset and quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code of this sample&apos;s glass, for the lab sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEASUREMENT: QUORVANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT PRISM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The glass prism on the bench, by its apex angle: 60, 50 or 40 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the prism back to its start position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT A LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectral line whose deviation the scale marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The light source, the protractor, the prism, the white beam and the six coloured rays leaving the prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten degrees of deviation, marked every 10 minutes of arc, with a mark in the colour of the selected line at its deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The degree at the middle of the deviation scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prism rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the prism half a degree per step; the start position is in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the prism by using the scrollbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading loupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deviation scale around the mark, four times larger, with every degree numbered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display is set (DISPLAY is empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a display for the window: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvane::HelpWindow</name>
    <message>
        <source>Quorvane: how to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn the prism half a degree (when the scroll bar has the focus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move between the lists, the buttons and the scroll bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4 or Alt+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open a list; the arrow keys pick in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter, Return, Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show or hide the loupe (outside the lists)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make everything larger or smaller, for a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back to the designed size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fit the window&apos;s contents to the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glass prism bends each spectral line away from the straight beam: the angle between them is the line&apos;s deviation. As you turn the prism, the deviation falls, stops, and rises again. Its smallest value is the minimum deviation. With the prism&apos;s apex angle it gives the refractive index of this sample&apos;s glass; your teacher gives you the method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a prism in the first list: GLASS 60°, 50° or 40°.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a spectral line in the second list. Its mark on the grey scale under the bench shows its deviation; until you pick a line, the red line is marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the prism with the scroll bar under the bench. Turn it to the right first: with the 60° prism the mark starts off the scale and comes onto it as the prism turns to the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch the mark move along the scale, stop and turn back. Where it turns back is the minimum deviation: turn the prism back and forth around that place to find it exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the angle off the scale: the long marks are whole degrees, the short ones every 10 minutes of arc. The loupe shows the scale around the mark four times larger, with every degree numbered: rest the pointer on the scale, or press M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the prism, the line and your reading on your lab sheet, with this sample&apos;s code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your teacher can check your readings with this code. To measure the same glass again, start the program with: quorvane --sample %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
