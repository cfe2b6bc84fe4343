<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 должно быть целым числом от %2 до %3.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Значение Lang должно быть одним из: %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>Значение CMAskIntervalMS должно быть 0 или не менее 3000.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Неизвестный параметр &quot;%1&quot;; изменяемые параметры: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>Не удалось загрузить баннер для печати &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>Папка данных &quot;%1&quot; не является папкой.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Не удалось создать каталог &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>Значение TCPFirstIP должно быть адресом IPv4, например 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Параметр %1: сохранённое значение «%2» нельзя использовать; вместо него используется «%3».</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>Не удаётся записать реестр %1.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>в папку нельзя записывать</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Демо-сайт для устройства %1</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>кБ</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(неизвестно)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(неактивен)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Аппаратный вход</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Контроль аппаратного выхода</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Математическая функция</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Регулятор</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Профиль/таймер</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>счётчик циклов</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Данные из другого канала</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(не определён)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 указан более одного раза</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; не является временем; пишите yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>неизвестный параметр %1 (использование: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>передано аргументов: %1, ожидается: %2 (использование: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; не является целым числом</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 вне диапазона %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>в адресе &quot;%1&quot; не указан хост</translation>
    </message>
    <message>
        <source>port</source>
        <translation>порт</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>нет журнала %1 устройства %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: папка %2 не существует</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>невозможно прочитать папку данных %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>ошибка %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: экспорт отсчётов %2 отсутствует или не содержит ни одного отсчёта</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>ответ от %1:%2 не является идентификацией устройства:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Версия аппаратного обеспечения</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия программного обеспечения</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Свободная память</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: нет списка журналов</translation>
    </message>
    <message>
        <source>running</source>
        <translation>идёт запись</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>ошибка в плане &quot;%1&quot; в позиции %2</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>хост &quot;%1&quot; пуст</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned не допускает --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>нет зарегистрированного устройства %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>выполнено %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size принимает WIDTHxHEIGHT, от 10 до 10000 пикселей каждое</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>требуется --image FILE</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: изображение записывается как .png, .bmp или .jpg</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>записан файл %1: точек: %2, каналов: %3, разрывов: %4, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>в %1 нет базы данных устройств или журналов: ничего не импортировано</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>ошибка: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN, или plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>ни для одного устройства не включена автоматическая загрузка</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>требуется --pdf FILE</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>записан файл %1: строк: %2, страниц: 1</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>записан файл %1: строк: %2, страниц: %3</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>записан файл %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Журнал %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>отсчётов: %1</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(идёт запись)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>номер отсчёта %1 не является целым числом</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>канал %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>все каналы</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>заметка добавлена к отсчёту %1</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>заметка отсчёта %1 удалена</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>ожидается add или delete</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>несколько эталонов называются %1; укажите имя файла</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>нет эталона %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>нужны --from и --to</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>нужен --name</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>нет отсчётов между %1 и %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>не удалось создать эталон</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>не удаётся прочитать эталон %1</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 удалён</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>ожидается create, info или delete</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>устройств, загружающих по плану: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>в журнале нет канала %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>Не удалось загрузить библиотеку преобразования &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; — недопустимый номер отсчёта</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Экспортированные данные &quot;%1&quot; в &quot;%2&quot; отсутствуют или пусты.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(никогда)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Тип канала</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Последнее обновление</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Время возникновения</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Канал &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 выше верхнего порога %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 ниже нижнего порога %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 снова в пределах диапазона</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Недопустимый серийный номер &quot;%1&quot;: он не может быть именем папки устройства.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>Ошибка соединения!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Проверьте настройки соединения и правильность подключения устройства к сети Ethernet.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Несовместимое устройство!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>Устройство назначения имеет другой серийный номер.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Недопустимое имя журнала &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>Не удалось создать каталог &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>Устройство &quot;%1&quot; пропущено: его серийный номер не может быть именем папки устройства.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[Ошибка имени!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[Ошибка описания!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Журнал &quot;%1&quot; устройства %2 пропущен: его имя не является именем журнала.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Не удалось скопировать &quot;%1&quot; в &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Не удалось создать каталог</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>Файл не изменён.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>Загрузка данных прервана пользователем.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Загрузка данных начата.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Базы данных не изменены.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Истекло время ожидания соединения.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>Загрузка данных завершена с ошибками.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>Загрузка данных завершена.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Преобразование в</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Журнал &quot;%1&quot; пропущен: его имя не является именем журнала.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>из</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Неизвестная ошибка при обработке журнала &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>Обновление журнала &quot;%1&quot; пропущено.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>Ответ регулятора не является текстом.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Преобразованный файл «%1» отсутствует.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Данные устройства %1 загружаются или импортируются другой программой. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>Файл «%1» нельзя использовать: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[повреждён]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Произошла непредвиденная ошибка: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>отсчёты идут не по порядку</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>номера его отсчётов начинаются после конца номеров части %1</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>Ошибка сохранения &quot;Журнала событий&quot; в файл!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>Не удалось заменить &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Истекло время ожидания соединения.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Истекло время ожидания чтения.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Соединение корректно закрыто.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>Регулятор передавал ответ слишком медленно.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>Ответ регулятора слишком велик.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>Ответ регулятора занял слишком много времени.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>Импорт данных прерван пользователем.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Преобразование данных</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Дождитесь окончания преобразования данных...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Импорт данных</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Дождитесь окончания импорта данных...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>Не удалось создать каталог</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Не удалось записать &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>Импорт данных завершён!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Папка &quot;%1&quot; с исходными данными удалена.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>Не удалось удалить папку &quot;%1&quot; с исходными данными!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Следующие журналы не вошли в список журналов, созданных устройством при последнем экспорте. Импортировать также и эти журналы?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>Недостаточно прав доступа к файлам для создания нового каталога устройства</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Журнал &quot;%1&quot; пропущен: его имя не является именем журнала.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Некоторые удалённые устройства были добавлены в список после импорта</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>Нет новых данных для импорта</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Импорт данных начат</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>Импорт данных завершён</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Выбранный каталог не существует!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>Выбранный путь слишком длинный.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Переместите данные в каталог с меньшей вложенностью и повторите попытку.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>Выбранный каталог не содержит данных!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Данные устройства %1 сейчас загружаются или импортируются. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(по умолчанию)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>Папка «%1» больше не существует.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>Не удаётся открыть файл блокировки «%1»: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Рабочая папка «%1» отклонена: это ссылка или файл.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Рабочая папка «%1» отклонена: она принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Рабочая папка «%1» отклонена: другие пользователи могут в неё записывать.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>Не удаётся создать рабочую папку «%1».</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Подготовка к выводу изображения</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Подготовка строк к выводу</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Вывод баннера</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Баннер выведен</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Вывод номера страницы</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Отрисовка границ</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Вычисление числа видимых столбцов и ширины таблицы</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Вычисление координат строк</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Вывод заголовка таблицы</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Вывод форматированных строк</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: не удаётся записать файл эталона</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Отчёт по журналу номер</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Напечатано</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Временной диапазон</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Конец отчёта</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Фактически записанные</translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation>Максимумы</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Минимумы</translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation>[Макс - Мин]</translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation>[Макс или Мин]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Усреднённые</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Выбранные отсчёты</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>каждые %1 отсчётов</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>макс. %1 отсчётов</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>сут.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Временной диапазон</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>Сетевая служба устройства отключена.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>Начало %1 позже конца %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>Адрес устройства не задан.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>Порт %1 вне диапазона 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>Нет зарегистрированного устройства %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>Невозможно прочитать журнал %1.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>Ошибка в плане &quot;%1&quot; в позиции %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>Не удалось переместить &quot;%1&quot; в корзину.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Измерения устройства сейчас импортируются. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>Нельзя удалить это устройство во время загрузки данных!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Идёт загрузка журналов с устройства. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Данные устройства %1 загружаются или импортируются другой программой. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Плановая загрузка пропущена: другая программа загружает или импортирует устройство.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>не завершилась за %1 с и была принудительно остановлена</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>завершилась аварийно</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>завершилась с кодом выхода %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>Команда тревоги «%1» не выполнена: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Текущие измерения</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Среднее арифметическое</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>Новая папка данных будет использоваться после следующего запуска.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Каталог баз</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Стиль отображения данных</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Максимальное число отображаемых измерений</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Домен по умолчанию</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Первый IP-адрес</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Порт по умолчанию</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Интервал опроса устройства</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Метод вычисления среднего значения</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Баннер первой страницы</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Удалить баннер</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Режим пропуска отсчётов</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Изображения (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Команда тревоги</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>Файлы HTML (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>Путь к файлу HTML / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Апплеты</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Расположение окон</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>Нет устройства с указанным номером!
<byte value="xd"/>Добавьте новое устройство в список или измените URL и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Формат отображения</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Метка ВЫКЛ</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Метка ВКЛ</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Нижний порог</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Верхний порог</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Цвет графика</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Числовой</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичный</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Ручной диапазон графика</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Минимум графика</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Максимум графика</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>№ канала</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; — недопустимое число.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Показывать неактивные каналы</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Сбросить мин./макс.</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Очистить буфер</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Текущие измерения</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Включите параметр &quot;Текущие измерения&quot;<byte value="xd"/>
в настройках выбранного устройства.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Канал вышел за пределы диапазона.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Создать заметку в %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>для канала &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>для всех каналов</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Тип заметки</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Демонстрационный контроллер %1 отсутствует.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>Демонстрационный контроллер остановился: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>Демонстрационный контроллер не начал прослушивание.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Демо-котельная</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Текущие измерения</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Возможности Ethernet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Имя хоста / домен</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation>Загружать журналы автоматически</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Соединение...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>Ошибка соединения!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>Несовместимое устройство!</translation>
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Выберите элемент слева.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Настройки группы</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Настройки журнала</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Настройки канала</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>Вы действительно хотите удалить выбранное устройство из списка?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>Удалить его также с жёсткого диска?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>Вы действительно хотите удалить выбранный журнал данных с жёсткого диска?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Загрузка данных с</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>Вы действительно хотите прервать эту операцию?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Создать эталон</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Изменить эталон</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Источник данных</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>из текущего вида</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>из всех сформированных данных</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Показать после создания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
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
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Добавить устройство…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Импорт измерений…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Попробовать демонстрационный контроллер</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Пока не зарегистрировано ни одного устройства.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Подключите Quorvel к контроллеру в сети, загрузите измерения, экспортированные контроллером, или осмотритесь с имитацией контроллера.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>нет данных</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Время под курсором</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Неизвестный формат файла!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>Не удалось записать изображение.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Печать графика...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Создать эталон</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Разрывы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Показывать разрывы</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Быстрое скрытие каналов</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Выделять выбранный канал</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>При большом объёме данных отрисовка может быть медленной</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Автовыбор правой оси Y</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Основная ЛЕВАЯ ось Y<byte value="xd"/>
(Нажмите, чтобы изменить видимость всех каналов)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Дополнительная ПРАВАЯ ось Yc с общими значениями<byte value="xd"/>
(Нажмите, чтобы изменить видимость всех каналов)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Задать сетку</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Добавить заметку...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Изменить заметку...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Точечный рисунок BMP (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Изображение JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Разрывы</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Экспорт видимого диапазона...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>Невозможно показать заметки.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>№ группы</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Настройки графика</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Общая шкала для всех каналов</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Выберите каталог с новыми измерениями.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>Выбранный каталог не существует!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Настройки графика</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Общая шкала для всех каналов</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Обнаруживать разрыв, если превышение ожидаемого времени больше</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>№ журнала</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID журнала</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Имя журнала</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Время первого измерения</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Время последнего измерения</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Период записи</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Число измерений</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>в журнале нет отсчёта %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>нет типа заметки %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>текст заметки пуст</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>нет заметки у отсчёта %1 канала %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>в журнале нет канала %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Предложить выбор</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Выбор журналов для импорта</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>Какие журналы импортировать?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Журнал %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Папка журнала</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Выбранные журналы</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: загрузка завершена!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: ошибка загрузки!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: загрузка %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Текущие измерения</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Апплеты</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Эталоны</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Менеджер сбора данных</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Папка данных</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Папка эталонов</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Файл журнала событий</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Загрузить данные</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Информация об устройстве</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>&amp;Удалить устройство</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Настройки группы</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Настройки журнала</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>Вы действительно хотите удалить выбранное устройство?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Версия аппаратного обеспечения</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Версия программного обеспечения</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Свободная память</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Информация об удалённом устройстве</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>По крайней мере одно устройство ещё загружает данные.<byte value="xd"/>
<byte value="xd"/>
Вы действительно хотите прервать эту операцию и закрыть приложение?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>Нельзя запустить более одного экземпляра приложения.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Импорт измерений...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Удалить источник</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Удаляет папку с исходными данными</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

Папку данных нельзя использовать. В ней ничего не изменено.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Выбрать другую папку данных…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Выбрать другую папку данных</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Редактор типов заметок</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Выноска</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Скругление рамки</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Тип заметки %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>План в формате nnCron, расширенном
<byte value="xd"/>секундами. Нажмите для подробностей.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Символ:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Время следующей загрузки</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Самый быстрый:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Самый медленный:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID эталона</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Диапазон данных</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Период данных</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Число отсчётов</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Периоды записи</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Источник данных</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Общая шкала</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Информация об эталоне</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>Не удалось создать эталон.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>Вы действительно хотите удалить выбранный эталон?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>Не удалось удалить файл &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Выбор измерений</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Выберите журнал в дереве слева.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Журнал %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Записано с %1 по %2, отсчётов: %3</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>Журнал больше не существует.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Центрировать график по выбору</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Экспорт в файл...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Экспорт подготовленных данных в файл CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Журнал %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Экспорт подготовленных данных...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Дважды щёлкните, чтобы показать или скрыть подробности</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Пред. период</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>След. период</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Закрепить период</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Сохранять выбранный диапазон времени при выборе другого журнала</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Пропуск отсчётов</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Сократить число отсчётов диапазона до максимума, заданного в настройках</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Настройки отображения...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Период записи</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Всего записано отсчётов</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 недели</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 часа</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 минут</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Выбрать диапазон</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>С выбранного</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>С последнего</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Все измерения</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выбор</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Показать главное окно</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Подогнать размер окна</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Загрузить снова</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Открыть в веб-браузере</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Сетевой адрес</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Время добавления</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Нет измерений</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Число журналов</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Журнал %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Папка журнала</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Имя канала</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Номер канала</translation>
    </message>
</context>
</TS>
