<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBoxForm</name>
    <message>
        <source>About the Lantern Row Drinking Team...</source>
        <translation>À propos de la Lantern Row Drinking Team...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The LRDT Lineup:</source>
        <translation>L&apos;équipe LRDT :</translation>
    </message>
    <message>
        <source>About the Lantern Row Drinking Team</source>
        <translation>À propos de la Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>The LRDT Lineup</source>
        <translation>L&apos;équipe LRDT</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team</source>
        <translation>La Lantern Row Drinking Team</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team has been in training since long before anyone thought to write the recipes down. Under the watchful eye of its coach, the team has mixed, shaken, stirred and, most importantly, tasted a great many of the drinks in this guide, and a few of its comments found their way into the database, lightly cleaned up for polite company. Where a drink earned a cheer, you will hear about it; where it earned a groan, you will hear about that too. The team accepts no responsibility for your hangover, your dancing, your singing, the phone calls you make after midnight, or anything you tell your boss on Monday morning. If you can read this paragraph twice without squinting, you&apos;re probably fine. Probably.</source>
        <translation>La Lantern Row Drinking Team s&apos;entraîne depuis bien avant que quiconque pense à écrire les recettes. Sous l&apos;œil attentif de son entraîneur, l&apos;équipe a mélangé, secoué, remué et surtout goûté un grand nombre des boissons de ce guide, et quelques-uns de ses commentaires ont trouvé leur place dans la base, légèrement retouchés pour la bonne société. Quand une boisson a mérité une ovation, vous le saurez ; quand elle a mérité un grognement, aussi. L&apos;équipe décline toute responsabilité pour votre gueule de bois, vos danses, vos chansons, vos coups de fil après minuit ou ce que vous direz à votre patron lundi matin. Si vous pouvez lire ce paragraphe deux fois sans plisser les yeux, tout va probablement bien. Probablement.</translation>
    </message>
</context>
<context>
    <name>BarFile</name>
    <message>
        <source>it is not a bar file</source>
        <translation>ce n&apos;est pas un fichier de bar</translation>
    </message>
    <message>
        <source>it holds no list of bottles on hand</source>
        <translation>il ne contient aucune liste de bouteilles disponibles</translation>
    </message>
    <message>
        <source>its list of bottles holds something other than names</source>
        <translation>sa liste de bouteilles contient autre chose que des noms</translation>
    </message>
</context>
<context>
    <name>EditDrinkForm</name>
    <message>
        <source>Edit Drink Information - Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Modifier la boisson - Le guide des boissons de Tapwright Tobi</translation>
    </message>
    <message>
        <source>Drink Name</source>
        <translation>Nom de la boisson</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Suppr. ligne</translation>
    </message>
    <message>
        <source>Alt+D in an ingredient row</source>
        <translation>Alt+D dans une ligne d&apos;ingrédient</translation>
    </message>
    <message>
        <source>Tapwright Tobi Says...</source>
        <translation>Tapwright Tobi dit...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Drink</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Drink name</source>
        <translation>Nom de la boisson</translation>
    </message>
    <message>
        <source>Ingredient lines</source>
        <translation>Lignes d&apos;ingrédients</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrédient</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Quantity, row %1</source>
        <translation>Quantité, rangée %1</translation>
    </message>
    <message>
        <source>Unit, row %1</source>
        <translation>Unité, rangée %1</translation>
    </message>
    <message>
        <source>Ingredient, row %1</source>
        <translation>Ingrédient, rangée %1</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, which was left as it is</source>
        <translation>c&apos;est un dossier, qui a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, which was left as it is</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais un périphérique, un tube ou un socket, qui a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is %1 bytes long, far longer than such a file can be</source>
        <translation>il fait %L1 octets, bien plus qu&apos;un tel fichier ne peut faire</translation>
    </message>
    <message>
        <source>the disk took less than was written; the earlier file was left as it was</source>
        <translation>le disque a reçu moins que ce qui a été écrit ; le fichier précédent a été laissé tel quel</translation>
    </message>
    <message>
        <source>the disk is full; the earlier file was left as it was</source>
        <translation>le disque est plein ; le fichier précédent a été laissé tel quel</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write; the earlier file was left as it was</source>
        <translation>le fichier dépasserait la taille que ce système permet à un programme d&apos;écrire ; le fichier précédent a été laissé tel quel</translation>
    </message>
    <message>
        <source>the writing was cancelled</source>
        <translation>l&apos;écriture a été annulée</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Impossible de lire le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>Your bar starts anew, and it cannot be saved until that is moved out of the way.</source>
        <translation>Impossible de lire le fichier de votre bar %1 : %2.<byte value="xd"/><byte value="xd"/>Votre bar repart de zéro et ne pourra pas être enregistré tant que ce fichier n&apos;aura pas été déplacé.</translation>
    </message>
</context>
<context>
    <name>ImportDrinksForm</name>
    <message>
        <source>Recipes found:</source>
        <translation>Recettes trouvées :</translation>
    </message>
    <message>
        <source>Recipes found</source>
        <translation>Recettes trouvées</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;cocher</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Rien cocher</translation>
    </message>
    <message>
        <source>Lines as they will be stored:</source>
        <translation>Lignes telles qu’elles seront enregistrées :</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrédient</translation>
    </message>
    <message>
        <source>From the recipe</source>
        <translation>Dans la recette</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Lines as they will be stored</source>
        <translation>Lignes telles qu’elles seront enregistrées</translation>
    </message>
    <message>
        <source>Stored with them:</source>
        <translation>Enregistré avec elles :</translation>
    </message>
    <message>
        <source>Stored with them</source>
        <translation>Enregistré avec elles</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Drinks - Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Importer des boissons - Le guide des boissons de Tapwright Tobi</translation>
    </message>
</context>
<context>
    <name>IngredientKnowledge</name>
    <message>
        <source>line %1: an entry needs a name</source>
        <translation>ligne %1 : une entrée a besoin d’un nom</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>no group is named %1</source>
        <translation>aucun groupe ne s’appelle %1</translation>
    </message>
    <message>
        <source>a spelling needs an entry above it</source>
        <translation>une graphie a besoin d’une entrée au-dessus</translation>
    </message>
    <message>
        <source>%1 already names %2</source>
        <translation>%1 nomme déjà %2</translation>
    </message>
    <message>
        <source>a mix needs its parts after a colon</source>
        <translation>un mélange a besoin de ses parts après deux-points</translation>
    </message>
    <message>
        <source>%1 is not a statement of this file</source>
        <translation>%1 n’est pas une instruction de ce fichier</translation>
    </message>
    <message>
        <source>no entry is named %1</source>
        <translation>aucune entrée ne s’appelle %1</translation>
    </message>
