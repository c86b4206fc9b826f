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
    <name>BoxPlaces</name>
    <message>
        <source>box %1</source>
        <translation>la casilla %1</translation>
    </message>
    <message>
        <source>box %1 of ring %2</source>
        <translation>la casilla %1 del anillo %2</translation>
    </message>
</context>
<context>
    <name>CameraExport</name>
    <message>
        <source>Cannot export</source>
        <translation>No se puede exportar</translation>
    </message>
    <message>
        <source>A %1 is not filmed on a turntable: choose a disc under Object, or export the drum&apos;s view.</source>
        <translation>Un %1 no se filma en un tocadiscos: elige un disco en Objeto o exporta la vista del tambor.</translation>
    </message>
    <message>
        <source>This disc cannot be made: %1</source>
        <translation>Este disco no se puede hacer: %1</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Exportando %1…</translation>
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
    <name>DecoderBudget</name>
    <message>
        <source>%1 x %2 pixels is too large for a progressive JPEG, which is decoded whole (it would take %3 MB; at most %4 MB).</source>
        <translation>%1 x %2 píxeles es demasiado para un JPEG progresivo, que se decodifica entero (ocuparía %3 MB; como máximo %4 MB).</translation>
    </message>
    <message>
        <source>the file is cut short.</source>
        <translation>el archivo está incompleto.</translation>
    </message>
    <message>
        <source>the TIFF file is damaged (%1).</source>
        <translation>el archivo TIFF está dañado (%1).</translation>
    </message>
    <message>
        <source>the TIFF file&apos;s strips or tiles are too large (%1 MB each; at most %2 MB).</source>
        <translation>las tiras o mosaicos del archivo TIFF son demasiado grandes (%1 MB cada uno; como máximo %2 MB).</translation>
    </message>
    <message>
        <source>the PDF file holds a picture of %1 x %2 pixels, too large to draw (at most %3 million pixels).</source>
        <translation>el archivo PDF contiene una imagen de %1 x %2 píxeles, demasiado grande para dibujarla (como máximo %3 millones de píxeles).</translation>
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
    <name>DesignFiles</name>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: leave out the registration marks, or give fewer rings.</source>
        <translation>el código de ajustes alrededor del disco no tiene sitio para los números y lugares de %1 anillos: quita las marcas de registro o usa menos anillos.</translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation>Este %1 no se puede hacer: %2</translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation>No se puede exportar</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: a %2&apos;s strips are written as .pdf or .svg.</source>
        <translation>No se puede exportar «%1»: las tiras de un %2 se escriben como .pdf o .svg.</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: %2.</source>
        <translation>No se puede exportar «%1»: %2.</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Exportando %1…</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: name a .pdf, .svg or .png file.</source>
        <translation>No se puede exportar «%1»: indica un archivo .pdf, .svg o .png.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n picture(s)…</source>
        <translation>
            <numerusform>Leyendo %n imagen…</numerusform>
            <numerusform>Leyendo %n imágenes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Reading the scan %1…</source>
        <translation>Leyendo el escaneo %1…</translation>
    </message>
    <message>
        <source>Cannot open the scan</source>
        <translation>No se puede abrir el escaneo</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n imagen de %1; las marcas encajan con %2 mm de margen</numerusform>
            <numerusform>%n imágenes de %1; las marcas encajan con %2 mm de margen</numerusform>
        </translation>
    </message>
    <message>
        <source>; the first of %1 discs in it, from the left (tessaline-render --scan writes each)</source>
        <translation>; el primero de sus %1 discos, desde la izquierda (tessaline-render --scan los escribe todos)</translation>
    </message>
    <message numerus="yes">
        <source>; %n disc(s) could not be read</source>
        <translation>
            <numerusform>; no se pudo leer %n disco</numerusform>
            <numerusform>; no se pudieron leer %n discos</numerusform>
        </translation>
    </message>
    <message>
        <source>; page 1 of %1 (tessaline-render --scan writes every page)</source>
        <translation>; página 1 de %1 (tessaline-render --scan escribe todas las páginas)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>The strips cannot be printed on this paper: %1.</source>
        <translation>Las tiras no se pueden imprimir en este papel: %1.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the job.</source>
        <translation>La impresora «%1» no pudo empezar el trabajo.</translation>
    </message>
    <message>
        <source>The job for &quot;%1&quot; could not be finished.</source>
        <translation>El trabajo para «%1» no se pudo terminar.</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>No se puede imprimir</translation>
    </message>
    <message>
        <source>Scanning Back</source>
        <translation>Volver a escanear</translation>
    </message>
    <message>
        <source>Print &amp;registration marks, so that the drawn or coloured disc can be scanned back</source>
        <translation>Imprimir marcas de &amp;registro, para poder escanear el disco dibujado o coloreado</translation>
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
        <source>Phenakistiscope disc</source>
        <translation>Disco de fenaquistiscopio</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Vista previa de impresión: %1</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: the design has no pictures.</source>
        <translation>No se puede exportar «%1»: el diseño no tiene imágenes.</translation>
    </message>
    <message>
        <source>Printed %1 into %2</source>
        <translation>Impreso %1 en el archivo %2</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>Impreso %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of a strip blank from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n imagen de una tira en blanco de %1; las marcas encajan con %2 mm de margen</numerusform>
            <numerusform>%n imágenes de una tira en blanco de %1; las marcas encajan con %2 mm de margen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignGate</name>
    <message>
        <source>Pictures are 1:%1 to %1:1 (width to height), not %2:1.</source>
        <translation>Las imágenes son de 1:%1 a %1:1 (ancho por alto), no %2:1.</translation>
    </message>
</context>
<context>
    <name>DiscChecks</name>
    <message>
        <source>%1 Give --slits %2 or fewer, or narrower (--slit-width) or shorter (--slit-length) slits.</source>
        <translation>%1 Usa --slits %2 o menos, o ranuras más estrechas (--slit-width) o más cortas (--slit-length).</translation>
    </message>
    <message>
        <source>%1 Keep fewer frames with --frames %2 (or fewer) or --range, or give narrower (--slit-width) or shorter (--slit-length) slits.</source>
        <translation>%1 Conserva menos fotogramas con --frames %2 (o menos) o --range, o usa ranuras más estrechas (--slit-width) o más cortas (--slit-length).</translation>
    </message>
    <message>
        <source>a %1 mm disc with registration marks does not fit on one A3 page, and a scan needs the page whole: give a smaller --diameter</source>
        <translation>un disco de %1 mm con marcas de registro no cabe en una página A3, y un escaneo necesita la página entera: usa un --diameter más pequeño</translation>
    </message>
    <message>
        <source>a %1 mm disc with registration marks does not fit on one %2 page, and a scan needs the page whole: give --paper a3 or a smaller --diameter</source>
        <translation>un disco de %1 mm con marcas de registro no cabe en una página %2, y un escaneo necesita la página entera: usa --paper a3 o un --diameter más pequeño</translation>
    </message>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: give fewer rings</source>
        <translation>el código de ajustes alrededor del disco no tiene sitio para los números y lugares de %1 anillos: usa menos anillos</translation>
    </message>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: give fewer rings, or leave out --marks</source>
        <translation>el código de ajustes alrededor del disco no tiene sitio para los números y lugares de %1 anillos: usa menos anillos o quita --marks</translation>
    </message>
    <message>
        <source>a %1 mm disc at %2 dpi is more than %3 pixels: lower --dpi</source>
        <translation>un disco de %1 mm a %2 dpi tiene más de %3 píxeles: baja --dpi</translation>
    </message>
    <message>
        <source>%1: the disc would overwrite an input; give another -o</source>
        <translation>%1: el disco sobrescribiría una entrada; usa otro -o</translation>
    </message>
    <message>
        <source>%1: the view would overwrite an input; give --view another name</source>
        <translation>%1: la vista sobrescribiría una entrada; da otro nombre a --view</translation>
    </message>
    <message>
        <source>%1: the view and the disc cannot be the same file</source>
        <translation>%1: la vista y el disco no pueden ser el mismo archivo</translation>
    </message>
</context>
<context>
    <name>DiscDesign</name>
    <message>
        <source>1 turn a second</source>
        <translation>1 vuelta por segundo</translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation>%1 vueltas por segundo</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>walks forward at %1 (once round in %2 s)</source>
        <translation>avanza a %1 (una vuelta en %2 s)</translation>
    </message>
    <message>
        <source>walks back at %1 (once round in %2 s)</source>
        <translation>retrocede a %1 (una vuelta en %2 s)</translation>
    </message>
