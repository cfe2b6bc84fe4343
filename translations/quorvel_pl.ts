<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(never)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation type="unfinished">Nazwa kanału</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Błąd połączenia!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Sprawdź ustawienia połączenia i czy urządzenie jest prawidłowo podłączone do sieci Ethernet.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Niezgodne urządzenie!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>Urządzenie docelowe ma inny numer seryjny.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Błąd zapisu &quot;Dziennika zdarzeń&quot; do pliku!</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Opis</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEventLogPanel</name>
    <message>
        <source>Event log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: Pobieranie zakończone!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: Pobieranie nieudane!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: pobieranie %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Pomiary bieżące</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Aplety</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Wzorce</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Pokaż dziennik</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Menedżer akwizycji danych</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder danych</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Folder wzorców</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Plik dziennika zdarzeń</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Pobierz dane</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>&amp;Usuń urządzenie</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Ustawienia grupy</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Ustawienia logu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Czy na pewno chcesz usunąć wybrane urządzenie?</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Logi są właśnie pobierane z urządzenia. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Wolna pamięć</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Informacje o zdalnym urządzeniu</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Co najmniej jedno urządzenie wciąż pobiera dane.<byte value="xd"/>
<byte value="xd"/>
Czy na pewno chcesz przerwać tę operację i zamknąć program?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Nie można uruchomić więcej niż jednej kopii programu.</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Eksportuj do pliku...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Eksportuj przygotowane dane do pliku CSV</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Wybór pomiarów</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Wybierz log w drzewie po lewej.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Zapisano od %1 do %2, próbek: %3</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; has been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to open this file with the default program?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished">Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished">Do</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Adres sieciowy</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Czas dodania</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Brak pomiarów</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Liczba logów</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Folder logu</translation>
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
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numer kanału</translation>
    </message>
</context>
</TS>