</context>
<context>
    <name>MyBarForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Bar</source>
        <translation>Le bar de Tapwright Tobi</translation>
    </message>
    <message numerus="yes">
        <source>You can &amp;make (%n)</source>
        <translation>
            <numerusform>Vous pouvez &amp;mélanger (%n)</numerusform>
            <numerusform>Vous pouvez &amp;mélanger (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;One bottle short (%n)</source>
        <translation>
            <numerusform>Il manque &amp;une bouteille (%n)</numerusform>
            <numerusform>Il manque &amp;une bouteille (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Two bottles short (%n)</source>
        <translation>
            <numerusform>Il manque &amp;deux bouteilles (%n)</numerusform>
            <numerusform>Il manque &amp;deux bouteilles (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Buy next</source>
        <translation>À ache&amp;ter ensuite</translation>
    </message>
    <message>
        <source>Spirits</source>
        <translation>Spiritueux</translation>
    </message>
    <message>
        <source>Liqueurs</source>
        <translation>Liqueurs</translation>
    </message>
    <message>
        <source>Wines, vermouths and aperitifs</source>
        <translation>Vins, vermouths et apéritifs</translation>
    </message>
    <message>
        <source>Bitters</source>
        <translation>Amers</translation>
    </message>
    <message>
        <source>Juices</source>
        <translation>Jus</translation>
    </message>
    <message>
        <source>Syrups and sweeteners</source>
        <translation>Sirops et édulcorants</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>Diluants</translation>
    </message>
    <message>
        <source>Dairy and eggs</source>
        <translation>Produits laitiers et œufs</translation>
    </message>
    <message>
        <source>Fruit, herbs and garnishes</source>
        <translation>Fruits, herbes et garnitures</translation>
    </message>
    <message>
        <source>Pantry</source>
        <translation>Garde-manger</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Clear Find</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>&amp;Ingredients</source>
        <translation>&amp;Ingrédients</translation>
    </message>
    <message>
        <source>Co&amp;py Buy Next</source>
        <translation>Co&amp;pier la liste</translation>
    </message>
</context>
<context>
    <name>PrintMessages</name>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Impossible de dessiner la page.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Impossible de commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The page could not be finished.</source>
        <translation>Impossible de terminer la page.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%2 is the printing service&apos;s own reason, as it gave it.</extracomment>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la tâche : %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the page was cut off on its way</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la tâche : la page a été coupée en route</translation>
    </message>
    <message>
        <source>The printer %1 did not tell what became of the job: %2</source>
        <translation>L&apos;imprimante %1 n&apos;a pas dit ce qu&apos;il est advenu de la tâche : %2</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas imprimé la tâche.</translation>
    </message>
    <message>
        <source>The printer %1 did not print the job: %2</source>
        <extracomment>%2 is what the printer said, such as &quot;Filter failed&quot;.</extracomment>
        <translation>L&apos;imprimante %1 n&apos;a pas imprimé la tâche : %2</translation>
    </message>
    <message>
        <source>The printer %1 stopped the job.</source>
        <translation>L&apos;imprimante %1 a arrêté la tâche.</translation>
    </message>
    <message>
        <source>The printer %1 stopped the job: %2</source>
        <translation>L&apos;imprimante %1 a arrêté la tâche : %2</translation>
    </message>
    <message>
        <source>The printer %1 holds the job until it is released.</source>
        <translation>L&apos;imprimante %1 retient la tâche jusqu&apos;à ce qu&apos;elle soit libérée.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped; the job waits in its queue until the printer is started again.</source>
        <translation>L&apos;imprimante %1 est arrêtée ; la tâche attend dans la file jusqu&apos;au redémarrage de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped (%2); the job waits in its queue until the printer is started again.</source>
        <extracomment>%2 is why the printer is stopped, as the printer said it.</extracomment>
        <translation>L&apos;imprimante %1 est arrêtée (%2) ; la tâche attend dans la file jusqu&apos;au redémarrage de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The printing library of this computer (libcups.so.2) is missing, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>La bibliothèque d&apos;impression de cet ordinateur (libcups.so.2) est absente, rien ne peut donc être imprimé.<byte value="xd"/><byte value="xd"/>Enregistrer plutôt la page dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>The printing service (CUPS) does not answer on this computer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Le service d&apos;impression (CUPS) ne répond pas sur cet ordinateur, rien ne peut donc être imprimé.<byte value="xd"/><byte value="xd"/>Enregistrer plutôt la page dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>No printer is chosen as the default printer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est choisie comme imprimante par défaut, rien ne peut donc être imprimé.<byte value="xd"/><byte value="xd"/>Enregistrer plutôt la page dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so nothing can be printed.<byte value="xd"/><byte value="xd"/>Save the page as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur, rien ne peut donc être imprimé.<byte value="xd"/><byte value="xd"/>Enregistrer plutôt la page dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in brackets stays as it is.</extracomment>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The page was not printed.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>La page n&apos;a pas été imprimée.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The page could not be shown.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Impossible d&apos;afficher la page.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>RecipePrinter</name>
    <message>
        <source>Find more drinks at %1 and write to us at %2</source>
        <extracomment>The printed page&apos;s footer: %1 is the web site, %2 the mail address.</extracomment>
        <translation>D&apos;autres boissons sur %1 ; écrivez-nous à %2</translation>
    </message>
    <message>
        <source>This drink from the annals of Tapwright Tobi</source>
        <translation>Cette boisson vient des annales de Tapwright Tobi</translation>
    </message>
    <message>
        <source>-- Don&apos;t Drink and Drive --</source>
        <translation>-- Boire ou conduire, il faut choisir --</translation>
    </message>
    <message>
        <source>makes %1 servings</source>
        <extracomment>Under the drink&apos;s name; %1 is the number of servings, always more than one.</extracomment>
        <translation>pour %1 portions</translation>
    </message>
</context>
<context>
    <name>RecipeReader</name>
    <message>
        <source>%1 (at byte %2)</source>
        <extracomment>%1 is the JSON parser&apos;s own words, %2 where in the text it stopped.</extracomment>
        <translation>%1 (à l&apos;octet %L2)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>SelectScreenForm</name>
    <message>
        <source>Tapwright Tobi&apos;s List O&apos; Drinks</source>
        <translation>La liste des boissons de Tapwright Tobi</translation>
    </message>
    <message>
        <source>     Searching Database...      Please Wait</source>
        <translation>     Recherche dans la base...      Patientez</translation>
    </message>
    <message>
        <source> Search Database for: </source>
        <translation> Rechercher dans la base : </translation>
    </message>
    <message>
        <source>Ingredients on Hand</source>
        <translation>Ingrédients disponibles</translation>
    </message>
    <message>
        <source>Drink Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Select Drink</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search for...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Boissons</translation>
    </message>
    <message>
        <source>Searching Database</source>
        <translation>Recherche dans la base</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Drink Guide</source>
        <translation>Le guide des boissons de Tapwright Tobi</translation>
    </message>
</context>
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
    <message>
        <source>The drink database %1 was not opened: Qt&apos;s SQLite driver runs on an SQLite library other than this program&apos;s, and the program cannot work on the file safely through it. Install Qt&apos;s SQLite driver from the same system as the program.</source>
        <translation>La base de données des boissons %1 n&apos;a pas été ouverte : le pilote SQLite de Qt utilise une autre bibliothèque SQLite que ce programme, et le programme ne peut pas travailler sur le fichier en toute sécurité par son intermédiaire. Installez le pilote SQLite de Qt du même système que le programme.</translation>
    </message>
    <message>
        <source>Nothing was added: the last drink is numbered %1, and drink numbers end at %2, which leaves too few numbers for what was to be added.</source>
        <translation>Rien n&apos;a été ajouté : la dernière boisson porte le numéro %1 et les numéros de boisson s&apos;arrêtent à %2, ce qui laisse trop peu de numéros pour ce qui devait être ajouté.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish this.</source>
        <translation>La mémoire ne suffisait pas pour terminer ceci.</translation>
    </message>
    <message>
        <source>This could not be finished: %1</source>
        <translation>Ceci n&apos;a pas pu être terminé : %1</translation>
    </message>
    <message>
        <source>This could not be finished because of a failure of an unknown kind.</source>
        <translation>Ceci n&apos;a pas pu être terminé à cause d&apos;une panne de nature inconnue.</translation>
    </message>
</context>
<context>
    <name>TobisThanksForm</name>
    <message>
        <source>Tapwright Tobi&apos;s Thanks...</source>
        <translation>Les remerciements de Tapwright Tobi...</translation>
    </message>
    <message>
        <source>Tapwright Tobi wishes to thank:</source>
        <translation>Tapwright Tobi tient à remercier :</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The LRDT</source>
        <translation>La LRDT</translation>
    </message>
    <message>
        <source>The Lantern Row Drinking Team, for years of tireless research, countless taste tests, the honest comments that ended up in this guide, and for always making sure that somebody in the group could still find the car keys and hand them over to the driver.</source>
        <translation>À la Lantern Row Drinking Team, pour des années de recherches inlassables, d&apos;innombrables dégustations, les commentaires honnêtes qui ont fini dans ce guide, et pour avoir toujours veillé à ce que quelqu&apos;un du groupe puisse encore trouver les clés de la voiture et les donner au conducteur.</translation>
    </message>
    <message>
        <source>Colleges</source>
        <translation>Universités</translation>
    </message>
    <message>
        <source>Every college that ever let Tobi through its doors, for four (or was it six?) wonderful years of higher learning, late nights, cheap pitchers and an education that never once showed up on a transcript.</source>
        <translation>À chaque université qui a un jour ouvert ses portes à Tobi, pour quatre (ou était-ce six ?) merveilleuses années d&apos;études supérieures, de nuits blanches, de pichets bon marché et d&apos;une éducation qui n&apos;a jamais figuré sur aucun relevé de notes.</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>All the bars, pubs, taverns and local dives where the recipes in this guide were first tasted, argued over and perfected: the ones with sticky floors and the ones with tablecloths, the ones with a jukebox stuck on one song and the ones with a band that knew only three. Thank you to every bartender who took the time to explain what went into a drink, who wrote a recipe on the back of a coaster, who poured a little extra when the night was going badly, and who knew exactly when to call a cab instead of pouring one more round. This guide would be a short pamphlet without you. Cheers, all of you!</source>
        <translation>À tous les bars, pubs, tavernes et troquets où les recettes de ce guide ont été goûtées, discutées et perfectionnées pour la première fois : ceux aux sols collants et ceux à nappes, ceux au juke-box bloqué sur une chanson et ceux au groupe qui n&apos;en connaissait que trois. Merci à chaque barman qui a pris le temps d&apos;expliquer ce qu&apos;il y a dans un verre, qui a écrit une recette au dos d&apos;un sous-bock, qui a versé un peu plus quand la soirée tournait mal, et qui savait exactement quand appeler un taxi plutôt que de servir une tournée de plus. Sans vous, ce guide ne serait qu&apos;une brochure. Santé à tous !</translation>
    </message>
    <message>
        <source>Corkscrew Liquors</source>
        <translation>Corkscrew Liquors</translation>
    </message>
    <message>
        <source>The good folks at Corkscrew Liquors, who never once laughed when Tobi asked for a bottle of something nobody had ever heard of, and who always knew where to find it.</source>
        <translation>Aux braves gens de Corkscrew Liquors, qui n&apos;ont jamais ri quand Tobi demandait une bouteille dont personne n&apos;avait jamais entendu parler, et qui savaient toujours où la trouver.</translation>
    </message>
    <message>
        <source>Half Moon Spirits</source>
        <translation>Half Moon Spirits</translation>
    </message>
    <message>
        <source>Everyone at Half Moon Spirits, for the free samples, the honest advice, and the patience to answer the very same question about vermouth every single week.</source>
        <translation>À toute l&apos;équipe de Half Moon Spirits, pour les échantillons gratuits, les conseils honnêtes et la patience de répondre chaque semaine à la même question sur le vermouth.</translation>
    </message>
    <message>
        <source>The Mixers List</source>
        <translation>The Mixers List</translation>
    </message>
    <message>
        <source>The members of The Mixers List, who traded recipes over the wires at all hours of the night and proved that a good drink can be shared with people you have never met.</source>
        <translation>Aux membres de The Mixers List, qui échangeaient des recettes sur le réseau à toute heure de la nuit et ont prouvé qu&apos;un bon verre peut se partager avec des gens qu&apos;on n&apos;a jamais rencontrés.</translation>
    </message>
    <message>
        <source>The Roads</source>
        <translation>Les routes</translation>
    </message>
    <message>
        <source>The roads that brought everyone home safely, and every designated driver who ever drove them, sober and smiling, while the rest of us sang badly in the back seat. You are the real heroes.</source>
        <translation>Aux routes qui ont ramené tout le monde à bon port, et à chaque conducteur désigné qui les a parcourues, sobre et souriant, pendant que nous chantions faux à l&apos;arrière. Vous êtes les vrais héros.</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Mom and Dad, for everything. Love you two!</source>
        <translation>Maman et papa, pour tout. Je vous aime !</translation>
    </message>
    <message>
        <source>Larchmont Software</source>
        <translation>Larchmont Software</translation>
    </message>
    <message>
        <source>Larchmont Software, for the tools that turned a shoebox full of bar napkins into a real program.</source>
        <translation>À Larchmont Software, pour les outils qui ont transformé une boîte à chaussures pleine de serviettes de bar en un vrai programme.</translation>
    </message>
    <message>
        <source>and More...</source>
        <translation>et d&apos;autres...</translation>
    </message>
    <message>
        <source>Everyone else who ever shared a recipe, suggested a garnish, tested a drink that should never have been mixed, or simply raised a glass with Tobi. There are far too many of you to name, but you know who you are, and Tobi thanks you all.</source>
        <translation>À tous ceux qui ont un jour partagé une recette, suggéré une garniture, goûté une boisson qui n&apos;aurait jamais dû être mélangée, ou simplement levé leur verre avec Tobi. Vous êtes bien trop nombreux pour être nommés, mais vous savez qui vous êtes, et Tobi vous remercie tous.</translation>
    </message>
</context>
<context>
    <name>ViewDrinkForm</name>
    <message>
        <source>To rate a drink, check the &apos;Tried Yet?&apos; box.</source>
        <translation>Pour noter une boisson, cochez la case « Goûtée ? ».</translation>
    </message>
    <message>
        <source>I Rate it a...</source>
        <translation>Ma note</translation>
    </message>
    <message>
        <source>Tried Yet?</source>
        <translation>Goûtée ?</translation>
    </message>
    <message>
        <source>Drink Name</source>
        <translation>Nom de la boisson</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source># Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Edit Drink</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Print Drink</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Tapwright Tobi Says...</source>
        <translation>Tapwright Tobi dit...</translation>
    </message>
    <message>
        <source>Number of servings</source>
        <translation>Nombre de portions</translation>
    </message>
    <message>
        <source>Fewer servings</source>
        <translation>Moins de portions</translation>
    </message>
    <message>
        <source>More servings</source>
        <translation>Plus de portions</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print Drink</source>
        <translation>&amp;Imprimer la boisson</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Import Drinks...</source>
        <translation>I&amp;mporter des boissons...</translation>
    </message>
    <message>
        <source>Expor&amp;t Drinks...</source>
        <translation>E&amp;xporter des boissons...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Add New Drink</source>
        <translation>Nouvelle boisson</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <extracomment>The unit system of cups, ounces and pounds, beside the metric one.</extracomment>
        <translation>&amp;Anglo-saxonnes</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métriques</translation>
    </message>
    <message>
        <source>Re&amp;call</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Références</translation>
    </message>
    <message>
        <source>The Well &amp;Stocked Bar</source>
        <translation>Le bar bien &amp;garni</translation>
    </message>
    <message>
        <source>Dorm</source>
        <extracomment>The smallest of three bar sizes: a student&apos;s room.</extracomment>
        <translation>Chambre d&apos;étudiant</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Appartement</translation>
    </message>
    <message>
        <source>Fanatic</source>
        <extracomment>The largest bar, for an enthusiast.</extracomment>
        <translation>Fanatique</translation>
    </message>
    <message>
        <source>&amp;Measures &amp;&amp; Conversions</source>
        <translation>&amp;Mesures &amp;&amp; conversions</translation>
    </message>
    <message>
        <source>&amp;When to Say When...</source>
        <translation>&amp;Quand dire stop...</translation>
    </message>
    <message>
        <source>My &amp;Bar...</source>
        <translation>Mon &amp;bar...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Search for Help on...</source>
        <translation>Chercher de l&apos;aide sur...</translation>
    </message>
    <message>
        <source>The &amp;Legal Stuff</source>
        <translation>Mentions &amp;légales</translation>
    </message>
    <message>
        <source>About &amp;Tapwright Tobi&apos;s Drink Guide</source>
        <translation>À propos du guide des boissons de &amp;Tapwright Tobi</translation>
    </message>
    <message>
        <source>&amp;About the Lantern Row Drinking Team</source>
        <translation>À propos de la Lantern Row &amp;Drinking Team</translation>
    </message>
    <message>
        <source>Tobi&apos;s &amp;Thanks</source>
        <translation>&amp;Remerciements de Tobi</translation>
    </message>
    <message>
        <source>&amp;How to Reach Us</source>
        <translation>&amp;Nous contacter</translation>
    </message>
</context>
<context>
    <name>WhenChartForm</name>
    <message>
        <source>When to Say When.... The Chart</source>
        <translation>Quand dire stop... Le tableau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>BAC%</source>
        <translation>TA%</translation>
    </message>
    <message>
        <source>Body Weight in Pounds</source>
        <translation>Poids corporel en livres</translation>
    </message>
    <message>
        <source>This chart is only a guide. An empty stomach, fatigue, medication and other physical and emotional conditions can all make your actual blood alcohol concentration higher than the chart shows.</source>
        <translation>Ce tableau n&apos;est qu&apos;un repère. L&apos;estomac vide, la fatigue, les médicaments et d&apos;autres facteurs peuvent rendre votre alcoolémie plus élevée.</translation>
    </message>
    <message>
        <source>One drink is one shot of 80 proof liquor, 12 oz beer, or 4 oz wine.  Subtract .01% for each hour after drinking.</source>
        <translation>Un verre correspond à un shot d&apos;alcool à 40°, 12 oz de bière ou 4 oz de vin.  Retirez 0,01 % par heure après avoir bu.</translation>
    </message>
    <message>
        <source>Figures from the Greyhaven Regional Transport Authority and Parents for Sober Roads. These numbers are for one state; laws vary from state to state.</source>
        <translation>Chiffres de la Greyhaven Regional Transport Authority et de Parents for Sober Roads. Ces valeurs valent pour un État ; les lois varient d&apos;un État à l&apos;autre.</translation>
    </message>
    <message>
        <source>Lower Risk to Drive</source>
        <translation>Risque moindre au volant</translation>
    </message>
    <message>
        <source>Legally Impaired DO NOT DRIVE</source>
        <translation>Seuil dépassé NE PAS CONDUIRE</translation>
    </message>
    <message>
        <source> Legally Intoxicated DO NOT DRIVE</source>
        <translation> Ivresse légale NE PAS CONDUIRE</translation>
    </message>
    <message>
        <source>#drinksinonehour</source>
        <extracomment>The chart&apos;s side, read downwards one letter a line: &quot;#&quot; and &quot;drinks&quot; (7 letters) in one column, &quot;in&quot; (2), &quot;one&quot; (3) and &quot;hour&quot; (4) in the next, 16 letters in all. Keep the 16, with blanks where a word is shorter.</extracomment>
        <translation>#verresen1 h    </translation>
    </message>
</context>
<context>
    <name>WhenToSayForm</name>
    <message>
        <source>When to Say When</source>
        <translation>Quand dire stop</translation>
    </message>
    <message>
        <source>BAC%</source>
        <translation>TA%</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Okay, time for Tapwright Tobi to get serious for a minute. Partying with your friends and trying new drinks is lots of fun, but irresponsible and excessive drinking is just plain stupid. Take a good look at the BAC% chart before you start pouring: you can be legally drunk long before you feel it. Think before you act, know your limits, look out for your friends, and whatever else you do tonight, never, ever drink and drive.</source>
        <translation>Bon, il est temps que Tapwright Tobi soit sérieux une minute. Faire la fête avec ses amis et goûter de nouvelles boissons, c&apos;est très amusant, mais boire de façon irresponsable et excessive, c&apos;est tout simplement bête. Regardez bien le tableau TA% avant de commencer à servir : vous pouvez être légalement ivre bien avant de le sentir. Réfléchissez avant d&apos;agir, connaissez vos limites, veillez sur vos amis et, quoi que vous fassiez ce soir, ne prenez jamais, au grand jamais, le volant après avoir bu.</translation>
    </message>
</context>
<context>
    <name>bar::EntryList</name>
    <message>
        <source>%1 (counts as %2)</source>
        <translation>%1 (compte comme %2)</translation>
    </message>
</context>
<context>
    <name>bar::MyBar</name>
    <message>
        <source>%1 (without %2)</source>
        <translation>%1 (sans %2)</translation>
    </message>
    <message>
        <source>%1 (needs %2)</source>
        <translation>%1 (il faut %2)</translation>
    </message>
    <message>
        <source>%1 (needs %2 and %3)</source>
        <translation>%1 (il faut %2 et %3)</translation>
    </message>
    <message>
        <source>%1 (+%2)</source>
        <translation>%1 (+%2)</translation>
    </message>
    <message>
        <source>What the program knows of ingredients, %1, could not be read: %2.<byte value="xd"/><byte value="xd"/>Every ingredient is an entry of its own.</source>
        <translation>Ce que le programme sait des ingrédients, %1, n’a pas pu être lu : %2.<byte value="xd"/><byte value="xd"/>Chaque ingrédient est une entrée à part.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>le fichier manque</translation>
    </message>
    <message>
        <source>Your bar knowledge %1 is read without what it does not say clearly:<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Votre savoir de bar %1 est lu sans ce qu’il ne dit pas clairement :<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The drinks could not be read for your bar: %1</source>
        <translation>Les boissons n’ont pas pu être lues pour votre bar : %1</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>It could not be moved aside, so it will be replaced when you tick a bottle.<byte value="xd"/><byte value="xd"/>Your bar starts anew.</source>
        <translation>Votre fichier de bar %1 n’a pas pu être lu : %2.<byte value="xd"/><byte value="xd"/>Il n’a pas pu être mis de côté ; il sera remplacé quand vous cocherez une bouteille.<byte value="xd"/><byte value="xd"/>Votre bar repart de zéro.</translation>
    </message>
    <message>
        <source>Your bar file %1 could not be read: %2.<byte value="xd"/><byte value="xd"/>It has been kept as %3.<byte value="xd"/><byte value="xd"/>Your bar starts anew.</source>
        <translation>Votre fichier de bar %1 n’a pas pu être lu : %2.<byte value="xd"/><byte value="xd"/>Il a été gardé sous le nom %3.<byte value="xd"/><byte value="xd"/>Votre bar repart de zéro.</translation>
    </message>
    <message>
        <source>Your bar knowledge could not be saved in %1: %2</source>
        <translation>Votre savoir de bar n’a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>&amp;Counts as...</source>
        <translation>&amp;Compte comme...</translation>
    </message>
    <message>
        <source>No longer counts as %1</source>
        <translation>Ne compte plus comme %1</translation>
    </message>
    <message>
        <source>Counts as</source>
        <translation>Compte comme</translation>
    </message>
    <message>
        <source>%1 counts as:</source>
        <translation>%1 compte comme :</translation>
    </message>
    <message>
        <source>Your bar could not be saved in %1: %2</source>
        <translation>Votre bar n’a pas pu être enregistré dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>editor::Edit_Drink</name>
    <message>
        <source>Quantity, line %1</source>
        <translation>Quantité, ligne %1</translation>
    </message>
    <message>
        <source>Unit, line %1</source>
        <translation>Unité, ligne %1</translation>
    </message>
    <message>
        <source>Ingredient, line %1</source>
        <translation>Ingrédient, ligne %1</translation>
    </message>
    <message>
        <source>Quantity, after the last line</source>
        <translation>Quantité, après la dernière ligne</translation>
    </message>
    <message>
        <source>Unit, after the last line</source>
        <translation>Unité, après la dernière ligne</translation>
    </message>
    <message>
        <source>Ingredient, after the last line</source>
        <translation>Ingrédient, après la dernière ligne</translation>
    </message>
    <message>
        <source>Delete this Ingredient?</source>
        <translation>Supprimer cet ingrédient ?</translation>
    </message>
    <message>
        <source>Edit Drink</source>
        <translation>Modifier la boisson</translation>
    </message>
    <message>
        <source>Discard Changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Please enter a correct unit!%1</source>
        <extracomment>%1 is the list of the units there are, one pair to a line.</extracomment>
        <translation>Veuillez saisir une unité valide !%1</translation>
    </message>
</context>
<context>
    <name>exchange::ExportDrinks</name>
    <message>
        <source>Export Drinks</source>
        <translation>Exporter des boissons</translation>
    </message>
    <message>
        <source>The &amp;shown drink</source>
        <translation>La boisson &amp;affichée</translation>
    </message>
    <message>
        <source>&amp;All drinks</source>
        <translation>&amp;Toutes les boissons</translation>
    </message>
    <message>
        <source>&amp;JSON-LD recipes (schema.org)</source>
        <translation>Recettes &amp;JSON-LD (schema.org)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Texte &amp;brut</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Boissons</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>JSON-LD files (*.jsonld *.json)</source>
        <translation>Fichiers JSON-LD (*.jsonld *.json)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Exporting drinks...</source>
        <translation>Exportation des boissons...</translation>
    </message>
    <message>
        <source>The drinks were not exported.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Les boissons n&apos;ont pas été exportées.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>exchange::ImportDrinks</name>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>already in your guide as drink %1</source>
        <translation>déjà dans votre guide comme boisson %1</translation>
    </message>
    <message>
        <source>the same as recipe %1 above</source>
        <translation>identique à la recette %1 ci-dessus</translation>
    </message>
    <message>
        <source>cut to %1; whole in comments</source>
        <translation>coupé à %1 ; entier dans les commentaires</translation>
    </message>
    <message>
        <source>amount unsure</source>
        <translation>quantité incertaine</translation>
    </message>
    <message>
        <source>category, not listed</source>
        <translation>catégorie, non listée</translation>
    </message>
    <message>
        <source>JSON-LD block %1: %2</source>
        <translation>Bloc JSON-LD %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is %2 MB. Files of at most %3 MB can be imported.</source>
        <translation>Le fichier %1 fait %L2 Mo. Seuls les fichiers d’au plus %L3 Mo peuvent être importés.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Le fichier %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The text is not UTF-8, so it cannot be read.</source>
        <translation>Le texte n’est pas en UTF-8 et ne peut donc pas être lu.</translation>
    </message>
    <message>
        <source>The text is not valid JSON: %1</source>
        <translation>Le texte n’est pas du JSON valide : %1</translation>
    </message>
    <message>
        <source>The JSON is nested too deeply to be read.</source>
        <translation>Le JSON est imbriqué trop profondément pour être lu.</translation>
    </message>
    <message>
        <source>The page %1 holds no recipe data: it has neither a &lt;script type=&quot;application/ld+json&quot;&gt; block nor schema.org microdata.</source>
        <translation>La page %1 ne contient aucune donnée de recette : elle n’a ni bloc &lt;script type=&quot;application/ld+json&quot;&gt; ni microdonnées schema.org.</translation>
    </message>
    <message>
        <source>The file %1 holds no schema.org Recipe.</source>
        <translation>Le fichier %1 ne contient aucune recette (Recipe) schema.org.</translation>
    </message>
    <message>
        <source>Recipe %1 of the file was left out: its &quot;%2&quot; is not of the kind a recipe has there.</source>
        <translation>La recette %1 du fichier a été laissée de côté : son « %2 » n’est pas du type qu’une recette a à cet endroit.</translation>
    </message>
    <message>
        <source>The recipe &quot;%1&quot; (recipe %2 of the file) was left out: its &quot;%3&quot; is not of the kind a recipe has there.</source>
        <translation>La recette « %1 » (recette %2 du fichier) a été laissée de côté : son « %3 » n’est pas du type qu’une recette a à cet endroit.</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Pour %1 personnes</translation>
    </message>
    <message>
        <source>As the recipe gives it:</source>
        <translation>Tel que la recette le donne :</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>The name was cut to %1 characters; the whole name is kept in the comments.</source>
        <translation>Le nom a été coupé à %1 caractères ; le nom entier est gardé dans les commentaires.</translation>
    </message>
    <message>
        <source>Already in your guide as drink %1.</source>
        <translation>Déjà dans votre guide comme boisson %1.</translation>
    </message>
    <message>
        <source>The same as recipe %1 of this file, which is imported once.</source>
        <translation>Identique à la recette %1 de ce fichier, qui n’est importée qu’une fois.</translation>
    </message>
    <message>
        <source>Amounts: for %1 servings, stored per serving.</source>
        <translation>Quantités : pour %1 portions, enregistrées par portion.</translation>
    </message>
    <message>
        <source>Amounts: as the recipe gives them; its yield &quot;%1&quot; is not a number of servings.</source>
        <translation>Quantités : telles que la recette les donne ; son rendement « %1 » n’est pas un nombre de portions.</translation>
    </message>
    <message>
        <source>Line %1 was cut to %2 characters; the whole line is kept in the comments.</source>
        <translation>La ligne %1 a été coupée à %2 caractères ; la ligne entière est gardée dans les commentaires.</translation>
    </message>
    <message>
        <source>Amounts marked unsure may be read wrongly: the page does not say whether &quot;,&quot; or &quot;.&quot; marks its decimals.</source>
        <translation>Les quantités marquées incertaines sont peut-être mal lues : la page ne dit pas si « , » ou « . » marque ses décimales.</translation>
    </message>
    <message>
        <source>Lines %1 to %2 did not fit (a drink holds %3); they are kept in the comments.</source>
        <translation>Les lignes %1 à %2 n’ont pas tenu (une boisson en contient %3) ; elles sont gardées dans les commentaires.</translation>
    </message>
    <message>
        <source>Categories: %1</source>
        <translation>Catégories : %1</translation>
    </message>
    <message>
        <source>Directions:</source>
        <translation>Préparation :</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Ticked: %1 of %2</source>
        <translation>Cochées : %L1 sur %L2</translation>
    </message>
    <message>
        <source>Importing drinks...</source>
        <translation>Importation des boissons...</translation>
    </message>
    <message>
        <source>Import Drinks</source>
        <translation>Importer des boissons</translation>
    </message>
    <message>
        <source>Recipes (*.html *.htm *.json *.jsonld);;All files (*)</source>
        <translation>Recettes (*.html *.htm *.json *.jsonld);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Lecture des recettes...</translation>
    </message>
    <message>
        <source>Part of %1 could not be read; the recipes that could are offered.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Une partie de %1 n’a pas pu être lue ; les recettes lisibles sont proposées.<byte value="xd"/><byte value="xd"/>%2</translation>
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
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Pages as saved in a PDF file</source>
        <translation>Pages telles qu&apos;enregistrées dans un fichier PDF</translation>
    </message>
    <message>
        <source>Pages as printed on %1</source>
        <translation>Pages telles qu&apos;imprimées sur %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fit the page</source>
        <translation>Ajuster la page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>reference</name>
    <message>
        <source> Coach: Walt Hadley (The Whistle)</source>
        <translation> Entraîneur : Walt Hadley (The Whistle)</translation>
    </message>
    <message>
        <source> Team Captain: Rita Salazar (Sparkplug)</source>
        <translation> Capitaine : Rita Salazar (Sparkplug)</translation>
    </message>
    <message>
        <source> Team Captain: Gus Pemberton (Two-Fisted)</source>
        <translation> Capitaine : Gus Pemberton (Two-Fisted)</translation>
    </message>
    <message>
        <source> Center: Lou Tarrant (The Wall)</source>
        <translation> Centre : Lou Tarrant (The Wall)</translation>
    </message>
    <message>
        <source> Left Wing: Nina Castell (Lefty)</source>
        <translation> Ailier gauche : Nina Castell (Lefty)</translation>
    </message>
    <message>
        <source> Right Wing: Pete Varga (Righty)</source>
        <translation> Ailier droit : Pete Varga (Righty)</translation>
    </message>
    <message>
        <source> Anchorman: Hank Moberly (Steady Eddie)</source>
        <translation> Pilier : Hank Moberly (Steady Eddie)</translation>
    </message>
    <message>
        <source> Jugmaster: Al Ferreira (The Pitcher)</source>
        <translation> Maître du pichet : Al Ferreira (The Pitcher)</translation>
    </message>
    <message>
        <source> Driver: Sam Kowal (Cruise Control)</source>
        <translation> Chauffeur : Sam Kowal (Cruise Control)</translation>
    </message>
    <message>
        <source> The Tester: Mel Ostrander (Iron Gut)</source>
        <translation> Le goûteur : Mel Ostrander (Iron Gut)</translation>
    </message>
    <message>
        <source>Beer, Creme de Cacao, Coffee, Kahlua, Grain Alcohol (if you&apos;re ready to rock), Lemon Juice, Lemonade Mix, Light Rum, Orange Juice, Peach Schnapps, Pineapple Juice, Rose&apos;s Lime Juice, Salt, Southern Comfort, Tequila, Triple Sec, Vodka</source>
        <translation>Bière, crème de cacao, café, Kahlua, alcool de grain (si vous êtes prêt à faire la fête), jus de citron, préparation pour limonade, rhum blanc, jus d&apos;orange, liqueur de pêche, jus d&apos;ananas, Rose&apos;s Lime Juice, sel, Southern Comfort, tequila, triple sec, vodka</translation>
    </message>
    <message>
        <source>Amaretto, Apple Juice, Bailey&apos;s Irish Cream, Blue Curaco, Brandy, Chambord, Champagne, Cinnamon Schnapps, Cream of Coconut, Creme de Bananes, Creme de Menthe, Dry Vermouth, Gin, Grape Juice, Grapefruit Juice, Maraschino Liqueur, Midori, Sambuca, Tabasco Sauce, Tomato Juice, Tomato Juice, Whiskey, Wine</source>
        <translation>Amaretto, jus de pomme, Bailey&apos;s Irish Cream, Blue Curaçao, brandy, Chambord, champagne, schnaps à la cannelle, crème de coco, crème de banane, crème de menthe, vermouth sec, gin, jus de raisin, jus de pamplemousse, marasquin, Midori, sambuca, sauce Tabasco, jus de tomate, jus de tomate, whiskey, vin</translation>
    </message>
    <message>
        <source>and..., Apple Brandy, Applejack, Apricot Brandy, Blackberry Brandy, Bourbon, Cachaca, Cherry Brandy, Cognac, Creme de Noyax, Dark Rum, Galliano, Grand Mariner, Mango Nectar, Peach Nectar, Scotch, Sweet Vermouth, Zima</source>
        <translation>et..., eau-de-vie de pomme, Applejack, liqueur d&apos;abricot, liqueur de mûre, bourbon, cachaça, cherry brandy, cognac, crème de noyau, rhum ambré, Galliano, Grand Marnier, nectar de mangue, nectar de pêche, scotch, vermouth rouge, Zima</translation>
    </message>
    <message>
        <source> and... </source>
        <translation> et... </translation>
    </message>
    <message>
        <source>The Dormitory Bar</source>
        <translation>Le bar d&apos;étudiant</translation>
    </message>
    <message>
        <source>The Apartment Bar</source>
        <translation>Le bar d&apos;appartement</translation>
    </message>
    <message>
        <source>The Fanatic Bar</source>
        <translation>Le bar du fanatique</translation>
    </message>
    <message>
        <source>Welcome to Tapwright Tobi&apos;s Drink Guide: real recipes for real people. No fancy bar tricks, no ingredients you need a passport to buy, and no directions that read like a chemistry exam. Every drink in here is written the way you would explain it to a friend across the counter: what goes in, how much of it, and what to do with it. Scale a recipe for a crowd, switch between ounces and millilitres, mark the drinks you have tried and rate them, and find something new to make with whatever is left in the cupboard. Tobi has only two rules. First, never waste a drink: if you made it, finish it, and if you cannot finish it, you made too many. Second, when you start losing the feeling in your face, your fingers or your sense of humour, stop drinking. That is not a suggestion, that is the law of Tobi. Pour carefully, laugh often, and remember that the best bartender in the room is the one who knows when to close the bar. Cheers!</source>
        <translation>Bienvenue dans le guide des boissons de Tapwright Tobi : de vraies recettes pour de vraies gens. Pas de tours de bar compliqués, pas d&apos;ingrédients qu&apos;il faut un passeport pour acheter, et pas d&apos;instructions qui se lisent comme un examen de chimie. Chaque boisson est décrite comme vous l&apos;expliqueriez à un ami de l&apos;autre côté du comptoir : ce qui entre dedans, en quelle quantité et ce qu&apos;il faut en faire. Adaptez une recette pour toute une tablée, passez des onces aux millilitres, marquez les boissons que vous avez goûtées et notez-les, et trouvez quelque chose de nouveau avec ce qui reste dans le placard. Tobi n&apos;a que deux règles. Un : ne jamais gâcher un verre ; si vous l&apos;avez préparé, finissez-le, et si vous ne pouvez pas le finir, vous en avez préparé trop. Deux : quand vous commencez à ne plus sentir votre visage, vos doigts ou votre sens de l&apos;humour, arrêtez de boire. Ce n&apos;est pas un conseil, c&apos;est la loi de Tobi. Servez avec soin, riez souvent, et souvenez-vous que le meilleur barman de la salle est celui qui sait quand fermer le bar. Santé !</translation>
    </message>
    <message>
        <source>Quillfen accepts no liability for the misuse of this program or for any damages arising from its use. This is entertainment software and should be viewed as such. Please use it, and everything you pour, responsibly.</source>
        <translation>Quillfen décline toute responsabilité en cas de mauvaise utilisation de ce programme ou de dommages résultant de son utilisation. Il s&apos;agit d&apos;un logiciel de divertissement, à considérer comme tel. Utilisez-le, comme tout ce que vous servez, de façon responsable.</translation>
    </message>
    <message>
        <source>1 Dash</source>
        <translation>1 trait</translation>
    </message>
    <message>
        <source>= 1/32 oz</source>
        <translation>= 1/32 oz</translation>
    </message>
    <message>
        <source>1 Tsp</source>
        <translation>1 c. à c.</translation>
    </message>
    <message>
        <source>= 1/8 oz</source>
        <translation>= 1/8 oz</translation>
    </message>
    <message>
        <source>1 Tbsp</source>
        <translation>1 c. à s.</translation>
    </message>
    <message>
        <source>= 1/4 oz</source>
        <translation>= 1/4 oz</translation>
    </message>
    <message>
        <source>1 Wine Glass = 4 oz</source>
        <translation>1 verre à vin = 4 oz</translation>
    </message>
    <message>
        <source>1 cup</source>
        <translation>1 tasse</translation>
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
        <translation>1 shot</translation>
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
        <translation>1 cinquième</translation>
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
        <translation>Le meilleur moyen de joindre %1 est le courriel :</translation>
    </message>
    <message>
        <source>or send regular mail to:</source>
        <translation>ou écrivez par la poste à :</translation>
    </message>
    <message>
        <source>Also, check out our World Wide Web site at:</source>
        <translation>Visitez aussi notre site Web :</translation>
    </message>
    <message>
        <source>Measures &amp; Conversions...</source>
        <translation>Mesures et conversions...</translation>
    </message>
    <message>
        <source>About Tapwright Tobi...</source>
        <translation>À propos de Tapwright Tobi...</translation>
    </message>
    <message>
        <source>How to Reach Us...</source>
        <translation>Nous contacter...</translation>
    </message>
    <message>
        <source>The Legal Stuff...</source>
        <translation>Mentions légales...</translation>
    </message>
    <message>
        <source>Keep cab fare tucked away by your front door, so that a ride home is paid for before the night even starts.</source>
        <translation>Rangez l&apos;argent du taxi près de votre porte d&apos;entrée, pour que le retour soit payé avant même que la soirée commence.</translation>
    </message>
    <message>
        <source>Make a deal with the people you live with: one phone call for a ride home brings no argument, no lecture and no punishment, no matter the hour. A late-night ride home from a bar beats a ride to the hospital, for everybody involved, every time.</source>
        <translation>Passez un accord avec ceux qui vivent avec vous : un coup de fil pour qu&apos;on vous ramène n&apos;entraîne ni dispute, ni sermon, ni punition, quelle que soit l&apos;heure. Être ramené d&apos;un bar tard le soir vaut toujours mieux qu&apos;un trajet à l&apos;hôpital, pour tout le monde.</translation>
    </message>
    <message>
        <source>Call the emergency number, explain where you are, and ask them what to do next.</source>
        <translation>Appelez le numéro d&apos;urgence, dites où vous êtes et demandez quoi faire.</translation>
    </message>
    <message>
        <source>Carry the phone numbers of a few good friends in your wallet, so that somebody can always come and get you home.</source>
        <translation>Gardez dans votre portefeuille les numéros de quelques bons amis, pour que quelqu&apos;un puisse toujours venir vous ramener.</translation>
    </message>
    <message>
        <source>Ask the bartender. Bartenders see it every night of the week; they will know who to call, where the cabs are, and what to do.</source>
        <translation>Demandez au barman. Les barmans voient ça tous les soirs ; ils sauront qui appeler, où trouver un taxi et quoi faire.</translation>
    </message>
    <message>
        <source>If you must sit in your car, do not start it, and keep the keys out of the ignition. Sitting behind the wheel with the keys in the ignition counts as operating the vehicle, even though the car never moves an inch.</source>
        <translation>Si vous devez vous asseoir dans votre voiture, ne la démarrez pas et laissez les clés hors du contact. Être au volant avec les clés sur le contact compte comme conduire, même si la voiture ne bouge pas d&apos;un centimètre.</translation>
    </message>
    <message>
        <source>Ideas to avoid bad situations:</source>
        <translation>Idées pour éviter les mauvaises situations :</translation>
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
        <extracomment>%n is the count of drinks listed, %1 the search words, below two line breaks.</extracomment>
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
    <message>
        <source>Save or cancel the new drink in the editor before importing drinks.</source>
        <translation>Enregistrez ou annulez la nouvelle boisson dans l&apos;éditeur avant d&apos;importer des boissons.</translation>
    </message>
    <message>
        <source>Exit...</source>
        <translation>Quitter...</translation>
    </message>
    <message>
        <source>Exit Tapwright Tobi?</source>
        <translation>Quitter Tapwright Tobi ?</translation>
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
    <message>
        <source>Help on I Rate It a...</source>
        <translation>Aide sur « Ma note »</translation>
    </message>
    <message>
        <source>Help on Drinking</source>
        <translation>Aide sur la boisson</translation>
    </message>
    <message>
        <source>           -- Hey, this isn&apos;t brain surgery!! --<byte value="xd"/>Go to search to see a complete list of drinks.</source>
        <extracomment>The blanks centre the first line over the second.</extracomment>
        <translation>           -- Hé, ce n&apos;est pas sorcier !! --<byte value="xd"/>Allez dans Chercher pour voir la liste complète des boissons.</translation>
    </message>
</context>
</TS>
