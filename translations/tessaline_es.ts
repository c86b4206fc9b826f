<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>There is not enough memory for this.</source>
        <translation>No hay memoria suficiente para esto.</translation>
    </message>
    <message>
        <source>An unknown error stopped the work.</source>
        <translation>Un error desconocido detuvo el trabajo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Terminando…</translation>
    </message>
</context>
<context>
    <name>CameraViewer</name>
    <message>
        <source>Camera film</source>
        <translation>Filmación de la cámara</translation>
    </message>
    <message>
        <source>%1 rpm, %2 fps, shutter 1/%3 s: </source>
        <translation>%1 rpm, %2 fps, obturador 1/%3 s: </translation>
    </message>
    <message>
        <source>the figure does not animate</source>
        <translation>la figura no se anima</translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation>la figura se anima en su sitio</translation>
    </message>
    <message>
        <source>the figure walks round %1 once every %2 s</source>
        <translation>la figura da una vuelta %1 cada %2 s</translation>
    </message>
    <message>
        <source>with the spin</source>
        <translation>en el sentido del giro</translation>
    </message>
    <message>
        <source>against the spin</source>
        <translation>contra el giro</translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as a camera films it on a record player.</source>
        <translation>Cuando haya un disco, aquí se verá como lo filma una cámara en un tocadiscos.</translation>
    </message>
    <message>
        <source>Turntable off its speed by:</source>
        <translation>Desvío de velocidad:</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Crop to a Rectangle</source>
        <translation>Recortar a un rectángulo</translation>
    </message>
    <message>
        <source>Drag across the frame to draw the part kept</source>
        <translation>Arrastra sobre el fotograma para marcar la parte que se queda</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Drag across the frame, or type the rectangle in the clip&apos;s pixels (%1 x %2):</source>
        <translation>Arrastra sobre el fotograma o escribe el rectángulo en píxeles del vídeo (%1 x %2):</translation>
    </message>
    <message>
        <source>Reading a frame of the clip…</source>
        <translation>Leyendo un fotograma del vídeo…</translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation>No se puede recortar</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message numerus="yes">
        <source>There is not enough memory for %n frame(s).</source>
        <translation>
            <numerusform>No hay memoria suficiente para %n fotograma.</numerusform>
            <numerusform>No hay memoria suficiente para %n fotogramas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The design</source>
        <translation>El diseño</translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <translation>Número de fotogramas: %1</translation>
    </message>
    <message>
        <source>Choose frames from 1 to %1, the first no later than the last.</source>
        <translation>Elige fotogramas del 1 al %1; el primero no puede ir después del último.</translation>
    </message>
    <message>
        <source>A video&apos;s part is chosen between the handles of the trim bar, under the view.</source>
        <translation>La parte de un vídeo se elige entre los tiradores de la barra de tramo, debajo de la vista.</translation>
    </message>
    <message>
        <source>Frames %1 to %2</source>
        <translation>Fotogramas %1 a %2</translation>
    </message>
    <message>
        <source>No frames were taken.</source>
        <translation>No se tomó ningún fotograma.</translation>
    </message>
    <message>
        <source>A disc has at most %1 rings of pictures.</source>
        <translation>Un disco tiene como máximo %1 anillos de imágenes.</translation>
    </message>
    <message>
        <source>Add ring %1 (%2)</source>
        <translation>Añadir anillo %1 (%2)</translation>
    </message>
    <message>
        <source>Ring 1 holds the design&apos;s own frames; only the rings inside it can be removed.</source>
        <translation>El anillo 1 lleva los fotogramas del propio diseño; solo se pueden quitar los anillos de dentro.</translation>
    </message>
    <message>
        <source>Remove ring %1</source>
        <translation>Quitar anillo %1</translation>
    </message>
    <message>
        <source>Move ring %1 outward</source>
        <translation>Mover anillo %1 hacia fuera</translation>
    </message>
    <message>
        <source>Move ring %1 inward</source>
        <translation>Mover anillo %1 hacia dentro</translation>
    </message>
    <message>
        <source>A ring has %1 to %2 frames.</source>
        <translation>Un anillo tiene de %1 a %2 fotogramas.</translation>
    </message>
    <message>
        <source>Ring %1: %2 frames</source>
        <translation>Anillo %1: %2 fotogramas</translation>
    </message>
    <message>
        <source>Ring %1: pictures&apos; height</source>
        <translation>Anillo %1: altura de las imágenes</translation>
    </message>
    <message>
        <source>Draw on picture %1</source>
        <translation>Dibujar en la imagen %1</translation>
    </message>
    <message>
        <source>A disc has at least one picture.</source>
        <translation>Un disco tiene al menos una imagen.</translation>
    </message>
    <message>
        <source>A disc has at most %1 pictures.</source>
        <translation>Un disco tiene como máximo %1 imágenes.</translation>
    </message>
    <message>
        <source>Duplicate picture %1</source>
        <translation>Duplicar imagen %1</translation>
    </message>
    <message>
        <source>Add a picture after %1</source>
        <translation>Añadir una imagen tras la %1</translation>
    </message>
    <message>
        <source>Delete picture %1</source>
        <translation>Borrar imagen %1</translation>
    </message>
    <message>
        <source>Move picture %1 earlier</source>
        <translation>Adelantar imagen %1</translation>
    </message>
    <message>
        <source>Move picture %1 later</source>
        <translation>Retrasar imagen %1</translation>
    </message>