</context>
<context>
    <name>DiscFile</name>
    <message>
        <source>&quot;%1&quot; is missing from the design file.</source>
        <translation>falta «%1» en el archivo de diseño.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large.</source>
        <translation>«%1» es demasiado grande.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2).</source>
        <translation>«%1» no se puede desempaquetar (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged.</source>
        <translation>«%1» está dañado.</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is not a PNG picture of at most %2 pixels a side.</source>
        <translation>el fotograma «%1» no es una imagen PNG de %2 píxeles de lado como máximo.</translation>
    </message>
    <message>
        <source>the design is damaged (design.json holds no object).</source>
        <translation>el diseño está dañado (design.json no contiene ningún objeto).</translation>
    </message>
    <message>
        <source>the design is damaged (%1).</source>
        <translation>el diseño está dañado (%1).</translation>
    </message>
    <message>
        <source>not a Tessaline design file.</source>
        <translation>no es un archivo de diseño de Tessaline.</translation>
    </message>
    <message>
        <source>the design&apos;s version is damaged.</source>
        <translation>la versión del diseño está dañada.</translation>
    </message>
    <message>
        <source>made by a newer Tessaline (design version %1; this one reads up to %2).</source>
        <translation>hecho con un Tessaline más nuevo (versión de diseño %1; este lee hasta la %2).</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;discFrames&quot; must be a whole number from %1 to %2.</source>
        <translation>el diseño está dañado: «discFrames» tiene que ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>the design must list 1 to %1 frames.</source>
        <translation>el diseño tiene que listar de 1 a %1 fotogramas.</translation>
    </message>
    <message>
        <source>the design&apos;s list of frames is damaged.</source>
        <translation>la lista de fotogramas del diseño está dañada.</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is listed twice.</source>
        <translation>el fotograma «%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>the design is damaged: a ring&apos;s &quot;%1&quot; must be 0 to %2 mm.</source>
        <translation>el diseño está dañado: «%1» de un anillo tiene que ser de 0 a %2 mm.</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;ringSize&quot; holds no object.</source>
        <translation>el diseño está dañado: «ringSize» no contiene ningún objeto.</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;rings&quot; must list at most %1 rings inside the first.</source>
        <translation>el diseño está dañado: «rings» tiene que listar como máximo %1 anillos dentro del primero.</translation>
    </message>
    <message>
        <source>the design is damaged: a ring holds no object.</source>
        <translation>el diseño está dañado: un anillo no contiene ningún objeto.</translation>
    </message>
    <message>
        <source>The design could not be packed: %1</source>
        <translation>No se pudo empaquetar el diseño: %1</translation>
    </message>
    <message>
        <source>The design could not be packed.</source>
        <translation>No se pudo empaquetar el diseño.</translation>
    </message>
    <message>
        <source>the design file is damaged or cut short (%1).</source>
        <translation>el archivo de diseño está dañado o incompleto (%1).</translation>
    </message>
    <message>
        <source>not a Tessaline design file (%1).</source>
        <translation>no es un archivo de diseño de Tessaline (%1).</translation>
    </message>
    <message>
        <source>the design is damaged: %1</source>
        <translation>el diseño está dañado: %1</translation>
    </message>
    <message>
        <source>there is not enough memory to decode its frames.</source>
        <translation>no hay memoria suficiente para decodificar sus fotogramas.</translation>
    </message>
    <message>
        <source>too large for a design file.</source>
        <translation>demasiado grande para un archivo de diseño.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
</context>
<context>
    <name>DiscOptionKinds</name>
    <message>
        <source>%1 %2: give a length from %3 mm to %4 mm, such as %5, %6 or %7</source>
        <translation>%1 %2: indica una longitud de %3 mm a %4 mm, como %5, %6 o %7</translation>
    </message>
    <message>
        <source>%1 %2: give a length above %3 mm to %4 mm, such as %5, %6 or %7</source>
        <translation>%1 %2: indica una longitud de más de %3 mm hasta %4 mm, como %5, %6 o %7</translation>
    </message>
    <message>
        <source>--range %1: give the first and last frame to keep, counted from 1, such as 1-24</source>
        <translation>--range %1: indica el primer y el último fotograma que conservar, contando desde 1, como 1-24</translation>
    </message>
    <message>
        <source>%1 %2: give a time in the video as seconds or minutes:seconds, such as 2.5 or 1:02.30</source>
        <translation>%1 %2: indica un momento del vídeo en segundos o minutos:segundos, como 2.5 o 1:02.30</translation>
    </message>
    <message>
        <source>%1 %2: give a length above 0 mm to %3 mm, such as 60mm or 6cm</source>
        <translation>%1 %2: indica una longitud de más de 0 mm hasta %3 mm, como 60mm o 6cm</translation>
    </message>
    <message>
        <source>--drift %1: give a whole number of pictures, such as 1 or -1</source>
        <translation>--drift %1: indica un número entero de imágenes, como 1 o -1</translation>
    </message>
</context>
<context>
    <name>DiscOptions</name>
    <message>
        <source>--crop %1: give auto, center, or a rectangle WIDTHxHEIGHT+X+Y of at least one pixel, such as 720x720+280+0</source>
        <translation>--crop %1: indica auto, center o un rectángulo ANCHOxALTO+X+Y de al menos un píxel, como 720x720+280+0</translation>
    </message>
    <message>
        <source>--rps %1: give turns per second from %2 to %3, such as 1.5</source>
        <translation>--rps %1: indica vueltas por segundo de %2 a %3, como 1.5</translation>
    </message>
    <message>
        <source>--view %1: name a .gif file</source>
        <translation>--view %1: indica un archivo .gif</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--size is for the template; give a disc&apos;s size with --diameter, such as --diameter 180mm</source>
        <translation>--size es para la plantilla; indica el tamaño de un disco con --diameter, como --diameter 180mm</translation>
    </message>
    <message>
        <source>--blank makes a disc to print and --scan reads one back: give one of them</source>
        <translation>--blank crea un disco para imprimir y --scan lo vuelve a leer: indica solo uno de los dos</translation>
    </message>
    <message>
        <source>--blank takes no inputs, but %1 was given</source>
        <translation>--blank no admite entradas, pero se indicó %1</translation>
    </message>
    <message>
        <source>--marks goes on a disc: give its animation or pictures, or --blank for a disc to draw on</source>
        <translation>--marks va en un disco: indica su animación o sus imágenes, o --blank para un disco en el que dibujar</translation>
    </message>
    <message>
        <source>--range is for animations, not for --blank</source>
        <translation>--range es para animaciones, no para --blank</translation>
    </message>
    <message>
        <source>--start and --end are for videos, not for %1</source>
        <translation>--start y --end son para vídeos, no para %1</translation>
    </message>
    <message>
        <source>--loop is for videos, not for %1</source>
        <translation>--loop es para vídeos, no para %1</translation>
    </message>
    <message>
        <source>--crop is for videos, not for %1</source>
        <translation>--crop es para vídeos, no para %1</translation>
    </message>
    <message>
        <source>--range counts frames and --start and --end count seconds: give one or the other</source>
        <translation>--range cuenta fotogramas y --start y --end cuentan segundos: indica uno u otro</translation>
    </message>
    <message>
        <source>--end must come after --start</source>
        <translation>--end tiene que ir después de --start</translation>
    </message>
</context>
<context>
    <name>DiscOutputName</name>
    <message>
        <source>--format %1: give pdf, svg, png or tessaline for a disc</source>
        <translation>--format %1: indica pdf, svg, png o tessaline para un disco</translation>
    </message>
    <message>
        <source>--output %1 names a .%2 file, but --format asks for %3</source>
        <translation>--output %1 indica un archivo .%2, pero --format pide %3</translation>
    </message>
    <message>
        <source>--output %1: name a .pdf, .svg, .png or .tessaline file, or give --format</source>
        <translation>--output %1: indica un archivo .pdf, .svg, .png o .tessaline, o usa --format</translation>
    </message>
</context>
<context>
    <name>DiscOutputs</name>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2.</translation>
    </message>
    <message>
        <source>The PNG could not be encoded: %1</source>
        <translation>No se pudo codificar el PNG: %1</translation>
    </message>
</context>
<context>
    <name>DiscProblem</name>
    <message>
        <source>The camera films %1 to %2 frames a second.</source>
        <translation>La cámara filma de %1 a %2 fotogramas por segundo.</translation>
    </message>
    <message>
        <source>The shutter is open 1/%1 s to %2 s.</source>
        <translation>El obturador se abre de 1/%1 s a %2 s.</translation>
    </message>
    <message>
        <source>The rolling shutter reads out in 0 to %1 ms.</source>
        <translation>El obturador de cortinilla lee en 0 a %1 ms.</translation>
    </message>
    <message>
        <source>A strobe ring is for mains light of 50 or 60 Hz.</source>
        <translation>Un anillo estroboscópico es para luz de red de 50 o 60 Hz.</translation>
    </message>
    <message>
        <source>A sync mark takes 0.1 % to 99.9 % of a picture&apos;s angle, at a phase of 0 to 100 %.</source>
        <translation>Una marca de sincronización ocupa del 0,1 % al 99,9 % del ángulo de una imagen, con una fase del 0 al 100 %.</translation>
    </message>
    <message>
        <source>The rings at the rim leave no room for pictures on a %1 mm disc with a %2 mm hole.</source>
        <translation>Los anillos del borde no dejan sitio para imágenes en un disco de %1 mm con un agujero de %2 mm.</translation>
    </message>
    <message>
        <source>At %1 rpm a %2 Hz strobe ring would need more than %3 bars.</source>
        <translation>A %1 rpm, un anillo estroboscópico de %2 Hz necesitaría más de %3 barras.</translation>
    </message>
    <message>
        <source>A disc has %1 to %2 frames, not %3.</source>
        <translation>Un disco tiene de %1 a %2 fotogramas, no %3.</translation>
    </message>
    <message>
        <source>The diameter must be %1 to %2 mm.</source>
        <translation>El diámetro tiene que ser de %1 a %2 mm.</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Un disco tiene de 1 a %1 ranuras.</translation>
    </message>
    <message>
        <source>Slit width, slit length and hole must be positive lengths in millimetres.</source>
        <translation>El ancho de ranura, el largo de ranura y el agujero tienen que ser longitudes positivas en milímetros.</translation>
    </message>
    <message>
        <source>The disc turns %1 to %2 times a second.</source>
        <translation>El disco gira de %1 a %2 veces por segundo.</translation>
    </message>
    <message>
        <source>Slits of %1 are wider than the disc allows.</source>
        <translation>Unas ranuras de %1 son más anchas de lo que permite el disco.</translation>
    </message>
    <message>
        <source>Slits of %1 are longer than the picture band allows: at most %2 on a %3 disc with a %4 hole.</source>
        <translation>Unas ranuras de %1 son más largas de lo que permite la banda de imágenes: como máximo %2 en un disco de %3 con un agujero de %4.</translation>
    </message>
    <message>
        <source>A hole of %1 is bigger than the picture band allows: at most %2 with slits of %3.</source>
        <translation>Un agujero de %1 es más grande de lo que permite la banda de imágenes: como máximo %2 con ranuras de %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s) of %1 overlap: their inner ends are only %2 apart; at most %3 fit.</source>
        <translation>
            <numerusform>%n ranura de %1 se solapa: sus extremos interiores distan solo %2; caben como máximo %3.</numerusform>
            <numerusform>%n ranuras de %1 se solapan: sus extremos interiores distan solo %2; caben como máximo %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>A camera at %1 frames a second needs %2 pictures at %3 rpm, and a disc takes at most %4.</source>
        <translation>Una cámara a %1 fotogramas por segundo necesita %2 imágenes a %3 rpm, y un disco admite como máximo %4.</translation>
    </message>
</context>
<context>
    <name>DiscRender</name>
    <message>
        <source>%1: only a video is trimmed in seconds; give --range for a design&apos;s frames.</source>
        <translation>%1: solo un vídeo se acorta en segundos; usa --range para los fotogramas de un diseño.</translation>
    </message>
    <message>
        <source>%1: only a video&apos;s loop is looked for.</source>
        <translation>%1: solo se busca el bucle de un vídeo.</translation>
    </message>
    <message>
        <source>%1: only a video is cropped.</source>
        <translation>%1: solo se recorta un vídeo.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>no hay memoria suficiente para leer %1</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>no hay memoria suficiente para %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1: se pidieron los fotogramas %2 a %3, pero tiene %n fotograma.</numerusform>
            <numerusform>%1: se pidieron los fotogramas %2 a %3, pero tiene %n fotogramas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiscSettingsJson</name>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>falta «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number.</source>
        <translation>«%1» tiene que ser un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be from %2 to %3, not %4.</source>
        <translation>«%1» tiene que ser de %2 a %3, no %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>«%1» tiene que ser true o false.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number.</source>
        <translation>«%1» tiene que ser un número entero.</translation>
    </message>
