<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 musi być liczbą całkowitą od %2 do %3.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Lang musi mieć jedną z wartości: %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>CMAskIntervalMS musi wynosić 0 lub co najmniej 3000.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Nieznane ustawienie &quot;%1&quot;; ustawienia, które można zmienić: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>Nie można wczytać banera wydruku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>Folder danych &quot;%1&quot; nie jest folderem.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>TCPFirstIP musi być adresem IPv4, np. 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Ustawienie %1: zapisanej wartości „%2” nie można użyć; zamiast niej używana jest „%3”.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>Nie można zapisać rejestru %1.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>nie można zapisywać w folderze</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Strona demonstracyjna urządzenia %1</translation>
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
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(nieznany)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(nieaktywny)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Wejście sprzętowe</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Monitor wyjścia sprzętowego</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Wartość zadana</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Funkcja matematyczna</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Profil/timer</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>licznik cykli</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Dane z innego kanału</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(niezdefiniowany)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; nie jest datą i godziną; podaj yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>nieznana opcja %1 (użycie: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>podano argumentów: %1, oczekiwano: %2 (użycie: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 jest poza zakresem %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>adres &quot;%1&quot; nie wskazuje hosta</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>brak logu %1 urządzenia %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: folder %2 nie istnieje</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>nie można odczytać folderu danych %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>błąd %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: eksport próbek %2 nie istnieje lub nie wskazuje żadnej próbki</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>odpowiedź %1:%2 nie jest identyfikacją urządzenia:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Wolna pamięć</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: brak listy logów</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>harmonogram &quot;%1&quot; zawiera błąd przy znaku %2</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>host &quot;%1&quot; jest pusty</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned nie przyjmuje --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>brak zarejestrowanego urządzenia %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>postęp %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Pobieranie zakończone!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Pobieranie nieudane!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size przyjmuje WIDTHxHEIGHT, każdy wymiar od 10 do 10000 pikseli</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>wymagane jest --image FILE</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: obraz zapisuje się jako .png, .bmp lub .jpg</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>zapisano %1: punktów: %2, kanałów: %3, przerw: %4, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>w %1 brak bazy danych urządzeń lub logów: nic nie zaimportowano</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>błąd: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN lub plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>żadne urządzenie nie pobiera automatycznie</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>wymagane jest --pdf FILE</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>zapisano %1: wierszy: %2, stron: 1</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>zapisano %1: wierszy: %2, stron: %3</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>zapisano %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>próbek: %1</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(trwa)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>numer próbki %1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>kanał %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>wszystkie kanały</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>dodano notatkę do próbki %1</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>usunięto notatkę próbki %1</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>oczekiwano add lub delete</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>kilka wzorców nosi nazwę %1; podaj nazwę pliku</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>brak wzorca %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>wymagane są --from i --to</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>wymagane jest --name</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>brak próbek między %1 a %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>nie można utworzyć wzorca</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>nie można odczytać wzorca %1</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>usunięto %1</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>oczekiwano create, info lub delete</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>urządzenia pobierające według planu: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>dziennik nie ma kanału %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Nie można wczytać biblioteki konwersji &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; nie jest prawidłowym numerem próbki</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder &quot;%1&quot; nie istnieje.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Eksporty &quot;%1&quot; w &quot;%2&quot; nie istnieją lub są puste.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(nigdy)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Typ kanału</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ostatnia aktualizacja</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Czas wystąpienia</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Kanał &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 powyżej wartości górnej %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 poniżej wartości dolnej %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 ponownie w zakresie</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Nieprawidłowy numer seryjny &quot;%1&quot;: nie może on być nazwą folderu urządzenia.</translation>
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
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Nieprawidłowa nazwa logu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>Pominięto urządzenie &quot;%1&quot;: jego numer seryjny nie może być nazwą folderu urządzenia.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Błąd nazwy!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Błąd opisu!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Pominięto log &quot;%1&quot; urządzenia %2: jego nazwa nie jest prawidłową nazwą logu.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Nie można skopiować &quot;%1&quot; do &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nie można utworzyć katalogu</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Pobieranie danych zostało przerwane przez użytkownika.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Rozpoczęto pobieranie danych.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Bazy danych nie zostały zmodyfikowane.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Przekroczono limit czasu połączenia.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Pobieranie danych zakończyło się z błędami.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Pobieranie danych zostało zakończone.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Konwersja do</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Pominięto log &quot;%1&quot;: jego nazwa nie jest prawidłową nazwą logu.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Nieznany błąd podczas przetwarzania logu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>Pominięto aktualizację logu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Błąd konwersji</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>Odpowiedź regulatora nie jest tekstem.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Brak przekonwertowanego pliku „%1”.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Dane urządzenia %1 są pobierane lub importowane przez inny program. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>Nie można użyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[uszkodzony]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Wystąpił nieoczekiwany błąd: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>próbki są w złej kolejności</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>jego numery próbek zaczynają się po końcu numerów części %1</translation>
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
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>Nie można zastąpić &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Przekroczono limit czasu połączenia.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Przekroczono limit czasu odczytu.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Połączenie zostało prawidłowo zamknięte.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>Regulator przesłał odpowiedź zbyt wolno.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>Odpowiedź regulatora jest zbyt duża.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>Odpowiedź regulatora trwała zbyt długo.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>Import danych został przerwany przez użytkownika.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Konwersja danych</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Proszę czekać na zakończenie konwersji danych...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Bieżący plik</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Błąd konwersji</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Import danych</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Proszę czekać na zakończenie importu danych...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Nie można utworzyć katalogu</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>Import danych został zakończony!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Folder &quot;%1&quot; z danymi źródłowymi został usunięty.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>Nie można usunąć folderu &quot;%1&quot; z danymi źródłowymi!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Poniższe logi nie zostały ujęte na liście logów utworzonej przez urządzenie podczas ostatniego eksportu. Czy chcesz zaimportować również te logi?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Brak wystarczających uprawnień dostępu do plików, aby utworzyć nowy katalog urządzenia</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Pominięto log &quot;%1&quot;: jego nazwa nie jest prawidłową nazwą logu.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Po imporcie niektóre usunięte urządzenia zostały ponownie dodane do listy</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Brak nowych danych do zaimportowania</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Rozpoczęto import danych</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>Import danych został zakończony</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Wybrany katalog nie istnieje!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>Wybrana ścieżka jest za długa.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Przenieś dane do katalogu o mniejszym zagnieżdżeniu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>Wybrany katalog nie zawiera danych!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Dane urządzenia %1 są właśnie pobierane lub importowane. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(domyślny)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>Folder pliku „%1” już nie istnieje.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>Nie można otworzyć pliku blokady „%1”: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Folder roboczy „%1” został odrzucony: jest dowiązaniem lub plikiem.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Folder roboczy „%1” został odrzucony: należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Folder roboczy „%1” został odrzucony: inni użytkownicy mogą do niego zapisywać.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>Nie można utworzyć folderu roboczego „%1”.</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Przygotowanie do wyprowadzenia obrazu</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Przygotowanie wierszy do wyprowadzenia</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Wyprowadzanie banera</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Baner ukończony</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Wyprowadzanie numeru strony</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Rysowanie obramowania</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Obliczanie liczby widocznych kolumn i szerokości tabeli</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Obliczanie współrzędnych wierszy</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Wyprowadzanie tytułu tabeli</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Wyprowadzanie wiersza formatowania</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: nie można zapisać pliku odniesienia</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Raport logu numer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Wydrukowano</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zakres czasu</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Koniec raportu</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Rzeczywiście zarejestrowane</translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation>Maksima</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation>[Maks - Min]</translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation>[Maks lub Min]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Uśrednione</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Wybrane próbki</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>co %1 próbek</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>maks. %1 próbek</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tygodnie</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godziny</translation>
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
        <translation>Zakres czasu</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>Usługa sieciowa urządzenia jest wyłączona.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>Początek %1 przypada po końcu %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>Adres urządzenia jest pusty.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>Port %1 jest poza zakresem 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Brak zarejestrowanego urządzenia %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>Nie można odczytać logu %1.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>Harmonogram &quot;%1&quot; zawiera błąd przy znaku %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>Nie można przenieść &quot;%1&quot; do kosza.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Pomiary urządzenia są właśnie importowane. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Nie można usunąć tego urządzenia podczas pobierania danych!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Logi są właśnie pobierane z urządzenia. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Dane urządzenia %1 są pobierane lub importowane przez inny program. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Zaplanowane pobieranie zostało pominięte: inny program pobiera lub importuje urządzenie.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>nie zakończyło się w ciągu %1 s i zostało zabite</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>zakończyło się nieprawidłowo</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>zakończyło się z kodem wyjścia %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>Polecenie alarmu „%1” nie powiodło się: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Pomiary bieżące</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Wydruk</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>rosyjski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>rumuński</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>węgierski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>czeski</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Średnia arytmetyczna</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Nowy folder danych zostanie użyty od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Katalog baz danych</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Styl wyświetlania danych</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Maksymalna liczba wyświetlanych pomiarów</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Domyślna domena</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Pierwszy adres IP</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Domyślny port</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Interwał odpytywania urządzenia</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Metoda obliczania wartości średniej</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Baner pierwszej strony</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Usuń baner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Tryb pomijania próbek</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Obrazy (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Polecenie alarmu</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>Pliki HTML (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Przenieś na spód</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>Ścieżka pliku HTML / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Aplety</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Rozmieszczenie okien</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Brak urządzenia o podanym numerze!
<byte value="xd"/>Dodaj nowe urządzenie do listy lub zmień URL i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Format wyświetlania</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Etykieta WYŁ.</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Etykieta WŁ.</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Wartość dolna</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Wartość górna</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Kolor wykresu</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Liczbowy</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarny</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Ręczny zakres wykresu</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Minimum wykresu</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Maksimum wykresu</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; nie jest prawidłową liczbą.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Pokaż nieaktywne kanały</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mierz</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Zeruj Min/Maks</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Zeruj bufor</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Pomiary bieżące</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Włącz opcję &quot;Pomiary bieżące&quot;<byte value="xd"/>
w ustawieniach wybranego urządzenia.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Kanał jest poza swoim zakresem.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Utwórz notatkę w chwili %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>dla kanału &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>dla wszystkich kanałów</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Edytuj notatkę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Typ notatki</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Brak sterownika demonstracyjnego %1.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>Sterownik demonstracyjny zatrzymał się: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>Sterownik demonstracyjny nie zaczął nasłuchiwać.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Demonstracyjna kotłownia</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Czas utworzenia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Pomiary bieżące</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Możliwości Ethernet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Nazwa hosta / domena</translation>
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
        <translation>Pobieraj logi automatycznie</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Błąd połączenia!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Niezgodne urządzenie!</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Kliknij element po lewej.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ustawienia urządzenia</translation>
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
        <source>Channel Settings</source>
        <translation>Ustawienia kanału</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Czy na pewno chcesz usunąć wybrane urządzenie z listy?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>Czy chcesz je również usunąć z dysku twardego?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Czy na pewno chcesz usunąć wybrany log danych z dysku twardego?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Pobieranie danych z</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testowanie</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Pobieranie zakończone!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Pobieranie nieudane!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Czy na pewno chcesz przerwać tę operację?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Utwórz wzorzec</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Edytuj wzorzec</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>z bieżącego widoku</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>ze wszystkich wygenerowanych danych</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Pokaż po utworzeniu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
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
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Dodaj urządzenie…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Importuj pomiary…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Wypróbuj sterownik demonstracyjny</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Nie zarejestrowano jeszcze żadnego urządzenia.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Wskaż Quorvelowi sterownik w sieci, wczytaj pomiary wyeksportowane przez sterownik albo rozejrzyj się z symulowanym sterownikiem.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Czas w położeniu kursora</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Nieznany format pliku!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Nie można zapisać obrazu.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Resetuj widok</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Drukuj wykres...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Utwórz wzorzec</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Przerwy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Pokaż przerwy</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Szybkie ukrywanie kanałów</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Wyróżnij wybrany kanał</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>Przy dużej ilości danych rysowanie może być wolne</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Automatyczny wybór prawej osi Y</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Główna LEWA oś Y<byte value="xd"/>
(Kliknij, aby zmienić widoczność wszystkich kanałów)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Dodatkowa PRAWA oś Yc ze wspólnymi wartościami<byte value="xd"/>
(Kliknij, aby zmienić widoczność wszystkich kanałów)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Widoczny</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Oś Y</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Ustaw siatkę</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Dodaj notatkę...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Edytuj notatkę...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Usuń notatkę</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Plik mapy bitowej (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Plik obrazu JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Zadokuj</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Eksportuj widoczny zakres...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>Nie można wyświetlić notatek.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>Nr grupy</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Ustawienia wykresu</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Wspólna skala dla wszystkich kanałów</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Wybierz katalog z nowymi pomiarami.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Wybrany katalog nie istnieje!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Ustawienia wykresu</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Wspólna skala dla wszystkich kanałów</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Wykrywaj przerwę, gdy opóźnienie względem oczekiwanego czasu przekracza</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>Nr logu</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID logu</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nazwa logu</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Czas utworzenia</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Czas pierwszego pomiaru</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Czas ostatniego pomiaru</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Okres rejestracji</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Liczba pomiarów</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>log nie zawiera próbki %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>brak typu notatki %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>tekst notatki jest pusty</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>brak notatki próbki %1 kanału %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>log nie ma kanału %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Zaproponuj wybór</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Wybór logów do importu</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Które logi chcesz zaimportować?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Folder logu</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Wybrane logi</translation>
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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Importuj pomiary...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Usuń źródło</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Usuwa folder z danymi źródłowymi</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Nie można użyć folderu danych. Nic w nim nie zmieniono.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Wybierz inny folder danych…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Wybierz inny folder danych</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Edytor typów notatek</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Dymek</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Szerokość obramowania</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Zaokrąglenie obramowania</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Typ notatki %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>Harmonogram w formacie nnCron rozszerzonym
<byte value="xd"/>o sekundy. Kliknij, aby zobaczyć szczegóły.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Znak:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Czas następnego pobierania</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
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
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Najszybszy:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Najwolniejszy:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID wzorca</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Czas utworzenia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Zakres danych</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Okres danych</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Liczba próbek</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Okresy próbkowania</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Wspólna skala</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Liczba kanałów</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Informacje o wzorcu</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>Nie można utworzyć wzorca.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Czy na pewno chcesz usunąć wybrany wzorzec?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;.</translation>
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
        <translation>Log już nie istnieje.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Wyśrodkuj wykres po zaznaczeniu</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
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
        <source>Log %1</source>
        <translation>Log %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Eksportowanie przygotowanych danych...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Kliknij dwukrotnie, aby pokazać lub ukryć szczegóły</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Wcześniejszy okres</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Późniejszy okres</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Zablokuj zakres czasu</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Zachowaj wybrany zakres czasu po wybraniu innego logu</translation>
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
        <translation>Pomijaj próbki</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Ogranicz liczbę próbek w zakresie do maksymalnej liczby określonej w ustawieniach</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Ustawienia wyświetlania...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Okres rejestracji</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Łączna liczba zarejestrowanych próbek</translation>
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
        <translation>6 miesięcy</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 miesiące</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 miesiąc</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 tygodnie</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 tydzień</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dni</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 godzin</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 godziny</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Wybierz zakres</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>Od wybranego</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Od ostatniego</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Wszystkie pomiary</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybór</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Dopasuj rozmiar okna</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Otwórz w przeglądarce internetowej</translation>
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
