<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>There is not enough memory for this.</source>
        <translation>Dafür reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>An unknown error stopped the work.</source>
        <translation>Ein unbekannter Fehler hat die Arbeit abgebrochen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Wird abgeschlossen…</translation>
    </message>
</context>
<context>
    <name>BoxPlaces</name>
    <message>
        <source>box %1</source>
        <translation>Kästchen %1</translation>
    </message>
    <message>
        <source>box %1 of ring %2</source>
        <translation>Kästchen %1 von Ring %2</translation>
    </message>
</context>
<context>
    <name>CameraExport</name>
    <message>
        <source>Cannot export</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>A %1 is not filmed on a turntable: choose a disc under Object, or export the drum&apos;s view.</source>
        <translation>Nur eine Scheibe wird auf dem Plattenspieler gefilmt (hier: %1): Wähle unter Objekt eine Scheibe oder exportiere den Blick in die Trommel.</translation>
    </message>
    <message>
        <source>This disc cannot be made: %1</source>
        <translation>Diese Scheibe lässt sich nicht bauen: %1</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>%1 wird exportiert…</translation>
    </message>
</context>
<context>
    <name>CameraViewer</name>
    <message>
        <source>Camera film</source>
        <translation>Kamerafilm</translation>
    </message>
    <message>
        <source>%1 rpm, %2 fps, shutter 1/%3 s: </source>
        <translation>%1 rpm, %2 fps, Verschluss 1/%3 s: </translation>
    </message>
    <message>
        <source>the figure does not animate</source>
        <translation>die Figur bewegt sich nicht</translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation>die Figur bewegt sich auf der Stelle</translation>
    </message>
    <message>
        <source>the figure walks round %1 once every %2 s</source>
        <translation>die Figur läuft %1 alle %2 s einmal herum</translation>
    </message>
    <message>
        <source>with the spin</source>
        <translation>mit der Drehung</translation>
    </message>
    <message>
        <source>against the spin</source>
        <translation>gegen die Drehung</translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as a camera films it on a record player.</source>
        <translation>Sobald es eine Scheibe gibt, läuft sie hier, wie eine Kamera sie auf dem Plattenspieler filmt.</translation>
    </message>
    <message>
        <source>Turntable off its speed by:</source>
        <translation>Plattenspieler weicht ab um:</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Crop to a Rectangle</source>
        <translation>Auf ein Rechteck zuschneiden</translation>
    </message>
    <message>
        <source>Drag across the frame to draw the part kept</source>
        <translation>Über das Bild ziehen, um den Ausschnitt zu zeichnen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Drag across the frame, or type the rectangle in the clip&apos;s pixels (%1 x %2):</source>
        <translation>Über das Bild ziehen oder das Rechteck in Pixeln des Videos eingeben (%1 x %2):</translation>
    </message>
    <message>
        <source>Reading a frame of the clip…</source>
        <translation>Ein Bild des Videos wird gelesen…</translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation>Zuschneiden nicht möglich</translation>
    </message>
</context>
<context>
    <name>DecoderBudget</name>
    <message>
        <source>%1 x %2 pixels is too large for a progressive JPEG, which is decoded whole (it would take %3 MB; at most %4 MB).</source>
        <translation>%1 x %2 Pixel sind zu groß für ein progressives JPEG, das ganz gelesen wird (es bräuchte %3 MB; höchstens %4 MB).</translation>
    </message>
    <message>
        <source>the file is cut short.</source>
        <translation>die Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the TIFF file is damaged (%1).</source>
        <translation>die TIFF-Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>the TIFF file&apos;s strips or tiles are too large (%1 MB each; at most %2 MB).</source>
        <translation>die Streifen oder Kacheln der TIFF-Datei sind zu groß (je %1 MB; höchstens %2 MB).</translation>
    </message>
    <message>
        <source>the PDF file holds a picture of %1 x %2 pixels, too large to draw (at most %3 million pixels).</source>
        <translation>die PDF-Datei enthält ein Bild von %1 x %2 Pixeln, zu groß zum Zeichnen (höchstens %3 Millionen Pixel).</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message numerus="yes">
        <source>There is not enough memory for %n frame(s).</source>
        <translation>
            <numerusform>Der Speicher reicht nicht für %n Bild.</numerusform>
            <numerusform>Der Speicher reicht nicht für %n Bilder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The design</source>
        <translation>Der Entwurf</translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <translation>Bildanzahl %1</translation>
    </message>
    <message>
        <source>Choose frames from 1 to %1, the first no later than the last.</source>
        <translation>Wähle Bilder von 1 bis %1, das erste nicht nach dem letzten.</translation>
    </message>
    <message>
        <source>A video&apos;s part is chosen between the handles of the trim bar, under the view.</source>
        <translation>Den Teil eines Videos wählst du zwischen den Schiebern der Schnittleiste unter dem Blick.</translation>
    </message>
    <message>
        <source>Frames %1 to %2</source>
        <translation>Bilder %1 bis %2</translation>
    </message>
    <message>
        <source>No frames were taken.</source>
        <translation>Es wurden keine Bilder übernommen.</translation>
    </message>
    <message>
        <source>A disc has at most %1 rings of pictures.</source>
        <translation>Eine Scheibe hat höchstens %1 Bilderringe.</translation>
    </message>
    <message>
        <source>Add ring %1 (%2)</source>
        <translation>Ring %1 hinzufügen (%2)</translation>
    </message>
    <message>
        <source>Ring 1 holds the design&apos;s own frames; only the rings inside it can be removed.</source>
        <translation>Ring 1 enthält die eigenen Bilder des Entwurfs; nur die Ringe darin lassen sich entfernen.</translation>
    </message>
    <message>
        <source>Remove ring %1</source>
        <translation>Ring %1 entfernen</translation>
    </message>
    <message>
        <source>Move ring %1 outward</source>
        <translation>Ring %1 nach außen schieben</translation>
    </message>
    <message>
        <source>Move ring %1 inward</source>
        <translation>Ring %1 nach innen schieben</translation>
    </message>
    <message>
        <source>A ring has %1 to %2 frames.</source>
        <translation>Ein Ring hat %1 bis %2 Bilder.</translation>
    </message>
    <message>
        <source>Ring %1: %2 frames</source>
        <translation>Ring %1: %2 Bilder</translation>
    </message>
    <message>
        <source>Ring %1: pictures&apos; height</source>
        <translation>Ring %1: Bildhöhe</translation>
    </message>
    <message>
        <source>Draw on picture %1</source>
        <translation>Auf Bild %1 zeichnen</translation>
    </message>
    <message>
        <source>A disc has at least one picture.</source>
        <translation>Eine Scheibe hat mindestens ein Bild.</translation>
    </message>
    <message>
        <source>A disc has at most %1 pictures.</source>
        <translation>Eine Scheibe hat höchstens %1 Bilder.</translation>
    </message>
    <message>
        <source>Duplicate picture %1</source>
        <translation>Bild %1 verdoppeln</translation>
    </message>
    <message>
        <source>Add a picture after %1</source>
        <translation>Ein Bild nach %1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete picture %1</source>
        <translation>Bild %1 löschen</translation>
    </message>
    <message>
        <source>Move picture %1 earlier</source>
        <translation>Bild %1 nach vorn schieben</translation>
    </message>
    <message>
        <source>Move picture %1 later</source>
        <translation>Bild %1 nach hinten schieben</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: leave out the registration marks, or give fewer rings.</source>
        <translation>der Einstellungscode um die Scheibe hat keinen Platz für Anzahl und Lage von %1 Ringen: Lass die Passmarken weg oder nimm weniger Ringe.</translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation>So nicht zu bauen (%1): %2</translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: a %2&apos;s strips are written as .pdf or .svg.</source>
        <translation>„%1“ lässt sich nicht exportieren: Streifen für ein %2 werden als .pdf oder .svg geschrieben.</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: %2.</source>
        <translation>„%1“ lässt sich nicht exportieren: %2.</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>%1 wird exportiert…</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: name a .pdf, .svg or .png file.</source>
        <translation>„%1“ lässt sich nicht exportieren: Nenne eine .pdf-, .svg- oder .png-Datei.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n picture(s)…</source>
        <translation>
            <numerusform>%n Bild wird gelesen…</numerusform>
            <numerusform>%n Bilder werden gelesen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>Reading the scan %1…</source>
        <translation>Der Scan %1 wird gelesen…</translation>
    </message>
    <message>
        <source>Cannot open the scan</source>
        <translation>Der Scan lässt sich nicht öffnen</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n Bild aus %1; die Marken passen auf %2 mm genau</numerusform>
            <numerusform>%n Bilder aus %1; die Marken passen auf %2 mm genau</numerusform>
        </translation>
    </message>
    <message>
        <source>; the first of %1 discs in it, from the left (tessaline-render --scan writes each)</source>
        <translation>; die erste von %1 Scheiben darauf, von links (tessaline-render --scan schreibt jede)</translation>
    </message>
    <message numerus="yes">
        <source>; %n disc(s) could not be read</source>
        <translation>
            <numerusform>; %n Scheibe ließ sich nicht lesen</numerusform>
            <numerusform>; %n Scheiben ließen sich nicht lesen</numerusform>
        </translation>
    </message>
    <message>
        <source>; page 1 of %1 (tessaline-render --scan writes every page)</source>
        <translation>; Seite 1 von %1 (tessaline-render --scan schreibt jede Seite)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>The strips cannot be printed on this paper: %1.</source>
        <translation>Die Streifen lassen sich auf diesem Papier nicht drucken: %1.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the job.</source>
        <translation>Der Drucker „%1“ konnte den Auftrag nicht beginnen.</translation>
    </message>
    <message>
        <source>The job for &quot;%1&quot; could not be finished.</source>
        <translation>Der Druckauftrag für „%1“ ließ sich nicht abschließen.</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Drucken nicht möglich</translation>
    </message>
    <message>
        <source>Scanning Back</source>
        <translation>Wieder einscannen</translation>
    </message>
    <message>
        <source>Print &amp;registration marks, so that the drawn or coloured disc can be scanned back</source>
        <translation>&amp;Passmarken drucken, damit die bemalte Scheibe wieder eingescannt werden kann</translation>
    </message>
    <message>
        <source>Zoetrope strips</source>
        <translation>Zoetrop-Streifen</translation>
    </message>
    <message>
        <source>Praxinoscope strips</source>
        <translation>Praxinoskop-Streifen</translation>
    </message>
    <message>
        <source>Phenakistiscope disc</source>
        <translation>Phenakistiskop-Scheibe</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Druckvorschau: %1</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: the design has no pictures.</source>
        <translation>„%1“ lässt sich nicht exportieren: Der Entwurf hat keine Bilder.</translation>
    </message>
    <message>
        <source>Printed %1 into %2</source>
        <translation>%1 in %2 gedruckt</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 auf %2 gedruckt</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of a strip blank from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n Bild eines leeren Streifens aus %1; die Marken passen auf %2 mm genau</numerusform>
            <numerusform>%n Bilder eines leeren Streifens aus %1; die Marken passen auf %2 mm genau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignGate</name>
    <message>
        <source>Pictures are 1:%1 to %1:1 (width to height), not %2:1.</source>
        <translation>Bilder sind 1:%1 bis %1:1 (Breite zu Höhe), nicht %2:1.</translation>
    </message>
</context>
<context>
    <name>DiscChecks</name>
    <message>
        <source>%1 Give --slits %2 or fewer, or narrower (--slit-width) or shorter (--slit-length) slits.</source>
        <translation>%1 Gib --slits %2 oder weniger an, oder schmalere (--slit-width) oder kürzere (--slit-length) Schlitze.</translation>
    </message>
    <message>
        <source>%1 Keep fewer frames with --frames %2 (or fewer) or --range, or give narrower (--slit-width) or shorter (--slit-length) slits.</source>
        <translation>%1 Behalte weniger Bilder mit --frames %2 (oder weniger) oder --range, oder gib schmalere (--slit-width) oder kürzere (--slit-length) Schlitze an.</translation>
    </message>
    <message>
        <source>a %1 mm disc with registration marks does not fit on one A3 page, and a scan needs the page whole: give a smaller --diameter</source>
        <translation>eine Scheibe von %1 mm mit Passmarken passt nicht auf eine A3-Seite, und ein Scan braucht die ganze Seite: Gib einen kleineren --diameter an</translation>
    </message>
    <message>
        <source>a %1 mm disc with registration marks does not fit on one %2 page, and a scan needs the page whole: give --paper a3 or a smaller --diameter</source>
        <translation>eine Scheibe von %1 mm mit Passmarken passt nicht auf eine %2-Seite, und ein Scan braucht die ganze Seite: Gib --paper a3 oder einen kleineren --diameter an</translation>
    </message>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: give fewer rings</source>
        <translation>der Einstellungscode um die Scheibe hat keinen Platz für Anzahl und Lage von %1 Ringen: Gib weniger Ringe an</translation>
    </message>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: give fewer rings, or leave out --marks</source>
        <translation>der Einstellungscode um die Scheibe hat keinen Platz für Anzahl und Lage von %1 Ringen: Gib weniger Ringe an oder lass --marks weg</translation>
    </message>
    <message>
        <source>a %1 mm disc at %2 dpi is more than %3 pixels: lower --dpi</source>
        <translation>eine Scheibe von %1 mm bei %2 dpi hat mehr als %3 Pixel: Nimm eine kleinere --dpi</translation>
    </message>
    <message>
        <source>%1: the disc would overwrite an input; give another -o</source>
        <translation>%1: Die Scheibe würde eine Eingabe überschreiben; gib ein anderes -o an</translation>
    </message>
    <message>
        <source>%1: the view would overwrite an input; give --view another name</source>
        <translation>%1: Der Blick würde eine Eingabe überschreiben; gib --view einen anderen Namen</translation>
    </message>
    <message>
        <source>%1: the view and the disc cannot be the same file</source>
        <translation>%1: Blick und Scheibe können nicht dieselbe Datei sein</translation>
    </message>
</context>
<context>
    <name>DiscDesign</name>
    <message>
        <source>1 turn a second</source>
        <translation>1 Umdrehung pro Sekunde</translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation>%1 Umdrehungen pro Sekunde</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>auf der Stelle</translation>
    </message>
    <message>
        <source>walks forward at %1 (once round in %2 s)</source>
        <translation>läuft vorwärts mit %1 (einmal herum in %2 s)</translation>
    </message>
    <message>
        <source>walks back at %1 (once round in %2 s)</source>
        <translation>läuft rückwärts mit %1 (einmal herum in %2 s)</translation>
    </message>
