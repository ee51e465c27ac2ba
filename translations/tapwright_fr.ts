<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>StoreMessages</name>
    <message>
        <source>The drink database %1 does not exist.</source>
        <translation>La base de données des boissons %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The drink database %1 is not a file.</source>
        <translation>La base de données des boissons %1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The drink database %1 is read-only.</source>
        <translation>La base de données des boissons %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données des boissons %1 : %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be held: %2</source>
        <translation>Impossible de verrouiller la base de données des boissons %1 : %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be held for writing: %2</source>
        <translation>Impossible de verrouiller en écriture la base de données des boissons %1 : %2</translation>
    </message>
    <message>
        <source>The drink database %1 cannot be used: %2</source>
        <translation>La base de données des boissons %1 est inutilisable : %2</translation>
    </message>
    <message>
        <source>The drink database %1 holds no drinks.</source>
        <translation>La base de données des boissons %1 ne contient aucune boisson.</translation>
    </message>
    <message>
        <source>Writing to the drink database %1 failed: %2</source>
        <translation>L&apos;écriture dans la base de données des boissons %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Reading the drink database %1 failed: %2</source>
        <translation>La lecture de la base de données des boissons %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The copy %1 could not be made: %2</source>
        <translation>Impossible de faire la copie %1 : %2</translation>
    </message>
    <message>
        <source>the database connection is not SQLite&apos;s</source>
        <translation>la connexion à la base de données n&apos;est pas celle de SQLite</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>la base de données n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>the copy could not be closed</source>
        <translation>impossible de fermer la copie</translation>
    </message>
    <message>
        <source>The drink database is not an SQLite connection.</source>
        <translation>La base de données des boissons n&apos;est pas une connexion SQLite.</translation>
    </message>
    <message>
        <source>The drink database cannot compare text: %1</source>
        <translation>La base de données des boissons ne peut pas comparer les textes : %1</translation>
    </message>
    <message>
        <source>The drink database is not open.</source>
        <translation>La base de données des boissons n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>La table %1 est absente.</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>La table %1 n&apos;a pas de champ %2.</translation>
    </message>
    <message>
        <source>The field %2 of %1 was not read by this find.</source>
        <translation>Le champ %2 de %1 n&apos;a pas été lu par cette recherche.</translation>
    </message>
    <message>
        <source>The record set over %1 is closed.</source>
        <translation>Le jeu d&apos;enregistrements de %1 est fermé.</translation>
    </message>
    <message>
        <source>No current record in %1.</source>
        <translation>Aucun enregistrement courant dans %1.</translation>
    </message>
    <message>
        <source>The record is no longer in %1.</source>
        <translation>L&apos;enregistrement n&apos;est plus dans %1.</translation>
    </message>
    <message>
        <source>Set field without edit or add new in %1.</source>
        <translation>Champ défini sans modification ni ajout dans %1.</translation>
    </message>
    <message>
        <source>Update without edit or add new in %1.</source>
        <translation>Mise à jour sans modification ni ajout dans %1.</translation>
    </message>
    <message>
        <source>No window shows the drinks.</source>
        <translation>Aucune fenêtre n&apos;affiche les boissons.</translation>
    </message>
    <message>
        <source>A copy of the drink database as it was before this run&apos;s changes could not be made:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Your changes are stored as usual, but there is no copy to go back to from this run.</source>
        <translation>Impossible de faire une copie de la base de données des boissons telle qu&apos;elle était avant les modifications de cette session :<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Vos modifications sont enregistrées comme d&apos;habitude, mais il n&apos;y a aucune copie à laquelle revenir.</translation>
    </message>
</context>
<context>
    <name>forms::ViewDrinkForm</name>
    <message>
        <source>To rate a drink, check the &apos;Tried Yet?&apos; box.</source>
        <translation>Pour noter une boisson, cochez la case « Goûtée ? ».</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Le guide des boissons de Tapwright Tobi</translation>
    </message>
</context>
<context>
    <name>search</name>
    <message>
        <source>&lt;All&gt;</source>
        <extracomment>Shown under &quot;Selections:&quot; after a listing of every drink.</extracomment>
        <translation>&lt;Toutes&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n Drinks Currently Selected in Database<byte value="xd"/><byte value="xd"/>Selections:<byte value="xd"/>%1</source>
        <extracomment>%n is the count of drinks listed, %1 the search words; <byte value="xd"/> are line breaks.</extracomment>
        <translation>
            <numerusform>%Ln boisson sélectionnée dans la base<byte value="xd"/><byte value="xd"/>Sélection :<byte value="xd"/>%1</numerusform>
            <numerusform>%Ln boissons sélectionnées dans la base<byte value="xd"/><byte value="xd"/>Sélection :<byte value="xd"/>%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>The drink database %1 could not be opened, neither in the current folder nor in %2.

%3</source>
        <translation>Impossible d&apos;ouvrir la base de données des boissons %1, ni dans le dossier courant ni dans %2.

%3</translation>
    </message>
    <message>
        <source>The tried mark and rating of &quot;%1&quot; could not be stored:<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Exit anyway and lose them?</source>
        <translation>La marque « goûté » et la note de « %1 » n&apos;ont pas pu être enregistrées :<byte value="xd"/><byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Quitter quand même et les perdre ?</translation>
    </message>
</context>
<context>
    <name>shell::view_drink</name>
    <message>
        <source>Drink Name</source>
        <translation>Nom de la boisson</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Préparation</translation>
    </message>
</context>
</TS>
