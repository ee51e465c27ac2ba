<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBoxForm</name>
    <message>
        <source>About the Lantern Row Drinking Team...</source>
        <translation>Acerca del Lantern Row Drinking Team...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The LRDT Lineup:</source>
        <translation>El equipo LRDT:</translation>
    </message>
    <message>
        <source>About the Lantern Row Drinking Team</source>
        <translation>Acerca del Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>The LRDT Lineup</source>
        <translation>El equipo LRDT</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team</source>
        <translation>El Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team has been in training since long before anyone thought to write the recipes down. Under the watchful eye of its coach, the team has mixed, shaken, stirred and, most importantly, tasted a great many of the drinks in this guide, and a few of its comments found their way into the database, lightly cleaned up for polite company. Where a drink earned a cheer, you will hear about it; where it earned a groan, you will hear about that too. The team accepts no responsibility for your hangover, your dancing, your singing, the phone calls you make after midnight, or anything you tell your boss on Monday morning. If you can read this paragraph twice without squinting, you&apos;re probably fine. Probably.</source>
        <translation>El Lantern Row Drinking Team lleva entrenando desde mucho antes de que a nadie se le ocurriera apuntar las recetas. Bajo la atenta mirada de su entrenador, el equipo ha mezclado, agitado, removido y, sobre todo, probado muchísimas de las bebidas de esta guía, y algunos de sus comentarios han llegado a la base de datos, ligeramente pulidos para gente educada. Donde una bebida se ganó una ovación, se enterará; donde se ganó un quejido, también. El equipo no se hace responsable de su resaca, de sus bailes, de sus canciones, de las llamadas que haga después de medianoche ni de lo que le cuente a su jefe el lunes por la mañana. Si puede leer este párrafo dos veces sin entornar los ojos, seguramente está bien. Seguramente.</translation>
    </message>
</context>
<context>
    <name>BarFile</name>
    <message>
        <source>it is not a bar file</source>
        <translation>no es un archivo de bar</translation>
    </message>
    <message>
        <source>it holds no list of bottles on hand</source>
        <translation>no contiene ninguna lista de botellas disponibles</translation>
    </message>
    <message>
        <source>its list of bottles holds something other than names</source>
        <translation>su lista de botellas contiene algo que no son nombres</translation>
    </message>
</context>
<context>
    <name>EditDrinkForm</name>
    <message>
        <source>Edit Drink Information - Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Editar la bebida - La guía de bebidas de Tapwright Tobi</translation>
    </message>
    <message>
        <source>Drink Name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Borrar línea</translation>
    </message>
    <message>
        <source>Alt+D in an ingredient row</source>
        <translation>Alt+D en una línea de ingrediente</translation>
    </message>
    <message>
        <source>Tapwright Tobi Says...</source>
        <translation>Tapwright Tobi dice...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Drink</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Drink name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <source>Ingredient lines</source>
        <translation>Líneas de ingredientes</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Quantity, row %1</source>
        <translation>Cantidad, fila %1</translation>
    </message>
    <message>
        <source>Unit, row %1</source>
        <translation>Unidad, fila %1</translation>
    </message>
    <message>
        <source>Ingredient, row %1</source>
        <translation>Ingrediente, fila %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is a folder, which was left as it is</source>
        <translation>es una carpeta, que se dejó como estaba</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, which was left as it is</source>
        <translation>no es un archivo normal sino un dispositivo, una tubería o un socket, que se dejó como estaba</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far longer than such a file can be</source>
        <translation>ocupa %L1 bytes, mucho más de lo que puede ocupar un archivo así</translation>
    </message>
    <message>
        <source>the disk took less than was written; the earlier file was left as it was</source>
        <translation>el disco recibió menos de lo que se escribió; el archivo anterior se dejó como estaba</translation>
    </message>
    <message>
        <source>the disk is full; the earlier file was left as it was</source>
        <translation>el disco está lleno; el archivo anterior se dejó como estaba</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write; the earlier file was left as it was</source>
        <translation>el archivo sería mayor de lo que este sistema permite escribir a un programa; el archivo anterior se dejó como estaba</translation>
    </message>
    <message>
        <source>the writing was cancelled</source>
        <translation>se canceló la escritura</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>Your bar starts anew, and it cannot be saved until that is moved out of the way.</source>
        <translation>No se pudo leer el archivo de su bar %1: %2.<byte value="xd"/><byte value="xd"/>Su bar empieza de nuevo y no podrá guardarse hasta que ese archivo se quite de en medio.</translation>
    </message>
</context>
<context>
    <name>ImportDrinksForm</name>
    <message>
        <source>Recipes found:</source>
        <translation>Recetas encontradas:</translation>
    </message>
    <message>
        <source>Recipes found</source>
        <translation>Recetas encontradas</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todas</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>Lines as they will be stored:</source>
        <translation>Líneas tal como se guardarán:</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>From the recipe</source>
        <translation>En la receta</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Lines as they will be stored</source>
        <translation>Líneas tal como se guardarán</translation>
    </message>
    <message>
        <source>Stored with them:</source>
        <translation>Se guarda además:</translation>
    </message>
    <message>
        <source>Stored with them</source>
        <translation>Se guarda además</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Drinks - Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Importar bebidas - La guía de bebidas de Tapwright Tobi</translation>
    </message>
</context>
<context>
    <name>IngredientKnowledge</name>
    <message>
        <source>line %1: an entry needs a name</source>
        <translation>línea %1: una entrada necesita un nombre</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>no group is named %1</source>
        <translation>ningún grupo se llama %1</translation>
    </message>
    <message>
        <source>a spelling needs an entry above it</source>
        <translation>una grafía necesita una entrada encima</translation>
    </message>
    <message>
        <source>%1 already names %2</source>
        <translation>%1 ya nombra %2</translation>
    </message>
    <message>
        <source>a mix needs its parts after a colon</source>
        <translation>una mezcla necesita sus partes tras dos puntos</translation>
    </message>
    <message>
        <source>%1 is not a statement of this file</source>
        <translation>%1 no es una instrucción de este archivo</translation>
    </message>
    <message>
        <source>no entry is named %1</source>
        <translation>ninguna entrada se llama %1</translation>
    </message>