</context>
<context>
    <name>DiscFile</name>
    <message>
        <source>&quot;%1&quot; is missing from the design file.</source>
        <translation>„%1“ fehlt in der Entwurfsdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large.</source>
        <translation>„%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2).</source>
        <translation>„%1“ lässt sich nicht entpacken (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged.</source>
        <translation>„%1“ ist beschädigt.</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is not a PNG picture of at most %2 pixels a side.</source>
        <translation>Bild „%1“ ist kein PNG-Bild mit höchstens %2 Pixeln je Seite.</translation>
    </message>
    <message>
        <source>the design is damaged (design.json holds no object).</source>
        <translation>der Entwurf ist beschädigt (design.json enthält kein Objekt).</translation>
    </message>
    <message>
        <source>the design is damaged (%1).</source>
        <translation>der Entwurf ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>not a Tessaline design file.</source>
        <translation>keine Tessaline-Entwurfsdatei.</translation>
    </message>
    <message>
        <source>the design&apos;s version is damaged.</source>
        <translation>die Version des Entwurfs ist beschädigt.</translation>
    </message>
    <message>
        <source>made by a newer Tessaline (design version %1; this one reads up to %2).</source>
        <translation>mit einem neueren Tessaline gemacht (Entwurfsversion %1; dieses liest bis %2).</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;discFrames&quot; must be a whole number from %1 to %2.</source>
        <translation>der Entwurf ist beschädigt: „discFrames“ muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>the design must list 1 to %1 frames.</source>
        <translation>der Entwurf muss 1 bis %1 Bilder nennen.</translation>
    </message>
    <message>
        <source>the design&apos;s list of frames is damaged.</source>
        <translation>die Bilderliste des Entwurfs ist beschädigt.</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is listed twice.</source>
        <translation>Bild „%1“ steht doppelt in der Liste.</translation>
    </message>
    <message>
        <source>the design is damaged: a ring&apos;s &quot;%1&quot; must be 0 to %2 mm.</source>
        <translation>der Entwurf ist beschädigt: „%1“ eines Rings muss 0 bis %2 mm betragen.</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;ringSize&quot; holds no object.</source>
        <translation>der Entwurf ist beschädigt: „ringSize“ enthält kein Objekt.</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;rings&quot; must list at most %1 rings inside the first.</source>
        <translation>der Entwurf ist beschädigt: „rings“ darf höchstens %1 Ringe innerhalb des ersten nennen.</translation>
    </message>
    <message>
        <source>the design is damaged: a ring holds no object.</source>
        <translation>der Entwurf ist beschädigt: Ein Ring enthält kein Objekt.</translation>
    </message>
    <message>
        <source>The design could not be packed: %1</source>
        <translation>Der Entwurf ließ sich nicht packen: %1</translation>
    </message>
    <message>
        <source>The design could not be packed.</source>
        <translation>Der Entwurf ließ sich nicht packen.</translation>
    </message>
    <message>
        <source>the design file is damaged or cut short (%1).</source>
        <translation>die Entwurfsdatei ist beschädigt oder abgeschnitten (%1).</translation>
    </message>
    <message>
        <source>not a Tessaline design file (%1).</source>
        <translation>keine Tessaline-Entwurfsdatei (%1).</translation>
    </message>
    <message>
        <source>the design is damaged: %1</source>
        <translation>der Entwurf ist beschädigt: %1</translation>
    </message>
    <message>
        <source>there is not enough memory to decode its frames.</source>
        <translation>der Speicher reicht nicht, um seine Bilder zu lesen.</translation>
    </message>
    <message>
        <source>too large for a design file.</source>
        <translation>zu groß für eine Entwurfsdatei.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>DiscOptionKinds</name>
    <message>
        <source>%1 %2: give a length from %3 mm to %4 mm, such as %5, %6 or %7</source>
        <translation>%1 %2: Gib eine Länge von %3 mm bis %4 mm an, etwa %5, %6 oder %7</translation>
    </message>
    <message>
        <source>%1 %2: give a length above %3 mm to %4 mm, such as %5, %6 or %7</source>
        <translation>%1 %2: Gib eine Länge über %3 mm bis %4 mm an, etwa %5, %6 oder %7</translation>
    </message>
    <message>
        <source>--range %1: give the first and last frame to keep, counted from 1, such as 1-24</source>
        <translation>--range %1: Gib das erste und das letzte Bild an, die bleiben sollen, ab 1 gezählt, etwa 1-24</translation>
    </message>
    <message>
        <source>%1 %2: give a time in the video as seconds or minutes:seconds, such as 2.5 or 1:02.30</source>
        <translation>%1 %2: Gib eine Zeit im Video in Sekunden oder Minuten:Sekunden an, etwa 2.5 oder 1:02.30</translation>
    </message>
    <message>
        <source>%1 %2: give a length above 0 mm to %3 mm, such as 60mm or 6cm</source>
        <translation>%1 %2: Gib eine Länge über 0 mm bis %3 mm an, etwa 60mm oder 6cm</translation>
    </message>
    <message>
        <source>--drift %1: give a whole number of pictures, such as 1 or -1</source>
        <translation>--drift %1: Gib eine ganze Zahl von Bildern an, etwa 1 oder -1</translation>
    </message>
</context>
<context>
    <name>DiscOptions</name>
    <message>
        <source>--crop %1: give auto, center, or a rectangle WIDTHxHEIGHT+X+Y of at least one pixel, such as 720x720+280+0</source>
        <translation>--crop %1: Gib auto, center oder ein Rechteck WIDTHxHEIGHT+X+Y von mindestens einem Pixel an, etwa 720x720+280+0</translation>
    </message>
    <message>
        <source>--rps %1: give turns per second from %2 to %3, such as 1.5</source>
        <translation>--rps %1: Gib Umdrehungen pro Sekunde von %2 bis %3 an, etwa 1.5</translation>
    </message>
    <message>
        <source>--view %1: name a .gif file</source>
        <translation>--view %1: Nenne eine .gif-Datei</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--size is for the template; give a disc&apos;s size with --diameter, such as --diameter 180mm</source>
        <translation>--size ist für die Vorlage; gib die Größe einer Scheibe mit --diameter an, etwa --diameter 180mm</translation>
    </message>
    <message>
        <source>--blank makes a disc to print and --scan reads one back: give one of them</source>
        <translation>--blank macht eine Scheibe zum Drucken und --scan liest eine wieder ein: Gib nur eins davon an</translation>
    </message>
    <message>
        <source>--blank takes no inputs, but %1 was given</source>
        <translation>--blank nimmt keine Eingaben, aber %1 wurde angegeben</translation>
    </message>
    <message>
        <source>--marks goes on a disc: give its animation or pictures, or --blank for a disc to draw on</source>
        <translation>--marks kommt auf eine Scheibe: Gib ihre Animation oder Bilder an, oder --blank für eine Scheibe zum Bemalen</translation>
    </message>
    <message>
        <source>--range is for animations, not for --blank</source>
        <translation>--range ist für Animationen, nicht für --blank</translation>
    </message>
    <message>
        <source>--start and --end are for videos, not for %1</source>
        <translation>--start und --end sind für Videos, nicht für %1</translation>
    </message>
    <message>
        <source>--loop is for videos, not for %1</source>
        <translation>--loop ist für Videos, nicht für %1</translation>
    </message>
    <message>
        <source>--crop is for videos, not for %1</source>
        <translation>--crop ist für Videos, nicht für %1</translation>
    </message>
    <message>
        <source>--range counts frames and --start and --end count seconds: give one or the other</source>
        <translation>--range zählt Bilder, --start und --end zählen Sekunden: Gib das eine oder das andere an</translation>
    </message>
    <message>
        <source>--end must come after --start</source>
        <translation>--end muss nach --start liegen</translation>
    </message>
</context>
<context>
    <name>DiscOutputName</name>
    <message>
        <source>--format %1: give pdf, svg, png or tessaline for a disc</source>
        <translation>--format %1: Gib für eine Scheibe pdf, svg, png oder tessaline an</translation>
    </message>
    <message>
        <source>--output %1 names a .%2 file, but --format asks for %3</source>
        <translation>--output %1 nennt eine .%2-Datei, aber --format verlangt %3</translation>
    </message>
    <message>
        <source>--output %1: name a .pdf, .svg, .png or .tessaline file, or give --format</source>
        <translation>--output %1: Nenne eine .pdf-, .svg-, .png- oder .tessaline-Datei oder gib --format an</translation>
    </message>
</context>
<context>
    <name>DiscOutputs</name>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>Nicht genug Speicher für ein Bild von %1 x %2.</translation>
    </message>
    <message>
        <source>The PNG could not be encoded: %1</source>
        <translation>Das PNG ließ sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>DiscProblem</name>
    <message>
        <source>The camera films %1 to %2 frames a second.</source>
        <translation>Die Kamera filmt %1 bis %2 Bilder pro Sekunde.</translation>
    </message>
    <message>
        <source>The shutter is open 1/%1 s to %2 s.</source>
        <translation>Der Verschluss ist 1/%1 s bis %2 s offen.</translation>
    </message>
    <message>
        <source>The rolling shutter reads out in 0 to %1 ms.</source>
        <translation>Der Rollverschluss liest in 0 bis %1 ms aus.</translation>
    </message>
    <message>
        <source>A strobe ring is for mains light of 50 or 60 Hz.</source>
        <translation>Ein Stroboskopring ist für Netzlicht mit 50 oder 60 Hz.</translation>
    </message>
    <message>
        <source>A sync mark takes 0.1 % to 99.9 % of a picture&apos;s angle, at a phase of 0 to 100 %.</source>
        <translation>Eine Sync-Marke nimmt 0,1 % bis 99,9 % vom Winkel eines Bildes ein, bei einer Phase von 0 bis 100 %.</translation>
    </message>
    <message>
        <source>The rings at the rim leave no room for pictures on a %1 mm disc with a %2 mm hole.</source>
        <translation>Die Ringe am Rand lassen auf einer Scheibe von %1 mm mit einem Loch von %2 mm keinen Platz für Bilder.</translation>
    </message>
    <message>
        <source>At %1 rpm a %2 Hz strobe ring would need more than %3 bars.</source>
        <translation>Bei %1 rpm bräuchte ein Stroboskopring für %2 Hz mehr als %3 Striche.</translation>
    </message>
    <message>
        <source>A disc has %1 to %2 frames, not %3.</source>
        <translation>Eine Scheibe hat %1 bis %2 Bilder, nicht %3.</translation>
    </message>
    <message>
        <source>The diameter must be %1 to %2 mm.</source>
        <translation>Der Durchmesser muss %1 bis %2 mm betragen.</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Eine Scheibe hat 1 bis %1 Schlitze.</translation>
    </message>
    <message>
        <source>Slit width, slit length and hole must be positive lengths in millimetres.</source>
        <translation>Schlitzbreite, Schlitzlänge und Loch müssen positive Längen in Millimetern sein.</translation>
    </message>
    <message>
        <source>The disc turns %1 to %2 times a second.</source>
        <translation>Die Scheibe dreht sich %1- bis %2-mal pro Sekunde.</translation>
    </message>
    <message>
        <source>Slits of %1 are wider than the disc allows.</source>
        <translation>Schlitze von %1 sind breiter, als die Scheibe erlaubt.</translation>
    </message>
    <message>
        <source>Slits of %1 are longer than the picture band allows: at most %2 on a %3 disc with a %4 hole.</source>
        <translation>Schlitze von %1 sind länger, als der Bildring erlaubt: höchstens %2 auf einer Scheibe von %3 mit einem Loch von %4.</translation>
    </message>
    <message>
        <source>A hole of %1 is bigger than the picture band allows: at most %2 with slits of %3.</source>
        <translation>Ein Loch von %1 ist größer, als der Bildring erlaubt: höchstens %2 bei Schlitzen von %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s) of %1 overlap: their inner ends are only %2 apart; at most %3 fit.</source>
        <translation>
            <numerusform>%n Schlitz von %1 überlappt: Die inneren Enden liegen nur %2 auseinander; höchstens %3 passen.</numerusform>
            <numerusform>%n Schlitze von %1 überlappen: Ihre inneren Enden liegen nur %2 auseinander; höchstens %3 passen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A camera at %1 frames a second needs %2 pictures at %3 rpm, and a disc takes at most %4.</source>
        <translation>Eine Kamera mit %1 Bildern pro Sekunde braucht bei %3 rpm %2 Bilder, und eine Scheibe fasst höchstens %4.</translation>
    </message>
</context>
<context>
    <name>DiscRender</name>
    <message>
        <source>%1: only a video is trimmed in seconds; give --range for a design&apos;s frames.</source>
        <translation>%1: Nur ein Video wird in Sekunden zugeschnitten; gib --range für die Bilder eines Entwurfs an.</translation>
    </message>
    <message>
        <source>%1: only a video&apos;s loop is looked for.</source>
        <translation>%1: Nur in einem Video wird eine Schleife gesucht.</translation>
    </message>
    <message>
        <source>%1: only a video is cropped.</source>
        <translation>%1: Nur ein Video wird zugeschnitten.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>nicht genug Speicher, um %1 zu lesen</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>nicht genug Speicher für %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1: Die Bilder %2 bis %3 wurden verlangt, aber es gibt nur %n Bild.</numerusform>
            <numerusform>%1: Die Bilder %2 bis %3 wurden verlangt, aber es gibt nur %n Bilder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiscSettingsJson</name>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number.</source>
        <translation>„%1“ muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be from %2 to %3, not %4.</source>
        <translation>„%1“ muss von %2 bis %3 reichen, nicht %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>„%1“ muss true oder false sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number.</source>
        <translation>„%1“ muss eine ganze Zahl sein.</translation>
    </message>
</context>
<context>
    <name>DiscSummary</name>
    <message>
        <source>; plays at the video&apos;s own speed</source>
        <translation>; läuft im eigenen Tempo des Videos</translation>
    </message>
    <message>
        <source>; plays at %1 x the video&apos;s speed</source>
        <translation>; läuft mit dem %1-fachen Tempo des Videos</translation>
    </message>
    <message>
        <source>--rps source: the video&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: Das eigene Tempo des Videos braucht %1 Umdrehungen pro Sekunde, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>; plays at the animations&apos; own speed</source>
        <translation>; läuft im eigenen Tempo der Animationen</translation>
    </message>
    <message>
        <source>; plays at %1 x the animations&apos; speed</source>
        <translation>; läuft mit dem %1-fachen Tempo der Animationen</translation>
    </message>
    <message>
        <source>--rps source: the animations&apos; own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: Das eigene Tempo der Animationen braucht %1 Umdrehungen pro Sekunde, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>; plays at the GIF&apos;s own speed</source>
        <translation>; läuft im eigenen Tempo des GIFs</translation>
    </message>
    <message>
        <source>; plays at %1 x the GIF&apos;s speed</source>
        <translation>; läuft mit dem %1-fachen Tempo des GIFs</translation>
    </message>
    <message>
        <source>--rps source: the GIF&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: Das eigene Tempo des GIFs braucht %1 Umdrehungen pro Sekunde, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>; plays at the WebP&apos;s own speed</source>
        <translation>; läuft im eigenen Tempo des WebP</translation>
    </message>
    <message>
        <source>; plays at %1 x the WebP&apos;s speed</source>
        <translation>; läuft mit dem %1-fachen Tempo des WebP</translation>
    </message>
    <message>
        <source>--rps source: the WebP&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: Das eigene Tempo des WebP braucht %1 Umdrehungen pro Sekunde, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>; plays at the animation&apos;s own speed</source>
        <translation>; läuft im eigenen Tempo der Animation</translation>
    </message>
    <message>
        <source>; plays at %1 x the animation&apos;s speed</source>
        <translation>; läuft mit dem %1-fachen Tempo der Animation</translation>
    </message>
    <message>
        <source>--rps source: the animation&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: Das eigene Tempo der Animation braucht %1 Umdrehungen pro Sekunde, außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>; der Blick zeigt 1 von %1 Durchblicken</translation>
    </message>
    <message>
        <source>; no room for the spin arrow</source>
        <translation>; kein Platz für den Drehpfeil</translation>
    </message>
    <message>
        <source>%1: %2 rings, %3, %4 mm</source>
        <translation>%1: %2 Ringe, %3, %4 mm</translation>
    </message>
    <message>
        <source>; %1 glimpses a second at %2</source>
        <translation>; %1 Durchblicke pro Sekunde bei %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n Bild, %1 gleichmäßig verteilt behalten</numerusform>
            <numerusform>%n Bilder, %1 gleichmäßig verteilt behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) to draw in</source>
        <translation>
            <numerusform>%n Kästchen zum Bemalen</numerusform>
            <numerusform>%n Kästchen zum Bemalen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 mm</source>
        <translation>%1: %2, %3, %4 mm</translation>
    </message>
    <message>
        <source>; %1 pictures a second at %2</source>
        <translation>; %1 Bilder pro Sekunde bei %2</translation>
    </message>
    <message>
        <source>; the figure walks forward round the disc in %1 s</source>
        <translation>; die Figur läuft in %1 s vorwärts um die Scheibe</translation>
    </message>
    <message>
        <source>; the figure walks backward round the disc in %1 s</source>
        <translation>; die Figur läuft in %1 s rückwärts um die Scheibe</translation>
    </message>
    <message>
        <source>--rps source: %1 has no frame timing (only animated GIFs and WebPs, and videos, have); give --rps X</source>
        <translation>--rps source: %1 hat keine Bildzeiten (nur animierte GIFs und WebPs und Videos haben welche); gib --rps X an</translation>
    </message>
    <message>
        <source>--rps source: a disc without slits turns at its turntable&apos;s speed</source>
        <translation>--rps source: Eine Scheibe ohne Schlitze dreht sich im Tempo ihres Plattenspielers</translation>
    </message>
</context>
<context>
    <name>DiscView</name>
    <message>
        <source>Disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>Drop an animated GIF or WebP, a video, several pictures, or a folder of numbered pictures.

Or choose File ▸ Open.

To draw by hand: File ▸ New Blank Disc prints boxes to draw in; File ▸ Open Scan reads the drawn disc back.</source>
        <translation>Zieh ein animiertes GIF oder WebP, ein Video, mehrere Bilder oder einen Ordner mit nummerierten Bildern hierher.

Oder wähle Datei ▸ Öffnen.

Von Hand zeichnen: Datei ▸ Neue leere Scheibe druckt Kästchen zum Bemalen; Datei ▸ Scan öffnen liest die bemalte Scheibe wieder ein.</translation>
    </message>
</context>
<context>
    <name>DrawingCanvas</name>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
</context>
<context>
    <name>DrawingPane</name>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Stift</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Gummi</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Strichdicke</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <translation>Zwiebelhaut</translation>
    </message>
    <message>
        <source>Onion skin: pictures before</source>
        <translation>Zwiebelhaut: Bilder davor</translation>
    </message>
    <message>
        <source>Onion skin: pictures after</source>
        <translation>Zwiebelhaut: Bilder danach</translation>
    </message>
    <message>
        <source>before:</source>
        <translation>davor:</translation>
    </message>
    <message>
        <source>after:</source>
        <translation>danach:</translation>
    </message>
    <message>
        <source>Any Colour…</source>
        <translation>Farbe…</translation>
    </message>
    <message>
        <source>Pen Colour</source>
        <translation>Stiftfarbe</translation>
    </message>
    <message>
        <source>No pictures to draw on yet: File &gt; New Drawing makes some.</source>
        <translation>Noch keine Bilder zum Zeichnen: Datei &gt; Neue Zeichnung legt welche an.</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
</context>
<context>
    <name>DrumJson</name>
    <message>
        <source>&quot;%1&quot; must be a length from %2 to %3 mm.</source>
        <translation>„%1“ muss eine Länge von %2 bis %3 mm sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot;.</source>
        <extracomment>The design file&apos;s key, then its three values, kept in English.</extracomment>
        <translation>„%1“ muss „%2“, „%3“ oder „%4“ sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>„%1“ muss ein Objekt sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>„%1“ muss true oder false sein.</translation>
    </message>