</context>
<context>
    <name>DiscSummary</name>
    <message>
        <source>; plays at the video&apos;s own speed</source>
        <translation>; se reproduce a la velocidad del propio vídeo</translation>
    </message>
    <message>
        <source>; plays at %1 x the video&apos;s speed</source>
        <translation>; se reproduce a %1 x la velocidad del vídeo</translation>
    </message>
    <message>
        <source>--rps source: the video&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: la velocidad del propio vídeo necesita %1 vueltas por segundo, fuera de %2 a %3</translation>
    </message>
    <message>
        <source>; plays at the animations&apos; own speed</source>
        <translation>; se reproduce a la velocidad de las propias animaciones</translation>
    </message>
    <message>
        <source>; plays at %1 x the animations&apos; speed</source>
        <translation>; se reproduce a %1 x la velocidad de las animaciones</translation>
    </message>
    <message>
        <source>--rps source: the animations&apos; own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: la velocidad de las propias animaciones necesita %1 vueltas por segundo, fuera de %2 a %3</translation>
    </message>
    <message>
        <source>; plays at the GIF&apos;s own speed</source>
        <translation>; se reproduce a la velocidad del propio GIF</translation>
    </message>
    <message>
        <source>; plays at %1 x the GIF&apos;s speed</source>
        <translation>; se reproduce a %1 x la velocidad del GIF</translation>
    </message>
    <message>
        <source>--rps source: the GIF&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: la velocidad del propio GIF necesita %1 vueltas por segundo, fuera de %2 a %3</translation>
    </message>
    <message>
        <source>; plays at the WebP&apos;s own speed</source>
        <translation>; se reproduce a la velocidad del propio WebP</translation>
    </message>
    <message>
        <source>; plays at %1 x the WebP&apos;s speed</source>
        <translation>; se reproduce a %1 x la velocidad del WebP</translation>
    </message>
    <message>
        <source>--rps source: the WebP&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: la velocidad del propio WebP necesita %1 vueltas por segundo, fuera de %2 a %3</translation>
    </message>
    <message>
        <source>; plays at the animation&apos;s own speed</source>
        <translation>; se reproduce a la velocidad de la propia animación</translation>
    </message>
    <message>
        <source>; plays at %1 x the animation&apos;s speed</source>
        <translation>; se reproduce a %1 x la velocidad de la animación</translation>
    </message>
    <message>
        <source>--rps source: the animation&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source: la velocidad de la propia animación necesita %1 vueltas por segundo, fuera de %2 a %3</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>; la vista muestra 1 de cada %1 vistazos</translation>
    </message>
    <message>
        <source>; no room for the spin arrow</source>
        <translation>; no hay sitio para la flecha de giro</translation>
    </message>
    <message>
        <source>%1: %2 rings, %3, %4 mm</source>
        <translation>%1: %2 anillos, %3, %4 mm</translation>
    </message>
    <message>
        <source>; %1 glimpses a second at %2</source>
        <translation>; %1 vistazos por segundo a %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n fotograma, se conservan %1 repartidos</numerusform>
            <numerusform>%n fotogramas, se conservan %1 repartidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) to draw in</source>
        <translation>
            <numerusform>%n casilla para dibujar</numerusform>
            <numerusform>%n casillas para dibujar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 mm</source>
        <translation>%1: %2, %3, %4 mm</translation>
    </message>
    <message>
        <source>; %1 pictures a second at %2</source>
        <translation>; %1 imágenes por segundo a %2</translation>
    </message>
    <message>
        <source>; the figure walks forward round the disc in %1 s</source>
        <translation>; la figura da la vuelta al disco hacia delante en %1 s</translation>
    </message>
    <message>
        <source>; the figure walks backward round the disc in %1 s</source>
        <translation>; la figura da la vuelta al disco hacia atrás en %1 s</translation>
    </message>
    <message>
        <source>--rps source: %1 has no frame timing (only animated GIFs and WebPs, and videos, have); give --rps X</source>
        <translation>--rps source: %1 no tiene tiempos de fotograma (solo los tienen los GIF y WebP animados y los vídeos); usa --rps X</translation>
    </message>
    <message>
        <source>--rps source: a disc without slits turns at its turntable&apos;s speed</source>
        <translation>--rps source: un disco sin ranuras gira a la velocidad de su tocadiscos</translation>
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
    <name>DrumJson</name>
    <message>
        <source>&quot;%1&quot; must be a length from %2 to %3 mm.</source>
        <translation>«%1» tiene que ser una longitud de %2 a %3 mm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot;.</source>
        <extracomment>The design file&apos;s key, then its three values, kept in English.</extracomment>
        <translation>«%1» tiene que ser «%2», «%3» o «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>«%1» tiene que ser un objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>«%1» tiene que ser true o false.</translation>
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
    <message numerus="yes">
        <source>A blank disc of %n frame(s): print it, draw on it, then open its scan</source>
        <translation>
            <numerusform>Un disco en blanco de %n fotograma: imprímelo, dibuja en él y luego abre su escaneo</numerusform>
            <numerusform>Un disco en blanco de %n fotogramas: imprímelo, dibuja en él y luego abre su escaneo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawing of %n picture(s) of %1 x %2 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation>
            <numerusform>Un dibujo de %n imagen de %1 x %2 píxeles: dibuja en el lienzo; «.» y «,» pasan a la imagen siguiente y a la anterior</numerusform>
            <numerusform>Un dibujo de %n imágenes de %1 x %2 píxeles: dibuja en el lienzo; «.» y «,» pasan a la imagen siguiente y a la anterior</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Blank Strip</source>
        <translation>Exportar tira en blanco</translation>
    </message>
    <message>
        <source>PDF, a piece a page at 100 % (*.pdf)</source>
        <translation>PDF, una pieza por página al 100 % (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a strip blank of %n page(s): print it at 100 %, draw on it, then open the pages&apos; scans together</source>
        <translation>
            <numerusform>%1: una tira en blanco de %n página: imprímela al 100 %, dibuja en ella y luego abre juntos los escaneos de las páginas</numerusform>
            <numerusform>%1: una tira en blanco de %n páginas: imprímela al 100 %, dibuja en ella y luego abre juntos los escaneos de las páginas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindDisc</name>
    <message>
        <source>the marks do not fit a disc page (largest residual %1 mm)</source>
        <translation>las marcas no encajan con una página de disco (mayor desvío %1 mm)</translation>
    </message>
    <message>
        <source>the page does not lie flat: smooth the page and photograph it again</source>
        <translation>la página no está plana: alísala y vuelve a fotografiarla</translation>
    </message>
    <message>
        <source>%1; %2: photograph the whole page</source>
        <comment>a problem; the hidden marks</comment>
        <translation>%1; %2: fotografía la página entera</translation>
    </message>
    <message>
        <source>the settings code is cut off by the photo&apos;s edge: photograph the whole page</source>
        <translation>el borde de la foto corta el código de ajustes: fotografía la página entera</translation>
    </message>
    <message>
        <source>the settings code is cut off by the photo&apos;s edge</source>
        <translation>el borde de la foto corta el código de ajustes</translation>
    </message>
    <message>
        <source>this is not a disc page of ours</source>
        <translation>esta no es una página de disco de Tessaline</translation>
    </message>
    <message>
        <source>the settings code cannot be read</source>
        <translation>el código de ajustes no se puede leer</translation>
    </message>
    <message>
        <source>its settings code asks for a disc that cannot be made: %1</source>
        <translation>su código de ajustes pide un disco que no se puede hacer: %1</translation>
    </message>
    <message>
        <source>the marks do not fit a disc page</source>
        <translation>las marcas no encajan con una página de disco</translation>
    </message>
    <message>
        <source>no registration marks found: print the page with them (tessaline-render --blank, or --marks with a disc; in the designer, New Blank Disc, or Print with its registration marks)</source>
        <translation>no se encontraron marcas de registro: imprime la página con ellas (tessaline-render --blank, o --marks con un disco; en el diseñador, Nuevo disco en blanco, o Imprimir con sus marcas de registro)</translation>
    </message>
    <message>
        <source>only %1 of the %2 registration marks found: photograph the whole page, with its six squares</source>
        <translation>solo se encontraron %1 de las %2 marcas de registro: fotografía la página entera, con sus seis cuadrados</translation>
    </message>
    <message>
        <source>only %1 of the %2 registration marks found: %3; photograph the whole page</source>
        <translation>solo se encontraron %1 de las %2 marcas de registro: %3; fotografía la página entera</translation>
    </message>
    <message>
        <source>the top-left square</source>
        <translation>el cuadrado de arriba a la izquierda</translation>
    </message>
    <message>
        <source>the top-right square</source>
        <translation>el cuadrado de arriba a la derecha</translation>
    </message>
    <message>
        <source>the bottom-left square</source>
        <translation>el cuadrado de abajo a la izquierda</translation>
    </message>
    <message>
        <source>the bottom-right square</source>
        <translation>el cuadrado de abajo a la derecha</translation>
    </message>
    <message>
        <source>the square left of the code</source>
        <translation>el cuadrado a la izquierda del código</translation>
    </message>
    <message>
        <source>the square right of the code</source>
        <translation>el cuadrado a la derecha del código</translation>
    </message>
    <message>
        <source>%1 is hidden</source>
        <comment>a registration mark</comment>
        <translation>%1 está tapado</translation>
    </message>
    <message>
        <source>%1 and %2 are hidden</source>
        <comment>two registration marks</comment>
        <translation>%1 y %2 están tapados</translation>
    </message>
    <message>
        <source>%1, %2 and %3 are hidden</source>
        <comment>three registration marks or more</comment>
        <translation>%1, %2 y %3 están tapados</translation>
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
        <translation>%1: el fotograma %2 no es una imagen PNG de %3 píxeles de lado como máximo.</translation>
    </message>
    <message>
        <source>%1: frame %2 is damaged (%3).</source>
        <translation>%1: el fotograma %2 está dañado (%3).</translation>
    </message>
</context>
<context>
    <name>FrameImport</name>
    <message>
        <source>the inputs</source>
        <extracomment>Stands for the file&apos;s name where a reason is given for several files at once.</extracomment>
        <translation>las entradas</translation>
    </message>
    <message>
        <source>No pictures were given.</source>
        <translation>No se indicó ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>FrameSequence</name>
    <message>
        <source>the one frame on all %1 pictures</source>
        <translation>el único fotograma en las %1 imágenes</translation>
    </message>
    <message numerus="yes">
        <source>the %1 frames go round %n time(s)</source>
        <extracomment>&quot;once&quot; for one round, &quot;%n times&quot; for more.</extracomment>
        <translation>
            <numerusform>los %1 fotogramas dan %n vuelta</numerusform>
            <numerusform>los %1 fotogramas dan %n vueltas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, frame %2 shown twice in a row</source>
        <extracomment>The rounds (&quot;the 12 frames go round once&quot;), then the frame that repeats.</extracomment>
        <translation>%1, el fotograma %2 se ve dos veces seguidas</translation>
    </message>
    <message>
        <source>%1, frames %2 and %3 shown twice in a row</source>
        <extracomment>The rounds (&quot;the 12 frames go round 3 times&quot;), then the frames that repeat (&quot;1, 4, 7&quot; and &quot;10&quot;).</extracomment>
        <translation>%1, los fotogramas %2 y %3 se ven dos veces seguidas</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them shown twice in a row, spread evenly</source>
        <extracomment>The rounds (&quot;the 10 frames go round once&quot;), then how many frames repeat.</extracomment>
        <translation>
            <numerusform>%1, %n de ellos se ve dos veces seguidas, repartido por igual</numerusform>
            <numerusform>%1, %n de ellos se ven dos veces seguidas, repartidos por igual</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameTaker</name>
    <message>
        <source>a frame of %1 x %2 pixels cannot be converted (not enough memory).</source>
        <translation>un fotograma de %1 x %2 píxeles no se puede convertir (no hay memoria suficiente).</translation>
    </message>
    <message>
        <source>the video&apos;s frames stop at %1 s, though it claims to last %2 s (it may have been cut short): trim it to end by %1 s.</source>
        <translation>los fotogramas del vídeo terminan a los %1 s, aunque dice durar %2 s (puede estar incompleto): elige un tramo que acabe antes de %1 s.</translation>
    </message>
    <message>
        <source>the video has no frames that can be decoded.</source>
        <translation>el vídeo no tiene fotogramas que se puedan decodificar.</translation>
    </message>
</context>
<context>
    <name>FramesFromClip</name>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n fotograma, se conservan %1 repartidos</numerusform>
            <numerusform>%n fotogramas, se conservan %1 repartidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>not cropped</source>
        <translation>sin recortar</translation>
    </message>
    <message>
        <source>Found %1; %2</source>
        <translation>Encontrado %1; %2</translation>
    </message>
    <message>
        <source>Took %1; %2</source>
        <translation>Tomado %1; %2</translation>
    </message>
    <message numerus="yes">
        <source>Took %1 of the %n frame(s) of %2</source>
        <translation>
            <numerusform>Se tomaron %1 del %n fotograma de %2</numerusform>
            <numerusform>Se tomaron %1 de los %n fotogramas de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took the %n frame(s) of %1</source>
        <translation>
            <numerusform>Se tomó el %n fotograma de %1</numerusform>
            <numerusform>Se tomaron los %n fotogramas de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trimmed: %1; %2</source>
        <translation>Tramo aplicado: %1; %2</translation>
    </message>
    <message>
        <source>Finding the loop in %1…</source>
        <translation>Buscando el bucle en %1…</translation>
    </message>
    <message>
        <source>Finding what moves in %1…</source>
        <translation>Buscando lo que se mueve en %1…</translation>
    </message>
    <message>
        <source>Taking the frames of %1…</source>
        <translation>Tomando los fotogramas de %1…</translation>
    </message>
    <message>
        <source>Cannot find a loop</source>
        <translation>No se encuentra un bucle</translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation>No se puede recortar</translation>
    </message>
    <message>
        <source>Cannot take the frames</source>
        <translation>No se pueden tomar los fotogramas</translation>
    </message>
    <message>
        <source>Cannot trim</source>
        <translation>No se puede aplicar el tramo</translation>
    </message>
    <message>
        <source>Find loop</source>
        <comment>an undo step</comment>
        <translation>Buscar bucle</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>an undo step</comment>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <comment>an undo step</comment>
        <translation>Número de fotogramas: %1</translation>
    </message>
    <message>
        <source>Loop of %1 s</source>
        <comment>an undo step</comment>
        <translation>Bucle de %1 s</translation>
    </message>
    <message>
        <source>Trim %1</source>
        <comment>an undo step</comment>
        <translation>Tramo %1</translation>
    </message>
    <message>
        <source>This disc cannot be made: %1</source>
        <translation>Este disco no se puede hacer: %1</translation>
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
        <translation>el GIF está incompleto (no tiene marca de final).</translation>
    </message>
    <message>
        <source>the GIF is damaged (%1).</source>
        <translation>el GIF está dañado (%1).</translation>
    </message>
    <message>
        <source>bad image data</source>
        <translation>datos de imagen incorrectos</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>más de %1 fotogramas.</translation>
    </message>
    <message>
        <source>the animation has no frames.</source>
        <translation>la animación no tiene fotogramas.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 píxeles es demasiado para decodificar (como máximo %3 millones de píxeles).</translation>
    </message>
    <message>
        <source>frame %1 is %2 x %3 pixels: too large to decode (at most %4 million pixels).</source>
        <translation>el fotograma %1 tiene %2 x %3 píxeles: demasiado para decodificar (como máximo %4 millones de píxeles).</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>The GIF could not be written: %1</source>
        <translation>No se pudo escribir el GIF: %1</translation>
    </message>
    <message>
        <source>The GIF could not be written: no frames.</source>
        <translation>No se pudo escribir el GIF: no hay fotogramas.</translation>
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
    <name>HeifPicture</name>
    <message>
        <source>HEIC photos cannot be read: this installation lacks its HEIC module (%1).</source>
        <translation>Las fotos HEIC no se pueden leer: a esta instalación le falta su módulo de HEIC (%1).</translation>
    </message>
</context>
<context>
    <name>HeifPictureModule</name>
    <message>
        <source>the HEIC photo cannot be read (%1).</source>
        <translation>la foto HEIC no se puede leer (%1).</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 píxeles es demasiado para decodificar (como máximo %3 millones de píxeles).</translation>
    </message>
    <message>
        <source>the HEIC photo cannot be read (it decodes to no picture).</source>
        <translation>la foto HEIC no se puede leer (no da ninguna imagen).</translation>
    </message>
    <message>
        <source>there is not enough memory to decode the HEIC photo.</source>
        <translation>no hay memoria suficiente para decodificar la foto HEIC.</translation>
    </message>
</context>
<context>
    <name>ImportDecoding</name>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>el archivo cambió mientras se leía.</translation>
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
        <translation>%1 x %2 píxeles es demasiado para decodificar (como máximo %3 millones de píxeles).</translation>
    </message>
    <message>
        <source>a video is read from a file only.</source>
        <translation>un vídeo solo se lee de un archivo.</translation>
    </message>
    <message>
        <source>a folder can only be given alone.</source>
        <translation>una carpeta solo se puede indicar sola.</translation>
    </message>
    <message>
        <source>the picture could not be read (%1).</source>
        <translation>la imagen no se pudo leer (%1).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>not a picture this program can read (%1).</source>
        <translation>no es una imagen que este programa pueda leer (%1).</translation>
    </message>
    <message>
        <source>the folder holds no pictures.</source>
        <translation>la carpeta no tiene imágenes.</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but they have %n frame(s).</source>
        <translation>
            <numerusform>se pidieron los fotogramas %1 a %2, pero tienen %n fotograma.</numerusform>
            <numerusform>se pidieron los fotogramas %1 a %2, pero tienen %n fotogramas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>se pidieron los fotogramas %1 a %2, pero tiene %n fotograma.</numerusform>
            <numerusform>se pidieron los fotogramas %1 a %2, pero tiene %n fotogramas.</numerusform>
        </translation>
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
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] (%2)</source>
        <translation>%1[*] (%2)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>The &amp;View Beside the Disc</source>
        <translation>La &amp;vista junto al disco</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Fit the Disc</source>
        <translation>A&amp;justar el disco</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>Restablecer la &amp;disposición</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Abrir &amp;carpeta…</translation>
    </message>
    <message>
        <source>Open S&amp;can…</source>
        <translation>Abrir &amp;escaneo…</translation>
    </message>
    <message>
        <source>New &amp;Blank Disc</source>
        <translation>Nuevo disco en &amp;blanco</translation>
    </message>
    <message>
        <source>New &amp;Drawing</source>
        <translation>Nuevo &amp;dibujo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Export Disc…</source>
        <translation>E&amp;xportar disco…</translation>
    </message>
    <message>
        <source>Export &amp;View as GIF…</source>
        <translation>Exportar &amp;vista como GIF…</translation>
    </message>
    <message>
        <source>Export Pic&amp;tures as GIF…</source>
        <translation>Exportar i&amp;mágenes como GIF…</translation>
    </message>
    <message>
        <source>Export Ca&amp;mera Film as GIF…</source>
        <translation>Exportar &amp;filmación como GIF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print Previe&amp;w…</source>
        <translation>Vista &amp;previa de impresión…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About Tessaline Disc Designer</source>
        <translation>Acerca de Tessaline Diseñador de discos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tessaline Disc Designer&lt;/b&gt; %1&lt;br&gt;Turns an animation into a phenakistiscope disc, shows it through the slits and prints it at its exact size.</source>
        <translation>&lt;b&gt;Tessaline Diseñador de discos&lt;/b&gt; %1&lt;br&gt;Convierte una animación en un disco de fenaquistiscopio, lo muestra a través de las ranuras y lo imprime a su tamaño exacto.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message numerus="yes">
        <source>Zoetrope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Zoótropo: %n imagen en un tambor de %1 mm</numerusform>
            <numerusform>Zoótropo: %n imágenes en un tambor de %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Praxinoscope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Praxinoscopio: %n imagen en un tambor de %1 mm</numerusform>
            <numerusform>Praxinoscopio: %n imágenes en un tambor de %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>Tessaline Disc Designer</source>
        <translation>Tessaline Diseñador de discos</translation>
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
    <name>OptionTable</name>
    <message>
        <source>unknown argument &apos;%1&apos; (see --help)</source>
        <translation>argumento desconocido «%1» (mira --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
</context>
<context>
    <name>OptionValues</name>
    <message>
        <source>%1 %2: give a whole number from %3 to %4</source>
        <translation>%1 %2: indica un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1 %2: give %3</source>
        <translation>%1 %2: indica %3</translation>
    </message>
    <message>
        <source>%1 %2: give %3 or %4</source>
        <comment>%3 is a list such as &quot;a4, letter&quot;</comment>
        <translation>%1 %2: indica %3 o %4</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>PDF scans cannot be read: this installation lacks its PDF module (%1).</source>
        <translation>Los escaneos PDF no se pueden leer: a esta instalación le falta su módulo de PDF (%1).</translation>
    </message>
</context>
<context>
    <name>PdfPageModule</name>
    <message>
        <source>the PDF file is damaged or not a PDF.</source>
        <translation>el archivo PDF está dañado o no es un PDF.</translation>
    </message>
    <message>
        <source>the PDF file is protected by a password.</source>
        <translation>el archivo PDF está protegido con contraseña.</translation>
    </message>
    <message>
        <source>the PDF file has no pages.</source>
        <translation>el archivo PDF no tiene páginas.</translation>
    </message>
    <message>
        <source>the PDF file has no page %1.</source>
        <translation>el archivo PDF no tiene página %1.</translation>
    </message>
    <message>
        <source>its page %1 cannot be read.</source>
        <translation>su página %1 no se puede leer.</translation>
    </message>
    <message>
        <source>its page %1 cannot be drawn.</source>
        <translation>su página %1 no se puede dibujar.</translation>
    </message>
    <message>
        <source>there is not enough memory to draw its page %1.</source>
        <translation>no hay memoria suficiente para dibujar su página %1.</translation>
    </message>
</context>
<context>
    <name>PdfPagesInMm</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>No se pudo empezar el PDF.</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>The PDF could not be marked for printing at 100 %: %1.</source>
        <translation>No se pudo marcar el PDF para imprimirse al 100 %: %1.</translation>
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
    <name>PngPicture</name>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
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
    <name>Render</name>
    <message>
        <source>not enough memory for %1</source>
        <translation>no hay memoria suficiente para %1</translation>
    </message>
    <message>
        <source>Cannot encode the PNG image: %1</source>
        <translation>No se puede codificar la imagen PNG: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
</context>
<context>
    <name>RenderHelp</name>
    <message>
        <source>starts a ring of pictures, outermost first: its inputs
and its own options follow it (--frames, --range, --start,
--end, --loop, --crop, --as-given, --one-scale, --radius,
--picture-height, --drift); the disc&apos;s options come first</source>
        <translation>empieza un anillo de imágenes, el de fuera primero: le
siguen sus entradas y sus propias opciones (--frames,
--range, --start, --end, --loop, --crop, --as-given,
--one-scale, --radius, --picture-height, --drift); las
opciones del disco van antes</translation>
    </message>
    <message>
        <source>the ring&apos;s pictures reach out to L from the centre (default:
just inside the slits, or the ring outside it)</source>
        <translation>las imágenes del anillo llegan hasta L desde el centro (por
defecto: justo dentro de las ranuras, o del anillo de
fuera)</translation>
    </message>
    <message>
        <source>the ring&apos;s pictures are L tall (default: an even share of
the room left)</source>
        <translation>las imágenes del anillo miden L de alto (por defecto: un
reparto igual del sitio que queda)</translation>
    </message>
    <message>
        <source>D pictures more than stand in place (fewer below 0): the
slit count, or on a turntable the rate&apos;s 60 x FPS / RPM;
the figure walks on purpose</source>
        <translation>D imágenes más de las que se quedan en su sitio (menos bajo
0): el número de ranuras, o en un tocadiscos los 60 x FPS /
RPM; la figura camina a propósito</translation>
    </message>
    <message>
        <source>resample the animation to N pictures (1 to 360; default:
all that fit, or an evenly spaced 36 or fewer)</source>
        <translation>pasar la animación a N imágenes (de 1 a 360; por defecto:
todas las que caben, o 36 o menos repartidas por igual)</translation>
    </message>
    <message>
        <source>keep frames FIRST to LAST (counted from 1) before any
resampling</source>
        <translation>conservar los fotogramas FIRST a LAST (contando desde 1)
antes de repartir</translation>
    </message>
    <message>
        <source>a video&apos;s frames from time T on (seconds, or m:ss.ff)</source>
        <translation>los fotogramas de un vídeo desde el momento T (segundos, o
m:ss.ff)</translation>
    </message>
    <message>
        <source>a video&apos;s frames up to time T (seconds, or m:ss.ff)</source>
        <translation>los fotogramas de un vídeo hasta el momento T (segundos, o
m:ss.ff)</translation>
    </message>
    <message>
        <source>keep a video&apos;s smoothest loop: within the trim, the cycle
of 0.5 s or more whose motion carries on over its join most
smoothly (the summary says where and how well)</source>
        <translation>conservar el bucle más suave de un vídeo: dentro del tramo,
el ciclo de 0.5 s o más cuyo movimiento sigue con más
suavidad sobre la unión (el resumen dice dónde y cómo de
bien)</translation>
    </message>
    <message>
        <source>keep part of a video&apos;s picture, cut before it is scaled:
auto (a square round what moves), center (the largest
centred square) or WxH+X+Y in the upright clip&apos;s pixels</source>
        <translation>conservar parte de la imagen de un vídeo, recortada antes
de escalarla: auto (un cuadrado alrededor de lo que se
mueve), center (el cuadrado centrado más grande) o WxH+X+Y
en píxeles del vídeo derecho</translation>
    </message>
    <message>
        <source>slit count (default: as many as frames; one more walks
the figure forward, one fewer backward)</source>
        <translation>número de ranuras (por defecto: tantas como fotogramas; una
más hace avanzar la figura, una menos retroceder)</translation>
    </message>
    <message>
        <source>the disc&apos;s diameter (default 180mm); records by name:
12in, 10in or 7in (302, 250 or 175 mm)</source>
        <translation>el diámetro del disco (por defecto 180mm); discos de vinilo
por su nombre: 12in, 10in o 7in (302, 250 o 175 mm)</translation>
    </message>
    <message>
        <source>slit width (default 1.5 % of the diameter)</source>
        <translation>ancho de ranura (por defecto el 1.5 % del diámetro)</translation>
    </message>
    <message>
        <source>slit length from the rim (default 12.5 % of the diameter)</source>
        <translation>largo de ranura desde el borde (por defecto el 12.5 % del
diámetro)</translation>
    </message>
    <message>
        <source>centre hole (default 7mm, a pencil)</source>
        <translation>agujero central (por defecto 7mm, un lápiz)</translation>
    </message>
    <message>
        <source>flip every picture left to right</source>
        <translation>voltear cada imagen de izquierda a derecha</translation>
    </message>
    <message>
        <source>frame numbers under the pictures</source>
        <translation>números de fotograma debajo de las imágenes</translation>
    </message>
    <message>
        <source>the template&apos;s web under the pictures</source>
        <translation>la red de la plantilla debajo de las imágenes</translation>
    </message>
    <message>
        <source>pictures go round in the order they are named, not in
natural order (frame2 before frame10); a folder&apos;s stay natural</source>
        <translation>las imágenes van en el orden en que se nombran, no en orden
natural (frame2 antes que frame10); las de una carpeta
siguen en orden natural</translation>
    </message>
    <message>
        <source>several animations at one scale (by default each fills its
pictures)</source>
        <translation>varias animaciones a una sola escala (por defecto cada una
llena sus imágenes)</translation>
    </message>
    <message>
        <source>a blank disc to draw on (no inputs; --frames N, default 12):
a box per sector in non-photo blue, with the marks</source>
        <translation>un disco en blanco en el que dibujar (sin entradas;
--frames N, por defecto 12): una casilla por sector en azul
no fotográfico, con las marcas</translation>
    </message>
    <message>
        <source>registration marks and the settings code round the disc,
so that a scan of the printed page comes back (--scan)</source>
        <translation>marcas de registro y el código de ajustes alrededor del
disco, para que el escaneo de la página impresa vuelva
(--scan)</translation>
    </message>
    <message>
        <source>a4, letter or a3 for PDF (default a4); larger discs are
tiled over several pages with overlap and marks</source>
        <translation>a4, letter o a3 para PDF (por defecto a4); los discos más
grandes se reparten en varias páginas que se solapan, con
marcas</translation>
    </message>
    <message>
        <source>PNG resolution (default 300)</source>
        <translation>resolución del PNG (por defecto 300)</translation>
    </message>
    <message>
        <source>turns per second for the summary and the view (default 1.5);
source: the turns that play a GIF, WebP or video at its own speed</source>
        <translation>vueltas por segundo para el resumen y la vista (por defecto
1.5); source: las vueltas que reproducen un GIF, WebP o
vídeo a su propia velocidad</translation>
    </message>
    <message>
        <source>also write the simulated view through the slits</source>
        <translation>escribir también la vista simulada a través de las ranuras</translation>
    </message>
    <message>
        <source>the disc (default: the first input&apos;s name, as .pdf)</source>
        <translation>el disco (por defecto: el nombre de la primera entrada,
como .pdf)</translation>
    </message>
    <message>
        <source>pdf, svg, png or tessaline (default: from FILE)</source>
        <translation>pdf, svg, png o tessaline (por defecto: según FILE)</translation>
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
        <translation>Uso: tessaline-render INPUT... [opciones]
     tessaline-render [opciones] --ring INPUT... [opciones de anillo] --ring ...
     tessaline-render --blank [--frames N] [opciones]
     tessaline-render --scan SCAN... [-o FILE | -o FOLDER/] [opciones]

Crea un disco de fenaquistiscopio listo para recortar a partir de una animación:
un GIF o WebP animado, un vídeo (MP4, MOV, WebM, MKV, AVI), varias imágenes (en
orden natural), una carpeta de imágenes numeradas o un archivo de diseño
(.tessaline). La extensión de la salida elige el formato: .pdf (páginas al
100 %, con una regla de 50 mm para comprobar), .svg (capas &quot;Print&quot; y &quot;Cut&quot;, 1
unidad = 1 mm), .png o .tessaline (un archivo de diseño con los fotogramas
dentro). --blank imprime un disco en el que dibujar y --scan convierte un
escaneo o una foto de él en un diseño (se nombra el escaneo que no se puede
leer; los demás se hacen igual). Cada --ring empieza un anillo de imágenes en el
disco, el de fuera primero: sus entradas y luego sus propias opciones.

</translation>
    </message>
    <message>
        <source>Lengths take mm (the default), cm or in: 180, 180mm, 18cm, 7in.
</source>
        <translation>Las longitudes admiten mm (por defecto), cm o in: 180, 180mm, 18cm, 7in.
</translation>
    </message>
    <message>
        <source>Usage: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]
                        [--output FILE] [--format bmp|png|svg|pdf]

