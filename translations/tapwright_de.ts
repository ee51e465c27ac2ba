<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBoxForm</name>
    <message>
        <source>About the Lantern Row Drinking Team...</source>
        <translation>Über das Lantern Row Drinking Team...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The LRDT Lineup:</source>
        <translation>Das LRDT-Team:</translation>
    </message>
    <message>
        <source>About the Lantern Row Drinking Team</source>
        <translation>Über das Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>The LRDT Lineup</source>
        <translation>Das LRDT-Team</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team</source>
        <translation>Das Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team has been in training since long before anyone thought to write the recipes down. Under the watchful eye of its coach, the team has mixed, shaken, stirred and, most importantly, tasted a great many of the drinks in this guide, and a few of its comments found their way into the database, lightly cleaned up for polite company. Where a drink earned a cheer, you will hear about it; where it earned a groan, you will hear about that too. The team accepts no responsibility for your hangover, your dancing, your singing, the phone calls you make after midnight, or anything you tell your boss on Monday morning. If you can read this paragraph twice without squinting, you&apos;re probably fine. Probably.</source>
        <translation>Das Lantern Row Drinking Team trainiert schon, seit lange bevor irgendjemand daran dachte, die Rezepte aufzuschreiben. Unter dem wachsamen Auge seines Trainers hat das Team eine Menge der Getränke in diesem Führer gemixt, geschüttelt, gerührt und vor allem probiert, und einige seiner Kommentare haben, für feine Gesellschaft leicht geglättet, ihren Weg in die Datenbank gefunden. Wo ein Getränk Jubel verdient hat, hören Sie davon; wo es ein Stöhnen verdient hat, auch. Das Team übernimmt keine Verantwortung für Ihren Kater, Ihr Tanzen, Ihr Singen, Ihre Anrufe nach Mitternacht oder alles, was Sie Ihrem Chef am Montagmorgen erzählen. Wenn Sie diesen Absatz zweimal lesen können, ohne zu blinzeln, geht es Ihnen wahrscheinlich gut. Wahrscheinlich.</translation>
    </message>
</context>
<context>
    <name>BarFile</name>
    <message>
        <source>it is not a bar file</source>
        <translation>es ist keine Bar-Datei</translation>
    </message>
    <message>
        <source>it holds no list of bottles on hand</source>
        <translation>sie enthält keine Liste vorhandener Flaschen</translation>
    </message>
    <message>
        <source>its list of bottles holds something other than names</source>
        <translation>ihre Flaschenliste enthält etwas anderes als Namen</translation>
    </message>
</context>
<context>
    <name>EditDrinkForm</name>
    <message>
        <source>Edit Drink Information - Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Getränk bearbeiten - Tapwright Tobis Getränkeführer</translation>
    </message>
    <message>
        <source>Drink Name</source>
        <translation>Getränkename</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Alt+D in an ingredient row</source>
        <translation>Alt+D in einer Zutatenzeile</translation>
    </message>
    <message>
        <source>Tapwright Tobi Says...</source>
        <translation>Tapwright Tobi meint...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Drink</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Drink name</source>
        <translation>Getränkename</translation>
    </message>
    <message>
        <source>Ingredient lines</source>
        <translation>Zutatenzeilen</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Quantity, row %1</source>
        <translation>Menge, Zeile %1</translation>
    </message>
    <message>
        <source>Unit, row %1</source>
        <translation>Einheit, Zeile %1</translation>
    </message>
    <message>
        <source>Ingredient, row %1</source>
        <translation>Zutat, Zeile %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, which was left as it is</source>
        <translation>sie ist ein Ordner, der unverändert blieb</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, which was left as it is</source>
        <translation>sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket, das unverändert blieb</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far longer than such a file can be</source>
        <translation>sie ist %L1 Byte groß, weit größer, als eine solche Datei sein kann</translation>
    </message>
    <message>
        <source>the disk took less than was written; the earlier file was left as it was</source>
        <translation>der Datenträger hat weniger aufgenommen als geschrieben wurde; die bisherige Datei blieb unverändert</translation>
    </message>
    <message>
        <source>the disk is full; the earlier file was left as it was</source>
        <translation>der Datenträger ist voll; die bisherige Datei blieb unverändert</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write; the earlier file was left as it was</source>
        <translation>die Datei wäre größer, als dieses System einem Programm zu schreiben erlaubt; die bisherige Datei blieb unverändert</translation>
    </message>
    <message>
        <source>the writing was cancelled</source>
        <translation>das Schreiben wurde abgebrochen</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>Your bar starts anew, and it cannot be saved until that is moved out of the way.</source>
        <translation>Ihre Bar-Datei %1 konnte nicht gelesen werden: %2.<byte value="xd"/><byte value="xd"/>Ihre Bar beginnt neu und kann erst gespeichert werden, wenn diese Datei aus dem Weg geräumt ist.</translation>
    </message>
</context>
<context>
    <name>ImportDrinksForm</name>
    <message>
        <source>Recipes found:</source>
        <translation>Gefundene Rezepte:</translation>
    </message>
    <message>
        <source>Recipes found</source>
        <translation>Gefundene Rezepte</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle wählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Keine wählen</translation>
    </message>
    <message>
        <source>Lines as they will be stored:</source>
        <translation>Zeilen, wie sie gespeichert werden:</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <source>From the recipe</source>
        <translation>Im Rezept</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Lines as they will be stored</source>
        <translation>Zeilen, wie sie gespeichert werden</translation>
    </message>
    <message>
        <source>Stored with them:</source>
        <translation>Außerdem gespeichert:</translation>
    </message>
    <message>
        <source>Stored with them</source>
        <translation>Außerdem gespeichert</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Drinks - Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Getränke importieren - Tapwright Tobis Getränkeführer</translation>
    </message>
</context>
<context>
    <name>IngredientKnowledge</name>
    <message>
        <source>line %1: an entry needs a name</source>
        <translation>Zeile %1: ein Eintrag braucht einen Namen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>no group is named %1</source>
        <translation>keine Gruppe heißt %1</translation>
    </message>
    <message>
        <source>a spelling needs an entry above it</source>
        <translation>eine Schreibweise braucht einen Eintrag darüber</translation>
    </message>
    <message>
        <source>%1 already names %2</source>
        <translation>%1 benennt schon %2</translation>
    </message>
    <message>
        <source>a mix needs its parts after a colon</source>
        <translation>eine Mischung braucht ihre Teile nach einem Doppelpunkt</translation>
    </message>
    <message>
        <source>%1 is not a statement of this file</source>
        <translation>%1 ist keine Anweisung dieser Datei</translation>
    </message>
    <message>
        <source>no entry is named %1</source>
        <translation>kein Eintrag heißt %1</translation>
    </message>