</context>
<context>
    <name>DrumViewer</name>
    <message>
        <source>View of the drum</source>
        <translation>Blick in die Trommel</translation>
    </message>
    <message>
        <source>%1 pictures a second at %2 turns a second</source>
        <translation>%1 Bilder pro Sekunde bei %2 Umdrehungen pro Sekunde</translation>
    </message>
    <message>
        <source>; figures drawn wider look as drawn through the slits</source>
        <translation>; breiter gezeichnete Figuren sehen durch die Schlitze richtig aus</translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation>; Figuren wirken durch die Schlitze %1 % so breit</translation>
    </message>
    <message>
        <source>; the mirrors show the middle %1 % of each picture</source>
        <translation>; die Spiegel zeigen die mittleren %1 % jedes Bildes</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>; der Blick zeigt 1 von %1 Durchblicken</translation>
    </message>
    <message>
        <source>Once there is a zoetrope or praxinoscope, it plays here as the eye sees it.</source>
        <translation>Sobald es ein Zoetrop oder Praxinoskop gibt, läuft es hier, wie das Auge es sieht.</translation>
    </message>
    <message>
        <source>This drum cannot be made: see why under the view.</source>
        <translation>Diese Trommel lässt sich nicht bauen: Der Grund steht unter dem Blick.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>%1 frames, kept %2 evenly</source>
        <translation>%1 Bilder, %2 gleichmäßig verteilt behalten</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Open a Scan or Photo of a Disc</source>
        <translation>Scan oder Foto einer Scheibe öffnen</translation>
    </message>
    <message>
        <source>Scans and photos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</source>
        <translation>Scans und Fotos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</translation>
    </message>
    <message>
        <source>Opened as a picture: %1</source>
        <translation>Als Bild geöffnet: %1</translation>
    </message>
    <message>
        <source>Open a Design or Frames</source>
        <translation>Entwurf oder Bilder öffnen</translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2);;Designs (*.tessaline);;Pictures (%1);;Videos (%2)</source>
        <translation>Entwürfe, Bilder und Videos (*.tessaline %1 %2);;Entwürfe (*.tessaline);;Bilder (%1);;Videos (%2)</translation>
    </message>
    <message>
        <source>Open a Folder of Numbered Pictures</source>
        <translation>Ordner mit nummerierten Bildern öffnen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>Designs (*.tessaline)</source>
        <translation>Entwürfe (*.tessaline)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Exported the view as %1</source>
        <translation>Blick als %1 exportiert</translation>
    </message>
    <message>
        <source>Exported the camera film as %1</source>
        <translation>Kamerafilm als %1 exportiert</translation>
    </message>
    <message>
        <source>Export Strips</source>
        <translation>Streifen exportieren</translation>
    </message>
    <message>
        <source>PDF, pieces at 100 % (*.pdf);;SVG for cutters, the strips whole (*.svg)</source>
        <translation>PDF, Teile in 100 % (*.pdf);;SVG für Schneideplotter, Streifen am Stück (*.svg)</translation>
    </message>
    <message>
        <source>Export Disc</source>
        <translation>Scheibe exportieren</translation>
    </message>
    <message>
        <source>PDF, pages at 100 % (*.pdf);;SVG for cutters (*.svg);;PNG at 300 dpi (*.png)</source>
        <translation>PDF, Seiten in 100 % (*.pdf);;SVG für Schneideplotter (*.svg);;PNG mit 300 dpi (*.png)</translation>
    </message>
    <message>
        <source>Export Camera Film</source>
        <translation>Kamerafilm exportieren</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>Export Pictures</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <source>Exported the pictures as %1</source>
        <translation>Bilder als %1 exportiert</translation>
    </message>
    <message>
        <source>Export View</source>
        <translation>Blick exportieren</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them?</source>
        <translation>Der Entwurf hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>Export Blank Strip</source>
        <translation>Leeren Streifen exportieren</translation>
    </message>
    <message>
        <source>PDF, a piece a page at 100 % (*.pdf)</source>
        <translation>PDF, ein Teil pro Seite in 100 % (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a strip blank of %n page(s): print it at 100 %, draw on it, then open the pages&apos; scans together</source>
        <translation>
            <numerusform>%1: ein leerer Streifen auf %n Seite: in 100 % drucken, bemalen, dann die Scans der Seiten zusammen öffnen</numerusform>
            <numerusform>%1: ein leerer Streifen auf %n Seiten: in 100 % drucken, bemalen, dann die Scans der Seiten zusammen öffnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A blank disc of %n frame(s): print it, draw on it, then open its scan</source>
        <translation>
            <numerusform>Eine leere Scheibe mit %n Bild: drucken, bemalen, dann den Scan öffnen</numerusform>
            <numerusform>Eine leere Scheibe mit %n Bildern: drucken, bemalen, dann den Scan öffnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawing of %n picture(s) of %1 x %2 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation>
            <numerusform>Eine Zeichnung mit %n Bild zu %1 x %2 Pixeln: Zeichne auf der Fläche, &quot;.&quot; und &quot;,&quot; für nächstes und voriges Bild</numerusform>
            <numerusform>Eine Zeichnung mit %n Bildern zu %1 x %2 Pixeln: Zeichne auf der Fläche, &quot;.&quot; und &quot;,&quot; für nächstes und voriges Bild</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindDisc</name>
    <message>
        <source>the marks do not fit a disc page (largest residual %1 mm)</source>
        <translation>die Marken passen zu keiner Scheibenseite (größte Abweichung %1 mm)</translation>
    </message>
    <message>
        <source>the page does not lie flat: smooth the page and photograph it again</source>
        <translation>die Seite liegt nicht flach: Streich sie glatt und fotografiere sie noch einmal</translation>
    </message>
    <message>
        <source>%1; %2: photograph the whole page</source>
        <comment>a problem; the hidden marks</comment>
        <translation>%1; %2: Fotografiere die ganze Seite</translation>
    </message>
    <message>
        <source>the settings code is cut off by the photo&apos;s edge: photograph the whole page</source>
        <translation>der Einstellungscode wird vom Fotorand abgeschnitten: Fotografiere die ganze Seite</translation>
    </message>
    <message>
        <source>the settings code is cut off by the photo&apos;s edge</source>
        <translation>der Einstellungscode wird vom Fotorand abgeschnitten</translation>
    </message>
    <message>
        <source>this is not a disc page of ours</source>
        <translation>das ist keine Scheibenseite von Tessaline</translation>
    </message>
    <message>
        <source>the settings code cannot be read</source>
        <translation>der Einstellungscode lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>its settings code asks for a disc that cannot be made: %1</source>
        <translation>ihr Einstellungscode verlangt eine Scheibe, die sich nicht bauen lässt: %1</translation>
    </message>
    <message>
        <source>the marks do not fit a disc page</source>
        <translation>die Marken passen zu keiner Scheibenseite</translation>
    </message>
    <message>
        <source>no registration marks found: print the page with them (tessaline-render --blank, or --marks with a disc; in the designer, New Blank Disc, or Print with its registration marks)</source>
        <translation>keine Passmarken gefunden: Drucke die Seite mit ihnen (tessaline-render --blank oder --marks mit einer Scheibe; im Designer Neue leere Scheibe oder Drucken mit Passmarken)</translation>
    </message>
    <message>
        <source>only %1 of the %2 registration marks found: photograph the whole page, with its six squares</source>
        <translation>nur %1 der %2 Passmarken gefunden: Fotografiere die ganze Seite mit ihren sechs Quadraten</translation>
    </message>
    <message>
        <source>only %1 of the %2 registration marks found: %3; photograph the whole page</source>
        <translation>nur %1 der %2 Passmarken gefunden: %3; fotografiere die ganze Seite</translation>
    </message>
    <message>
        <source>the top-left square</source>
        <translation>das Quadrat oben links</translation>
    </message>
    <message>
        <source>the top-right square</source>
        <translation>das Quadrat oben rechts</translation>
    </message>
    <message>
        <source>the bottom-left square</source>
        <translation>das Quadrat unten links</translation>
    </message>
    <message>
        <source>the bottom-right square</source>
        <translation>das Quadrat unten rechts</translation>
    </message>
    <message>
        <source>the square left of the code</source>
        <translation>das Quadrat links vom Code</translation>
    </message>
    <message>
        <source>the square right of the code</source>
        <translation>das Quadrat rechts vom Code</translation>
    </message>
    <message>
        <source>%1 is hidden</source>
        <comment>a registration mark</comment>
        <translation>%1 ist verdeckt</translation>
    </message>
    <message>
        <source>%1 and %2 are hidden</source>
        <comment>two registration marks</comment>
        <translation>%1 und %2 sind verdeckt</translation>
    </message>
    <message>
        <source>%1, %2 and %3 are hidden</source>
        <comment>three registration marks or more</comment>
        <translation>%1, %2 und %3 sind verdeckt</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between registration marks in a list</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>FrameDecoding</name>
    <message>
        <source>%1: frame %2 is not a PNG picture of at most %3 pixels a side.</source>
        <translation>%1: Bild %2 ist kein PNG-Bild mit höchstens %3 Pixeln je Seite.</translation>
    </message>
    <message>
        <source>%1: frame %2 is damaged (%3).</source>
        <translation>%1: Bild %2 ist beschädigt (%3).</translation>
    </message>
</context>
<context>
    <name>FrameImport</name>
    <message>
        <source>the inputs</source>
        <extracomment>Stands for the file&apos;s name where a reason is given for several files at once.</extracomment>
        <translation>die Eingaben</translation>
    </message>
    <message>
        <source>No pictures were given.</source>
        <translation>Es wurden keine Bilder angegeben.</translation>
    </message>
</context>
<context>
    <name>FrameSequence</name>
    <message>
        <source>the one frame on all %1 pictures</source>
        <translation>das eine Bild auf allen %1 Bildern</translation>
    </message>
    <message numerus="yes">
        <source>the %1 frames go round %n time(s)</source>
        <extracomment>&quot;once&quot; for one round, &quot;%n times&quot; for more.</extracomment>
        <translation>
            <numerusform>die %1 Bilder laufen %n-mal herum</numerusform>
            <numerusform>die %1 Bilder laufen %n-mal herum</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, frame %2 shown twice in a row</source>
        <extracomment>The rounds (&quot;the 12 frames go round once&quot;), then the frame that repeats.</extracomment>
        <translation>%1, Bild %2 zweimal hintereinander gezeigt</translation>
    </message>
    <message>
        <source>%1, frames %2 and %3 shown twice in a row</source>
        <extracomment>The rounds (&quot;the 12 frames go round 3 times&quot;), then the frames that repeat (&quot;1, 4, 7&quot; and &quot;10&quot;).</extracomment>
        <translation>%1, Bilder %2 und %3 zweimal hintereinander gezeigt</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them shown twice in a row, spread evenly</source>
        <extracomment>The rounds (&quot;the 10 frames go round once&quot;), then how many frames repeat.</extracomment>
        <translation>
            <numerusform>%1, davon %n zweimal hintereinander gezeigt, gleichmäßig verteilt</numerusform>
            <numerusform>%1, davon %n zweimal hintereinander gezeigt, gleichmäßig verteilt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameTaker</name>
    <message>
        <source>a frame of %1 x %2 pixels cannot be converted (not enough memory).</source>
        <translation>ein Bild von %1 x %2 Pixeln lässt sich nicht umwandeln (nicht genug Speicher).</translation>
    </message>
    <message>
        <source>the video&apos;s frames stop at %1 s, though it claims to last %2 s (it may have been cut short): trim it to end by %1 s.</source>
        <translation>die Bilder des Videos enden bei %1 s, obwohl es %2 s lang sein soll (vielleicht wurde es abgeschnitten): Schneide es so zu, dass es bis %1 s endet.</translation>
    </message>
    <message>
        <source>the video has no frames that can be decoded.</source>
        <translation>das Video hat keine Bilder, die sich lesen lassen.</translation>
    </message>
</context>
<context>
    <name>FramesFromClip</name>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n Bild, %1 gleichmäßig verteilt behalten</numerusform>
            <numerusform>%n Bilder, %1 gleichmäßig verteilt behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>not cropped</source>
        <translation>nicht zugeschnitten</translation>
    </message>
    <message>
        <source>Found %1; %2</source>
        <translation>Gefunden: %1; %2</translation>
    </message>
    <message>
        <source>Took %1; %2</source>
        <translation>Übernommen: %1; %2</translation>
    </message>
    <message numerus="yes">
        <source>Took %1 of the %n frame(s) of %2</source>
        <translation>
            <numerusform>%1 von %n Bild aus %2 übernommen</numerusform>
            <numerusform>%1 von %n Bildern aus %2 übernommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took the %n frame(s) of %1</source>
        <translation>
            <numerusform>Das %n Bild aus %1 übernommen</numerusform>
            <numerusform>Die %n Bilder aus %1 übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Trimmed: %1; %2</source>
        <translation>Zugeschnitten: %1; %2</translation>
    </message>
    <message>
        <source>Finding the loop in %1…</source>
        <translation>Die Schleife in %1 wird gesucht…</translation>
    </message>
    <message>
        <source>Finding what moves in %1…</source>
        <translation>Das Bewegte in %1 wird gesucht…</translation>
    </message>
    <message>
        <source>Taking the frames of %1…</source>
        <translation>Die Bilder aus %1 werden übernommen…</translation>
    </message>
    <message>
        <source>Cannot find a loop</source>
        <translation>Keine Schleife gefunden</translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation>Zuschneiden nicht möglich</translation>
    </message>
    <message>
        <source>Cannot take the frames</source>
        <translation>Die Bilder lassen sich nicht übernehmen</translation>
    </message>
    <message>
        <source>Cannot trim</source>
        <translation>Zuschneiden nicht möglich</translation>
    </message>
    <message>
        <source>Find loop</source>
        <comment>an undo step</comment>
        <translation>Schleife finden</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>an undo step</comment>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <comment>an undo step</comment>
        <translation>Bildanzahl %1</translation>
    </message>
    <message>
        <source>Loop of %1 s</source>
        <comment>an undo step</comment>
        <translation>Schleife von %1 s</translation>
    </message>
    <message>
        <source>Trim %1</source>
        <comment>an undo step</comment>
        <translation>Zuschnitt %1</translation>
    </message>
    <message>
        <source>This disc cannot be made: %1</source>
        <translation>Diese Scheibe lässt sich nicht bauen: %1</translation>
    </message>
</context>
<context>
    <name>GifAnimation</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it cannot be used (&quot;the file is cut short.&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the GIF is cut short (it has no end mark).</source>
        <translation>das GIF ist abgeschnitten (es hat kein Endezeichen).</translation>
    </message>
    <message>
        <source>the GIF is damaged (%1).</source>
        <translation>das GIF ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>bad image data</source>
        <translation>fehlerhafte Bilddaten</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>mehr als %1 Bilder.</translation>
    </message>
    <message>
        <source>the animation has no frames.</source>
        <translation>die Animation hat keine Bilder.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 Pixel sind zu groß zum Lesen (höchstens %3 Millionen Pixel).</translation>
    </message>
    <message>
        <source>frame %1 is %2 x %3 pixels: too large to decode (at most %4 million pixels).</source>
        <translation>Bild %1 hat %2 x %3 Pixel: zu groß zum Lesen (höchstens %4 Millionen Pixel).</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>The GIF could not be written: %1</source>
        <translation>Das GIF ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The GIF could not be written: no frames.</source>
        <translation>Das GIF ließ sich nicht schreiben: keine Bilder.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>There was not enough memory for the last step; it was not done.</source>
        <translation>Für den letzten Schritt reichte der Speicher nicht; er wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>An unknown error stopped the last step.</source>
        <translation>Ein unbekannter Fehler hat den letzten Schritt abgebrochen.</translation>
    </message>
</context>
<context>
    <name>HeifPicture</name>
    <message>
        <source>HEIC photos cannot be read: this installation lacks its HEIC module (%1).</source>
        <translation>HEIC-Fotos lassen sich nicht lesen: Dieser Installation fehlt ihr HEIC-Modul (%1).</translation>
    </message>
</context>
<context>
    <name>HeifPictureModule</name>
    <message>
        <source>the HEIC photo cannot be read (%1).</source>
        <translation>das HEIC-Foto lässt sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 Pixel sind zu groß zum Lesen (höchstens %3 Millionen Pixel).</translation>
    </message>
    <message>
        <source>the HEIC photo cannot be read (it decodes to no picture).</source>
        <translation>das HEIC-Foto lässt sich nicht lesen (es ergibt kein Bild).</translation>
    </message>
    <message>
        <source>there is not enough memory to decode the HEIC photo.</source>
        <translation>der Speicher reicht nicht, um das HEIC-Foto zu lesen.</translation>
    </message>
</context>
<context>
    <name>ImportDecoding</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>die Datei hat sich beim Lesen verändert.</translation>
    </message>
</context>
<context>
    <name>ImportInputs</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it cannot be used (&quot;the file is cut short.&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 Pixel sind zu groß zum Lesen (höchstens %3 Millionen Pixel).</translation>
    </message>
    <message>
        <source>a video is read from a file only.</source>
        <translation>ein Video wird nur aus einer Datei gelesen.</translation>
    </message>
    <message>
        <source>a folder can only be given alone.</source>
        <translation>ein Ordner kann nur allein angegeben werden.</translation>
    </message>
    <message>
        <source>the picture could not be read (%1).</source>
        <translation>das Bild ließ sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>not a picture this program can read (%1).</source>
        <translation>kein Bild, das dieses Programm lesen kann (%1).</translation>
    </message>
    <message>
        <source>the folder holds no pictures.</source>
        <translation>der Ordner enthält keine Bilder.</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but they have %n frame(s).</source>
        <translation>
            <numerusform>die Bilder %1 bis %2 wurden verlangt, aber zusammen gibt es nur %n Bild.</numerusform>
            <numerusform>die Bilder %1 bis %2 wurden verlangt, aber zusammen gibt es nur %n Bilder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>die Bilder %1 bis %2 wurden verlangt, aber es gibt nur %n Bild.</numerusform>
            <numerusform>die Bilder %1 bis %2 wurden verlangt, aber es gibt nur %n Bilder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>In the mirror</source>
        <translation>Im Spiegel</translation>
    </message>
    <message>
        <source>In the drum</source>
        <translation>In der Trommel</translation>
    </message>
    <message>
        <source>On a turntable</source>
        <translation>Plattenspieler</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Disc and View</source>
        <translation>Scheibe und Blick</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Pause the View</source>
        <translation>Blick anhalten</translation>
    </message>
    <message>
        <source>Play the View</source>
        <translation>Blick abspielen</translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation>So nicht zu bauen (%1): %2</translation>
    </message>
    <message>
        <source>Disc of %1 rings</source>
        <translation>Scheibe mit %1 Ringen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] (%2)</source>
        <translation>%1[*] (%2)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>The &amp;View Beside the Disc</source>
        <translation>&amp;Blick neben der Scheibe</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit the Disc</source>
        <translation>Scheibe ein&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>&amp;Anordnung zurücksetzen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zuletzt geöffne&amp;t</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>&amp;Ordner öffnen…</translation>
    </message>
    <message>
        <source>Open S&amp;can…</source>
        <translation>S&amp;can öffnen…</translation>
    </message>
    <message>
        <source>New &amp;Blank Disc</source>
        <translation>Neue &amp;leere Scheibe</translation>
    </message>
    <message>
        <source>New &amp;Drawing</source>
        <translation>Neue &amp;Zeichnung</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export Disc…</source>
        <translation>Scheibe &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;View as GIF…</source>
        <translation>Bl&amp;ick als GIF exportieren…</translation>
    </message>
    <message>
        <source>Export Pic&amp;tures as GIF…</source>
        <translation>Bilder als &amp;GIF exportieren…</translation>
    </message>
    <message>
        <source>Export Ca&amp;mera Film as GIF…</source>
        <translation>&amp;Kamerafilm als GIF exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print Previe&amp;w…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Tessaline</translation>
    </message>
    <message>
        <source>About Tessaline Disc Designer</source>
        <translation>Über Tessaline Disc Designer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tessaline Disc Designer&lt;/b&gt; %1&lt;br&gt;Turns an animation into a phenakistiscope disc, shows it through the slits and prints it at its exact size.</source>
        <translation>&lt;b&gt;Tessaline Disc Designer&lt;/b&gt; %1&lt;br&gt;Macht aus einer Animation eine Phenakistiskop-Scheibe, zeigt sie durch die Schlitze und druckt sie in genau ihrer Größe.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Streifen</translation>
    </message>
    <message numerus="yes">
        <source>Zoetrope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Zoetrop: %n Bild auf einer Trommel von %1 mm</numerusform>
            <numerusform>Zoetrop: %n Bilder auf einer Trommel von %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Praxinoscope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Praxinoskop: %n Bild auf einer Trommel von %1 mm</numerusform>
            <numerusform>Praxinoskop: %n Bilder auf einer Trommel von %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>Tessaline Disc Designer</source>
        <translation>Tessaline Scheiben-Designer</translation>
    </message>
</context>
<context>
    <name>ManualFile</name>
    <message>
        <source>Cannot open the manual</source>
        <translation>Das Handbuch lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>The manual is in none of: %1.</source>
        <translation>Das Handbuch liegt an keinem dieser Orte: %1.</translation>
    </message>
    <message>
        <source>No program here opens %1.</source>
        <translation>Kein Programm hier kann %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>OptionTable</name>
    <message>
        <source>unknown argument &apos;%1&apos; (see --help)</source>
        <translation>unbekanntes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
</context>
<context>
    <name>OptionValues</name>
    <message>
        <source>%1 %2: give a whole number from %3 to %4</source>
        <translation>%1 %2: Gib eine ganze Zahl von %3 bis %4 an</translation>
    </message>
    <message>
        <source>%1 %2: give %3</source>
        <translation>%1 %2: Gib %3 an</translation>
    </message>
    <message>
        <source>%1 %2: give %3 or %4</source>
        <comment>%3 is a list such as &quot;a4, letter&quot;</comment>
        <translation>%1 %2: Gib %3 oder %4 an</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>PDF scans cannot be read: this installation lacks its PDF module (%1).</source>
        <translation>PDF-Scans lassen sich nicht lesen: Dieser Installation fehlt ihr PDF-Modul (%1).</translation>
    </message>
</context>
<context>
    <name>PdfPageModule</name>
    <message>
        <source>the PDF file is damaged or not a PDF.</source>
        <translation>die PDF-Datei ist beschädigt oder kein PDF.</translation>
    </message>
    <message>
        <source>the PDF file is protected by a password.</source>
        <translation>die PDF-Datei ist mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>the PDF file has no pages.</source>
        <translation>die PDF-Datei hat keine Seiten.</translation>
    </message>
    <message>
        <source>the PDF file has no page %1.</source>
        <translation>die PDF-Datei hat keine Seite %1.</translation>
    </message>
    <message>
        <source>its page %1 cannot be read.</source>
        <translation>ihre Seite %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>its page %1 cannot be drawn.</source>
        <translation>ihre Seite %1 lässt sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>there is not enough memory to draw its page %1.</source>
        <translation>der Speicher reicht nicht, um ihre Seite %1 zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>PdfPagesInMm</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Das PDF ließ sich nicht beginnen.</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>The PDF could not be marked for printing at 100 %: %1.</source>
        <translation>Das PDF ließ sich nicht für den Druck in 100 % kennzeichnen: %1.</translation>
    </message>
</context>
<context>
    <name>PictureStrip</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Move the picture one place earlier</source>
        <translation>Das Bild einen Platz nach vorn schieben</translation>
    </message>
    <message>
        <source>Move the picture one place later</source>
        <translation>Das Bild einen Platz nach hinten schieben</translation>
    </message>
</context>
<context>
    <name>PngPicture</name>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchtest du es ersetzen?</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
</context>
<context>
    <name>RangeControl</name>
    <message>
        <source>First frame:</source>
        <translation>Erstes Bild:</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Letztes Bild:</translation>
    </message>
    <message>
        <source>First frame</source>
        <translation>Erstes Bild</translation>
    </message>
    <message>
        <source>Last frame</source>
        <translation>Letztes Bild</translation>
    </message>
    <message>
        <source>Frames %1 to %2 of %3 make the disc</source>
        <translation>Die Bilder %1 bis %2 von %3 ergeben die Scheibe</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Frame %1, the kept frame nearest %2</source>
        <translation>Bild %1, das behaltene Bild, das %2 am nächsten ist</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>not enough memory for %1</source>
        <translation>nicht genug Speicher für %1</translation>
    </message>
    <message>
        <source>Cannot encode the PNG image: %1</source>
        <translation>Das PNG-Bild lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
</context>
<context>
    <name>RenderHelp</name>
    <message>
        <source>starts a ring of pictures, outermost first: its inputs
and its own options follow it (--frames, --range, --start,
--end, --loop, --crop, --as-given, --one-scale, --radius,
--picture-height, --drift); the disc&apos;s options come first</source>
        <translation>beginnt einen Bilderring, der äußerste zuerst: Seine
Eingaben und eigenen Optionen folgen (--frames, --range,
--start, --end, --loop, --crop, --as-given, --one-scale,
--radius, --picture-height, --drift); die Optionen der
Scheibe kommen zuerst</translation>
    </message>
    <message>
        <source>the ring&apos;s pictures reach out to L from the centre (default:
just inside the slits, or the ring outside it)</source>
        <translation>die Bilder des Rings reichen bis L von der Mitte (Standard:
knapp innerhalb der Schlitze oder des Rings außen herum)</translation>
    </message>
    <message>
        <source>the ring&apos;s pictures are L tall (default: an even share of
the room left)</source>
        <translation>die Bilder des Rings sind L hoch (Standard: ein gleicher
Anteil am übrigen Platz)</translation>
    </message>
    <message>
        <source>D pictures more than stand in place (fewer below 0): the
slit count, or on a turntable the rate&apos;s 60 x FPS / RPM;
the figure walks on purpose</source>
        <translation>D Bilder mehr, als auf der Stelle stehen (unter 0 weniger):
die Schlitzzahl oder auf dem Plattenspieler 60 x FPS / RPM;
die Figur läuft mit Absicht</translation>
    </message>
    <message>
        <source>resample the animation to N pictures (1 to 360; default:
all that fit, or an evenly spaced 36 or fewer)</source>
        <translation>die Animation auf N Bilder bringen (1 bis 360; Standard:
alle, die passen, oder höchstens 36 gleichmäßig verteilte)</translation>
    </message>
    <message>
        <source>keep frames FIRST to LAST (counted from 1) before any
resampling</source>
        <translation>die Bilder FIRST bis LAST behalten (ab 1 gezählt), bevor neu
verteilt wird</translation>
    </message>
    <message>
        <source>a video&apos;s frames from time T on (seconds, or m:ss.ff)</source>
        <translation>die Bilder eines Videos ab der Zeit T (Sekunden oder
m:ss.ff)</translation>
    </message>
    <message>
        <source>a video&apos;s frames up to time T (seconds, or m:ss.ff)</source>
        <translation>die Bilder eines Videos bis zur Zeit T (Sekunden oder
m:ss.ff)</translation>
    </message>
    <message>
        <source>keep a video&apos;s smoothest loop: within the trim, the cycle
of 0.5 s or more whose motion carries on over its join most
smoothly (the summary says where and how well)</source>
        <translation>die glatteste Schleife eines Videos behalten: im Zuschnitt
den Ablauf von 0.5 s oder mehr, dessen Bewegung am
glattesten über die Nahtstelle weiterläuft (die
Zusammenfassung sagt, wo und wie gut)</translation>
    </message>
    <message>
        <source>keep part of a video&apos;s picture, cut before it is scaled:
auto (a square round what moves), center (the largest
centred square) or WxH+X+Y in the upright clip&apos;s pixels</source>
        <translation>einen Teil des Videobildes behalten, vor dem Skalieren
zugeschnitten: auto (ein Quadrat um das Bewegte), center
(das größte Quadrat in der Mitte) oder WxH+X+Y in Pixeln des
aufrechten Videos</translation>
    </message>
    <message>
        <source>slit count (default: as many as frames; one more walks
the figure forward, one fewer backward)</source>
        <translation>Anzahl der Schlitze (Standard: so viele wie Bilder; einer
mehr lässt die Figur vorwärts laufen, einer weniger
rückwärts)</translation>
    </message>
    <message>
        <source>the disc&apos;s diameter (default 180mm); records by name:
12in, 10in or 7in (302, 250 or 175 mm)</source>
        <translation>der Durchmesser der Scheibe (Standard 180mm); Schallplatten
nach Namen: 12in, 10in oder 7in (302, 250 oder 175 mm)</translation>
    </message>
    <message>
        <source>slit width (default 1.5 % of the diameter)</source>
        <translation>Schlitzbreite (Standard 1.5 % des Durchmessers)</translation>
    </message>
    <message>
        <source>slit length from the rim (default 12.5 % of the diameter)</source>
        <translation>Schlitzlänge vom Rand aus (Standard 12.5 % des Durchmessers)</translation>
    </message>
    <message>
        <source>centre hole (default 7mm, a pencil)</source>
        <translation>Mittelloch (Standard 7mm, ein Bleistift)</translation>
    </message>
    <message>
        <source>flip every picture left to right</source>
        <translation>jedes Bild links und rechts spiegeln</translation>
    </message>
    <message>
        <source>frame numbers under the pictures</source>
        <translation>Bildnummern unter den Bildern</translation>
    </message>
    <message>
        <source>the template&apos;s web under the pictures</source>
        <translation>das Netz der Vorlage unter den Bildern</translation>
    </message>
    <message>
        <source>pictures go round in the order they are named, not in
natural order (frame2 before frame10); a folder&apos;s stay natural</source>
        <translation>die Bilder laufen in der genannten Reihenfolge herum, nicht in
natürlicher (frame2 vor frame10); die eines Ordners bleiben
natürlich</translation>
    </message>
    <message>
        <source>several animations at one scale (by default each fills its
pictures)</source>
        <translation>mehrere Animationen in einem Maßstab (sonst füllt jede ihre
Bilder)</translation>
    </message>
    <message>
        <source>a blank disc to draw on (no inputs; --frames N, default 12):
a box per sector in non-photo blue, with the marks</source>
        <translation>eine leere Scheibe zum Bemalen (keine Eingaben; --frames N,
Standard 12): ein Kästchen je Sektor in Blau, das beim
Scannen verschwindet, mit den Marken</translation>
    </message>
    <message>
        <source>registration marks and the settings code round the disc,
so that a scan of the printed page comes back (--scan)</source>
        <translation>Passmarken und der Einstellungscode um die Scheibe, damit
ein Scan der gedruckten Seite wieder eingelesen werden kann
(--scan)</translation>
    </message>
    <message>
        <source>a4, letter or a3 for PDF (default a4); larger discs are
tiled over several pages with overlap and marks</source>
        <translation>a4, letter oder a3 für PDF (Standard a4); größere Scheiben
werden mit Überlappung und Marken auf mehrere Seiten
verteilt</translation>
    </message>
    <message>
        <source>PNG resolution (default 300)</source>
        <translation>Auflösung des PNG (Standard 300)</translation>
    </message>
    <message>
        <source>turns per second for the summary and the view (default 1.5);
source: the turns that play a GIF, WebP or video at its own speed</source>
        <translation>Umdrehungen pro Sekunde für die Zusammenfassung und den Blick
(Standard 1.5); source: die Umdrehungen, mit denen ein GIF, WebP
oder Video in seinem eigenen Tempo läuft</translation>
    </message>
    <message>
        <source>also write the simulated view through the slits</source>
        <translation>auch den nachgebildeten Blick durch die Schlitze schreiben</translation>
    </message>
    <message>
        <source>the disc (default: the first input&apos;s name, as .pdf)</source>
        <translation>die Scheibe (Standard: der Name der ersten Eingabe, als
.pdf)</translation>
    </message>
    <message>
        <source>pdf, svg, png or tessaline (default: from FILE)</source>
        <translation>pdf, svg, png oder tessaline (Standard: nach FILE)</translation>
    </message>
    <message>
        <source>Usage: tessaline-render INPUT... [options]
       tessaline-render [options] --ring INPUT... [ring options] --ring ...
       tessaline-render --blank [--frames N] [options]
       tessaline-render --scan SCAN... [-o FILE | -o FOLDER/] [options]

Makes a ready-to-cut phenakistiscope disc from an animation: an animated GIF or
WebP, a video (MP4, MOV, WebM, MKV, AVI), several pictures (in natural order), a
folder of numbered pictures, or a design file (.tessaline). The output&apos;s
extension picks the format: .pdf (pages at 100 %, with a 50 mm ruler check),
.svg (layers &quot;Print&quot; and &quot;Cut&quot;, 1 unit = 1 mm), .png, or .tessaline (a
design file with the frames in it). --blank prints a disc to draw on, and
--scan brings a scan or photo of it back as a design (a scan that cannot be
read is named; the others are still made). Each --ring starts one ring of
pictures on the disc, outermost first: its inputs, then its own options.

</source>
        <comment>The command lines&apos; option names and values stay as they are</comment>
        <translation>Aufruf: tessaline-render INPUT... [Optionen]
        tessaline-render [Optionen] --ring INPUT... [Ring-Optionen] --ring ...
        tessaline-render --blank [--frames N] [Optionen]
        tessaline-render --scan SCAN... [-o FILE | -o FOLDER/] [Optionen]

Macht aus einer Animation eine fertig zu schneidende Phenakistiskop-Scheibe: aus
einem animierten GIF oder WebP, einem Video (MP4, MOV, WebM, MKV, AVI), mehreren
Bildern (in natürlicher Reihenfolge), einem Ordner mit nummerierten Bildern oder
einer Entwurfsdatei (.tessaline). Die Endung der Ausgabe wählt das Format: .pdf
(Seiten in 100 %, mit einem 50-mm-Lineal zum Prüfen), .svg (Ebenen &quot;Print&quot; und
&quot;Cut&quot;, 1 Einheit = 1 mm), .png oder .tessaline (eine Entwurfsdatei mit den
Bildern darin). --blank druckt eine Scheibe zum Bemalen, und --scan liest einen
Scan oder ein Foto davon als Entwurf wieder ein (ein Scan, der sich nicht lesen
lässt, wird genannt; die anderen werden trotzdem gemacht). Jedes --ring beginnt
einen Bilderring auf der Scheibe, den äußersten zuerst: erst seine Eingaben,
dann seine eigenen Optionen.

</translation>
    </message>
    <message>
        <source>Lengths take mm (the default), cm or in: 180, 180mm, 18cm, 7in.
</source>
        <translation>Längen in mm (Standard), cm oder in: 180, 180mm, 18cm, 7in.
</translation>
    </message>
    <message>
        <source>Usage: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]
                        [--output FILE] [--format bmp|png|svg|pdf]

Draws a phenakistiscope disc template: eight rings and N spokes.

</source>
        <comment>The command lines&apos; option names and values stay as they are</comment>
        <translation>Aufruf: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]
                         [--output FILE] [--format bmp|png|svg|pdf]

