<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 musí být celé číslo od %2 do %3.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Lang musí být jedna z hodnot %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>CMAskIntervalMS musí být 0 nebo alespoň 3000.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Neznámé nastavení &quot;%1&quot;; nastavení, která lze změnit: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>Tiskový banner &quot;%1&quot; nelze načíst: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>Datová složka &quot;%1&quot; není složka.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>TCPFirstIP musí být adresa IPv4, např. 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Nastavení %1: uloženou hodnotu „%2“ nelze použít; místo ní se používá „%3“.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>Registr %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>do složky nelze zapisovat</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Ukázková stránka pro zařízení %1</translation>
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
        <translation>ZAP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(neznámý)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(neaktivní)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Hardwarový vstup</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Monitor hardwarového výstupu</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Žádaná hodnota</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Matematická funkce</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Regulátor</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Profil/časovač</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>čítač cyklů</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Data z jiného kanálu</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(nedefinováno)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se opakuje</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; není čas; zadejte yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>neznámá volba %1 (použití: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>zadáno argumentů: %1, očekáváno: %2 (použití: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; není celé číslo</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 je mimo rozsah %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>adresa &quot;%1&quot; neobsahuje název hostitele</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>zařízení %2 nemá záznam %1</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: složka %2 neexistuje</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>datovou složku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>chyba %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: export vzorků %2 chybí nebo neobsahuje žádný vzorek</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>odpověď z %1:%2 není identita zařízení:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Volná paměť</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: chybí seznam záznamů</translation>
    </message>
    <message>
        <source>running</source>
        <translation>běží</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>plán &quot;%1&quot; obsahuje chybu na znaku %2</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>hostitel &quot;%1&quot; je prázdný</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned nelze kombinovat s --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>zařízení %1 není registrováno</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>průběh %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Stahování dokončeno!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Stahování selhalo!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size očekává WIDTHxHEIGHT, každý rozměr 10 až 10000 pixelů</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>je nutné zadat --image FILE</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: obrázek lze zapsat jen jako .png, .bmp nebo .jpg</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>zapsáno %1: bodů %2, kanálů %3, mezer %4, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>%1 neobsahuje databázi zařízení ani záznamů: nic nebylo importováno</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>chyba: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>varování: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN nebo plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>žádné zařízení nestahuje automaticky</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>je nutné zadat --pdf FILE</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>zapsáno %1: řádků %2 na 1 straně</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>zapsáno %1: řádků %2 na %3 stranách</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>zapsáno %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>vzorků: %1</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(běží)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Skupina %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>číslo vzorku %1 není celé číslo</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>kanál %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>všechny kanály</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>poznámka přidána ke vzorku %1</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>poznámka u vzorku %1 smazána</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>očekáváno add nebo delete</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>více referencí se jmenuje %1; zadejte název souboru</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>žádná reference %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>jsou nutné --from a --to</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>je nutné --name</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>žádné vzorky mezi %1 a %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>referenci nelze vytvořit</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>referenci %1 nelze přečíst</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 smazáno</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>očekáváno create, info nebo delete</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>zařízení stahující podle plánu: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>záznam nemá kanál %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Převodní knihovnu &quot;%1&quot; nelze načíst: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; není platné číslo vzorku</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Složka &quot;%1&quot; neexistuje.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Exporty &quot;%1&quot; v &quot;%2&quot; chybí nebo jsou prázdné.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(nikdy)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Typ kanálu</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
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
        <translation>Poslední aktualizace</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Čas výskytu</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Kanál &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 nad horní mezí %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 pod dolní mezí %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 opět v rozsahu</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Neplatné sériové číslo &quot;%1&quot;: nemůže sloužit jako název složky zařízení.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Chyba připojení!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Zkontrolujte nastavení připojení a zda je zařízení správně připojeno k síti Ethernet.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Nekompatibilní zařízení!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>Cílové zařízení má jiné sériové číslo.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Neplatný název záznamu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>Zařízení &quot;%1&quot; je vynecháno: jeho sériové číslo nemůže sloužit jako název složky zařízení.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Chybný název!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Chybný popis!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Záznam &quot;%1&quot; zařízení %2 je vynechán: jeho název není platný název záznamu.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Nelze zkopírovat &quot;%1&quot; do &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nelze vytvořit adresář</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>Soubor se nezměnil.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Stahování dat bylo přerušeno uživatelem.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Stahování dat bylo zahájeno.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Databáze nebyly změněny.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Vypršel časový limit připojení.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Stahování dat bylo dokončeno s chybami.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Stahování dat bylo dokončeno.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Převod do</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Záznam &quot;%1&quot; je vynechán: jeho název není platný název záznamu.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Neznámá chyba při zpracování záznamu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>Aktualizace záznamu &quot;%1&quot; byla vynechána.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Chyba převodu</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>Odpověď regulátoru není text.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Převedený soubor „%1“ chybí.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Data zařízení %1 právě stahuje nebo importuje jiný program. Zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>Soubor „%1“ nelze použít: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[poškozeno]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Došlo k neočekávané chybě: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>vzorky nejsou ve správném pořadí</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>jeho čísla vzorků začínají až po konci čísel části %1</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Kritická chyba</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Chyba při ukládání &quot;Protokolu událostí&quot; do souboru!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>Nelze nahradit &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Vypršel časový limit připojení.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Vypršel časový limit čtení.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Spojení bylo řádně ukončeno.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>Regulátor posílal odpověď příliš pomalu.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>Odpověď regulátoru je příliš velká.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>Odpověď regulátoru trvala příliš dlouho.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>Import dat byl přerušen uživatelem.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Převod dat</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Počkejte prosím na dokončení převodu dat...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuální soubor</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Chyba převodu</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Import dat</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Počkejte prosím na dokončení importu dat...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Nelze přečíst &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nelze vytvořit adresář</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Nelze zapsat &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualizováno</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>Import dat byl dokončen!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Složka &quot;%1&quot; se zdrojovými daty byla smazána.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>Složku &quot;%1&quot; se zdrojovými daty nelze smazat!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Následující záznamy nebyly zahrnuty v seznamu záznamů vytvořeném zařízením při posledním exportu. Chcete importovat i tyto záznamy?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Nemáte dostatečná přístupová práva k vytvoření nového adresáře zařízení</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Vynecháno</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Záznam &quot;%1&quot; je vynechán: jeho název není platný název záznamu.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Některá odebraná zařízení byla po importu znovu přidána do seznamu</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Nejsou k dispozici žádná nová data k importu</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Import dat byl zahájen</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>Import dat byl dokončen</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Vybraný adresář neexistuje!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>Vybraná cesta je příliš dlouhá.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Přesuňte data do méně vnořeného adresáře a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>Vybraný adresář neobsahuje data!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Data zařízení %1 se právě stahují nebo importují. Zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(výchozí)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>Složka souboru „%1“ již neexistuje.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>Soubor zámku „%1“ nelze otevřít: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Pracovní složka „%1“ je odmítnuta: je to odkaz nebo soubor.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Pracovní složka „%1“ je odmítnuta: vlastní ji jiný uživatel.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Pracovní složka „%1“ je odmítnuta: mohou do ní zapisovat jiní uživatelé.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>Pracovní složku „%1“ nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Příprava výstupu obrázku</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Příprava řádků pro výstup</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Výstup banneru</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Banner dokončen</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Výstup čísla stránky</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Kreslení okrajů</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Výpočet počtu viditelných sloupců a šířky tabulky</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Výpočet souřadnic řádků</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Výstup nadpisu tabulky</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Formátování výstupu řádků</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: soubor reference nelze zapsat</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Protokol záznamu číslo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Vytištěno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Časový rozsah</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Konec protokolu</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Skutečně zaznamenané</translation>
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
        <translation>[Max nebo Min]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Průměrované</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Vybrané vzorky</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>každý %1. vzorek</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>max. %1 vzorků</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>týdny</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dny</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodiny</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Časový rozsah</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>Síťová služba zařízení je vypnuta.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>Začátek %1 leží za koncem %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>Adresa zařízení je prázdná.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>Port %1 je mimo rozsah 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Zařízení %1 není registrováno.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>Záznam %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>Plán &quot;%1&quot; obsahuje chybu na znaku %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>&quot;%1&quot; nelze přesunout do koše.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Měření zařízení se právě importují. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Toto zařízení nelze smazat během stahování dat!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Ze zařízení se právě stahují záznamy. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Data zařízení %1 právě stahuje nebo importuje jiný program. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Plánované stahování je vynecháno: zařízení stahuje nebo importuje jiný program.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>neskončil do %1 s a byl ukončen</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>skončil neobvykle</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>skončil s návratovým kódem %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>Příkaz alarmu „%1“ selhal: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuální měření</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunština</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Aritmetický průměr</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Nová datová složka bude použita od příštího spuštění.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Adresář databází</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Styl zobrazení dat</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Maximální počet zobrazených měření</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Výchozí doména</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>První IP adresa</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Výchozí port</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Interval dotazování zařízení</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Způsob výpočtu průměrné hodnoty</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Banner první stránky</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otevřít...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Smazat banner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Režim vynechání vzorků</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Obrázky (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Příkaz alarmu</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>Soubory HTML (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Přesunout dozadu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>Cesta k souboru HTML / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applety</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Uspořádání oken</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Zařízení se zadaným číslem neexistuje!
<byte value="xd"/>Přidejte do seznamu nové zařízení nebo upravte URL a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Formát zobrazení</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Popis VYP</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Popis ZAP</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Dolní mez</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Horní mez</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Barva grafu</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Číselný</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binární</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Ruční rozsah grafu</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Minimum grafu</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Maximum grafu</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Č. kanálu</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; není platné číslo.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Zobrazit neaktivní kanály</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Měřit</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Vynulovat Min/Max</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Vymazat vyrovnávací paměť</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuální měření</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Aktivujte prosím volbu &quot;Aktuální měření&quot;<byte value="xd"/>
v nastavení vybraného zařízení.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Kanál je mimo svůj rozsah.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Přidat poznámku</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Vytvořit poznámku v %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>pro kanál &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádný)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>pro všechny kanály</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Upravit poznámku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Upravit...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Typ poznámky</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Ukázkový řadič %1 chybí.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>Ukázkový řadič se zastavil: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>Ukázkový řadič nezačal naslouchat.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Ukázková kotelna</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Čas vytvoření</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuální měření</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Možnosti Ethernetu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Název hostitele / doména</translation>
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
        <translation>Stahovat záznamy automaticky</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Chyba připojení!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Nekompatibilní zařízení!</translation>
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
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Klepněte na položku vlevo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Nastavení skupiny</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Nastavení záznamu</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Nastavení kanálu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Opravdu chcete vybrané zařízení odebrat ze seznamu?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>Chcete je smazat také z pevného disku?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Opravdu chcete vybraný datový záznam smazat z pevného disku?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Stahování dat ze zařízení</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testování</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Stahování dokončeno!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Stahování selhalo!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Opravdu chcete tuto operaci přerušit?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Vytvořit referenci</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Upravit referenci</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Zdroj dat</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>z aktuálního zobrazení</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>ze všech vygenerovaných dat</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Zobrazit po vytvoření</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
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
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Přidat zařízení…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Importovat měření…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Vyzkoušet ukázkový řadič</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Zatím není registrováno žádné zařízení.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Nasměrujte Quorvel na řadič v síti, načtěte měření exportovaná řadičem, nebo se rozhlédněte se simulovaným řadičem.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>žádná data</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Čas u kurzoru</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Neznámý formát souboru!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Obrázek nelze zapsat.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Obnovit zobrazení</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Posunout vlevo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Posunout vpravo</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Tisk grafu...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Vytvořit referenci</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Přerušení</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Zobrazit přerušení</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Rychlé skrytí kanálů</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Zvýraznit vybraný kanál</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>Při velkém množství dat může být kreslení pomalé</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Automaticky zvolit pravou osu Y</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Plovoucí</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Hlavní LEVÁ osa Y<byte value="xd"/>
(Klepnutím změníte viditelnost všech kanálů)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Přídavná PRAVÁ osa Yc se společnými hodnotami<byte value="xd"/>
(Klepnutím změníte viditelnost všech kanálů)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Viditelný</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Nastavit mřížku</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Přidat poznámku...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Upravit poznámku...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Smazat poznámku</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Soubor bitmapy (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Obrázek JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Přerušení</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Ukotvit</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Exportovat viditelný rozsah...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Soubor CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>Poznámky nelze zobrazit.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>Č. skupiny</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Nastavení grafu</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Společné měřítko pro všechny kanály</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Vyberte adresář s novými měřeními.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Vybraný adresář neexistuje!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Nastavení grafu</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Společné měřítko pro všechny kanály</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Detekovat přerušení, pokud odchylka od očekávaného času překročí</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>Č. záznamu</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID záznamu</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Název záznamu</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Čas vytvoření</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Čas prvního měření</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Čas posledního měření</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Perioda záznamu</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Počet měření</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>záznam neobsahuje vzorek %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>žádný typ poznámky %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>text poznámky je prázdný</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>žádná poznámka u vzorku %1 kanálu %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>záznam nemá kanál %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Zrušit výběr všech</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Navrhnout výběr</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Výběr záznamů k importu</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Které záznamy chcete importovat?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nový</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Složka záznamu</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Vybrané záznamy</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: Stahování dokončeno!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: Stahování selhalo!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: stahování %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Aktuální měření</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applety</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Protokoly</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Zobrazit protokol</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Správce sběru dat</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datová složka</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Složka referencí</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Soubor protokolu událostí</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Stáhnout data</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>&amp;Odebrat zařízení</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Nastavení skupiny</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Nastavení záznamu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Opravdu chcete vybrané zařízení smazat?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Volná paměť</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Informace o vzdáleném zařízení</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Alespoň jedno zařízení stále stahuje data.<byte value="xd"/>
<byte value="xd"/>
Opravdu chcete tuto operaci přerušit a ukončit aplikaci?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Nelze spustit více než jednu instanci aplikace.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Importovat měření...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Smazat zdroj</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Smaže složku se zdrojovými daty</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Složku dat nelze použít. Nic v ní nebylo změněno.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Zvolit jinou složku dat…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Zvolit jinou složku dat</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Editor typů poznámek</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Zaoblený obdélník</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Bublina</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Tvar</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Šířka okraje</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Zaoblení okraje</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Barva čáry</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádný)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Typ poznámky %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>Plán je ve formátu nnCron rozšířeném
<byte value="xd"/>o sekundy. Klepnutím zobrazíte podrobnosti.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Znak:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Čas příštího stažení</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Nejrychlejší:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Nejpomalejší:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID reference</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Čas vytvoření</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Rozsah dat</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Perioda dat</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Počet vzorků</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Periody vzorkování</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Zdroj dat</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Společné měřítko</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Počet kanálů</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Informace o referenci</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Upravit...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>Referenci nelze vytvořit.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Opravdu chcete vybranou referenci smazat?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>Soubor &quot;%1&quot; nelze smazat.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Generovat</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Výběr měření</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Vyberte záznam ve stromu vlevo.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Zaznamenáno od %1 do %2, vzorků: %3</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>Záznam již neexistuje.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Vystředit graf na výběr</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Tisk...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Exportovat do souboru...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Exportovat připravená data do souboru CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Export připravených dat...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Soubor CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Poklepáním zobrazíte nebo skryjete podrobnosti</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Předchozí období</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Následující období</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Zamknout časový rozsah</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Zachovat vybraný časový rozsah při výběru jiného záznamu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Vynechat vzorky</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Omezit počet vzorků v rozsahu nejvýše na počet zadaný v nastavení</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Nastavení zobrazení...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Perioda záznamu</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Celkem zaznamenaných vzorků</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 měsíců</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 měsíce</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 měsíc</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 týdny</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 týden</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dny</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hodin</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 hodin</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 hodiny</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hodina</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Vybrat rozsah</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>Od vybraného</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Od posledního</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Všechna měření</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Zobrazit hlavní okno</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Přizpůsobit velikost okna</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Stáhnout znovu</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Otevřít ve webovém prohlížeči</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové č.</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Síťová adresa</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Čas přidání</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Žádná měření</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Počet záznamů</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Záznam %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Složka záznamu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Název kanálu</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Číslo kanálu</translation>
    </message>
</context>
</TS>