</context>
<context>
    <name>DiscView</name>
    <message>
        <source>Disc</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Drop an animated GIF or WebP, a video, several pictures, or a folder of numbered pictures.

Or choose File ▸ Open.

To draw by hand: File ▸ New Blank Disc prints boxes to draw in; File ▸ Open Scan reads the drawn disc back.</source>
        <translation>Suelta aquí un GIF o WebP animado, un vídeo, varias imágenes o una carpeta de imágenes numeradas.

O elige Archivo ▸ Abrir.

Para dibujar a mano: Archivo ▸ Nuevo disco en blanco imprime casillas para dibujar; Archivo ▸ Abrir escaneo lee el disco dibujado.</translation>
    </message>
</context>
<context>
    <name>DrawingCanvas</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
</context>
<context>
    <name>DrawingPane</name>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Lápiz</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Goma</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>Lí&amp;nea</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Relleno</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grosor del lápiz</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <translation>Papel cebolla</translation>
    </message>
    <message>
        <source>Onion skin: pictures before</source>
        <translation>Papel cebolla: imágenes antes</translation>
    </message>
    <message>
        <source>Onion skin: pictures after</source>
        <translation>Papel cebolla: imágenes después</translation>
    </message>
    <message>
        <source>before:</source>
        <translation>antes:</translation>
    </message>
    <message>
        <source>after:</source>
        <translation>después:</translation>
    </message>
    <message>
        <source>Any Colour…</source>
        <translation>Otro color…</translation>
    </message>
    <message>
        <source>Pen Colour</source>
        <translation>Color del lápiz</translation>
    </message>
    <message>
        <source>No pictures to draw on yet: File &gt; New Drawing makes some.</source>
        <translation>Aún no hay imágenes para dibujar: Archivo &gt; Nuevo dibujo crea algunas.</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