Zeichnet eine Vorlage für eine Phenakistiskop-Scheibe: acht Ringe und N
Speichen.

</translation>
    </message>
    <message>
        <source>frame count, 1 to 360 (default 12)</source>
        <translation>Anzahl der Bilder, 1 bis 360 (Standard 12)</translation>
    </message>
    <message>
        <source>surface in pixels, such as 640x480 or 640*480 (default 640x480)</source>
        <translation>Fläche in Pixeln, etwa 640x480 oder 640*480 (Standard 640x480)</translation>
    </message>
    <message>
        <source>a square surface whose outer ring is LENGTH across,
such as 200mm, 20cm, 8in or .5in, at the given --dpi</source>
        <translation>eine quadratische Fläche, deren äußerer Ring LENGTH misst,
etwa 200mm, 20cm, 8in oder .5in, bei der angegebenen --dpi</translation>
    </message>
    <message>
        <source>dots per inch for BMP and PNG headers and the physical
size of SVG and PDF output (default 96)</source>
        <translation>Punkte pro Zoll für die Köpfe von BMP und PNG und die echte
Größe von SVG- und PDF-Ausgaben (Standard 96)</translation>
    </message>
    <message>
        <source>file to write (default Frame&lt;N&gt;.BMP in this directory,
or Frame&lt;N&gt;.png, .svg, .pdf with --format); - writes to
standard output (in BMP unless --format says otherwise)</source>
        <translation>die Datei, die geschrieben wird (Standard Frame&lt;N&gt;.BMP in
diesem Ordner, oder Frame&lt;N&gt;.png, .svg, .pdf mit --format);
- schreibt auf die Standardausgabe (als BMP, wenn --format
nichts anderes sagt)</translation>
    </message>
    <message>
        <source>bmp, png, svg or pdf (default: from FILE&apos;s extension)</source>
        <translation>bmp, png, svg oder pdf (Standard: nach der Endung von FILE)</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>die Version des Programms</translation>
    </message>
    <message>
        <source>the inputs are scans or photos of discs printed with --blank
