<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 doit être un nombre entier compris entre %2 et %3.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Lang doit être l&apos;une des valeurs suivantes : %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>CMAskIntervalMS doit valoir 0 ou au moins 3000.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Paramètre &quot;%1&quot; inconnu ; paramètres modifiables : %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>Impossible de charger la bannière d&apos;impression &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>Le dossier de données &quot;%1&quot; n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>TCPFirstIP doit être une adresse IPv4, par exemple 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Paramètre %1 : la valeur enregistrée « %2 » ne peut pas être utilisée ; « %3 » est utilisée à la place.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>Le registre %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Site de démonstration pour l&apos;appareil %1</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>ko</translation>
    </message>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(inactif)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Entrée matérielle</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Surveillance de sortie matérielle</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Valeur de consigne</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Fonction mathématique</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Régulateur</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Profil/temporisateur</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>compteur de cycles</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Données d&apos;une autre voie</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(non défini)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 nécessite une valeur</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est indiqué plus d&apos;une fois</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas une date ; écrivez yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>option inconnue %1 (utilisation : %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>%1 arguments donnés, %2 attendus (utilisation : %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 est hors de la plage %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>l&apos;adresse &quot;%1&quot; n&apos;indique aucun hôte</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>aucun journal %1 pour l&apos;appareil %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1 : le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>le dossier de données %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>erreur %1 : %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1 : l&apos;exportation d&apos;échantillons %2 est absente ou ne contient aucun échantillon</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>la réponse de %1:%2 n&apos;est pas une identité d&apos;appareil :
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version logicielle</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Mémoire libre</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2 : aucune liste de journaux</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>la planification &quot;%1&quot; est erronée au caractère %2</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>l&apos;hôte &quot;%1&quot; est vide</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned n&apos;accepte pas --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>aucun appareil enregistré sous le numéro %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>progression %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size attend WIDTHxHEIGHT, de 10 à 10000 pixels chacun</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>--image FILE est requis</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1 : l&apos;image s&apos;écrit au format .png, .bmp ou .jpg</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>écrit %1 : %2 points de %3 voies, %4 lacunes, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>%1 n&apos;a pas de base de données d&apos;appareils ou de journaux : rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN, ou plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>aucun appareil ne télécharge automatiquement</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>--pdf FILE est requis</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>écrit %1 : %2 lignes sur 1 page</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>écrit %1 : %2 lignes sur %3 pages</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>écrit %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Journal %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 échantillons</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(en cours)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>le numéro d&apos;échantillon %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>tous les canaux</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>note ajoutée sur l&apos;échantillon %1</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>note supprimée sur l&apos;échantillon %1</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>add ou delete attendu</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>plusieurs références s&apos;appellent %1 ; indiquez le nom du fichier</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>aucune référence %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>--from et --to sont requis</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>--name est requis</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>aucun échantillon entre %1 et %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>la référence n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>la référence %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>create, info ou delete attendu</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>appareils téléchargeant selon le plan : %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>le journal n&apos;a pas de canal %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Impossible de charger la bibliothèque de conversion &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; n&apos;est pas un numéro d&apos;échantillon valide</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier &quot;%1&quot; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Les exportations de &quot;%1&quot; dans &quot;%2&quot; sont absentes ou vides.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(jamais)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nom de la voie</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Type de voie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Heure d&apos;apparition</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Voie &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 au-dessus de la valeur haute %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 en dessous de la valeur basse %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 de retour dans la plage</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Numéro de série &quot;%1&quot; non valide : il ne peut pas servir de nom de dossier d&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Erreur de connexion !</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Vérifiez vos paramètres de connexion et que l&apos;appareil est correctement connecté au réseau Ethernet.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Appareil incompatible !</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>L&apos;appareil de destination a un numéro de série différent.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Nom de journal &quot;%1&quot; non valide.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; !</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>L&apos;appareil &quot;%1&quot; est ignoré : son numéro de série ne peut pas servir de nom de dossier d&apos;appareil.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Erreur de nom !]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Erreur de description !]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Le journal &quot;%1&quot; de l&apos;appareil %2 est ignoré : son nom n&apos;est pas un nom de journal.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Impossible de copier &quot;%1&quot; vers &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Impossible de créer un répertoire</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Le téléchargement des données a été interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Le téléchargement des données a démarré.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Les bases de données n&apos;ont pas été modifiées.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Le téléchargement des données s&apos;est terminé avec des erreurs.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Le téléchargement des données est terminé.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Conversion vers</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Le journal &quot;%1&quot; est ignoré : son nom n&apos;est pas un nom de journal.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Erreur inconnue lors du traitement du journal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>La mise à jour du journal &quot;%1&quot; a été omise.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Erreur de conversion</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>La réponse du régulateur n&apos;est pas du texte.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Le fichier converti « %1 » est manquant.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Les données de l&apos;appareil %1 sont en cours de téléchargement ou d&apos;importation par un autre programme. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>Le fichier « %1 » ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[endommagé]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Une erreur inattendue s&apos;est produite : %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>les échantillons ne sont pas dans l&apos;ordre</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>ses numéros d'échantillons commencent après la fin de ceux de la partie %1</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Erreur lors de l&apos;enregistrement du &quot;Journal des événements&quot; dans un fichier !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>Impossible de remplacer &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Délai de connexion dépassé.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Délai de lecture dépassé.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Connexion fermée normalement.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>Le régulateur a envoyé sa réponse trop lentement.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>La réponse du régulateur est trop volumineuse.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>La réponse du régulateur a pris trop de temps.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>L&apos;importation des données a été interrompue par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Conversion des données</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Veuillez patienter jusqu&apos;à la fin de la conversion des données...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Erreur de conversion</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Importation des données</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Veuillez patienter jusqu&apos;à la fin de l&apos;importation des données...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Impossible de créer un répertoire</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>L&apos;importation des données est terminée !</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Le dossier &quot;%1&quot; contenant les données source a été supprimé.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>Le dossier &quot;%1&quot; contenant les données source ne peut pas être supprimé !</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Les journaux suivants ne figuraient pas dans la liste des journaux créée par l&apos;appareil lors de la dernière exportation. Voulez-vous également importer ces journaux ?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Vous ne disposez pas des droits d&apos;accès aux fichiers suffisants pour créer un nouveau répertoire d&apos;appareil</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Le journal &quot;%1&quot; est ignoré : son nom n&apos;est pas un nom de journal.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Certains appareils supprimés ont été rajoutés à la liste après l&apos;importation</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Aucune nouvelle donnée à importer</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>L&apos;importation des données a démarré</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>L&apos;importation des données est terminée</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Le répertoire sélectionné n&apos;existe pas !</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>Le chemin sélectionné est trop long.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Déplacez les données vers un répertoire moins imbriqué et réessayez.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>Le répertoire sélectionné ne contient pas de données !</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Les données de l&apos;appareil %1 sont en cours de téléchargement ou d&apos;importation. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(par défaut)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>Le dossier de « %1 » n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>Le fichier de verrou « %1 » ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Le dossier de travail « %1 » est refusé : c&apos;est un lien ou un fichier.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Le dossier de travail « %1 » est refusé : il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Le dossier de travail « %1 » est refusé : d&apos;autres utilisateurs peuvent y écrire.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>Le dossier de travail « %1 » ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Préparation de la sortie de l&apos;image</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Préparation des lignes pour la sortie</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Sortie de la bannière</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Bannière terminée</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Sortie du numéro de page</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Tracé des bordures</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Calcul du nombre de colonnes visibles et de la largeur du tableau</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Calcul des coordonnées des lignes</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Sortie du titre du tableau</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Mise en forme de la sortie des lignes</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1 : impossible d&apos;écrire le fichier de référence</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Rapport du journal numéro</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Plage de temps</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Fin du rapport</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Valeurs réelles enregistrées</translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation>Maxima</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation>[Max - Min]</translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation>[Max ou Min]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Moyennées</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Échantillons sélectionnés</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>tous les %1 échantillons</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>max. %1 échantillons</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Plage de temps</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>Le service réseau de l&apos;appareil est désactivé.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>Le début %1 est postérieur à la fin %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>L&apos;adresse de l&apos;appareil est vide.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>Le port %1 est hors de la plage 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Aucun appareil enregistré sous le numéro %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>Le journal %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>La planification &quot;%1&quot; est erronée au caractère %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>&quot;%1&quot; n&apos;a pas pu être déplacé vers la corbeille.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Les mesures de l&apos;appareil sont en cours d&apos;importation. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Vous ne pouvez pas supprimer cet appareil pendant le téléchargement des données !</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Des journaux sont en cours de téléchargement depuis l&apos;appareil. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Les données de l&apos;appareil %1 sont en cours de téléchargement ou d&apos;importation par un autre programme. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Le téléchargement planifié est ignoré : un autre programme télécharge ou importe l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>elle ne s&apos;est pas terminée en %1 s et a été tuée</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>elle s&apos;est terminée anormalement</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>elle s&apos;est terminée avec le code de sortie %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>La commande d&apos;alarme « %1 » a échoué : %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mesures actuelles</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Moyenne arithmétique</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Le nouveau dossier de données sera utilisé au prochain démarrage.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Répertoire des bases</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Style d&apos;affichage des données</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Nombre maximal de mesures à afficher</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Domaine par défaut</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Première adresse IP</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Port par défaut</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Intervalle d&apos;interrogation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Méthode de calcul de la valeur moyenne</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Bannière de première page</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Supprimer la bannière</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Mode d&apos;omission des échantillons</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Images (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Commande d&apos;alarme</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>Fichiers HTML (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Mettre en arrière-plan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>Chemin du fichier HTML / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Disposition des fenêtres</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Aucun appareil ne correspond au numéro indiqué !
<byte value="xd"/>Ajoutez un nouvel appareil à la liste ou modifiez l&apos;URL et réessayez.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Format d&apos;affichage</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Libellé ARRÊT</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Libellé MARCHE</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Valeur basse</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Valeur haute</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Couleur du graphique</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Plage manuelle du graphique</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Minimum du graphique</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Maximum du graphique</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>N° de voie</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre valide.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Afficher les voies inactives</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Réinitialiser Min/Max</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Réinitialiser le tampon</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mesures actuelles</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Veuillez activer l&apos;option &quot;Mesures actuelles&quot;<byte value="xd"/>
dans les paramètres de l&apos;appareil sélectionné.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Une voie est hors de sa plage.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Créer une note à %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>pour la voie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>pour toutes les voies</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Type de note</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Le contrôleur de démonstration %1 est introuvable.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>Le contrôleur de démonstration s&apos;est arrêté : %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>Le contrôleur de démonstration n&apos;a pas commencé à écouter.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Chaufferie de démonstration</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mesures actuelles</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Fonctions Ethernet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Nom d&apos;hôte / Domaine</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation>Télécharger les journaux automatiquement</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Erreur de connexion !</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Appareil incompatible !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDeviceSettingsPage</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Cliquez sur un élément à gauche.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Paramètres du groupe</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Paramètres du journal</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Paramètres de la voie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil sélectionné de la liste ?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>Voulez-vous également le supprimer du disque dur ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Voulez-vous vraiment supprimer le journal de données sélectionné du disque dur ?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Téléchargement des données depuis</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test en cours</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Échec du téléchargement !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Voulez-vous vraiment interrompre cette opération ?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Créer une référence</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Modifier la référence</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Source des données</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>à partir de la vue actuelle</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>à partir de toutes les données générées</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Afficher après la création</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TEventLogPanel</name>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Ajouter un appareil…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Importer des mesures…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Essayer le contrôleur de démonstration</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Aucun appareil n&apos;est encore enregistré.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Dirigez Quorvel vers un contrôleur du réseau, importez les mesures qu&apos;un contrôleur a exportées, ou explorez avec un contrôleur simulé.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>aucune donnée</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Temps au curseur</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Format de fichier inconnu !</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Imprimer le graphique...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Créer une référence</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Interruptions</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Afficher les interruptions</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Masquage rapide des voies</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Mettre en évidence la voie sélectionnée</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>Le tracé peut être lent avec beaucoup de données</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Choix automatique de l&apos;axe Y droit</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flottant</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Axe Y principal GAUCHE<byte value="xd"/>
(Cliquez pour modifier la visibilité de toutes les voies)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Axe Yc supplémentaire DROIT à valeurs communes<byte value="xd"/>
(Cliquez pour modifier la visibilité de toutes les voies)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Définir la grille</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Ajouter une note...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Modifier la note...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Fichier bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Fichier image JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Ancrer</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Exporter la plage visible...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>Les notes ne peuvent pas être affichées.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>N° de groupe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Paramètres du graphique</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Échelle commune pour toutes les voies</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Choisissez un répertoire contenant les nouvelles mesures.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Le répertoire sélectionné n&apos;existe pas !</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Paramètres du graphique</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Échelle commune pour toutes les voies</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Détecter une interruption lorsque l&apos;écart par rapport au temps prévu dépasse</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>N° de journal</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID du journal</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nom du journal</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Heure de la première mesure</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Heure de la dernière mesure</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Période d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Nombre de mesures</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>le journal ne contient pas l&apos;échantillon %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>aucun type de note %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>le texte de la note est vide</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>aucune note sur l&apos;échantillon %1 du canal %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>le journal n&apos;a pas de canal %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Suggérer un choix</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Choix des journaux à importer</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Quels journaux voulez-vous importer ?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Journal %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Dossier du journal</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Journaux sélectionnés</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1 : téléchargement terminé !</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1 : échec du téléchargement !</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1 : téléchargement %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mesures actuelles</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Gestionnaire d&apos;acquisition de données</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Dossier des références</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Fichier du journal des événements</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Télécharger les données</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>&amp;Supprimer l&apos;appareil</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Paramètres du groupe</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Paramètres du journal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil sélectionné ?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Version logicielle</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Mémoire libre</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Informations sur l&apos;appareil distant</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Au moins un appareil est encore en train de télécharger des données.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous vraiment interrompre cette opération et fermer l&apos;application ?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Impossible d&apos;exécuter plus d&apos;une instance de l&apos;application.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Importer des mesures...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Supprimer la source</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Supprime le dossier contenant les données source</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Le dossier de données ne peut pas être utilisé. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Choisir un autre dossier de données…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Choisir un autre dossier de données</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Éditeur des types de notes</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Arrondi de la bordure</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Couleur de ligne</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Type de note %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>La planification est au format nnCron étendu
<byte value="xd"/>aux secondes. Cliquez pour afficher les détails.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Car. :</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Prochain téléchargement</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Plus rapide :</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Plus lente :</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID de la référence</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Plage de données</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Période des données</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Nombre d&apos;échantillons</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Périodes d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Source des données</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Échelle commune</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Nombre de voies</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Informations sur la référence</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>La référence n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Voulez-vous vraiment supprimer la référence sélectionnée ?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatiquement</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Sélection des mesures</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Choisissez un journal dans l&apos;arborescence à gauche.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Journal %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Enregistré du %1 au %2, %3 échantillons</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>Le journal n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Centrer le graphique sur la sélection</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Exporter vers un fichier...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Exporter les données préparées vers un fichier CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Journal %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Exportation des données préparées...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Double-cliquez pour afficher ou masquer les détails</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Verrouiller la plage de temps</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Conserver la plage de temps sélectionnée lors du choix d&apos;un autre journal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Omettre des échantillons</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Réduire les échantillons de la plage au nombre maximal défini dans les paramètres</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Paramètres d&apos;affichage...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Période d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Total des échantillons enregistrés</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 mois</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Sélectionner la plage</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>Depuis la sélection</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Depuis le dernier</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Toutes les mesures</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Ajuster la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Ouvrir dans un navigateur web</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Adresse réseau</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Date d&apos;ajout</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Aucune mesure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Nombre de journaux</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Journal %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Dossier du journal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nom de la voie</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numéro de voie</translation>
    </message>
</context>
</TS>