Draws a phenakistiscope disc template: eight rings and N spokes.

</source>
        <comment>The command lines&apos; option names and values stay as they are</comment>
        <translation>Uso: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]
                      [--output FILE] [--format bmp|png|svg|pdf]

Dibuja una plantilla de disco de fenaquistiscopio: ocho anillos y N radios.

</translation>
    </message>
    <message>
        <source>frame count, 1 to 360 (default 12)</source>
        <translation>número de fotogramas, de 1 a 360 (por defecto 12)</translation>
    </message>
    <message>
        <source>surface in pixels, such as 640x480 or 640*480 (default 640x480)</source>
        <translation>superficie en píxeles, como 640x480 o 640*480 (por defecto
640x480)</translation>
    </message>
    <message>
        <source>a square surface whose outer ring is LENGTH across,
such as 200mm, 20cm, 8in or .5in, at the given --dpi</source>
        <translation>una superficie cuadrada cuyo anillo exterior mide LENGTH de
lado a lado, como 200mm, 20cm, 8in o .5in, a los --dpi
indicados</translation>
    </message>
    <message>
        <source>dots per inch for BMP and PNG headers and the physical
size of SVG and PDF output (default 96)</source>
        <translation>puntos por pulgada para las cabeceras de BMP y PNG y el
tamaño físico de la salida SVG y PDF (por defecto 96)</translation>
    </message>
    <message>
        <source>file to write (default Frame&lt;N&gt;.BMP in this directory,
or Frame&lt;N&gt;.png, .svg, .pdf with --format); - writes to
standard output (in BMP unless --format says otherwise)</source>
        <translation>archivo que escribir (por defecto Frame&lt;N&gt;.BMP en esta
carpeta, o Frame&lt;N&gt;.png, .svg, .pdf con --format);
- escribe en la salida estándar (en BMP salvo que --format
diga otra cosa)</translation>
    </message>
    <message>
        <source>bmp, png, svg or pdf (default: from FILE&apos;s extension)</source>
        <translation>bmp, png, svg o pdf (por defecto: según la extensión de
FILE)</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>la versión del programa</translation>
    </message>
    <message>
        <source>the inputs are scans or photos of discs printed with --blank