or --marks: each disc becomes a design (default -o: the
scan&apos;s name as .tessaline, numbered -1, -2... from the left
when a photo holds several; several scans: -o a folder)</source>
        <translation>die Eingaben sind Scans oder Fotos von Scheiben, die mit
--blank oder --marks gedruckt wurden: Jede Scheibe wird ein
Entwurf (Standard -o: der Name des Scans als .tessaline, von
links nummeriert -1, -2..., wenn ein Foto mehrere zeigt;
mehrere Scans: -o ein Ordner)</translation>
    </message>
    <message>
        <source>a record-player disc at 33 (33 1/3), 45 or 78 rpm: no slits
(unless --slits), 60 x FPS / RPM pictures (unless --frames),
a 7.24 mm spindle hole (unless --hole)</source>
        <translation>eine Plattenspieler-Scheibe für 33 (33 1/3), 45 oder 78 rpm:
keine Schlitze (außer mit --slits), 60 x FPS / RPM Bilder
(außer mit --frames), ein Mittelloch von 7.24 mm (außer mit
--hole)</translation>
    </message>
    <message>
        <source>camera frames (or strobe flashes) a second (default 30)</source>
        <translation>Kamerabilder (oder Stroboskop-Blitze) pro Sekunde (Standard
30)</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure, 1/T or seconds (default 1/500)</source>
        <translation>die Belichtung der Kamera, 1/T oder Sekunden (Standard
1/500)</translation>
    </message>
    <message>
        <source>the sensor&apos;s readout time in ms (default 20, as phones;
0: a global shutter)</source>
        <translation>die Auslesezeit des Sensors in ms (Standard 20, wie bei
Handys; 0: globaler Verschluss)</translation>
    </message>
    <message>
        <source>a speed-check ring of bars at the rim that stands still
under 50 or 60 Hz mains light at the disc&apos;s speed</source>
        <translation>ein Ring aus Strichen am Rand zum Prüfen des Tempos, der
unter 50- oder 60-Hz-Netzlicht beim richtigen Tempo
stillsteht</translation>
    </message>
    <message>
        <source>one mark per picture at the rim, for a photo sensor that
fires a strobe light</source>
        <translation>eine Marke pro Bild am Rand, für einen Lichtsensor, der ein
Stroboskop auslöst</translation>
    </message>
    <message>
        <source>a sync mark&apos;s share of a picture&apos;s angle (default 10)</source>
        <translation>der Anteil einer Sync-Marke am Winkel eines Bildes (Standard
10)</translation>
    </message>
    <message>
        <source>where a sync mark starts, in % of a picture&apos;s angle
counter-clockwise from the picture&apos;s centre (default 0)</source>
        <translation>wo eine Sync-Marke beginnt, in % des Winkels eines Bildes,
gegen den Uhrzeigersinn von der Bildmitte aus (Standard 0)</translation>
    </message>
    <message>
        <source>the turntable runs this much fast (below 0: slow), for
trying: the camera film and the summary</source>
        <translation>der Plattenspieler läuft so viel zu schnell (unter 0: zu
langsam), zum Ausprobieren: Kamerafilm und Zusammenfassung</translation>
    </message>
    <message>
        <source>also write what the camera films of the disc spinning,
seen from above, in true time</source>
        <translation>auch schreiben, was die Kamera von der drehenden Scheibe
filmt, von oben gesehen, in echter Zeit</translation>
    </message>
    <message>
        <source>the camera film&apos;s side in pixels (default 600)</source>
        <translation>die Seitenlänge des Kamerafilms in Pixeln (Standard 600)</translation>
    </message>
    <message>
        <source>disc (the default), zoetrope or praxinoscope: the pictures&apos;
strip for a drum, and the drum&apos;s wall with its slits or
the mirrors&apos; prism to fold (PDF or SVG)</source>
        <translation>disc (Standard), zoetrope oder praxinoscope: der
Bildstreifen für eine Trommel und die Wand der Trommel mit
ihren Schlitzen oder das Spiegelprisma zum Falten (PDF oder
SVG)</translation>
    </message>
    <message>
        <source>the zoetrope&apos;s drum, inside (default 200mm)</source>
        <translation>die Trommel des Zoetrops, innen (Standard 200mm)</translation>
    </message>
    <message>
        <source>the drum&apos;s wall, base to top (default 40 % of the drum;
a praxinoscope&apos;s 25 %)</source>
        <translation>die Wand der Trommel, von unten bis oben (Standard 40 % der
Trommel; beim Praxinoskop 25 %)</translation>
    </message>
    <message>
        <source>the slits, from the wall&apos;s top down (default 40 % of it)</source>
        <translation>die Schlitze, von der Oberkante der Wand nach unten
(Standard 40 % davon)</translation>
    </message>
    <message>
        <source>pictures drawn wider, as much as the slits make them look
narrower</source>
        <translation>Bilder breiter gezeichnet, so viel, wie die Schlitze sie
schmaler wirken lassen</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--size and --diameter do not go together: give one of them</source>
        <translation>--size und --diameter passen nicht zusammen: Gib nur eins davon an</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT in pixels, each from 1 to %2, such as 640x480</source>
        <translation>--size %1: Gib WIDTHxHEIGHT in Pixeln an, jeweils von 1 bis %2, etwa 640x480</translation>
    </message>
    <message>
        <source>--diameter %1: give a length such as 200mm, 20cm or 8in, from 1 to %2 pixels at %3 dpi</source>
        <translation>--diameter %1: Gib eine Länge wie 200mm, 20cm oder 8in an, von 1 bis %2 Pixeln bei %3 dpi</translation>
    </message>
    <message>
        <source>--format %1: give bmp, png, svg or pdf</source>
        <translation>--format %1: Gib bmp, png, svg oder pdf an</translation>
    </message>
    <message>
        <source>--output %1 names a .%2 file, but --format asks for %3</source>
        <translation>--output %1 nennt eine .%2-Datei, aber --format verlangt %3</translation>
    </message>
    <message>
        <source>--output %1: name a .bmp, .png, .svg or .pdf file, or give --format</source>
        <translation>--output %1: Nenne eine .bmp-, .png-, .svg- oder .pdf-Datei oder gib --format an</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at %3 dpi is a page of %4 x %5 pt: a PDF page is %6 to %7 pt (1/24 to 200 in) on each side</source>
        <translation>%1 x %2 Pixel bei %3 dpi ergeben eine Seite von %4 x %5 pt: Eine PDF-Seite hat %6 bis %7 pt (1/24 bis 200 in) je Seite</translation>
    </message>
    <message>
        <source>%1 x %2 is %3 pixels: a raster image may have at most %4</source>
        <translation>%1 x %2 sind %3 Pixel: Ein Rasterbild darf höchstens %4 haben</translation>
    </message>
</context>
<context>
    <name>RingChecks</name>
    <message>
        <source>ring %1: %2</source>
        <translation>Ring %1: %2</translation>
    </message>
    <message>
        <source>--range is for animations, not for --blank</source>
        <translation>--range ist für Animationen, nicht für --blank</translation>
    </message>
    <message>
        <source>--start and --end are for videos, not for --blank</source>
        <translation>--start und --end sind für Videos, nicht für --blank</translation>
    </message>
    <message>
        <source>--loop is for videos, not for --blank</source>
        <translation>--loop ist für Videos, nicht für --blank</translation>
    </message>
    <message>
        <source>--crop is for videos, not for --blank</source>
        <translation>--crop ist für Videos, nicht für --blank</translation>
    </message>
    <message>
        <source>--blank takes no inputs, but %1 was given</source>
        <translation>--blank nimmt keine Eingaben, aber %1 wurde angegeben</translation>
    </message>
    <message>
        <source>ring %1 has no inputs: give its animation or pictures after its --ring</source>
        <translation>Ring %1 hat keine Eingaben: Gib seine Animation oder Bilder nach seinem --ring an</translation>
    </message>
    <message>
        <source>ring %1: %2 is a whole disc&apos;s design; give the ring&apos;s animation or pictures</source>
        <translation>Ring %1: %2 ist der Entwurf einer ganzen Scheibe; gib die Animation oder Bilder des Rings an</translation>
    </message>
    <message>
        <source>--drift %1 gives %2 pictures (%3 stand in place); a ring has %4 to %5</source>
        <translation>--drift %1 ergibt %2 Bilder (%3 stehen auf der Stelle); ein Ring hat %4 bis %5</translation>
    </message>
    <message>
        <source>--frames and --drift both give the count: give one</source>
        <translation>--frames und --drift geben beide die Anzahl an: Gib nur eins davon an</translation>
    </message>
    <message>
        <source>--ring makes a disc of rings; a scan&apos;s rings are read from its code: leave --ring out with --scan</source>
        <translation>--ring macht eine Scheibe aus Ringen; die Ringe eines Scans werden aus seinem Code gelesen: Lass --ring bei --scan weg</translation>
    </message>
    <message>
        <source>--ring is for discs: --toy strips take one animation</source>
        <translation>--ring ist für Scheiben: Die Streifen von --toy nehmen eine Animation</translation>
    </message>
    <message>
        <source>--drift: this disc has no slits to drift against; give --slits S or --turntable</source>
        <translation>--drift: Diese Scheibe hat keine Schlitze, gegen die etwas wandern könnte; gib --slits S oder --turntable an</translation>
    </message>
    <message>
        <source>--drift counts from the slits, which follow the first ring&apos;s count: give --slits S</source>
        <translation>--drift zählt von den Schlitzen aus, die der Anzahl des ersten Rings folgen: Gib --slits S an</translation>
    </message>
</context>
<context>
    <name>RingGeometry</name>
    <message>
        <source>Ring %1 has no room left between %2 and the centre hole (its pictures would be %3 tall).</source>
        <translation>Ring %1 hat keinen Platz mehr zwischen %2 und dem Mittelloch (seine Bilder wären %3 hoch).</translation>
    </message>
    <message>
        <source>Ring 1 has no room left between the slits and the centre hole (its pictures would be %1 tall).</source>
        <translation>Ring 1 hat keinen Platz mehr zwischen den Schlitzen und dem Mittelloch (seine Bilder wären %1 hoch).</translation>
    </message>
    <message>
        <source>Ring %1 has no room left between ring %2 and the centre hole (its pictures would be %3 tall).</source>
        <translation>Ring %1 hat keinen Platz mehr zwischen Ring %2 und dem Mittelloch (seine Bilder wären %3 hoch).</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 rings of pictures, not %2.</source>
        <translation>Eine Scheibe hat 1 bis %1 Bilderringe, nicht %2.</translation>
    </message>
    <message>
        <source>A zoetrope&apos;s strip holds one ring of pictures, not %1: remove the rings inside the first, or make a disc.</source>
        <translation>Der Streifen eines Zoetrops hat einen Bilderring, nicht %1: Entferne die Ringe innerhalb des ersten oder mach eine Scheibe.</translation>
    </message>
    <message>
        <source>A praxinoscope&apos;s strip holds one ring of pictures, not %1: remove the rings inside the first, or make a disc.</source>
        <translation>Der Streifen eines Praxinoskops hat einen Bilderring, nicht %1: Entferne die Ringe innerhalb des ersten oder mach eine Scheibe.</translation>
    </message>
    <message>
        <source>Ring 1: %1</source>
        <extracomment>The first ring&apos;s problem, a sentence of its own.</extracomment>
        <translation>Ring 1: %1</translation>
    </message>
    <message numerus="yes">
        <source>Ring %1 has %n frame(s); a ring has %2 to %3.</source>
        <translation>
            <numerusform>Ring %1 hat %n Bild; ein Ring hat %2 bis %3.</numerusform>
            <numerusform>Ring %1 hat %n Bilder; ein Ring hat %2 bis %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ring %1&apos;s radius and picture height must be lengths in millimetres.</source>
        <translation>Radius und Bildhöhe von Ring %1 müssen Längen in Millimetern sein.</translation>
    </message>
    <message>
        <source>Ring %1&apos;s pictures are too narrow or too flat.</source>
        <translation>Die Bilder von Ring %1 sind zu schmal oder zu flach.</translation>
    </message>
    <message>
        <source>Ring %1 reaches out to %2, into the slits: on this disc pictures end at %3.</source>
        <translation>Ring %1 reicht bis %2 nach außen, in die Schlitze: Auf dieser Scheibe enden die Bilder bei %3.</translation>
    </message>
    <message>
        <source>Ring %1 (out to %2) overlaps ring %3, whose pictures reach in to %4; give ring %1 a radius of at most %5.</source>
        <translation>Ring %1 (außen bis %2) überlappt Ring %3, dessen Bilder innen bis %4 reichen; gib Ring %1 einen Radius von höchstens %5.</translation>
    </message>
    <message>
        <source>Ring %1 at %2 lies in the centre hole and its margin (out to %3).</source>
        <translation>Ring %1 bei %2 liegt im Mittelloch und seinem Rand (außen bis %3).</translation>
    </message>
    <message>
        <source>Ring %1&apos;s pictures of %2 do not fit between %3 and the centre hole: at most %4 tall.</source>
        <translation>Die Bilder von Ring %1 mit %2 passen nicht zwischen %3 und das Mittelloch: höchstens %4 hoch.</translation>
    </message>
</context>
<context>
    <name>RingOptions</name>
    <message>
        <source>%1 --ring groups were given; a disc holds at most %2 rings</source>
        <translation>%1 --ring-Gruppen wurden angegeben; eine Scheibe fasst höchstens %2 Ringe</translation>
    </message>
    <message>
        <source>--ring takes no value: give the ring&apos;s inputs after it, such as --ring walk.gif</source>
        <translation>--ring nimmt keinen Wert: Gib die Eingaben des Rings danach an, etwa --ring walk.gif</translation>
    </message>
    <message>
        <source>%1 comes before the first --ring: give each ring&apos;s inputs after its --ring</source>
        <translation>%1 steht vor dem ersten --ring: Gib die Eingaben jedes Rings nach seinem --ring an</translation>
    </message>
    <message>
        <source>%1 goes with a ring: give it after the --ring it belongs to</source>
        <translation>%1 gehört zu einem Ring: Gib es nach dem --ring an, zu dem es gehört</translation>
    </message>
    <message>
        <source>%1 is the disc&apos;s, not ring %2&apos;s (every ring shares the disc and its slits): give it before the first --ring</source>
        <translation>%1 gehört zur Scheibe, nicht zu Ring %2 (alle Ringe teilen sich die Scheibe und ihre Schlitze): Gib es vor dem ersten --ring an</translation>
    </message>