</context>
<context>
    <name>MyBarForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Bar</source>
        <translation>Tapwright Tobis Bar</translation>
    </message>
    <message numerus="yes">
        <source>You can &amp;make (%n)</source>
        <translation>
            <numerusform>Sie können &amp;mixen (%n)</numerusform>
            <numerusform>Sie können &amp;mixen (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;One bottle short (%n)</source>
        <translation>
            <numerusform>Eine Flasche f&amp;ehlt (%n)</numerusform>
            <numerusform>Eine Flasche f&amp;ehlt (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Two bottles short (%n)</source>
        <translation>
            <numerusform>Zwei Flaschen fe&amp;hlen (%n)</numerusform>
            <numerusform>Zwei Flaschen fe&amp;hlen (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Buy next</source>
        <translation>&amp;Als Nächstes kaufen</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Spirituosen</translation>
    </message>
    <message>
        <source>Liqueurs</source>
        <translation>Liköre</translation>
    </message>
    <message>
        <source>Wines, vermouths and aperitifs</source>
        <translation>Weine, Wermut und Aperitifs</translation>
    </message>
    <message>
        <source>Bitters</source>
        <translation>Bitter</translation>
    </message>
    <message>
        <source>Juices</source>
        <translation>Säfte</translation>
    </message>
    <message>
        <source>Syrups and sweeteners</source>
        <translation>Sirupe und Süßungsmittel</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Filler</translation>
    </message>
    <message>
        <source>Dairy and eggs</source>
        <translation>Milchprodukte und Eier</translation>
    </message>
    <message>
        <source>Fruit, herbs and garnishes</source>
        <translation>Obst, Kräuter und Garnituren</translation>
    </message>
    <message>
        <source>Pantry</source>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Clear Find</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>&amp;Ingredients</source>
        <translation>&amp;Zutaten</translation>
    </message>
    <message>
        <source>Co&amp;py Buy Next</source>
        <translation>Einkaufsliste &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>PrintMessages</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>Die Seite konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%2 is the printing service&apos;s own reason, as it gave it.</extracomment>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the page was cut off on its way</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: Die Seite ist unterwegs abgebrochen</translation>
    </message>
    <message>
        <source>The printer %1 did not tell what became of the job: %2</source>
        <translation>Der Drucker %1 hat nicht mitgeteilt, was aus dem Auftrag wurde: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job: %2</source>
        <extracomment>%2 is what the printer said, such as &quot;Filter failed&quot;.</extracomment>
        <translation>Der Drucker %1 hat den Auftrag nicht gedruckt: %2</translation>
    </message>
    <message>
        <source>The printer %1 stopped the job.</source>
        <translation>Der Drucker %1 hat den Auftrag angehalten.</translation>
    </message>
    <message>
        <source>The printer %1 stopped the job: %2</source>
        <translation>Der Drucker %1 hat den Auftrag angehalten: %2</translation>
    </message>
    <message>
        <source>The printer %1 holds the job until it is released.</source>
        <translation>Der Drucker %1 hält den Auftrag zurück, bis er freigegeben wird.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped; the job waits in its queue until the printer is started again.</source>
        <translation>Der Drucker %1 ist angehalten; der Auftrag wartet in der Warteschlange, bis der Drucker wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped (%2); the job waits in its queue until the printer is started again.</source>
        <extracomment>%2 is why the printer is stopped, as the printer said it.</extracomment>
        <translation>Der Drucker %1 ist angehalten (%2); der Auftrag wartet in der Warteschlange, bis der Drucker wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The printing library of this computer (libcups.so.2) is missing, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Die Druckbibliothek dieses Computers (libcups.so.2) fehlt, daher kann nichts gedruckt werden.<byte value="xd"/><byte value="xd"/>Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The printing service (CUPS) does not answer on this computer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Der Druckdienst (CUPS) antwortet auf diesem Computer nicht, daher kann nichts gedruckt werden.<byte value="xd"/><byte value="xd"/>Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>No printer is chosen as the default printer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Es ist kein Drucker als Standarddrucker gewählt, daher kann nichts gedruckt werden.<byte value="xd"/><byte value="xd"/>Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann nichts gedruckt werden.<byte value="xd"/><byte value="xd"/>Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in brackets stays as it is.</extracomment>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The page was not printed.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Seite wurde nicht gedruckt.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The page could not be shown.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Seite kann nicht angezeigt werden.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>RecipePrinter</name>
    <message>
        <source>Find more drinks at %1 and write to us at %2</source>
        <extracomment>The printed page&apos;s footer: %1 is the web site, %2 the mail address.</extracomment>
        <translation>Weitere Getränke unter %1, Post an %2</translation>
    </message>
    <message>
        <source>This drink from the annals of Tapwright Tobi</source>
        <translation>Dieses Getränk stammt aus den Annalen von Tapwright Tobi</translation>
    </message>
    <message>
        <source>-- Don&apos;t Drink and Drive --</source>
        <translation>-- Wer trinkt, fährt nicht --</translation>
    </message>
    <message>
        <source>makes %1 servings</source>
        <extracomment>Under the drink&apos;s name; %1 is the number of servings, always more than one.</extracomment>
        <translation>ergibt %1 Portionen</translation>
    </message>
</context>
<context>
    <name>RecipeReader</name>
    <message>
        <source>%1 (at byte %2)</source>
        <extracomment>%1 is the JSON parser&apos;s own words, %2 where in the text it stopped.</extracomment>
        <translation>%1 (bei Byte %L2)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>SelectScreenForm</name>
    <message>
        <source>Tapwright Tobi&apos;s List O&apos; Drinks</source>
        <translation>Tapwright Tobis Getränkeliste</translation>
    </message>
    <message>
        <source>     Searching Database...      Please Wait</source>
        <translation>     Datenbank wird durchsucht...      Bitte warten</translation>
    </message>
    <message>
        <source> Search Database for: </source>
        <translation> Datenbank durchsuchen nach: </translation>
    </message>
    <message>
        <source>Ingredients on Hand</source>
        <translation>Vorhandene Zutaten</translation>
    </message>
    <message>
        <source>Drink Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Select Drink</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search for...</source>
        <translation>Suchen nach...</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>Searching Database</source>
        <translation>Datenbank wird durchsucht</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Tapwright Tobis Getränkeführer</translation>
    </message>
</context>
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
    <message>
        <source>The drink database %1 was not opened: Qt&apos;s SQLite driver runs on an SQLite library other than this program&apos;s, and the program cannot work on the file safely through it. Install Qt&apos;s SQLite driver from the same system as the program.</source>
        <translation>Die Getränkedatenbank %1 wurde nicht geöffnet: Der SQLite-Treiber von Qt verwendet eine andere SQLite-Bibliothek als dieses Programm, und das Programm kann über ihn nicht sicher mit der Datei arbeiten. Installieren Sie den SQLite-Treiber von Qt aus demselben System wie das Programm.</translation>
    </message>
    <message>
        <source>Nothing was added: the last drink is numbered %1, and drink numbers end at %2, which leaves too few numbers for what was to be added.</source>
        <translation>Nichts wurde hinzugefügt: Das letzte Getränk hat die Nummer %1, und die Getränkenummern enden bei %2; damit bleiben zu wenige Nummern für das, was hinzugefügt werden sollte.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish this.</source>
        <translation>Der Speicher reichte nicht aus, um dies abzuschließen.</translation>
    </message>
    <message>
        <source>This could not be finished: %1</source>
        <translation>Dies konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>This could not be finished because of a failure of an unknown kind.</source>
        <translation>Dies konnte wegen eines Fehlers unbekannter Art nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>TobisThanksForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Thanks...</source>
        <translation>Tapwright Tobis Dank...</translation>
    </message>
    <message>
        <source>Tapwright Tobi wishes to thank:</source>
        <translation>Tapwright Tobi dankt:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The LRDT</source>
        <translation>Das LRDT</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team, for years of tireless research, countless taste tests, the honest comments that ended up in this guide, and for always making sure that somebody in the group could still find the car keys and hand them over to the driver.</source>
        <translation>Dem Lantern Row Drinking Team, für jahrelange unermüdliche Forschung, unzählige Verkostungen, die ehrlichen Kommentare, die in diesem Führer gelandet sind, und dafür, dass immer jemand in der Gruppe noch die Autoschlüssel finden und dem Fahrer geben konnte.</translation>
    </message>
    <message>
        <source>Colleges</source>
        <translation>Colleges</translation>
    </message>
    <message>
        <source>Every college that ever let Tobi through its doors, for four (or was it six?) wonderful years of higher learning, late nights, cheap pitchers and an education that never once showed up on a transcript.</source>
        <translation>Jedem College, das Tobi je durch seine Türen ließ, für vier (oder waren es sechs?) wunderbare Jahre höherer Bildung, langer Nächte, billiger Krüge und einer Bildung, die nie in einem Zeugnis auftauchte.</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>All the bars, pubs, taverns and local dives where the recipes in this guide were first tasted, argued over and perfected: the ones with sticky floors and the ones with tablecloths, the ones with a jukebox stuck on one song and the ones with a band that knew only three. Thank you to every bartender who took the time to explain what went into a drink, who wrote a recipe on the back of a coaster, who poured a little extra when the night was going badly, and who knew exactly when to call a cab instead of pouring one more round. This guide would be a short pamphlet without you. Cheers, all of you!</source>
        <translation>Allen Bars, Kneipen, Wirtshäusern und Spelunken, in denen die Rezepte dieses Führers zuerst probiert, diskutiert und vervollkommnet wurden: denen mit klebrigen Böden und denen mit Tischdecken, denen mit einer Jukebox, die bei einem Lied hängt, und denen mit einer Band, die nur drei kannte. Danke an jeden Barkeeper, der sich die Zeit nahm zu erklären, was in ein Getränk gehört, der ein Rezept auf einen Bierdeckel schrieb, der ein wenig mehr einschenkte, wenn der Abend schlecht lief, und der genau wusste, wann er ein Taxi rufen statt noch eine Runde einschenken sollte. Ohne euch wäre dieser Führer ein dünnes Heftchen. Prost, euch allen!</translation>
    </message>
    <message>
        <source>Corkscrew Liquors</source>
        <translation>Corkscrew Liquors</translation>
    </message>
    <message>
        <source>The good folks at Corkscrew Liquors, who never once laughed when Tobi asked for a bottle of something nobody had ever heard of, and who always knew where to find it.</source>
        <translation>Den netten Leuten von Corkscrew Liquors, die nie gelacht haben, wenn Tobi nach einer Flasche fragte, von der noch nie jemand gehört hatte, und die immer wussten, wo sie zu finden war.</translation>
    </message>
    <message>
        <source>Half Moon Spirits</source>
        <translation>Half Moon Spirits</translation>
    </message>
    <message>
        <source>Everyone at Half Moon Spirits, for the free samples, the honest advice, and the patience to answer the very same question about vermouth every single week.</source>
        <translation>Allen bei Half Moon Spirits, für die Gratisproben, die ehrlichen Ratschläge und die Geduld, jede Woche dieselbe Frage zum Wermut zu beantworten.</translation>
    </message>
    <message>
        <source>The Mixers List</source>
        <translation>The Mixers List</translation>
    </message>
    <message>
        <source>The members of The Mixers List, who traded recipes over the wires at all hours of the night and proved that a good drink can be shared with people you have never met.</source>
        <translation>Den Mitgliedern von The Mixers List, die zu jeder Nachtzeit Rezepte über die Leitung getauscht und bewiesen haben, dass man einen guten Drink auch mit Menschen teilen kann, die man nie getroffen hat.</translation>
    </message>
    <message>
        <source>The Roads</source>
        <translation>Die Straßen</translation>
    </message>
    <message>
        <source>The roads that brought everyone home safely, and every designated driver who ever drove them, sober and smiling, while the rest of us sang badly in the back seat. You are the real heroes.</source>
        <translation>Den Straßen, die alle sicher nach Hause gebracht haben, und jedem Fahrer, der sie je nüchtern und lächelnd gefahren ist, während wir anderen hinten schief gesungen haben. Ihr seid die wahren Helden.</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Mom and Dad, for everything. Love you two!</source>
        <translation>Mama und Papa, für alles. Hab euch lieb!</translation>
    </message>
    <message>
        <source>Larchmont Software</source>
        <translation>Larchmont Software</translation>
    </message>
    <message>
        <source>Larchmont Software, for the tools that turned a shoebox full of bar napkins into a real program.</source>
        <translation>Larchmont Software, für die Werkzeuge, die aus einem Schuhkarton voller Barservietten ein richtiges Programm gemacht haben.</translation>
    </message>
    <message>
        <source>and More...</source>
        <translation>und mehr...</translation>
    </message>
    <message>
        <source>Everyone else who ever shared a recipe, suggested a garnish, tested a drink that should never have been mixed, or simply raised a glass with Tobi. There are far too many of you to name, but you know who you are, and Tobi thanks you all.</source>
        <translation>Allen anderen, die je ein Rezept geteilt, eine Garnitur vorgeschlagen, ein Getränk probiert haben, das nie hätte gemixt werden dürfen, oder einfach mit Tobi das Glas erhoben haben. Ihr seid viel zu viele, um euch alle zu nennen, aber ihr wisst, wer ihr seid, und Tobi dankt euch allen.</translation>
    </message>
</context>
<context>
    <name>ViewDrinkForm</name>
    <message>
        <source>To rate a drink, check the &apos;Tried Yet?&apos; box.</source>
        <translation>Um ein Getränk zu bewerten, kreuzen Sie „Probiert?“ an.</translation>
    </message>
    <message>
        <source>I Rate it a...</source>
        <translation>Meine Note</translation>
    </message>
    <message>
        <source>Tried Yet?</source>
        <translation>Probiert?</translation>
    </message>
    <message>
        <source>Drink Name</source>
        <translation>Getränkename</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source># Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <source>Edit Drink</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Tschüss</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Print Drink</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Tapwright Tobi Says...</source>
        <translation>Tapwright Tobi meint...</translation>
    </message>
    <message>
        <source>Number of servings</source>
        <translation>Anzahl der Portionen</translation>
    </message>
    <message>
        <source>Fewer servings</source>
        <translation>Weniger Portionen</translation>
    </message>
    <message>
        <source>More servings</source>
        <translation>Mehr Portionen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Drink</source>
        <translation>Getränk &amp;drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Import Drinks...</source>
        <translation>Getränke &amp;importieren...</translation>
    </message>
    <message>
        <source>Expor&amp;t Drinks...</source>
        <translation>Getränke e&amp;xportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add New Drink</source>
        <translation>Neues Getränk</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <extracomment>The unit system of cups, ounces and pounds, beside the metric one.</extracomment>
        <translation>&amp;Angloamerikanisch</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metrisch</translation>
    </message>
    <message>
        <source>Re&amp;call</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>The Well &amp;Stocked Bar</source>
        <translation>Die gut sortierte B&amp;ar</translation>
    </message>
    <message>
        <source>Dorm</source>
        <extracomment>The smallest of three bar sizes: a student&apos;s room.</extracomment>
        <translation>Studentenbude</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Wohnung</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <extracomment>The largest bar, for an enthusiast.</extracomment>
        <translation>Fanatiker</translation>
    </message>
    <message>
        <source>&amp;Measures &amp;&amp; Conversions</source>
        <translation>&amp;Maße &amp;&amp; Umrechnungen</translation>
    </message>
    <message>
        <source>&amp;When to Say When...</source>
        <translation>&amp;Wann ist genug?...</translation>
    </message>
    <message>
        <source>My &amp;Bar...</source>
        <translation>Meine Ba&amp;r...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <translation>Hilfe suchen zu...</translation>
    </message>
    <message>
        <source>The &amp;Legal Stuff</source>
        <translation>Das &amp;Rechtliche</translation>
    </message>
    <message>
        <source>About &amp;Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Über &amp;Tapwright Tobis Getränkeführer</translation>
    </message>
    <message>
        <source>&amp;About the Lantern Row Drinking Team</source>
        <translation>Ü&amp;ber das Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>Tobi&apos;s &amp;Thanks</source>
        <translation>Tobis &amp;Dank</translation>
    </message>
    <message>
        <source>&amp;How to Reach Us</source>
        <translation>So &amp;erreichen Sie uns</translation>
    </message>
</context>
<context>
    <name>WhenChartForm</name>
    <message>
        <source>When to Say When.... The Chart</source>
        <translation>Wann ist genug?... Die Tabelle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>BAC%</source>
        <translation>BAK%</translation>
    </message>
    <message>
        <source>Body Weight in Pounds</source>
        <translation>Körpergewicht in Pfund</translation>
    </message>
    <message>
        <source>This chart is only a guide. An empty stomach, fatigue, medication and other physical and emotional conditions can all make your actual blood alcohol concentration higher than the chart shows.</source>
        <translation>Diese Tabelle ist nur ein Anhaltspunkt. Leerer Magen, Müdigkeit, Medikamente und andere Umstände können Ihren tatsächlichen Blutalkohol über den Tabellenwert heben.</translation>
    </message>
    <message>
        <source>One drink is one shot of 80 proof liquor, 12 oz beer, or 4 oz wine.  Subtract .01% for each hour after drinking.</source>
        <translation>Ein Getränk ist ein Shot 40-prozentiger Spirituose, 12 oz Bier oder 4 oz Wein.  Pro Stunde nach dem Trinken ,01 % abziehen.</translation>
    </message>
    <message>
        <source>Figures from the Greyhaven Regional Transport Authority and Parents for Sober Roads. These numbers are for one state; laws vary from state to state.</source>
        <translation>Zahlen der Greyhaven Regional Transport Authority und von Parents for Sober Roads. Diese Werte gelten für einen Bundesstaat; die Gesetze unterscheiden sich von Staat zu Staat.</translation>
    </message>
    <message>
        <source>Lower Risk to Drive</source>
        <translation>Geringeres Risiko beim Fahren</translation>
    </message>
    <message>
        <source>Legally Impaired DO NOT DRIVE</source>
        <translation>Beeinträchtigt NICHT FAHREN</translation>
    </message>
    <message>
        <source> Legally Intoxicated DO NOT DRIVE</source>
        <translation> Fahruntüchtig NICHT FAHREN</translation>
    </message>
    <message>
        <source>#drinksinonehour</source>
        <extracomment>The chart&apos;s side, read downwards one letter a line: &quot;#&quot; and &quot;drinks&quot; (7 letters) in one column, &quot;in&quot; (2), &quot;one&quot; (3) and &quot;hour&quot; (4) in the next, 16 letters in all. Keep the 16, with blanks where a word is shorter.</extracomment>
        <translation>#gläser  proStd.</translation>
    </message>
</context>
<context>
    <name>WhenToSayForm</name>
    <message>
        <source>When to Say When</source>
        <translation>Wann ist genug?</translation>
    </message>
    <message>
        <source>BAC%</source>
        <translation>BAK%</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Okay, time for Tapwright Tobi to get serious for a minute. Partying with your friends and trying new drinks is lots of fun, but irresponsible and excessive drinking is just plain stupid. Take a good look at the BAC% chart before you start pouring: you can be legally drunk long before you feel it. Think before you act, know your limits, look out for your friends, and whatever else you do tonight, never, ever drink and drive.</source>
        <translation>Okay, Zeit für Tapwright Tobi, kurz ernst zu werden. Mit Freunden feiern und neue Getränke probieren macht viel Spaß, aber verantwortungsloses und maßloses Trinken ist einfach dumm. Schauen Sie sich die BAK%-Tabelle gut an, bevor Sie einschenken: Sie können rechtlich betrunken sein, lange bevor Sie es merken. Denken Sie nach, bevor Sie handeln, kennen Sie Ihre Grenzen, passen Sie auf Ihre Freunde auf, und was auch immer Sie heute Abend tun: Fahren Sie niemals, wirklich niemals betrunken Auto.</translation>
    </message>
</context>
<context>
    <name>bar::EntryList</name>
    <message>
        <source>%1 (counts as %2)</source>
        <translation>%1 (zählt als %2)</translation>
    </message>
</context>
<context>
    <name>bar::MyBar</name>
    <message>
        <source>%1 (without %2)</source>
        <translation>%1 (ohne %2)</translation>
    </message>
    <message>
        <source>%1 (needs %2)</source>
        <translation>%1 (braucht %2)</translation>
    </message>
    <message>
        <source>%1 (needs %2 and %3)</source>
        <translation>%1 (braucht %2 und %3)</translation>
    </message>
    <message>
        <source>%1 (+%2)</source>
        <translation>%1 (+%2)</translation>
    </message>
    <message>
        <source>What the program knows of ingredients, %1, could not be read: %2.<byte value="xd"/><byte value="xd"/>Every ingredient is an entry of its own.</source>
        <translation>Das Zutatenwissen des Programms, %1, konnte nicht gelesen werden: %2.<byte value="xd"/><byte value="xd"/>Jede Zutat ist ein eigener Eintrag.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>Your bar knowledge %1 is read without what it does not say clearly:<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Ihr Bar-Wissen %1 wird ohne das gelesen, was es nicht klar sagt:<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The drinks could not be read for your bar: %1</source>
        <translation>Die Drinks konnten für Ihre Bar nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>It could not be moved aside, so it will be replaced when you tick a bottle.<byte value="xd"/><byte value="xd"/>Your bar starts anew.</source>
        <translation>Ihre Bar-Datei %1 konnte nicht gelesen werden: %2.<byte value="xd"/><byte value="xd"/>Sie konnte nicht beiseitegelegt werden und wird ersetzt, sobald Sie eine Flasche abhaken.<byte value="xd"/><byte value="xd"/>Ihre Bar beginnt neu.</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>It has been kept as %3.<byte value="xd"/><byte value="xd"/>Your bar starts anew.</source>
        <translation>Ihre Bar-Datei %1 konnte nicht gelesen werden: %2.<byte value="xd"/><byte value="xd"/>Sie wurde als %3 aufbewahrt.<byte value="xd"/><byte value="xd"/>Ihre Bar beginnt neu.</translation>
    </message>
    <message>
        <source>Your bar knowledge could not be saved in %1: %2</source>
        <translation>Ihr Bar-Wissen konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&amp;Counts as...</source>
        <translation>&amp;Zählt als ...</translation>
    </message>
    <message>
        <source>No longer counts as %1</source>
        <translation>Zählt nicht mehr als %1</translation>
    </message>
    <message>
        <source>Counts as</source>
        <translation>Zählt als</translation>
    </message>
    <message>
        <source>%1 counts as:</source>
        <translation>%1 zählt als:</translation>
    </message>
    <message>
        <source>Your bar could not be saved in %1: %2</source>
        <translation>Ihre Bar konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>editor::Edit_Drink</name>
    <message>
        <source>Quantity, line %1</source>
        <translation>Menge, Zeile %1</translation>
    </message>
    <message>
        <source>Unit, line %1</source>
        <translation>Einheit, Zeile %1</translation>
    </message>
    <message>
        <source>Ingredient, line %1</source>
        <translation>Zutat, Zeile %1</translation>
    </message>
    <message>
        <source>Quantity, after the last line</source>
        <translation>Menge, nach der letzten Zeile</translation>
    </message>
    <message>
        <source>Unit, after the last line</source>
        <translation>Einheit, nach der letzten Zeile</translation>
    </message>
    <message>
        <source>Ingredient, after the last line</source>
        <translation>Zutat, nach der letzten Zeile</translation>
    </message>
    <message>
        <source>Delete this Ingredient?</source>
        <translation>Diese Zutat löschen?</translation>
    </message>
    <message>
        <source>Edit Drink</source>
        <translation>Getränk bearbeiten</translation>
    </message>
    <message>
        <source>Discard Changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Please enter a correct unit!%1</source>
        <extracomment>%1 is the list of the units there are, one pair to a line.</extracomment>
        <translation>Bitte geben Sie eine gültige Einheit ein!%1</translation>
    </message>
</context>
<context>
    <name>exchange::ExportDrinks</name>
    <message>
        <source>Export Drinks</source>
        <translation>Getränke exportieren</translation>
    </message>
    <message>
        <source>The &amp;shown drink</source>
        <translation>Das &amp;gezeigte Getränk</translation>
    </message>
    <message>
        <source>&amp;All drinks</source>
        <translation>&amp;Alle Getränke</translation>
    </message>
    <message>
        <source>&amp;JSON-LD recipes (schema.org)</source>
        <translation>&amp;JSON-LD-Rezepte (schema.org)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Reiner &amp;Text</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>JSON-LD files (*.jsonld *.json)</source>
        <translation>JSON-LD-Dateien (*.jsonld *.json)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Exporting drinks...</source>
        <translation>Getränke werden exportiert...</translation>
    </message>
    <message>
        <source>The drinks were not exported.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Getränke wurden nicht exportiert.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>exchange::ImportDrinks</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>already in your guide as drink %1</source>
        <translation>schon in Ihrem Führer als Getränk %1</translation>
    </message>
    <message>
        <source>the same as recipe %1 above</source>
        <translation>dasselbe wie Rezept %1 oben</translation>
    </message>
    <message>
        <source>cut to %1; whole in comments</source>
        <translation>auf %1 gekürzt; ganz im Kommentar</translation>
    </message>
    <message>
        <source>amount unsure</source>
        <translation>Menge unsicher</translation>
    </message>
    <message>
        <source>category, not listed</source>
        <translation>Kategorie, nicht aufgelistet</translation>
    </message>
    <message>
        <source>JSON-LD block %1: %2</source>
        <translation>JSON-LD-Block %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is %2 MB. Files of at most %3 MB can be imported.</source>
        <translation>Die Datei %1 ist %L2 MB groß. Importiert werden können Dateien bis %L3 MB.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The text is not UTF-8, so it cannot be read.</source>
        <translation>Der Text ist nicht in UTF-8 und kann daher nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The text is not valid JSON: %1</source>
        <translation>Der Text ist kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>The JSON is nested too deeply to be read.</source>
        <translation>Das JSON ist zu tief verschachtelt, um gelesen zu werden.</translation>
    </message>
    <message>
        <source>The page %1 holds no recipe data: it has neither a &lt;script type=&quot;application/ld+json&quot;&gt; block nor schema.org microdata.</source>
        <translation>Die Seite %1 enthält keine Rezeptdaten: Sie hat weder einen &lt;script type=&quot;application/ld+json&quot;&gt;-Block noch schema.org-Mikrodaten.</translation>
    </message>
    <message>
        <source>The file %1 holds no schema.org Recipe.</source>
        <translation>Die Datei %1 enthält kein schema.org-Rezept (Recipe).</translation>
    </message>
    <message>
        <source>Recipe %1 of the file was left out: its &quot;%2&quot; is not of the kind a recipe has there.</source>
        <translation>Rezept %1 der Datei wurde ausgelassen: Sein &quot;%2&quot; ist nicht von der Art, die ein Rezept dort hat.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; (recipe %2 of the file) was left out: its &quot;%3&quot; is not of the kind a recipe has there.</source>
        <translation>Das Rezept &quot;%1&quot; (Rezept %2 der Datei) wurde ausgelassen: Sein &quot;%3&quot; ist nicht von der Art, die ein Rezept dort hat.</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Für %1 Personen</translation>
    </message>
    <message>
        <source>As the recipe gives it:</source>
        <translation>So steht es im Rezept:</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>The name was cut to %1 characters; the whole name is kept in the comments.</source>
        <translation>Der Name wurde auf %1 Zeichen gekürzt; der ganze Name steht im Kommentar.</translation>
    </message>
    <message>
        <source>Already in your guide as drink %1.</source>
        <translation>Schon in Ihrem Führer als Getränk %1.</translation>
    </message>
    <message>
        <source>The same as recipe %1 of this file, which is imported once.</source>
        <translation>Dasselbe wie Rezept %1 dieser Datei, das nur einmal importiert wird.</translation>
    </message>
    <message>
        <source>Amounts: for %1 servings, stored per serving.</source>
        <translation>Mengen: für %1 Portionen, gespeichert je Portion.</translation>
    </message>
    <message>
        <source>Amounts: as the recipe gives them; its yield &quot;%1&quot; is not a number of servings.</source>
        <translation>Mengen: wie im Rezept; seine Ausbeute &quot;%1&quot; ist keine Zahl von Portionen.</translation>
    </message>
    <message>
        <source>Line %1 was cut to %2 characters; the whole line is kept in the comments.</source>
        <translation>Zeile %1 wurde auf %2 Zeichen gekürzt; die ganze Zeile steht im Kommentar.</translation>
    </message>
    <message>
        <source>Amounts marked unsure may be read wrongly: the page does not say whether &quot;,&quot; or &quot;.&quot; marks its decimals.</source>
        <translation>Als unsicher markierte Mengen sind womöglich falsch gelesen: Die Seite sagt nicht, ob &quot;,&quot; oder &quot;.&quot; ihre Dezimalstellen trennt.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 did not fit (a drink holds %3); they are kept in the comments.</source>
        <translation>Die Zeilen %1 bis %2 passten nicht mehr (ein Getränk fasst %3); sie stehen im Kommentar.</translation>
    </message>
    <message>
        <source>Categories: %1</source>
        <translation>Kategorien: %1</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Zubereitung:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Ticked: %1 of %2</source>
        <translation>Ausgewählt: %L1 von %L2</translation>
    </message>
    <message>
        <source>Importing drinks...</source>
        <translation>Getränke werden importiert...</translation>
    </message>
    <message>
        <source>Import Drinks</source>
        <translation>Getränke importieren</translation>
    </message>
    <message>
        <source>Recipes (*.html *.htm *.json *.jsonld);;All files (*)</source>
        <translation>Rezepte (*.html *.htm *.json *.jsonld);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Rezepte werden gelesen...</translation>
    </message>
    <message>
        <source>Part of %1 could not be read; the recipes that could are offered.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Ein Teil von %1 konnte nicht gelesen werden; die lesbaren Rezepte werden angeboten.<byte value="xd"/><byte value="xd"/>%2</translation>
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
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Pages as saved in a PDF file</source>
        <translation>Seiten wie in einer PDF-Datei gespeichert</translation>
    </message>
    <message>
        <source>Pages as printed on %1</source>
        <translation>Seiten wie auf %1 gedruckt</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>Seite einpassen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>reference</name>
    <message>
        <source> Coach: Walt Hadley (The Whistle)</source>
        <translation> Trainer: Walt Hadley (The Whistle)</translation>
    </message>
    <message>
        <source> Team Captain: Rita Salazar (Sparkplug)</source>
        <translation> Kapitänin: Rita Salazar (Sparkplug)</translation>
    </message>
    <message>
        <source> Team Captain: Gus Pemberton (Two-Fisted)</source>
        <translation> Kapitän: Gus Pemberton (Two-Fisted)</translation>
    </message>
    <message>
        <source> Center: Lou Tarrant (The Wall)</source>
        <translation> Mitte: Lou Tarrant (The Wall)</translation>
    </message>
    <message>
        <source> Left Wing: Nina Castell (Lefty)</source>
        <translation> Linksaußen: Nina Castell (Lefty)</translation>
    </message>
    <message>
        <source> Right Wing: Pete Varga (Righty)</source>
        <translation> Rechtsaußen: Pete Varga (Righty)</translation>
    </message>
    <message>
        <source> Anchorman: Hank Moberly (Steady Eddie)</source>
        <translation> Schlussmann: Hank Moberly (Steady Eddie)</translation>
    </message>
    <message>
        <source> Jugmaster: Al Ferreira (The Pitcher)</source>
        <translation> Krugmeister: Al Ferreira (The Pitcher)</translation>
    </message>
    <message>
        <source> Driver: Sam Kowal (Cruise Control)</source>
        <translation> Fahrer: Sam Kowal (Cruise Control)</translation>
    </message>
    <message>
        <source> The Tester: Mel Ostrander (Iron Gut)</source>
        <translation> Der Verkoster: Mel Ostrander (Iron Gut)</translation>
    </message>
    <message>
        <source>Beer, Creme de Cacao, Coffee, Kahlua, Grain Alcohol (if you&apos;re ready to rock), Lemon Juice, Lemonade Mix, Light Rum, Orange Juice, Peach Schnapps, Pineapple Juice, Rose&apos;s Lime Juice, Salt, Southern Comfort, Tequila, Triple Sec, Vodka</source>
        <translation>Bier, Crème de Cacao, Kaffee, Kahlua, Primasprit (wenn Sie es krachen lassen wollen), Zitronensaft, Limonadenpulver, weißer Rum, Orangensaft, Pfirsichlikör, Ananassaft, Rose&apos;s Lime Juice, Salz, Southern Comfort, Tequila, Triple Sec, Wodka</translation>
    </message>
    <message>
        <source>Amaretto, Apple Juice, Bailey&apos;s Irish Cream, Blue Curaco, Brandy, Chambord, Champagne, Cinnamon Schnapps, Cream of Coconut, Creme de Bananes, Creme de Menthe, Dry Vermouth, Gin, Grape Juice, Grapefruit Juice, Maraschino Liqueur, Midori, Sambuca, Tabasco Sauce, Tomato Juice, Tomato Juice, Whiskey, Wine</source>
        <translation>Amaretto, Apfelsaft, Bailey&apos;s Irish Cream, Blue Curaçao, Weinbrand, Chambord, Champagner, Zimtschnaps, Kokoscreme, Crème de Bananes, Crème de Menthe, trockener Wermut, Gin, Traubensaft, Grapefruitsaft, Maraschino, Midori, Sambuca, Tabasco, Tomatensaft, Tomatensaft, Whiskey, Wein</translation>
    </message>
    <message>
        <source>and..., Apple Brandy, Applejack, Apricot Brandy, Blackberry Brandy, Bourbon, Cachaca, Cherry Brandy, Cognac, Creme de Noyax, Dark Rum, Galliano, Grand Mariner, Mango Nectar, Peach Nectar, Scotch, Sweet Vermouth, Zima</source>
        <translation>und..., Apfelbrand, Applejack, Aprikosenlikör, Brombeerlikör, Bourbon, Cachaça, Cherry Brandy, Cognac, Crème de Noyaux, brauner Rum, Galliano, Grand Marnier, Mangonektar, Pfirsichnektar, Scotch, roter Wermut, Zima</translation>
    </message>
    <message>
        <source> and... </source>
        <translation> und... </translation>
    </message>
    <message>
        <source>The Dormitory Bar</source>
        <translation>Die Studentenbar</translation>
    </message>
    <message>
        <source>The Apartment Bar</source>
        <translation>Die Wohnungsbar</translation>
    </message>
    <message>
        <source>The Fanatic Bar</source>
        <translation>Die Bar für Fanatiker</translation>
    </message>
    <message>
        <source>Welcome to Tapwright Tobi&apos;s Drink Guide: real recipes for real people. No fancy bar tricks, no ingredients you need a passport to buy, and no directions that read like a chemistry exam. Every drink in here is written the way you would explain it to a friend across the counter: what goes in, how much of it, and what to do with it. Scale a recipe for a crowd, switch between ounces and millilitres, mark the drinks you have tried and rate them, and find something new to make with whatever is left in the cupboard. Tobi has only two rules. First, never waste a drink: if you made it, finish it, and if you cannot finish it, you made too many. Second, when you start losing the feeling in your face, your fingers or your sense of humour, stop drinking. That is not a suggestion, that is the law of Tobi. Pour carefully, laugh often, and remember that the best bartender in the room is the one who knows when to close the bar. Cheers!</source>
        <translation>Willkommen bei Tapwright Tobis Getränkeführer: echte Rezepte für echte Leute. Keine ausgefallenen Bartricks, keine Zutaten, für die man einen Reisepass braucht, und keine Anleitungen, die sich wie eine Chemieprüfung lesen. Jedes Getränk hier ist so beschrieben, wie Sie es einem Freund über die Theke erklären würden: was hineinkommt, wie viel davon und was damit zu tun ist. Rechnen Sie ein Rezept für eine ganze Runde hoch, wechseln Sie zwischen Unzen und Millilitern, markieren und bewerten Sie die Getränke, die Sie probiert haben, und finden Sie etwas Neues aus dem, was noch im Schrank steht. Tobi hat nur zwei Regeln. Erstens: Verschwende nie einen Drink. Wer ihn gemacht hat, trinkt ihn aus, und wer ihn nicht austrinken kann, hat zu viele gemacht. Zweitens: Wenn Sie anfangen, das Gefühl im Gesicht, in den Fingern oder für Humor zu verlieren, hören Sie auf zu trinken. Das ist kein Vorschlag, das ist Tobis Gesetz. Schenken Sie mit Bedacht ein, lachen Sie oft und denken Sie daran: Der beste Barkeeper im Raum ist der, der weiß, wann die Bar schließt. Prost!</translation>
    </message>
    <message>
        <source>Quillfen accepts no liability for the misuse of this program or for any damages arising from its use. This is entertainment software and should be viewed as such. Please use it, and everything you pour, responsibly.</source>
        <translation>Quillfen übernimmt keine Haftung für den Missbrauch dieses Programms oder für Schäden, die aus seiner Nutzung entstehen. Dies ist Unterhaltungssoftware und sollte auch so gesehen werden. Bitte gehen Sie mit ihr und mit allem, was Sie einschenken, verantwortungsvoll um.</translation>
    </message>
    <message>
        <source>1 Dash</source>
        <translation>1 Spritzer</translation>
    </message>
    <message>
        <source>= 1/32 oz</source>
        <translation>= 1/32 oz</translation>
    </message>
    <message>
        <source>1 Tsp</source>
        <translation>1 TL</translation>
    </message>
    <message>
        <source>= 1/8 oz</source>
        <translation>= 1/8 oz</translation>
    </message>
    <message>
        <source>1 Tbsp</source>
        <translation>1 EL</translation>
    </message>
    <message>
        <source>= 1/4 oz</source>
        <translation>= 1/4 oz</translation>
    </message>
    <message>
        <source>1 Wine Glass = 4 oz</source>
        <translation>1 Weinglas = 4 oz</translation>
    </message>
    <message>
        <source>1 cup</source>
        <translation>1 Cup</translation>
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
        <translation>1 Shot</translation>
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
        <translation>1 Fifth</translation>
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
        <translation>Am besten erreichen Sie %1 per E-Mail unter:</translation>
    </message>
    <message>
        <source>or send regular mail to:</source>
        <translation>oder schreiben Sie per Post an:</translation>
    </message>
    <message>
        <source>Also, check out our World Wide Web site at:</source>
        <translation>Besuchen Sie auch unsere Website:</translation>
    </message>
    <message>
        <source>Measures &amp; Conversions...</source>
        <translation>Maße &amp; Umrechnungen...</translation>
    </message>
    <message>
        <source>About Tapwright Tobi...</source>
        <translation>Über Tapwright Tobi...</translation>
    </message>
    <message>
        <source>How to Reach Us...</source>
        <translation>So erreichen Sie uns...</translation>
    </message>
    <message>
        <source>The Legal Stuff...</source>
        <translation>Das Rechtliche...</translation>
    </message>
    <message>
        <source>Keep cab fare tucked away by your front door, so that a ride home is paid for before the night even starts.</source>
        <translation>Legen Sie das Taxigeld neben die Haustür, damit die Heimfahrt bezahlt ist, bevor der Abend überhaupt beginnt.</translation>
    </message>
    <message>
        <source>Make a deal with the people you live with: one phone call for a ride home brings no argument, no lecture and no punishment, no matter the hour. A late-night ride home from a bar beats a ride to the hospital, for everybody involved, every time.</source>
        <translation>Treffen Sie eine Abmachung mit denen, mit denen Sie zusammenleben: Ein Anruf für die Heimfahrt bringt keinen Streit, keine Predigt und keine Strafe, egal zu welcher Uhrzeit. Eine späte Heimfahrt von der Bar ist für alle Beteiligten immer besser als eine Fahrt ins Krankenhaus.</translation>
    </message>
    <message>
        <source>Call the emergency number, explain where you are, and ask them what to do next.</source>
        <translation>Rufen Sie den Notruf an, sagen Sie, wo Sie sind, und fragen Sie, was Sie tun sollen.</translation>
    </message>
    <message>
        <source>Carry the phone numbers of a few good friends in your wallet, so that somebody can always come and get you home.</source>
        <translation>Tragen Sie die Telefonnummern einiger guter Freunde in der Brieftasche, damit Sie immer jemand nach Hause holen kann.</translation>
    </message>
    <message>
        <source>Ask the bartender. Bartenders see it every night of the week; they will know who to call, where the cabs are, and what to do.</source>
        <translation>Fragen Sie den Barkeeper. Barkeeper erleben das jeden Abend; sie wissen, wen man anruft, wo die Taxis stehen und was zu tun ist.</translation>
    </message>
    <message>
        <source>If you must sit in your car, do not start it, and keep the keys out of the ignition. Sitting behind the wheel with the keys in the ignition counts as operating the vehicle, even though the car never moves an inch.</source>
        <translation>Wenn Sie im Auto sitzen müssen, starten Sie es nicht und lassen Sie den Schlüssel aus dem Zündschloss. Wer mit dem Schlüssel im Zündschloss hinter dem Steuer sitzt, gilt als Fahrer, auch wenn sich das Auto keinen Zentimeter bewegt.</translation>
    </message>
    <message>
        <source>Ideas to avoid bad situations:</source>
        <translation>Ideen, um brenzlige Lagen zu vermeiden:</translation>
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
        <extracomment>%n is the count of drinks listed, %1 the search words, below two line breaks.</extracomment>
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
    <message>
        <source>Save or cancel the new drink in the editor before importing drinks.</source>
        <translation>Speichern oder verwerfen Sie das neue Getränk im Editor, bevor Sie Getränke importieren.</translation>
    </message>
    <message>
        <source>Exit...</source>
        <translation>Beenden...</translation>
    </message>
    <message>
        <source>Exit Tapwright Tobi?</source>
        <translation>Tapwright Tobi beenden?</translation>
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
    <message>
        <source>Help on I Rate It a...</source>
        <translation>Hilfe zu „Meine Note“</translation>
    </message>
    <message>
        <source>Help on Drinking</source>
        <translation>Hilfe zum Trinken</translation>
    </message>
    <message>
        <source>           -- Hey, this isn&apos;t brain surgery!! --<byte value="xd"/>Go to search to see a complete list of drinks.</source>
        <extracomment>The blanks centre the first line over the second.</extracomment>
        <translation>           -- Hey, das ist keine Raketenwissenschaft!! --<byte value="xd"/>Unter Suchen finden Sie die vollständige Getränkeliste.</translation>
    </message>
</context>
</TS>