or --marks: each disc becomes a design (default -o: the
scan&apos;s name as .tessaline, numbered -1, -2... from the left
when a photo holds several; several scans: -o a folder)</source>
        <translation>las entradas son escaneos o fotos de discos impresos con
--blank o --marks: cada disco se convierte en un diseño (-o
por defecto: el nombre del escaneo como .tessaline,
numerados -1, -2... desde la izquierda si una foto tiene
varios; varios escaneos: -o una carpeta)</translation>
    </message>
    <message>
        <source>a record-player disc at 33 (33 1/3), 45 or 78 rpm: no slits
(unless --slits), 60 x FPS / RPM pictures (unless --frames),
a 7.24 mm spindle hole (unless --hole)</source>
        <translation>un disco para tocadiscos a 33 (33 1/3), 45 o 78 rpm: sin
ranuras (salvo --slits), 60 x FPS / RPM imágenes (salvo
--frames), un agujero de eje de 7.24 mm (salvo --hole)</translation>
    </message>
    <message>
        <source>camera frames (or strobe flashes) a second (default 30)</source>
        <translation>fotogramas de la cámara (o destellos del estroboscopio) por
segundo (por defecto 30)</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure, 1/T or seconds (default 1/500)</source>
        <translation>la exposición de la cámara, 1/T o segundos (por defecto
1/500)</translation>
    </message>
    <message>
        <source>the sensor&apos;s readout time in ms (default 20, as phones;
0: a global shutter)</source>
        <translation>el tiempo de lectura del sensor en ms (por defecto 20,
como los móviles; 0: obturador global)</translation>
    </message>
    <message>
        <source>a speed-check ring of bars at the rim that stands still
under 50 or 60 Hz mains light at the disc&apos;s speed</source>
        <translation>un anillo de barras en el borde para comprobar la
velocidad: se queda quieto con luz de red de 50 o 60 Hz a
la velocidad del disco</translation>
    </message>
    <message>
        <source>one mark per picture at the rim, for a photo sensor that
fires a strobe light</source>
        <translation>una marca por imagen en el borde, para un sensor de luz que
dispara un estroboscopio</translation>
    </message>
    <message>
        <source>a sync mark&apos;s share of a picture&apos;s angle (default 10)</source>
        <translation>la parte del ángulo de una imagen que ocupa una marca de
sincronización (por defecto 10)</translation>
    </message>
    <message>
        <source>where a sync mark starts, in % of a picture&apos;s angle
counter-clockwise from the picture&apos;s centre (default 0)</source>
        <translation>dónde empieza una marca de sincronización, en % del
ángulo de una imagen, en sentido antihorario desde el
centro de la imagen (por defecto 0)</translation>
    </message>
    <message>
        <source>the turntable runs this much fast (below 0: slow), for
trying: the camera film and the summary</source>
        <translation>el tocadiscos va así de rápido de más (bajo 0: lento),
para probar: la filmación de la cámara y el resumen</translation>
    </message>
    <message>
        <source>also write what the camera films of the disc spinning,
seen from above, in true time</source>
        <translation>escribir también lo que filma la cámara del disco girando,
visto desde arriba, en tiempo real</translation>
    </message>
    <message>
        <source>the camera film&apos;s side in pixels (default 600)</source>
        <translation>el lado de la filmación de la cámara en píxeles (por
defecto 600)</translation>
    </message>
    <message>
        <source>disc (the default), zoetrope or praxinoscope: the pictures&apos;
strip for a drum, and the drum&apos;s wall with its slits or
the mirrors&apos; prism to fold (PDF or SVG)</source>
        <translation>disc (por defecto), zoetrope o praxinoscope: la tira de
imágenes para un tambor y la pared del tambor con sus
ranuras, o el prisma de espejos para plegar (PDF o SVG)</translation>
    </message>
    <message>
        <source>the zoetrope&apos;s drum, inside (default 200mm)</source>
        <translation>el tambor del zoótropo, por dentro (por defecto 200mm)</translation>
    </message>
    <message>
        <source>the drum&apos;s wall, base to top (default 40 % of the drum;
a praxinoscope&apos;s 25 %)</source>
        <translation>la pared del tambor, de la base al borde (por defecto el
40 % del tambor; el de un praxinoscopio, el 25 %)</translation>
    </message>
    <message>
        <source>the slits, from the wall&apos;s top down (default 40 % of it)</source>
        <translation>las ranuras, desde el borde de la pared hacia abajo (por
defecto el 40 % de ella)</translation>
    </message>
    <message>
        <source>pictures drawn wider, as much as the slits make them look
narrower</source>
        <translation>imágenes dibujadas más anchas, tanto como las ranuras las
hacen parecer más estrechas</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>--output needs a file name</source>
        <translation>--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--size and --diameter do not go together: give one of them</source>
        <translation>--size y --diameter no van juntos: indica solo uno de los dos</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT in pixels, each from 1 to %2, such as 640x480</source>
        <translation>--size %1: indica ANCHOxALTO en píxeles, cada uno de 1 a %2, como 640x480</translation>
    </message>
    <message>
        <source>--diameter %1: give a length such as 200mm, 20cm or 8in, from 1 to %2 pixels at %3 dpi</source>
        <translation>--diameter %1: indica una longitud como 200mm, 20cm o 8in, de 1 a %2 píxeles a %3 dpi</translation>
    </message>
    <message>
        <source>--format %1: give bmp, png, svg or pdf</source>
        <translation>--format %1: indica bmp, png, svg o pdf</translation>
    </message>
    <message>
        <source>--output %1 names a .%2 file, but --format asks for %3</source>
        <translation>--output %1 indica un archivo .%2, pero --format pide %3</translation>
    </message>
    <message>
        <source>--output %1: name a .bmp, .png, .svg or .pdf file, or give --format</source>
        <translation>--output %1: indica un archivo .bmp, .png, .svg o .pdf, o usa --format</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at %3 dpi is a page of %4 x %5 pt: a PDF page is %6 to %7 pt (1/24 to 200 in) on each side</source>
        <translation>%1 x %2 píxeles a %3 dpi dan una página de %4 x %5 pt: una página PDF mide de %6 a %7 pt (de 1/24 a 200 in) por lado</translation>
    </message>
    <message>
        <source>%1 x %2 is %3 pixels: a raster image may have at most %4</source>
        <translation>%1 x %2 son %3 píxeles: una imagen de píxeles puede tener como máximo %4</translation>
    </message>
</context>
<context>
    <name>RingChecks</name>
    <message>
        <source>ring %1: %2</source>
        <translation>anillo %1: %2</translation>
    </message>
    <message>
        <source>--range is for animations, not for --blank</source>
        <translation>--range es para animaciones, no para --blank</translation>
    </message>
    <message>
        <source>--start and --end are for videos, not for --blank</source>
        <translation>--start y --end son para vídeos, no para --blank</translation>
    </message>
    <message>
        <source>--loop is for videos, not for --blank</source>
        <translation>--loop es para vídeos, no para --blank</translation>
    </message>
    <message>
        <source>--crop is for videos, not for --blank</source>
        <translation>--crop es para vídeos, no para --blank</translation>
    </message>
    <message>
        <source>--blank takes no inputs, but %1 was given</source>
        <translation>--blank no admite entradas, pero se indicó %1</translation>
    </message>
    <message>
        <source>ring %1 has no inputs: give its animation or pictures after its --ring</source>
        <translation>el anillo %1 no tiene entradas: indica su animación o sus imágenes después de su --ring</translation>
    </message>
    <message>
        <source>ring %1: %2 is a whole disc&apos;s design; give the ring&apos;s animation or pictures</source>
        <translation>anillo %1: %2 es el diseño de un disco entero; indica la animación o las imágenes del anillo</translation>
    </message>
    <message>
        <source>--drift %1 gives %2 pictures (%3 stand in place); a ring has %4 to %5</source>
        <translation>--drift %1 da %2 imágenes (%3 se quedan en su sitio); un anillo tiene de %4 a %5</translation>
    </message>
    <message>
        <source>--frames and --drift both give the count: give one</source>
        <translation>--frames y --drift dan los dos el número: usa solo uno</translation>
    </message>
    <message>
        <source>--ring makes a disc of rings; a scan&apos;s rings are read from its code: leave --ring out with --scan</source>
        <translation>--ring hace un disco de anillos; los anillos de un escaneo se leen de su código: no pongas --ring con --scan</translation>
    </message>
    <message>
        <source>--ring is for discs: --toy strips take one animation</source>
        <translation>--ring es para discos: las tiras de --toy llevan una sola animación</translation>
    </message>
    <message>
        <source>--drift: this disc has no slits to drift against; give --slits S or --turntable</source>
        <translation>--drift: este disco no tiene ranuras respecto a las que desplazarse; usa --slits S o --turntable</translation>
    </message>
    <message>
        <source>--drift counts from the slits, which follow the first ring&apos;s count: give --slits S</source>
        <translation>--drift cuenta desde las ranuras, que siguen el número del primer anillo: usa --slits S</translation>
    </message>