</context>
<context>
    <name>RingRender</name>
    <message numerus="yes">
        <source>, %n picture(s) a turn</source>
        <translation>
            <numerusform>, %n Bild pro Umdrehung</numerusform>
            <numerusform>, %n Bilder pro Umdrehung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) (%1 kept of %2)</source>
        <translation>
            <numerusform>%n Bild (%1 von %2 behalten)</numerusform>
            <numerusform>%n Bilder (%1 von %2 behalten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>; set to drift by --drift %1</source>
        <translation>; mit --drift %1 zum Wandern gebracht</translation>
    </message>
    <message>
        <source>ring %1: %2, %3 to %4 from the centre</source>
        <translation>Ring %1: %2, %3 bis %4 von der Mitte</translation>
    </message>
</context>
<context>
    <name>RingSettings</name>
    <message>
        <source>Rings at the rim</source>
        <translation>Ringe am Rand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>50 Hz mains light</source>
        <translation>50-Hz-Netzlicht</translation>
    </message>
    <message>
        <source>60 Hz mains light</source>
        <translation>60-Hz-Netzlicht</translation>
    </message>
    <message>
        <source>S&amp;ync ring, one mark per picture</source>
        <translation>S&amp;ync-Ring, eine Marke pro Bild</translation>
    </message>
    <message>
        <source>Strobe r&amp;ing:</source>
        <translation>S&amp;troboskopring:</translation>
    </message>
    <message>
        <source>Mark&apos;s si&amp;ze:</source>
        <translation>Markengr&amp;öße:</translation>
    </message>
    <message>
        <source>Mar&amp;k&apos;s phase:</source>
        <translation>Mar&amp;kenphase:</translation>
    </message>
    <message>
        <source>Strobe ring</source>
        <translation>Stroboskopring</translation>
    </message>
    <message>
        <source>Sync ring</source>
        <translation>Sync-Ring</translation>
    </message>
    <message>
        <source>Sync mark&apos;s share</source>
        <translation>Anteil der Sync-Marke</translation>
    </message>
    <message>
        <source>Sync mark&apos;s phase</source>
        <translation>Phase der Sync-Marke</translation>
    </message>
    <message>
        <source>%1 bars at %2 rpm</source>
        <translation>%1 Striche bei %2 rpm</translation>
    </message>
</context>
<context>
    <name>RingsList</name>
    <message>
        <source>Rings of pictures</source>
        <translation>Bilderringe</translation>
    </message>
    <message>
        <source>The ring to change</source>
        <translation>Ring zum Ändern</translation>
    </message>
    <message>
        <source>Add Ring…</source>
        <translation>Ring hinzufügen…</translation>
    </message>
    <message>
        <source>Another animation as a ring inside the others</source>
        <translation>Eine weitere Animation als Ring innerhalb der anderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Nach außen</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Nach innen</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Ring:</source>
        <translation>Ring:</translation>
    </message>
    <message>
        <source>Ring&apos;s frames:</source>
        <translation>Bilder im Ring:</translation>
    </message>
    <message>
        <source>Pictures&apos; height:</source>
        <translation>Bildhöhe:</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>%1. %2%3</source>
        <translation>%1. %2%3</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>1, the design&apos;s own (%1)</source>
        <translation>1, eigene Bilder des Entwurfs (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add a Ring of Pictures</source>
        <translation>Bilderring hinzufügen</translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2)</source>
        <translation>Entwürfe, Bilder und Videos (*.tessaline %1 %2)</translation>
    </message>
</context>
<context>
    <name>ScanFile</name>
    <message>
        <source>%1 x %2 pixels is too large (at most %3 million pixels: scan at 600 dpi or less).</source>
        <translation>%1 x %2 Pixel sind zu groß (höchstens %3 Millionen Pixel: scanne mit 600 dpi oder weniger).</translation>
    </message>
    <message>
        <source>the picture could not be read (%1).</source>
        <translation>das Bild ließ sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>it has no page %1.</source>
        <translation>sie hat keine Seite %1.</translation>
    </message>
    <message>
        <source>not a scan this program can read: give a PNG, JPEG, HEIC, TIFF or PDF file.</source>
        <translation>kein Scan, den dieses Programm lesen kann: Nimm eine PNG-, JPEG-, HEIC-, TIFF- oder PDF-Datei.</translation>
    </message>
    <message>
        <source>the picture&apos;s size cannot be read.</source>
        <translation>die Größe des Bildes lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>there is not enough memory to read it.</source>
        <translation>der Speicher reicht nicht, um sie zu lesen.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; no scan of a page is.</source>
        <translation>die Datei ist größer als %1 MB; so groß ist kein Scan einer Seite.</translation>
    </message>
</context>
<context>
    <name>ScanOptions</name>
    <message>
        <source>--scan needs a scan or photo to read, such as --scan scan.jpg</source>
        <translation>--scan braucht einen Scan oder ein Foto zum Lesen, etwa --scan scan.jpg</translation>
    </message>
    <message>
        <source>--range is for animations, not for --scan</source>
        <translation>--range ist für Animationen, nicht für --scan</translation>
    </message>
    <message>
        <source>--frames is read from the scan&apos;s code; leave it out with --scan</source>
        <translation>--frames wird aus dem Code des Scans gelesen; lass es bei --scan weg</translation>
    </message>
    <message>
        <source>--format %1: give pdf, svg, png or tessaline for a disc</source>
        <translation>--format %1: Gib für eine Scheibe pdf, svg, png oder tessaline an</translation>
    </message>
</context>
<context>
    <name>ScanQuality</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of boxes</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between boxes in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>printed at %1 %: print blanks at 100 % (&quot;actual size&quot;)</source>
        <translation>mit %1 % gedruckt: Drucke leere Scheiben mit 100 % („Originalgröße“)</translation>
    </message>
    <message>
        <source>pictures at %1 dpi: photograph closer for sharp prints</source>
        <translation>Bilder mit %1 dpi: Fotografiere näher für scharfe Drucke</translation>
    </message>
    <message>
        <source>the photo is dark: photograph in more light</source>
        <translation>das Foto ist dunkel: Fotografiere bei mehr Licht</translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) were in shadow: photograph the page in even light</source>
        <translation>
            <numerusform>%n Kästchen lag im Schatten: Fotografiere die Seite in gleichmäßigem Licht</numerusform>
            <numerusform>%n Kästchen lagen im Schatten: Fotografiere die Seite in gleichmäßigem Licht</numerusform>
        </translation>
    </message>
    <message>
        <source>scanned in grey: the blue guides stay in the pictures; scan in colour</source>
        <translation>in Grau gescannt: Die blauen Hilfslinien bleiben in den Bildern; scanne in Farbe</translation>
    </message>
    <message>
        <source>%1 may be %2 mm off: photograph the page sharper, or send the photo uncompressed</source>
        <translation>%1 kann %2 mm danebenliegen: Fotografiere die Seite schärfer oder schick das Foto unkomprimiert</translation>
    </message>
    <message>
        <source>%1 may be up to %2 mm off: photograph the page sharper, or send the photo uncompressed</source>
        <translation>%1 kann bis zu %2 mm danebenliegen: Fotografiere die Seite schärfer oder schick das Foto unkomprimiert</translation>
    </message>
    <message>
        <source>%1 is cut by the photo&apos;s edge: photograph the whole page</source>
        <translation>%1 wird vom Fotorand abgeschnitten: Fotografiere die ganze Seite</translation>
    </message>
    <message>
        <source>%1 are cut by the photo&apos;s edge: photograph the whole page</source>
        <translation>%1 werden vom Fotorand abgeschnitten: Fotografiere die ganze Seite</translation>
    </message>
</context>
<context>
    <name>ScanRender</name>
    <message>
        <source>%1 and %2 would both be written to %3: give them different names</source>
        <translation>%1 und %2 würden beide nach %3 geschrieben: Gib ihnen verschiedene Namen</translation>
    </message>
    <message>
        <source>; from %1, the marks fit within %2 mm</source>
        <translation>; aus %1, die Marken passen auf %2 mm genau</translation>
    </message>
    <message>
        <source>%1: it holds %2 discs: give -o a file or a folder for them</source>
        <translation>%1: Darauf sind %2 Scheiben: Gib -o eine Datei oder einen Ordner für sie</translation>
    </message>
    <message>
        <source> (disc %1 of %2, from the left)</source>
        <translation> (Scheibe %1 von %2, von links)</translation>
    </message>
    <message>
        <source>%1: it holds %2 pages: give -o a file or a folder for them</source>
        <translation>%1: Sie hat %2 Seiten: Gib -o eine Datei oder einen Ordner für sie</translation>
    </message>
    <message>
        <source>%1: not enough memory to read it</source>
        <translation>%1: nicht genug Speicher zum Lesen</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not read (at most %4 from one file): split it</source>
        <translation>%1: Die Seiten %2 bis %3 werden nicht gelesen (höchstens %4 aus einer Datei): Teile sie auf</translation>
    </message>
    <message>
        <source>%1: the batch&apos;s contact sheet is written to %2: give the scan another name</source>
        <translation>%1: Der Übersichtsbogen des Stapels wird nach %2 geschrieben: Gib dem Scan einen anderen Namen</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>nicht genug Speicher für %1</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: Der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>--view writes one view: give it with one scan</source>
        <translation>--view schreibt einen Blick: Gib es mit einem einzigen Scan an</translation>
    </message>
    <message>
        <source>--output %1: several scans write one design each; name a folder, such as -o out/</source>
        <translation>--output %1: Mehrere Scans schreiben je einen Entwurf; nenne einen Ordner, etwa -o out/</translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read</source>
        <translation>
            <numerusform>%1: der Übersichtsbogen, %n Scheibe gelesen</numerusform>
            <numerusform>%1: der Übersichtsbogen, %n Scheiben gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read, %2 not read</source>
        <translation>
            <numerusform>%1: der Übersichtsbogen, %n Scheibe gelesen, %2 nicht gelesen</numerusform>
            <numerusform>%1: der Übersichtsbogen, %n Scheiben gelesen, %2 nicht gelesen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>in place</source>
        <translation>auf der Stelle</translation>
    </message>
    <message>
        <source>walks forward</source>
        <translation>läuft vorwärts</translation>
    </message>
    <message>
        <source>walks backward</source>
        <translation>läuft rückwärts</translation>
    </message>
    <message>
        <source>other</source>
        <translation>anders</translation>
    </message>
    <message>
        <source>Slits: the figure&apos;s motion</source>
        <translation>Schlitze: Bewegung der Figur</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>&amp;Mirror pictures</source>
        <translation>Bilder spiegel&amp;verkehrt</translation>
    </message>
    <message>
        <source>Frame &amp;numbers</source>
        <translation>Bild&amp;nummern</translation>
    </message>
    <message>
        <source>&amp;Guide web</source>
        <translation>Hil&amp;fsnetz</translation>
    </message>
    <message>
        <source>Open an animation, pictures or a design (File ▸ Open, Ctrl+O), or drop them on the window; the disc&apos;s settings then show here.</source>
        <translation>Öffne eine Animation, Bilder oder einen Entwurf (Datei ▸ Öffnen, Strg+O) oder zieh sie ins Fenster; dann stehen hier die Einstellungen der Scheibe.</translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation>Durch&amp;messer:</translation>
    </message>
    <message>
        <source>&amp;Slits:</source>
        <translation>&amp;Schlitze:</translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation>Schlitzb&amp;reite:</translation>
    </message>
    <message>
        <source>Slit &amp;length:</source>
        <translation>Schlitz&amp;länge:</translation>
    </message>
    <message>
        <source>H&amp;ole:</source>
        <translation>L&amp;och:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>B&amp;ilder:</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Frame count</source>
        <translation>Bildanzahl</translation>
    </message>
    <message>
        <source>Slits</source>
        <translation>Schlitze</translation>
    </message>
    <message>
        <source>Slit width</source>
        <translation>Schlitzbreite</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Schlitzlänge</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Loch</translation>
    </message>
    <message>
        <source>Mirror pictures</source>
        <translation>Bilder spiegelverkehrt</translation>
    </message>
    <message>
        <source>Frame numbers</source>
        <translation>Bildnummern</translation>
    </message>
    <message>
        <source>Guide web</source>
        <translation>Hilfsnetz</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Eine Scheibe hat 1 bis %1 Schlitze.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Object and Timing</source>
        <translation>Objekt und Tempo</translation>
    </message>
    <message>
        <source>Turntable and Camera</source>
        <translation>Plattenspieler und Kamera</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Part of the Animation</source>
        <translation>Teil der Animation</translation>
    </message>
</context>
<context>
    <name>SlitViewer</name>
    <message>
        <source>View through the slits</source>
        <translation>Blick durch die Schlitze</translation>
    </message>
    <message>
        <source>No slits: a camera or a strobe light does their work</source>
        <translation>Keine Schlitze: Eine Kamera oder ein Stroboskop übernimmt ihre Arbeit</translation>
    </message>
    <message>
        <source>%1 pictures a second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>; the figure walks %1 round the disc in %2 s</source>
        <translation>; die Figur läuft %1 in %2 s um die Scheibe</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>; the figure moves in place</source>
        <translation>; die Figur bewegt sich auf der Stelle</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>; der Blick zeigt 1 von %1 Durchblicken</translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as the eye sees it through the slits.</source>
        <translation>Sobald es eine Scheibe gibt, läuft sie hier, wie das Auge sie durch die Schlitze sieht.</translation>
    </message>
    <message>
        <source>This disc has no slits: see it filmed on a turntable.</source>
        <translation>Diese Scheibe hat keine Schlitze: Sieh sie dir auf dem Plattenspieler gefilmt an.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Open an Animation, Pictures or a Video…</source>
        <translation>Animation, Bilder oder Video öffnen…</translation>
    </message>
    <message>
        <source>A GIF, WebP, APNG, a video, pictures or a design file (Ctrl+O); or drop them here</source>
        <translation>Ein GIF, WebP, APNG, ein Video, Bilder oder eine Entwurfsdatei (Strg+O); oder hierher ziehen</translation>
    </message>
    <message>
        <source>New Blank Disc</source>
        <translation>Neue leere Scheibe</translation>
    </message>
    <message>
        <source>A disc of empty boxes to print, draw in and scan back</source>
        <translation>Eine Scheibe mit leeren Kästchen zum Drucken, Bemalen und Einscannen</translation>
    </message>
    <message>
        <source>Open Scan…</source>
        <translation>Scan öffnen…</translation>
    </message>
    <message>
        <source>A scan or photo of a disc page drawn on</source>
        <translation>Ein Scan oder Foto einer bemalten Scheibenseite</translation>
    </message>
    <message>
        <source>Start a disc, a zoetrope or a praxinoscope</source>
        <translation>Beginne eine Scheibe, ein Zoetrop oder ein Praxinoskop</translation>
    </message>
    <message>
        <source>Opened lately</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>StripBlank</name>
    <message>
        <source>Pictures %1 mm wide do not fit across a page of the blank (%2 mm at most): give more frames, a smaller drum or larger paper.</source>
        <translation>Bilder von %1 mm Breite passen nicht quer auf eine Seite der Vorlage (höchstens %2 mm): Nimm mehr Bilder, eine kleinere Trommel oder größeres Papier.</translation>
    </message>
    <message>
        <source>Pictures %1 mm tall do not fit on a page of the blank (%2 mm at most): give a lower drum wall or larger paper.</source>
        <translation>Bilder von %1 mm Höhe passen nicht auf eine Seite der Vorlage (höchstens %2 mm): Nimm eine niedrigere Trommelwand oder größeres Papier.</translation>
    </message>
    <message>
        <source>A strip&apos;s page has no rings of a disc.</source>
        <translation>Die Seite eines Streifens hat keine Ringe einer Scheibe.</translation>
    </message>
    <message numerus="yes">
        <source>This strip&apos;s blank has %n piece(s), not %1.</source>
        <translation>
            <numerusform>Die Vorlage dieses Streifens hat %n Teil, nicht %1.</numerusform>
            <numerusform>Die Vorlage dieses Streifens hat %n Teile, nicht %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StripBlankDialog</name>
    <message>
        <source>New Blank Strip</source>
        <translation>Neuer leerer Streifen</translation>
    </message>
    <message>
        <source>Zoetrope</source>
        <translation>Zoetrop</translation>
    </message>
    <message>
        <source>Praxinoscope</source>
        <translation>Praxinoskop</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Toy:</source>
        <translation>&amp;Objekt:</translation>
    </message>
    <message>
        <source>&amp;Drum, inside:</source>
        <translation>&amp;Trommel, innen:</translation>
    </message>
    <message>
        <source>&amp;Pictures:</source>
        <translation>&amp;Bilder:</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>PDF &amp;exportieren…</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s), one piece of the strip on each, with boxes to draw in.</source>
        <translation>
            <numerusform>%n Seite, auf jeder ein Teil des Streifens, mit Kästchen zum Bemalen.</numerusform>
            <numerusform>%n Seiten, auf jeder ein Teil des Streifens, mit Kästchen zum Bemalen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the blank</source>
        <translation>Die leere Vorlage lässt sich nicht exportieren</translation>
    </message>
    <message>
        <source>Not enough memory for %1.</source>
        <translation>Nicht genug Speicher für %1.</translation>
    </message>
</context>
<context>
    <name>StripBlankRender</name>
    <message>
        <source>%1: a praxinoscope&apos;s strip blank for a %2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one piece a page, pages: %6</source>
        <translation>%1: leere Streifen eines Praxinoskops für eine Trommel von %2 mm: %3 Bilder, %4 mm breit und %5 mm hoch, ein Teil pro Seite, Seiten: %6</translation>
    </message>
    <message>
        <source>%1: a zoetrope&apos;s strip blank for a %2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one piece a page, pages: %6</source>
        <translation>%1: leere Streifen eines Zoetrops für eine Trommel von %2 mm: %3 Bilder, %4 mm breit und %5 mm hoch, ein Teil pro Seite, Seiten: %6</translation>
    </message>
    <message>
        <source>--view shows pictures, and a blank has none yet: give --view with --scan of the drawn pages</source>
        <translation>--view zeigt Bilder, und eine leere Vorlage hat noch keine: Gib --view mit --scan der bemalten Seiten an</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>nicht genug Speicher für %1</translation>
    </message>
</context>
<context>
    <name>StripScanRead</name>
    <message>
        <source>%1 page %2</source>
        <translation>%1, Seite %2</translation>
    </message>
    <message>
        <source>%1 is a disc&apos;s page, not a strip blank&apos;s: open it on its own</source>
        <translation>%1 ist die Seite einer Scheibe, nicht eines leeren Streifens: Öffne sie für sich</translation>
    </message>
</context>
<context>
    <name>StripScans</name>
    <message>
        <source>%1 is a page of another blank than %2: read each blank&apos;s pages on their own</source>
        <translation>%1 ist eine Seite einer anderen Vorlage als %2: Lies die Seiten jeder Vorlage für sich ein</translation>
    </message>
    <message>
        <source>piece %1 of %2 is given twice (%3 and %4): give each piece once</source>
        <translation>Teil %1 von %2 ist doppelt angegeben (%3 und %4): Gib jedes Teil nur einmal an</translation>
    </message>
    <message>
        <source>piece %1 of %2 is missing: scan it too</source>
        <translation>Teil %1 von %2 fehlt: Scanne es auch</translation>
    </message>