</context>
<context>
    <name>DrumViewer</name>
    <message>
        <source>View of the drum</source>
        <translation>Vista del tambor</translation>
    </message>
    <message>
        <source>%1 pictures a second at %2 turns a second</source>
        <translation>%1 imágenes por segundo a %2 vueltas por segundo</translation>
    </message>
    <message>
        <source>; figures drawn wider look as drawn through the slits</source>
        <translation>; las figuras dibujadas más anchas se ven como son a través de las ranuras</translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation>; por las ranuras las figuras se ven al %1 % de su ancho</translation>
    </message>
    <message>
        <source>; the mirrors show the middle %1 % of each picture</source>
        <translation>; los espejos muestran el %1 % central de cada imagen</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>; la vista muestra 1 de cada %1 vistazos</translation>
    </message>
    <message>
        <source>Once there is a zoetrope or praxinoscope, it plays here as the eye sees it.</source>
        <translation>Cuando haya un zoótropo o un praxinoscopio, aquí se verá como lo ve el ojo.</translation>
    </message>
    <message>
        <source>This drum cannot be made: see why under the view.</source>
        <translation>Este tambor no se puede hacer: mira el motivo debajo de la vista.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>%1 frames, kept %2 evenly</source>
        <translation>%1 fotogramas, se conservan %2 repartidos</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>fotograma</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>fotogramas</translation>
    </message>
    <message>
        <source>A blank disc of %1: print it, draw on it, then open its scan</source>
        <translation>Un disco en blanco de %1: imprímelo, dibuja en él y luego abre su escaneo</translation>
    </message>
    <message>
        <source>A drawing of %1 of %2 x %3 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation>Un dibujo de %1 de %2 x %3 píxeles: dibuja en el lienzo; «.» y «,» pasan a la imagen siguiente y a la anterior</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>Open a Scan or Photo of a Disc</source>
        <translation>Abrir un escaneo o una foto de un disco</translation>
    </message>
    <message>
        <source>Scans and photos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</source>
        <translation>Escaneos y fotos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</translation>
    </message>
    <message>
        <source>Opened as a picture: %1</source>
        <translation>Abierto como imagen: %1</translation>
    </message>
    <message>
        <source>Open a Design or Frames</source>
        <translation>Abrir un diseño o fotogramas</translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2);;Designs (*.tessaline);;Pictures (%1);;Videos (%2)</source>
        <translation>Diseños, imágenes y vídeos (*.tessaline %1 %2);;Diseños (*.tessaline);;Imágenes (%1);;Vídeos (%2)</translation>
    </message>
    <message>
        <source>Open a Folder of Numbered Pictures</source>
        <translation>Abrir una carpeta de imágenes numeradas</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Designs (*.tessaline)</source>
        <translation>Diseños (*.tessaline)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>Exportado: %1</translation>
    </message>
    <message>
        <source>Exported the view as %1</source>
        <translation>Vista exportada como %1</translation>
    </message>
    <message>
        <source>Exported the camera film as %1</source>
        <translation>Filmación de la cámara exportada como %1</translation>
    </message>
    <message>
        <source>Export Strips</source>
        <translation>Exportar tiras</translation>
    </message>
    <message>
        <source>PDF, pieces at 100 % (*.pdf);;SVG for cutters, the strips whole (*.svg)</source>
        <translation>PDF, piezas al 100 % (*.pdf);;SVG para cortadoras, tiras enteras (*.svg)</translation>
    </message>
    <message>
        <source>Export Disc</source>
        <translation>Exportar disco</translation>
    </message>
    <message>
        <source>PDF, pages at 100 % (*.pdf);;SVG for cutters (*.svg);;PNG at 300 dpi (*.png)</source>
        <translation>PDF, páginas al 100 % (*.pdf);;SVG para cortadoras (*.svg);;PNG a 300 dpi (*.png)</translation>
    </message>
    <message>
        <source>Export Camera Film</source>
        <translation>Exportar filmación de la cámara</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>Export Pictures</source>
        <translation>Exportar imágenes</translation>
    </message>
    <message>
        <source>Exported the pictures as %1</source>
        <translation>Imágenes exportadas como %1</translation>
    </message>
    <message>
        <source>Export View</source>
        <translation>Exportar vista</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them?</source>
        <translation>El diseño tiene cambios sin guardar. ¿Quieres guardarlos?</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>There was not enough memory for the last step; it was not done.</source>
        <translation>No hubo memoria suficiente para el último paso; no se hizo.</translation>
    </message>
    <message>
        <source>An unknown error stopped the last step.</source>
        <translation>Un error desconocido detuvo el último paso.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>In the mirror</source>
        <translation>En el espejo</translation>
    </message>
    <message>
        <source>In the drum</source>
        <translation>En el tambor</translation>
    </message>
    <message>
        <source>On a turntable</source>
        <translation>En tocadiscos</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Disc and View</source>
        <translation>Disco y vista</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Tramo</translation>
    </message>
    <message>
        <source>Pause the View</source>
        <translation>Pausar la vista</translation>
    </message>
    <message>
        <source>Play the View</source>
        <translation>Reproducir la vista</translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation>Este %1 no se puede hacer: %2</translation>
    </message>
    <message>
        <source>Disc of %1 rings</source>
        <translation>Disco de %1 anillos</translation>
    </message>
    <message>
        <source>%1: %2 on a %3 mm drum</source>
        <translation>%1: %2 en un tambor de %3 mm</translation>
    </message>
    <message>
        <source>Zoetrope</source>
        <translation>Zoótropo</translation>
    </message>
    <message>
        <source>Praxinoscope</source>
        <translation>Praxinoscopio</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
        <translation>No se puede abrir el manual</translation>
    </message>
    <message>
        <source>The manual is in none of: %1.</source>
        <translation>El manual no está en ninguno de estos sitios: %1.</translation>
    </message>
    <message>
        <source>No program here opens %1.</source>
        <translation>Ningún programa de este equipo abre %1.</translation>
    </message>
