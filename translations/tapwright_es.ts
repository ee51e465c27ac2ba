<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
<context>
    <name>forms::ViewDrinkForm</name>
    <message>
        <source>To rate a drink, check the &apos;Tried Yet?&apos; box.</source>
        <translation>Para valorar una bebida, marque la casilla «¿Probada?».</translation>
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
        <extracomment>%n is the count of drinks listed, %1 the search words; <byte value="xd"/> are line breaks.</extracomment>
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
</context>
</TS>