</context>
<context>
    <name>TiffLayout</name>
    <message>
        <source>its page %1 cannot be read</source>
        <extracomment>Why a TIFF file is damaged, said in brackets after it.</extracomment>
        <translation>ihre Seite %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>ihr Kopf lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>TimingHelper</name>
    <message>
        <source>slits</source>
        <translation>Schlitze</translation>
    </message>
    <message>
        <source>pictures a second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>turns a second</source>
        <translation>Umdrehungen pro Sekunde</translation>
    </message>
    <message>
        <source>Record player…</source>
        <translation>Plattenspieler…</translation>
    </message>
    <message>
        <source>33⅓ rpm</source>
        <translation>33⅓ rpm</translation>
    </message>
    <message>
        <source>45 rpm</source>
        <translation>45 rpm</translation>
    </message>
    <message>
        <source>78 rpm</source>
        <translation>78 rpm</translation>
    </message>
    <message>
        <source>Camera…</source>
        <translation>Kamera…</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>&amp;Use this slit count</source>
        <translation>Diese Schlitzzahl ver&amp;wenden</translation>
    </message>
    <message>
        <source>Puts these slits and turns a second on the disc, as one step</source>
        <translation>Setzt diese Schlitze und Umdrehungen pro Sekunde in einem Schritt auf die Scheibe</translation>
    </message>
    <message>
        <source>&amp;Use this speed</source>
        <translation>Dieses Tempo ver&amp;wenden</translation>
    </message>
    <message>
        <source>Puts these turns a second on the drum</source>
        <translation>Setzt diese Umdrehungen pro Sekunde für die Trommel</translation>
    </message>
    <message>
        <source>Camera presets</source>
        <translation>Kamera-Vorgaben</translation>
    </message>
    <message>
        <source>Play at the animation&apos;s own speed</source>
        <translation>Im eigenen Tempo der Animation abspielen</translation>
    </message>
    <message>
        <source>Works out the turns a second that play the animation as fast as its frame delays say</source>
        <translation>Berechnet die Umdrehungen pro Sekunde, mit denen die Animation so schnell läuft, wie ihre Bildpausen sagen</translation>
    </message>
    <message>
        <source>Sol&amp;ve for:</source>
        <translation>&amp;Gesucht:</translation>
    </message>
    <message>
        <source>&amp;Turns a second:</source>
        <translation>&amp;Umdrehungen pro Sekunde:</translation>
    </message>
    <message>
        <source>&amp;Pictures a second:</source>
        <translation>Bilder &amp;pro Sekunde:</translation>
    </message>
    <message>
        <source>Slits:</source>
        <translation>Schlitze:</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>Plays at the animation&apos;s own speed.</source>
        <translation>Läuft im eigenen Tempo der Animation.</translation>
    </message>
    <message>
        <source>Plays at %1 x the animation&apos;s own speed.</source>
        <translation>Läuft mit dem %1-fachen Tempo der Animation.</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Eine Scheibe hat 1 bis %1 Schlitze.</translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation>%1 Umdrehungen pro Sekunde</translation>
    </message>
    <message>
        <source>The animation&apos;s own speed needs %1 turns a second; a disc turns %2 to %3.</source>
        <translation>Das eigene Tempo der Animation braucht %1 Umdrehungen pro Sekunde; eine Scheibe dreht sich %2- bis %3-mal pro Sekunde.</translation>
    </message>
    <message>
        <source>No slits: %1 pictures a turn at %2 rpm, filmed at %3 fps.</source>
        <translation>Keine Schlitze: %1 Bilder pro Umdrehung bei %2 rpm, gefilmt mit %3 fps.</translation>
    </message>
    <message>
        <source>The disc turns less than half a picture a frame: the figure does not animate.</source>
        <translation>Die Scheibe dreht sich pro Kamerabild weniger als ein halbes Bild weiter: Die Figur bewegt sich nicht.</translation>
    </message>
    <message>
        <source>The figures below try slits instead.</source>
        <translation>Die Werte darunter probieren stattdessen Schlitze aus.</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s) at %1 turns a second</source>
        <translation>
            <numerusform>%n Schlitz bei %1 Umdrehungen pro Sekunde</numerusform>
            <numerusform>%n Schlitze bei %1 Umdrehungen pro Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and stands in place.</source>
        <translation>
            <numerusform>Die Figur rückt pro Kamerabild %n Bild weiter und steht auf der Stelle.</numerusform>
            <numerusform>Die Figur rückt pro Kamerabild %n Bilder weiter und steht auf der Stelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and drifts %1 degrees a frame, round once every %2 s.</source>
        <translation>
            <numerusform>Die Figur rückt pro Kamerabild %n Bild weiter und wandert %1 Grad pro Kamerabild, alle %2 s einmal herum.</numerusform>
            <numerusform>Die Figur rückt pro Kamerabild %n Bilder weiter und wandert %1 Grad pro Kamerabild, alle %2 s einmal herum.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToyChecks</name>
    <message>
        <source>%1 is for a disc, not for a praxinoscope&apos;s strips</source>
        <translation>%1 ist für eine Scheibe, nicht für die Streifen eines Praxinoskops</translation>
    </message>
    <message>
        <source>%1 is for a disc, not for a zoetrope&apos;s strips</source>
        <translation>%1 ist für eine Scheibe, nicht für die Streifen eines Zoetrops</translation>
    </message>
    <message>
        <source>%1 is for slits, and a praxinoscope has mirrors instead</source>
        <translation>%1 ist für Schlitze, und ein Praxinoskop hat stattdessen Spiegel</translation>
    </message>
    <message>
        <source>--rps source is for a disc; give a praxinoscope&apos;s view its turns a second with --rps X</source>
        <translation>--rps source ist für eine Scheibe; gib dem Blick eines Praxinoskops seine Umdrehungen pro Sekunde mit --rps X</translation>
    </message>
    <message>
        <source>--rps source is for a disc; give a zoetrope&apos;s view its turns a second with --rps X</source>
        <translation>--rps source ist für eine Scheibe; gib dem Blick eines Zoetrops seine Umdrehungen pro Sekunde mit --rps X</translation>
    </message>
</context>
<context>
    <name>ToySection</name>
    <message>
        <source>Phenakistiscope disc</source>
        <translation>Phenakistiskop-Scheibe</translation>
    </message>
    <message>
        <source>Zoetrope strips</source>
        <translation>Zoetrop-Streifen</translation>
    </message>
    <message>
        <source>Praxinoscope strips</source>
        <translation>Praxinoskop-Streifen</translation>
    </message>
    <message>
        <source>&amp;Make pictures wider for the slits</source>
        <translation>Bilder für die Schlitze &amp;verbreitern</translation>
    </message>
    <message>
        <source>Ob&amp;ject:</source>
        <translation>Ob&amp;jekt:</translation>
    </message>
    <message>
        <source>Drum&apos;s &amp;diameter:</source>
        <translation>Trommel-Durch&amp;messer:</translation>
    </message>
    <message>
        <source>Wall, base t&amp;o top:</source>
        <translation>Wand, unten bis &amp;oben:</translation>
    </message>
    <message>
        <source>Slits, &amp;length down:</source>
        <translation>Schlitze, &amp;Länge nach unten:</translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation>Schlitzb&amp;reite:</translation>
    </message>
    <message>
        <source>What to make of the frames: a disc, or the strips for a drum</source>
        <translation>Was aus den Bildern werden soll: eine Scheibe oder die Streifen für eine Trommel</translation>
    </message>
    <message>
        <source>The drum&apos;s inside diameter; the pictures&apos; strip is π times as long</source>
        <translation>Der innere Durchmesser der Trommel; der Bildstreifen ist π-mal so lang</translation>
    </message>
    <message>
        <source>How far the slits reach down from the wall&apos;s top; the pictures take the rest</source>
        <translation>Wie weit die Schlitze von der Oberkante der Wand nach unten reichen; der Rest ist für die Bilder</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Drum&apos;s diameter</source>
        <translation>Durchmesser der Trommel</translation>
    </message>
    <message>
        <source>Drum&apos;s wall</source>
        <translation>Wand der Trommel</translation>
    </message>
    <message>
        <source>Drum&apos;s slits</source>
        <translation>Schlitze der Trommel</translation>
    </message>
    <message>
        <source>Drum&apos;s slit width</source>
        <translation>Schlitzbreite der Trommel</translation>
    </message>
    <message>
        <source>Wider pictures</source>
        <translation>Breitere Bilder</translation>
    </message>
    <message>
        <source>Pictures&apos; strip %1 long and a %2 glue tab; pictures %3 wide, %4 tall</source>
        <translation>Bildstreifen %1 lang und %2 Klebelasche; Bilder %3 breit, %4 hoch</translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation>; Figuren wirken durch die Schlitze %1 % so breit</translation>
    </message>
    <message>
        <source>; %1 mirrors %2 wide</source>
        <translation>; %1 Spiegel, je %2 breit</translation>
    </message>
</context>
<context>
    <name>TrimBar</name>
    <message>
        <source>Apply Trim</source>
        <translation>Zuschnitt übernehmen</translation>
    </message>
    <message>
        <source>Find Loop</source>
        <translation>Schleife finden</translation>
    </message>
    <message>
        <source>No crop</source>
        <translation>Kein Ausschnitt</translation>
    </message>
    <message>
        <source>Centre square</source>
        <translation>Quadrat in der Mitte</translation>
    </message>
    <message>
        <source>Round what moves</source>
        <translation>Um das Bewegte</translation>
    </message>
    <message>
        <source>Rectangle…</source>
        <translation>Rechteck…</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>The part of the clip&apos;s picture the disc&apos;s frames keep</source>
        <translation>Der Teil des Videobildes, den die Bilder der Scheibe behalten</translation>
    </message>
    <message>
        <source>Takes the disc&apos;s frames from the clip between the handles (Enter on a handle)</source>
        <translation>Nimmt die Bilder der Scheibe zwischen den Schiebern aus dem Video (Eingabetaste auf einem Schieber)</translation>
    </message>
    <message>
        <source>Keeps the cycle between the handles whose motion carries on over its join most smoothly</source>
        <translation>Behält den Ablauf zwischen den Schiebern, dessen Bewegung am glattesten über die Nahtstelle weiterläuft</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Other loops found</source>
        <translation>Andere gefundene Schleifen</translation>
    </message>
    <message>
        <source>The next best loops Find Loop found: take one of them instead</source>
        <translation>Die nächstbesten Schleifen von „Schleife finden“: Nimm stattdessen eine davon</translation>
    </message>
    <message>
        <source>Trim: %1</source>
        <translation>Zuschnitt: %1</translation>
    </message>
    <message>
        <source>Trim: %1, not applied</source>
        <translation>Zuschnitt: %1, nicht übernommen</translation>
    </message>
    <message>
        <source>Not cropped</source>
        <translation>Nicht zugeschnitten</translation>
    </message>
</context>
<context>
    <name>TrimStrip</name>
    <message>
        <source>Start of the trim</source>
        <translation>Anfang des Zuschnitts</translation>
    </message>
    <message>
        <source>End of the trim</source>
        <translation>Ende des Zuschnitts</translation>
    </message>
</context>
<context>
    <name>TurntableJson</name>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3.</source>
        <translation>„%1“ muss eine Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>„%1“ muss true oder false sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>„%1“ muss ein Objekt sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be 0, 50 or 60.</source>
        <translation>„%1“ muss 0, 50 oder 60 sein.</translation>
    </message>
</context>
<context>
    <name>TurntableOptions</name>
    <message>
        <source>--turntable %1: give 33 (for 33 1/3), 45 or 78</source>
        <translation>--turntable %1: Gib 33 (für 33 1/3), 45 oder 78 an</translation>
    </message>
    <message>
        <source>--fps %1: give frames (or flashes) a second from %2 to %3, such as 30</source>
        <translation>--fps %1: Gib Bilder (oder Blitze) pro Sekunde von %2 bis %3 an, etwa 30</translation>
    </message>
    <message>
        <source>--shutter %1: give the exposure as 1/T or in seconds, from 1/100000 to 1, such as 1/500</source>
        <translation>--shutter %1: Gib die Belichtung als 1/T oder in Sekunden an, von 1/100000 bis 1, etwa 1/500</translation>
    </message>
    <message>
        <source>--rolling-shutter %1: give the readout time in ms from 0 (a global shutter) to %2, such as 20</source>
        <translation>--rolling-shutter %1: Gib die Auslesezeit in ms von 0 (globaler Verschluss) bis %2 an, etwa 20</translation>
    </message>
    <message>
        <source>--strobe %1: give the mains frequency, 50 or 60</source>
        <translation>--strobe %1: Gib die Netzfrequenz an, 50 oder 60</translation>
    </message>
    <message>
        <source>--sync-duty %1: give the mark&apos;s share of a picture&apos;s angle in %, from 0.1 to 99.9, such as 10</source>
        <translation>--sync-duty %1: Gib den Anteil der Marke am Winkel eines Bildes in % an, von 0.1 bis 99.9, etwa 10</translation>
    </message>
    <message>
        <source>--sync-phase %1: give where the mark starts, in % of a picture&apos;s angle past its centre, from 0 to 100, such as 0</source>
        <translation>--sync-phase %1: Gib an, wo die Marke beginnt, in % des Winkels eines Bildes nach seiner Mitte, von 0 bis 100, etwa 0</translation>
    </message>
    <message>
        <source>--rpm-error %1: give how far the turntable runs fast (or slow, below 0) in %, from -50 to 50, such as 0.5</source>
        <translation>--rpm-error %1: Gib an, wie viel zu schnell (oder unter 0 zu langsam) der Plattenspieler läuft, in %, von -50 bis 50, etwa 0.5</translation>
    </message>
    <message>
        <source>--camera %1: name a .gif file</source>
        <translation>--camera %1: Nenne eine .gif-Datei</translation>
    </message>
    <message>
        <source>%1: give a lower --fps or --frames N</source>
        <translation>%1: Gib ein kleineres --fps oder --frames N an</translation>
    </message>
</context>
<context>
    <name>TurntableRender</name>
    <message>
        <source>--view %1: this disc has no slits to look through; film it with --camera instead, or give --slits</source>
        <translation>--view %1: Diese Scheibe hat keine Schlitze zum Durchschauen; filme sie stattdessen mit --camera oder gib --slits an</translation>
    </message>
    <message>
        <source>%1: the camera film would overwrite an input; give --camera another name</source>
        <translation>%1: Der Kamerafilm würde eine Eingabe überschreiben; gib --camera einen anderen Namen</translation>
    </message>
    <message>
        <source>%1: the camera film must be a file of its own</source>
        <translation>%1: Der Kamerafilm muss eine eigene Datei sein</translation>
    </message>
    <message>
        <source>the figure walks round with the spin once every %1 s</source>
        <translation>die Figur läuft alle %1 s einmal mit der Drehung herum</translation>
    </message>
    <message>
        <source>the figure walks round against the spin once every %1 s</source>
        <translation>die Figur läuft alle %1 s einmal gegen die Drehung herum</translation>
    </message>
    <message>
        <source>the disc turns less than half a picture a frame: the figure does not animate</source>
        <translation>die Scheibe dreht sich pro Kamerabild weniger als ein halbes Bild weiter: Die Figur bewegt sich nicht</translation>
    </message>
    <message numerus="yes">
        <source>moving on %n picture(s) a frame</source>
        <translation>
            <numerusform>pro Kamerabild %n Bild weiter</numerusform>
            <numerusform>pro Kamerabild %n Bilder weiter</numerusform>
        </translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation>die Figur bewegt sich auf der Stelle</translation>
    </message>
    <message>
        <source>the figure animates in place, %1</source>
        <translation>die Figur bewegt sich auf der Stelle, %1</translation>
    </message>
    <message>
        <source>%1 degrees a frame</source>
        <translation>%1 Grad pro Kamerabild</translation>
    </message>
    <message>
        <source>%1 pictures would stand in place</source>
        <translation>%1 Bilder stünden auf der Stelle</translation>
    </message>
    <message>
        <source>no whole count stands in place: 60 x %1 / %2 = %3</source>
        <translation>keine ganze Anzahl steht auf der Stelle: 60 x %1 / %2 = %3</translation>
    </message>
    <message>
        <source>; the 1/%1 s shutter smears the rim %2 mm</source>
        <translation>; der Verschluss von 1/%1 s verwischt den Rand um %2 mm</translation>
    </message>
    <message>
        <source>; the 1/%1 s shutter smears the rim %2 mm, the %3 ms readout leans the disc %4 degrees from top to bottom</source>
        <translation>; der Verschluss von 1/%1 s verwischt den Rand um %2 mm, das Auslesen in %3 ms neigt die Scheibe von oben nach unten um %4 Grad</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und steht still</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and drifts with the spin one bar every %3 s</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und wandert alle %3 s einen Strich mit der Drehung</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and drifts against the spin one bar every %3 s</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und wandert alle %3 s einen Strich gegen die Drehung</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still at %3 % fast</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und steht bei %3 % zu schnell still</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts with the spin one bar every %4 s</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und wandert bei %3 % zu schnell alle %4 s einen Strich mit der Drehung</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts against the spin one bar every %4 s</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und wandert bei %3 % zu schnell alle %4 s einen Strich gegen die Drehung</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still at %3 % slow</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und steht bei %3 % zu langsam still</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts with the spin one bar every %4 s</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und wandert bei %3 % zu langsam alle %4 s einen Strich mit der Drehung</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts against the spin one bar every %4 s</source>
        <translation>; der Stroboskopring für %1 Hz hat %2 Striche und wandert bei %3 % zu langsam alle %4 s einen Strich gegen die Drehung</translation>
    </message>
    <message>
        <source>no slits</source>
        <translation>keine Schlitze</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s)</source>
        <translation>
            <numerusform>%n Schlitz</numerusform>
            <numerusform>%n Schlitze</numerusform>
        </translation>
    </message>
    <message>
        <source>; at %1 rpm filmed at %2 fps %3</source>
        <translation>; bei %1 rpm mit %2 fps gefilmt: %3</translation>
    </message>
    <message>
        <source>; at %1 rpm filmed at %2 fps</source>
        <translation>; bei %1 rpm mit %2 fps gefilmt</translation>
    </message>
    <message>
        <source>; at %1 rpm the figure animates in place</source>
        <translation>; bei %1 rpm bewegt sich die Figur auf der Stelle</translation>
    </message>
    <message>
        <source>; at %1 rpm %2</source>
        <translation>; bei %1 rpm: %2</translation>
    </message>
    <message>
        <source>; the sync ring has %1 marks of %2 % of a picture</source>
        <translation>; der Sync-Ring hat %1 Marken von %2 % eines Bildes</translation>
    </message>
    <message>
        <source>; the camera film shows 1 in %1 frames</source>
        <translation>; der Kamerafilm zeigt 1 von %1 Bildern</translation>
    </message>
    <message>
        <source>; the camera film stops after %1 frames (%2 s): the disc comes back to where it was after %3 frames, %4 turns, %5 s</source>
        <translation>; der Kamerafilm endet nach %1 Bildern (%2 s): Die Scheibe steht erst nach %3 Bildern, %4 Umdrehungen, %5 s wieder wie am Anfang</translation>
    </message>
    <message>
        <source>; the camera film stops after %1 frames (%2 s): the disc does not come back to where it was within %3 frames</source>
        <translation>; der Kamerafilm endet nach %1 Bildern (%2 s): Die Scheibe steht innerhalb von %3 Bildern nicht wieder wie am Anfang</translation>
    </message>
