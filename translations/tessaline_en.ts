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
</TS>
