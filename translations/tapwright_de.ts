<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>StoreMessages</name>
    <message>
        <source>The drink database %1 does not exist.</source>
        <translation>Die Getränkedatenbank %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The drink database %1 is not a file.</source>
        <translation>Die Getränkedatenbank %1 ist keine Datei.</translation>
    </message>
    <message>
        <source>The drink database %1 is read-only.</source>
        <translation>Die Getränkedatenbank %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be opened: %2</source>
        <translation>Die Getränkedatenbank %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be held: %2</source>
        <translation>Die Getränkedatenbank %1 lässt sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be held for writing: %2</source>
        <translation>Die Getränkedatenbank %1 lässt sich nicht zum Schreiben sperren: %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be used: %2</source>
        <translation>Die Getränkedatenbank %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>The drink database %1 holds no drinks.</source>
        <translation>Die Getränkedatenbank %1 enthält keine Getränke.</translation>
    </message>
    <message>
        <source>Writing to the drink database %1 failed: %2</source>
        <translation>Das Schreiben in die Getränkedatenbank %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Reading the drink database %1 failed: %2</source>
        <translation>Das Lesen der Getränkedatenbank %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The copy %1 could not be made: %2</source>
        <translation>Die Kopie %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the database connection is not SQLite&apos;s</source>
        <translation>die Datenbankverbindung ist keine SQLite-Verbindung</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the copy could not be closed</source>
        <translation>die Kopie konnte nicht geschlossen werden</translation>
    </message>
    <message>
        <source>The drink database is not an SQLite connection.</source>
        <translation>Die Getränkedatenbank ist keine SQLite-Verbindung.</translation>
    </message>
    <message>
        <source>The drink database cannot compare text: %1</source>
        <translation>Die Getränkedatenbank kann keine Texte vergleichen: %1</translation>
    </message>
    <message>
        <source>The drink database is not open.</source>
        <translation>Die Getränkedatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>Die Tabelle %1 hat kein Feld %2.</translation>
    </message>
    <message>
        <source>The field %2 of %1 was not read by this find.</source>
        <translation>Das Feld %2 von %1 wurde bei dieser Suche nicht gelesen.</translation>
    </message>
    <message>
        <source>The record set over %1 is closed.</source>
        <translation>Die Datensatzgruppe über %1 ist geschlossen.</translation>
    </message>
    <message>
        <source>No current record in %1.</source>
        <translation>Kein aktueller Datensatz in %1.</translation>
    </message>
    <message>
        <source>The record is no longer in %1.</source>
        <translation>Der Datensatz ist nicht mehr in %1.</translation>
    </message>
    <message>
        <source>Set field without edit or add new in %1.</source>
        <translation>Feld gesetzt ohne Bearbeiten oder Neuanlegen in %1.</translation>
    </message>
    <message>
        <source>Update without edit or add new in %1.</source>
        <translation>Aktualisierung ohne Bearbeiten oder Neuanlegen in %1.</translation>
    </message>
    <message>
        <source>No window shows the drinks.</source>
        <translation>Kein Fenster zeigt die Getränke.</translation>
    </message>
    <message>
        <source>A copy of the drink database as it was before this run&apos;s changes could not be made:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Your changes are stored as usual, but there is no copy to go back to from this run.</source>
        <translation>Eine Kopie der Getränkedatenbank im Zustand vor den Änderungen dieser Sitzung konnte nicht angelegt werden:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ihre Änderungen werden wie gewohnt gespeichert, aber es gibt keine Kopie, zu der Sie zurückkehren können.</translation>
    </message>
</context>
<context>
    <name>forms::ViewDrinkForm</name>
    <message>
        <source>To rate a drink, check the &apos;Tried Yet?&apos; box.</source>
        <translation>Um ein Getränk zu bewerten, kreuzen Sie „Probiert?“ an.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Tapwright Tobis Getränkeführer</translation>
    </message>
</context>
<context>
    <name>search</name>
    <message>
        <source>&lt;All&gt;</source>
        <extracomment>Shown under &quot;Selections:&quot; after a listing of every drink.</extracomment>
        <translation>&lt;Alle&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n Drinks Currently Selected in Database<byte value="xd"/><byte value="xd"/>Selections:<byte value="xd"/>%1</source>
        <extracomment>%n is the count of drinks listed, %1 the search words; <byte value="xd"/> are line breaks.</extracomment>
        <translation>
            <numerusform>%Ln Getränk in der Datenbank ausgewählt<byte value="xd"/><byte value="xd"/>Auswahl:<byte value="xd"/>%1</numerusform>
            <numerusform>%Ln Getränke in der Datenbank ausgewählt<byte value="xd"/><byte value="xd"/>Auswahl:<byte value="xd"/>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>The drink database %1 could not be opened, neither in the current folder nor in %2.

%3</source>
        <translation>Die Getränkedatenbank %1 ließ sich weder im aktuellen Ordner noch in %2 öffnen.

%3</translation>
    </message>
    <message>
        <source>The tried mark and rating of &quot;%1&quot; could not be stored:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Exit anyway and lose them?</source>
        <translation>Die Probiert-Markierung und die Bewertung von „%1“ konnten nicht gespeichert werden:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Trotzdem beenden und sie verwerfen?</translation>
    </message>
</context>
<context>
    <name>shell::view_drink</name>
    <message>
        <source>Drink Name</source>
        <translation>Getränkename</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
</context>
</TS>
