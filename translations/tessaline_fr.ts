<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundWork</name>
    <message>
        <source>There is not enough memory for this.</source>
        <translation>Il n’y a pas assez de mémoire pour cela.</translation>
    </message>
    <message>
        <source>An unknown error stopped the work.</source>
        <translation>Une erreur inconnue a arrêté le travail.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Travail en cours</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Fin du travail…</translation>
    </message>
</context>
<context>
    <name>BoxPlaces</name>
    <message>
        <source>box %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>box %1 of ring %2</source>
        <translation>case %1 de l’anneau %2</translation>
    </message>
</context>
<context>
    <name>CameraExport</name>
    <message>
        <source>Cannot export</source>
        <translation>Impossible d’exporter</translation>
    </message>
    <message>
        <source>A %1 is not filmed on a turntable: choose a disc under Object, or export the drum&apos;s view.</source>
        <translation>Un %1 ne se filme pas sur une platine&#xa0;: choisissez un disque dans Objet, ou exportez la vue du tambour.</translation>
    </message>
    <message>
        <source>This disc cannot be made: %1</source>
        <translation>Ce disque ne peut pas être fait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Export de %1…</translation>
    </message>
</context>
<context>
    <name>CameraViewer</name>
    <message>
        <source>Camera film</source>
        <translation>Film de la caméra</translation>
    </message>
    <message>
        <source>%1 rpm, %2 fps, shutter 1/%3 s: </source>
        <translation>%1&#xa0;rpm, %2&#xa0;fps, obturateur 1/%3&#xa0;s&#xa0;: </translation>
    </message>
    <message>
        <source>the figure does not animate</source>
        <translation>la figure ne s’anime pas</translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation>la figure s’anime sur place</translation>
    </message>
    <message>
        <source>the figure walks round %1 once every %2 s</source>
        <translation>la figure fait le tour %1 en %2&#xa0;s</translation>
    </message>
    <message>
        <source>with the spin</source>
        <translation>dans le sens de rotation</translation>
    </message>
    <message>
        <source>against the spin</source>
        <translation>à contre-sens de la rotation</translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as a camera films it on a record player.</source>
        <translation>Quand il y aura un disque, il tournera ici comme une caméra le filme sur une platine.</translation>
    </message>
    <message>
        <source>Turntable off its speed by:</source>
        <translation>Écart de vitesse de la platine&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Crop to a Rectangle</source>
        <translation>Recadrer selon un rectangle</translation>
    </message>
    <message>
        <source>Drag across the frame to draw the part kept</source>
        <translation>Faites glisser sur l’image pour tracer la partie gardée</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Drag across the frame, or type the rectangle in the clip&apos;s pixels (%1 x %2):</source>
        <translation>Faites glisser sur l’image, ou tapez le rectangle en pixels de la vidéo (%1 x %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Reading a frame of the clip…</source>
        <translation>Lecture d’une image de la vidéo…</translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation>Impossible de recadrer</translation>
    </message>
</context>
<context>
    <name>DecoderBudget</name>
    <message>
        <source>%1 x %2 pixels is too large for a progressive JPEG, which is decoded whole (it would take %3 MB; at most %4 MB).</source>
        <translation>%1 x %2 pixels, c’est trop grand pour un JPEG progressif, qui est décodé en entier (il faudrait %3 Mo&#xa0;; au plus %4 Mo).</translation>
    </message>
    <message>
        <source>the file is cut short.</source>
        <translation>le fichier est incomplet.</translation>
    </message>
    <message>
        <source>the TIFF file is damaged (%1).</source>
        <translation>le fichier TIFF est abîmé (%1).</translation>
    </message>
    <message>
        <source>the TIFF file&apos;s strips or tiles are too large (%1 MB each; at most %2 MB).</source>
        <translation>les bandes ou les tuiles du fichier TIFF sont trop grandes (%1 Mo chacune&#xa0;; au plus %2 Mo).</translation>
    </message>
    <message>
        <source>the PDF file holds a picture of %1 x %2 pixels, too large to draw (at most %3 million pixels).</source>
        <translation>le fichier PDF contient une image de %1 x %2 pixels, trop grande pour être dessinée (au plus %3 millions de pixels).</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message numerus="yes">
        <source>There is not enough memory for %n frame(s).</source>
        <translation>
            <numerusform>Il n’y a pas assez de mémoire pour %n image.</numerusform>
            <numerusform>Il n’y a pas assez de mémoire pour %n images.</numerusform>
        </translation>
    </message>
    <message>
        <source>The design</source>
        <translation>Le projet</translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <translation>Nombre d’images %1</translation>
    </message>
    <message>
        <source>Choose frames from 1 to %1, the first no later than the last.</source>
        <translation>Choisissez des images de 1 à %1, la première ne venant pas après la dernière.</translation>
    </message>
    <message>
        <source>A video&apos;s part is chosen between the handles of the trim bar, under the view.</source>
        <translation>La partie d’une vidéo se choisit entre les poignées de la barre de découpe, sous la vue.</translation>
    </message>
    <message>
        <source>Frames %1 to %2</source>
        <translation>Images %1 à %2</translation>
    </message>
    <message>
        <source>No frames were taken.</source>
        <translation>Aucune image n’a été prise.</translation>
    </message>
    <message>
        <source>A disc has at most %1 rings of pictures.</source>
        <translation>Un disque a au plus %1 anneaux d’images.</translation>
    </message>
    <message>
        <source>Add ring %1 (%2)</source>
        <translation>Ajouter l’anneau %1 (%2)</translation>
    </message>
    <message>
        <source>Ring 1 holds the design&apos;s own frames; only the rings inside it can be removed.</source>
        <translation>L’anneau 1 contient les images du projet&#xa0;; seuls les anneaux à l’intérieur peuvent être retirés.</translation>
    </message>
    <message>
        <source>Remove ring %1</source>
        <translation>Retirer l’anneau %1</translation>
    </message>
    <message>
        <source>Move ring %1 outward</source>
        <translation>Déplacer l’anneau %1 vers l’extérieur</translation>
    </message>
    <message>
        <source>Move ring %1 inward</source>
        <translation>Déplacer l’anneau %1 vers l’intérieur</translation>
    </message>
    <message>
        <source>A ring has %1 to %2 frames.</source>
        <translation>Un anneau a de %1 à %2 images.</translation>
    </message>
    <message>
        <source>Ring %1: %2 frames</source>
        <translation>Anneau %1&#xa0;: %2 images</translation>
    </message>
    <message>
        <source>Ring %1: pictures&apos; height</source>
        <translation>Anneau %1&#xa0;: hauteur des images</translation>
    </message>
    <message>
        <source>Draw on picture %1</source>
        <translation>Dessiner sur l’image %1</translation>
    </message>
    <message>
        <source>A disc has at least one picture.</source>
        <translation>Un disque a au moins une image.</translation>
    </message>
    <message>
        <source>A disc has at most %1 pictures.</source>
        <translation>Un disque a au plus %1 images.</translation>
    </message>
    <message>
        <source>Duplicate picture %1</source>
        <translation>Dupliquer l’image %1</translation>
    </message>
    <message>
        <source>Add a picture after %1</source>
        <translation>Ajouter une image après la %1</translation>
    </message>
    <message>
        <source>Delete picture %1</source>
        <translation>Supprimer l’image %1</translation>
    </message>
    <message>
        <source>Move picture %1 earlier</source>
        <translation>Placer l’image %1 plus tôt</translation>
    </message>
    <message>
        <source>Move picture %1 later</source>
        <translation>Placer l’image %1 plus tard</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: leave out the registration marks, or give fewer rings.</source>
        <translation>le code des réglages autour du disque n’a pas la place pour les nombres et les places de %1 anneaux&#xa0;: enlevez les repères de calage, ou mettez moins d’anneaux.</translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation>Ce %1 ne peut pas être fait&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot export</source>
        <translation>Impossible d’exporter</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: a %2&apos;s strips are written as .pdf or .svg.</source>
        <translation>Impossible d’exporter «&#xa0;%1&#xa0;»&#xa0;: les bandes d’un %2&#xa0;s’écrivent en .pdf ou en .svg.</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: %2.</source>
        <translation>Impossible d’exporter «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation>Export de %1…</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: name a .pdf, .svg or .png file.</source>
        <translation>Impossible d’exporter «&#xa0;%1&#xa0;»&#xa0;: nommez un fichier .pdf, .svg ou .png.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n picture(s)…</source>
        <translation>
            <numerusform>Lecture de %n image…</numerusform>
            <numerusform>Lecture de %n images…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d’ouvrir</translation>
    </message>
    <message>
        <source>Reading the scan %1…</source>
        <translation>Lecture du scan %1…</translation>
    </message>
    <message>
        <source>Cannot open the scan</source>
        <translation>Impossible d’ouvrir le scan</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n image tirée de %1&#xa0;; les repères concordent à %2&#xa0;mm près</numerusform>
            <numerusform>%n images tirées de %1&#xa0;; les repères concordent à %2&#xa0;mm près</numerusform>
        </translation>
    </message>
    <message>
        <source>; the first of %1 discs in it, from the left (tessaline-render --scan writes each)</source>
        <translation>&#xa0;; le premier des %1 disques qu’il contient, depuis la gauche (tessaline-render --scan les écrit tous)</translation>
    </message>
    <message numerus="yes">
        <source>; %n disc(s) could not be read</source>
        <translation>
            <numerusform>&#xa0;; %n disque n’a pas pu être lu</numerusform>
            <numerusform>&#xa0;; %n disques n’ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message>
        <source>; page 1 of %1 (tessaline-render --scan writes every page)</source>
        <translation>&#xa0;; page 1 sur %1 (tessaline-render --scan écrit toutes les pages)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d’enregistrer</translation>
    </message>
    <message>
        <source>The strips cannot be printed on this paper: %1.</source>
        <translation>Les bandes ne peuvent pas être imprimées sur ce papier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the job.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas pu commencer l’impression.</translation>
    </message>
    <message>
        <source>The job for &quot;%1&quot; could not be finished.</source>
        <translation>L’impression sur «&#xa0;%1&#xa0;» n’a pas pu être terminée.</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Impossible d’imprimer</translation>
    </message>
    <message>
        <source>Scanning Back</source>
        <translation>Pour scanner</translation>
    </message>
    <message>
        <source>Print &amp;registration marks, so that the drawn or coloured disc can be scanned back</source>
        <translation>Imprimer les &amp;repères de calage, pour pouvoir scanner le disque dessiné ou colorié</translation>
    </message>
    <message>
        <source>Zoetrope strips</source>
        <translation>Bandes de zootrope</translation>
    </message>
    <message>
        <source>Praxinoscope strips</source>
        <translation>Bandes de praxinoscope</translation>
    </message>
    <message>
        <source>Phenakistiscope disc</source>
        <translation>Disque de phénakistiscope</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Aperçu avant impression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot export &quot;%1&quot;: the design has no pictures.</source>
        <translation>Impossible d’exporter «&#xa0;%1&#xa0;»&#xa0;: le projet n’a pas d’images.</translation>
    </message>
    <message>
        <source>Printed %1 into %2</source>
        <translation>%1 imprimé dans %2</translation>
    </message>
    <message>
        <source>Printed %1 on %2</source>
        <translation>%1 imprimé sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of a strip blank from %1; the marks fit within %2 mm</source>
        <translation>
            <numerusform>%n image d’une bande vierge tirée de %1&#xa0;; les repères concordent à %2&#xa0;mm près</numerusform>
            <numerusform>%n images d’une bande vierge tirées de %1&#xa0;; les repères concordent à %2&#xa0;mm près</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesignGate</name>
    <message>
        <source>Pictures are 1:%1 to %1:1 (width to height), not %2:1.</source>
        <translation>Les images font de 1:%1 à %1:1 (largeur sur hauteur), pas %2:1.</translation>
    </message>
</context>
<context>
    <name>DiscChecks</name>
    <message>
        <source>%1 Give --slits %2 or fewer, or narrower (--slit-width) or shorter (--slit-length) slits.</source>
        <translation>%1 Donnez --slits %2 ou moins, ou des fentes plus étroites (--slit-width) ou plus courtes (--slit-length).</translation>
    </message>
    <message>
        <source>%1 Keep fewer frames with --frames %2 (or fewer) or --range, or give narrower (--slit-width) or shorter (--slit-length) slits.</source>
        <translation>%1 Gardez moins d’images avec --frames %2 (ou moins) ou --range, ou donnez des fentes plus étroites (--slit-width) ou plus courtes (--slit-length).</translation>
    </message>
    <message>
        <source>a %1 mm disc with registration marks does not fit on one A3 page, and a scan needs the page whole: give a smaller --diameter</source>
        <translation>un disque de %1&#xa0;mm avec repères de calage ne tient pas sur une page A3, et un scan demande la page entière&#xa0;: donnez un --diameter plus petit</translation>
    </message>
    <message>
        <source>a %1 mm disc with registration marks does not fit on one %2 page, and a scan needs the page whole: give --paper a3 or a smaller --diameter</source>
        <translation>un disque de %1&#xa0;mm avec repères de calage ne tient pas sur une page %2, et un scan demande la page entière&#xa0;: donnez --paper a3 ou un --diameter plus petit</translation>
    </message>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: give fewer rings</source>
        <translation>le code des réglages autour du disque n’a pas la place pour les nombres et les places de %1 anneaux&#xa0;: donnez moins d’anneaux</translation>
    </message>
    <message>
        <source>the settings code round the disc has no room for %1 rings&apos; counts and places: give fewer rings, or leave out --marks</source>
        <translation>le code des réglages autour du disque n’a pas la place pour les nombres et les places de %1 anneaux&#xa0;: donnez moins d’anneaux, ou enlevez --marks</translation>
    </message>
    <message>
        <source>a %1 mm disc at %2 dpi is more than %3 pixels: lower --dpi</source>
        <translation>un disque de %1&#xa0;mm à %2&#xa0;dpi fait plus de %3 pixels&#xa0;: baissez --dpi</translation>
    </message>
    <message>
        <source>%1: the disc would overwrite an input; give another -o</source>
        <translation>%1&#xa0;: le disque écraserait un fichier d’entrée&#xa0;; donnez un autre -o</translation>
    </message>
    <message>
        <source>%1: the view would overwrite an input; give --view another name</source>
        <translation>%1&#xa0;: la vue écraserait un fichier d’entrée&#xa0;; donnez un autre nom à --view</translation>
    </message>
    <message>
        <source>%1: the view and the disc cannot be the same file</source>
        <translation>%1&#xa0;: la vue et le disque ne peuvent pas être le même fichier</translation>
    </message>
</context>
<context>
    <name>DiscDesign</name>
    <message>
        <source>1 turn a second</source>
        <translation>1 tour par seconde</translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation>%1 tours par seconde</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>sur place</translation>
    </message>
    <message>
        <source>walks forward at %1 (once round in %2 s)</source>
        <translation>avance à %1 (un tour en %2&#xa0;s)</translation>
    </message>
    <message>
        <source>walks back at %1 (once round in %2 s)</source>
        <translation>recule à %1 (un tour en %2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>DiscFile</name>
    <message>
        <source>&quot;%1&quot; is missing from the design file.</source>
        <translation>«&#xa0;%1&#xa0;» manque dans le fichier de projet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be unpacked (%2).</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être décompressé (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged.</source>
        <translation>«&#xa0;%1&#xa0;» est abîmé.</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is not a PNG picture of at most %2 pixels a side.</source>
        <translation>l’image «&#xa0;%1&#xa0;» n’est pas une image PNG d’au plus %2 pixels de côté.</translation>
    </message>
    <message>
        <source>the design is damaged (design.json holds no object).</source>
        <translation>le projet est abîmé (design.json ne contient aucun objet).</translation>
    </message>
    <message>
        <source>the design is damaged (%1).</source>
        <translation>le projet est abîmé (%1).</translation>
    </message>
    <message>
        <source>not a Tessaline design file.</source>
        <translation>ce n’est pas un fichier de projet Tessaline.</translation>
    </message>
    <message>
        <source>the design&apos;s version is damaged.</source>
        <translation>la version du projet est abîmée.</translation>
    </message>
    <message>
        <source>made by a newer Tessaline (design version %1; this one reads up to %2).</source>
        <translation>fait par un Tessaline plus récent (version de projet %1&#xa0;; celui-ci lit jusqu’à la %2).</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;discFrames&quot; must be a whole number from %1 to %2.</source>
        <translation>le projet est abîmé&#xa0;: «&#xa0;discFrames&#xa0;» doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>the design must list 1 to %1 frames.</source>
        <translation>le projet doit lister de 1 à %1 images.</translation>
    </message>
    <message>
        <source>the design&apos;s list of frames is damaged.</source>
        <translation>la liste des images du projet est abîmée.</translation>
    </message>
    <message>
        <source>frame &quot;%1&quot; is listed twice.</source>
        <translation>l’image «&#xa0;%1&#xa0;» est listée deux fois.</translation>
    </message>
    <message>
        <source>the design is damaged: a ring&apos;s &quot;%1&quot; must be 0 to %2 mm.</source>
        <translation>le projet est abîmé&#xa0;: «&#xa0;%1&#xa0;» d’un anneau doit être de 0 à %2&#xa0;mm.</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;ringSize&quot; holds no object.</source>
        <translation>le projet est abîmé&#xa0;: «&#xa0;ringSize&#xa0;» ne contient aucun objet.</translation>
    </message>
    <message>
        <source>the design is damaged: &quot;rings&quot; must list at most %1 rings inside the first.</source>
        <translation>le projet est abîmé&#xa0;: «&#xa0;rings&#xa0;» doit lister au plus %1 anneaux à l’intérieur du premier.</translation>
    </message>
    <message>
        <source>the design is damaged: a ring holds no object.</source>
        <translation>le projet est abîmé&#xa0;: un anneau ne contient aucun objet.</translation>
    </message>
    <message>
        <source>The design could not be packed: %1</source>
        <translation>Le projet n’a pas pu être compressé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The design could not be packed.</source>
        <translation>Le projet n’a pas pu être compressé.</translation>
    </message>
    <message>
        <source>the design file is damaged or cut short (%1).</source>
        <translation>le fichier de projet est abîmé ou incomplet (%1).</translation>
    </message>
    <message>
        <source>not a Tessaline design file (%1).</source>
        <translation>ce n’est pas un fichier de projet Tessaline (%1).</translation>
    </message>
    <message>
        <source>the design is damaged: %1</source>
        <translation>le projet est abîmé&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is not enough memory to decode its frames.</source>
        <translation>il n’y a pas assez de mémoire pour décoder ses images.</translation>
    </message>
    <message>
        <source>too large for a design file.</source>
        <translation>trop grand pour un fichier de projet.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>DiscOptionKinds</name>
    <message>
        <source>%1 %2: give a length from %3 mm to %4 mm, such as %5, %6 or %7</source>
        <translation>%1 %2&#xa0;: donnez une longueur de %3&#xa0;mm à %4&#xa0;mm, par exemple %5, %6 ou %7</translation>
    </message>
    <message>
        <source>%1 %2: give a length above %3 mm to %4 mm, such as %5, %6 or %7</source>
        <translation>%1 %2&#xa0;: donnez une longueur de plus de %3&#xa0;mm jusqu’à %4&#xa0;mm, par exemple %5, %6 ou %7</translation>
    </message>
    <message>
        <source>--range %1: give the first and last frame to keep, counted from 1, such as 1-24</source>
        <translation>--range %1&#xa0;: donnez la première et la dernière image à garder, comptées à partir de 1, par exemple 1-24</translation>
    </message>
    <message>
        <source>%1 %2: give a time in the video as seconds or minutes:seconds, such as 2.5 or 1:02.30</source>
        <translation>%1 %2&#xa0;: donnez un moment de la vidéo en secondes ou en minutes:secondes, par exemple 2.5 ou 1:02.30</translation>
    </message>
    <message>
        <source>%1 %2: give a length above 0 mm to %3 mm, such as 60mm or 6cm</source>
        <translation>%1 %2&#xa0;: donnez une longueur de plus de 0&#xa0;mm jusqu’à %3&#xa0;mm, par exemple 60mm ou 6cm</translation>
    </message>
    <message>
        <source>--drift %1: give a whole number of pictures, such as 1 or -1</source>
        <translation>--drift %1&#xa0;: donnez un nombre entier d’images, par exemple 1 ou -1</translation>
    </message>
</context>
<context>
    <name>DiscOptions</name>
    <message>
        <source>--crop %1: give auto, center, or a rectangle WIDTHxHEIGHT+X+Y of at least one pixel, such as 720x720+280+0</source>
        <translation>--crop %1&#xa0;: donnez auto, center ou un rectangle LARGEURxHAUTEUR+X+Y d’au moins un pixel, par exemple 720x720+280+0</translation>
    </message>
    <message>
        <source>--rps %1: give turns per second from %2 to %3, such as 1.5</source>
        <translation>--rps %1&#xa0;: donnez des tours par seconde de %2 à %3, par exemple 1.5</translation>
    </message>
    <message>
        <source>--view %1: name a .gif file</source>
        <translation>--view %1&#xa0;: nommez un fichier .gif</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>--size is for the template; give a disc&apos;s size with --diameter, such as --diameter 180mm</source>
        <translation>--size est pour le gabarit&#xa0;; donnez la taille d’un disque avec --diameter, par exemple --diameter 180mm</translation>
    </message>
    <message>
        <source>--blank makes a disc to print and --scan reads one back: give one of them</source>
        <translation>--blank fait un disque à imprimer et --scan le relit&#xa0;: donnez l’un des deux</translation>
    </message>
    <message>
        <source>--blank takes no inputs, but %1 was given</source>
        <translation>--blank ne prend pas de fichier d’entrée, mais %1 a été donné</translation>
    </message>
    <message>
        <source>--marks goes on a disc: give its animation or pictures, or --blank for a disc to draw on</source>
        <translation>--marks va sur un disque&#xa0;: donnez son animation ou ses images, ou --blank pour un disque à dessiner</translation>
    </message>
    <message>
        <source>--range is for animations, not for --blank</source>
        <translation>--range est pour les animations, pas pour --blank</translation>
    </message>
    <message>
        <source>--start and --end are for videos, not for %1</source>
        <translation>--start et --end sont pour les vidéos, pas pour %1</translation>
    </message>
    <message>
        <source>--loop is for videos, not for %1</source>
        <translation>--loop est pour les vidéos, pas pour %1</translation>
    </message>
    <message>
        <source>--crop is for videos, not for %1</source>
        <translation>--crop est pour les vidéos, pas pour %1</translation>
    </message>
    <message>
        <source>--range counts frames and --start and --end count seconds: give one or the other</source>
        <translation>--range compte des images et --start et --end des secondes&#xa0;: donnez l’un ou l’autre</translation>
    </message>
    <message>
        <source>--end must come after --start</source>
        <translation>--end doit venir après --start</translation>
    </message>
</context>
<context>
    <name>DiscOutputName</name>
    <message>
        <source>--format %1: give pdf, svg, png or tessaline for a disc</source>
        <translation>--format %1&#xa0;: donnez pdf, svg, png ou tessaline pour un disque</translation>
    </message>
    <message>
        <source>--output %1 names a .%2 file, but --format asks for %3</source>
        <translation>--output %1 nomme un fichier .%2, mais --format demande %3</translation>
    </message>
    <message>
        <source>--output %1: name a .pdf, .svg, .png or .tessaline file, or give --format</source>
        <translation>--output %1&#xa0;: nommez un fichier .pdf, .svg, .png ou .tessaline, ou donnez --format</translation>
    </message>
</context>
<context>
    <name>DiscOutputs</name>
    <message>
        <source>Not enough memory for a %1 x %2 picture.</source>
        <translation>Pas assez de mémoire pour une image de %1 x %2.</translation>
    </message>
    <message>
        <source>The PNG could not be encoded: %1</source>
        <translation>Le PNG n’a pas pu être encodé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DiscProblem</name>
    <message>
        <source>The camera films %1 to %2 frames a second.</source>
        <translation>La caméra filme de %1 à %2 images par seconde.</translation>
    </message>
    <message>
        <source>The shutter is open 1/%1 s to %2 s.</source>
        <translation>L’obturateur reste ouvert de 1/%1&#xa0;s à %2&#xa0;s.</translation>
    </message>
    <message>
        <source>The rolling shutter reads out in 0 to %1 ms.</source>
        <translation>L’obturateur déroulant se lit en 0 à %1&#xa0;ms.</translation>
    </message>
    <message>
        <source>A strobe ring is for mains light of 50 or 60 Hz.</source>
        <translation>Un anneau stroboscopique est fait pour la lumière du secteur à 50 ou 60&#xa0;Hz.</translation>
    </message>
    <message>
        <source>A sync mark takes 0.1 % to 99.9 % of a picture&apos;s angle, at a phase of 0 to 100 %.</source>
        <translation>Un repère de synchro prend de 0,1&#xa0;% à 99,9&#xa0;% de l’angle d’une image, avec une phase de 0 à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>The rings at the rim leave no room for pictures on a %1 mm disc with a %2 mm hole.</source>
        <translation>Les anneaux au bord ne laissent pas de place aux images sur un disque de %1&#xa0;mm avec un trou de %2&#xa0;mm.</translation>
    </message>
    <message>
        <source>At %1 rpm a %2 Hz strobe ring would need more than %3 bars.</source>
        <translation>À %1&#xa0;rpm, un anneau stroboscopique de %2&#xa0;Hz demanderait plus de %3 barres.</translation>
    </message>
    <message>
        <source>A disc has %1 to %2 frames, not %3.</source>
        <translation>Un disque a de %1 à %2 images, pas %3.</translation>
    </message>
    <message>
        <source>The diameter must be %1 to %2 mm.</source>
        <translation>Le diamètre doit être de %1 à %2&#xa0;mm.</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Un disque a de 1 à %1 fentes.</translation>
    </message>
    <message>
        <source>Slit width, slit length and hole must be positive lengths in millimetres.</source>
        <translation>La largeur et la longueur des fentes et le trou doivent être des longueurs positives en millimètres.</translation>
    </message>
    <message>
        <source>The disc turns %1 to %2 times a second.</source>
        <translation>Le disque fait de %1 à %2 tours par seconde.</translation>
    </message>
    <message>
        <source>Slits of %1 are wider than the disc allows.</source>
        <translation>Des fentes de %1 sont plus larges que le disque ne le permet.</translation>
    </message>
    <message>
        <source>Slits of %1 are longer than the picture band allows: at most %2 on a %3 disc with a %4 hole.</source>
        <translation>Des fentes de %1 sont plus longues que la bande d’images ne le permet&#xa0;: au plus %2 sur un disque de %3 avec un trou de %4.</translation>
    </message>
    <message>
        <source>A hole of %1 is bigger than the picture band allows: at most %2 with slits of %3.</source>
        <translation>Un trou de %1 est plus grand que la bande d’images ne le permet&#xa0;: au plus %2 avec des fentes de %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s) of %1 overlap: their inner ends are only %2 apart; at most %3 fit.</source>
        <translation>
            <numerusform>%n fente de %1 se chevauche&#xa0;: ses bouts intérieurs ne sont qu’à %2 l’un de l’autre&#xa0;; au plus %3 tiennent.</numerusform>
            <numerusform>%n fentes de %1 se chevauchent&#xa0;: leurs bouts intérieurs ne sont qu’à %2 l’un de l’autre&#xa0;; au plus %3 tiennent.</numerusform>
        </translation>
    </message>
    <message>
        <source>A camera at %1 frames a second needs %2 pictures at %3 rpm, and a disc takes at most %4.</source>
        <translation>Une caméra à %1 images par seconde demande %2 images à %3&#xa0;rpm, et un disque en prend au plus %4.</translation>
    </message>
</context>
<context>
    <name>DiscRender</name>
    <message>
        <source>%1: only a video is trimmed in seconds; give --range for a design&apos;s frames.</source>
        <translation>%1&#xa0;: seule une vidéo se découpe en secondes&#xa0;; donnez --range pour les images d’un projet.</translation>
    </message>
    <message>
        <source>%1: only a video&apos;s loop is looked for.</source>
        <translation>%1&#xa0;: on ne cherche une boucle que dans une vidéo.</translation>
    </message>
    <message>
        <source>%1: only a video is cropped.</source>
        <translation>%1&#xa0;: seule une vidéo se recadre.</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>pas assez de mémoire pour lire %1</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>pas assez de mémoire pour %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1&#xa0;: les images %2 à %3 ont été demandées, mais il n’y a que %n image.</numerusform>
            <numerusform>%1&#xa0;: les images %2 à %3 ont été demandées, mais il n’y a que %n images.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiscSettingsJson</name>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>«&#xa0;%1&#xa0;» manque.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be from %2 to %3, not %4.</source>
        <translation>«&#xa0;%1&#xa0;» doit être de %2 à %3, pas %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être true ou false.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier.</translation>
    </message>
</context>
<context>
    <name>DiscSummary</name>
    <message>
        <source>; plays at the video&apos;s own speed</source>
        <translation>&#xa0;; joue à la vitesse propre de la vidéo</translation>
    </message>
    <message>
        <source>; plays at %1 x the video&apos;s speed</source>
        <translation>&#xa0;; joue à %1 x la vitesse de la vidéo</translation>
    </message>
    <message>
        <source>--rps source: the video&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source&#xa0;: la vitesse propre de la vidéo demande %1 tours par seconde, hors de %2 à %3</translation>
    </message>
    <message>
        <source>; plays at the animations&apos; own speed</source>
        <translation>&#xa0;; joue à la vitesse propre des animations</translation>
    </message>
    <message>
        <source>; plays at %1 x the animations&apos; speed</source>
        <translation>&#xa0;; joue à %1 x la vitesse des animations</translation>
    </message>
    <message>
        <source>--rps source: the animations&apos; own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source&#xa0;: la vitesse propre des animations demande %1 tours par seconde, hors de %2 à %3</translation>
    </message>
    <message>
        <source>; plays at the GIF&apos;s own speed</source>
        <translation>&#xa0;; joue à la vitesse propre du GIF</translation>
    </message>
    <message>
        <source>; plays at %1 x the GIF&apos;s speed</source>
        <translation>&#xa0;; joue à %1 x la vitesse du GIF</translation>
    </message>
    <message>
        <source>--rps source: the GIF&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source&#xa0;: la vitesse propre du GIF demande %1 tours par seconde, hors de %2 à %3</translation>
    </message>
    <message>
        <source>; plays at the WebP&apos;s own speed</source>
        <translation>&#xa0;; joue à la vitesse propre du WebP</translation>
    </message>
    <message>
        <source>; plays at %1 x the WebP&apos;s speed</source>
        <translation>&#xa0;; joue à %1 x la vitesse du WebP</translation>
    </message>
    <message>
        <source>--rps source: the WebP&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source&#xa0;: la vitesse propre du WebP demande %1 tours par seconde, hors de %2 à %3</translation>
    </message>
    <message>
        <source>; plays at the animation&apos;s own speed</source>
        <translation>&#xa0;; joue à la vitesse propre de l’animation</translation>
    </message>
    <message>
        <source>; plays at %1 x the animation&apos;s speed</source>
        <translation>&#xa0;; joue à %1 x la vitesse de l’animation</translation>
    </message>
    <message>
        <source>--rps source: the animation&apos;s own speed needs %1 turns a second, outside %2 to %3</source>
        <translation>--rps source&#xa0;: la vitesse propre de l’animation demande %1 tours par seconde, hors de %2 à %3</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>&#xa0;; la vue montre 1 aperçu sur %1</translation>
    </message>
    <message>
        <source>; no room for the spin arrow</source>
        <translation>&#xa0;; pas de place pour la flèche de rotation</translation>
    </message>
    <message>
        <source>%1: %2 rings, %3, %4 mm</source>
        <translation>%1&#xa0;: %2 anneaux, %3, %4&#xa0;mm</translation>
    </message>
    <message>
        <source>; %1 glimpses a second at %2</source>
        <translation>&#xa0;; %1 aperçus par seconde à %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n image, %1 gardée à intervalles réguliers</numerusform>
            <numerusform>%n images, %1 gardées à intervalles réguliers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) to draw in</source>
        <translation>
            <numerusform>%n case à dessiner</numerusform>
            <numerusform>%n cases à dessiner</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 mm</source>
        <translation>%1&#xa0;: %2, %3, %4&#xa0;mm</translation>
    </message>
    <message>
        <source>; %1 pictures a second at %2</source>
        <translation>&#xa0;; %1 images par seconde à %2</translation>
    </message>
    <message>
        <source>; the figure walks forward round the disc in %1 s</source>
        <translation>&#xa0;; la figure fait le tour du disque en avant en %1&#xa0;s</translation>
    </message>
    <message>
        <source>; the figure walks backward round the disc in %1 s</source>
        <translation>&#xa0;; la figure fait le tour du disque en arrière en %1&#xa0;s</translation>
    </message>
    <message>
        <source>--rps source: %1 has no frame timing (only animated GIFs and WebPs, and videos, have); give --rps X</source>
        <translation>--rps source&#xa0;: %1 n’a pas de durée d’images (seuls les GIF et WebP animés et les vidéos en ont)&#xa0;; donnez --rps X</translation>
    </message>
    <message>
        <source>--rps source: a disc without slits turns at its turntable&apos;s speed</source>
        <translation>--rps source&#xa0;: un disque sans fentes tourne à la vitesse de sa platine</translation>
    </message>
</context>
<context>
    <name>DiscView</name>
    <message>
        <source>Disc</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Drop an animated GIF or WebP, a video, several pictures, or a folder of numbered pictures.

Or choose File ▸ Open.

To draw by hand: File ▸ New Blank Disc prints boxes to draw in; File ▸ Open Scan reads the drawn disc back.</source>
        <translation>Déposez ici un GIF ou un WebP animé, une vidéo, plusieurs images ou un dossier d’images numérotées.

Ou choisissez Fichier ▸ Ouvrir.

Pour dessiner à la main&#xa0;: Fichier ▸ Nouveau disque vierge imprime des cases à dessiner&#xa0;; Fichier ▸ Ouvrir un scan relit le disque dessiné.</translation>
    </message>
</context>
<context>
    <name>DrawingCanvas</name>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
</context>
<context>
    <name>DrawingPane</name>
    <message>
        <source>&amp;Pen</source>
        <translation>&amp;Stylo</translation>
    </message>
    <message>
        <source>&amp;Eraser</source>
        <translation>&amp;Gomme</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Trait</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Remplir</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Taille du stylo</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Onion skin</source>
        <translation>Pelure d’oignon</translation>
    </message>
    <message>
        <source>Onion skin: pictures before</source>
        <translation>Pelure d’oignon&#xa0;: images avant</translation>
    </message>
    <message>
        <source>Onion skin: pictures after</source>
        <translation>Pelure d’oignon&#xa0;: images après</translation>
    </message>
    <message>
        <source>before:</source>
        <translation>avant&#xa0;:</translation>
    </message>
    <message>
        <source>after:</source>
        <translation>après&#xa0;:</translation>
    </message>
    <message>
        <source>Any Colour…</source>
        <translation>Couleurs…</translation>
    </message>
    <message>
        <source>Pen Colour</source>
        <translation>Couleur du stylo</translation>
    </message>
    <message>
        <source>No pictures to draw on yet: File &gt; New Drawing makes some.</source>
        <translation>Pas encore d’images à dessiner&#xa0;: Fichier &gt; Nouveau dessin en crée.</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
</context>
<context>
    <name>DrumJson</name>
    <message>
        <source>&quot;%1&quot; must be a length from %2 to %3 mm.</source>
        <translation>«&#xa0;%1&#xa0;» doit être une longueur de %2 à %3&#xa0;mm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be &quot;%2&quot;, &quot;%3&quot; or &quot;%4&quot;.</source>
        <extracomment>The design file&apos;s key, then its three values, kept in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être «&#xa0;%2&#xa0;», «&#xa0;%3&#xa0;» ou «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un objet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être true ou false.</translation>
    </message>
</context>
<context>
    <name>DrumViewer</name>
    <message>
        <source>View of the drum</source>
        <translation>Vue du tambour</translation>
    </message>
    <message>
        <source>%1 pictures a second at %2 turns a second</source>
        <translation>%1 images par seconde à %2 tours par seconde</translation>
    </message>
    <message>
        <source>; figures drawn wider look as drawn through the slits</source>
        <translation>&#xa0;; dessinées plus larges, les figures paraissent à leur vraie largeur à travers les fentes</translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation>&#xa0;; à travers les fentes, les figures semblent larges de %1&#xa0;%</translation>
    </message>
    <message>
        <source>; the mirrors show the middle %1 % of each picture</source>
        <translation>&#xa0;; les miroirs montrent les %1&#xa0;% du milieu de chaque image</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>&#xa0;; la vue montre 1 aperçu sur %1</translation>
    </message>
    <message>
        <source>Once there is a zoetrope or praxinoscope, it plays here as the eye sees it.</source>
        <translation>Quand il y aura un zootrope ou un praxinoscope, il tournera ici comme l’œil le voit.</translation>
    </message>
    <message>
        <source>This drum cannot be made: see why under the view.</source>
        <translation>Ce tambour ne peut pas être fait&#xa0;: la raison est sous la vue.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>%1 frames, kept %2 evenly</source>
        <translation>%1 images, %2 gardées à intervalles réguliers</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>image</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>images</translation>
    </message>
    <message>
        <source>Open a Scan or Photo of a Disc</source>
        <translation>Ouvrir un scan ou une photo de disque</translation>
    </message>
    <message>
        <source>Scans and photos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</source>
        <translation>Scans et photos (*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.pdf)</translation>
    </message>
    <message>
        <source>Opened as a picture: %1</source>
        <translation>Ouvert comme une image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open a Design or Frames</source>
        <translation>Ouvrir un projet ou des images</translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2);;Designs (*.tessaline);;Pictures (%1);;Videos (%2)</source>
        <translation>Projets, images et vidéos (*.tessaline %1 %2);;Projets (*.tessaline);;Images (%1);;Vidéos (%2)</translation>
    </message>
    <message>
        <source>Open a Folder of Numbered Pictures</source>
        <translation>Ouvrir un dossier d’images numérotées</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Designs (*.tessaline)</source>
        <translation>Projets (*.tessaline)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exporté</translation>
    </message>
    <message>
        <source>Exported the view as %1</source>
        <translation>Vue exportée dans %1</translation>
    </message>
    <message>
        <source>Exported the camera film as %1</source>
        <translation>Film de la caméra exporté dans %1</translation>
    </message>
    <message>
        <source>Export Strips</source>
        <translation>Exporter les bandes</translation>
    </message>
    <message>
        <source>PDF, pieces at 100 % (*.pdf);;SVG for cutters, the strips whole (*.svg)</source>
        <translation>PDF, morceaux à 100&#xa0;% (*.pdf);;SVG pour découpeuses, bandes entières (*.svg)</translation>
    </message>
    <message>
        <source>Export Disc</source>
        <translation>Exporter le disque</translation>
    </message>
    <message>
        <source>PDF, pages at 100 % (*.pdf);;SVG for cutters (*.svg);;PNG at 300 dpi (*.png)</source>
        <translation>PDF, pages à 100&#xa0;% (*.pdf);;SVG pour découpeuses (*.svg);;PNG à 300&#xa0;dpi (*.png)</translation>
    </message>
    <message>
        <source>Export Camera Film</source>
        <translation>Exporter le film de la caméra</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>Export Pictures</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <source>Exported the pictures as %1</source>
        <translation>Images exportées dans %1</translation>
    </message>
    <message>
        <source>Export View</source>
        <translation>Exporter la vue</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them?</source>
        <translation>Le projet a des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Export Blank Strip</source>
        <translation>Exporter la bande vierge</translation>
    </message>
    <message>
        <source>PDF, a piece a page at 100 % (*.pdf)</source>
        <translation>PDF, un morceau par page à 100&#xa0;% (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%1: a strip blank of %n page(s): print it at 100 %, draw on it, then open the pages&apos; scans together</source>
        <translation>
            <numerusform>%1&#xa0;: une bande vierge de %n page&#xa0;: imprimez-la à 100&#xa0;%, dessinez dessus, puis ouvrez les scans des pages ensemble</numerusform>
            <numerusform>%1&#xa0;: une bande vierge de %n pages&#xa0;: imprimez-la à 100&#xa0;%, dessinez dessus, puis ouvrez les scans des pages ensemble</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A blank disc of %n frame(s): print it, draw on it, then open its scan</source>
        <translation>
            <numerusform>Un disque vierge de %n image&#xa0;: imprimez-le, dessinez dessus, puis ouvrez son scan</numerusform>
            <numerusform>Un disque vierge de %n images&#xa0;: imprimez-le, dessinez dessus, puis ouvrez son scan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A drawing of %n picture(s) of %1 x %2 pixels: draw on the canvas, &quot;.&quot; and &quot;,&quot; for the next and previous picture</source>
        <translation>
            <numerusform>Un dessin de %n image de %1 x %2 pixels&#xa0;: dessinez sur la toile, «&#xa0;.&#xa0;» et «&#xa0;,&#xa0;» pour l’image suivante et précédente</numerusform>
            <numerusform>Un dessin de %n images de %1 x %2 pixels&#xa0;: dessinez sur la toile, «&#xa0;.&#xa0;» et «&#xa0;,&#xa0;» pour l’image suivante et précédente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindDisc</name>
    <message>
        <source>the marks do not fit a disc page (largest residual %1 mm)</source>
        <translation>les repères ne correspondent pas à une page de disque (plus grand écart %1&#xa0;mm)</translation>
    </message>
    <message>
        <source>the page does not lie flat: smooth the page and photograph it again</source>
        <translation>la page n’est pas à plat&#xa0;: lissez la page et photographiez-la à nouveau</translation>
    </message>
    <message>
        <source>%1; %2: photograph the whole page</source>
        <comment>a problem; the hidden marks</comment>
        <translation>%1&#xa0;; %2&#xa0;: photographiez toute la page</translation>
    </message>
    <message>
        <source>the settings code is cut off by the photo&apos;s edge: photograph the whole page</source>
        <translation>le code des réglages est coupé par le bord de la photo&#xa0;: photographiez toute la page</translation>
    </message>
    <message>
        <source>the settings code is cut off by the photo&apos;s edge</source>
        <translation>le code des réglages est coupé par le bord de la photo</translation>
    </message>
    <message>
        <source>this is not a disc page of ours</source>
        <translation>ce n’est pas une de nos pages de disque</translation>
    </message>
    <message>
        <source>the settings code cannot be read</source>
        <translation>le code des réglages ne peut pas être lu</translation>
    </message>
    <message>
        <source>its settings code asks for a disc that cannot be made: %1</source>
        <translation>son code des réglages demande un disque qui ne peut pas être fait&#xa0;: %1</translation>
    </message>
    <message>
        <source>the marks do not fit a disc page</source>
        <translation>les repères ne correspondent pas à une page de disque</translation>
    </message>
    <message>
        <source>no registration marks found: print the page with them (tessaline-render --blank, or --marks with a disc; in the designer, New Blank Disc, or Print with its registration marks)</source>
        <translation>aucun repère de calage trouvé&#xa0;: imprimez la page avec eux (tessaline-render --blank, ou --marks avec un disque&#xa0;; dans Tessaline Création de disques, Nouveau disque vierge, ou Imprimer avec ses repères de calage)</translation>
    </message>
    <message>
        <source>only %1 of the %2 registration marks found: photograph the whole page, with its six squares</source>
        <translation>seulement %1 des %2 repères de calage trouvés&#xa0;: photographiez toute la page, avec ses six carrés</translation>
    </message>
    <message>
        <source>only %1 of the %2 registration marks found: %3; photograph the whole page</source>
        <translation>seulement %1 des %2 repères de calage trouvés&#xa0;: %3&#xa0;; photographiez toute la page</translation>
    </message>
    <message>
        <source>the top-left square</source>
        <translation>le carré en haut à gauche</translation>
    </message>
    <message>
        <source>the top-right square</source>
        <translation>le carré en haut à droite</translation>
    </message>
    <message>
        <source>the bottom-left square</source>
        <translation>le carré en bas à gauche</translation>
    </message>
    <message>
        <source>the bottom-right square</source>
        <translation>le carré en bas à droite</translation>
    </message>
    <message>
        <source>the square left of the code</source>
        <translation>le carré à gauche du code</translation>
    </message>
    <message>
        <source>the square right of the code</source>
        <translation>le carré à droite du code</translation>
    </message>
    <message>
        <source>%1 is hidden</source>
        <comment>a registration mark</comment>
        <translation>%1 est caché</translation>
    </message>
    <message>
        <source>%1 and %2 are hidden</source>
        <comment>two registration marks</comment>
        <translation>%1 et %2 sont cachés</translation>
    </message>
    <message>
        <source>%1, %2 and %3 are hidden</source>
        <comment>three registration marks or more</comment>
        <translation>%1, %2 et %3 sont cachés</translation>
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
        <translation>%1&#xa0;: l’image %2 n’est pas une image PNG d’au plus %3 pixels de côté.</translation>
    </message>
    <message>
        <source>%1: frame %2 is damaged (%3).</source>
        <translation>%1&#xa0;: l’image %2 est abîmée (%3).</translation>
    </message>
</context>
<context>
    <name>FrameImport</name>
    <message>
        <source>the inputs</source>
        <extracomment>Stands for the file&apos;s name where a reason is given for several files at once.</extracomment>
        <translation>les fichiers d’entrée</translation>
    </message>
    <message>
        <source>No pictures were given.</source>
        <translation>Aucune image n’a été donnée.</translation>
    </message>
</context>
<context>
    <name>FrameSequence</name>
    <message>
        <source>the one frame on all %1 pictures</source>
        <translation>la seule image sur les %1 images</translation>
    </message>
    <message numerus="yes">
        <source>the %1 frames go round %n time(s)</source>
        <extracomment>&quot;once&quot; for one round, &quot;%n times&quot; for more.</extracomment>
        <translation>
            <numerusform>les %1 images font le tour une fois</numerusform>
            <numerusform>les %1 images font %n fois le tour</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, frame %2 shown twice in a row</source>
        <extracomment>The rounds (&quot;the 12 frames go round once&quot;), then the frame that repeats.</extracomment>
        <translation>%1, l’image %2 montrée deux fois de suite</translation>
    </message>
    <message>
        <source>%1, frames %2 and %3 shown twice in a row</source>
        <extracomment>The rounds (&quot;the 12 frames go round 3 times&quot;), then the frames that repeat (&quot;1, 4, 7&quot; and &quot;10&quot;).</extracomment>
        <translation>%1, les images %2 et %3 montrées deux fois de suite</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n of them shown twice in a row, spread evenly</source>
        <extracomment>The rounds (&quot;the 10 frames go round once&quot;), then how many frames repeat.</extracomment>
        <translation>
            <numerusform>%1, %n d’entre elles montrée deux fois de suite, à intervalles réguliers</numerusform>
            <numerusform>%1, %n d’entre elles montrées deux fois de suite, à intervalles réguliers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameTaker</name>
    <message>
        <source>a frame of %1 x %2 pixels cannot be converted (not enough memory).</source>
        <translation>une image de %1 x %2 pixels ne peut pas être convertie (pas assez de mémoire).</translation>
    </message>
    <message>
        <source>the video&apos;s frames stop at %1 s, though it claims to last %2 s (it may have been cut short): trim it to end by %1 s.</source>
        <translation>les images de la vidéo s’arrêtent à %1&#xa0;s, alors qu’elle dit durer %2&#xa0;s (elle a peut-être été coupée)&#xa0;: découpez-la pour qu’elle finisse avant %1&#xa0;s.</translation>
    </message>
    <message>
        <source>the video has no frames that can be decoded.</source>
        <translation>la vidéo n’a aucune image qui puisse être décodée.</translation>
    </message>
</context>
<context>
    <name>FramesFromClip</name>
    <message numerus="yes">
        <source>%n frame(s), kept %1 evenly</source>
        <translation>
            <numerusform>%n image, %1 gardée à intervalles réguliers</numerusform>
            <numerusform>%n images, %1 gardées à intervalles réguliers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>not cropped</source>
        <translation>non recadré</translation>
    </message>
    <message>
        <source>Found %1; %2</source>
        <translation>Trouvé&#xa0;: %1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Took %1; %2</source>
        <translation>Pris&#xa0;: %1&#xa0;; %2</translation>
    </message>
    <message numerus="yes">
        <source>Took %1 of the %n frame(s) of %2</source>
        <translation>
            <numerusform>Pris %1 sur %n image de %2</numerusform>
            <numerusform>Pris %1 sur les %n images de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Took the %n frame(s) of %1</source>
        <translation>
            <numerusform>Pris %n image de %1</numerusform>
            <numerusform>Pris les %n images de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trimmed: %1; %2</source>
        <translation>Découpé&#xa0;: %1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Finding the loop in %1…</source>
        <translation>Recherche de la boucle dans %1…</translation>
    </message>
    <message>
        <source>Finding what moves in %1…</source>
        <translation>Recherche de ce qui bouge dans %1…</translation>
    </message>
    <message>
        <source>Taking the frames of %1…</source>
        <translation>Prise des images de %1…</translation>
    </message>
    <message>
        <source>Cannot find a loop</source>
        <translation>Impossible de trouver une boucle</translation>
    </message>
    <message>
        <source>Cannot crop</source>
        <translation>Impossible de recadrer</translation>
    </message>
    <message>
        <source>Cannot take the frames</source>
        <translation>Impossible de prendre les images</translation>
    </message>
    <message>
        <source>Cannot trim</source>
        <translation>Impossible de découper</translation>
    </message>
    <message>
        <source>Find loop</source>
        <comment>an undo step</comment>
        <translation>Trouver la boucle</translation>
    </message>
    <message>
        <source>Crop</source>
        <comment>an undo step</comment>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Frame count %1</source>
        <comment>an undo step</comment>
        <translation>Nombre d’images %1</translation>
    </message>
    <message>
        <source>Loop of %1 s</source>
        <comment>an undo step</comment>
        <translation>Boucle de %1&#xa0;s</translation>
    </message>
    <message>
        <source>Trim %1</source>
        <comment>an undo step</comment>
        <translation>Découpe %1</translation>
    </message>
    <message>
        <source>This disc cannot be made: %1</source>
        <translation>Ce disque ne peut pas être fait&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GifAnimation</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it cannot be used (&quot;the file is cut short.&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the GIF is cut short (it has no end mark).</source>
        <translation>le GIF est incomplet (il n’a pas de marque de fin).</translation>
    </message>
    <message>
        <source>the GIF is damaged (%1).</source>
        <translation>le GIF est abîmé (%1).</translation>
    </message>
    <message>
        <source>bad image data</source>
        <translation>données d’image incorrectes</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>plus de %1 images.</translation>
    </message>
    <message>
        <source>the animation has no frames.</source>
        <translation>l’animation n’a aucune image.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 pixels, c’est trop grand pour être décodé (au plus %3 millions de pixels).</translation>
    </message>
    <message>
        <source>frame %1 is %2 x %3 pixels: too large to decode (at most %4 million pixels).</source>
        <translation>l’image %1 fait %2 x %3 pixels&#xa0;: trop grande pour être décodée (au plus %4 millions de pixels).</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>The GIF could not be written: %1</source>
        <translation>Le GIF n’a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The GIF could not be written: no frames.</source>
        <translation>Le GIF n’a pas pu être écrit&#xa0;: aucune image.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>There was not enough memory for the last step; it was not done.</source>
        <translation>Il n’y avait pas assez de mémoire pour la dernière action&#xa0;; elle n’a pas été faite.</translation>
    </message>
    <message>
        <source>An unknown error stopped the last step.</source>
        <translation>Une erreur inconnue a arrêté la dernière action.</translation>
    </message>
</context>
<context>
    <name>HeifPicture</name>
    <message>
        <source>HEIC photos cannot be read: this installation lacks its HEIC module (%1).</source>
        <translation>Les photos HEIC ne peuvent pas être lues&#xa0;: il manque à cette installation son module HEIC (%1).</translation>
    </message>
</context>
<context>
    <name>HeifPictureModule</name>
    <message>
        <source>the HEIC photo cannot be read (%1).</source>
        <translation>la photo HEIC ne peut pas être lue (%1).</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 pixels, c’est trop grand pour être décodé (au plus %3 millions de pixels).</translation>
    </message>
    <message>
        <source>the HEIC photo cannot be read (it decodes to no picture).</source>
        <translation>la photo HEIC ne peut pas être lue (elle ne donne aucune image).</translation>
    </message>
    <message>
        <source>there is not enough memory to decode the HEIC photo.</source>
        <translation>il n’y a pas assez de mémoire pour décoder la photo HEIC.</translation>
    </message>
</context>
<context>
    <name>ImportDecoding</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>le fichier a changé pendant sa lecture.</translation>
    </message>
</context>
<context>
    <name>ImportInputs</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it cannot be used (&quot;the file is cut short.&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 pixels, c’est trop grand pour être décodé (au plus %3 millions de pixels).</translation>
    </message>
    <message>
        <source>a video is read from a file only.</source>
        <translation>une vidéo se lit seulement depuis un fichier.</translation>
    </message>
    <message>
        <source>a folder can only be given alone.</source>
        <translation>un dossier ne peut être donné que seul.</translation>
    </message>
    <message>
        <source>the picture could not be read (%1).</source>
        <translation>l’image n’a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>not a picture this program can read (%1).</source>
        <translation>ce n’est pas une image que ce programme sait lire (%1).</translation>
    </message>
    <message>
        <source>the folder holds no pictures.</source>
        <translation>le dossier ne contient aucune image.</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but they have %n frame(s).</source>
        <translation>
            <numerusform>les images %1 à %2 ont été demandées, mais elles n’ont que %n image.</numerusform>
            <numerusform>les images %1 à %2 ont été demandées, mais elles n’ont que %n images.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames %1 to %2 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>les images %1 à %2 ont été demandées, mais il n’y a que %n image.</numerusform>
            <numerusform>les images %1 à %2 ont été demandées, mais il n’y a que %n images.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>In the mirror</source>
        <translation>Dans le miroir</translation>
    </message>
    <message>
        <source>In the drum</source>
        <translation>Dans le tambour</translation>
    </message>
    <message>
        <source>On a turntable</source>
        <translation>Sur une platine</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Disc and View</source>
        <translation>Disque et vue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Pause the View</source>
        <translation>Mettre la vue en pause</translation>
    </message>
    <message>
        <source>Play the View</source>
        <translation>Lire la vue</translation>
    </message>
    <message>
        <source>This %1 cannot be made: %2</source>
        <translation>Ce %1 ne peut pas être fait&#xa0;: %2</translation>
    </message>
    <message>
        <source>Disc of %1 rings</source>
        <translation>Disque de %1 anneaux</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] (%2)</source>
        <translation>%1[*] (%2)</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Ré&amp;glages</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barre d’&amp;outils</translation>
    </message>
    <message>
        <source>The &amp;View Beside the Disc</source>
        <translation>La &amp;vue à côté du disque</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit the Disc</source>
        <translation>A&amp;juster le disque</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>Ré&amp;initialiser la disposition</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Folder…</source>
        <translation>Ouvrir un &amp;dossier…</translation>
    </message>
    <message>
        <source>Open S&amp;can…</source>
        <translation>Ouvrir un s&amp;can…</translation>
    </message>
    <message>
        <source>New &amp;Blank Disc</source>
        <translation>Nouveau disque &amp;vierge</translation>
    </message>
    <message>
        <source>New &amp;Drawing</source>
        <translation>Nouveau dess&amp;in</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export Disc…</source>
        <translation>E&amp;xporter le disque…</translation>
    </message>
    <message>
        <source>Export &amp;View as GIF…</source>
        <translation>Exporter la v&amp;ue en GIF…</translation>
    </message>
    <message>
        <source>Export Pic&amp;tures as GIF…</source>
        <translation>Exporter les ima&amp;ges en GIF…</translation>
    </message>
    <message>
        <source>Export Ca&amp;mera Film as GIF…</source>
        <translation>Exporter le fil&amp;m de la caméra en GIF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Print Previe&amp;w…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About Tessaline Disc Designer</source>
        <translation>À propos de Tessaline Création de disques</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tessaline Disc Designer&lt;/b&gt; %1&lt;br&gt;Turns an animation into a phenakistiscope disc, shows it through the slits and prints it at its exact size.</source>
        <translation>&lt;b&gt;Tessaline Création de disques&lt;/b&gt; %1&lt;br&gt;Fait d’une animation un disque de phénakistiscope, le montre à travers les fentes et l’imprime à sa taille exacte.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message numerus="yes">
        <source>Zoetrope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Zootrope&#xa0;: %n image sur un tambour de %1&#xa0;mm</numerusform>
            <numerusform>Zootrope&#xa0;: %n images sur un tambour de %1&#xa0;mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Praxinoscope: %n picture(s) on a %1 mm drum</source>
        <translation>
            <numerusform>Praxinoscope&#xa0;: %n image sur un tambour de %1&#xa0;mm</numerusform>
            <numerusform>Praxinoscope&#xa0;: %n images sur un tambour de %1&#xa0;mm</numerusform>
        </translation>
    </message>
    <message>
        <source>Tessaline Disc Designer</source>
        <translation>Tessaline Création de disques</translation>
    </message>
</context>
<context>
    <name>ManualFile</name>
    <message>
        <source>Cannot open the manual</source>
        <translation>Impossible d’ouvrir le manuel</translation>
    </message>
    <message>
        <source>The manual is in none of: %1.</source>
        <translation>Le manuel n’est dans aucun de ces endroits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No program here opens %1.</source>
        <translation>Aucun programme ici n’ouvre %1.</translation>
    </message>
</context>
<context>
    <name>OptionTable</name>
    <message>
        <source>unknown argument &apos;%1&apos; (see --help)</source>
        <translation>argument inconnu «&#xa0;%1&#xa0;» (voir --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
</context>
<context>
    <name>OptionValues</name>
    <message>
        <source>%1 %2: give a whole number from %3 to %4</source>
        <translation>%1 %2&#xa0;: donnez un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1 %2: give %3</source>
        <translation>%1 %2&#xa0;: donnez %3</translation>
    </message>
    <message>
        <source>%1 %2: give %3 or %4</source>
        <comment>%3 is a list such as &quot;a4, letter&quot;</comment>
        <translation>%1 %2&#xa0;: donnez %3 ou %4</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>PDF scans cannot be read: this installation lacks its PDF module (%1).</source>
        <translation>Les scans PDF ne peuvent pas être lus&#xa0;: il manque à cette installation son module PDF (%1).</translation>
    </message>
</context>
<context>
    <name>PdfPageModule</name>
    <message>
        <source>the PDF file is damaged or not a PDF.</source>
        <translation>le fichier PDF est abîmé ou ce n’est pas un PDF.</translation>
    </message>
    <message>
        <source>the PDF file is protected by a password.</source>
        <translation>le fichier PDF est protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>the PDF file has no pages.</source>
        <translation>le fichier PDF n’a aucune page.</translation>
    </message>
    <message>
        <source>the PDF file has no page %1.</source>
        <translation>le fichier PDF n’a pas de page %1.</translation>
    </message>
    <message>
        <source>its page %1 cannot be read.</source>
        <translation>sa page %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>its page %1 cannot be drawn.</source>
        <translation>sa page %1 ne peut pas être dessinée.</translation>
    </message>
    <message>
        <source>there is not enough memory to draw its page %1.</source>
        <translation>il n’y a pas assez de mémoire pour dessiner sa page %1.</translation>
    </message>
</context>
<context>
    <name>PdfPagesInMm</name>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n’a pas pu être commencé.</translation>
    </message>
</context>
<context>
    <name>PdfViewerPreferences</name>
    <message>
        <source>The PDF could not be marked for printing at 100 %: %1.</source>
        <translation>Le PDF n’a pas pu être marqué pour une impression à 100&#xa0;%&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PictureStrip</name>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Move the picture one place earlier</source>
        <translation>Place l’image un rang plus tôt</translation>
    </message>
    <message>
        <source>Move the picture one place later</source>
        <translation>Place l’image un rang plus tard</translation>
    </message>
</context>
<context>
    <name>PngPicture</name>
    <message>
        <source>not enough memory</source>
        <translation>pas assez de mémoire</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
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
        <translation>Première image&#xa0;:</translation>
    </message>
    <message>
        <source>Last frame:</source>
        <translation>Dernière image&#xa0;:</translation>
    </message>
    <message>
        <source>First frame</source>
        <translation>Première image</translation>
    </message>
    <message>
        <source>Last frame</source>
        <translation>Dernière image</translation>
    </message>
    <message>
        <source>Frames %1 to %2 of %3 make the disc</source>
        <translation>Les images %1 à %2 sur %3 font le disque</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Frame %1, the kept frame nearest %2</source>
        <translation>Image %1, l’image gardée la plus proche de %2</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>not enough memory for %1</source>
        <translation>pas assez de mémoire pour %1</translation>
    </message>
    <message>
        <source>Cannot encode the PNG image: %1</source>
        <translation>Impossible d’encoder l’image PNG&#xa0;: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
</context>
<context>
    <name>RenderHelp</name>
    <message>
        <source>starts a ring of pictures, outermost first: its inputs
and its own options follow it (--frames, --range, --start,
--end, --loop, --crop, --as-given, --one-scale, --radius,
--picture-height, --drift); the disc&apos;s options come first</source>
        <translation>commence un anneau d’images, le plus extérieur d’abord&#xa0;:
ses fichiers d’entrée et ses propres options le suivent
(--frames, --range, --start, --end, --loop, --crop,
--as-given, --one-scale, --radius, --picture-height,
--drift)&#xa0;; les options du disque viennent en premier</translation>
    </message>
    <message>
        <source>the ring&apos;s pictures reach out to L from the centre (default:
just inside the slits, or the ring outside it)</source>
        <translation>les images de l’anneau s’étendent jusqu’à L du centre (par
défaut&#xa0;: juste à l’intérieur des fentes, ou de l’anneau
qui l’entoure)</translation>
    </message>
    <message>
        <source>the ring&apos;s pictures are L tall (default: an even share of
the room left)</source>
        <translation>les images de l’anneau ont L de haut (par défaut&#xa0;: une
part égale de la place restante)</translation>
    </message>
    <message>
        <source>D pictures more than stand in place (fewer below 0): the
slit count, or on a turntable the rate&apos;s 60 x FPS / RPM;
the figure walks on purpose</source>
        <translation>D images de plus que pour rester sur place (de moins sous
0)&#xa0;: par rapport au nombre de fentes, ou sur une platine
aux 60 x FPS / RPM de la cadence&#xa0;; la figure marche exprès</translation>
    </message>
    <message>
        <source>resample the animation to N pictures (1 to 360; default:
all that fit, or an evenly spaced 36 or fewer)</source>
        <translation>ramène l’animation à N images (1 à 360&#xa0;; par défaut&#xa0;:
toutes celles qui tiennent, ou 36 ou moins à intervalles
réguliers)</translation>
    </message>
    <message>
        <source>keep frames FIRST to LAST (counted from 1) before any
resampling</source>
        <translation>garde les images FIRST à LAST (comptées à partir de 1)
avant de changer leur nombre</translation>
    </message>
    <message>
        <source>a video&apos;s frames from time T on (seconds, or m:ss.ff)</source>
        <translation>les images d’une vidéo à partir du moment T (secondes, ou
m:ss.ff)</translation>
    </message>
    <message>
        <source>a video&apos;s frames up to time T (seconds, or m:ss.ff)</source>
        <translation>les images d’une vidéo jusqu’au moment T (secondes, ou
m:ss.ff)</translation>
    </message>
    <message>
        <source>keep a video&apos;s smoothest loop: within the trim, the cycle
of 0.5 s or more whose motion carries on over its join most
smoothly (the summary says where and how well)</source>
        <translation>garde la boucle la plus fluide d’une vidéo&#xa0;: dans la
découpe, le cycle de 0.5&#xa0;s ou plus dont le mouvement se
raccorde le plus doucement (le résumé dit où et à quel
point)</translation>
    </message>
    <message>
        <source>keep part of a video&apos;s picture, cut before it is scaled:
auto (a square round what moves), center (the largest
centred square) or WxH+X+Y in the upright clip&apos;s pixels</source>
        <translation>garde une partie de l’image d’une vidéo, coupée avant la
mise à l’échelle&#xa0;: auto (un carré autour de ce qui bouge),
center (le plus grand carré centré) ou WxH+X+Y en pixels
de la vidéo redressée</translation>
    </message>
    <message>
        <source>slit count (default: as many as frames; one more walks
the figure forward, one fewer backward)</source>
        <translation>nombre de fentes (par défaut&#xa0;: autant que d’images&#xa0;; une
de plus fait avancer la figure, une de moins la fait
reculer)</translation>
    </message>
    <message>
        <source>the disc&apos;s diameter (default 180mm); records by name:
12in, 10in or 7in (302, 250 or 175 mm)</source>
        <translation>le diamètre du disque (par défaut 180mm)&#xa0;; les disques
vinyles par leur nom&#xa0;: 12in, 10in ou 7in (302, 250 ou
175&#xa0;mm)</translation>
    </message>
    <message>
        <source>slit width (default 1.5 % of the diameter)</source>
        <translation>largeur des fentes (par défaut 1.5&#xa0;% du diamètre)</translation>
    </message>
    <message>
        <source>slit length from the rim (default 12.5 % of the diameter)</source>
        <translation>longueur des fentes depuis le bord (par défaut 12.5&#xa0;% du
diamètre)</translation>
    </message>
    <message>
        <source>centre hole (default 7mm, a pencil)</source>
        <translation>trou central (par défaut 7mm, un crayon)</translation>
    </message>
    <message>
        <source>flip every picture left to right</source>
        <translation>retourne chaque image de gauche à droite</translation>
    </message>
    <message>
        <source>frame numbers under the pictures</source>
        <translation>numéros des images sous les images</translation>
    </message>
    <message>
        <source>the template&apos;s web under the pictures</source>
        <translation>la toile de repères du gabarit sous les images</translation>
    </message>
    <message>
        <source>pictures go round in the order they are named, not in
natural order (frame2 before frame10); a folder&apos;s stay natural</source>
        <translation>les images tournent dans l’ordre où elles sont nommées,
pas dans l’ordre naturel (frame2 avant frame10)&#xa0;; celles
d’un dossier restent dans l’ordre naturel</translation>
    </message>
    <message>
        <source>several animations at one scale (by default each fills its
pictures)</source>
        <translation>plusieurs animations à la même échelle (par défaut chacune
remplit ses images)</translation>
    </message>
    <message>
        <source>a blank disc to draw on (no inputs; --frames N, default 12):
a box per sector in non-photo blue, with the marks</source>
        <translation>un disque vierge à dessiner (sans fichier d’entrée&#xa0;;
--frames N, par défaut 12)&#xa0;: une case par secteur en bleu
non photographique, avec les repères</translation>
    </message>
    <message>
        <source>registration marks and the settings code round the disc,
so that a scan of the printed page comes back (--scan)</source>
        <translation>repères de calage et code des réglages autour du disque,
pour qu’un scan de la page imprimée revienne (--scan)</translation>
    </message>
    <message>
        <source>a4, letter or a3 for PDF (default a4); larger discs are
tiled over several pages with overlap and marks</source>
        <translation>a4, letter ou a3 pour le PDF (par défaut a4)&#xa0;; les disques
plus grands sont répartis sur plusieurs pages qui se
chevauchent, avec des repères</translation>
    </message>
    <message>
        <source>PNG resolution (default 300)</source>
        <translation>résolution du PNG (par défaut 300)</translation>
    </message>
    <message>
        <source>turns per second for the summary and the view (default 1.5);
source: the turns that play a GIF, WebP or video at its own speed</source>
        <translation>tours par seconde pour le résumé et la vue (par défaut
1.5)&#xa0;; source&#xa0;: les tours qui jouent un GIF, un WebP ou
une vidéo à sa propre vitesse</translation>
    </message>
    <message>
        <source>also write the simulated view through the slits</source>
        <translation>écrit aussi la vue simulée à travers les fentes</translation>
    </message>
    <message>
        <source>the disc (default: the first input&apos;s name, as .pdf)</source>
        <translation>le disque (par défaut&#xa0;: le nom du premier fichier
d’entrée, en .pdf)</translation>
    </message>
    <message>
        <source>pdf, svg, png or tessaline (default: from FILE)</source>
        <translation>pdf, svg, png ou tessaline (par défaut&#xa0;: d’après FILE)</translation>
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
        <translation>Usage&#xa0;: tessaline-render INPUT... [options]
        tessaline-render [options] --ring INPUT... [options d’anneau]
                         --ring ...
        tessaline-render --blank [--frames N] [options]
        tessaline-render --scan SCAN... [-o FILE | -o FOLDER/] [options]

Fait un disque de phénakistiscope prêt à découper à partir d’une animation&#xa0;: un
GIF ou un WebP animé, une vidéo (MP4, MOV, WebM, MKV, AVI), plusieurs images
(dans l’ordre naturel), un dossier d’images numérotées ou un fichier de projet
(.tessaline). L’extension du fichier de sortie choisit le format&#xa0;: .pdf (pages
à 100&#xa0;%, avec une règle de contrôle de 50&#xa0;mm), .svg (calques &quot;Print&quot; et &quot;Cut&quot;,
1 unité = 1&#xa0;mm), .png ou .tessaline (un fichier de projet qui contient les
images). --blank imprime un disque à dessiner, et --scan en relit un scan ou
une photo comme projet (un scan illisible est nommé&#xa0;; les autres sont faits
quand même). Chaque --ring commence un anneau d’images sur le disque, le plus
extérieur d’abord&#xa0;: ses fichiers d’entrée, puis ses propres options.

</translation>
    </message>
    <message>
        <source>Lengths take mm (the default), cm or in: 180, 180mm, 18cm, 7in.
</source>
        <translation>Les longueurs se donnent en mm (par défaut), cm ou in&#xa0;: 180, 180mm, 18cm, 7in.
</translation>
    </message>
    <message>
        <source>Usage: tessaline-render [--frames N] [--size WxH | --diameter LENGTH] [--dpi D]
                        [--output FILE] [--format bmp|png|svg|pdf]

Draws a phenakistiscope disc template: eight rings and N spokes.

</source>
        <comment>The command lines&apos; option names and values stay as they are</comment>
        <translation>Usage&#xa0;: tessaline-render [--frames N] [--size WxH | --diameter LENGTH]
                         [--dpi D] [--output FILE] [--format bmp|png|svg|pdf]

Dessine un gabarit de disque de phénakistiscope&#xa0;: huit anneaux et N rayons.

</translation>
    </message>
    <message>
        <source>frame count, 1 to 360 (default 12)</source>
        <translation>nombre d’images, de 1 à 360 (par défaut 12)</translation>
    </message>
    <message>
        <source>surface in pixels, such as 640x480 or 640*480 (default 640x480)</source>
        <translation>surface en pixels, par exemple 640x480 ou 640*480 (par
défaut 640x480)</translation>
    </message>
    <message>
        <source>a square surface whose outer ring is LENGTH across,
such as 200mm, 20cm, 8in or .5in, at the given --dpi</source>
        <translation>une surface carrée dont l’anneau extérieur mesure LENGTH
de large, par exemple 200mm, 20cm, 8in ou .5in, au --dpi
donné</translation>
    </message>
    <message>
        <source>dots per inch for BMP and PNG headers and the physical
size of SVG and PDF output (default 96)</source>
        <translation>points par pouce pour les en-têtes BMP et PNG et la taille
réelle des sorties SVG et PDF (par défaut 96)</translation>
    </message>
    <message>
        <source>file to write (default Frame&lt;N&gt;.BMP in this directory,
or Frame&lt;N&gt;.png, .svg, .pdf with --format); - writes to
standard output (in BMP unless --format says otherwise)</source>
        <translation>fichier à écrire (par défaut Frame&lt;N&gt;.BMP dans ce dossier,
ou Frame&lt;N&gt;.png, .svg, .pdf avec --format)&#xa0;; - écrit sur
la sortie standard (en BMP sauf si --format dit autre
chose)</translation>
    </message>
    <message>
        <source>bmp, png, svg or pdf (default: from FILE&apos;s extension)</source>
        <translation>bmp, png, svg ou pdf (par défaut&#xa0;: d’après l’extension de
FILE)</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>la version du programme</translation>
    </message>
    <message>
        <source>the inputs are scans or photos of discs printed with --blank
or --marks: each disc becomes a design (default -o: the
scan&apos;s name as .tessaline, numbered -1, -2... from the left
when a photo holds several; several scans: -o a folder)</source>
        <translation>les fichiers d’entrée sont des scans ou des photos de
disques imprimés avec --blank ou --marks&#xa0;: chaque disque
devient un projet (-o par défaut&#xa0;: le nom du scan en
.tessaline, numéroté -1, -2... depuis la gauche quand une
photo en contient plusieurs&#xa0;; plusieurs scans&#xa0;: -o un
dossier)</translation>
    </message>
    <message>
        <source>a record-player disc at 33 (33 1/3), 45 or 78 rpm: no slits
(unless --slits), 60 x FPS / RPM pictures (unless --frames),
a 7.24 mm spindle hole (unless --hole)</source>
        <translation>un disque pour platine à 33 (33 1/3), 45 ou 78&#xa0;rpm&#xa0;: sans
fentes (sauf avec --slits), 60 x FPS / RPM images (sauf
avec --frames), un trou de 7.24&#xa0;mm pour l’axe (sauf avec
--hole)</translation>
    </message>
    <message>
        <source>camera frames (or strobe flashes) a second (default 30)</source>
        <translation>images de la caméra (ou éclairs du stroboscope) par
seconde (par défaut 30)</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure, 1/T or seconds (default 1/500)</source>
        <translation>l’exposition de la caméra, 1/T ou en secondes (par défaut
1/500)</translation>
    </message>
    <message>
        <source>the sensor&apos;s readout time in ms (default 20, as phones;
0: a global shutter)</source>
        <translation>le temps de lecture du capteur en ms (par défaut 20,
comme les téléphones&#xa0;; 0&#xa0;: obturateur global)</translation>
    </message>
    <message>
        <source>a speed-check ring of bars at the rim that stands still
under 50 or 60 Hz mains light at the disc&apos;s speed</source>
        <translation>un anneau de barres au bord pour contrôler la vitesse,
immobile sous la lumière du secteur à 50 ou 60&#xa0;Hz quand le
disque tourne à sa vitesse</translation>
    </message>
    <message>
        <source>one mark per picture at the rim, for a photo sensor that
fires a strobe light</source>
        <translation>un repère par image au bord, pour un capteur photo qui
déclenche un stroboscope</translation>
    </message>
    <message>
        <source>a sync mark&apos;s share of a picture&apos;s angle (default 10)</source>
        <translation>la part d’un repère de synchro dans l’angle d’une image
(par défaut 10)</translation>
    </message>
    <message>
        <source>where a sync mark starts, in % of a picture&apos;s angle
counter-clockwise from the picture&apos;s centre (default 0)</source>
        <translation>où commence un repère de synchro, en % de l’angle d’une
image, dans le sens inverse des aiguilles d’une montre
depuis le centre de l’image (par défaut 0)</translation>
    </message>
    <message>
        <source>the turntable runs this much fast (below 0: slow), for
trying: the camera film and the summary</source>
        <translation>la platine tourne trop vite de tant (sous 0&#xa0;: trop
lentement), pour essayer&#xa0;: le film de la caméra et le
résumé</translation>
    </message>
    <message>
        <source>also write what the camera films of the disc spinning,
seen from above, in true time</source>
        <translation>écrit aussi ce que la caméra filme du disque qui tourne,
vu de dessus, en temps réel</translation>
    </message>
    <message>
        <source>the camera film&apos;s side in pixels (default 600)</source>
        <translation>le côté du film de la caméra en pixels (par défaut 600)</translation>
    </message>
    <message>
        <source>disc (the default), zoetrope or praxinoscope: the pictures&apos;
strip for a drum, and the drum&apos;s wall with its slits or
the mirrors&apos; prism to fold (PDF or SVG)</source>
        <translation>disc (par défaut), zoetrope ou praxinoscope&#xa0;: la bande
d’images d’un tambour, et la paroi du tambour avec ses
fentes ou le prisme de miroirs à plier (PDF ou SVG)</translation>
    </message>
    <message>
        <source>the zoetrope&apos;s drum, inside (default 200mm)</source>
        <translation>le tambour du zootrope, intérieur (par défaut 200mm)</translation>
    </message>
    <message>
        <source>the drum&apos;s wall, base to top (default 40 % of the drum;
a praxinoscope&apos;s 25 %)</source>
        <translation>la paroi du tambour, du bas en haut (par défaut 40&#xa0;% du
tambour&#xa0;; 25&#xa0;% pour un praxinoscope)</translation>
    </message>
    <message>
        <source>the slits, from the wall&apos;s top down (default 40 % of it)</source>
        <translation>les fentes, depuis le haut de la paroi vers le bas (par
défaut 40&#xa0;% de celle-ci)</translation>
    </message>
    <message>
        <source>pictures drawn wider, as much as the slits make them look
narrower</source>
        <translation>images dessinées plus larges, autant que les fentes les
font paraître plus étroites</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>--size and --diameter do not go together: give one of them</source>
        <translation>--size et --diameter ne vont pas ensemble&#xa0;: donnez l’un des deux</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT in pixels, each from 1 to %2, such as 640x480</source>
        <translation>--size %1&#xa0;: donnez LARGEURxHAUTEUR en pixels, chacune de 1 à %2, par exemple 640x480</translation>
    </message>
    <message>
        <source>--diameter %1: give a length such as 200mm, 20cm or 8in, from 1 to %2 pixels at %3 dpi</source>
        <translation>--diameter %1&#xa0;: donnez une longueur comme 200mm, 20cm ou 8in, de 1 à %2 pixels à %3&#xa0;dpi</translation>
    </message>
    <message>
        <source>--format %1: give bmp, png, svg or pdf</source>
        <translation>--format %1&#xa0;: donnez bmp, png, svg ou pdf</translation>
    </message>
    <message>
        <source>--output %1 names a .%2 file, but --format asks for %3</source>
        <translation>--output %1 nomme un fichier .%2, mais --format demande %3</translation>
    </message>
    <message>
        <source>--output %1: name a .bmp, .png, .svg or .pdf file, or give --format</source>
        <translation>--output %1&#xa0;: nommez un fichier .bmp, .png, .svg ou .pdf, ou donnez --format</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at %3 dpi is a page of %4 x %5 pt: a PDF page is %6 to %7 pt (1/24 to 200 in) on each side</source>
        <translation>%1 x %2 pixels à %3&#xa0;dpi font une page de %4 x %5&#xa0;pt&#xa0;: une page PDF fait de %6 à %7&#xa0;pt (1/24 à 200&#xa0;in) de côté</translation>
    </message>
    <message>
        <source>%1 x %2 is %3 pixels: a raster image may have at most %4</source>
        <translation>%1 x %2 font %3 pixels&#xa0;: une image matricielle peut en avoir au plus %4</translation>
    </message>
</context>
<context>
    <name>RingChecks</name>
    <message>
        <source>ring %1: %2</source>
        <translation>anneau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>--range is for animations, not for --blank</source>
        <translation>--range est pour les animations, pas pour --blank</translation>
    </message>
    <message>
        <source>--start and --end are for videos, not for --blank</source>
        <translation>--start et --end sont pour les vidéos, pas pour --blank</translation>
    </message>
    <message>
        <source>--loop is for videos, not for --blank</source>
        <translation>--loop est pour les vidéos, pas pour --blank</translation>
    </message>
    <message>
        <source>--crop is for videos, not for --blank</source>
        <translation>--crop est pour les vidéos, pas pour --blank</translation>
    </message>
    <message>
        <source>--blank takes no inputs, but %1 was given</source>
        <translation>--blank ne prend pas de fichier d’entrée, mais %1 a été donné</translation>
    </message>
    <message>
        <source>ring %1 has no inputs: give its animation or pictures after its --ring</source>
        <translation>l’anneau %1 n’a pas de fichier d’entrée&#xa0;: donnez son animation ou ses images après son --ring</translation>
    </message>
    <message>
        <source>ring %1: %2 is a whole disc&apos;s design; give the ring&apos;s animation or pictures</source>
        <translation>anneau %1&#xa0;: %2 est le projet d’un disque entier&#xa0;; donnez l’animation ou les images de l’anneau</translation>
    </message>
    <message>
        <source>--drift %1 gives %2 pictures (%3 stand in place); a ring has %4 to %5</source>
        <translation>--drift %1 donne %2 images (%3 restent sur place)&#xa0;; un anneau en a de %4 à %5</translation>
    </message>
    <message>
        <source>--frames and --drift both give the count: give one</source>
        <translation>--frames et --drift donnent tous deux le nombre&#xa0;: donnez-en un</translation>
    </message>
    <message>
        <source>--ring makes a disc of rings; a scan&apos;s rings are read from its code: leave --ring out with --scan</source>
        <translation>--ring fait un disque d’anneaux&#xa0;; les anneaux d’un scan sont lus dans son code&#xa0;: ne donnez pas --ring avec --scan</translation>
    </message>
    <message>
        <source>--ring is for discs: --toy strips take one animation</source>
        <translation>--ring est pour les disques&#xa0;: les bandes de --toy prennent une seule animation</translation>
    </message>
    <message>
        <source>--drift: this disc has no slits to drift against; give --slits S or --turntable</source>
        <translation>--drift&#xa0;: ce disque n’a pas de fentes par rapport auxquelles dériver&#xa0;; donnez --slits S ou --turntable</translation>
    </message>
    <message>
        <source>--drift counts from the slits, which follow the first ring&apos;s count: give --slits S</source>
        <translation>--drift compte à partir des fentes, qui suivent le nombre du premier anneau&#xa0;: donnez --slits S</translation>
    </message>
</context>
<context>
    <name>RingGeometry</name>
    <message>
        <source>Ring %1 has no room left between %2 and the centre hole (its pictures would be %3 tall).</source>
        <translation>L’anneau %1 n’a plus de place entre %2 et le trou central (ses images auraient %3 de haut).</translation>
    </message>
    <message>
        <source>Ring 1 has no room left between the slits and the centre hole (its pictures would be %1 tall).</source>
        <translation>L’anneau 1 n’a plus de place entre les fentes et le trou central (ses images auraient %1 de haut).</translation>
    </message>
    <message>
        <source>Ring %1 has no room left between ring %2 and the centre hole (its pictures would be %3 tall).</source>
        <translation>L’anneau %1 n’a plus de place entre l’anneau %2 et le trou central (ses images auraient %3 de haut).</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 rings of pictures, not %2.</source>
        <translation>Un disque a de 1 à %1 anneaux d’images, pas %2.</translation>
    </message>
    <message>
        <source>A zoetrope&apos;s strip holds one ring of pictures, not %1: remove the rings inside the first, or make a disc.</source>
        <translation>La bande d’un zootrope contient un seul anneau d’images, pas %1&#xa0;: retirez les anneaux à l’intérieur du premier, ou faites un disque.</translation>
    </message>
    <message>
        <source>A praxinoscope&apos;s strip holds one ring of pictures, not %1: remove the rings inside the first, or make a disc.</source>
        <translation>La bande d’un praxinoscope contient un seul anneau d’images, pas %1&#xa0;: retirez les anneaux à l’intérieur du premier, ou faites un disque.</translation>
    </message>
    <message>
        <source>Ring 1: %1</source>
        <extracomment>The first ring&apos;s problem, a sentence of its own.</extracomment>
        <translation>Anneau 1&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Ring %1 has %n frame(s); a ring has %2 to %3.</source>
        <translation>
            <numerusform>L’anneau %1 a %n image&#xa0;; un anneau en a de %2 à %3.</numerusform>
            <numerusform>L’anneau %1 a %n images&#xa0;; un anneau en a de %2 à %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ring %1&apos;s radius and picture height must be lengths in millimetres.</source>
        <translation>Le rayon et la hauteur des images de l’anneau %1 doivent être des longueurs en millimètres.</translation>
    </message>
    <message>
        <source>Ring %1&apos;s pictures are too narrow or too flat.</source>
        <translation>Les images de l’anneau %1 sont trop étroites ou trop plates.</translation>
    </message>
    <message>
        <source>Ring %1 reaches out to %2, into the slits: on this disc pictures end at %3.</source>
        <translation>L’anneau %1&#xa0;s’étend jusqu’à %2, dans les fentes&#xa0;: sur ce disque, les images s’arrêtent à %3.</translation>
    </message>
    <message>
        <source>Ring %1 (out to %2) overlaps ring %3, whose pictures reach in to %4; give ring %1 a radius of at most %5.</source>
        <translation>L’anneau %1 (jusqu’à %2) chevauche l’anneau %3, dont les images descendent jusqu’à %4&#xa0;; donnez à l’anneau %1 un rayon d’au plus %5.</translation>
    </message>
    <message>
        <source>Ring %1 at %2 lies in the centre hole and its margin (out to %3).</source>
        <translation>L’anneau %1 à %2 tombe dans le trou central et sa marge (jusqu’à %3).</translation>
    </message>
    <message>
        <source>Ring %1&apos;s pictures of %2 do not fit between %3 and the centre hole: at most %4 tall.</source>
        <translation>Les images de %2 de l’anneau %1 ne tiennent pas entre %3 et le trou central&#xa0;: au plus %4 de haut.</translation>
    </message>
</context>
<context>
    <name>RingOptions</name>
    <message>
        <source>%1 --ring groups were given; a disc holds at most %2 rings</source>
        <translation>%1 groupes --ring ont été donnés&#xa0;; un disque a au plus %2 anneaux</translation>
    </message>
    <message>
        <source>--ring takes no value: give the ring&apos;s inputs after it, such as --ring walk.gif</source>
        <translation>--ring ne prend pas de valeur&#xa0;: donnez les fichiers d’entrée de l’anneau après, par exemple --ring walk.gif</translation>
    </message>
    <message>
        <source>%1 comes before the first --ring: give each ring&apos;s inputs after its --ring</source>
        <translation>%1 vient avant le premier --ring&#xa0;: donnez les fichiers d’entrée de chaque anneau après son --ring</translation>
    </message>
    <message>
        <source>%1 goes with a ring: give it after the --ring it belongs to</source>
        <translation>%1 va avec un anneau&#xa0;: donnez-le après le --ring auquel il appartient</translation>
    </message>
    <message>
        <source>%1 is the disc&apos;s, not ring %2&apos;s (every ring shares the disc and its slits): give it before the first --ring</source>
        <translation>%1 est au disque, pas à l’anneau %2 (tous les anneaux partagent le disque et ses fentes)&#xa0;: donnez-le avant le premier --ring</translation>
    </message>
</context>
<context>
    <name>RingRender</name>
    <message numerus="yes">
        <source>, %n picture(s) a turn</source>
        <translation>
            <numerusform>, %n image par tour</numerusform>
            <numerusform>, %n images par tour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) (%1 kept of %2)</source>
        <translation>
            <numerusform>%n image (%1 gardée sur %2)</numerusform>
            <numerusform>%n images (%1 gardées sur %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>; set to drift by --drift %1</source>
        <translation>&#xa0;; réglé pour dériver par --drift %1</translation>
    </message>
    <message>
        <source>ring %1: %2, %3 to %4 from the centre</source>
        <translation>anneau %1&#xa0;: %2, de %3 à %4 du centre</translation>
    </message>
</context>
<context>
    <name>RingSettings</name>
    <message>
        <source>Rings at the rim</source>
        <translation>Anneaux au bord</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>50 Hz mains light</source>
        <translation>Lumière du secteur 50&#xa0;Hz</translation>
    </message>
    <message>
        <source>60 Hz mains light</source>
        <translation>Lumière du secteur 60&#xa0;Hz</translation>
    </message>
    <message>
        <source>S&amp;ync ring, one mark per picture</source>
        <translation>Anneau de s&amp;ynchro, un repère par image</translation>
    </message>
    <message>
        <source>Strobe r&amp;ing:</source>
        <translation>Ann&amp;eau stroboscopique&#xa0;:</translation>
    </message>
    <message>
        <source>Mark&apos;s si&amp;ze:</source>
        <translation>&amp;Taille du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Mar&amp;k&apos;s phase:</source>
        <translation>P&amp;hase du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Strobe ring</source>
        <translation>Anneau stroboscopique</translation>
    </message>
    <message>
        <source>Sync ring</source>
        <translation>Anneau de synchro</translation>
    </message>
    <message>
        <source>Sync mark&apos;s share</source>
        <translation>Part du repère de synchro</translation>
    </message>
    <message>
        <source>Sync mark&apos;s phase</source>
        <translation>Phase du repère de synchro</translation>
    </message>
    <message>
        <source>%1 bars at %2 rpm</source>
        <translation>%1 barres à %2&#xa0;rpm</translation>
    </message>
</context>
<context>
    <name>RingsList</name>
    <message>
        <source>Rings of pictures</source>
        <translation>Anneaux d’images</translation>
    </message>
    <message>
        <source>The ring to change</source>
        <translation>L’anneau à modifier</translation>
    </message>
    <message>
        <source>Add Ring…</source>
        <translation>Ajouter un anneau…</translation>
    </message>
    <message>
        <source>Another animation as a ring inside the others</source>
        <translation>Une autre animation en anneau à l’intérieur des autres</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Outward</source>
        <translation>Vers l’extérieur</translation>
    </message>
    <message>
        <source>Inward</source>
        <translation>Vers l’intérieur</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Ring:</source>
        <translation>Anneau&#xa0;:</translation>
    </message>
    <message>
        <source>Ring&apos;s frames:</source>
        <translation>Images de l’anneau&#xa0;:</translation>
    </message>
    <message>
        <source>Pictures&apos; height:</source>
        <translation>Hauteur des images&#xa0;:</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>image</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>images</translation>
    </message>
    <message>
        <source>%1. %2%3</source>
        <translation>%1. %2%3</translation>
    </message>
    <message>
        <source>: </source>
        <translation>&#xa0;: </translation>
    </message>
    <message>
        <source>1, the design&apos;s own (%1)</source>
        <translation>1, celui du projet (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add a Ring of Pictures</source>
        <translation>Ajouter un anneau d’images</translation>
    </message>
    <message>
        <source>Designs, pictures and videos (*.tessaline %1 %2)</source>
        <translation>Projets, images et vidéos (*.tessaline %1 %2)</translation>
    </message>
</context>
<context>
    <name>ScanFile</name>
    <message>
        <source>%1 x %2 pixels is too large (at most %3 million pixels: scan at 600 dpi or less).</source>
        <translation>%1 x %2 pixels, c’est trop grand (au plus %3 millions de pixels&#xa0;: scannez à 600&#xa0;dpi ou moins).</translation>
    </message>
    <message>
        <source>the picture could not be read (%1).</source>
        <translation>l’image n’a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>it has no page %1.</source>
        <translation>il n’a pas de page %1.</translation>
    </message>
    <message>
        <source>not a scan this program can read: give a PNG, JPEG, HEIC, TIFF or PDF file.</source>
        <translation>ce n’est pas un scan que ce programme sait lire&#xa0;: donnez un fichier PNG, JPEG, HEIC, TIFF ou PDF.</translation>
    </message>
    <message>
        <source>the picture&apos;s size cannot be read.</source>
        <translation>la taille de l’image ne peut pas être lue.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>there is not enough memory to read it.</source>
        <translation>il n’y a pas assez de mémoire pour le lire.</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; no scan of a page is.</source>
        <translation>le fichier dépasse %1 Mo&#xa0;; aucun scan d’une page n’est aussi gros.</translation>
    </message>
</context>
<context>
    <name>ScanOptions</name>
    <message>
        <source>--scan needs a scan or photo to read, such as --scan scan.jpg</source>
        <translation>--scan demande un scan ou une photo à lire, par exemple --scan scan.jpg</translation>
    </message>
    <message>
        <source>--range is for animations, not for --scan</source>
        <translation>--range est pour les animations, pas pour --scan</translation>
    </message>
    <message>
        <source>--frames is read from the scan&apos;s code; leave it out with --scan</source>
        <translation>--frames est lu dans le code du scan&#xa0;; ne le donnez pas avec --scan</translation>
    </message>
    <message>
        <source>--format %1: give pdf, svg, png or tessaline for a disc</source>
        <translation>--format %1&#xa0;: donnez pdf, svg, png ou tessaline pour un disque</translation>
    </message>
</context>
<context>
    <name>ScanQuality</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of a list of boxes</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between boxes in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>printed at %1 %: print blanks at 100 % (&quot;actual size&quot;)</source>
        <translation>imprimé à %1&#xa0;%&#xa0;: imprimez les disques vierges à 100&#xa0;% («&#xa0;taille réelle&#xa0;»)</translation>
    </message>
    <message>
        <source>pictures at %1 dpi: photograph closer for sharp prints</source>
        <translation>images à %1&#xa0;dpi&#xa0;: photographiez de plus près pour des impressions nettes</translation>
    </message>
    <message>
        <source>the photo is dark: photograph in more light</source>
        <translation>la photo est sombre&#xa0;: photographiez avec plus de lumière</translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) were in shadow: photograph the page in even light</source>
        <translation>
            <numerusform>%n case était dans l’ombre&#xa0;: photographiez la page sous une lumière égale</numerusform>
            <numerusform>%n cases étaient dans l’ombre&#xa0;: photographiez la page sous une lumière égale</numerusform>
        </translation>
    </message>
    <message>
        <source>scanned in grey: the blue guides stay in the pictures; scan in colour</source>
        <translation>scanné en gris&#xa0;: les guides bleus restent dans les images&#xa0;; scannez en couleur</translation>
    </message>
    <message>
        <source>%1 may be %2 mm off: photograph the page sharper, or send the photo uncompressed</source>
        <translation>%1 peut être décalée de %2&#xa0;mm&#xa0;: photographiez la page plus nettement, ou envoyez la photo sans compression</translation>
    </message>
    <message>
        <source>%1 may be up to %2 mm off: photograph the page sharper, or send the photo uncompressed</source>
        <translation>%1 peuvent être décalées jusqu’à %2&#xa0;mm&#xa0;: photographiez la page plus nettement, ou envoyez la photo sans compression</translation>
    </message>
    <message>
        <source>%1 is cut by the photo&apos;s edge: photograph the whole page</source>
        <translation>%1 est coupée par le bord de la photo&#xa0;: photographiez toute la page</translation>
    </message>
    <message>
        <source>%1 are cut by the photo&apos;s edge: photograph the whole page</source>
        <translation>%1 sont coupées par le bord de la photo&#xa0;: photographiez toute la page</translation>
    </message>
</context>
<context>
    <name>ScanRender</name>
    <message>
        <source>%1 and %2 would both be written to %3: give them different names</source>
        <translation>%1 et %2 seraient tous deux écrits dans %3&#xa0;: donnez-leur des noms différents</translation>
    </message>
    <message>
        <source>; from %1, the marks fit within %2 mm</source>
        <translation>&#xa0;; depuis %1, les repères concordent à %2&#xa0;mm près</translation>
    </message>
    <message>
        <source>%1: it holds %2 discs: give -o a file or a folder for them</source>
        <translation>%1&#xa0;: il contient %2 disques&#xa0;: donnez à -o un fichier ou un dossier pour eux</translation>
    </message>
    <message>
        <source> (disc %1 of %2, from the left)</source>
        <translation> (disque %1 sur %2, depuis la gauche)</translation>
    </message>
    <message>
        <source>%1: it holds %2 pages: give -o a file or a folder for them</source>
        <translation>%1&#xa0;: il contient %2 pages&#xa0;: donnez à -o un fichier ou un dossier pour elles</translation>
    </message>
    <message>
        <source>%1: not enough memory to read it</source>
        <translation>%1&#xa0;: pas assez de mémoire pour le lire</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not read (at most %4 from one file): split it</source>
        <translation>%1&#xa0;: les pages %2 à %3 ne sont pas lues (au plus %4 d’un même fichier)&#xa0;: divisez-le</translation>
    </message>
    <message>
        <source>%1: the batch&apos;s contact sheet is written to %2: give the scan another name</source>
        <translation>%1&#xa0;: la planche contact du lot est écrite dans %2&#xa0;: donnez un autre nom au scan</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>pas assez de mémoire pour %1</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1&#xa0;: le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>--view writes one view: give it with one scan</source>
        <translation>--view écrit une seule vue&#xa0;: donnez-le avec un seul scan</translation>
    </message>
    <message>
        <source>--output %1: several scans write one design each; name a folder, such as -o out/</source>
        <translation>--output %1&#xa0;: plusieurs scans écrivent chacun un projet&#xa0;; nommez un dossier, par exemple -o out/</translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read</source>
        <translation>
            <numerusform>%1&#xa0;: la planche contact, %n disque lu</numerusform>
            <numerusform>%1&#xa0;: la planche contact, %n disques lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the contact sheet, %n disc(s) read, %2 not read</source>
        <translation>
            <numerusform>%1&#xa0;: la planche contact, %n disque lu, %2 non lus</numerusform>
            <numerusform>%1&#xa0;: la planche contact, %n disques lus, %2 non lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>in place</source>
        <translation>sur place</translation>
    </message>
    <message>
        <source>walks forward</source>
        <translation>avance</translation>
    </message>
    <message>
        <source>walks backward</source>
        <translation>recule</translation>
    </message>
    <message>
        <source>other</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>Slits: the figure&apos;s motion</source>
        <translation>Fentes&#xa0;: mouvement de la figure</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>&amp;Mirror pictures</source>
        <translation>Images en &amp;miroir</translation>
    </message>
    <message>
        <source>Frame &amp;numbers</source>
        <translation>&amp;Numéros des images</translation>
    </message>
    <message>
        <source>&amp;Guide web</source>
        <translation>&amp;Toile de repères</translation>
    </message>
    <message>
        <source>Open an animation, pictures or a design (File ▸ Open, Ctrl+O), or drop them on the window; the disc&apos;s settings then show here.</source>
        <translation>Ouvrez une animation, des images ou un projet (Fichier ▸ Ouvrir, Ctrl+O), ou déposez-les sur la fenêtre&#xa0;; les réglages du disque s’affichent alors ici.</translation>
    </message>
    <message>
        <source>&amp;Diameter:</source>
        <translation>&amp;Diamètre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Slits:</source>
        <translation>Fente&amp;s&#xa0;:</translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation>&amp;Largeur des fentes&#xa0;:</translation>
    </message>
    <message>
        <source>Slit &amp;length:</source>
        <translation>Lon&amp;gueur des fentes&#xa0;:</translation>
    </message>
    <message>
        <source>H&amp;ole:</source>
        <translation>T&amp;rou&#xa0;:</translation>
    </message>
    <message>
        <source>Fr&amp;ames:</source>
        <translation>&amp;Images&#xa0;:</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Frame count</source>
        <translation>Nombre d’images</translation>
    </message>
    <message>
        <source>Slits</source>
        <translation>Fentes</translation>
    </message>
    <message>
        <source>Slit width</source>
        <translation>Largeur des fentes</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Longueur des fentes</translation>
    </message>
    <message>
        <source>Hole</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Mirror pictures</source>
        <translation>Images en miroir</translation>
    </message>
    <message>
        <source>Frame numbers</source>
        <translation>Numéros des images</translation>
    </message>
    <message>
        <source>Guide web</source>
        <translation>Toile de repères</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Un disque a de 1 à %1 fentes.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Object and Timing</source>
        <translation>Objet et vitesse</translation>
    </message>
    <message>
        <source>Turntable and Camera</source>
        <translation>Platine et caméra</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Anneaux</translation>
    </message>
    <message>
        <source>Part of the Animation</source>
        <translation>Partie de l’animation</translation>
    </message>
</context>
<context>
    <name>SlitViewer</name>
    <message>
        <source>View through the slits</source>
        <translation>Vue à travers les fentes</translation>
    </message>
    <message>
        <source>No slits: a camera or a strobe light does their work</source>
        <translation>Pas de fentes&#xa0;: une caméra ou un stroboscope fait leur travail</translation>
    </message>
    <message>
        <source>%1 pictures a second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>; the figure walks %1 round the disc in %2 s</source>
        <translation>&#xa0;; la figure fait le tour du disque %1 en %2&#xa0;s</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>en avant</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>en arrière</translation>
    </message>
    <message>
        <source>; the figure moves in place</source>
        <translation>&#xa0;; la figure bouge sur place</translation>
    </message>
    <message>
        <source>; the view shows 1 in %1 glimpses</source>
        <translation>&#xa0;; la vue montre 1 aperçu sur %1</translation>
    </message>
    <message>
        <source>Once there is a disc, it plays here as the eye sees it through the slits.</source>
        <translation>Quand il y aura un disque, il tournera ici comme l’œil le voit à travers les fentes.</translation>
    </message>
    <message>
        <source>This disc has no slits: see it filmed on a turntable.</source>
        <translation>Ce disque n’a pas de fentes&#xa0;: regardez-le filmé sur une platine.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Open an Animation, Pictures or a Video…</source>
        <translation>Ouvrir une animation, des images ou une vidéo…</translation>
    </message>
    <message>
        <source>A GIF, WebP, APNG, a video, pictures or a design file (Ctrl+O); or drop them here</source>
        <translation>Un GIF, WebP, APNG, une vidéo, des images ou un projet (Ctrl+O)&#xa0;; ou déposez-les ici</translation>
    </message>
    <message>
        <source>New Blank Disc</source>
        <translation>Nouveau disque vierge</translation>
    </message>
    <message>
        <source>A disc of empty boxes to print, draw in and scan back</source>
        <translation>Un disque de cases vides à imprimer, dessiner et scanner</translation>
    </message>
    <message>
        <source>Open Scan…</source>
        <translation>Ouvrir un scan…</translation>
    </message>
    <message>
        <source>A scan or photo of a disc page drawn on</source>
        <translation>Un scan ou une photo d’une page de disque dessinée</translation>
    </message>
    <message>
        <source>Start a disc, a zoetrope or a praxinoscope</source>
        <translation>Commencer un disque, un zootrope ou un praxinoscope</translation>
    </message>
    <message>
        <source>Opened lately</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>StripBlank</name>
    <message>
        <source>Pictures %1 mm wide do not fit across a page of the blank (%2 mm at most): give more frames, a smaller drum or larger paper.</source>
        <translation>Des images de %1&#xa0;mm de large ne tiennent pas en travers d’une page de la bande vierge (%2&#xa0;mm au plus)&#xa0;: donnez plus d’images, un tambour plus petit ou un papier plus grand.</translation>
    </message>
    <message>
        <source>Pictures %1 mm tall do not fit on a page of the blank (%2 mm at most): give a lower drum wall or larger paper.</source>
        <translation>Des images de %1&#xa0;mm de haut ne tiennent pas sur une page de la bande vierge (%2&#xa0;mm au plus)&#xa0;: donnez une paroi de tambour plus basse ou un papier plus grand.</translation>
    </message>
    <message>
        <source>A strip&apos;s page has no rings of a disc.</source>
        <translation>La page d’une bande n’a pas d’anneaux de disque.</translation>
    </message>
    <message numerus="yes">
        <source>This strip&apos;s blank has %n piece(s), not %1.</source>
        <translation>
            <numerusform>Cette bande vierge a %n morceau, pas %1.</numerusform>
            <numerusform>Cette bande vierge a %n morceaux, pas %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StripBlankDialog</name>
    <message>
        <source>New Blank Strip</source>
        <translation>Nouvelle bande vierge</translation>
    </message>
    <message>
        <source>Zoetrope</source>
        <translation>Zootrope</translation>
    </message>
    <message>
        <source>Praxinoscope</source>
        <translation>Praxinoscope</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Toy:</source>
        <translation>&amp;Objet&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Drum, inside:</source>
        <translation>&amp;Tambour, intérieur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pictures:</source>
        <translation>&amp;Images&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>&amp;Exporter en PDF…</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s), one piece of the strip on each, with boxes to draw in.</source>
        <translation>
            <numerusform>%n page, avec un morceau de la bande et des cases à dessiner.</numerusform>
            <numerusform>%n pages, un morceau de la bande sur chacune, avec des cases à dessiner.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the blank</source>
        <translation>Impossible d’exporter la bande vierge</translation>
    </message>
    <message>
        <source>Not enough memory for %1.</source>
        <translation>Pas assez de mémoire pour %1.</translation>
    </message>
</context>
<context>
    <name>StripBlankRender</name>
    <message>
        <source>%1: a praxinoscope&apos;s strip blank for a %2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one piece a page, pages: %6</source>
        <translation>%1&#xa0;: une bande vierge de praxinoscope pour un tambour de %2&#xa0;mm&#xa0;: %3 images de %4&#xa0;mm de large et %5&#xa0;mm de haut, un morceau par page, pages&#xa0;: %6</translation>
    </message>
    <message>
        <source>%1: a zoetrope&apos;s strip blank for a %2 mm drum: %3 pictures %4 mm wide and %5 mm tall, one piece a page, pages: %6</source>
        <translation>%1&#xa0;: une bande vierge de zootrope pour un tambour de %2&#xa0;mm&#xa0;: %3 images de %4&#xa0;mm de large et %5&#xa0;mm de haut, un morceau par page, pages&#xa0;: %6</translation>
    </message>
    <message>
        <source>--view shows pictures, and a blank has none yet: give --view with --scan of the drawn pages</source>
        <translation>--view montre des images, et une bande vierge n’en a pas encore&#xa0;: donnez --view avec --scan des pages dessinées</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>pas assez de mémoire pour %1</translation>
    </message>
</context>
<context>
    <name>StripScanRead</name>
    <message>
        <source>%1 page %2</source>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <source>%1 is a disc&apos;s page, not a strip blank&apos;s: open it on its own</source>
        <translation>%1 est une page de disque, pas de bande vierge&#xa0;: ouvrez-la à part</translation>
    </message>
</context>
<context>
    <name>StripScans</name>
    <message>
        <source>%1 is a page of another blank than %2: read each blank&apos;s pages on their own</source>
        <translation>%1 est une page d’une autre bande vierge que %2&#xa0;: lisez les pages de chaque bande vierge à part</translation>
    </message>
    <message>
        <source>piece %1 of %2 is given twice (%3 and %4): give each piece once</source>
        <translation>le morceau %1 sur %2 est donné deux fois (%3 et %4)&#xa0;: donnez chaque morceau une seule fois</translation>
    </message>
    <message>
        <source>piece %1 of %2 is missing: scan it too</source>
        <translation>le morceau %1 sur %2 manque&#xa0;: scannez-le aussi</translation>
    </message>
</context>
<context>
    <name>TiffLayout</name>
    <message>
        <source>its page %1 cannot be read</source>
        <extracomment>Why a TIFF file is damaged, said in brackets after it.</extracomment>
        <translation>sa page %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>son en-tête ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>TimingHelper</name>
    <message>
        <source>slits</source>
        <translation>fentes</translation>
    </message>
    <message>
        <source>pictures a second</source>
        <translation>images par seconde</translation>
    </message>
    <message>
        <source>turns a second</source>
        <translation>tours par seconde</translation>
    </message>
    <message>
        <source>Record player…</source>
        <translation>Platine…</translation>
    </message>
    <message>
        <source>33⅓ rpm</source>
        <translation>33⅓ rpm</translation>
    </message>
    <message>
        <source>45 rpm</source>
        <translation>45&#xa0;rpm</translation>
    </message>
    <message>
        <source>78 rpm</source>
        <translation>78&#xa0;rpm</translation>
    </message>
    <message>
        <source>Camera…</source>
        <translation>Caméra…</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1&#xa0;fps</translation>
    </message>
    <message>
        <source>&amp;Use this slit count</source>
        <translation>&amp;Utiliser ce nombre de fentes</translation>
    </message>
    <message>
        <source>Puts these slits and turns a second on the disc, as one step</source>
        <translation>Met ces fentes et ces tours par seconde sur le disque, en une seule action</translation>
    </message>
    <message>
        <source>&amp;Use this speed</source>
        <translation>&amp;Utiliser cette vitesse</translation>
    </message>
    <message>
        <source>Puts these turns a second on the drum</source>
        <translation>Met ces tours par seconde sur le tambour</translation>
    </message>
    <message>
        <source>Camera presets</source>
        <translation>Préréglages de caméra</translation>
    </message>
    <message>
        <source>Play at the animation&apos;s own speed</source>
        <translation>À la vitesse de l’animation</translation>
    </message>
    <message>
        <source>Works out the turns a second that play the animation as fast as its frame delays say</source>
        <translation>Calcule les tours par seconde qui jouent l’animation aussi vite que le disent ses délais d’images</translation>
    </message>
    <message>
        <source>Sol&amp;ve for:</source>
        <translation>&amp;Calculer&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Turns a second:</source>
        <translation>T&amp;ours par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pictures a second:</source>
        <translation>Images &amp;par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>Slits:</source>
        <translation>Fentes&#xa0;:</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Préréglages&#xa0;:</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactement %1</translation>
    </message>
    <message>
        <source>Plays at the animation&apos;s own speed.</source>
        <translation>Joue à la vitesse de l’animation.</translation>
    </message>
    <message>
        <source>Plays at %1 x the animation&apos;s own speed.</source>
        <translation>Joue à %1 x la vitesse de l’animation.</translation>
    </message>
    <message>
        <source>A disc has 1 to %1 slits.</source>
        <translation>Un disque a de 1 à %1 fentes.</translation>
    </message>
    <message>
        <source>%1 turns a second</source>
        <translation>%1 tours par seconde</translation>
    </message>
    <message>
        <source>The animation&apos;s own speed needs %1 turns a second; a disc turns %2 to %3.</source>
        <translation>La vitesse de l’animation demande %1 tours par seconde&#xa0;; un disque fait de %2 à %3 tours.</translation>
    </message>
    <message>
        <source>No slits: %1 pictures a turn at %2 rpm, filmed at %3 fps.</source>
        <translation>Pas de fentes&#xa0;: %1 images par tour à %2&#xa0;rpm, filmé à %3&#xa0;fps.</translation>
    </message>
    <message>
        <source>The disc turns less than half a picture a frame: the figure does not animate.</source>
        <translation>Le disque tourne de moins d’une demi-image par image filmée&#xa0;: la figure ne s’anime pas.</translation>
    </message>
    <message>
        <source>The figures below try slits instead.</source>
        <translation>Les valeurs ci-dessous essaient plutôt des fentes.</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s) at %1 turns a second</source>
        <translation>
            <numerusform>%n fente à %1 tours par seconde</numerusform>
            <numerusform>%n fentes à %1 tours par seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and stands in place.</source>
        <translation>
            <numerusform>La figure avance de %n image par image filmée et reste sur place.</numerusform>
            <numerusform>La figure avance de %n images par image filmée et reste sur place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The figure moves on %n picture(s) a frame and drifts %1 degrees a frame, round once every %2 s.</source>
        <translation>
            <numerusform>La figure avance de %n image par image filmée et dérive de %1 degrés par image, un tour toutes les %2&#xa0;s.</numerusform>
            <numerusform>La figure avance de %n images par image filmée et dérive de %1 degrés par image, un tour toutes les %2&#xa0;s.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToyChecks</name>
    <message>
        <source>%1 is for a disc, not for a praxinoscope&apos;s strips</source>
        <translation>%1 est pour un disque, pas pour les bandes d’un praxinoscope</translation>
    </message>
    <message>
        <source>%1 is for a disc, not for a zoetrope&apos;s strips</source>
        <translation>%1 est pour un disque, pas pour les bandes d’un zootrope</translation>
    </message>
    <message>
        <source>%1 is for slits, and a praxinoscope has mirrors instead</source>
        <translation>%1 est pour des fentes, et un praxinoscope a des miroirs à la place</translation>
    </message>
    <message>
        <source>--rps source is for a disc; give a praxinoscope&apos;s view its turns a second with --rps X</source>
        <translation>--rps source est pour un disque&#xa0;; donnez à la vue d’un praxinoscope ses tours par seconde avec --rps X</translation>
    </message>
    <message>
        <source>--rps source is for a disc; give a zoetrope&apos;s view its turns a second with --rps X</source>
        <translation>--rps source est pour un disque&#xa0;; donnez à la vue d’un zootrope ses tours par seconde avec --rps X</translation>
    </message>
</context>
<context>
    <name>ToySection</name>
    <message>
        <source>Phenakistiscope disc</source>
        <translation>Disque de phénakistiscope</translation>
    </message>
    <message>
        <source>Zoetrope strips</source>
        <translation>Bandes de zootrope</translation>
    </message>
    <message>
        <source>Praxinoscope strips</source>
        <translation>Bandes de praxinoscope</translation>
    </message>
    <message>
        <source>&amp;Make pictures wider for the slits</source>
        <translation>Élargir les i&amp;mages pour les fentes</translation>
    </message>
    <message>
        <source>Ob&amp;ject:</source>
        <translation>Ob&amp;jet&#xa0;:</translation>
    </message>
    <message>
        <source>Drum&apos;s &amp;diameter:</source>
        <translation>&amp;Diamètre du tambour&#xa0;:</translation>
    </message>
    <message>
        <source>Wall, base t&amp;o top:</source>
        <translation>Paroi, du bas en &amp;haut&#xa0;:</translation>
    </message>
    <message>
        <source>Slits, &amp;length down:</source>
        <translation>Fentes, lon&amp;gueur vers le bas&#xa0;:</translation>
    </message>
    <message>
        <source>Slit &amp;width:</source>
        <translation>&amp;Largeur des fentes&#xa0;:</translation>
    </message>
    <message>
        <source>What to make of the frames: a disc, or the strips for a drum</source>
        <translation>Ce qu’il faut faire des images&#xa0;: un disque, ou les bandes d’un tambour</translation>
    </message>
    <message>
        <source>The drum&apos;s inside diameter; the pictures&apos; strip is π times as long</source>
        <translation>Le diamètre intérieur du tambour&#xa0;; la bande d’images est π fois plus longue</translation>
    </message>
    <message>
        <source>How far the slits reach down from the wall&apos;s top; the pictures take the rest</source>
        <translation>Jusqu’où les fentes descendent depuis le haut de la paroi&#xa0;; les images prennent le reste</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Drum&apos;s diameter</source>
        <translation>Diamètre du tambour</translation>
    </message>
    <message>
        <source>Drum&apos;s wall</source>
        <translation>Paroi du tambour</translation>
    </message>
    <message>
        <source>Drum&apos;s slits</source>
        <translation>Fentes du tambour</translation>
    </message>
    <message>
        <source>Drum&apos;s slit width</source>
        <translation>Largeur des fentes du tambour</translation>
    </message>
    <message>
        <source>Wider pictures</source>
        <translation>Images élargies</translation>
    </message>
    <message>
        <source>Pictures&apos; strip %1 long and a %2 glue tab; pictures %3 wide, %4 tall</source>
        <translation>Bande d’images de %1 de long et languette à coller de %2&#xa0;; images de %3 de large, %4 de haut</translation>
    </message>
    <message>
        <source>; figures look %1 % as wide through the slits</source>
        <translation>&#xa0;; à travers les fentes, les figures semblent larges de %1&#xa0;%</translation>
    </message>
    <message>
        <source>; %1 mirrors %2 wide</source>
        <translation>&#xa0;; %1 miroirs de %2 de large</translation>
    </message>
</context>
<context>
    <name>TrimBar</name>
    <message>
        <source>Apply Trim</source>
        <translation>Appliquer la découpe</translation>
    </message>
    <message>
        <source>Find Loop</source>
        <translation>Trouver la boucle</translation>
    </message>
    <message>
        <source>No crop</source>
        <translation>Sans recadrage</translation>
    </message>
    <message>
        <source>Centre square</source>
        <translation>Carré au centre</translation>
    </message>
    <message>
        <source>Round what moves</source>
        <translation>Autour de ce qui bouge</translation>
    </message>
    <message>
        <source>Rectangle…</source>
        <translation>Rectangle…</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>The part of the clip&apos;s picture the disc&apos;s frames keep</source>
        <translation>La partie de l’image de la vidéo que gardent les images du disque</translation>
    </message>
    <message>
        <source>Takes the disc&apos;s frames from the clip between the handles (Enter on a handle)</source>
        <translation>Prend les images du disque dans la vidéo entre les poignées (Entrée sur une poignée)</translation>
    </message>
    <message>
        <source>Keeps the cycle between the handles whose motion carries on over its join most smoothly</source>
        <translation>Garde le cycle entre les poignées dont le mouvement se raccorde le plus doucement</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Other loops found</source>
        <translation>Autres boucles trouvées</translation>
    </message>
    <message>
        <source>The next best loops Find Loop found: take one of them instead</source>
        <translation>Les autres bonnes boucles trouvées&#xa0;: prenez-en une à la place</translation>
    </message>
    <message>
        <source>Trim: %1</source>
        <translation>Découpe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Trim: %1, not applied</source>
        <translation>Découpe&#xa0;: %1, non appliquée</translation>
    </message>
    <message>
        <source>Not cropped</source>
        <translation>Non recadré</translation>
    </message>
</context>
<context>
    <name>TrimStrip</name>
    <message>
        <source>Start of the trim</source>
        <translation>Début de la découpe</translation>
    </message>
    <message>
        <source>End of the trim</source>
        <translation>Fin de la découpe</translation>
    </message>
</context>
<context>
    <name>TurntableJson</name>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false.</source>
        <extracomment>&quot;true&quot; and &quot;false&quot; are the design file&apos;s own words, kept in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» doit être true ou false.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be an object.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un objet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be 0, 50 or 60.</source>
        <translation>«&#xa0;%1&#xa0;» doit être 0, 50 ou 60.</translation>
    </message>
</context>
<context>
    <name>TurntableOptions</name>
    <message>
        <source>--turntable %1: give 33 (for 33 1/3), 45 or 78</source>
        <translation>--turntable %1&#xa0;: donnez 33 (pour 33 1/3), 45 ou 78</translation>
    </message>
    <message>
        <source>--fps %1: give frames (or flashes) a second from %2 to %3, such as 30</source>
        <translation>--fps %1&#xa0;: donnez des images (ou des éclairs) par seconde de %2 à %3, par exemple 30</translation>
    </message>
    <message>
        <source>--shutter %1: give the exposure as 1/T or in seconds, from 1/100000 to 1, such as 1/500</source>
        <translation>--shutter %1&#xa0;: donnez l’exposition en 1/T ou en secondes, de 1/100000 à 1, par exemple 1/500</translation>
    </message>
    <message>
        <source>--rolling-shutter %1: give the readout time in ms from 0 (a global shutter) to %2, such as 20</source>
        <translation>--rolling-shutter %1&#xa0;: donnez le temps de lecture en ms de 0 (obturateur global) à %2, par exemple 20</translation>
    </message>
    <message>
        <source>--strobe %1: give the mains frequency, 50 or 60</source>
        <translation>--strobe %1&#xa0;: donnez la fréquence du secteur, 50 ou 60</translation>
    </message>
    <message>
        <source>--sync-duty %1: give the mark&apos;s share of a picture&apos;s angle in %, from 0.1 to 99.9, such as 10</source>
        <translation>--sync-duty %1&#xa0;: donnez la part du repère dans l’angle d’une image en %, de 0.1 à 99.9, par exemple 10</translation>
    </message>
    <message>
        <source>--sync-phase %1: give where the mark starts, in % of a picture&apos;s angle past its centre, from 0 to 100, such as 0</source>
        <translation>--sync-phase %1&#xa0;: donnez où le repère commence, en % de l’angle d’une image après son centre, de 0 à 100, par exemple 0</translation>
    </message>
    <message>
        <source>--rpm-error %1: give how far the turntable runs fast (or slow, below 0) in %, from -50 to 50, such as 0.5</source>
        <translation>--rpm-error %1&#xa0;: donnez de combien la platine tourne trop vite (ou trop lentement, sous 0) en %, de -50 à 50, par exemple 0.5</translation>
    </message>
    <message>
        <source>--camera %1: name a .gif file</source>
        <translation>--camera %1&#xa0;: nommez un fichier .gif</translation>
    </message>
    <message>
        <source>%1: give a lower --fps or --frames N</source>
        <translation>%1&#xa0;: donnez un --fps plus bas ou --frames N</translation>
    </message>
</context>
<context>
    <name>TurntableRender</name>
    <message>
        <source>--view %1: this disc has no slits to look through; film it with --camera instead, or give --slits</source>
        <translation>--view %1&#xa0;: ce disque n’a pas de fentes à travers lesquelles regarder&#xa0;; filmez-le plutôt avec --camera, ou donnez --slits</translation>
    </message>
    <message>
        <source>%1: the camera film would overwrite an input; give --camera another name</source>
        <translation>%1&#xa0;: le film de la caméra écraserait un fichier d’entrée&#xa0;; donnez un autre nom à --camera</translation>
    </message>
    <message>
        <source>%1: the camera film must be a file of its own</source>
        <translation>%1&#xa0;: le film de la caméra doit être un fichier à part</translation>
    </message>
    <message>
        <source>the figure walks round with the spin once every %1 s</source>
        <translation>la figure fait le tour dans le sens de rotation toutes les %1&#xa0;s</translation>
    </message>
    <message>
        <source>the figure walks round against the spin once every %1 s</source>
        <translation>la figure fait le tour à contre-sens de la rotation toutes les %1&#xa0;s</translation>
    </message>
    <message>
        <source>the disc turns less than half a picture a frame: the figure does not animate</source>
        <translation>le disque tourne de moins d’une demi-image par image filmée&#xa0;: la figure ne s’anime pas</translation>
    </message>
    <message numerus="yes">
        <source>moving on %n picture(s) a frame</source>
        <translation>
            <numerusform>en avançant de %n image par image filmée</numerusform>
            <numerusform>en avançant de %n images par image filmée</numerusform>
        </translation>
    </message>
    <message>
        <source>the figure animates in place</source>
        <translation>la figure s’anime sur place</translation>
    </message>
    <message>
        <source>the figure animates in place, %1</source>
        <translation>la figure s’anime sur place, %1</translation>
    </message>
    <message>
        <source>%1 degrees a frame</source>
        <translation>%1 degrés par image filmée</translation>
    </message>
    <message>
        <source>%1 pictures would stand in place</source>
        <translation>%1 images resteraient sur place</translation>
    </message>
    <message>
        <source>no whole count stands in place: 60 x %1 / %2 = %3</source>
        <translation>aucun nombre entier ne reste sur place&#xa0;: 60 x %1 / %2 = %3</translation>
    </message>
    <message>
        <source>; the 1/%1 s shutter smears the rim %2 mm</source>
        <translation>&#xa0;; l’obturateur à 1/%1&#xa0;s étale le bord de %2&#xa0;mm</translation>
    </message>
    <message>
        <source>; the 1/%1 s shutter smears the rim %2 mm, the %3 ms readout leans the disc %4 degrees from top to bottom</source>
        <translation>&#xa0;; l’obturateur à 1/%1&#xa0;s étale le bord de %2&#xa0;mm, la lecture de %3&#xa0;ms penche le disque de %4 degrés de haut en bas</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et reste immobile</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and drifts with the spin one bar every %3 s</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et dérive dans le sens de rotation d’une barre toutes les %3&#xa0;s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and drifts against the spin one bar every %3 s</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et dérive à contre-sens de la rotation d’une barre toutes les %3&#xa0;s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still at %3 % fast</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et reste immobile à %3&#xa0;% trop vite</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts with the spin one bar every %4 s</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et à %3&#xa0;% trop vite dérive dans le sens de rotation d’une barre toutes les %4&#xa0;s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % fast drifts against the spin one bar every %4 s</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et à %3&#xa0;% trop vite dérive à contre-sens de la rotation d’une barre toutes les %4&#xa0;s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and stands still at %3 % slow</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et reste immobile à %3&#xa0;% trop lentement</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts with the spin one bar every %4 s</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et à %3&#xa0;% trop lentement dérive dans le sens de rotation d’une barre toutes les %4&#xa0;s</translation>
    </message>
    <message>
        <source>; the %1 Hz strobe ring has %2 bars and at %3 % slow drifts against the spin one bar every %4 s</source>
        <translation>&#xa0;; l’anneau stroboscopique de %1&#xa0;Hz a %2 barres et à %3&#xa0;% trop lentement dérive à contre-sens de la rotation d’une barre toutes les %4&#xa0;s</translation>
    </message>
    <message>
        <source>no slits</source>
        <translation>sans fentes</translation>
    </message>
    <message numerus="yes">
        <source>%n slit(s)</source>
        <translation>
            <numerusform>%n fente</numerusform>
            <numerusform>%n fentes</numerusform>
        </translation>
    </message>
    <message>
        <source>; at %1 rpm filmed at %2 fps %3</source>
        <translation>&#xa0;; à %1&#xa0;rpm filmé à %2&#xa0;fps, %3</translation>
    </message>
    <message>
        <source>; at %1 rpm filmed at %2 fps</source>
        <translation>&#xa0;; à %1&#xa0;rpm filmé à %2&#xa0;fps</translation>
    </message>
    <message>
        <source>; at %1 rpm the figure animates in place</source>
        <translation>&#xa0;; à %1&#xa0;rpm la figure s’anime sur place</translation>
    </message>
    <message>
        <source>; at %1 rpm %2</source>
        <translation>&#xa0;; à %1&#xa0;rpm, %2</translation>
    </message>
    <message>
        <source>; the sync ring has %1 marks of %2 % of a picture</source>
        <translation>&#xa0;; l’anneau de synchro a %1 repères de %2&#xa0;% d’une image</translation>
    </message>
    <message>
        <source>; the camera film shows 1 in %1 frames</source>
        <translation>&#xa0;; le film de la caméra montre 1 image sur %1</translation>
    </message>
    <message>
        <source>; the camera film stops after %1 frames (%2 s): the disc comes back to where it was after %3 frames, %4 turns, %5 s</source>
        <translation>&#xa0;; le film de la caméra s’arrête après %1 images (%2&#xa0;s)&#xa0;: le disque revient là où il était après %3 images, %4 tours, %5&#xa0;s</translation>
    </message>
    <message>
        <source>; the camera film stops after %1 frames (%2 s): the disc does not come back to where it was within %3 frames</source>
        <translation>&#xa0;; le film de la caméra s’arrête après %1 images (%2&#xa0;s)&#xa0;: le disque ne revient pas là où il était en %3 images</translation>
    </message>
</context>
<context>
    <name>TurntableSection</name>
    <message>
        <source>Turntable</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>33⅓ rpm</source>
        <translation>33⅓ rpm</translation>
    </message>
    <message>
        <source>45 rpm</source>
        <translation>45&#xa0;rpm</translation>
    </message>
    <message>
        <source>78 rpm</source>
        <translation>78&#xa0;rpm</translation>
    </message>
    <message>
        <source> a second</source>
        <translation> par seconde</translation>
    </message>
    <message>
        <source>1/%1 s</source>
        <translation>1/%1&#xa0;s</translation>
    </message>
    <message>
        <source>Make a turnta&amp;ble disc</source>
        <translation>Faire un dis&amp;que pour platine</translation>
    </message>
    <message>
        <source>No slits, a 7.24 mm spindle hole, this many pictures, this speed and camera: one step</source>
        <translation>Pas de fentes, un trou de 7,24&#xa0;mm pour l’axe, ce nombre d’images, cette vitesse et cette caméra&#xa0;: une seule action</translation>
    </message>
    <message>
        <source>&amp;Record speed:</source>
        <translation>&amp;Vitesse du disque&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Camera or strobe:</source>
        <translation>Caméra ou stro&amp;boscope&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xposure:</source>
        <translation>E&amp;xposition&#xa0;:</translation>
    </message>
    <message>
        <source>%1 pictures: the figure animates in place</source>
        <translation>%1 images&#xa0;: la figure s’anime sur place</translation>
    </message>
    <message>
        <source>%1 pictures (exactly %2): the figure walks round once every %3 s</source>
        <translation>%1 images (exactement %2)&#xa0;: la figure fait un tour toutes les %3&#xa0;s</translation>
    </message>
    <message>
        <source>Turntable Disc</source>
        <translation>Disque pour platine</translation>
    </message>
</context>
<context>
    <name>VideoCrop</name>
    <message>
        <source>cropped to %1</source>
        <extracomment>The rectangle as the option writes it: 640x480+0+0.</extracomment>
        <translation>recadré à %1</translation>
    </message>
    <message>
        <source>cropped to %1, round what moves</source>
        <translation>recadré à %1, autour de ce qui bouge</translation>
    </message>
    <message>
        <source>cropped to %1, the centre square, as nothing moves</source>
        <translation>recadré à %1, le carré du centre, car rien ne bouge</translation>
    </message>
    <message>
        <source>cropped to %1, the centre square</source>
        <translation>recadré à %1, le carré du centre</translation>
    </message>
    <message>
        <source>the crop %1 lies outside the picture, which is %2x%3.</source>
        <translation>le recadrage %1 sort de l’image, qui fait %2x%3.</translation>
    </message>
</context>
<context>
    <name>VideoCut</name>
    <message>
        <source>%1 to %2 (%3 s)</source>
        <translation>%1 à %2 (%3&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>VideoFrames</name>
    <message>
        <source>videos cannot be read: this installation lacks its video module (%1).</source>
        <translation>les vidéos ne peuvent pas être lues&#xa0;: il manque à cette installation son module vidéo (%1).</translation>
    </message>
</context>
<context>
    <name>VideoFramesModule</name>
    <message>
        <source>there is not enough memory to read the video.</source>
        <translation>il n’y a pas assez de mémoire pour lire la vidéo.</translation>
    </message>
</context>
<context>
    <name>VideoLoop</name>
    <message>
        <source>a loop of %1 s from %2, clean: the motion carries on over the join (%3 % apart)</source>
        <extracomment>The loop&apos;s length in seconds, where it starts (0:01.50), and how far apart its two ends are in per cent.</extracomment>
        <translation>une boucle de %1&#xa0;s depuis %2, nette&#xa0;: le mouvement continue à la jonction (écart de %3&#xa0;%)</translation>
    </message>
    <message>
        <source>a loop of %1 s from %2, a slight jump at the join (%3 % apart)</source>
        <translation>une boucle de %1&#xa0;s depuis %2, un léger saut à la jonction (écart de %3&#xa0;%)</translation>
    </message>
    <message>
        <source>a loop of %1 s from %2, the motion jumps at the join (%3 % apart)</source>
        <translation>une boucle de %1&#xa0;s depuis %2, le mouvement saute à la jonction (écart de %3&#xa0;%)</translation>
    </message>
    <message>
        <source>a loop needs at least %1 s of the clip and the frame after it, but the stretch is %2 s.</source>
        <translation>une boucle demande au moins %1&#xa0;s de la vidéo et l’image qui suit, mais le passage fait %2&#xa0;s.</translation>
    </message>
</context>
<context>
    <name>VideoSettling</name>
    <message>
        <source>only a video is trimmed in seconds.</source>
        <translation>seule une vidéo se découpe en secondes.</translation>
    </message>
    <message>
        <source>the trim starts at %1, after the clip&apos;s end (it is %2 long).</source>
        <translation>la découpe commence à %1, après la fin de la vidéo (qui dure %2).</translation>
    </message>
    <message>
        <source>the trim ends at %1, after the clip&apos;s end (it is %2 long).</source>
        <translation>la découpe finit à %1, après la fin de la vidéo (qui dure %2).</translation>
    </message>
    <message>
        <source>the trim %1 to %2 holds nothing of the clip.</source>
        <translation>la découpe de %1 à %2 ne contient rien de la vidéo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>only a video&apos;s loop is looked for.</source>
        <translation>on ne cherche une boucle que dans une vidéo.</translation>
    </message>
    <message>
        <source>only a video is cropped.</source>
        <translation>seule une vidéo se recadre.</translation>
    </message>
    <message>
        <source>A disc has %1 to %2 frames.</source>
        <translation>Un disque a de %1 à %2 images.</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>plus de %1 images.</translation>
    </message>
    <message>
        <source>more than %1 frames in all.</source>
        <translation>plus de %1 images en tout.</translation>
    </message>
    <message>
        <source>the part kept has more than %1 frames.</source>
        <translation>la partie gardée a plus de %1 images.</translation>
    </message>
</context>
<context>
    <name>VideoStream</name>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 pixels, c’est trop grand pour être décodé (au plus %3 millions de pixels).</translation>
    </message>
    <message>
        <source>the MP4 file has no index (its recording was cut short).</source>
        <translation>le fichier MP4 n’a pas d’index (son enregistrement a été interrompu).</translation>
    </message>
    <message>
        <source>the video cannot be read (%1).</source>
        <translation>la vidéo ne peut pas être lue (%1).</translation>
    </message>
    <message>
        <source>the video cannot be read again.</source>
        <translation>la vidéo ne peut pas être relue.</translation>
    </message>
    <message>
        <source>the file has no video stream.</source>
        <translation>le fichier n’a pas de flux vidéo.</translation>
    </message>
    <message>
        <source>unknown</source>
        <comment>a codec&apos;s name</comment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>the video&apos;s codec (%1) cannot be decoded by this installation&apos;s FFmpeg libraries.</source>
        <translation>le codec de la vidéo (%1) ne peut pas être décodé par les bibliothèques FFmpeg de cette installation.</translation>
    </message>
    <message>
        <source>there is not enough memory to read the video.</source>
        <translation>il n’y a pas assez de mémoire pour lire la vidéo.</translation>
    </message>
    <message>
        <source>the video&apos;s decoder cannot start (%1).</source>
        <translation>le décodeur de la vidéo ne peut pas démarrer (%1).</translation>
    </message>
    <message>
        <source>the video has no frame rate.</source>
        <translation>la vidéo n’a pas de cadence d’images.</translation>
    </message>
    <message>
        <source>the video&apos;s length is not known.</source>
        <translation>la durée de la vidéo est inconnue.</translation>
    </message>
    <message>
        <source>the video&apos;s picture size is not known.</source>
        <translation>la taille d’image de la vidéo est inconnue.</translation>
    </message>
</context>
<context>
    <name>WebPAnimation</name>
    <message>
        <source>the WebP picture is damaged or cut short.</source>
        <translation>l’image WebP est abîmée ou incomplète.</translation>
    </message>
    <message>
        <source>the animation has no frames.</source>
        <translation>l’animation n’a aucune image.</translation>
    </message>
    <message>
        <source>more than %1 frames.</source>
        <translation>plus de %1 images.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large to decode (at most %3 million pixels).</source>
        <translation>%1 x %2 pixels, c’est trop grand pour être décodé (au plus %3 millions de pixels).</translation>
    </message>
    <message>
        <source>frame %1 of %2 is damaged.</source>
        <translation>l’image %1 sur %2 est abîmée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name, then why it cannot be used (&quot;the file is cut short.&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Zoetrope</name>
    <message>
        <source>A zoetrope&apos;s drum is %1 mm to %2 mm across.</source>
        <translation>Le tambour d’un zootrope fait de %1&#xa0;mm à %2&#xa0;mm de diamètre.</translation>
    </message>
    <message>
        <source>A zoetrope has %1 to %2 frames, not %3.</source>
        <translation>Un zootrope a de %1 à %2 images, pas %3.</translation>
    </message>
    <message>
        <source>A zoetrope&apos;s lengths are above 0 mm.</source>
        <translation>Les longueurs d’un zootrope sont supérieures à 0&#xa0;mm.</translation>
    </message>
    <message>
        <source>A praxinoscope&apos;s mirrors make a prism: give 3 frames or more.</source>
        <translation>Les miroirs d’un praxinoscope forment un prisme&#xa0;: donnez 3 images ou plus.</translation>
    </message>
    <message>
        <source>The drum&apos;s wall (%1 mm) is at most twice the drum&apos;s diameter.</source>
        <translation>La paroi du tambour (%1&#xa0;mm) fait au plus deux fois le diamètre du tambour.</translation>
    </message>
    <message>
        <source>The drum&apos;s wall (%1 mm) is at least 10 mm tall.</source>
        <translation>La paroi du tambour (%1&#xa0;mm) fait au moins 10&#xa0;mm de haut.</translation>
    </message>
    <message>
        <source>The slits (%1 mm) leave the pictures less than 10 mm of the wall (%2 mm): give a taller drum or shorter slits.</source>
        <translation>Les fentes (%1&#xa0;mm) laissent aux images moins de 10&#xa0;mm de la paroi (%2&#xa0;mm)&#xa0;: donnez un tambour plus haut ou des fentes plus courtes.</translation>
    </message>
    <message>
        <source>Slits %1 mm wide take half of each picture&apos;s %2 mm: give fewer frames or narrower slits.</source>
        <translation>Des fentes de %1&#xa0;mm de large prennent la moitié des %2&#xa0;mm de chaque image&#xa0;: donnez moins d’images ou des fentes plus étroites.</translation>
    </message>
    <message>
        <source>zoetrope</source>
        <comment>the toy, in a sentence</comment>
        <translation>zootrope</translation>
    </message>
    <message>
        <source>praxinoscope</source>
        <comment>the toy, in a sentence</comment>
        <translation>praxinoscope</translation>
    </message>
    <message>
        <source>disc</source>
        <comment>the toy, in a sentence</comment>
        <translation>disque</translation>
    </message>
</context>
<context>
    <name>ZoetropeOptions</name>
    <message>
        <source>%1 %2: give a length above 0 mm to %3 mm, such as 200mm or 8in</source>
        <translation>%1 %2&#xa0;: donnez une longueur de plus de 0&#xa0;mm jusqu’à %3&#xa0;mm, par exemple 200mm ou 8in</translation>
    </message>
</context>
<context>
    <name>ZoetropeOutputs</name>
    <message>
        <source>a strip %1 mm tall does not fit across the paper (%2 mm at most): give a shorter --drum-height, larger --paper, or write an SVG</source>
        <translation>une bande de %1&#xa0;mm de haut ne tient pas en travers du papier (%2&#xa0;mm au plus)&#xa0;: donnez un --drum-height plus petit, un --paper plus grand, ou écrivez un SVG</translation>
    </message>
</context>
<context>
    <name>ZoetropeRender</name>
    <message>
        <source>%1: only a video is trimmed in seconds, looped or cropped; give --range for a design&apos;s frames.</source>
        <translation>%1&#xa0;: seule une vidéo se découpe en secondes, en boucle ou se recadre&#xa0;; donnez --range pour les images d’un projet.</translation>
    </message>
    <message>
        <source>%1: a praxinoscope&apos;s strips are written as .pdf or .svg (or kept as a .tessaline design)</source>
        <translation>%1&#xa0;: les bandes d’un praxinoscope s’écrivent en .pdf ou en .svg (ou se gardent comme projet .tessaline)</translation>
    </message>
    <message>
        <source>%1: a zoetrope&apos;s strips are written as .pdf or .svg (or kept as a .tessaline design)</source>
        <translation>%1&#xa0;: les bandes d’un zootrope s’écrivent en .pdf ou en .svg (ou se gardent comme projet .tessaline)</translation>
    </message>
    <message>
        <source>--toy %1 takes an animation or pictures</source>
        <translation>--toy %1 prend une animation ou des images</translation>
    </message>
    <message>
        <source>--widen is for a zoetrope&apos;s slits; a praxinoscope&apos;s mirrors show the pictures as drawn</source>
        <translation>--widen est pour les fentes d’un zootrope&#xa0;; les miroirs d’un praxinoscope montrent les images telles qu’elles sont dessinées</translation>
    </message>
    <message>
        <source>--view is written beside a named file; give -o a name</source>
        <translation>--view s’écrit à côté d’un fichier nommé&#xa0;; donnez un nom à -o</translation>
    </message>
    <message>
        <source>not enough memory to read %1</source>
        <translation>pas assez de mémoire pour lire %1</translation>
    </message>
    <message>
        <source>not enough memory for %1</source>
        <translation>pas assez de mémoire pour %1</translation>
    </message>
    <message>
        <source>%1: a strip blank is printed from a .pdf (its pages are read back by --scan)</source>
        <translation>%1&#xa0;: une bande vierge s’imprime depuis un .pdf (ses pages sont relues par --scan)</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 frames, kept %2</source>
        <translation>%1 images, %2 gardées</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) on %1 pictures (%2)</source>
        <translation>
            <numerusform>%n image sur %1 images (%2)</numerusform>
            <numerusform>%n images sur %1 images (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 on a praxinoscope of %3 across: pictures&apos; strip %4 long (and a %5 glue tab), pictures %6 wide and %7 tall; </source>
        <translation>%1&#xa0;: %2 sur un praxinoscope de %3 de diamètre&#xa0;: bande d’images de %4 de long (et une languette à coller de %5), images de %6 de large et %7 de haut&#xa0;; </translation>
    </message>
    <message>
        <source>%1: %2 on a zoetrope of %3 across: pictures&apos; strip %4 long (and a %5 glue tab), pictures %6 wide and %7 tall; </source>
        <translation>%1&#xa0;: %2 sur un zootrope de %3 de diamètre&#xa0;: bande d’images de %4 de long (et une languette à coller de %5), images de %6 de large et %7 de haut&#xa0;; </translation>
    </message>
    <message>
        <source>a prism of %1 mirrors %2 wide at %3 from the centre</source>
        <translation>un prisme de %1 miroirs de %2 de large à %3 du centre</translation>
    </message>
    <message>
        <source>drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % as wide through the slits, and are drawn that much wider</source>
        <translation>paroi du tambour de %1 de haut, fentes de %2 de large et %3 de profondeur&#xa0;; à travers les fentes, les figures semblent larges de %4&#xa0;%, et sont dessinées d’autant plus larges</translation>
    </message>
    <message>
        <source>drum wall %1 tall, slits %2 wide, %3 deep; figures look %4 % as wide through the slits (--widen makes up for it)</source>
        <translation>paroi du tambour de %1 de haut, fentes de %2 de large et %3 de profondeur&#xa0;; à travers les fentes, les figures semblent larges de %4&#xa0;% (--widen le compense)</translation>
    </message>
    <message>
        <source>; the view: %1 pictures a second at %2</source>
        <translation>&#xa0;; la vue&#xa0;: %1 images par seconde à %2</translation>
    </message>
    <message>
        <source>, the mirrors showing the middle %1 % of each picture</source>
        <translation>, les miroirs montrant les %1&#xa0;% du milieu de chaque image</translation>
    </message>
    <message>
        <source>, 1 in %1 pictures shown</source>
        <translation>, 1 image sur %1 montrée</translation>
    </message>
    <message>
        <source>, 1 in %1 glimpses shown</source>
        <translation>, 1 aperçu sur %1 montré</translation>
    </message>
    <message numerus="yes">
        <source>%1: frames %2 to %3 were asked for, but it has %n frame(s).</source>
        <translation>
            <numerusform>%1&#xa0;: les images %2 à %3 ont été demandées, mais il n’y a que %n image.</numerusform>
            <numerusform>%1&#xa0;: les images %2 à %3 ont été demandées, mais il n’y a que %n images.</numerusform>
        </translation>
    </message>
</context>
</TS>