</context>
<context>
    <name>RingGeometry</name>
    <message>
        <source>Ring %1 has no room left between %2 and the centre hole (its pictures would be %3 tall).</source>
        <translation>El anillo %1 no tiene sitio entre %2 y el agujero central (sus imágenes medirían %3 de alto).</translation>
    </message>
    <message>
        <source>Ring 1 has no room left between the slits and the centre hole (its pictures would be %1 tall).</source>
        <translation>El anillo 1 no tiene sitio entre las ranuras y el agujero central (sus imágenes medirían %1 de alto).</translation>
    </message>
    <message>
        <source>Ring %1 has no room left between ring %2 and the centre hole (its pictures would be %3 tall).</source>
        <translation>El anillo %1 no tiene sitio entre el anillo %2 y el agujero central (sus imágenes medirían %3 de alto).</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 rings of pictures, not %2.</source>
        <translation>Un disco tiene de 1 a %1 anillos de imágenes, no %2.</translation>
    </message>
    <message>
        <source>A zoetrope&apos;s strip holds one ring of pictures, not %1: remove the rings inside the first, or make a disc.</source>
        <translation>La tira de un zoótropo lleva un solo anillo de imágenes, no %1: quita los anillos de dentro del primero o haz un disco.</translation>
    </message>
    <message>
        <source>A praxinoscope&apos;s strip holds one ring of pictures, not %1: remove the rings inside the first, or make a disc.</source>
        <translation>La tira de un praxinoscopio lleva un solo anillo de imágenes, no %1: quita los anillos de dentro del primero o haz un disco.</translation>
    </message>
    <message>
        <source>Ring 1: %1</source>
        <extracomment>The first ring&apos;s problem, a sentence of its own.</extracomment>
        <translation>Anillo 1: %1</translation>
    </message>
    <message numerus="yes">
        <source>Ring %1 has %n frame(s); a ring has %2 to %3.</source>
        <translation>
            <numerusform>El anillo %1 tiene %n fotograma; un anillo tiene de %2 a %3.</numerusform>
            <numerusform>El anillo %1 tiene %n fotogramas; un anillo tiene de %2 a %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ring %1&apos;s radius and picture height must be lengths in millimetres.</source>
        <translation>El radio y la altura de las imágenes del anillo %1 tienen que ser longitudes en milímetros.</translation>
    </message>
    <message>
        <source>Ring %1&apos;s pictures are too narrow or too flat.</source>
        <translation>Las imágenes del anillo %1 son demasiado estrechas o bajas.</translation>
    </message>
    <message>
        <source>Ring %1 reaches out to %2, into the slits: on this disc pictures end at %3.</source>
        <translation>El anillo %1 llega hasta %2, dentro de las ranuras: en este disco las imágenes acaban en %3.</translation>
    </message>
    <message>
        <source>Ring %1 (out to %2) overlaps ring %3, whose pictures reach in to %4; give ring %1 a radius of at most %5.</source>
        <translation>El anillo %1 (hasta %2) se solapa con el anillo %3, cuyas imágenes llegan hacia dentro hasta %4; da al anillo %1 un radio de %5 como máximo.</translation>
    </message>
    <message>
        <source>Ring %1 at %2 lies in the centre hole and its margin (out to %3).</source>
        <translation>El anillo %1, a %2, cae en el agujero central y su margen (hasta %3).</translation>
    </message>
    <message>
        <source>Ring %1&apos;s pictures of %2 do not fit between %3 and the centre hole: at most %4 tall.</source>
        <translation>Las imágenes de %2 del anillo %1 no caben entre %3 y el agujero central: como máximo %4 de alto.</translation>
    </message>
</context>
<context>
    <name>RingOptions</name>
    <message>
        <source>%1 --ring groups were given; a disc holds at most %2 rings</source>
        <translation>se indicaron %1 grupos --ring; un disco lleva como máximo %2 anillos</translation>
    </message>
    <message>
        <source>--ring takes no value: give the ring&apos;s inputs after it, such as --ring walk.gif</source>
        <translation>--ring no admite valor: indica las entradas del anillo después, como --ring walk.gif</translation>
    </message>
    <message>
        <source>%1 comes before the first --ring: give each ring&apos;s inputs after its --ring</source>
        <translation>%1 va antes del primer --ring: indica las entradas de cada anillo después de su --ring</translation>
    </message>
    <message>
        <source>%1 goes with a ring: give it after the --ring it belongs to</source>
        <translation>%1 va con un anillo: ponlo después del --ring al que pertenece</translation>
    </message>
    <message>
        <source>%1 is the disc&apos;s, not ring %2&apos;s (every ring shares the disc and its slits): give it before the first --ring</source>
        <translation>%1 es del disco, no del anillo %2 (todos los anillos comparten el disco y sus ranuras): ponlo antes del primer --ring</translation>
    </message>
</context>
<context>
    <name>RingRender</name>
    <message numerus="yes">
        <source>, %n picture(s) a turn</source>
        <translation>
            <numerusform>, %n imagen por vuelta</numerusform>
            <numerusform>, %n imágenes por vuelta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) (%1 kept of %2)</source>
        <translation>
            <numerusform>%n imagen (se conservan %1 de %2)</numerusform>
            <numerusform>%n imágenes (se conservan %1 de %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>; set to drift by --drift %1</source>
        <translation>; con desplazamiento --drift %1</translation>
    </message>
    <message>
        <source>ring %1: %2, %3 to %4 from the centre</source>
        <translation>anillo %1: %2, de %3 a %4 del centro</translation>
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
    <name>ScanFile</name>
    <message>
        <source>%1 x %2 pixels is too large (at most %3 million pixels: scan at 600 dpi or less).</source>
        <translation>%1 x %2 píxeles es demasiado grande (como máximo %3 millones de píxeles: escanea a 600 dpi o menos).</translation>
    </message>
    <message>
        <source>the picture could not be read (%1).</source>
        <translation>la imagen no se pudo leer (%1).</translation>
    </message>
    <message>
        <source>it has no page %1.</source>
        <translation>no tiene página %1.</translation>
    </message>
    <message>
        <source>not a scan this program can read: give a PNG, JPEG, HEIC, TIFF or PDF file.</source>
        <translation>no es un escaneo que este programa pueda leer: usa un archivo PNG, JPEG, HEIC, TIFF o PDF.</translation>
    </message>
    <message>
        <source>the picture&apos;s size cannot be read.</source>
        <translation>el tamaño de la imagen no se puede leer.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>there is not enough memory to read it.</source>
        <translation>no hay memoria suficiente para leerlo.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; no scan of a page is.</source>
        <translation>el archivo ocupa más de %1 MB; ningún escaneo de una página ocupa tanto.</translation>
    </message>
</context>
<context>
    <name>ScanOptions</name>
    <message>
        <source>--scan needs a scan or photo to read, such as --scan scan.jpg</source>
        <translation>--scan necesita un escaneo o una foto que leer, como --scan scan.jpg</translation>
    </message>
    <message>
        <source>--range is for animations, not for --scan</source>
        <translation>--range es para animaciones, no para --scan</translation>
    </message>
    <message>
        <source>--frames is read from the scan&apos;s code; leave it out with --scan</source>
        <translation>--frames se lee del código del escaneo; no lo pongas con --scan</translation>
    </message>
    <message>
        <source>--format %1: give pdf, svg, png or tessaline for a disc</source>
        <translation>--format %1: indica pdf, svg, png o tessaline para un disco</translation>
    </message>
</context>
<context>
    <name>ScanQuality</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of boxes</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between boxes in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>printed at %1 %: print blanks at 100 % (&quot;actual size&quot;)</source>
        <translation>impreso al %1 %: imprime los discos en blanco al 100 % («tamaño real»)</translation>
    </message>
    <message>
        <source>pictures at %1 dpi: photograph closer for sharp prints</source>
        <translation>imágenes a %1 dpi: fotografía más de cerca para que salgan nítidas</translation>
    </message>
    <message>
        <source>the photo is dark: photograph in more light</source>
        <translation>la foto está oscura: fotografía con más luz</translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) were in shadow: photograph the page in even light</source>
        <translation>
            <numerusform>%n casilla estaba en sombra: fotografía la página con luz uniforme</numerusform>
            <numerusform>%n casillas estaban en sombra: fotografía la página con luz uniforme</numerusform>
        </translation>
    </message>
    <message>
        <source>scanned in grey: the blue guides stay in the pictures; scan in colour</source>
        <translation>escaneado en gris: las guías azules se quedan en las imágenes; escanea en color</translation>
    </message>
    <message>
        <source>%1 may be %2 mm off: photograph the page sharper, or send the photo uncompressed</source>
        <translation>%1 puede estar desviada %2 mm: fotografía la página más nítida o envía la foto sin comprimir</translation>
    </message>
    <message>
        <source>%1 may be up to %2 mm off: photograph the page sharper, or send the photo uncompressed</source>
        <translation>%1 pueden estar desviadas hasta %2 mm: fotografía la página más nítida o envía la foto sin comprimir</translation>
    </message>
    <message>
        <source>%1 is cut by the photo&apos;s edge: photograph the whole page</source>
        <translation>el borde de la foto corta %1: fotografía la página entera</translation>
    </message>
    <message>
        <source>%1 are cut by the photo&apos;s edge: photograph the whole page</source>
        <translation>el borde de la foto corta %1: fotografía la página entera</translation>
    </message>
</context>
<context>
    <name>ScanRender</name>
    <message>
        <source>%1 and %2 would both be written to %3: give them different names</source>
        <translation>%1 y %2 se escribirían los dos en %3: dales nombres distintos</translation>
    </message>
    <message>
        <source>; from %1, the marks fit within %2 mm</source>
        <translation>; de %1, las marcas encajan con %2 mm de margen</translation>
    </message>
    <message>
        <source>%1: it holds %2 discs: give -o a file or a folder for them</source>
        <translation>%1: contiene %2 discos: indica en -o un archivo o una carpeta para ellos</translation>
    </message>
    <message>
        <source> (disc %1 of %2, from the left)</source>
        <translation> (disco %1 de %2, desde la izquierda)</translation>
    </message>
    <message>
        <source>%1: it holds %2 pages: give -o a file or a folder for them</source>
        <translation>%1: contiene %2 páginas: indica en -o un archivo o una carpeta para ellas</translation>
    </message>
    <message>
        <source>%1: not enough memory to read it</source>
        <translation>%1: no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not read (at most %4 from one file): split it</source>
        <translation>%1: las páginas %2 a %3 no se leen (como máximo %4 de un archivo): divídelo</translation>
    </message>
    <message>
        <source>%1: the batch&apos;s contact sheet is written to %2: give the scan another name</source>
        <translation>%1: la hoja de contactos del lote se escribe en %2: da otro nombre al escaneo</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>no hay memoria suficiente para %1</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>--view writes one view: give it with one scan</source>
        <translation>--view escribe una sola vista: úsalo con un solo escaneo</translation>
    </message>
    <message>
        <source>--output %1: several scans write one design each; name a folder, such as -o out/</source>
        <translation>--output %1: varios escaneos escriben un diseño cada uno; indica una carpeta, como -o out/</translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read</source>
        <translation>
            <numerusform>%1: la hoja de contactos, %n disco leído</numerusform>
            <numerusform>%1: la hoja de contactos, %n discos leídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read, %2 not read</source>
        <translation>
            <numerusform>%1: la hoja de contactos, %n disco leído, %2 sin leer</numerusform>
            <numerusform>%1: la hoja de contactos, %n discos leídos, %2 sin leer</numerusform>
        </translation>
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
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>StripBlank</name>
    <message>
        <source>Pictures %1 mm wide do not fit across a page of the blank (%2 mm at most): give more frames, a smaller drum or larger paper.</source>
        <translation>Unas imágenes de %1 mm de ancho no caben a lo ancho de una página de la tira en blanco (%2 mm como máximo): usa más fotogramas, un tambor más pequeño o un papel más grande.</translation>
    </message>
    <message>
        <source>Pictures %1 mm tall do not fit on a page of the blank (%2 mm at most): give a lower drum wall or larger paper.</source>
        <translation>Unas imágenes de %1 mm de alto no caben en una página de la tira en blanco (%2 mm como máximo): usa una pared de tambor más baja o un papel más grande.</translation>
    </message>
    <message>
        <source>A strip&apos;s page has no rings of a disc.</source>
        <translation>La página de una tira no tiene anillos de disco.</translation>
    </message>
    <message numerus="yes">
        <source>This strip&apos;s blank has %n piece(s), not %1.</source>
        <translation>
            <numerusform>Esta tira en blanco tiene %n pieza, no %1.</numerusform>
            <numerusform>Esta tira en blanco tiene %n piezas, no %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StripBlankDialog</name>
    <message>
        <source>New Blank Strip</source>
        <translation>Nueva tira en blanco</translation>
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
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Toy:</source>
        <translation>&amp;Juguete:</translation>
    </message>
    <message>
        <source>&amp;Drum, inside:</source>
        <translation>&amp;Tambor, por dentro:</translation>
    </message>
    <message>
        <source>&amp;Pictures:</source>
        <translation>&amp;Imágenes:</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>&amp;Exportar PDF…</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s), one piece of the strip on each, with boxes to draw in.</source>
        <translation>
            <numerusform>%n página, con una pieza de la tira y casillas para dibujar.</numerusform>
            <numerusform>%n páginas, cada una con una pieza de la tira y casillas para dibujar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the blank</source>
        <translation>No se puede exportar la tira en blanco</translation>
    </message>
    <message>
        <source>Not enough memory for %1.</source>
        <translation>No hay memoria suficiente para %1.</translation>
    </message>