</context>
<context>
    <name>PictureStrip</name>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Move the picture one place earlier</source>
        <translation>Mover la imagen un lugar antes</translation>
    </message>
    <message>
        <source>Move the picture one place later</source>
        <translation>Mover la imagen un lugar después</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automático</translation>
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
        <translation>Primer fotograma:</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Último fotograma:</translation>
    </message>
    <message>
        <source>First frame</source>
        <translation>Primer fotograma</translation>
    </message>
    <message>
        <source>Last frame</source>
        <translation>Último fotograma</translation>
    </message>
    <message>
        <source>Frames %1 to %2 of %3 make the disc</source>
        <translation>Los fotogramas %1 a %2 de %3 forman el disco</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Fotograma %1</translation>
    </message>
    <message>
        <source>Frame %1, the kept frame nearest %2</source>
        <translation>Fotograma %1, el conservado más cercano al %2</translation>
    </message>
</context>
<context>
    <name>RingSettings</name>
    <message>
        <source>Rings at the rim</source>
        <translation>Anillos en el borde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>50 Hz mains light</source>
        <translation>Luz de red de 50 Hz</translation>
    </message>
    <message>
        <source>60 Hz mains light</source>
        <translation>Luz de red de 60 Hz</translation>
    </message>
    <message>
        <source>S&amp;ync ring, one mark per picture</source>
        <translation>Anillo de sincroni&amp;zación, una marca por imagen</translation>
    </message>
    <message>
        <source>Strobe r&amp;ing:</source>
        <translation>Anillo estro&amp;boscópico:</translation>
    </message>
    <message>
        <source>Mark&apos;s si&amp;ze:</source>
        <translation>Tama&amp;ño de la marca:</translation>
    </message>
    <message>
        <source>Mar&amp;k&apos;s phase:</source>
        <translation>Fase de la &amp;marca:</translation>
    </message>
    <message>
        <source>Strobe ring</source>
        <translation>Anillo estroboscópico</translation>
    </message>
    <message>
        <source>Sync ring</source>
        <translation>Anillo de sincronización</translation>
    </message>
    <message>
        <source>Sync mark&apos;s share</source>
        <translation>Tamaño de la marca de sincronización</translation>
    </message>
    <message>
        <source>Sync mark&apos;s phase</source>
        <translation>Fase de la marca de sincronización</translation>
    </message>
    <message>
        <source>%1 bars at %2 rpm</source>
        <translation>%1 barras a %2 rpm</translation>
    </message>
