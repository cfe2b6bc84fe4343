<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>A(z) %1 értékének %2 és %3 közötti egész számnak kell lennie.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>A Lang értéke a következők egyike lehet: %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>A CMAskIntervalMS értéke 0 vagy legalább 3000 lehet.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Ismeretlen beállítás: &quot;%1&quot;; módosítható beállítások: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>A(z) &quot;%1&quot; nyomtatási fejléckép nem tölthető be: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>A(z) &quot;%1&quot; adatmappa nem mappa.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nem hozható létre a(z) &quot;%1&quot; mappa!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>A TCPFirstIP értékének IPv4-címnek kell lennie, pl. 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>%1 beállítás: a tárolt „%2” érték nem használható; helyette „%3” van használatban.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>A(z) %1 beállításfájl nem írható.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>a mappa nem írható</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Bemutató oldal a(z) %1 készülékhez</translation>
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
        <translation>BE</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Csatorna</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(ismeretlen)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(inaktív)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Hardverbemenet</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Hardverkimenet-figyelő</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Alapjel</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Matematikai függvény</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Szabályozó</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Profil/időzítő</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>ciklusszámláló</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Másik csatorna adata</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(nem definiált)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 értéket igényel</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 többször is meg van adva</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; nem időpont; írja így: yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>ismeretlen kapcsoló: %1 (használat: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>%1 argumentum van megadva, %2 kellene (használat: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; nem egész szám</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 kívül esik a(z) %3..%4 tartományon</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>a(z) &quot;%1&quot; címben nincs gépnév</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>nincs a(z) %1 napló a(z) %2 készüléken</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: a(z) %2 mappa nem létezik</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>a(z) %1 adatmappa nem olvasható</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>hiba %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: a(z) %2 mintaexport hiányzik, vagy nem tartalmaz mintát</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>a(z) %1:%2 válasza nem készülékazonosító:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Készüléknév</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Szabad memória</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: nincs naplólista</translation>
    </message>
    <message>
        <source>running</source>
        <translation>fut</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>a(z) &quot;%1&quot; ütemterv hibás a(z) %2. karakternél</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>a(z) &quot;%1&quot; gépnév üres</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>a --planned nem használható a --log kapcsolóval</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>nincs ilyen regisztrált készülék: %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>előrehaladás %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Letöltés kész!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Sikertelen letöltés!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>a --size értéke WIDTHxHEIGHT, mindkettő 10 és 10000 képpont között</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>a --image FILE megadása szükséges</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: a kép csak .png, .bmp vagy .jpg formátumban írható ki</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>kiírva %1: %3 csatorna %2 pontja, %4 hézag, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>%1 nem tartalmaz készülék- vagy naplóadatbázist: semmi sem lett importálva</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>hiba: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>figyelmeztetés: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN vagy plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>egyik készülék sem tölt le automatikusan</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>a --pdf FILE megadása szükséges</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>kiírva %1: %2 sor 1 oldalon</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>kiírva %1: %2 sor %3 oldalon</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>kiírva %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>%1. napló</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 minta</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(fut)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>%1. csoport</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>a(z) %1 mintaszám nem egész szám</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>%1. csatorna</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>minden csatorna</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>megjegyzés hozzáadva a(z) %1. mintához</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>a(z) %1. minta megjegyzése törölve</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>add vagy delete várható</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>több referencia neve %1; adja meg a fájlnevet</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>nincs %1 referencia</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>--from és --to szükséges</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>--name szükséges</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>nincs minta %1 és %2 között</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>a referencia nem hozható létre</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>a(z) %1 referencia nem olvasható</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 törölve</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>create, info vagy delete várható</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>ütemezés szerint letöltő eszközök: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>a naplónak nincs %1. csatornája</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>A(z) &quot;%1&quot; konverziós könyvtár nem tölthető be: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; nem érvényes mintaszám</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>A(z) &quot;%1&quot; mappa nem létezik.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>A(z) &quot;%1&quot; exportjai a(z) &quot;%2&quot; helyen hiányoznak vagy üresek.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(soha)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Csatornanév</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Csatornatípus</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Utolsó frissítés</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Előfordulás ideje</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Csatorna: &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 a felső határérték (%2) felett</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 az alsó határérték (%2) alatt</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 ismét a tartományon belül</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Érvénytelen sorozatszám: &quot;%1&quot;; nem használható készülékmappa neveként.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Kapcsolódási hiba!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Ellenőrizze a kapcsolati beállításokat, és hogy a készülék megfelelően csatlakozik-e az Ethernet-hálózathoz.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Nem kompatibilis készülék!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>A célkészülék sorozatszáma eltérő.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Készülék</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Érvénytelen naplónév: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nem hozható létre a(z) &quot;%1&quot; mappa!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>A(z) &quot;%1&quot; készülék kimarad: sorozatszáma nem használható készülékmappa neveként.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Névhiba!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Leírási hiba!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>A(z) %2 készülék &quot;%1&quot; naplója kimarad: a neve nem naplónév.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>A(z) &quot;%1&quot; nem másolható ide: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nem hozható létre mappa</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>A fájl nem változott.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Az adatletöltést a felhasználó megszakította.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Az adatletöltés elindult.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Az adatbázisok nem módosultak.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Időtúllépés kapcsolódáskor.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Az adatletöltés hibákkal fejeződött be.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Az adatletöltés befejeződött.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Konvertálás ide:</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>A(z) &quot;%1&quot; napló kimarad: a neve nem naplónév.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>innen:</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Letöltési hiba</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Ismeretlen hiba a(z) &quot;%1&quot; napló feldolgozása közben</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>A(z) &quot;%1&quot; napló frissítése kimaradt.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konvertálási hiba</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>A szabályozó válasza nem szöveg.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>A(z) „%1” átalakított fájl hiányzik.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>A(z) %1 eszköz adatait egy másik program tölti le vagy importálja. Próbálja újra később.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>A(z) „%1” fájl nem használható: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[sérült]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Váratlan hiba történt: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>a minták sorrendje hibás</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>a mintaszámai a(z) %1. rész mintaszámainak vége után kezdődnek</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritikus hiba</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Hiba az &quot;Eseménynapló&quot; fájlba mentésekor!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>Nem cserélhető le: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Időtúllépés kapcsolódáskor.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Időtúllépés olvasáskor.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>A kapcsolat szabályosan lezárult.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>A szabályozó túl lassan küldte a válaszát.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>A szabályozó válasza túl nagy.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>A szabályozó válasza túl sokáig tartott.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation>Infó</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>Az adatimportálást a felhasználó megszakította.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Adatkonvertálás</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Várjon, amíg az adatkonvertálás befejeződik...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuális fájl</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konvertálási hiba</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Adatimportálás</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Várjon, amíg az adatimportálás befejeződik...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Nem olvasható: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nem hozható létre mappa</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Nem írható: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Frissítve</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>Az adatimportálás befejeződött!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>A forrásadatokat tartalmazó &quot;%1&quot; mappa törölve.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>A forrásadatokat tartalmazó &quot;%1&quot; mappa nem törölhető!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Az alábbi naplók nem szerepeltek a készülék által a legutóbbi exportáláskor létrehozott naplók listájában. Ezeket a naplókat is importálja?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Nincs elegendő fájlhozzáférési jogosultsága új készülékmappa létrehozásához</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Kihagyva</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>A(z) &quot;%1&quot; napló kimarad: a neve nem naplónév.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Néhány eltávolított készülék az importálás után újra a listára került</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Nincs importálható új adat</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Az adatimportálás elindult</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>Az adatimportálás befejeződött</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>A kiválasztott mappa nem létezik!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>A kiválasztott útvonal túl hosszú.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Helyezze át az adatokat egy kevésbé mélyen ágyazott mappába, és próbálja újra.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>A kiválasztott mappa nem tartalmaz adatokat!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>A(z) %1 készülék adatai éppen letöltés vagy importálás alatt állnak. Próbálja újra később.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(alapértelmezett)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>A(z) „%1” mappája már nem létezik.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>A(z) „%1” zárolási fájl nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>A(z) „%1” munkamappa elutasítva: hivatkozás vagy fájl.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>A(z) „%1” munkamappa elutasítva: egy másik felhasználó tulajdona.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>A(z) „%1” munkamappa elutasítva: más felhasználók is írhatnak bele.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>A(z) „%1” munkamappa nem hozható létre.</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Kép kimenetének előkészítése</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Sorok előkészítése a kimenethez</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Fejléckép kiírása</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Fejléckép kész</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Oldalszám kiírása</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Keretek rajzolása</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Látható oszlopok számának és a táblázat szélességének számítása</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Sorkoordináták számítása</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Táblázatcím kiírása</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Formázó sor kiírása</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: a referenciafájl nem írható</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Jelentés – napló sorszáma:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Nyomtatva:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Időtartomány</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Jelentés vége</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Oldal</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Valós rögzített</translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation>Maximumok</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Minimumok</translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation>[Max - Min]</translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation>[Max vagy Min]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Átlagolt</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Kiválasztott minták</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>%1 mintánként</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>max. %1 minta</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>hét</translation>
    </message>
    <message>
        <source>days</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Időtartomány</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>A készülék hálózati szolgáltatása ki van kapcsolva.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>A kezdet (%1) a vég (%2) után van.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>A készülék címe üres.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>A(z) %1 port kívül esik az 1..65535 tartományon.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Nincs ilyen regisztrált készülék: %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>A(z) %1 napló nem olvasható.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>A(z) &quot;%1&quot; ütemterv hibás a(z) %2. karakternél.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>&quot;%1&quot; nem helyezhető át a Lomtárba.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>A készülék mérései éppen importálás alatt állnak. Próbálja újra később.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Ez a készülék adatletöltés közben nem törölhető!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>A készülékről éppen naplók töltődnek le. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>A(z) %1 eszköz adatait egy másik program tölti le vagy importálja. Próbálja újra később.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Az ütemezett letöltés kimarad: egy másik program tölti le vagy importálja az eszközt.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>nem fejeződött be %1 s alatt, ezért leállítottuk</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>rendellenesen fejeződött be</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>%1 kilépési kóddal fejeződött be</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>A(z) „%1” riasztási parancs sikertelen: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuális mérések</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Román</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Számtani közép</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Az új adatmappa a következő indítástól lesz használatban.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Adatbázismappa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Adatmegjelenítési stílus</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Megjelenítendő mérések max. száma</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Alapértelmezett tartomány</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Első IP-cím</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Alapértelmezett port</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Készüléklekérdezési időköz</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Átlagszámítás módja</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Első oldal fejléce</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Megnyitás...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Fejléc törlése</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Mintaritkítás módja</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Képek (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Riasztási parancs</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>HTML-fájlok (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Hátraküldés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>HTML-fájl útvonala / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Appletek</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Ablakok elrendezése</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Nincs a megadott számú készülék!
<byte value="xd"/>Vegyen fel új készüléket a listára, vagy módosítsa az URL-t, és próbálja újra.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Megjelenítési formátum</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>KI felirat</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>BE felirat</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Alsó érték</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Felső érték</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Grafikon színe</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerikus</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bináris</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Kézi grafikontartomány</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Grafikon minimuma</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Grafikon maximuma</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Csatornaszám</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; nem érvényes szám.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Inaktív csatornák megjelenítése</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Min./max. törlése</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Puffer törlése</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuális mérések</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Kapcsolja be az &quot;Aktuális mérések&quot; opciót<byte value="xd"/>
a kiválasztott készülék beállításaiban.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Egy csatorna kívül esik a tartományán.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Megjegyzés létrehozása itt: %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>a(z) &quot;%1&quot; csatornához</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>minden csatornához</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Megjegyzés szerkesztése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Szerkesztés...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Megjegyzés típusa</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>A(z) %1 bemutató vezérlő hiányzik.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>A bemutató vezérlő leállt: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>A bemutató vezérlő nem kezdett figyelni.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Bemutató kazánház</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Létrehozás ideje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuális mérések</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Ethernet-képességek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Gépnév / tartomány</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation>Naplók automatikus letöltése</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kapcsolódás...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Kapcsolódási hiba!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Nem kompatibilis készülék!</translation>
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
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Készülékek</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Kattintson egy elemre a bal oldalon.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Készülékbeállítások</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Csoportbeállítások</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Naplóbeállítások</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Csatornabeállítások</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Biztosan törli a kiválasztott készüléket a listáról?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>A merevlemezről is törli?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Biztosan törli a kiválasztott adatnaplót a merevlemezről?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Adatletöltés innen:</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Tesztelés</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Letöltés kész!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Sikertelen letöltés!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Biztosan megszakítja ezt a műveletet?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Referencia létrehozása</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Referencia szerkesztése</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Adatforrás</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>az aktuális nézetből</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>az összes generált adatból</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Megjelenítés létrehozás után</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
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
        <translation>Eseménynapló</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Eszköz hozzáadása…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Mérések importálása…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>A bemutató vezérlő kipróbálása</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Még nincs regisztrált eszköz.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Irányítsa a Quorvelt egy hálózati vezérlőre, hozza be egy vezérlő által exportált méréseket, vagy nézzen körül egy szimulált vezérlővel.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>nincs adat</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Idő a kurzornál</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Ismeretlen fájlformátum!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>A kép nem írható ki.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafikon</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Nézet visszaállítása</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mozgatás balra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mozgatás jobbra</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Grafikon nyomtatása...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Mentés másként...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Referencia létrehozása</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Szünetek</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciók</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Szünetek megjelenítése</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Csatornák gyors elrejtése</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Kiválasztott csatorna kiemelése</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>Sok adatnál a rajzolás lassú lehet</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Jobb oldali Y-tengely automatikus választása</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Lebegő</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Mindig felül</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Átlátszóság</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Fő BAL oldali Y-tengely<byte value="xd"/>
(Kattintson az összes csatorna láthatóságának átváltásához)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Kiegészítő JOBB oldali Yc-tengely közös értékekkel<byte value="xd"/>
(Kattintson az összes csatorna láthatóságának átváltásához)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Látható</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y-tengely</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Rács beállítása</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Megjegyzés hozzáadása...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Megjegyzés szerkesztése...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Megjegyzés törlése</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG-kép (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Bitképfájl (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-képfájl (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Szünetek</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Dokkolás</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Látható tartomány exportálása...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-fájl (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>A megjegyzések nem jeleníthetők meg.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>Csoportszám</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Grafikonbeállítások</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Közös skála minden csatornához</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Válassza ki az új méréseket tartalmazó mappát.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>A kiválasztott mappa nem létezik!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Grafikonbeállítások</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Közös skála minden csatornához</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Szünet észlelése, ha a várt időponthoz képesti eltérés meghaladja:</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>Naplószám</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>Naplóazonosító</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Naplónév</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Létrehozás ideje</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Első mérés ideje</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Utolsó mérés ideje</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Rögzítési időköz</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Mérések száma</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>a napló nem tartalmazza a(z) %1. mintát</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>nincs %1 megjegyzéstípus</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>a megjegyzés szövege üres</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>nincs megjegyzés a(z) %1. mintán a(z) %2. csatornán</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>a naplónak nincs %1. csatornája</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Jelölések törlése</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Összes bejelölése</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Javasolt választás</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Importálandó naplók kiválasztása</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Mely naplókat kívánja importálni?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>%1. napló</translation>
    </message>
    <message>
        <source>new</source>
        <translation>új</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Naplómappa</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Kiválasztott naplók</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: Letöltés kész!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: Sikertelen letöltés!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: letöltés %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuális mérések</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Appletek</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Jelentések</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafikon</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Naplók</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referenciák</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Készülékek</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infó</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Napló megjelenítése</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Adatgyűjtés-kezelő</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Adatmappa</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Referenciamappa</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Eseménynapló-fájl</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Adatok letöltése</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Készülékinformáció</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Készülékbeállítások</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>Készülék &amp;eltávolítása</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Csoportbeállítások</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Naplóbeállítások</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Biztosan törli a kiválasztott készüléket?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Készüléknév</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardververzió</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Szabad memória</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Távoli készülék adatai</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Legalább egy készülékről még folyik az adatletöltés.<byte value="xd"/>
<byte value="xd"/>
Biztosan megszakítja a műveletet, és bezárja az alkalmazást?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Az alkalmazásból nem futtatható egynél több példány.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Mérések importálása...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Forrás törlése</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Törli a forrásadatokat tartalmazó mappát</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Az adatmappa nem használható. Semmi sem változott benne.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Másik adatmappa választása…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Másik adatmappa választása</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Megjegyzéstípus-szerkesztő</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Lekerekített téglalap</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Buborék</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Alakzat</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Keretvastagság</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Keret lekerekítése</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Vonalszín</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Háttérszín</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Eltolás</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Megjegyzéstípus %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Sablon</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Ütemterv</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>Az ütemterv másodpercekkel bővített
<byte value="xd"/>nnCron formátumú. Kattintson a részletekért.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hiba!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Karakter:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Következő letöltés ideje</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Leggyorsabb:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Leglassabb:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>Referenciaazonosító</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Létrehozás ideje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Adattartomány</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Adatidőszak</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Minták száma</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Mintavételi időközök</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Adatforrás</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Közös skála</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Csatornák száma</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Referencia adatai</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Szerkesztés...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>A referencia nem hozható létre.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Biztosan törli a kiválasztott referenciát?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>A(z) &quot;%1&quot; fájl nem törölhető.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Generálás</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatikusan</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafikon</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Mérések kiválasztása</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Válasszon naplót a bal oldali fában.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>%1. napló</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Rögzítve: %1 – %2, %3 minta</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>A napló már nem létezik.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Grafikon középre igazítása kijelöléskor</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Exportálás fájlba...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Előkészített adatok exportálása CSV-fájlba</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>%1. napló</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Előkészített adatok exportálása...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-fájl (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Kattintson duplán a részletek megjelenítéséhez vagy elrejtéséhez</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Korábbi időszak</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Későbbi időszak</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Időtartomány rögzítése</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>A kiválasztott időtartomány megtartása másik napló választásakor</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vég</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Mintaritkítás</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>A tartomány mintáinak csökkentése legfeljebb a beállításokban megadott számra</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Megjelenítési beállítások...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Rögzítési időköz</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Összes rögzített minta</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation>1 év</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 hónap</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 hónap</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 hónap</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 hét</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 hét</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 nap</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 óra</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 óra</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 óra</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 óra</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 perc</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Tartomány kijelölése</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>A kijelölttől</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Az utolsótól</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Összes mérés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Kijelölés</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Főablak megjelenítése</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Ablakméret igazítása</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Letöltés újra</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Megnyitás webböngészőben</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Hálózati cím</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Hozzáadás ideje</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Nincsenek mérések</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Naplók száma</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>%1. napló</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Naplómappa</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vég</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Csatornanév</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Csatornaszám</translation>
    </message>
</context>
</TS>
