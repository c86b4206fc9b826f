<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>There is not enough memory for this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error stopped the work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraViewer</name>
    <message>
        <source>Camera film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rpm, %2 fps, shutter 1/%3 s: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the figure does not animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the figure walks round %1 once every %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>against the spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as a camera films it on a record player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable off its speed by:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Crop to a Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag across the frame to draw the part kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag across the frame, or type the rectangle in the clip&apos;s pixels (%1 x %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading a frame of the clip…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message numerus="yes">
        <source>There is not enough memory for %n frame(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose frames from 1 to %1, the first no later than the last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A video&apos;s part is chosen between the handles of the trim bar, under the view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frames were taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc has at most %1 rings of pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ring %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring 1 holds the design&apos;s own frames; only the rings inside it can be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove ring %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move ring %1 outward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move ring %1 inward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ring has %1 to %2 frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring %1: %2 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring %1: pictures&apos; height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw on picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc has at least one picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc has at most %1 pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a picture after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move picture %1 earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move picture %1 later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscView</name>
    <message>
        <source>Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop an animated GIF or WebP, a video, several pictures, or a folder of numbered pictures.

Or choose File ▸ Open.

To draw by hand: File ▸ New Blank Disc prints boxes to draw in; File ▸ Open Scan reads the drawn disc back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingCanvas</name>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingPane</name>
    <message>
        <source>&amp;Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onion skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onion skin: pictures before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onion skin: pictures after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Colour…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures to draw on yet: File &gt; New Drawing makes some.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrumViewer</name>
    <message>
        <source>View of the drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures a second at %2 turns a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; figures drawn wider look as drawn through the slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the mirrors show the middle %1 % of each picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once there is a zoetrope or praxinoscope, it plays here as the eye sees it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drum cannot be made: see why under the view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>%1 frames, kept %2 evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blank disc of %1: print it, draw on it, then open its scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drawing of %1 of %2 x %3 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Scan or Photo of a Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans and photos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened as a picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Design or Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2);;Designs (*.tessaline);;Pictures (%1);;Videos (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Folder of Numbered Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs (*.tessaline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the view as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the camera film as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Strips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF, pieces at 100 % (*.pdf);;SVG for cutters, the strips whole (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF, pages at 100 % (*.pdf);;SVG for cutters (*.svg);;PNG at 300 dpi (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Camera Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the pictures as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>There was not enough memory for the last step; it was not done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error stopped the last step.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>In the mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc and View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc of %1 rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 on a %3 mm drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoetrope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Praxinoscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualFile</name>
    <message>
        <source>Cannot open the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual is in none of: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program here opens %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureStrip</name>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture one place earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture one place later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeControl</name>
    <message>
        <source>First frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames %1 to %2 of %3 make the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1, the kept frame nearest %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingSettings</name>
    <message>
        <source>Rings at the rim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 Hz mains light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Hz mains light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ync ring, one mark per picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe r&amp;ing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark&apos;s si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar&amp;k&apos;s phase:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync mark&apos;s share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync mark&apos;s phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bars at %2 rpm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingsList</name>
    <message>
        <source>Rings of pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ring to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Ring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another animation as a ring inside the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring&apos;s frames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures&apos; height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1, the design&apos;s own (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Ring of Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>walks forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>walks backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slits: the figure&apos;s motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mirror pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame &amp;numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guide web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an animation, pictures or a design (File ▸ Open, Ctrl+O), or drop them on the window; the disc&apos;s settings then show here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit &amp;length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ole:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Object and Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable and Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the Animation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlitViewer</name>
    <message>
        <source>View through the slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slits: a camera or a strobe light does their work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the figure walks %1 round the disc in %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the figure moves in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as the eye sees it through the slits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This disc has no slits: see it filmed on a turntable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Open an Animation, Pictures or a Video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A GIF, WebP, APNG, a video, pictures or a design file (Ctrl+O); or drop them here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Blank Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc of empty boxes to print, draw in and scan back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Scan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scan or photo of a disc page drawn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a disc, a zoetrope or a praxinoscope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened lately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimingHelper</name>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pictures a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turns a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record player…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>33⅓ rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>78 rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use this slit count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts these slits and turns a second on the disc, as one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use this speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts these turns a second on the drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play at the animation&apos;s own speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works out the turns a second that play the animation as fast as its frame delays say</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol&amp;ve for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Turns a second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pictures a second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays at the animation&apos;s own speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays at %1 x the animation&apos;s own speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2 turns a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animation&apos;s own speed needs %1 turns a second; a disc turns %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slits: %1 pictures a turn at %2 rpm, filmed at %3 fps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc turns less than half a picture a frame: the figure does not animate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figure moves on %1 a frame and stands in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figure moves on %1 a frame and drifts %2 degrees a frame, round once every %3 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures below try slits instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToySection</name>
    <message>
        <source>Phenakistiscope disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoetrope strips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Praxinoscope strips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make pictures wider for the slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob&amp;ject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum&apos;s &amp;diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall, base t&amp;o top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slits, &amp;length down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to make of the frames: a disc, or the strips for a drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drum&apos;s inside diameter; the pictures&apos; strip is π times as long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the slits reach down from the wall&apos;s top; the pictures take the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum&apos;s diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum&apos;s wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum&apos;s slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum&apos;s slit width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wider pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures&apos; strip %1 long and a %2 glue tab; pictures %3 wide, %4 tall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 mirrors %2 wide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrimBar</name>
    <message>
        <source>Apply Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round what moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The part of the clip&apos;s picture the disc&apos;s frames keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the disc&apos;s frames from the clip between the handles (Enter on a handle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the cycle between the handles whose motion carries on over its join most smoothly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other loops found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next best loops Find Loop found: take one of them instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim: %1, not applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not cropped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrimStrip</name>
    <message>
        <source>Start of the trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the trim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TurntableSection</name>
    <message>
        <source>Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>33⅓ rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>78 rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a turnta&amp;ble disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slits, a 7.24 mm spindle hole, this many pictures, this speed and camera: one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Camera or strobe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xposure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures: the figure animates in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures (exactly %2): the figure walks round once every %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable Disc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoCut</name>
    <message>
        <source>%1 to %2 (%3 s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