</context>
<context>
    <name>RingsList</name>
    <message>
        <source>Rings of pictures</source>
        <translation>Anillos de imágenes</translation>
    </message>
    <message>
        <source>The ring to change</source>
        <translation>El anillo que cambiar</translation>
    </message>
    <message>
        <source>Add Ring…</source>
        <translation>Añadir anillo…</translation>
    </message>
    <message>
        <source>Another animation as a ring inside the others</source>
        <translation>Otra animación como anillo dentro de los demás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Hacia fuera</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Hacia dentro</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>Ring:</source>
        <translation>Anillo:</translation>
    </message>
    <message>
        <source>Ring&apos;s frames:</source>
        <translation>Fotogramas del anillo:</translation>
    </message>
    <message>
        <source>Pictures&apos; height:</source>
        <translation>Altura de las imágenes:</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>fotograma</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>fotogramas</translation>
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
        <translation>1, el del propio diseño (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add a Ring of Pictures</source>
        <translation>Añadir un anillo de imágenes</translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2)</source>
        <translation>Diseños, imágenes y vídeos (*.tessaline %1 %2)</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>in place</source>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>walks forward</source>
        <translation>avanza</translation>
    </message>
    <message>
        <source>walks backward</source>
        <translation>retrocede</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>Slits: the figure&apos;s motion</source>
        <translation>Ranuras: el movimiento de la figura</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>&amp;Mirror pictures</source>
        <translation>&amp;Imágenes en espejo</translation>
    </message>
    <message>
        <source>Frame &amp;numbers</source>
        <translation>&amp;Números de fotograma</translation>
    </message>
    <message>
        <source>&amp;Guide web</source>
        <translation>Red de &amp;guías</translation>
    </message>
    <message>
        <source>Open an animation, pictures or a design (File ▸ Open, Ctrl+O), or drop them on the window; the disc&apos;s settings then show here.</source>
        <translation>Abre una animación, imágenes o un diseño (Archivo ▸ Abrir, Ctrl+O), o suéltalos en la ventana; aquí aparecerán los ajustes del disco.</translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation>&amp;Diámetro:</translation>
    </message>
    <message>
        <source>&amp;Slits:</source>
        <translation>&amp;Ranuras:</translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation>Anc&amp;ho de ranura:</translation>
    </message>
    <message>
        <source>Slit &amp;length:</source>
        <translation>&amp;Largo de ranura:</translation>
    </message>
    <message>
        <source>H&amp;ole:</source>
        <translation>Agujer&amp;o:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>&amp;Fotogramas:</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Frame count</source>
        <translation>Número de fotogramas</translation>
    </message>
    <message>
        <source>Slits</source>
        <translation>Ranuras</translation>
    </message>
    <message>
        <source>Slit width</source>
        <translation>Ancho de ranura</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Largo de ranura</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Agujero</translation>
    </message>
    <message>
        <source>Mirror pictures</source>
        <translation>Imágenes en espejo</translation>
    </message>
    <message>
        <source>Frame numbers</source>
        <translation>Números de fotograma</translation>
    </message>
    <message>
        <source>Guide web</source>
        <translation>Red de guías</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Un disco tiene de 1 a %1 ranuras.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Object and Timing</source>
        <translation>Objeto y velocidad</translation>
    </message>
    <message>
        <source>Turntable and Camera</source>
        <translation>Tocadiscos y cámara</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Anillos</translation>
    </message>
    <message>
        <source>Part of the Animation</source>
        <translation>Parte de la animación</translation>
    </message>
