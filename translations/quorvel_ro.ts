<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 trebuie să fie un număr întreg între %2 și %3.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Lang trebuie să fie una dintre valorile %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>CMAskIntervalMS trebuie să fie 0 sau cel puțin 3000.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Setare necunoscută &quot;%1&quot;; setările care pot fi modificate: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>Bannerul de imprimare &quot;%1&quot; nu a putut fi încărcat: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>Folderul de date &quot;%1&quot; nu este un folder.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nu s-a putut crea directorul &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>TCPFirstIP trebuie să fie o adresă IPv4, de exemplu 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Setarea %1: valoarea salvată „%2” nu poate fi folosită; se folosește „%3” în locul ei.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>Registrul %1 nu poate fi scris.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>în dosar nu se poate scrie</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Site demonstrativ pentru dispozitivul %1</translation>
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
        <translation>PORNIT</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OPRIT</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(necunoscut)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(inactiv)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Intrare hardware</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Monitorizare ieșire hardware</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Valoare de referință</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Funcție matematică</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Profil/temporizator</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>contor de cicluri</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Date din alt canal</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(nedefinit)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesită o valoare</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 este indicat de mai multe ori</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; nu este un moment de timp; scrieți yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>opțiune necunoscută %1 (utilizare: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>s-au dat %1 argumente, se așteaptă %2 (utilizare: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; nu este un număr întreg</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 este în afara intervalului %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>adresa &quot;%1&quot; nu indică nicio gazdă</translation>
    </message>
    <message>
        <source>port</source>
        <translation>portul</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>nu există jurnalul %1 al dispozitivului %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: folderul %2 nu există</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>folderul de date %1 nu poate fi citit</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>eroare %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: exportul de eșantioane %2 lipsește sau nu conține niciun eșantion</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>răspunsul de la %1:%2 nu este o identitate de dispozitiv:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nume dispozitiv</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresă MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versiune hardware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versiune software</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Memorie liberă</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: lipsește lista de jurnale</translation>
    </message>
    <message>
        <source>running</source>
        <translation>în curs</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>planul &quot;%1&quot; este greșit la caracterul %2</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>gazda &quot;%1&quot; este goală</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned nu acceptă --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>niciun dispozitiv înregistrat %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>progres %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Descărcare finalizată!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Descărcare eșuată!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size acceptă WIDTHxHEIGHT, fiecare între 10 și 10000 de pixeli</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>este necesar --image FILE</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: imaginea se scrie ca .png, .bmp sau .jpg</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>s-a scris %1: %2 puncte din %3 canale, %4 întreruperi, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>în %1 lipsește baza de date a dispozitivelor sau a jurnalelor: nu s-a importat nimic</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>eroare: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertisment: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN, sau plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>niciun dispozitiv nu are descărcarea automată activată</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>este necesar --pdf FILE</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>s-a scris %1: %2 rânduri pe 1 pagină</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>s-a scris %1: %2 rânduri pe %3 pagini</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>s-a scris %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Jurnal %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 eșantioane</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(în curs)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grup %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>numărul eșantionului %1 nu este un număr întreg</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canalul %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>toate canalele</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>notă adăugată la eșantionul %1</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>nota eșantionului %1 a fost ștearsă</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>se aștepta add sau delete</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>mai multe referințe se numesc %1; dați numele fișierului</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>nu există referința %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>sunt necesare --from și --to</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>este necesar --name</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>nu există eșantioane între %1 și %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>referința nu a putut fi creată</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>referința %1 nu poate fi citită</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 a fost șters</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>se aștepta create, info sau delete</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>dispozitive care descarcă după plan: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>jurnalul nu are canalul %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Biblioteca de conversie &quot;%1&quot; nu a putut fi încărcată: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; nu este un număr de eșantion valid</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folderul &quot;%1&quot; nu există.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Exporturile pentru &quot;%1&quot; din &quot;%2&quot; lipsesc sau sunt goale.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>nimic</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(niciodată)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nume canal</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Tip canal</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medie</translation>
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
        <translation>Ultima actualizare</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Momentul apariției</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Canalul &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 peste valoarea superioară %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 sub valoarea inferioară %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 din nou în domeniu</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Număr de serie invalid &quot;%1&quot;: nu poate denumi un folder de dispozitiv.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Eroare de conexiune!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Verificați setările conexiunii și dacă dispozitivul este conectat corect la rețeaua Ethernet.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Dispozitiv incompatibil!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>Dispozitivul de destinație are un alt număr de serie.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Nume de jurnal invalid &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nu s-a putut crea directorul &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>Dispozitivul &quot;%1&quot; este omis: numărul său de serie nu poate denumi un folder de dispozitiv.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Eroare nume!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Eroare descriere!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Jurnalul &quot;%1&quot; al dispozitivului %2 este omis: numele său nu este un nume de jurnal.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Nu s-a putut copia &quot;%1&quot; în &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nu s-a putut crea un director</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>Fișierul este nemodificat.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Descărcarea datelor a fost întreruptă de utilizator.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Descărcarea datelor a început.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Bazele de date nu au fost modificate.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Timpul de conectare a expirat.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Descărcarea datelor s-a încheiat cu erori.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Descărcarea datelor s-a încheiat.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descărcare</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Conversie în</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Jurnalul &quot;%1&quot; este omis: numele său nu este un nume de jurnal.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de la</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Eroare de descărcare</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Eroare necunoscută la procesarea jurnalului &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>Actualizarea jurnalului &quot;%1&quot; a fost omisă.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Eroare de conversie</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>Răspunsul regulatorului nu este text.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Fișierul convertit „%1” lipsește.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Datele dispozitivului %1 sunt descărcate sau importate de alt program. Încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>Fișierul „%1” nu poate fi folosit: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[deteriorat]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>A apărut o eroare neașteptată: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>eșantioanele nu sunt în ordine</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>numerele sale de eșantioane încep după sfârșitul celor ale părții %1</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operație</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Eroare critică</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Eroare la salvarea &quot;Jurnalului de evenimente&quot; în fișier!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>Nu s-a putut înlocui &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Timpul de conectare a expirat.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Timpul de citire a expirat.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Conexiunea a fost închisă normal.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>Regulatorul a trimis răspunsul prea încet.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>Răspunsul regulatorului este prea mare.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>Răspunsul regulatorului a durat prea mult.</translation>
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
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>Importul datelor a fost întrerupt de utilizator.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Conversia datelor</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Așteptați finalizarea conversiei datelor...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Fișierul curent</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Eroare de conversie</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Importul datelor</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Așteptați finalizarea importului datelor...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Nu s-a putut citi &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nu s-a putut crea un director</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Nu s-a putut scrie &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizat</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizat</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>Importul datelor s-a încheiat!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Folderul &quot;%1&quot; cu datele sursă a fost șters.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>Folderul &quot;%1&quot; cu datele sursă nu poate fi șters!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Următoarele jurnale nu au fost incluse în lista jurnalelor create de dispozitiv la ultimul export. Doriți să importați și aceste jurnale?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Nu aveți drepturi suficiente de acces la fișiere pentru a crea un director nou de dispozitiv</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omis</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Jurnalul &quot;%1&quot; este omis: numele său nu este un nume de jurnal.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Unele dispozitive eliminate au fost adăugate în listă după import</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Nu există date noi de importat</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Importul datelor a început</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>Importul datelor s-a încheiat</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Directorul selectat nu există!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>Calea selectată este prea lungă.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Mutați datele într-un director mai puțin imbricat și încercați din nou.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>Directorul selectat nu conține date!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Datele dispozitivului %1 se descarcă sau se importă acum. Încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(implicit)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>Dosarul lui „%1” nu mai există.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>Fișierul de blocare „%1” nu poate fi deschis: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Dosarul de lucru „%1” este refuzat: este o legătură sau un fișier.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Dosarul de lucru „%1” este refuzat: aparține altui utilizator.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Dosarul de lucru „%1” este refuzat: alți utilizatori pot scrie în el.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>Dosarul de lucru „%1” nu poate fi creat.</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Pregătire pentru generarea imaginii</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Pregătire rânduri pentru ieșire</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Ieșire banner</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Banner finalizat</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Ieșire număr de pagină</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Desenare contur</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Calculare număr de coloane vizibile și lățime tabel</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Calculare coordonate rânduri</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Ieșire titlu tabel</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Formatare ieșire rânduri</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: fișierul de referință nu poate fi scris</translation>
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
        <translation>Data și ora</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Raport al jurnalului numărul</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Tipărit la</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Interval de timp</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Sfârșitul raportului</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Înregistrate real</translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation>Maxime</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Minime</translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation>[Max - Min]</translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation>[Max sau Min]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Mediate</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Eșantioane selectate</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>la fiecare %1 eșantioane</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>max. %1 eșantioane</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>săptămâni</translation>
    </message>
    <message>
        <source>days</source>
        <translation>zile</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secunde</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Interval de timp</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>Serviciul de rețea al dispozitivului este dezactivat.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>Începutul %1 este după sfârșitul %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>Adresa dispozitivului este goală.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>Portul %1 este în afara intervalului 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Niciun dispozitiv înregistrat %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>Jurnalul %1 nu poate fi citit.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>Planul &quot;%1&quot; este greșit la caracterul %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>&quot;%1&quot; nu a putut fi mutat în coșul de gunoi.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Măsurătorile dispozitivului se importă acum. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Nu puteți șterge acest dispozitiv în timpul descărcării datelor!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Jurnalele se descarcă de pe dispozitiv. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Datele dispozitivului %1 sunt descărcate sau importate de alt program. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Descărcarea planificată este omisă: alt program descarcă sau importă dispozitivul.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>nu s-a încheiat în %1 s și a fost oprită forțat</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>s-a încheiat anormal</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>s-a încheiat cu codul de ieșire %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>Comanda de alarmă „%1” a eșuat: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Aplicație</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Măsurători curente</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maghiară</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cehă</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Medie aritmetică</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Noul folder de date este folosit de la următoarea pornire.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Directorul bazelor de date</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Stil de afișare a datelor</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Număr maxim de măsurători afișate</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Domeniu implicit</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Prima adresă IP</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Port implicit</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Interval de interogare a dispozitivului</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Metoda de calcul a valorii medii</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Banner prima pagină</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Deschidere...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Șterge bannerul</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Mod omitere eșantioane</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Imagini (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Comandă de alarmă</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>Fișiere HTML (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifică</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Trimite în spate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>Cale fișier HTML / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applet-uri</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Aranjare ferestre</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Nu există niciun dispozitiv cu numărul specificat!
<byte value="xd"/>Adăugați un dispozitiv nou în listă sau modificați URL-ul și încercați din nou.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Format de afișare</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precizie</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Etichetă OPRIT</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Etichetă PORNIT</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Valoare inferioară</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Valoare superioară</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Culoare grafic</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binar</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Domeniu manual al graficului</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Minim grafic</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Maxim grafic</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Nr. canal</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; nu este un număr valid.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Afișează canalele inactive</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Măsoară</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Resetare Min/Max</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Resetare buffer</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Măsurători curente</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Activați opțiunea &quot;Măsurători curente&quot;<byte value="xd"/>
în setările dispozitivului selectat.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Un canal este în afara domeniului său.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Adaugă notă</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Creează notă la %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>pentru canalul &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciuna)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>pentru toate canalele</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Editare notă</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editare...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Tip notă</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Controlerul demonstrativ %1 lipsește.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>Controlerul demonstrativ s-a oprit: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>Controlerul demonstrativ nu a început să asculte.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Cameră de cazane demonstrativă</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>Nr. serie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Data creării</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Măsurători curente</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Capabilități Ethernet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresă IP</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Nume gazdă / Domeniu</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation>Descarcă jurnalele automat</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectare...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Eroare de conexiune!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Dispozitiv incompatibil!</translation>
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
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Faceți clic pe un element din stânga.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Setări dispozitiv</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Setări grup</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Setări jurnal</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Setări canal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Sigur doriți să ștergeți dispozitivul selectat din listă?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>Doriți să îl ștergeți și de pe hard disk?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Sigur doriți să ștergeți jurnalul de date selectat de pe hard disk?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Întrerupe</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ascunde</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Descărcare date de la</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Nr. serie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testare</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Descărcare finalizată!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Descărcare eșuată!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Sigur doriți să întrerupeți această operație?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Creare referință</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Editare referință</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Sursa datelor</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>din vizualizarea curentă</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>din toate datele generate</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Afișează după creare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Creează</translation>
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
        <translation>Jurnal de evenimente</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Adaugă un dispozitiv…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Importă măsurători…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Încearcă controlerul demonstrativ</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Încă nu este înregistrat niciun dispozitiv.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Conectați Quorvel la un controler din rețea, aduceți măsurătorile exportate de un controler sau explorați cu un controler simulat.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>fără date</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Ora la cursor</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Format de fișier necunoscut!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Imaginea nu a putut fi scrisă.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafic</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Resetare vizualizare</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Deplasare la stânga</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Deplasare la dreapta</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Tipărire grafic...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvare ca...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Creare referință</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Întreruperi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Afișează întreruperile</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Ascundere rapidă canale</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Evidențiază canalul selectat</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>Desenarea poate fi lentă la un volum mare de date</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Alegere automată a axei Y din dreapta</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotant</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Mereu deasupra</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparență</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Axa Y principală STÂNGA<byte value="xd"/>
(Faceți clic pentru a schimba vizibilitatea pentru toate canalele)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Axa Yc suplimentară DREAPTA cu valori comune<byte value="xd"/>
(Faceți clic pentru a schimba vizibilitatea pentru toate canalele)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Vizibil</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Axa Y</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Setare grilă</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Adaugă notă...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Editare notă...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Șterge nota</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Fișier bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Fișier imagine JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Întreruperi</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Andocare</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Exportă intervalul vizibil...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fișier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>Notele nu pot fi afișate.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>Nr. grup</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Setări grafic</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Scară comună pentru toate canalele</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Alegeți un director cu măsurători noi.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Directorul selectat nu există!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Setări grafic</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secunde</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Scară comună pentru toate canalele</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Detectează întreruperea când diferența față de momentul așteptat depășește</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>Nr. jurnal</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID jurnal</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nume jurnal</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Data creării</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Momentul primei măsurători</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Momentul ultimei măsurători</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Perioadă de înregistrare</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Număr de măsurători</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>jurnalul nu conține eșantionul %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>nu există tipul de notă %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>textul notei este gol</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>nu există notă la eșantionul %1 al canalului %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>jurnalul nu are canalul %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Debifează tot</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Bifează tot</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Sugerează alegerea</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Alegerea jurnalelor de importat</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Ce jurnale doriți să importați?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Jurnal %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nou</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Folder jurnal</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Jurnale selectate</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: Descărcare finalizată!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: Descărcare eșuată!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: descărcare %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Măsurători curente</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applet-uri</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafic</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Jurnale</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referințe</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afișează jurnalul</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Manager de achiziție a datelor</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder de date</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Folder referințe</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Fișier jurnal de evenimente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Descarcă datele</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informații dispozitiv</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Setări dispozitiv</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>&amp;Elimină dispozitivul</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Setări grup</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Setări jurnal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Sigur doriți să ștergeți dispozitivul selectat?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nume dispozitiv</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresă MAC</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versiune hardware</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versiune software</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Memorie liberă</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Informații despre dispozitivul la distanță</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Cel puțin un dispozitiv încă descarcă date.<byte value="xd"/>
<byte value="xd"/>
Sigur doriți să întrerupeți această operație și să închideți aplicația?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Nu se poate rula mai mult de o instanță a aplicației.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Import măsurători...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Șterge sursa</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Șterge folderul cu datele sursă</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Dosarul de date nu poate fi folosit. Nimic din el nu a fost schimbat.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Alegeți alt dosar de date…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Alegeți alt dosar de date</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Editor tipuri de note</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerc</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Dreptunghi rotunjit</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Balon</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formă</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Grosime contur</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Rotunjire contur</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Culoare linie</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Culoare fundal</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Culoare font</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Decalaj</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niciuna)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Tip notă %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>Planul este în formatul nnCron extins
<byte value="xd"/>cu secunde. Faceți clic pentru detalii.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Eroare!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Caracter:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Următoarea descărcare</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Vă rugăm așteptați...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Cea mai rapidă:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Cea mai lentă:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID referință</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Data creării</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Interval de date</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Perioada datelor</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Număr de eșantioane</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Perioade de eșantionare</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Sursa datelor</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Scară comună</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Număr de canale</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Informații referință</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Afișează</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editare...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>Referința nu a putut fi creată.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Sigur doriți să ștergeți referința selectată?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>Nu se poate șterge fișierul &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Generează</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafic</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Selecția măsurătorilor</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Alegeți un jurnal din arborele din stânga.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Jurnal %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Înregistrat de la %1 la %2, %3 eșantioane</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>Jurnalul nu mai există.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Centrează graficul pe selecție</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Tipărire...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Export în fișier...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Exportă datele pregătite în fișier CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Jurnal %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Export date pregătite...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fișier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Dublu clic pentru a afișa sau ascunde detaliile</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizat</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Perioada anterioară</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Perioada următoare</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Blochează intervalul de timp</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Păstrează intervalul de timp selectat la alegerea altui jurnal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Omitere eșantioane</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Reduce eșantioanele din interval la cel mult numărul din setări</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Setări afișare...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Perioadă de înregistrare</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Total eșantioane înregistrate</translation>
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
        <translation>6 luni</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 luni</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 lună</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 săptămâni</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 săptămână</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 zile</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 de ore</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 ore</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 oră</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minute</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Selectare interval</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>De la cel selectat</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>De la ultimul</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Toate măsurătorile</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Afișează fereastra principală</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Ajustează dimensiunea ferestrei</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Descarcă din nou</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Deschide în browser web</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Adresă rețea</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Data adăugării</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Nicio măsurătoare</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Număr de jurnale</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Jurnal %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Folder jurnal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nume canal</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Număr canal</translation>
    </message>
</context>
</TS>