</context>
<context>
    <name>StripBlankRender</name>
    <message>
        <source>%1: a praxinoscope&apos;s strip blank for a %2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one piece a page, pages: %6</source>
        <translation>%1: una tira en blanco de praxinoscopio para un tambor de %2 mm: %3 imágenes de %4 mm de ancho y %5 mm de alto, una pieza por página, páginas: %6</translation>
    </message>
    <message>
        <source>%1: a zoetrope&apos;s strip blank for a %2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one piece a page, pages: %6</source>
        <translation>%1: una tira en blanco de zoótropo para un tambor de %2 mm: %3 imágenes de %4 mm de ancho y %5 mm de alto, una pieza por página, páginas: %6</translation>
    </message>
    <message>
        <source>--view shows pictures, and a blank has none yet: give --view with --scan of the drawn pages</source>
        <translation>--view muestra imágenes y una tira en blanco aún no tiene: usa --view con --scan de las páginas dibujadas</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>no hay memoria suficiente para %1</translation>
    </message>
</context>
<context>
    <name>StripScanRead</name>
    <message>
        <source>%1 page %2</source>
        <translation>%1, página %2</translation>
    </message>
    <message>
        <source>%1 is a disc&apos;s page, not a strip blank&apos;s: open it on its own</source>
        <translation>%1 es una página de un disco, no de una tira en blanco: ábrela por separado</translation>
    </message>
</context>
<context>
    <name>StripScans</name>
    <message>
        <source>%1 is a page of another blank than %2: read each blank&apos;s pages on their own</source>
        <translation>%1 es una página de otra tira en blanco distinta de %2: lee por separado las páginas de cada una</translation>
    </message>
    <message>
        <source>piece %1 of %2 is given twice (%3 and %4): give each piece once</source>
        <translation>la pieza %1 de %2 aparece dos veces (%3 y %4): indica cada pieza una sola vez</translation>
    </message>
    <message>
        <source>piece %1 of %2 is missing: scan it too</source>
        <translation>falta la pieza %1 de %2: escanéala también</translation>
    </message>
</context>
<context>
    <name>TiffLayout</name>
    <message>
        <source>its page %1 cannot be read</source>
        <extracomment>Why a TIFF file is damaged, said in brackets after it.</extracomment>
        <translation>su página %1 no se puede leer</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>su cabecera no se puede leer</translation>
    </message>
</context>
<context>
    <name>TimingHelper</name>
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
        <source>The figures below try slits instead.</source>
        <translation>Los valores de abajo prueban con ranuras en su lugar.</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s) at %1 turns a second</source>
        <translation>
            <numerusform>%n ranura a %1 vueltas por segundo</numerusform>
            <numerusform>%n ranuras a %1 vueltas por segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and stands in place.</source>
        <translation>
            <numerusform>La figura avanza %n imagen por fotograma y se queda en su sitio.</numerusform>
            <numerusform>La figura avanza %n imágenes por fotograma y se queda en su sitio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and drifts %1 degrees a frame, round once every %2 s.</source>
        <translation>
            <numerusform>La figura avanza %n imagen por fotograma y se desplaza %1 grados por fotograma: una vuelta cada %2 s.</numerusform>
            <numerusform>La figura avanza %n imágenes por fotograma y se desplaza %1 grados por fotograma: una vuelta cada %2 s.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToyChecks</name>
    <message>
        <source>%1 is for a disc, not for a praxinoscope&apos;s strips</source>
        <translation>%1 es para un disco, no para las tiras de un praxinoscopio</translation>
    </message>
    <message>
        <source>%1 is for a disc, not for a zoetrope&apos;s strips</source>
        <translation>%1 es para un disco, no para las tiras de un zoótropo</translation>
    </message>
    <message>
        <source>%1 is for slits, and a praxinoscope has mirrors instead</source>
        <translation>%1 es para ranuras, y un praxinoscopio tiene espejos</translation>
    </message>
    <message>
        <source>--rps source is for a disc; give a praxinoscope&apos;s view its turns a second with --rps X</source>
        <translation>--rps source es para un disco; da a la vista de un praxinoscopio sus vueltas por segundo con --rps X</translation>
    </message>
    <message>
        <source>--rps source is for a disc; give a zoetrope&apos;s view its turns a second with --rps X</source>
        <translation>--rps source es para un disco; da a la vista de un zoótropo sus vueltas por segundo con --rps X</translation>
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
    <name>TurntableJson</name>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3.</source>
        <translation>«%1» tiene que ser un número de %2 a %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>«%1» tiene que ser true o false.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>«%1» tiene que ser un objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be 0, 50 or 60.</source>
        <translation>«%1» tiene que ser 0, 50 o 60.</translation>
    </message>
</context>
<context>
    <name>TurntableOptions</name>
    <message>
        <source>--turntable %1: give 33 (for 33 1/3), 45 or 78</source>
        <translation>--turntable %1: indica 33 (para 33 1/3), 45 o 78</translation>
    </message>
    <message>
        <source>--fps %1: give frames (or flashes) a second from %2 to %3, such as 30</source>
        <translation>--fps %1: indica fotogramas (o destellos) por segundo de %2 a %3, como 30</translation>
    </message>
    <message>
        <source>--shutter %1: give the exposure as 1/T or in seconds, from 1/100000 to 1, such as 1/500</source>
        <translation>--shutter %1: indica la exposición como 1/T o en segundos, de 1/100000 a 1, como 1/500</translation>
    </message>
    <message>
        <source>--rolling-shutter %1: give the readout time in ms from 0 (a global shutter) to %2, such as 20</source>
        <translation>--rolling-shutter %1: indica el tiempo de lectura en ms de 0 (obturador global) a %2, como 20</translation>
    </message>
    <message>
        <source>--strobe %1: give the mains frequency, 50 or 60</source>
        <translation>--strobe %1: indica la frecuencia de la red, 50 o 60</translation>
    </message>
    <message>
        <source>--sync-duty %1: give the mark&apos;s share of a picture&apos;s angle in %, from 0.1 to 99.9, such as 10</source>
        <translation>--sync-duty %1: indica la parte del ángulo de una imagen que ocupa la marca, en %, de 0.1 a 99.9, como 10</translation>
    </message>
    <message>
        <source>--sync-phase %1: give where the mark starts, in % of a picture&apos;s angle past its centre, from 0 to 100, such as 0</source>
        <translation>--sync-phase %1: indica dónde empieza la marca, en % del ángulo de una imagen desde su centro, de 0 a 100, como 0</translation>
    </message>
    <message>
        <source>--rpm-error %1: give how far the turntable runs fast (or slow, below 0) in %, from -50 to 50, such as 0.5</source>
        <translation>--rpm-error %1: indica cuánto se adelanta el tocadiscos (o se atrasa, bajo 0) en %, de -50 a 50, como 0.5</translation>
    </message>
    <message>
        <source>--camera %1: name a .gif file</source>
        <translation>--camera %1: indica un archivo .gif</translation>
    </message>
    <message>
        <source>%1: give a lower --fps or --frames N</source>
        <translation>%1: indica un --fps más bajo o --frames N</translation>
    </message>
</context>
<context>
    <name>TurntableRender</name>
    <message>
        <source>--view %1: this disc has no slits to look through; film it with --camera instead, or give --slits</source>
        <translation>--view %1: este disco no tiene ranuras por las que mirar; fílmalo con --camera o usa --slits</translation>
    </message>
    <message>
        <source>%1: the camera film would overwrite an input; give --camera another name</source>
        <translation>%1: la filmación de la cámara sobrescribiría una entrada; da otro nombre a --camera</translation>
    </message>
    <message>
        <source>%1: the camera film must be a file of its own</source>
        <translation>%1: la filmación de la cámara tiene que ser un archivo aparte</translation>
    </message>
    <message>
        <source>the figure walks round with the spin once every %1 s</source>
        <translation>la figura da una vuelta en el sentido del giro cada %1 s</translation>
    </message>
    <message>
        <source>the figure walks round against the spin once every %1 s</source>
        <translation>la figura da una vuelta contra el giro cada %1 s</translation>
    </message>
    <message>
        <source>the disc turns less than half a picture a frame: the figure does not animate</source>
        <translation>el disco gira menos de media imagen por fotograma: la figura no se anima</translation>
    </message>
    <message numerus="yes">
        <source>moving on %n picture(s) a frame</source>
        <translation>
            <numerusform>avanzando %n imagen por fotograma</numerusform>
            <numerusform>avanzando %n imágenes por fotograma</numerusform>
        </translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation>la figura se anima en su sitio</translation>
    </message>
    <message>
        <source>the figure animates in place, %1</source>
        <translation>la figura se anima en su sitio, %1</translation>
    </message>
    <message>
        <source>%1 degrees a frame</source>
        <translation>%1 grados por fotograma</translation>
    </message>
    <message>
        <source>%1 pictures would stand in place</source>
        <translation>con %1 imágenes se quedaría en su sitio</translation>
    </message>
    <message>
        <source>no whole count stands in place: 60 x %1 / %2 = %3</source>
        <translation>ningún número entero se queda en su sitio: 60 x %1 / %2 = %3</translation>
    </message>
    <message>
        <source>; the 1/%1 s shutter smears the rim %2 mm</source>
        <translation>; el obturador de 1/%1 s emborrona el borde %2 mm</translation>
    </message>
    <message>
        <source>; the 1/%1 s shutter smears the rim %2 mm, the %3 ms readout leans the disc %4 degrees from top to bottom</source>
        <translation>; el obturador de 1/%1 s emborrona el borde %2 mm, la lectura de %3 ms inclina el disco %4 grados de arriba abajo</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y se queda quieto</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and drifts with the spin one bar every %3 s</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y se desplaza en el sentido del giro una barra cada %3 s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and drifts against the spin one bar every %3 s</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y se desplaza contra el giro una barra cada %3 s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still at %3 % fast</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y, con el tocadiscos un %3 % más rápido, se queda quieto</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts with the spin one bar every %4 s</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y, con el tocadiscos un %3 % más rápido, se desplaza en el sentido del giro una barra cada %4 s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts against the spin one bar every %4 s</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y, con el tocadiscos un %3 % más rápido, se desplaza contra el giro una barra cada %4 s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still at %3 % slow</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y, con el tocadiscos un %3 % más lento, se queda quieto</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts with the spin one bar every %4 s</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y, con el tocadiscos un %3 % más lento, se desplaza en el sentido del giro una barra cada %4 s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts against the spin one bar every %4 s</source>
        <translation>; el anillo estroboscópico de %1 Hz tiene %2 barras y, con el tocadiscos un %3 % más lento, se desplaza contra el giro una barra cada %4 s</translation>
    </message>
    <message>
        <source>no slits</source>
        <translation>sin ranuras</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s)</source>
        <translation>
            <numerusform>%n ranura</numerusform>
            <numerusform>%n ranuras</numerusform>
        </translation>
    </message>
    <message>
        <source>; at %1 rpm filmed at %2 fps %3</source>
        <translation>; a %1 rpm, filmado a %2 fps, %3</translation>
    </message>
    <message>
        <source>; at %1 rpm filmed at %2 fps</source>
        <translation>; a %1 rpm, filmado a %2 fps</translation>
    </message>
    <message>
        <source>; at %1 rpm the figure animates in place</source>
        <translation>; a %1 rpm la figura se anima en su sitio</translation>
    </message>
    <message>
        <source>; at %1 rpm %2</source>
        <translation>; a %1 rpm %2</translation>
    </message>
    <message>
        <source>; the sync ring has %1 marks of %2 % of a picture</source>
        <translation>; el anillo de sincronización tiene %1 marcas del %2 % de una imagen</translation>
    </message>
    <message>
        <source>; the camera film shows 1 in %1 frames</source>
        <translation>; la filmación de la cámara muestra 1 de cada %1 fotogramas</translation>
    </message>
    <message>
        <source>; the camera film stops after %1 frames (%2 s): the disc comes back to where it was after %3 frames, %4 turns, %5 s</source>
        <translation>; la filmación de la cámara se detiene tras %1 fotogramas (%2 s): el disco vuelve a donde estaba tras %3 fotogramas, %4 vueltas, %5 s</translation>
    </message>
    <message>
        <source>; the camera film stops after %1 frames (%2 s): the disc does not come back to where it was within %3 frames</source>
        <translation>; la filmación de la cámara se detiene tras %1 fotogramas (%2 s): el disco no vuelve a donde estaba en %3 fotogramas</translation>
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
    <name>VideoCrop</name>
    <message>
        <source>cropped to %1</source>
        <extracomment>The rectangle as the option writes it: 640x480+0+0.</extracomment>
        <translation>recortado a %1</translation>
    </message>
    <message>
        <source>cropped to %1, round what moves</source>
        <translation>recortado a %1, alrededor de lo que se mueve</translation>
    </message>
    <message>
        <source>cropped to %1, the centre square, as nothing moves</source>
        <translation>recortado a %1, el cuadrado central, porque nada se mueve</translation>
    </message>
    <message>
        <source>cropped to %1, the centre square</source>
        <translation>recortado a %1, el cuadrado central</translation>
    </message>
    <message>
        <source>the crop %1 lies outside the picture, which is %2x%3.</source>
        <translation>el recorte %1 cae fuera de la imagen, que es de %2x%3.</translation>
    </message>