</context>
<context>
    <name>SlitViewer</name>
    <message>
        <source>View through the slits</source>
        <translation>Vista a través de las ranuras</translation>
    </message>
    <message>
        <source>No slits: a camera or a strobe light does their work</source>
        <translation>Sin ranuras: una cámara o una luz estroboscópica hace su trabajo</translation>
    </message>
    <message>
        <source>%1 pictures a second</source>
        <translation>%1 imágenes por segundo</translation>
    </message>
    <message>
        <source>; the figure walks %1 round the disc in %2 s</source>
        <translation>; la figura da la vuelta al disco %1 en %2 s</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>hacia delante</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>hacia atrás</translation>
    </message>
    <message>
        <source>; the figure moves in place</source>
        <translation>; la figura se mueve en su sitio</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>; la vista muestra 1 de cada %1 vistazos</translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as the eye sees it through the slits.</source>
        <translation>Cuando haya un disco, aquí se verá como lo ve el ojo a través de las ranuras.</translation>
    </message>
    <message>
        <source>This disc has no slits: see it filmed on a turntable.</source>
        <translation>Este disco no tiene ranuras: míralo filmado en un tocadiscos.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Open an Animation, Pictures or a Video…</source>
        <translation>Abrir una animación, imágenes o un vídeo…</translation>
    </message>
    <message>
        <source>A GIF, WebP, APNG, a video, pictures or a design file (Ctrl+O); or drop them here</source>
        <translation>Un GIF, WebP, APNG, un vídeo, imágenes o un archivo de diseño (Ctrl+O); o suéltalos aquí</translation>
    </message>
    <message>
        <source>New Blank Disc</source>
        <translation>Nuevo disco en blanco</translation>
    </message>
    <message>
        <source>A disc of empty boxes to print, draw in and scan back</source>
        <translation>Un disco de casillas vacías para imprimir, dibujar y volver a escanear</translation>
    </message>
    <message>
        <source>Open Scan…</source>
        <translation>Abrir escaneo…</translation>
    </message>
    <message>
        <source>A scan or photo of a disc page drawn on</source>
        <translation>Un escaneo o una foto de una página de disco ya dibujada</translation>
    </message>
    <message>
        <source>Start a disc, a zoetrope or a praxinoscope</source>
        <translation>Empieza un disco, un zoótropo o un praxinoscopio</translation>
    </message>
    <message>
        <source>Opened lately</source>
        <translation>Abiertos hace poco</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>TimingHelper</name>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>slits</source>
        <translation>ranuras</translation>
    </message>
    <message>
        <source>pictures a second</source>
        <translation>imágenes por segundo</translation>
    </message>
    <message>
        <source>turns a second</source>
        <translation>vueltas por segundo</translation>
    </message>
    <message>
        <source>Record player…</source>
        <translation>Tocadiscos…</translation>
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
        <translation>Cámara…</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>&amp;Use this slit count</source>
        <translation>&amp;Usar estas ranuras</translation>
    </message>
    <message>
        <source>Puts these slits and turns a second on the disc, as one step</source>
        <translation>Pone estas ranuras y vueltas por segundo en el disco, en un solo paso</translation>
    </message>
    <message>
        <source>&amp;Use this speed</source>
        <translation>&amp;Usar esta velocidad</translation>
    </message>
    <message>
        <source>Puts these turns a second on the drum</source>
        <translation>Pone estas vueltas por segundo en el tambor</translation>
    </message>
    <message>
        <source>Camera presets</source>
        <translation>Preajustes de cámara</translation>
    </message>
    <message>
        <source>Play at the animation&apos;s own speed</source>
        <translation>Reproducir a la velocidad de la animación</translation>
    </message>
    <message>
        <source>Works out the turns a second that play the animation as fast as its frame delays say</source>
        <translation>Calcula las vueltas por segundo que reproducen la animación a la velocidad que marcan sus fotogramas</translation>
    </message>
    <message>
        <source>Sol&amp;ve for:</source>
        <translation>¿&amp;Qué calcular?</translation>
    </message>
    <message>
        <source>&amp;Turns a second:</source>
        <translation>&amp;Vueltas por segundo:</translation>
    </message>
    <message>
        <source>&amp;Pictures a second:</source>
        <translation>Imágenes &amp;por segundo:</translation>
    </message>
    <message>
        <source>Slits:</source>
        <translation>Ranuras:</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Preajustes:</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactamente %1</translation>
    </message>
    <message>
        <source>Plays at the animation&apos;s own speed.</source>
        <translation>Se reproduce a la velocidad de la animación.</translation>
    </message>
    <message>
        <source>Plays at %1 x the animation&apos;s own speed.</source>
        <translation>Se reproduce a %1 x la velocidad de la animación.</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Un disco tiene de 1 a %1 ranuras.</translation>
    </message>
    <message>
        <source>%1 at %2 turns a second</source>
        <translation>%1 a %2 vueltas por segundo</translation>
    </message>
    <message>
        <source>slit</source>
        <translation>ranura</translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation>%1 vueltas por segundo</translation>
    </message>
    <message>
        <source>The animation&apos;s own speed needs %1 turns a second; a disc turns %2 to %3.</source>
        <translation>La velocidad de la animación necesita %1 vueltas por segundo; un disco gira de %2 a %3.</translation>
    </message>
    <message>
        <source>No slits: %1 pictures a turn at %2 rpm, filmed at %3 fps.</source>
        <translation>Sin ranuras: %1 imágenes por vuelta a %2 rpm, filmado a %3 fps.</translation>
    </message>
    <message>
        <source>The disc turns less than half a picture a frame: the figure does not animate.</source>
        <translation>El disco gira menos de media imagen por fotograma: la figura no se anima.</translation>
    </message>
    <message>
        <source>The figure moves on %1 a frame and stands in place.</source>
        <translation>La figura avanza %1 por fotograma y se queda en su sitio.</translation>
    </message>
    <message>
        <source>The figure moves on %1 a frame and drifts %2 degrees a frame, round once every %3 s.</source>
        <translation>La figura avanza %1 por fotograma y se desplaza %2 grados por fotograma: una vuelta cada %3 s.</translation>
    </message>
    <message>
        <source>The figures below try slits instead.</source>
        <translation>Los valores de abajo prueban con ranuras en su lugar.</translation>
    </message>
