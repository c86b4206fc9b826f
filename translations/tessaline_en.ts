<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DesignDocument</name>
    <message numerus="yes">
        <source>There is not enough memory for %n frame(s).</source>
        <translation>
            <numerusform>There is not enough memory for %n frame.</numerusform>
            <numerusform>There is not enough memory for %n frames.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message numerus="yes">
        <source>Reading %n picture(s)…</source>
        <translation>
            <numerusform>Reading %n picture…</numerusform>
            <numerusform>Reading %n pictures…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n picture from %1; the marks fit within %2 mm</numerusform>
            <numerusform>%n pictures from %1; the marks fit within %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n disc(s) could not be read</source>
        <translation>
            <numerusform>; %n disc could not be read</numerusform>
            <numerusform>; %n discs could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of a strip blank from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n picture of a strip blank from %1; the marks fit within %2 mm</numerusform>
            <numerusform>%n pictures of a strip blank from %1; the marks fit within %2 mm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiscProblem</name>
    <message numerus="yes">
        <source>%n slit(s) of %1 overlap: their inner ends are only %2 apart; at most %3 fit.</source>
        <translation>
            <numerusform>%n slit of %1 overlaps itself: its inner end has only %2 of room; at most %3 fit.</numerusform>
            <numerusform>%n slits of %1 overlap: their inner ends are only %2 apart; at most %3 fit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiscRender</name>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1: frames %2 to %3 were asked for, but it has %n frame.</numerusform>
            <numerusform>%1: frames %2 to %3 were asked for, but it has %n frames.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiscSummary</name>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n frame, kept %1 evenly</numerusform>
            <numerusform>%n frames, kept %1 evenly</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) to draw in</source>
        <translation>
            <numerusform>%n box to draw in</numerusform>
            <numerusform>%n boxes to draw in</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message numerus="yes">
        <source>%1: a strip blank of %n page(s): print it at 100 %, draw on it, then open the pages&apos; scans together</source>
        <translation>
            <numerusform>%1: a strip blank of %n page: print it at 100 %, draw on it, then open the pages&apos; scans together</numerusform>
            <numerusform>%1: a strip blank of %n pages: print it at 100 %, draw on it, then open the pages&apos; scans together</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A blank disc of %n frame(s): print it, draw on it, then open its scan</source>
        <translation>
            <numerusform>A blank disc of %n frame: print it, draw on it, then open its scan</numerusform>
            <numerusform>A blank disc of %n frames: print it, draw on it, then open its scan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawing of %n picture(s) of %1 x %2 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation>
            <numerusform>A drawing of %n picture of %1 x %2 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</numerusform>
            <numerusform>A drawing of %n pictures of %1 x %2 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameSequence</name>
    <message numerus="yes">
        <source>the %1 frames go round %n time(s)</source>
        <extracomment>&quot;once&quot; for one round, &quot;%n times&quot; for more.</extracomment>
        <translation>
            <numerusform>the %1 frames go round once</numerusform>
            <numerusform>the %1 frames go round %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them shown twice in a row, spread evenly</source>
        <extracomment>The rounds (&quot;the 10 frames go round once&quot;), then how many frames repeat.</extracomment>
        <translation>
            <numerusform>%1, %n of them shown twice in a row, spread evenly</numerusform>
            <numerusform>%1, %n of them shown twice in a row, spread evenly</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FramesFromClip</name>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n frame, kept %1 evenly</numerusform>
            <numerusform>%n frames, kept %1 evenly</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took %1 of the %n frame(s) of %2</source>
        <translation>
            <numerusform>Took %1 of the %n frame of %2</numerusform>
            <numerusform>Took %1 of the %n frames of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took the %n frame(s) of %1</source>
        <translation>
            <numerusform>Took the %n frame of %1</numerusform>
            <numerusform>Took the %n frames of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but they have %n frame(s).</source>
        <translation>
            <numerusform>frames %1 to %2 were asked for, but they have %n frame.</numerusform>
            <numerusform>frames %1 to %2 were asked for, but they have %n frames.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>frames %1 to %2 were asked for, but it has %n frame.</numerusform>
            <numerusform>frames %1 to %2 were asked for, but it has %n frames.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Zoetrope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Zoetrope: %n picture on a %1 mm drum</numerusform>
            <numerusform>Zoetrope: %n pictures on a %1 mm drum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Praxinoscope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Praxinoscope: %n picture on a %1 mm drum</numerusform>
            <numerusform>Praxinoscope: %n pictures on a %1 mm drum</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RingGeometry</name>
    <message numerus="yes">
        <source>Ring %1 has %n frame(s); a ring has %2 to %3.</source>
        <translation>
            <numerusform>Ring %1 has %n frame; a ring has %2 to %3.</numerusform>
            <numerusform>Ring %1 has %n frames; a ring has %2 to %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RingRender</name>
    <message numerus="yes">
        <source>, %n picture(s) a turn</source>
        <translation>
            <numerusform>, %n picture a turn</numerusform>
            <numerusform>, %n pictures a turn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) (%1 kept of %2)</source>
        <translation>
            <numerusform>%n picture (%1 kept of %2)</numerusform>
            <numerusform>%n pictures (%1 kept of %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanQuality</name>
    <message numerus="yes">
        <source>%n box(es) were in shadow: photograph the page in even light</source>
        <translation>
            <numerusform>%n box was in shadow: photograph the page in even light</numerusform>
            <numerusform>%n boxes were in shadow: photograph the page in even light</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanRender</name>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read</source>
        <translation>
            <numerusform>%1: the contact sheet, %n disc read</numerusform>
            <numerusform>%1: the contact sheet, %n discs read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read, %2 not read</source>
        <translation>
            <numerusform>%1: the contact sheet, %n disc read, %2 not read</numerusform>
            <numerusform>%1: the contact sheet, %n discs read, %2 not read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StripBlank</name>
    <message numerus="yes">
        <source>This strip&apos;s blank has %n piece(s), not %1.</source>
        <translation>
            <numerusform>This strip&apos;s blank has %n piece, not %1.</numerusform>
            <numerusform>This strip&apos;s blank has %n pieces, not %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StripBlankDialog</name>
    <message numerus="yes">
        <source>%n page(s), one piece of the strip on each, with boxes to draw in.</source>
        <translation>
            <numerusform>%n page, one piece of the strip on each, with boxes to draw in.</numerusform>
            <numerusform>%n pages, one piece of the strip on each, with boxes to draw in.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimingHelper</name>
    <message numerus="yes">
        <source>%n slit(s) at %1 turns a second</source>
        <translation>
            <numerusform>%n slit at %1 turns a second</numerusform>
            <numerusform>%n slits at %1 turns a second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and stands in place.</source>
        <translation>
            <numerusform>The figure moves on %n picture a frame and stands in place.</numerusform>
            <numerusform>The figure moves on %n pictures a frame and stands in place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and drifts %1 degrees a frame, round once every %2 s.</source>
        <translation>
            <numerusform>The figure moves on %n picture a frame and drifts %1 degrees a frame, round once every %2 s.</numerusform>
            <numerusform>The figure moves on %n pictures a frame and drifts %1 degrees a frame, round once every %2 s.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TurntableRender</name>
    <message numerus="yes">
        <source>moving on %n picture(s) a frame</source>
        <translation>
            <numerusform>moving on %n picture a frame</numerusform>
            <numerusform>moving on %n pictures a frame</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s)</source>
        <translation>
            <numerusform>%n slit</numerusform>
            <numerusform>%n slits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZoetropeRender</name>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) on %1 pictures (%2)</source>
        <translation>
            <numerusform>%n frame on %1 pictures (%2)</numerusform>
            <numerusform>%n frames on %1 pictures (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1: frames %2 to %3 were asked for, but it has %n frame.</numerusform>
            <numerusform>%1: frames %2 to %3 were asked for, but it has %n frames.</numerusform>
        </translation>
    </message>
</context>
</TS>