</context>
<context>
    <name>VideoCut</name>
    <message>
        <source>%1 to %2 (%3 s)</source>
        <translation>%1 a %2 (%3 s)</translation>
    </message>
</context>
<context>
    <name>VideoFrames</name>
    <message>
        <source>videos cannot be read: this installation lacks its video module (%1).</source>
        <translation>los vídeos no se pueden leer: a esta instalación le falta su módulo de vídeo (%1).</translation>
    </message>
</context>
<context>
    <name>VideoFramesModule</name>
    <message>
        <source>there is not enough memory to read the video.</source>
        <translation>no hay memoria suficiente para leer el vídeo.</translation>
    </message>
</context>
<context>
    <name>VideoLoop</name>
    <message>
        <source>a loop of %1 s from %2, clean: the motion carries on over the join (%3 % apart)</source>
        <extracomment>The loop&apos;s length in seconds, where it starts (0:01.50), and how far apart its two ends are in per cent.</extracomment>
        <translation>un bucle de %1 s desde %2, limpio: el movimiento sigue sobre la unión (%3 % de diferencia)</translation>
    </message>
    <message>
        <source>a loop of %1 s from %2, a slight jump at the join (%3 % apart)</source>
        <translation>un bucle de %1 s desde %2, con un pequeño salto en la unión (%3 % de diferencia)</translation>
    </message>
    <message>
        <source>a loop of %1 s from %2, the motion jumps at the join (%3 % apart)</source>
        <translation>un bucle de %1 s desde %2, el movimiento salta en la unión (%3 % de diferencia)</translation>
    </message>
    <message>
        <source>a loop needs at least %1 s of the clip and the frame after it, but the stretch is %2 s.</source>
        <translation>un bucle necesita al menos %1 s del vídeo y el fotograma siguiente, pero el tramo dura %2 s.</translation>
    </message>
</context>
<context>
    <name>VideoSettling</name>
    <message>
        <source>only a video is trimmed in seconds.</source>
        <translation>solo un vídeo se acorta en segundos.</translation>
    </message>
    <message>
        <source>the trim starts at %1, after the clip&apos;s end (it is %2 long).</source>
        <translation>el tramo empieza en %1, después del final del vídeo (dura %2).</translation>
    </message>
    <message>
        <source>the trim ends at %1, after the clip&apos;s end (it is %2 long).</source>
        <translation>el tramo acaba en %1, después del final del vídeo (dura %2).</translation>
    </message>
    <message>
        <source>the trim %1 to %2 holds nothing of the clip.</source>
        <translation>el tramo de %1 a %2 no contiene nada del vídeo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>only a video&apos;s loop is looked for.</source>
        <translation>solo se busca el bucle de un vídeo.</translation>
    </message>
    <message>
        <source>only a video is cropped.</source>
        <translation>solo se recorta un vídeo.</translation>
    </message>
    <message>
        <source>A disc has %1 to %2 frames.</source>
        <translation>Un disco tiene de %1 a %2 fotogramas.</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>más de %1 fotogramas.</translation>
    </message>
    <message>
        <source>more than %1 frames in all.</source>
        <translation>más de %1 fotogramas en total.</translation>
    </message>
    <message>
        <source>the part kept has more than %1 frames.</source>
        <translation>la parte conservada tiene más de %1 fotogramas.</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 píxeles es demasiado para decodificar (como máximo %3 millones de píxeles).</translation>
    </message>
    <message>
        <source>the MP4 file has no index (its recording was cut short).</source>
        <translation>el archivo MP4 no tiene índice (su grabación se cortó).</translation>
    </message>
    <message>
        <source>the video cannot be read (%1).</source>
        <translation>el vídeo no se puede leer (%1).</translation>
    </message>
    <message>
        <source>the video cannot be read again.</source>
        <translation>el vídeo no se puede volver a leer.</translation>
    </message>
    <message>
        <source>the file has no video stream.</source>
        <translation>el archivo no tiene pista de vídeo.</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>a codec&apos;s name</comment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>the video&apos;s codec (%1) cannot be decoded by this installation&apos;s FFmpeg libraries.</source>
        <translation>las bibliotecas FFmpeg de esta instalación no pueden decodificar el códec del vídeo (%1).</translation>
    </message>
    <message>
        <source>there is not enough memory to read the video.</source>
        <translation>no hay memoria suficiente para leer el vídeo.</translation>
    </message>
    <message>
        <source>the video&apos;s decoder cannot start (%1).</source>
        <translation>el decodificador del vídeo no puede arrancar (%1).</translation>
    </message>
    <message>
        <source>the video has no frame rate.</source>
        <translation>el vídeo no tiene velocidad de fotogramas.</translation>
    </message>
    <message>
        <source>the video&apos;s length is not known.</source>
        <translation>no se sabe la duración del vídeo.</translation>
    </message>
    <message>
        <source>the video&apos;s picture size is not known.</source>
        <translation>no se sabe el tamaño de imagen del vídeo.</translation>
    </message>
</context>
<context>
    <name>WebPAnimation</name>
    <message>
        <source>the WebP picture is damaged or cut short.</source>
        <translation>la imagen WebP está dañada o incompleta.</translation>
    </message>
    <message>
        <source>the animation has no frames.</source>
        <translation>la animación no tiene fotogramas.</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>más de %1 fotogramas.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 píxeles es demasiado para decodificar (como máximo %3 millones de píxeles).</translation>
    </message>
    <message>
        <source>frame %1 of %2 is damaged.</source>
        <translation>el fotograma %1 de %2 está dañado.</translation>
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
        <translation>El tambor de un zoótropo mide de %1 mm a %2 mm de diámetro.</translation>
    </message>
    <message>
        <source>A zoetrope has %1 to %2 frames, not %3.</source>
        <translation>Un zoótropo tiene de %1 a %2 fotogramas, no %3.</translation>
    </message>
    <message>
        <source>A zoetrope&apos;s lengths are above 0 mm.</source>
        <translation>Las longitudes de un zoótropo son mayores de 0 mm.</translation>
    </message>
    <message>
        <source>A praxinoscope&apos;s mirrors make a prism: give 3 frames or more.</source>
        <translation>Los espejos de un praxinoscopio forman un prisma: usa 3 fotogramas o más.</translation>
    </message>
    <message>
        <source>The drum&apos;s wall (%1 mm) is at most twice the drum&apos;s diameter.</source>
        <translation>La pared del tambor (%1 mm) mide como máximo el doble del diámetro del tambor.</translation>
    </message>
    <message>
        <source>The drum&apos;s wall (%1 mm) is at least 10 mm tall.</source>
        <translation>La pared del tambor (%1 mm) mide al menos 10 mm de alto.</translation>
    </message>
    <message>
        <source>The slits (%1 mm) leave the pictures less than 10 mm of the wall (%2 mm): give a taller drum or shorter slits.</source>
        <translation>Las ranuras (%1 mm) dejan a las imágenes menos de 10 mm de la pared (%2 mm): usa un tambor más alto o ranuras más cortas.</translation>
    </message>
    <message>
        <source>Slits %1 mm wide take half of each picture&apos;s %2 mm: give fewer frames or narrower slits.</source>
        <translation>Unas ranuras de %1 mm de ancho ocupan la mitad de los %2 mm de cada imagen: usa menos fotogramas o ranuras más estrechas.</translation>
    </message>
    <message>
        <source>zoetrope</source>
        <comment>the toy, in a sentence</comment>
        <translation>zoótropo</translation>
    </message>
    <message>
        <source>praxinoscope</source>
        <comment>the toy, in a sentence</comment>
        <translation>praxinoscopio</translation>
    </message>
    <message>
        <source>disc</source>
        <comment>the toy, in a sentence</comment>
        <translation>disco</translation>
    </message>
</context>
<context>
    <name>ZoetropeOptions</name>
    <message>
        <source>%1 %2: give a length above 0 mm to %3 mm, such as 200mm or 8in</source>
        <translation>%1 %2: indica una longitud de más de 0 mm hasta %3 mm, como 200mm o 8in</translation>
    </message>
</context>
<context>
    <name>ZoetropeOutputs</name>
    <message>
        <source>a strip %1 mm tall does not fit across the paper (%2 mm at most): give a shorter --drum-height, larger --paper, or write an SVG</source>
        <translation>una tira de %1 mm de alto no cabe a lo ancho del papel (%2 mm como máximo): usa un --drum-height más bajo, un --paper más grande o escribe un SVG</translation>
    </message>
</context>
<context>
    <name>ZoetropeRender</name>
    <message>
        <source>%1: only a video is trimmed in seconds, looped or cropped; give --range for a design&apos;s frames.</source>
        <translation>%1: solo un vídeo se acorta en segundos, se repite en bucle o se recorta; usa --range para los fotogramas de un diseño.</translation>
    </message>
    <message>
        <source>%1: a praxinoscope&apos;s strips are written as .pdf or .svg (or kept as a .tessaline design)</source>
        <translation>%1: las tiras de un praxinoscopio se escriben como .pdf o .svg (o se guardan como diseño .tessaline)</translation>
    </message>
    <message>
        <source>%1: a zoetrope&apos;s strips are written as .pdf or .svg (or kept as a .tessaline design)</source>
        <translation>%1: las tiras de un zoótropo se escriben como .pdf o .svg (o se guardan como diseño .tessaline)</translation>
    </message>
    <message>
        <source>--toy %1 takes an animation or pictures</source>
        <translation>--toy %1 necesita una animación o imágenes</translation>
    </message>
    <message>
        <source>--widen is for a zoetrope&apos;s slits; a praxinoscope&apos;s mirrors show the pictures as drawn</source>
        <translation>--widen es para las ranuras de un zoótropo; los espejos de un praxinoscopio muestran las imágenes tal como se dibujaron</translation>
    </message>
    <message>
        <source>--view is written beside a named file; give -o a name</source>
        <translation>--view se escribe junto a un archivo con nombre; da un nombre a -o</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>no hay memoria suficiente para leer %1</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>no hay memoria suficiente para %1</translation>
    </message>
    <message>
        <source>%1: a strip blank is printed from a .pdf (its pages are read back by --scan)</source>
        <translation>%1: una tira en blanco se imprime desde un .pdf (--scan vuelve a leer sus páginas)</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 frames, kept %2</source>
        <translation>%1 fotogramas, se conservan %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) on %1 pictures (%2)</source>
        <translation>
            <numerusform>%n fotograma en %1 imágenes (%2)</numerusform>
            <numerusform>%n fotogramas en %1 imágenes (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 on a praxinoscope of %3 across: pictures&apos; strip %4 long (and a %5 glue tab), pictures %6 wide and %7 tall; </source>
        <translation>%1: %2 en un praxinoscopio de %3 de diámetro: tira de imágenes de %4 (y una pestaña de pegado de %5), imágenes de %6 de ancho y %7 de alto; </translation>
    </message>
    <message>
        <source>%1: %2 on a zoetrope of %3 across: pictures&apos; strip %4 long (and a %5 glue tab), pictures %6 wide and %7 tall; </source>
        <translation>%1: %2 en un zoótropo de %3 de diámetro: tira de imágenes de %4 (y una pestaña de pegado de %5), imágenes de %6 de ancho y %7 de alto; </translation>
    </message>
    <message>
        <source>a prism of %1 mirrors %2 wide at %3 from the centre</source>
        <translation>un prisma de %1 espejos de %2 de ancho a %3 del centro</translation>
    </message>
    <message>
        <source>drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % as wide through the slits, and are drawn that much wider</source>
        <translation>pared del tambor de %1 de alto, ranuras de %2 de ancho y %3 de largo; por las ranuras las figuras se ven al %4 % de su ancho, y se dibujan así de más anchas</translation>
    </message>
    <message>
        <source>drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % as wide through the slits (--widen makes up for it)</source>
        <translation>pared del tambor de %1 de alto, ranuras de %2 de ancho y %3 de largo; por las ranuras las figuras se ven al %4 % de su ancho (--widen lo compensa)</translation>
    </message>
    <message>
        <source>; the view: %1 pictures a second at %2</source>
        <translation>; la vista: %1 imágenes por segundo a %2</translation>
    </message>
    <message>
        <source>, the mirrors showing the middle %1 % of each picture</source>
        <translation>, con los espejos mostrando el %1 % central de cada imagen</translation>
    </message>
    <message>
        <source>, 1 in %1 pictures shown</source>
        <translation>, se muestra 1 de cada %1 imágenes</translation>
    </message>
    <message>
        <source>, 1 in %1 glimpses shown</source>
        <translation>, se muestra 1 de cada %1 vistazos</translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1: se pidieron los fotogramas %2 a %3, pero tiene %n fotograma.</numerusform>
            <numerusform>%1: se pidieron los fotogramas %2 a %3, pero tiene %n fotogramas.</numerusform>
        </translation>
    </message>
</context>
</TS>
