<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Lang muss einer der folgenden Werte sein: %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>CMAskIntervalMS muss 0 oder mindestens 3000 sein.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Unbekannte Einstellung &quot;%1&quot;; änderbare Einstellungen: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>Das Druckbanner &quot;%1&quot; konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>Der Datenordner &quot;%1&quot; ist kein Ordner.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Verzeichnis &quot;%1&quot; konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>TCPFirstIP muss eine IPv4-Adresse sein, z. B. 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Einstellung %1: Der gespeicherte Wert „%2“ kann nicht verwendet werden; stattdessen wird „%3“ verwendet.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>Die Registrierung %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Demoseite für Gerät %1</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(inaktiv)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Hardware-Eingang</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Hardware-Ausgangsüberwachung</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Mathematische Funktion</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Profil/Timer</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>Zykluszähler</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Daten aus anderem Kanal</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(nicht definiert)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; ist keine Zeitangabe; schreiben Sie yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>unbekannte Option %1 (Verwendung: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>%1 Argumente angegeben, %2 erwartet (Verwendung: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 liegt außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>die Adresse &quot;%1&quot; nennt keinen Host</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>kein Log %1 von Gerät %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>der Datenordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: der Messwertexport %2 fehlt oder enthält keinen Messwert</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>die Antwort von %1:%2 ist keine Geräteidentität:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: keine Log-Liste</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>der Plan &quot;%1&quot; ist bei Zeichen %2 fehlerhaft</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>der Host &quot;%1&quot; ist leer</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned erlaubt kein --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>kein registriertes Gerät %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>Fortschritt %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Download fehlgeschlagen!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size erwartet WIDTHxHEIGHT, je 10 bis 10000 Pixel</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>--image FILE ist erforderlich</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: das Bild wird als .png, .bmp oder .jpg geschrieben</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>%1 geschrieben: %2 Punkte von %3 Kanälen, %4 Lücken, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>%1 hat keine Geräte- oder Log-Datenbank: nichts wurde importiert</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN oder plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>kein Gerät lädt automatisch herunter</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>--pdf FILE ist erforderlich</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>%1 geschrieben: %2 Zeilen auf 1 Seite</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>%1 geschrieben: %2 Zeilen auf %3 Seiten</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Messwerte</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(läuft)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>Messwertnummer %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>alle Kanäle</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>Notiz bei Messwert %1 hinzugefügt</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>Notiz bei Messwert %1 gelöscht</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>add oder delete erwartet</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>mehrere Referenzen heißen %1; geben Sie den Dateinamen an</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>keine Referenz %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>--from und --to sind erforderlich</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>--name ist erforderlich</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>keine Messwerte zwischen %1 und %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>die Referenz konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>die Referenz %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>create, info oder delete erwartet</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>Geräte, die nach Plan herunterladen: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>das Protokoll hat keinen Kanal %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Die Konvertierungsbibliothek &quot;%1&quot; konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; ist keine gültige Messwertnummer</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Die Exporte von &quot;%1&quot; in &quot;%2&quot; fehlen oder sind leer.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>ohne</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(nie)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Kanaltyp</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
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
        <translation>Letzte Aktualisierung</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Zeitpunkt des Auftretens</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Kanal &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 über dem oberen Grenzwert %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 unter dem unteren Grenzwert %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 wieder im Bereich</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Ungültige Seriennummer &quot;%1&quot;: Sie ist als Name eines Geräteordners nicht verwendbar.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Verbindungsfehler!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Prüfen Sie die Verbindungseinstellungen und ob das Gerät ordnungsgemäß mit dem Ethernet-Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Inkompatibles Gerät!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>Das Zielgerät hat eine andere Seriennummer.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Ungültiger Log-Name &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Verzeichnis &quot;%1&quot; konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>Gerät &quot;%1&quot; wird übersprungen: Seine Seriennummer ist als Name eines Geräteordners nicht verwendbar.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Fehlerhafter Name!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Fehlerhafte Beschreibung!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Log &quot;%1&quot; von Gerät %2 wird übersprungen: Sein Name ist kein gültiger Log-Name.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>&quot;%1&quot; konnte nicht nach &quot;%2&quot; kopiert werden</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Verzeichnis konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Der Datendownload wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Der Datendownload wurde gestartet.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Die Datenbanken wurden nicht geändert.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Zeitüberschreitung beim Verbindungsaufbau.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Der Datendownload wurde mit Fehlern abgeschlossen.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Der Datendownload wurde abgeschlossen.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Konvertieren nach</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Log &quot;%1&quot; wird übersprungen: Sein Name ist kein gültiger Log-Name.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Downloadfehler</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Unbekannter Fehler beim Verarbeiten von Log &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>Die Aktualisierung von Log &quot;%1&quot; wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konvertierungsfehler</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>Die Antwort des Reglers ist kein Text.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Die umgewandelte Datei „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Die Daten des Geräts %1 werden gerade von einem anderen Programm heruntergeladen oder importiert. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>Die Datei „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[beschädigt]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>die Messwerte sind nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>seine Messwertnummern beginnen erst nach dem Ende derer von Teil %1</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Fehler beim Speichern des &quot;Ereignisprotokolls&quot; in eine Datei!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>&quot;%1&quot; konnte nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Zeitüberschreitung beim Verbindungsaufbau.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Zeitüberschreitung beim Lesen.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Verbindung ordnungsgemäß geschlossen.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>Der Regler hat seine Antwort zu langsam gesendet.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>Die Antwort des Reglers ist zu groß.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>Die Antwort des Reglers hat zu lange gedauert.</translation>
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
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>Der Datenimport wurde vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Datenkonvertierung</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Bitte warten Sie, bis die Datenkonvertierung abgeschlossen ist...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konvertierungsfehler</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Datenimport</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Bitte warten Sie, bis der Datenimport abgeschlossen ist...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Verzeichnis konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>Der Datenimport wurde abgeschlossen!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Der Ordner &quot;%1&quot; mit den Quelldaten wurde gelöscht.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>Der Ordner &quot;%1&quot; mit den Quelldaten kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Die folgenden Logs waren nicht in der Liste der Logs enthalten, die das Gerät beim letzten Export erstellt hat. Möchten Sie diese Logs ebenfalls importieren?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Sie haben keine ausreichenden Dateizugriffsrechte, um ein neues Geräteverzeichnis zu erstellen</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Log &quot;%1&quot; wird übersprungen: Sein Name ist kein gültiger Log-Name.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Einige entfernte Geräte wurden nach dem Import wieder zur Liste hinzugefügt</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Es gibt keine neuen Daten zum Importieren</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Der Datenimport wurde gestartet</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>Der Datenimport wurde abgeschlossen</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Das ausgewählte Verzeichnis existiert nicht!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>Der ausgewählte Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Verschieben Sie die Daten in ein weniger tief verschachteltes Verzeichnis und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>Das ausgewählte Verzeichnis enthält keine Daten!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Die Daten des Geräts %1 werden gerade heruntergeladen oder importiert. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(Standard)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>Der Ordner von „%1“ existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>Die Sperrdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Der Arbeitsordner „%1“ wird abgelehnt: Er ist ein Link oder eine Datei.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Der Arbeitsordner „%1“ wird abgelehnt: Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Der Arbeitsordner „%1“ wird abgelehnt: Andere Benutzer können in ihn schreiben.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>Der Arbeitsordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Bildausgabe wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Zeilen werden für die Ausgabe vorbereitet</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Bannerausgabe</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Banner fertig</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Seitenzahlausgabe</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Rahmen zeichnen</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Anzahl sichtbarer Spalten und Tabellenbreite werden berechnet</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Zeilenkoordinaten werden berechnet</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Ausgabe des Tabellentitels</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Ausgabe der Formatierungszeile</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: Die Referenzdatei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Bericht zu Log Nummer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Gedruckt am</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zeitbereich</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Ende des Berichts</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Tatsächlich aufgezeichnet</translation>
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
        <translation>[Max oder Min]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Gemittelt</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Ausgewählte Messwerte</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>alle %1 Messwerte</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>max. %1 Messwerte</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zeitbereich</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>Der Netzwerkdienst des Geräts ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>Der Beginn %1 liegt nach dem Ende %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>Die Adresse des Geräts ist leer.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>Der Port %1 liegt außerhalb von 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Kein registriertes Gerät %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>Das Log %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>Der Plan &quot;%1&quot; ist bei Zeichen %2 fehlerhaft.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>&quot;%1&quot; konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Die Messwerte des Geräts werden gerade importiert. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Dieses Gerät kann während des Datendownloads nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Vom Gerät werden gerade Logs heruntergeladen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Die Daten des Geräts %1 werden gerade von einem anderen Programm heruntergeladen oder importiert. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Der geplante Download wird übersprungen: Ein anderes Programm lädt das Gerät herunter oder importiert es.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>er endete nicht innerhalb von %1 s und wurde beendet</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>er endete abnormal</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>er endete mit dem Exit-Code %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>Der Alarmbefehl „%1“ ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuelle Messwerte</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Arithmetisches Mittel</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Ein neuer Datenordner wird ab dem nächsten Start verwendet.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Datenbankverzeichnis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Datenanzeigestil</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Maximale Anzahl angezeigter Messwerte</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Standarddomäne</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Erste IP-Adresse</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Standardport</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Geräteabfrageintervall</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Methode der Mittelwertberechnung</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Banner der ersten Seite</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Banner löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Modus zum Auslassen von Messwerten</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Alarmbefehl</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>HTML-Dateien (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>HTML-Dateipfad / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Fensteranordnung</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Es gibt kein Gerät mit der angegebenen Nummer!
<byte value="xd"/>Fügen Sie ein neues Gerät zur Liste hinzu oder ändern Sie die URL und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Beschriftung AUS</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Beschriftung EIN</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Unterer Grenzwert</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Oberer Grenzwert</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Diagrammfarbe</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Manueller Diagrammbereich</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Diagramm-Minimum</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Diagramm-Maximum</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Kanalnr.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; ist keine gültige Zahl.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Inaktive Kanäle anzeigen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Min/Max zurücksetzen</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Puffer zurücksetzen</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuelle Messwerte</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Bitte aktivieren Sie die Option &quot;Aktuelle Messwerte&quot;<byte value="xd"/>
in den Einstellungen des ausgewählten Geräts.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Ein Kanal liegt außerhalb seines Bereichs.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Notiz bei %1 erstellen</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>für Kanal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>für alle Kanäle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Notiztyp</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Der Demo-Controller %1 fehlt.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>Der Demo-Controller wurde beendet: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>Der Demo-Controller hat nicht zu lauschen begonnen.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Demo-Kesselraum</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuelle Messwerte</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Ethernet-Funktionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Hostname / Domäne</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation>Logs automatisch herunterladen</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Verbindungsfehler!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Inkompatibles Gerät!</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Klicken Sie links auf einen Eintrag.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Gruppeneinstellungen</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Log-Einstellungen</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Möchten Sie das ausgewählte Gerät wirklich aus der Liste löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>Möchten Sie es auch von der Festplatte löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Möchten Sie das ausgewählte Datenlog wirklich von der Festplatte löschen?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Datendownload von</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test läuft</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Download fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Möchten Sie diesen Vorgang wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Referenz erstellen</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Referenz bearbeiten</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>aus aktueller Ansicht</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>aus allen erzeugten Daten</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Nach Erstellung anzeigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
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
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Gerät hinzufügen…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Messungen importieren…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Demo-Controller ausprobieren</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Noch ist kein Gerät registriert.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Verbinden Sie Quorvel mit einem Controller im Netzwerk, übernehmen Sie die Messungen, die ein Controller exportiert hat, oder sehen Sie sich mit einem simulierten Controller um.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Zeit am Cursor</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Unbekanntes Dateiformat!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Das Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Diagramm drucken...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Referenz erstellen</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Unterbrechungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Unterbrechungen anzeigen</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Kanäle schnell ausblenden</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Ausgewählten Kanal hervorheben</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>Bei vielen Daten kann das Zeichnen langsam sein</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Rechte Y-Achse automatisch wählen</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Abdocken</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>LINKE Haupt-Y-Achse<byte value="xd"/>
(Klicken, um die Sichtbarkeit aller Kanäle umzuschalten)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Zusätzliche RECHTE Yc-Achse mit gemeinsamen Werten<byte value="xd"/>
(Klicken, um die Sichtbarkeit aller Kanäle umzuschalten)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Raster festlegen</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Notiz hinzufügen...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Notiz bearbeiten...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Notiz löschen</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Bitmap-Datei (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-Bilddatei (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Andocken</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Sichtbaren Bereich exportieren...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>Die Notizen können nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>Gruppennr.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Gemeinsame Skala für alle Kanäle</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Wählen Sie ein Verzeichnis mit neuen Messdaten.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Das ausgewählte Verzeichnis existiert nicht!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Gemeinsame Skala für alle Kanäle</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Unterbrechung erkennen, wenn die Verzögerung gegenüber der erwarteten Zeit größer ist als</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>Log-Nr.</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>Log-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Log-Name</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Zeit der ersten Messung</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Zeit der letzten Messung</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Anzahl der Messungen</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>das Log enthält keinen Messwert %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>kein Notiztyp %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>der Text der Notiz ist leer</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>keine Notiz bei Messwert %1 von Kanal %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>das Log hat keinen Kanal %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Auswahl vorschlagen</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Auswahl der zu importierenden Logs</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Welche Logs möchten Sie importieren?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Log-Ordner</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Ausgewählte Logs</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: Download abgeschlossen!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: Download fehlgeschlagen!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: Download %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuelle Messwerte</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Datenerfassungsmanager</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Referenzordner</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Ereignisprotokolldatei</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Daten herunterladen</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>Gerät &amp;entfernen</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Gruppeneinstellungen</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Log-Einstellungen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Möchten Sie das ausgewählte Gerät wirklich löschen?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Informationen zum entfernten Gerät</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Von mindestens einem Gerät werden noch Daten heruntergeladen.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie diesen Vorgang wirklich abbrechen und die Anwendung schließen?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Es kann nicht mehr als eine Instanz der Anwendung ausgeführt werden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Messdaten importieren...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Quelle löschen</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Löscht den Ordner mit den Quelldaten</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Der Datenordner kann nicht verwendet werden. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Anderen Datenordner wählen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Anderen Datenordner wählen</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Notiztyp-Editor</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Notiztyp %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>Der Plan ist im nnCron-Format, erweitert
<byte value="xd"/>um Sekunden. Klicken Sie für Details.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Nächster Download</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Schnellste:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Langsamste:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>Referenz-ID</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Datenbereich</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Datenzeitraum</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Anzahl der Messwerte</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Abtastintervalle</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Gemeinsame Skala</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Anzahl der Kanäle</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Referenzinformationen</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>Die Referenz konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Möchten Sie die ausgewählte Referenz wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>Datei &quot;%1&quot; kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Messwertauswahl</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Wählen Sie links im Baum ein Log aus.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Aufgezeichnet von %1 bis %2, %3 Messwerte</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>Das Log ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Diagramm bei Auswahl zentrieren</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>In Datei &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Aufbereitete Daten in CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Aufbereitete Daten werden exportiert...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Doppelklicken, um die Details ein- oder auszublenden</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Früherer Zeitraum</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Späterer Zeitraum</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Zeitbereich fixieren</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Ausgewählten Zeitbereich beibehalten, wenn ein anderes Log gewählt wird</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Messwerte auslassen</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Messwerte des Bereichs auf höchstens die in den Einstellungen festgelegte Anzahl reduzieren</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Anzeigeeinstellungen...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Aufzeichnungsintervall</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Aufgezeichnete Messwerte gesamt</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Bereich auswählen</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>Seit Auswahl</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Alle Messwerte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Fenstergröße anpassen</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>In einem Webbrowser öffnen</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Netzadresse</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Hinzugefügt am</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Keine Messwerte</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Anzahl der Logs</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Log-Ordner</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanalnummer</translation>
    </message>
</context>
</TS>