</context>
<context>
    <name>TurntableSection</name>
    <message>
        <source>Turntable</source>
        <translation>Plattenspieler</translation>
    </message>
    <message>
        <source>33⅓ rpm</source>
        <translation>33⅓ rpm</translation>
    </message>
    <message>
        <source>45 rpm</source>
        <translation>45 rpm</translation>
    </message>
    <message>
        <source>78 rpm</source>
        <translation>78 rpm</translation>
    </message>
    <message>
        <source> a second</source>
        <translation> pro Sekunde</translation>
    </message>
    <message>
        <source>1/%1 s</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>Make a turnta&amp;ble disc</source>
        <translation>Plattenspieler-Scheibe &amp;anlegen</translation>
    </message>
    <message>
        <source>No slits, a 7.24 mm spindle hole, this many pictures, this speed and camera: one step</source>
        <translation>Keine Schlitze, ein Mittelloch von 7,24 mm, so viele Bilder, dieses Tempo und diese Kamera: ein Schritt</translation>
    </message>
    <message>
        <source>&amp;Record speed:</source>
        <translation>Plattendreh&amp;zahl:</translation>
    </message>
    <message>
        <source>&amp;Camera or strobe:</source>
        <translation>Kam&amp;era oder Stroboskop:</translation>
    </message>
    <message>
        <source>E&amp;xposure:</source>
        <translation>Beli&amp;chtung:</translation>
    </message>
    <message>
        <source>%1 pictures: the figure animates in place</source>
        <translation>%1 Bilder: Die Figur bewegt sich auf der Stelle</translation>
    </message>
    <message>
        <source>%1 pictures (exactly %2): the figure walks round once every %3 s</source>
        <translation>%1 Bilder (genau %2): Die Figur läuft alle %3 s einmal herum</translation>
    </message>
    <message>
        <source>Turntable Disc</source>
        <translation>Plattenspieler-Scheibe</translation>
    </message>
</context>
<context>
    <name>VideoCrop</name>
    <message>
        <source>cropped to %1</source>
        <extracomment>The rectangle as the option writes it: 640x480+0+0.</extracomment>
        <translation>zugeschnitten auf %1</translation>
    </message>
    <message>
        <source>cropped to %1, round what moves</source>
        <translation>zugeschnitten auf %1, um das Bewegte</translation>
    </message>
    <message>
        <source>cropped to %1, the centre square, as nothing moves</source>
        <translation>zugeschnitten auf %1, das Quadrat in der Mitte, da sich nichts bewegt</translation>
    </message>
    <message>
        <source>cropped to %1, the centre square</source>
        <translation>zugeschnitten auf %1, das Quadrat in der Mitte</translation>
    </message>
    <message>
        <source>the crop %1 lies outside the picture, which is %2x%3.</source>
        <translation>der Ausschnitt %1 liegt außerhalb des Bildes, das %2x%3 groß ist.</translation>
    </message>
</context>
<context>
    <name>VideoCut</name>
    <message>
        <source>%1 to %2 (%3 s)</source>
        <translation>%1 bis %2 (%3 s)</translation>
    </message>
</context>
<context>
    <name>VideoFrames</name>
    <message>
        <source>videos cannot be read: this installation lacks its video module (%1).</source>
        <translation>Videos lassen sich nicht lesen: Dieser Installation fehlt ihr Videomodul (%1).</translation>
    </message>
</context>
<context>
    <name>VideoFramesModule</name>
    <message>
        <source>there is not enough memory to read the video.</source>
        <translation>der Speicher reicht nicht, um das Video zu lesen.</translation>
    </message>
</context>
<context>
    <name>VideoLoop</name>
    <message>
        <source>a loop of %1 s from %2, clean: the motion carries on over the join (%3 % apart)</source>
        <extracomment>The loop&apos;s length in seconds, where it starts (0:01.50), and how far apart its two ends are in per cent.</extracomment>
        <translation>eine Schleife von %1 s ab %2, sauber: Die Bewegung läuft über die Nahtstelle weiter (%3 % Unterschied)</translation>
    </message>
    <message>
        <source>a loop of %1 s from %2, a slight jump at the join (%3 % apart)</source>
        <translation>eine Schleife von %1 s ab %2, ein kleiner Sprung an der Nahtstelle (%3 % Unterschied)</translation>
    </message>
    <message>
        <source>a loop of %1 s from %2, the motion jumps at the join (%3 % apart)</source>
        <translation>eine Schleife von %1 s ab %2, die Bewegung springt an der Nahtstelle (%3 % Unterschied)</translation>
    </message>
    <message>
        <source>a loop needs at least %1 s of the clip and the frame after it, but the stretch is %2 s.</source>
        <translation>eine Schleife braucht mindestens %1 s des Videos und das Bild danach, aber der Abschnitt ist %2 s lang.</translation>
    </message>
</context>
<context>
    <name>VideoSettling</name>
    <message>
        <source>only a video is trimmed in seconds.</source>
        <translation>nur ein Video wird in Sekunden zugeschnitten.</translation>
    </message>
    <message>
        <source>the trim starts at %1, after the clip&apos;s end (it is %2 long).</source>
        <translation>der Zuschnitt beginnt bei %1, nach dem Ende des Videos (es ist %2 lang).</translation>
    </message>
    <message>
        <source>the trim ends at %1, after the clip&apos;s end (it is %2 long).</source>
        <translation>der Zuschnitt endet bei %1, nach dem Ende des Videos (es ist %2 lang).</translation>
    </message>
    <message>
        <source>the trim %1 to %2 holds nothing of the clip.</source>
        <translation>der Zuschnitt %1 bis %2 enthält nichts vom Video.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>only a video&apos;s loop is looked for.</source>
        <translation>nur in einem Video wird eine Schleife gesucht.</translation>
    </message>
    <message>
        <source>only a video is cropped.</source>
        <translation>nur ein Video wird zugeschnitten.</translation>
    </message>
    <message>
        <source>A disc has %1 to %2 frames.</source>
        <translation>Eine Scheibe hat %1 bis %2 Bilder.</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>mehr als %1 Bilder.</translation>
    </message>
    <message>
        <source>more than %1 frames in all.</source>
        <translation>mehr als %1 Bilder insgesamt.</translation>
    </message>
    <message>
        <source>the part kept has more than %1 frames.</source>
        <translation>der behaltene Teil hat mehr als %1 Bilder.</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 Pixel sind zu groß zum Lesen (höchstens %3 Millionen Pixel).</translation>
    </message>
    <message>
        <source>the MP4 file has no index (its recording was cut short).</source>
        <translation>die MP4-Datei hat keinen Index (ihre Aufnahme wurde abgebrochen).</translation>
    </message>
    <message>
        <source>the video cannot be read (%1).</source>
        <translation>das Video lässt sich nicht lesen (%1).</translation>
    </message>
    <message>
        <source>the video cannot be read again.</source>
        <translation>das Video lässt sich nicht noch einmal lesen.</translation>
    </message>
    <message>
        <source>the file has no video stream.</source>
        <translation>die Datei hat keinen Videostrom.</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>a codec&apos;s name</comment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>the video&apos;s codec (%1) cannot be decoded by this installation&apos;s FFmpeg libraries.</source>
        <translation>der Codec des Videos (%1) lässt sich mit den FFmpeg-Bibliotheken dieser Installation nicht lesen.</translation>
    </message>
    <message>
        <source>there is not enough memory to read the video.</source>
        <translation>der Speicher reicht nicht, um das Video zu lesen.</translation>
    </message>
    <message>
        <source>the video&apos;s decoder cannot start (%1).</source>
        <translation>der Decoder des Videos startet nicht (%1).</translation>
    </message>
    <message>
        <source>the video has no frame rate.</source>
        <translation>das Video hat keine Bildrate.</translation>
    </message>
    <message>
        <source>the video&apos;s length is not known.</source>
        <translation>die Länge des Videos ist nicht bekannt.</translation>
    </message>
    <message>
        <source>the video&apos;s picture size is not known.</source>
        <translation>die Bildgröße des Videos ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>WebPAnimation</name>
    <message>
        <source>the WebP picture is damaged or cut short.</source>
        <translation>das WebP-Bild ist beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>the animation has no frames.</source>
        <translation>die Animation hat keine Bilder.</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>mehr als %1 Bilder.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 Pixel sind zu groß zum Lesen (höchstens %3 Millionen Pixel).</translation>
    </message>
    <message>
        <source>frame %1 of %2 is damaged.</source>
        <translation>Bild %1 von %2 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it cannot be used (&quot;the file is cut short.&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Zoetrope</name>
    <message>
        <source>A zoetrope&apos;s drum is %1 mm to %2 mm across.</source>
        <translation>Die Trommel eines Zoetrops misst %1 mm bis %2 mm im Durchmesser.</translation>
    </message>
    <message>
        <source>A zoetrope has %1 to %2 frames, not %3.</source>
        <translation>Ein Zoetrop hat %1 bis %2 Bilder, nicht %3.</translation>
    </message>
    <message>
        <source>A zoetrope&apos;s lengths are above 0 mm.</source>
        <translation>Die Längen eines Zoetrops liegen über 0 mm.</translation>
    </message>
    <message>
        <source>A praxinoscope&apos;s mirrors make a prism: give 3 frames or more.</source>
        <translation>Die Spiegel eines Praxinoskops bilden ein Prisma: Nimm 3 Bilder oder mehr.</translation>
    </message>
    <message>
        <source>The drum&apos;s wall (%1 mm) is at most twice the drum&apos;s diameter.</source>
        <translation>Die Wand der Trommel (%1 mm) ist höchstens doppelt so hoch wie der Durchmesser der Trommel.</translation>
    </message>
    <message>
        <source>The drum&apos;s wall (%1 mm) is at least 10 mm tall.</source>
        <translation>Die Wand der Trommel (%1 mm) ist mindestens 10 mm hoch.</translation>
    </message>
    <message>
        <source>The slits (%1 mm) leave the pictures less than 10 mm of the wall (%2 mm): give a taller drum or shorter slits.</source>
        <translation>Die Schlitze (%1 mm) lassen den Bildern weniger als 10 mm der Wand (%2 mm): Nimm eine höhere Trommel oder kürzere Schlitze.</translation>
    </message>
    <message>
        <source>Slits %1 mm wide take half of each picture&apos;s %2 mm: give fewer frames or narrower slits.</source>
        <translation>Schlitze von %1 mm Breite nehmen die Hälfte der %2 mm jedes Bildes ein: Nimm weniger Bilder oder schmalere Schlitze.</translation>
    </message>
    <message>
        <source>zoetrope</source>
        <comment>the toy, in a sentence</comment>
        <translation>Zoetrop</translation>
    </message>
    <message>
        <source>praxinoscope</source>
        <comment>the toy, in a sentence</comment>
        <translation>Praxinoskop</translation>
    </message>
    <message>
        <source>disc</source>
        <comment>the toy, in a sentence</comment>
        <translation>Scheibe</translation>
    </message>
</context>
<context>
    <name>ZoetropeOptions</name>
    <message>
        <source>%1 %2: give a length above 0 mm to %3 mm, such as 200mm or 8in</source>
        <translation>%1 %2: Gib eine Länge über 0 mm bis %3 mm an, etwa 200mm oder 8in</translation>
    </message>
</context>
<context>
    <name>ZoetropeOutputs</name>
    <message>
        <source>a strip %1 mm tall does not fit across the paper (%2 mm at most): give a shorter --drum-height, larger --paper, or write an SVG</source>
        <translation>ein Streifen von %1 mm Höhe passt nicht quer aufs Papier (höchstens %2 mm): Gib eine kleinere --drum-height oder größeres --paper an, oder schreib ein SVG</translation>
    </message>
</context>
<context>
    <name>ZoetropeRender</name>
    <message>
        <source>%1: only a video is trimmed in seconds, looped or cropped; give --range for a design&apos;s frames.</source>
        <translation>%1: Nur ein Video wird in Sekunden zugeschnitten, als Schleife genommen oder beschnitten; gib --range für die Bilder eines Entwurfs an.</translation>
    </message>
    <message>
        <source>%1: a praxinoscope&apos;s strips are written as .pdf or .svg (or kept as a .tessaline design)</source>
        <translation>%1: Die Streifen eines Praxinoskops werden als .pdf oder .svg geschrieben (oder als .tessaline-Entwurf behalten)</translation>
    </message>
    <message>
        <source>%1: a zoetrope&apos;s strips are written as .pdf or .svg (or kept as a .tessaline design)</source>
        <translation>%1: Die Streifen eines Zoetrops werden als .pdf oder .svg geschrieben (oder als .tessaline-Entwurf behalten)</translation>
    </message>
    <message>
        <source>--toy %1 takes an animation or pictures</source>
        <translation>--toy %1 nimmt eine Animation oder Bilder</translation>
    </message>
    <message>
        <source>--widen is for a zoetrope&apos;s slits; a praxinoscope&apos;s mirrors show the pictures as drawn</source>
        <translation>--widen ist für die Schlitze eines Zoetrops; die Spiegel eines Praxinoskops zeigen die Bilder so, wie sie gezeichnet sind</translation>
    </message>
    <message>
        <source>--view is written beside a named file; give -o a name</source>
        <translation>--view wird neben eine benannte Datei geschrieben; gib -o einen Namen</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>nicht genug Speicher, um %1 zu lesen</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>nicht genug Speicher für %1</translation>
    </message>
    <message>
        <source>%1: a strip blank is printed from a .pdf (its pages are read back by --scan)</source>
        <translation>%1: Leere Streifen werden aus einem .pdf gedruckt (ihre Seiten liest --scan wieder ein)</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 frames, kept %2</source>
        <translation>%1 Bilder, %2 behalten</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) on %1 pictures (%2)</source>
        <translation>
            <numerusform>%n Bild auf %1 Bildern (%2)</numerusform>
            <numerusform>%n Bilder auf %1 Bildern (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 on a praxinoscope of %3 across: pictures&apos; strip %4 long (and a %5 glue tab), pictures %6 wide and %7 tall; </source>
        <translation>%1: %2 auf einem Praxinoskop von %3 Durchmesser: Bildstreifen %4 lang (und %5 Klebelasche), Bilder %6 breit und %7 hoch; </translation>
    </message>
    <message>
        <source>%1: %2 on a zoetrope of %3 across: pictures&apos; strip %4 long (and a %5 glue tab), pictures %6 wide and %7 tall; </source>
        <translation>%1: %2 auf einem Zoetrop von %3 Durchmesser: Bildstreifen %4 lang (und %5 Klebelasche), Bilder %6 breit und %7 hoch; </translation>
    </message>
    <message>
        <source>a prism of %1 mirrors %2 wide at %3 from the centre</source>
        <translation>ein Prisma aus %1 Spiegeln, je %2 breit, %3 von der Mitte</translation>
    </message>
    <message>
        <source>drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % as wide through the slits, and are drawn that much wider</source>
        <translation>Trommelwand %1 hoch, Schlitze %2 breit, %3 tief; Figuren wirken durch die Schlitze %4 % so breit und sind um so viel breiter gezeichnet</translation>
    </message>
    <message>
        <source>drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % as wide through the slits (--widen makes up for it)</source>
        <translation>Trommelwand %1 hoch, Schlitze %2 breit, %3 tief; Figuren wirken durch die Schlitze %4 % so breit (--widen gleicht das aus)</translation>
    </message>
    <message>
        <source>; the view: %1 pictures a second at %2</source>
        <translation>; der Blick: %1 Bilder pro Sekunde bei %2</translation>
    </message>
    <message>
        <source>, the mirrors showing the middle %1 % of each picture</source>
        <translation>, die Spiegel zeigen die mittleren %1 % jedes Bildes</translation>
    </message>
    <message>
        <source>, 1 in %1 pictures shown</source>
        <translation>, 1 von %1 Bildern gezeigt</translation>
    </message>
    <message>
        <source>, 1 in %1 glimpses shown</source>
        <translation>, 1 von %1 Durchblicken gezeigt</translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1: Die Bilder %2 bis %3 wurden verlangt, aber es gibt nur %n Bild.</numerusform>
            <numerusform>%1: Die Bilder %2 bis %3 wurden verlangt, aber es gibt nur %n Bilder.</numerusform>
        </translation>
    </message>
</context>
</TS>