</context>
<context>
    <name>ToySection</name>
    <message>
        <source>Phenakistiscope disc</source>
        <translation>Disco de fenaquistiscopio</translation>
    </message>
    <message>
        <source>Zoetrope strips</source>
        <translation>Tiras de zoótropo</translation>
    </message>
    <message>
        <source>Praxinoscope strips</source>
        <translation>Tiras de praxinoscopio</translation>
    </message>
    <message>
        <source>&amp;Make pictures wider for the slits</source>
        <translation>Ensanchar las &amp;imágenes para las ranuras</translation>
    </message>
    <message>
        <source>Ob&amp;ject:</source>
        <translation>Ob&amp;jeto:</translation>
    </message>
    <message>
        <source>Drum&apos;s &amp;diameter:</source>
        <translation>&amp;Diámetro del tambor:</translation>
    </message>
    <message>
        <source>Wall, base t&amp;o top:</source>
        <translation>Alt&amp;o de la pared:</translation>
    </message>
    <message>
        <source>Slits, &amp;length down:</source>
        <translation>&amp;Largo de las ranuras:</translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation>Anc&amp;ho de ranura:</translation>
    </message>
    <message>
        <source>What to make of the frames: a disc, or the strips for a drum</source>
        <translation>Qué hacer con los fotogramas: un disco o las tiras de un tambor</translation>
    </message>
    <message>
        <source>The drum&apos;s inside diameter; the pictures&apos; strip is π times as long</source>
        <translation>El diámetro interior del tambor; la tira de imágenes mide π veces más</translation>
    </message>
    <message>
        <source>How far the slits reach down from the wall&apos;s top; the pictures take the rest</source>
        <translation>Hasta dónde bajan las ranuras desde el borde de la pared; las imágenes ocupan el resto</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Juguete</translation>
    </message>
    <message>
        <source>Drum&apos;s diameter</source>
        <translation>Diámetro del tambor</translation>
    </message>
    <message>
        <source>Drum&apos;s wall</source>
        <translation>Pared del tambor</translation>
    </message>
    <message>
        <source>Drum&apos;s slits</source>
        <translation>Ranuras del tambor</translation>
    </message>
    <message>
        <source>Drum&apos;s slit width</source>
        <translation>Ancho de ranura del tambor</translation>
    </message>
    <message>
        <source>Wider pictures</source>
        <translation>Imágenes más anchas</translation>
    </message>
    <message>
        <source>Pictures&apos; strip %1 long and a %2 glue tab; pictures %3 wide, %4 tall</source>
        <translation>Tira de imágenes de %1 y pestaña de pegado de %2; imágenes de %3 de ancho y %4 de alto</translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation>; por las ranuras las figuras se ven al %1 % de su ancho</translation>
    </message>
    <message>
        <source>; %1 mirrors %2 wide</source>
        <translation>; %1 espejos de %2 de ancho</translation>
    </message>
