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
        <translation>&amp;Radierer</translation>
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
        <translation>Stiftbreite</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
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
        <translation>Andere Farbe…</translation>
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
        <translation>%1 Bilder, %2 gleichmäßig behalten</translation>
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
        <source>A blank disc of %1: print it, draw on it, then open its scan</source>
        <translation>Eine leere Scheibe mit %1: drucken, bemalen, dann den Scan öffnen</translation>
    </message>
    <message>
        <source>A drawing of %1 of %2 x %3 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation>Eine Zeichnung mit %1 zu %2 x %3 Pixeln: Zeichne auf der Fläche, &quot;.&quot; und &quot;,&quot; für nächstes und voriges Bild</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>pictures</source>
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
        <source>%1: %2 on a %3 mm drum</source>
        <translation>%1: %2 auf einer Trommel von %3 mm</translation>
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
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] (%2)</source>
        <translation>%1[*] (%2)</translation>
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
        <translation>Bild %1, das behaltene Bild nächst %2</translation>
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
        <translation>Der Ring, der sich ändern soll</translation>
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
        <translation>1, der eigene des Entwurfs (%1)</translation>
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
    <name>TimingHelper</name>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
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
        <translation>Diese Schlitzzahl &amp;übernehmen</translation>
    </message>
    <message>
        <source>Puts these slits and turns a second on the disc, as one step</source>
        <translation>Setzt diese Schlitze und Umdrehungen pro Sekunde in einem Schritt auf die Scheibe</translation>
    </message>
    <message>
        <source>&amp;Use this speed</source>
        <translation>Dieses Tempo &amp;übernehmen</translation>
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
        <source>%1 at %2 turns a second</source>
        <translation>%1 bei %2 Umdrehungen pro Sekunde</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>Schlitz</translation>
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
        <source>The figure moves on %1 a frame and stands in place.</source>
        <translation>Die Figur rückt pro Kamerabild %1 weiter und steht auf der Stelle.</translation>
    </message>
    <message>
        <source>The figure moves on %1 a frame and drifts %2 degrees a frame, round once every %3 s.</source>
        <translation>Die Figur rückt pro Kamerabild %1 weiter und wandert %2 Grad pro Kamerabild, alle %3 s einmal herum.</translation>
    </message>
    <message>
        <source>The figures below try slits instead.</source>
        <translation>Die Werte darunter probieren stattdessen Schlitze aus.</translation>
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
        <translation>Andere</translation>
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
    <name>VideoCut</name>
    <message>
        <source>%1 to %2 (%3 s)</source>
        <translation>%1 bis %2 (%3 s)</translation>
    </message>
</context>
</TS>