</context>
<context>
    <name>MyBarForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Bar</source>
        <translation>El bar de Tapwright Tobi</translation>
    </message>
    <message numerus="yes">
        <source>You can &amp;make (%n)</source>
        <translation>
            <numerusform>Puede &amp;mezclar (%n)</numerusform>
            <numerusform>Puede &amp;mezclar (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;One bottle short (%n)</source>
        <translation>
            <numerusform>Falta &amp;una botella (%n)</numerusform>
            <numerusform>Falta &amp;una botella (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Two bottles short (%n)</source>
        <translation>
            <numerusform>Faltan &amp;dos botellas (%n)</numerusform>
            <numerusform>Faltan &amp;dos botellas (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Buy next</source>
        <translation>&amp;Comprar después</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Destilados</translation>
    </message>
    <message>
        <source>Liqueurs</source>
        <translation>Licores</translation>
    </message>
    <message>
        <source>Wines, vermouths and aperitifs</source>
        <translation>Vinos, vermuts y aperitivos</translation>
    </message>
    <message>
        <source>Bitters</source>
        <translation>Amargos</translation>
    </message>
    <message>
        <source>Juices</source>
        <translation>Zumos</translation>
    </message>
    <message>
        <source>Syrups and sweeteners</source>
        <translation>Jarabes y endulzantes</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Refrescos</translation>
    </message>
    <message>
        <source>Dairy and eggs</source>
        <translation>Lácteos y huevos</translation>
    </message>
    <message>
        <source>Fruit, herbs and garnishes</source>
        <translation>Fruta, hierbas y decoraciones</translation>
    </message>
    <message>
        <source>Pantry</source>
        <translation>Despensa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Clear Find</source>
        <translation>Vaciar la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Ingredients</source>
        <translation>&amp;Ingredientes</translation>
    </message>
    <message>
        <source>Co&amp;py Buy Next</source>
        <translation>Co&amp;piar la compra</translation>
    </message>
</context>
<context>
    <name>PrintMessages</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se pudo dibujar la página.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>No se pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>No se pudo terminar la página.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%2 is the printing service&apos;s own reason, as it gave it.</extracomment>
        <translation>La impresora %1 no aceptó el trabajo: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the page was cut off on its way</source>
        <translation>La impresora %1 no aceptó el trabajo: la página se cortó por el camino</translation>
    </message>
    <message>
        <source>The printer %1 did not tell what became of the job: %2</source>
        <translation>La impresora %1 no informó de qué fue del trabajo: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job.</source>
        <translation>La impresora %1 no imprimió el trabajo.</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job: %2</source>
        <extracomment>%2 is what the printer said, such as &quot;Filter failed&quot;.</extracomment>
        <translation>La impresora %1 no imprimió el trabajo: %2</translation>
    </message>
    <message>
        <source>The printer %1 stopped the job.</source>
        <translation>La impresora %1 detuvo el trabajo.</translation>
    </message>
    <message>
        <source>The printer %1 stopped the job: %2</source>
        <translation>La impresora %1 detuvo el trabajo: %2</translation>
    </message>
    <message>
        <source>The printer %1 holds the job until it is released.</source>
        <translation>La impresora %1 retiene el trabajo hasta que se libere.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped; the job waits in its queue until the printer is started again.</source>
        <translation>La impresora %1 está detenida; el trabajo espera en la cola hasta que se vuelva a poner en marcha.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped (%2); the job waits in its queue until the printer is started again.</source>
        <extracomment>%2 is why the printer is stopped, as the printer said it.</extracomment>
        <translation>La impresora %1 está detenida (%2); el trabajo espera en la cola hasta que se vuelva a poner en marcha.</translation>
    </message>
    <message>
        <source>The printing library of this computer (libcups.so.2) is missing, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Falta la biblioteca de impresión de este equipo (libcups.so.2), así que no se puede imprimir nada.<byte value="xd"/><byte value="xd"/>¿Guardar la página como archivo PDF?</translation>
    </message>
    <message>
        <source>The printing service (CUPS) does not answer on this computer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>El servicio de impresión (CUPS) no responde en este equipo, así que no se puede imprimir nada.<byte value="xd"/><byte value="xd"/>¿Guardar la página como archivo PDF?</translation>
    </message>
    <message>
        <source>No printer is chosen as the default printer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>No hay ninguna impresora elegida como predeterminada, así que no se puede imprimir nada.<byte value="xd"/><byte value="xd"/>¿Guardar la página como archivo PDF?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada en este equipo, así que no se puede imprimir nada.<byte value="xd"/><byte value="xd"/>¿Guardar la página como archivo PDF?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in brackets stays as it is.</extracomment>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page was not printed.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>La página no se imprimió.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The page could not be shown.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>No se puede mostrar la página.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>RecipePrinter</name>
    <message>
        <source>Find more drinks at %1 and write to us at %2</source>
        <extracomment>The printed page&apos;s footer: %1 is the web site, %2 the mail address.</extracomment>
        <translation>Más bebidas en %1; escríbanos a %2</translation>
    </message>
    <message>
        <source>This drink from the annals of Tapwright Tobi</source>
        <translation>Esta bebida viene de los anales de Tapwright Tobi</translation>
    </message>
    <message>
        <source>-- Don&apos;t Drink and Drive --</source>
        <translation>-- Si bebes, no conduzcas --</translation>
    </message>
    <message>
        <source>makes %1 servings</source>
        <extracomment>Under the drink&apos;s name; %1 is the number of servings, always more than one.</extracomment>
        <translation>para %1 raciones</translation>
    </message>
</context>
<context>
    <name>RecipeReader</name>
    <message>
        <source>%1 (at byte %2)</source>
        <extracomment>%1 is the JSON parser&apos;s own words, %2 where in the text it stopped.</extracomment>
        <translation>%1 (en el byte %L2)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
</context>
<context>
    <name>SelectScreenForm</name>
    <message>
        <source>Tapwright Tobi&apos;s List O&apos; Drinks</source>
        <translation>La lista de bebidas de Tapwright Tobi</translation>
    </message>
    <message>
        <source>     Searching Database...      Please Wait</source>
        <translation>     Buscando en la base de datos...      Espere</translation>
    </message>
    <message>
        <source> Search Database for: </source>
        <translation> Buscar en la base de datos: </translation>
    </message>
    <message>
        <source>Ingredients on Hand</source>
        <translation>Ingredientes en casa</translation>
    </message>
    <message>
        <source>Drink Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Select Drink</source>
        <translation>Elegir bebida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search for...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <source>Searching Database</source>
        <translation>Buscando en la base de datos</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Drink Guide</source>
        <translation>La guía de bebidas de Tapwright Tobi</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The drink database %1 does not exist.</source>
        <translation>La base de datos de bebidas %1 no existe.</translation>
    </message>
    <message>
        <source>The drink database %1 is not a file.</source>
        <translation>La base de datos de bebidas %1 no es un archivo.</translation>
    </message>
    <message>
        <source>The drink database %1 is read-only.</source>
        <translation>La base de datos de bebidas %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos de bebidas %1: %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be held: %2</source>
        <translation>No se puede bloquear la base de datos de bebidas %1: %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be held for writing: %2</source>
        <translation>No se puede bloquear para escritura la base de datos de bebidas %1: %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be used: %2</source>
        <translation>No se puede usar la base de datos de bebidas %1: %2</translation>
    </message>
    <message>
        <source>The drink database %1 holds no drinks.</source>
        <translation>La base de datos de bebidas %1 no contiene ninguna bebida.</translation>
    </message>
    <message>
        <source>Writing to the drink database %1 failed: %2</source>
        <translation>Error al escribir en la base de datos de bebidas %1: %2</translation>
    </message>
    <message>
        <source>Reading the drink database %1 failed: %2</source>
        <translation>Error al leer la base de datos de bebidas %1: %2</translation>
    </message>
    <message>
        <source>The copy %1 could not be made: %2</source>
        <translation>No se pudo hacer la copia %1: %2</translation>
    </message>
    <message>
        <source>the database connection is not SQLite&apos;s</source>
        <translation>la conexión de la base de datos no es de SQLite</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>la base de datos no está abierta</translation>
    </message>
    <message>
        <source>the copy could not be closed</source>
        <translation>no se pudo cerrar la copia</translation>
    </message>
    <message>
        <source>The drink database is not an SQLite connection.</source>
        <translation>La base de datos de bebidas no es una conexión SQLite.</translation>
    </message>
    <message>
        <source>The drink database cannot compare text: %1</source>
        <translation>La base de datos de bebidas no puede comparar textos: %1</translation>
    </message>
    <message>
        <source>The drink database is not open.</source>
        <translation>La base de datos de bebidas no está abierta.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Falta la tabla %1.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>La tabla %1 no tiene el campo %2.</translation>
    </message>
    <message>
        <source>The field %2 of %1 was not read by this find.</source>
        <translation>Esta búsqueda no leyó el campo %2 de %1.</translation>
    </message>
    <message>
        <source>The record set over %1 is closed.</source>
        <translation>El conjunto de registros de %1 está cerrado.</translation>
    </message>
    <message>
        <source>No current record in %1.</source>
        <translation>No hay registro actual en %1.</translation>
    </message>
    <message>
        <source>The record is no longer in %1.</source>
        <translation>El registro ya no está en %1.</translation>
    </message>
    <message>
        <source>Set field without edit or add new in %1.</source>
        <translation>Se asignó un campo sin editar ni añadir en %1.</translation>
    </message>
    <message>
        <source>Update without edit or add new in %1.</source>
        <translation>Actualización sin editar ni añadir en %1.</translation>
    </message>
    <message>
        <source>No window shows the drinks.</source>
        <translation>Ninguna ventana muestra las bebidas.</translation>
    </message>
    <message>
        <source>A copy of the drink database as it was before this run&apos;s changes could not be made:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Your changes are stored as usual, but there is no copy to go back to from this run.</source>
        <translation>No se pudo hacer una copia de la base de datos de bebidas tal como estaba antes de los cambios de esta sesión:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Sus cambios se guardan como siempre, pero no hay ninguna copia a la que volver.</translation>
    </message>
    <message>
        <source>The drink database %1 was not opened: Qt&apos;s SQLite driver runs on an SQLite library other than this program&apos;s, and the program cannot work on the file safely through it. Install Qt&apos;s SQLite driver from the same system as the program.</source>
        <translation>No se abrió la base de datos de bebidas %1: el controlador SQLite de Qt usa una biblioteca SQLite distinta de la de este programa, y el programa no puede trabajar con el archivo de forma segura a través de él. Instale el controlador SQLite de Qt del mismo sistema que el programa.</translation>
    </message>
    <message>
        <source>Nothing was added: the last drink is numbered %1, and drink numbers end at %2, which leaves too few numbers for what was to be added.</source>
        <translation>No se añadió nada: la última bebida tiene el número %1 y los números de bebida terminan en %2, lo que deja demasiado pocos números para lo que se iba a añadir.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish this.</source>
        <translation>No había memoria suficiente para terminar esto.</translation>
    </message>
    <message>
        <source>This could not be finished: %1</source>
        <translation>No se pudo terminar esto: %1</translation>
    </message>
    <message>
        <source>This could not be finished because of a failure of an unknown kind.</source>
        <translation>No se pudo terminar esto por un fallo de tipo desconocido.</translation>
    </message>
</context>
<context>
    <name>TobisThanksForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Thanks...</source>
        <translation>Los agradecimientos de Tapwright Tobi...</translation>
    </message>
    <message>
        <source>Tapwright Tobi wishes to thank:</source>
        <translation>Tapwright Tobi quiere dar las gracias a:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>The LRDT</source>
        <translation>El LRDT</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team, for years of tireless research, countless taste tests, the honest comments that ended up in this guide, and for always making sure that somebody in the group could still find the car keys and hand them over to the driver.</source>
        <translation>Al Lantern Row Drinking Team, por años de investigación incansable, incontables catas, los comentarios sinceros que acabaron en esta guía y por asegurarse siempre de que alguien del grupo pudiera encontrar las llaves del coche y dárselas al conductor.</translation>
    </message>
    <message>
        <source>Colleges</source>
        <translation>Universidades</translation>
    </message>
    <message>
        <source>Every college that ever let Tobi through its doors, for four (or was it six?) wonderful years of higher learning, late nights, cheap pitchers and an education that never once showed up on a transcript.</source>
        <translation>A cada universidad que alguna vez dejó entrar a Tobi, por cuatro (¿o fueron seis?) maravillosos años de estudios superiores, noches en vela, jarras baratas y una educación que nunca apareció en ningún expediente.</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Bares</translation>
    </message>
    <message>
        <source>All the bars, pubs, taverns and local dives where the recipes in this guide were first tasted, argued over and perfected: the ones with sticky floors and the ones with tablecloths, the ones with a jukebox stuck on one song and the ones with a band that knew only three. Thank you to every bartender who took the time to explain what went into a drink, who wrote a recipe on the back of a coaster, who poured a little extra when the night was going badly, and who knew exactly when to call a cab instead of pouring one more round. This guide would be a short pamphlet without you. Cheers, all of you!</source>
        <translation>A todos los bares, pubs, tabernas y garitos donde las recetas de esta guía se probaron, se discutieron y se perfeccionaron por primera vez: los de suelo pegajoso y los de mantel, los de la máquina de discos atascada en una canción y los de la banda que solo se sabía tres. Gracias a cada camarero que se tomó el tiempo de explicar qué lleva una bebida, que escribió una receta en el reverso de un posavasos, que sirvió un poco de más cuando la noche iba mal y que supo exactamente cuándo llamar a un taxi en vez de servir otra ronda. Sin vosotros esta guía sería un folleto. ¡Salud a todos!</translation>
    </message>
    <message>
        <source>Corkscrew Liquors</source>
        <translation>Corkscrew Liquors</translation>
    </message>
    <message>
        <source>The good folks at Corkscrew Liquors, who never once laughed when Tobi asked for a bottle of something nobody had ever heard of, and who always knew where to find it.</source>
        <translation>A la buena gente de Corkscrew Liquors, que nunca se rió cuando Tobi pedía una botella de algo de lo que nadie había oído hablar, y que siempre sabía dónde encontrarla.</translation>
    </message>
    <message>
        <source>Half Moon Spirits</source>
        <translation>Half Moon Spirits</translation>
    </message>
    <message>
        <source>Everyone at Half Moon Spirits, for the free samples, the honest advice, and the patience to answer the very same question about vermouth every single week.</source>
        <translation>A todos en Half Moon Spirits, por las muestras gratis, los consejos sinceros y la paciencia de responder cada semana la misma pregunta sobre el vermut.</translation>
    </message>
    <message>
        <source>The Mixers List</source>
        <translation>The Mixers List</translation>
    </message>
    <message>
        <source>The members of The Mixers List, who traded recipes over the wires at all hours of the night and proved that a good drink can be shared with people you have never met.</source>
        <translation>A los miembros de The Mixers List, que intercambiaban recetas por la red a cualquier hora de la noche y demostraron que una buena bebida se puede compartir con gente a la que nunca has visto.</translation>
    </message>
    <message>
        <source>The Roads</source>
        <translation>Las carreteras</translation>
    </message>
    <message>
        <source>The roads that brought everyone home safely, and every designated driver who ever drove them, sober and smiling, while the rest of us sang badly in the back seat. You are the real heroes.</source>
        <translation>A las carreteras que llevaron a todos a casa sanos y salvos, y a cada conductor designado que las recorrió sobrio y sonriente mientras los demás cantábamos fatal en el asiento de atrás. Vosotros sois los verdaderos héroes.</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Mom and Dad, for everything. Love you two!</source>
        <translation>Mamá y papá, por todo. ¡Os quiero!</translation>
    </message>
    <message>
        <source>Larchmont Software</source>
        <translation>Larchmont Software</translation>
    </message>
    <message>
        <source>Larchmont Software, for the tools that turned a shoebox full of bar napkins into a real program.</source>
        <translation>A Larchmont Software, por las herramientas que convirtieron una caja de zapatos llena de servilletas de bar en un programa de verdad.</translation>
    </message>
    <message>
        <source>and More...</source>
        <translation>y más...</translation>
    </message>
    <message>
        <source>Everyone else who ever shared a recipe, suggested a garnish, tested a drink that should never have been mixed, or simply raised a glass with Tobi. There are far too many of you to name, but you know who you are, and Tobi thanks you all.</source>
        <translation>A todos los demás que alguna vez compartieron una receta, sugirieron un adorno, probaron una bebida que nunca debió mezclarse o simplemente alzaron una copa con Tobi. Sois demasiados para nombraros, pero sabéis quiénes sois, y Tobi os da las gracias a todos.</translation>
    </message>
</context>
<context>
    <name>ViewDrinkForm</name>
    <message>
        <source>To rate a drink, check the &apos;Tried Yet?&apos; box.</source>
        <translation>Para valorar una bebida, marque la casilla «¿Probada?».</translation>
    </message>
    <message>
        <source>I Rate it a...</source>
        <translation>Mi nota</translation>
    </message>
    <message>
        <source>Tried Yet?</source>
        <translation>¿Probada?</translation>
    </message>
    <message>
        <source>Drink Name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source># Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Edit Drink</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Adiós</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Print Drink</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Tapwright Tobi Says...</source>
        <translation>Tapwright Tobi dice...</translation>
    </message>
    <message>
        <source>Number of servings</source>
        <translation>Número de raciones</translation>
    </message>
    <message>
        <source>Fewer servings</source>
        <translation>Menos raciones</translation>
    </message>
    <message>
        <source>More servings</source>
        <translation>Más raciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print Drink</source>
        <translation>&amp;Imprimir bebida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>&amp;Import Drinks...</source>
        <translation>I&amp;mportar bebidas...</translation>
    </message>
    <message>
        <source>Expor&amp;t Drinks...</source>
        <translation>E&amp;xportar bebidas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Add New Drink</source>
        <translation>Nueva bebida</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <extracomment>The unit system of cups, ounces and pounds, beside the metric one.</extracomment>
        <translation>&amp;Anglosajonas</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métricas</translation>
    </message>
    <message>
        <source>Re&amp;call</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Consulta</translation>
    </message>
    <message>
        <source>The Well &amp;Stocked Bar</source>
        <translation>El bar bien &amp;surtido</translation>
    </message>
    <message>
        <source>Dorm</source>
        <extracomment>The smallest of three bar sizes: a student&apos;s room.</extracomment>
        <translation>Residencia</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Piso</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <extracomment>The largest bar, for an enthusiast.</extracomment>
        <translation>Fanático</translation>
    </message>
    <message>
        <source>&amp;Measures &amp;&amp; Conversions</source>
        <translation>&amp;Medidas &amp;&amp; conversiones</translation>
    </message>
    <message>
        <source>&amp;When to Say When...</source>
        <translation>&amp;Cuándo decir basta...</translation>
    </message>
    <message>
        <source>My &amp;Bar...</source>
        <translation>Mi &amp;bar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <translation>Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>The &amp;Legal Stuff</source>
        <translation>&amp;Aspectos legales</translation>
    </message>
    <message>
        <source>About &amp;Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Acerca de la guía de bebidas de &amp;Tapwright Tobi</translation>
    </message>
    <message>
        <source>&amp;About the Lantern Row Drinking Team</source>
        <translation>Acerca del Lantern Row &amp;Drinking Team</translation>
    </message>
    <message>
        <source>Tobi&apos;s &amp;Thanks</source>
        <translation>A&amp;gradecimientos de Tobi</translation>
    </message>
    <message>
        <source>&amp;How to Reach Us</source>
        <translation>&amp;Cómo contactarnos</translation>
    </message>
</context>
<context>
    <name>WhenChartForm</name>
    <message>
        <source>When to Say When.... The Chart</source>
        <translation>Cuándo decir basta... La tabla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>BAC%</source>
        <translation>TAS%</translation>
    </message>
    <message>
        <source>Body Weight in Pounds</source>
        <translation>Peso corporal en libras</translation>
    </message>
    <message>
        <source>This chart is only a guide. An empty stomach, fatigue, medication and other physical and emotional conditions can all make your actual blood alcohol concentration higher than the chart shows.</source>
        <translation>Esta tabla es solo orientativa. El estómago vacío, el cansancio, los medicamentos y otros factores pueden subir su alcohol en sangre por encima de la tabla.</translation>
    </message>
    <message>
        <source>One drink is one shot of 80 proof liquor, 12 oz beer, or 4 oz wine.  Subtract .01% for each hour after drinking.</source>
        <translation>Una bebida es un chupito de licor de 40 grados, 12 oz de cerveza o 4 oz de vino.  Reste ,01 % por cada hora después de beber.</translation>
    </message>
    <message>
        <source>Figures from the Greyhaven Regional Transport Authority and Parents for Sober Roads. These numbers are for one state; laws vary from state to state.</source>
        <translation>Cifras de la Greyhaven Regional Transport Authority y de Parents for Sober Roads. Estos valores son de un estado; las leyes cambian de un estado a otro.</translation>
    </message>
    <message>
        <source>Lower Risk to Drive</source>
        <translation>Menor riesgo al volante</translation>
    </message>
    <message>
        <source>Legally Impaired DO NOT DRIVE</source>
        <translation>Afectado NO CONDUZCA</translation>
    </message>
    <message>
        <source> Legally Intoxicated DO NOT DRIVE</source>
        <translation> Ebrio NO CONDUZCA</translation>
    </message>
    <message>
        <source>#drinksinonehour</source>
        <extracomment>The chart&apos;s side, read downwards one letter a line: &quot;#&quot; and &quot;drinks&quot; (7 letters) in one column, &quot;in&quot; (2), &quot;one&quot; (3) and &quot;hour&quot; (4) in the next, 16 letters in all. Keep the 16, with blanks where a word is shorter.</extracomment>
        <translation>#copas enunahora</translation>
    </message>
</context>
<context>
    <name>WhenToSayForm</name>
    <message>
        <source>When to Say When</source>
        <translation>Cuándo decir basta</translation>
    </message>
    <message>
        <source>BAC%</source>
        <translation>TAS%</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Okay, time for Tapwright Tobi to get serious for a minute. Partying with your friends and trying new drinks is lots of fun, but irresponsible and excessive drinking is just plain stupid. Take a good look at the BAC% chart before you start pouring: you can be legally drunk long before you feel it. Think before you act, know your limits, look out for your friends, and whatever else you do tonight, never, ever drink and drive.</source>
        <translation>Bueno, es hora de que Tapwright Tobi se ponga serio un minuto. Salir de fiesta con los amigos y probar bebidas nuevas es muy divertido, pero beber de forma irresponsable y excesiva es sencillamente una estupidez. Mire bien la tabla TAS% antes de empezar a servir: puede estar legalmente ebrio mucho antes de notarlo. Piense antes de actuar, conozca sus límites, cuide de sus amigos y, haga lo que haga esta noche, nunca, jamás, beba y conduzca.</translation>
    </message>
</context>
<context>
    <name>bar::EntryList</name>
    <message>
        <source>%1 (counts as %2)</source>
        <translation>%1 (cuenta como %2)</translation>
    </message>
</context>
<context>
    <name>bar::MyBar</name>
    <message>
        <source>%1 (without %2)</source>
        <translation>%1 (sin %2)</translation>
    </message>
    <message>
        <source>%1 (needs %2)</source>
        <translation>%1 (necesita %2)</translation>
    </message>
    <message>
        <source>%1 (needs %2 and %3)</source>
        <translation>%1 (necesita %2 y %3)</translation>
    </message>
    <message>
        <source>%1 (+%2)</source>
        <translation>%1 (+%2)</translation>
    </message>
    <message>
        <source>What the program knows of ingredients, %1, could not be read: %2.<byte value="xd"/><byte value="xd"/>Every ingredient is an entry of its own.</source>
        <translation>Lo que el programa sabe de los ingredientes, %1, no se pudo leer: %2.<byte value="xd"/><byte value="xd"/>Cada ingrediente es una entrada propia.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>Your bar knowledge %1 is read without what it does not say clearly:<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Su saber de bar %1 se lee sin lo que no dice con claridad:<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The drinks could not be read for your bar: %1</source>
        <translation>No se pudieron leer las bebidas para su bar: %1</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>It could not be moved aside, so it will be replaced when you tick a bottle.<byte value="xd"/><byte value="xd"/>Your bar starts anew.</source>
        <translation>No se pudo leer su archivo de bar %1: %2.<byte value="xd"/><byte value="xd"/>No se pudo apartar, así que se sustituirá cuando marque una botella.<byte value="xd"/><byte value="xd"/>Su bar empieza de nuevo.</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>It has been kept as %3.<byte value="xd"/><byte value="xd"/>Your bar starts anew.</source>
        <translation>No se pudo leer su archivo de bar %1: %2.<byte value="xd"/><byte value="xd"/>Se ha guardado como %3.<byte value="xd"/><byte value="xd"/>Su bar empieza de nuevo.</translation>
    </message>
    <message>
        <source>Your bar knowledge could not be saved in %1: %2</source>
        <translation>No se pudo guardar su saber de bar en %1: %2</translation>
    </message>
    <message>
        <source>&amp;Counts as...</source>
        <translation>&amp;Cuenta como...</translation>
    </message>
    <message>
        <source>No longer counts as %1</source>
        <translation>Ya no cuenta como %1</translation>
    </message>
    <message>
        <source>Counts as</source>
        <translation>Cuenta como</translation>
    </message>
    <message>
        <source>%1 counts as:</source>
        <translation>%1 cuenta como:</translation>
    </message>
    <message>
        <source>Your bar could not be saved in %1: %2</source>
        <translation>No se pudo guardar su bar en %1: %2</translation>
    </message>
</context>
<context>
    <name>editor::Edit_Drink</name>
    <message>
        <source>Quantity, line %1</source>
        <translation>Cantidad, línea %1</translation>
    </message>
    <message>
        <source>Unit, line %1</source>
        <translation>Unidad, línea %1</translation>
    </message>
    <message>
        <source>Ingredient, line %1</source>
        <translation>Ingrediente, línea %1</translation>
    </message>
    <message>
        <source>Quantity, after the last line</source>
        <translation>Cantidad, tras la última línea</translation>
    </message>
    <message>
        <source>Unit, after the last line</source>
        <translation>Unidad, tras la última línea</translation>
    </message>
    <message>
        <source>Ingredient, after the last line</source>
        <translation>Ingrediente, tras la última línea</translation>
    </message>
    <message>
        <source>Delete this Ingredient?</source>
        <translation>¿Borrar este ingrediente?</translation>
    </message>
    <message>
        <source>Edit Drink</source>
        <translation>Editar la bebida</translation>
    </message>
    <message>
        <source>Discard Changes?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>Please enter a correct unit!%1</source>
        <extracomment>%1 is the list of the units there are, one pair to a line.</extracomment>
        <translation>¡Escriba una unidad válida!%1</translation>
    </message>
</context>
<context>
    <name>exchange::ExportDrinks</name>
    <message>
        <source>Export Drinks</source>
        <translation>Exportar bebidas</translation>
    </message>
    <message>
        <source>The &amp;shown drink</source>
        <translation>La bebida &amp;mostrada</translation>
    </message>
    <message>
        <source>&amp;All drinks</source>
        <translation>&amp;Todas las bebidas</translation>
    </message>
    <message>
        <source>&amp;JSON-LD recipes (schema.org)</source>
        <translation>Recetas &amp;JSON-LD (schema.org)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Te&amp;xto sin formato</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Bebidas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>JSON-LD files (*.jsonld *.json)</source>
        <translation>Archivos JSON-LD (*.jsonld *.json)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Exporting drinks...</source>
        <translation>Exportando bebidas...</translation>
    </message>
    <message>
        <source>The drinks were not exported.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>No se exportaron las bebidas.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>exchange::ImportDrinks</name>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>already in your guide as drink %1</source>
        <translation>ya está en su guía como bebida %1</translation>
    </message>
    <message>
        <source>the same as recipe %1 above</source>
        <translation>la misma que la receta %1 de arriba</translation>
    </message>
    <message>
        <source>cut to %1; whole in comments</source>
        <translation>recortado a %1; entero en los comentarios</translation>
    </message>
    <message>
        <source>amount unsure</source>
        <translation>cantidad dudosa</translation>
    </message>
    <message>
        <source>category, not listed</source>
        <translation>categoría, no se lista</translation>
    </message>
    <message>
        <source>JSON-LD block %1: %2</source>
        <translation>Bloque JSON-LD %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is %2 MB. Files of at most %3 MB can be imported.</source>
        <translation>El archivo %1 ocupa %L2 MB. Solo se pueden importar archivos de hasta %L3 MB.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The text is not UTF-8, so it cannot be read.</source>
        <translation>El texto no está en UTF-8, así que no se puede leer.</translation>
    </message>
    <message>
        <source>The text is not valid JSON: %1</source>
        <translation>El texto no es JSON válido: %1</translation>
    </message>
    <message>
        <source>The JSON is nested too deeply to be read.</source>
        <translation>El JSON está anidado demasiado hondo para leerlo.</translation>
    </message>
    <message>
        <source>The page %1 holds no recipe data: it has neither a &lt;script type=&quot;application/ld+json&quot;&gt; block nor schema.org microdata.</source>
        <translation>La página %1 no contiene datos de recetas: no tiene ni un bloque &lt;script type=&quot;application/ld+json&quot;&gt; ni microdatos de schema.org.</translation>
    </message>
    <message>
        <source>The file %1 holds no schema.org Recipe.</source>
        <translation>El archivo %1 no contiene ninguna receta (Recipe) de schema.org.</translation>
    </message>
    <message>
        <source>Recipe %1 of the file was left out: its &quot;%2&quot; is not of the kind a recipe has there.</source>
        <translation>Se omitió la receta %1 del archivo: su &quot;%2&quot; no es del tipo que una receta tiene ahí.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; (recipe %2 of the file) was left out: its &quot;%3&quot; is not of the kind a recipe has there.</source>
        <translation>Se omitió la receta &quot;%1&quot; (receta %2 del archivo): su &quot;%3&quot; no es del tipo que una receta tiene ahí.</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Para %1 personas</translation>
    </message>
    <message>
        <source>As the recipe gives it:</source>
        <translation>Tal como lo da la receta:</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>The name was cut to %1 characters; the whole name is kept in the comments.</source>
        <translation>El nombre se recortó a %1 caracteres; el nombre entero se guarda en los comentarios.</translation>
    </message>
    <message>
        <source>Already in your guide as drink %1.</source>
        <translation>Ya está en su guía como bebida %1.</translation>
    </message>
    <message>
        <source>The same as recipe %1 of this file, which is imported once.</source>
        <translation>La misma que la receta %1 de este archivo, que se importa una sola vez.</translation>
    </message>
    <message>
        <source>Amounts: for %1 servings, stored per serving.</source>
        <translation>Cantidades: para %1 raciones, guardadas por ración.</translation>
    </message>
    <message>
        <source>Amounts: as the recipe gives them; its yield &quot;%1&quot; is not a number of servings.</source>
        <translation>Cantidades: tal como las da la receta; su rendimiento &quot;%1&quot; no es un número de raciones.</translation>
    </message>
    <message>
        <source>Line %1 was cut to %2 characters; the whole line is kept in the comments.</source>
        <translation>La línea %1 se recortó a %2 caracteres; la línea entera se guarda en los comentarios.</translation>
    </message>
    <message>
        <source>Amounts marked unsure may be read wrongly: the page does not say whether &quot;,&quot; or &quot;.&quot; marks its decimals.</source>
        <translation>Las cantidades marcadas como dudosas pueden leerse mal: la página no dice si &quot;,&quot; o &quot;.&quot; marca sus decimales.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 did not fit (a drink holds %3); they are kept in the comments.</source>
        <translation>Las líneas %1 a %2 no cabían (una bebida admite %3); se guardan en los comentarios.</translation>
    </message>
    <message>
        <source>Categories: %1</source>
        <translation>Categorías: %1</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Preparación:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Ticked: %1 of %2</source>
        <translation>Marcadas: %L1 de %L2</translation>
    </message>
    <message>
        <source>Importing drinks...</source>
        <translation>Importando bebidas...</translation>
    </message>
    <message>
        <source>Import Drinks</source>
        <translation>Importar bebidas</translation>
    </message>
    <message>
        <source>Recipes (*.html *.htm *.json *.jsonld);;All files (*)</source>
        <translation>Recetas (*.html *.htm *.json *.jsonld);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Leyendo recetas...</translation>
    </message>
    <message>
        <source>Part of %1 could not be read; the recipes that could are offered.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Una parte de %1 no se pudo leer; se ofrecen las recetas que sí se pudieron leer.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Tapwright Tobi&apos;s Drink Guide</source>
        <translation>La guía de bebidas de Tapwright Tobi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A screen reader&apos;s reading of the search&apos;s progress, such as &quot;45%&quot;.</extracomment>
        <translation>%L1 %</translation>
    </message>
</context>
<context>
    <name>printing::PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Pages as saved in a PDF file</source>
        <translation>Páginas tal como se guardan en un archivo PDF</translation>
    </message>
    <message>
        <source>Pages as printed on %1</source>
        <translation>Páginas tal como se imprimen en %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>Ajustar la página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>reference</name>
    <message>
        <source> Coach: Walt Hadley (The Whistle)</source>
        <translation> Entrenador: Walt Hadley (The Whistle)</translation>
    </message>
    <message>
        <source> Team Captain: Rita Salazar (Sparkplug)</source>
        <translation> Capitana: Rita Salazar (Sparkplug)</translation>
    </message>
    <message>
        <source> Team Captain: Gus Pemberton (Two-Fisted)</source>
        <translation> Capitán: Gus Pemberton (Two-Fisted)</translation>
    </message>
    <message>
        <source> Center: Lou Tarrant (The Wall)</source>
        <translation> Centro: Lou Tarrant (The Wall)</translation>
    </message>
    <message>
        <source> Left Wing: Nina Castell (Lefty)</source>
        <translation> Extremo izquierdo: Nina Castell (Lefty)</translation>
    </message>
    <message>
        <source> Right Wing: Pete Varga (Righty)</source>
        <translation> Extremo derecho: Pete Varga (Righty)</translation>
    </message>
    <message>
        <source> Anchorman: Hank Moberly (Steady Eddie)</source>
        <translation> Ancla: Hank Moberly (Steady Eddie)</translation>
    </message>
    <message>
        <source> Jugmaster: Al Ferreira (The Pitcher)</source>
        <translation> Maestro de la jarra: Al Ferreira (The Pitcher)</translation>
    </message>
    <message>
        <source> Driver: Sam Kowal (Cruise Control)</source>
        <translation> Conductor: Sam Kowal (Cruise Control)</translation>
    </message>
    <message>
        <source> The Tester: Mel Ostrander (Iron Gut)</source>
        <translation> El catador: Mel Ostrander (Iron Gut)</translation>
    </message>
    <message>
        <source>Beer, Creme de Cacao, Coffee, Kahlua, Grain Alcohol (if you&apos;re ready to rock), Lemon Juice, Lemonade Mix, Light Rum, Orange Juice, Peach Schnapps, Pineapple Juice, Rose&apos;s Lime Juice, Salt, Southern Comfort, Tequila, Triple Sec, Vodka</source>
        <translation>Cerveza, crema de cacao, café, Kahlua, alcohol de grano (si está listo para la fiesta), zumo de limón, mezcla para limonada, ron blanco, zumo de naranja, licor de melocotón, zumo de piña, Rose&apos;s Lime Juice, sal, Southern Comfort, tequila, triple seco, vodka</translation>
    </message>
    <message>
        <source>Amaretto, Apple Juice, Bailey&apos;s Irish Cream, Blue Curaco, Brandy, Chambord, Champagne, Cinnamon Schnapps, Cream of Coconut, Creme de Bananes, Creme de Menthe, Dry Vermouth, Gin, Grape Juice, Grapefruit Juice, Maraschino Liqueur, Midori, Sambuca, Tabasco Sauce, Tomato Juice, Tomato Juice, Whiskey, Wine</source>
        <translation>Amaretto, zumo de manzana, Bailey&apos;s Irish Cream, Blue Curaçao, brandy, Chambord, champán, licor de canela, crema de coco, crema de plátano, crema de menta, vermut seco, ginebra, zumo de uva, zumo de pomelo, marrasquino, Midori, sambuca, salsa Tabasco, zumo de tomate, zumo de tomate, whiskey, vino</translation>
    </message>
    <message>
        <source>and..., Apple Brandy, Applejack, Apricot Brandy, Blackberry Brandy, Bourbon, Cachaca, Cherry Brandy, Cognac, Creme de Noyax, Dark Rum, Galliano, Grand Mariner, Mango Nectar, Peach Nectar, Scotch, Sweet Vermouth, Zima</source>
        <translation>y..., brandy de manzana, Applejack, brandy de albaricoque, brandy de mora, bourbon, cachaça, brandy de cereza, coñac, crema de noyaux, ron añejo, Galliano, Grand Marnier, néctar de mango, néctar de melocotón, whisky escocés, vermut rojo, Zima</translation>
    </message>
    <message>
        <source> and... </source>
        <translation> y... </translation>
    </message>
    <message>
        <source>The Dormitory Bar</source>
        <translation>El bar de la residencia</translation>
    </message>
    <message>
        <source>The Apartment Bar</source>
        <translation>El bar del piso</translation>
    </message>
    <message>
        <source>The Fanatic Bar</source>
        <translation>El bar del fanático</translation>
    </message>
    <message>
        <source>Welcome to Tapwright Tobi&apos;s Drink Guide: real recipes for real people. No fancy bar tricks, no ingredients you need a passport to buy, and no directions that read like a chemistry exam. Every drink in here is written the way you would explain it to a friend across the counter: what goes in, how much of it, and what to do with it. Scale a recipe for a crowd, switch between ounces and millilitres, mark the drinks you have tried and rate them, and find something new to make with whatever is left in the cupboard. Tobi has only two rules. First, never waste a drink: if you made it, finish it, and if you cannot finish it, you made too many. Second, when you start losing the feeling in your face, your fingers or your sense of humour, stop drinking. That is not a suggestion, that is the law of Tobi. Pour carefully, laugh often, and remember that the best bartender in the room is the one who knows when to close the bar. Cheers!</source>
        <translation>Bienvenido a la guía de bebidas de Tapwright Tobi: recetas de verdad para gente de verdad. Sin trucos de barra rebuscados, sin ingredientes para los que haga falta pasaporte y sin instrucciones que parezcan un examen de química. Cada bebida está escrita como se la explicaría a un amigo al otro lado de la barra: qué lleva, cuánto y qué hacer con ello. Adapte una receta para un grupo, cambie entre onzas y mililitros, marque las bebidas que ha probado y valórelas, y descubra algo nuevo con lo que quede en el armario. Tobi solo tiene dos reglas. Primera: nunca desperdicie una bebida; si la preparó, termínela, y si no puede terminarla, preparó demasiadas. Segunda: cuando empiece a perder la sensibilidad en la cara, en los dedos o en el sentido del humor, deje de beber. No es una sugerencia, es la ley de Tobi. Sirva con cuidado, ría a menudo y recuerde que el mejor camarero de la sala es el que sabe cuándo cerrar la barra. ¡Salud!</translation>
    </message>
    <message>
        <source>Quillfen accepts no liability for the misuse of this program or for any damages arising from its use. This is entertainment software and should be viewed as such. Please use it, and everything you pour, responsibly.</source>
        <translation>Quillfen no acepta ninguna responsabilidad por el mal uso de este programa ni por los daños derivados de su uso. Es un programa de entretenimiento y debe considerarse como tal. Úselo, igual que todo lo que sirva, con responsabilidad.</translation>
    </message>
    <message>
        <source>1 Dash</source>
        <translation>1 chorrito</translation>
    </message>
    <message>
        <source>= 1/32 oz</source>
        <translation>= 1/32 oz</translation>
    </message>
    <message>
        <source>1 Tsp</source>
        <translation>1 cdta.</translation>
    </message>
    <message>
        <source>= 1/8 oz</source>
        <translation>= 1/8 oz</translation>
    </message>
    <message>
        <source>1 Tbsp</source>
        <translation>1 cda.</translation>
    </message>
    <message>
        <source>= 1/4 oz</source>
        <translation>= 1/4 oz</translation>
    </message>
    <message>
        <source>1 Wine Glass = 4 oz</source>
        <translation>1 copa de vino = 4 oz</translation>
    </message>
    <message>
        <source>1 cup</source>
        <translation>1 taza</translation>
    </message>
    <message>
        <source>= 8 oz</source>
        <translation>= 8 oz</translation>
    </message>
    <message>
        <source>1 oz</source>
        <translation>1 oz</translation>
    </message>
    <message>
        <source>= 29.6 ml</source>
        <translation>= 29,6 ml</translation>
    </message>
    <message>
        <source>1 Shot</source>
        <translation>1 chupito</translation>
    </message>
    <message>
        <source>= 1.5 oz</source>
        <translation>= 1,5 oz</translation>
    </message>
    <message>
        <source>= 44 ml</source>
        <translation>= 44 ml</translation>
    </message>
    <message>
        <source>1 pt</source>
        <translation>1 pt</translation>
    </message>
    <message>
        <source>= 16 oz</source>
        <translation>= 16 oz</translation>
    </message>
    <message>
        <source>= .5 qt</source>
        <translation>= 0,5 qt</translation>
    </message>
    <message>
        <source>1 qt</source>
        <translation>1 qt</translation>
    </message>
    <message>
        <source>= .95 l</source>
        <translation>= 0,95 l</translation>
    </message>
    <message>
        <source>= 32 oz</source>
        <translation>= 32 oz</translation>
    </message>
    <message>
        <source>1 gal</source>
        <translation>1 gal</translation>
    </message>
    <message>
        <source>= 3.8 l</source>
        <translation>= 3,8 l</translation>
    </message>
    <message>
        <source>= 128 oz</source>
        <translation>= 128 oz</translation>
    </message>
    <message>
        <source>1 ml</source>
        <translation>1 ml</translation>
    </message>
    <message>
        <source>= .034 oz</source>
        <translation>= 0,034 oz</translation>
    </message>
    <message>
        <source>1 l</source>
        <translation>1 l</translation>
    </message>
    <message>
        <source>= 33.8 oz</source>
        <translation>= 33,8 oz</translation>
    </message>
    <message>
        <source>= 1.06 qt</source>
        <translation>= 1,06 qt</translation>
    </message>
    <message>
        <source>= .26 gal</source>
        <translation>= 0,26 gal</translation>
    </message>
    <message>
        <source>1 Fifth</source>
        <translation>1 quinto</translation>
    </message>
    <message>
        <source>= 4/5 qt</source>
        <translation>= 4/5 qt</translation>
    </message>
    <message>
        <source>= 1/5 gal</source>
        <translation>= 1/5 gal</translation>
    </message>
    <message>
        <source>= 25.6 oz</source>
        <translation>= 25,6 oz</translation>
    </message>
    <message>
        <source>The best way to reach %1 is via email at:</source>
        <translation>La mejor forma de contactar con %1 es por correo electrónico:</translation>
    </message>
    <message>
        <source>or send regular mail to:</source>
        <translation>o envíe una carta a:</translation>
    </message>
    <message>
        <source>Also, check out our World Wide Web site at:</source>
        <translation>Visite también nuestro sitio web:</translation>
    </message>
    <message>
        <source>Measures &amp; Conversions...</source>
        <translation>Medidas y conversiones...</translation>
    </message>
    <message>
        <source>About Tapwright Tobi...</source>
        <translation>Acerca de Tapwright Tobi...</translation>
    </message>
    <message>
        <source>How to Reach Us...</source>
        <translation>Cómo contactarnos...</translation>
    </message>
    <message>
        <source>The Legal Stuff...</source>
        <translation>Aspectos legales...</translation>
    </message>
    <message>
        <source>Keep cab fare tucked away by your front door, so that a ride home is paid for before the night even starts.</source>
        <translation>Guarde el dinero del taxi junto a la puerta de casa, para que el viaje de vuelta esté pagado antes de que empiece la noche.</translation>
    </message>
    <message>
        <source>Make a deal with the people you live with: one phone call for a ride home brings no argument, no lecture and no punishment, no matter the hour. A late-night ride home from a bar beats a ride to the hospital, for everybody involved, every time.</source>
        <translation>Haga un trato con las personas con las que vive: una llamada para que le recojan no trae discusiones, sermones ni castigos, sea la hora que sea. Que le recojan de un bar de madrugada es siempre mejor que un viaje al hospital, para todos.</translation>
    </message>
    <message>
        <source>Call the emergency number, explain where you are, and ask them what to do next.</source>
        <translation>Llame al número de emergencias, explique dónde está y pregunte qué hacer.</translation>
    </message>
    <message>
        <source>Carry the phone numbers of a few good friends in your wallet, so that somebody can always come and get you home.</source>
        <translation>Lleve en la cartera los teléfonos de algunos buenos amigos, para que siempre haya alguien que pueda llevarle a casa.</translation>
    </message>
    <message>
        <source>Ask the bartender. Bartenders see it every night of the week; they will know who to call, where the cabs are, and what to do.</source>
        <translation>Pregunte al camarero. Los camareros lo ven todas las noches; sabrán a quién llamar, dónde están los taxis y qué hacer.</translation>
    </message>
    <message>
        <source>If you must sit in your car, do not start it, and keep the keys out of the ignition. Sitting behind the wheel with the keys in the ignition counts as operating the vehicle, even though the car never moves an inch.</source>
        <translation>Si tiene que sentarse en el coche, no lo arranque y deje las llaves fuera del contacto. Estar al volante con las llaves en el contacto cuenta como conducir, aunque el coche no se mueva ni un centímetro.</translation>
    </message>
    <message>
        <source>Ideas to avoid bad situations:</source>
        <translation>Ideas para evitar situaciones difíciles:</translation>
    </message>
</context>
<context>
    <name>search</name>
    <message>
        <source>&lt;All&gt;</source>
        <extracomment>Shown under &quot;Selections:&quot; after a listing of every drink.</extracomment>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n Drinks Currently Selected in Database<byte value="xd"/><byte value="xd"/>Selections:<byte value="xd"/>%1</source>
        <extracomment>%n is the count of drinks listed, %1 the search words, below two line breaks.</extracomment>
        <translation>
            <numerusform>%Ln bebida seleccionada en la base de datos<byte value="xd"/><byte value="xd"/>Selección:<byte value="xd"/>%1</numerusform>
            <numerusform>%Ln bebidas seleccionadas en la base de datos<byte value="xd"/><byte value="xd"/>Selección:<byte value="xd"/>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>The drink database %1 could not be opened, neither in the current folder nor in %2.

%3</source>
        <translation>No se pudo abrir la base de datos de bebidas %1 ni en la carpeta actual ni en %2.

%3</translation>
    </message>
    <message>
        <source>The tried mark and rating of &quot;%1&quot; could not be stored:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Exit anyway and lose them?</source>
        <translation>No se pudieron guardar la marca de probado y la valoración de «%1»:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>¿Salir de todos modos y perderlas?</translation>
    </message>
    <message>
        <source>Save or cancel the new drink in the editor before importing drinks.</source>
        <translation>Guarde o cancele la bebida nueva en el editor antes de importar bebidas.</translation>
    </message>
    <message>
        <source>Exit...</source>
        <translation>Salir...</translation>
    </message>
    <message>
        <source>Exit Tapwright Tobi?</source>
        <translation>¿Salir de Tapwright Tobi?</translation>
    </message>
</context>
<context>
    <name>shell::view_drink</name>
    <message>
        <source>Drink Name</source>
        <translation>Nombre de la bebida</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Help on I Rate It a...</source>
        <translation>Ayuda sobre «Mi nota»</translation>
    </message>
    <message>
        <source>Help on Drinking</source>
        <translation>Ayuda sobre la bebida</translation>
    </message>
    <message>
        <source>           -- Hey, this isn&apos;t brain surgery!! --<byte value="xd"/>Go to search to see a complete list of drinks.</source>
        <extracomment>The blanks centre the first line over the second.</extracomment>
        <translation>           -- ¡¡Oye, esto no es cirugía cerebral!! --<byte value="xd"/>Vaya a Buscar para ver la lista completa de bebidas.</translation>
    </message>
</context>
</TS>