</context>
<context>
    <name>TrimBar</name>
    <message>
        <source>Apply Trim</source>
        <translation>Aplicar tramo</translation>
    </message>
    <message>
        <source>Find Loop</source>
        <translation>Buscar bucle</translation>
    </message>
    <message>
        <source>No crop</source>
        <translation>Sin recorte</translation>
    </message>
    <message>
        <source>Centre square</source>
        <translation>Cuadrado central</translation>
    </message>
    <message>
        <source>Round what moves</source>
        <translation>Alrededor de lo que se mueve</translation>
    </message>
    <message>
        <source>Rectangle…</source>
        <translation>Rectángulo…</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>The part of the clip&apos;s picture the disc&apos;s frames keep</source>
        <translation>La parte de la imagen del vídeo que conservan los fotogramas del disco</translation>
    </message>
    <message>
        <source>Takes the disc&apos;s frames from the clip between the handles (Enter on a handle)</source>
        <translation>Toma los fotogramas del disco del vídeo entre los tiradores (Intro en un tirador)</translation>
    </message>
    <message>
        <source>Keeps the cycle between the handles whose motion carries on over its join most smoothly</source>
        <translation>Conserva el ciclo entre los tiradores cuyo movimiento sigue con más suavidad sobre la unión</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Other loops found</source>
        <translation>Otros bucles encontrados</translation>
    </message>
    <message>
        <source>The next best loops Find Loop found: take one of them instead</source>
        <translation>Los siguientes mejores bucles que halló Buscar bucle: elige uno de ellos</translation>
    </message>
    <message>
        <source>Trim: %1</source>
        <translation>Tramo: %1</translation>
    </message>
    <message>
        <source>Trim: %1, not applied</source>
        <translation>Tramo: %1, sin aplicar</translation>
    </message>
    <message>
        <source>Not cropped</source>
        <translation>Sin recortar</translation>
    </message>
</context>
<context>
    <name>TrimStrip</name>
    <message>
        <source>Start of the trim</source>
        <translation>Inicio del tramo</translation>
    </message>
    <message>
        <source>End of the trim</source>
        <translation>Fin del tramo</translation>
    </message>
</context>
<context>
    <name>TurntableSection</name>
    <message>
        <source>Turntable</source>
        <translation>Tocadiscos</translation>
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
        <translation> por segundo</translation>
    </message>
    <message>
        <source>1/%1 s</source>
        <translation>1/%1 s</translation>
    </message>
    <message>
        <source>Make a turnta&amp;ble disc</source>
        <translation>Hacer un di&amp;sco de tocadiscos</translation>
    </message>
    <message>
        <source>No slits, a 7.24 mm spindle hole, this many pictures, this speed and camera: one step</source>
        <translation>Sin ranuras, un agujero de eje de 7,24 mm, estas imágenes, esta velocidad y esta cámara: un solo paso</translation>
    </message>
    <message>
        <source>&amp;Record speed:</source>
        <translation>Velocidad del &amp;tocadiscos:</translation>
    </message>
    <message>
        <source>&amp;Camera or strobe:</source>
        <translation>&amp;Cámara o estroboscopio:</translation>
    </message>
    <message>
        <source>E&amp;xposure:</source>
        <translation>E&amp;xposición:</translation>
    </message>
    <message>
        <source>%1 pictures: the figure animates in place</source>
        <translation>%1 imágenes: la figura se anima en su sitio</translation>
    </message>
    <message>
        <source>%1 pictures (exactly %2): the figure walks round once every %3 s</source>
        <translation>%1 imágenes (exactamente %2): la figura da una vuelta cada %3 s</translation>
    </message>
    <message>
        <source>Turntable Disc</source>
        <translation>Disco de tocadiscos</translation>
    </message>
</context>
<context>
    <name>VideoCut</name>
    <message>
        <source>%1 to %2 (%3 s)</source>
        <translation>%1 a %2 (%3 s)</translation>
    </message>
</context>
</TS>
