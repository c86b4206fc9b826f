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
    <name>ScanQuality</name>
    <message numerus="yes">
        <source>%n box(es) were in shadow: photograph the page in even light</source>
        <translation>
            <numerusform>%n box was in shadow: photograph the page in even light</numerusform>
            <numerusform>%n boxes were in shadow: photograph the page in even light</numerusform>
        </translation>
    </message>
</context>
</TS>
