<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppSettings</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 debe ser un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>Lang must be one of %1.</source>
        <translation>Lang debe ser uno de %1.</translation>
    </message>
    <message>
        <source>CMAskIntervalMS must be 0 or at least 3000.</source>
        <translation>CMAskIntervalMS debe ser 0 o al menos 3000.</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;; settings that can be changed: %2.</source>
        <translation>Ajuste desconocido &quot;%1&quot;; ajustes que se pueden cambiar: %2.</translation>
    </message>
    <message>
        <source>The printing banner &quot;%1&quot; could not be loaded: %2</source>
        <translation>No se pudo cargar el encabezado de impresión &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is not a folder.</source>
        <translation>La carpeta de datos &quot;%1&quot; no es una carpeta.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>¡No se pudo crear el directorio &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation>TCPFirstIP debe ser una dirección IPv4, p. ej. 192.168.1.1.</translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation>Ajuste %1: el valor guardado «%2» no se puede usar; se usa «%3» en su lugar.</translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation>No se puede escribir el registro %1.</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
</context>
<context>
    <name>Applets</name>
    <message>
        <source>Demo Site for Device %1</source>
        <translation>Sitio de demostración del dispositivo %1</translation>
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
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(desconocido)</translation>
    </message>
    <message>
        <source>(inactive)</source>
        <translation>(inactivo)</translation>
    </message>
    <message>
        <source>Hardware input</source>
        <translation>Entrada de hardware</translation>
    </message>
    <message>
        <source>Hardware output monitor</source>
        <translation>Monitor de salida de hardware</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Set point value</source>
        <translation>Valor de consigna</translation>
    </message>
    <message>
        <source>Math function</source>
        <translation>Función matemática</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Profile/timer</source>
        <translation>Perfil/temporizador</translation>
    </message>
    <message>
        <source>cycle counter</source>
        <translation>contador de ciclos</translation>
    </message>
    <message>
        <source>Data from other channel</source>
        <translation>Datos de otro canal</translation>
    </message>
    <message>
        <source>(undefined)</source>
        <translation>(indefinido)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation>%1 &quot;%2&quot; no es una fecha y hora; escriba yyyy-mm-dd hh:nn:ss[.zzz]</translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation>opción desconocida %1 (uso: %2)</translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation>se han indicado %1 argumentos, se esperaban %2 (uso: %3)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation>%1 &quot;%2&quot; no es un número entero</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 está fuera del rango %3..%4</translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation>la dirección &quot;%1&quot; no indica ningún host</translation>
    </message>
    <message>
        <source>port</source>
        <translation>puerto</translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation>no hay registro %1 del dispositivo %2</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation>no se puede leer la carpeta de datos %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation>%1: la exportación de muestras %2 falta o no indica ninguna muestra</translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation>la respuesta de %1:%2 no es una identificación de dispositivo:
%3</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation>Memoria libre</translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation>%1:%2: no hay lista de registros</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation>la planificación &quot;%1&quot; es incorrecta en el carácter %2</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation>el host &quot;%1&quot; está vacío</translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation>--planned no admite --log</translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation>no hay ningún dispositivo registrado %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>progreso %1%</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>¡Error en la descarga!</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation>--size admite WIDTHxHEIGHT, de 10 a 10000 píxeles cada uno</translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation>se necesita --image FILE</translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation>%1: la imagen se escribe como .png, .bmp o .jpg</translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation>escrito %1: %2 puntos de %3 canales, %4 huecos, %5x%6</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation>en %1 falta la base de datos de dispositivos o de registros: no se ha importado nada</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>advertencia: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation>plan validate PLAN o plan next PLAN</translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation>ningún dispositivo descarga automáticamente</translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation>se necesita --pdf FILE</translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation>escrito %1: %2 filas en 1 página</translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation>escrito %1: %2 filas en %3 páginas</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>escrito %1</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <source>(running)</source>
        <translation>(en curso)</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation>el número de muestra %1 no es un número entero</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>all channels</source>
        <translation>todos los canales</translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation>nota añadida en la muestra %1</translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation>nota eliminada en la muestra %1</translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation>se esperaba add o delete</translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation>varias referencias se llaman %1; indique el nombre del archivo</translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation>no hay referencia %1</translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation>se necesitan --from y --to</translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation>se necesita --name</translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation>no hay muestras entre %1 y %2</translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation>no se pudo crear la referencia</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation>no se puede leer la referencia %1</translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation>se esperaba create, info o delete</translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation>dispositivos que descargan según el plan: %1</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>el registro no tiene el canal %1</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <source>The conversion library &quot;%1&quot; could not be loaded: %2</source>
        <translation>No se pudo cargar la biblioteca de conversión &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid sample number</source>
        <translation>&apos;%1&apos; no es un número de muestra válido</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The exports of &quot;%1&quot; in &quot;%2&quot; are missing or empty.</source>
        <translation>Las exportaciones de &quot;%1&quot; en &quot;%2&quot; faltan o están vacías.</translation>
    </message>
</context>
<context>
    <name>CurrentMeasurements</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>(never)</source>
        <translation>(nunca)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>Channel type</source>
        <translation>Tipo de canal</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Time of occurrence</source>
        <translation>Hora del suceso</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation>Canal &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation>%1 por encima del valor alto %2</translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation>%1 por debajo del valor bajo %2</translation>
    </message>
    <message>
        <source>%1 back in range</source>
        <translation>%1 de nuevo dentro del rango</translation>
    </message>
</context>
<context>
    <name>DataPaths</name>
    <message>
        <source>Invalid serial number &quot;%1&quot;: it cannot name a device folder.</source>
        <translation>Número de serie no válido &quot;%1&quot;: no puede dar nombre a una carpeta de dispositivo.</translation>
    </message>
</context>
<context>
    <name>DeviceActions</name>
    <message>
        <source>Connection error!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation>Compruebe la configuración de conexión y que el dispositivo esté correctamente conectado a la red Ethernet.</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>¡Dispositivo incompatible!</translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation>El dispositivo de destino tiene un número de serie diferente.</translation>
    </message>
</context>
<context>
    <name>Devices</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Invalid log name &quot;%1&quot;.</source>
        <translation>Nombre de registro no válido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot; directory!</source>
        <translation>¡No se pudo crear el directorio &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Device &quot;%1&quot; is left out: its serial number cannot name a device folder.</source>
        <translation>Se omite el dispositivo &quot;%1&quot;: su número de serie no puede dar nombre a una carpeta de dispositivo.</translation>
    </message>
    <message>
        <source>[Error name!]</source>
        <translation>[¡Error en el nombre!]</translation>
    </message>
    <message>
        <source>[Error description!]</source>
        <translation>[¡Error en la descripción!]</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; of device %2 is left out: its name is not a log name.</source>
        <translation>Se omite el registro &quot;%1&quot; del dispositivo %2: su nombre no es un nombre de registro.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Could not copy &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>No se pudo copiar &quot;%1&quot; a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>No se pudo crear un directorio</translation>
    </message>
    <message>
        <source>The file is unchanged.</source>
        <translation>El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Data downloading has been aborted by user.</source>
        <translation>El usuario ha cancelado la descarga de datos.</translation>
    </message>
    <message>
        <source>Data downloading has been started.</source>
        <translation>Se ha iniciado la descarga de datos.</translation>
    </message>
    <message>
        <source>Databases have not been modified.</source>
        <translation>Las bases de datos no se han modificado.</translation>
    </message>
    <message>
        <source>Connect timed out.</source>
        <translation>Se agotó el tiempo de conexión.</translation>
    </message>
    <message>
        <source>Data downloading has been completed with errors.</source>
        <translation>La descarga de datos ha finalizado con errores.</translation>
    </message>
    <message>
        <source>Data downloading has been completed.</source>
        <translation>La descarga de datos ha finalizado.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Converting to</source>
        <translation>Convirtiendo a</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Se omite el registro &quot;%1&quot;: su nombre no es un nombre de registro.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Downloading error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Unknown error during processing &quot;%1&quot; log</source>
        <translation>Error desconocido al procesar el registro &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Update of log &quot;%1&quot; has been ommited.</source>
        <translation>Se ha omitido la actualización del registro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation>La respuesta del controlador no es texto.</translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation>Falta el archivo convertido «%1».</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Otro programa está descargando o importando los datos del dispositivo %1. Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation>No se puede usar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation>[dañado]</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Se produjo un error inesperado: %1</translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation>las muestras están desordenadas</translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation>sus números de muestra empiezan después de que terminen los de la parte %1</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation>¡Error al guardar el &quot;Registro de eventos&quot; en un archivo!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation>No se pudo reemplazar &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Http</name>
    <message>
        <source>Connect timed out.</source>
        <translation>Se agotó el tiempo de conexión.</translation>
    </message>
    <message>
        <source>Read timed out.</source>
        <translation>Se agotó el tiempo de lectura.</translation>
    </message>
    <message>
        <source>Connection closed gracefully.</source>
        <translation>Conexión cerrada correctamente.</translation>
    </message>
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation>El controlador envió su respuesta demasiado despacio.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation>La respuesta del controlador es demasiado grande.</translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation>La respuesta del controlador tardó demasiado.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation>El usuario ha cancelado la importación de datos.</translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation>Conversión de datos</translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation>Espere a que finalice la conversión de datos...</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Archivo actual</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation>Importación de datos</translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation>Espere a que finalice la importación de datos...</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>No se pudo leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation>No se pudo crear un directorio</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation>¡La importación de datos ha finalizado!</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation>Se ha eliminado la carpeta &quot;%1&quot; con los datos de origen.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation>¡No se puede eliminar la carpeta &quot;%1&quot; con los datos de origen!</translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation>Los siguientes registros no figuraban en la lista de registros creada por el dispositivo en la última exportación. ¿Desea importar también estos registros?</translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation>No tiene permisos de acceso suficientes para crear un nuevo directorio de dispositivo</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation>Se omite el registro &quot;%1&quot;: su nombre no es un nombre de registro.</translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation>Algunos dispositivos eliminados se han vuelto a añadir a la lista tras la importación</translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation>No hay datos nuevos para importar</translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation>Se ha iniciado la importación de datos</translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation>La importación de datos ha finalizado</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>¡El directorio seleccionado no existe!</translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation>La ruta seleccionada es demasiado larga.</translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation>Mueva los datos a un directorio menos anidado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation>¡El directorio seleccionado no contiene datos!</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
        <translation>Los datos del dispositivo %1 se están descargando o importando. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>NoteAppearances</name>
    <message>
        <source>(default)</source>
        <translation>(predeterminado)</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation>La carpeta de «%1» ya no existe.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation>No se puede abrir el archivo de bloqueo «%1»: %2</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation>Se rechaza la carpeta de trabajo «%1»: es un enlace o un archivo.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation>Se rechaza la carpeta de trabajo «%1»: pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation>Se rechaza la carpeta de trabajo «%1»: otros usuarios pueden escribir en ella.</translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
        <translation>No se puede crear la carpeta de trabajo «%1».</translation>
    </message>
</context>
<context>
    <name>PrintGrid</name>
    <message>
        <source>Preparing to output image</source>
        <translation>Preparando la salida de la imagen</translation>
    </message>
    <message>
        <source>Preparing rows for output</source>
        <translation>Preparando las filas para la salida</translation>
    </message>
    <message>
        <source>Banner output</source>
        <translation>Salida del encabezado</translation>
    </message>
    <message>
        <source>Banner complete</source>
        <translation>Encabezado completado</translation>
    </message>
    <message>
        <source>Page number output</source>
        <translation>Salida del número de página</translation>
    </message>
    <message>
        <source>Bounds drawing</source>
        <translation>Dibujo de los bordes</translation>
    </message>
    <message>
        <source>Computing number of visible columns and width of table</source>
        <translation>Cálculo del número de columnas visibles y del ancho de la tabla</translation>
    </message>
    <message>
        <source>Calculating row coordinates</source>
        <translation>Cálculo de las coordenadas de las filas</translation>
    </message>
    <message>
        <source>Table title output</source>
        <translation>Salida del título de la tabla</translation>
    </message>
    <message>
        <source>Formatting row output</source>
        <translation>Salida de las filas con formato</translation>
    </message>
</context>
<context>
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
        <translation>%1: no se puede escribir el archivo de referencia</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
</context>
<context>
    <name>ReportPrint</name>
    <message>
        <source>Report of log number</source>
        <translation>Informe del registro número</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>Impreso el</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>End of report</source>
        <translation>Fin del informe</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Real logged</source>
        <translation>Valores reales registrados</translation>
    </message>
    <message>
        <source>Maximas</source>
        <translation>Máximos</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Mínimos</translation>
    </message>
    <message>
        <source>[Max - Min]</source>
        <translation>[Máx. - Mín.]</translation>
    </message>
    <message>
        <source>[Max or Min]</source>
        <translation>[Máx. o Mín.]</translation>
    </message>
    <message>
        <source>Averaged</source>
        <translation>Promediados</translation>
    </message>
    <message>
        <source>Selected samples</source>
        <translation>Muestras seleccionadas</translation>
    </message>
    <message>
        <source>every %1 samples</source>
        <translation>cada %1 muestras</translation>
    </message>
    <message>
        <source>max %1 samples</source>
        <translation>máx. %1 muestras</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Intervalo de tiempo</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The device&apos;s network service is off.</source>
        <translation>El servicio de red del dispositivo está desactivado.</translation>
    </message>
    <message>
        <source>The start %1 lies after the end %2.</source>
        <translation>El inicio %1 es posterior al final %2.</translation>
    </message>
    <message>
        <source>The device&apos;s address is empty.</source>
        <translation>La dirección del dispositivo está vacía.</translation>
    </message>
    <message>
        <source>The port %1 is outside 1..65535.</source>
        <translation>El puerto %1 está fuera del rango 1..65535.</translation>
    </message>
    <message>
        <source>No registered device %1.</source>
        <translation>No hay ningún dispositivo registrado %1.</translation>
    </message>
    <message>
        <source>The log %1 cannot be read.</source>
        <translation>No se puede leer el registro %1.</translation>
    </message>
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation>La planificación &quot;%1&quot; es incorrecta en el carácter %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation>No se pudo mover &quot;%1&quot; a la papelera.</translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation>Se están importando las mediciones del dispositivo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation>¡No puede eliminar este dispositivo durante la descarga de datos!</translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation>Se están descargando registros del dispositivo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation>Otro programa está descargando o importando los datos del dispositivo %1. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation>Se omite la descarga programada: otro programa está descargando o importando el dispositivo.</translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation>no terminó en %1 s y se detuvo a la fuerza</translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation>terminó de forma anómala</translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation>terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation>El comando de alarma «%1» falló: %2</translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mediciones actuales</translation>
    </message>
    <message>
        <source>Printout</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation>Media aritmética</translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation>La nueva carpeta de datos se usará a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation>Directorio de bases de datos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation>Estilo de visualización de datos</translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation>Número máximo de mediciones a mostrar</translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation>Dominio predeterminado</translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation>Primera dirección IP</translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation>Puerto predeterminado</translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation>Intervalo de consulta al dispositivo</translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation>Método de cálculo del valor medio</translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation>Encabezado de la primera página</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation>Eliminar encabezado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation>Modo de omisión de muestras</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation>Comando de alarma</translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation>Archivos HTML (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation>Ruta del archivo HTML / URL</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Miniaplicaciones</translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Disposición de ventanas</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation>¡No hay ningún dispositivo con el número especificado!
<byte value="xd"/>Añada un nuevo dispositivo a la lista o modifique la URL e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Formato de visualización</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation>Etiqueta APAGADO</translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation>Etiqueta ENCENDIDO</translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation>Valor bajo</translation>
    </message>
    <message>
        <source>High Value</source>
        <translation>Valor alto</translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation>Color del gráfico</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation>Rango manual del gráfico</translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation>Mínimo del gráfico</translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation>Máximo del gráfico</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation>&quot;%1&quot; no es un número válido.</translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation>Mostrar canales inactivos</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation>Restablecer mín./máx.</translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation>Restablecer búfer</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mediciones actuales</translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation>Active la opción &quot;Mediciones actuales&quot;<byte value="xd"/>
en la configuración del dispositivo seleccionado.</translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation>Un canal está fuera de su rango.</translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation>Crear nota en %1</translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation>para el canal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation>para todos los canales</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Note type</source>
        <translation>Tipo de nota</translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation>Falta el controlador de demostración %1.</translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation>El controlador de demostración se detuvo: %1</translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation>El controlador de demostración no empezó a escuchar.</translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation>Sala de calderas de demostración</translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mediciones actuales</translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation>Capacidades Ethernet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation>Nombre de host / Dominio</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation>Descargar registros automáticamente</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation>¡Error de conexión!</translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation>¡Dispositivo incompatible!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
</context>
<context>
    <name>TDeviceSettingsPage</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation>Haga clic en un elemento de la izquierda.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Configuración del grupo</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Configuración del canal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation>¿Está seguro de que desea eliminar de la lista el dispositivo seleccionado?</translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation>¿Desea eliminarlo también del disco duro?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation>¿Está seguro de que desea eliminar del disco duro el registro de datos seleccionado?</translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation>Descarga de datos desde</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Probando</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation>¡Error en la descarga!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation>¿Está seguro de que desea cancelar esta operación?</translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation>Crear referencia</translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation>Editar referencia</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Origen de los datos</translation>
    </message>
    <message>
        <source>from current view</source>
        <translation>de la vista actual</translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation>de todos los datos generados</translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation>Mostrar después de crear</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TEventLogPanel</name>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation>Añadir un dispositivo…</translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation>Importar mediciones…</translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation>Probar el controlador de demostración</translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation>Todavía no hay ningún dispositivo registrado.</translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation>Conecte Quorvel a un controlador de la red, traiga las mediciones que exportó un controlador o explore con un controlador simulado.</translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation>Tiempo en el cursor</translation>
    </message>
    <message>
        <source>Yc</source>
        <translation>Yc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>¡Formato de archivo desconocido!</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>No se pudo escribir la imagen.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation>Imprimir gráfico...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation>Crear referencia</translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation>&amp;Interrupciones</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation>Mostrar interrupciones</translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation>Ocultación rápida de canales</translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation>Resaltar el canal seleccionado</translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation>El dibujo puede ser lento con muchos datos</translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation>Elegir automáticamente el eje Y derecho</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Eje Y principal IZQUIERDO<byte value="xd"/>
(Haga clic para cambiar la visibilidad de todos los canales)</translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation>Eje Yc adicional DERECHO con valores comunes<byte value="xd"/>
(Haga clic para cambiar la visibilidad de todos los canales)</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation>Configurar cuadrícula</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Añadir nota...</translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation>Editar nota...</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Acoplar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation>Exportar el rango visible...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation>No se pueden mostrar las notas.</translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation>N.º de grupo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Configuración del gráfico</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Escala común para todos los canales</translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation>Elija un directorio con nuevas mediciones.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation>¡El directorio seleccionado no existe!</translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation>Configuración del gráfico</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation>Escala común para todos los canales</translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation>Detectar interrupción cuando la diferencia respecto al tiempo esperado supere</translation>
    </message>
    <message>
        <source>Log No</source>
        <translation>N.º de registro</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>ID de registro</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation>Nombre del registro</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation>Hora de la primera medición</translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation>Hora de la última medición</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Periodo de registro</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Número de mediciones</translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation>el registro no contiene la muestra %1</translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation>no hay tipo de nota %1</translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation>el texto de la nota está vacío</translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation>no hay nota en la muestra %1 del canal %2</translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation>el registro no tiene canal %1</translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation>Sugerir selección</translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation>Selección de registros para importar</translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation>¿Qué registros desea importar?</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Carpeta del registro</translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation>Registros seleccionados</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation>%1: ¡Descarga completada!</translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation>%1: ¡Error en la descarga!</translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation>%1: descargando %2%</translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation>Mediciones actuales</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Miniaplicaciones</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation>Gestor de adquisición de datos</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>References folder</source>
        <translation>Carpeta de referencias</translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation>Archivo del registro de eventos</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Descargar datos</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation>&amp;Quitar dispositivo</translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation>Configuración del grupo</translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation>¿Está seguro de que desea eliminar el dispositivo seleccionado?</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Memoria libre</translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation>Información del dispositivo remoto</translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation>Al menos un dispositivo sigue descargando datos.<byte value="xd"/>
<byte value="xd"/>
¿Está seguro de que desea cancelar esta operación y cerrar la aplicación?</translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation>No se puede ejecutar más de una instancia de la aplicación.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation>Importar mediciones...</translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation>Eliminar origen</translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation>Elimina la carpeta con los datos de origen</translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation>%1

No se puede usar la carpeta de datos. No se ha cambiado nada en ella.</translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation>Elegir otra carpeta de datos…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation>Elegir otra carpeta de datos</translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation>Editor de tipos de nota</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>Border round</source>
        <translation>Redondeo del borde</translation>
    </message>
    <message>
        <source>Line color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation>Tipo de nota %1</translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation>La planificación está en formato nnCron ampliado
<byte value="xd"/>con segundos. Haga clic para ver los detalles.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Char:</source>
        <translation>Carácter:</translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation>Próxima descarga</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation>Más rápido:</translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation>Más lento:</translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation>ID de referencia</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data range</source>
        <translation>Rango de datos</translation>
    </message>
    <message>
        <source>Data period</source>
        <translation>Periodo de datos</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Número de muestras</translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation>Periodos de muestreo</translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation>Origen de los datos</translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation>Escala común</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation>Información de la referencia</translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation>No se pudo crear la referencia.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation>¿Está seguro de que desea eliminar la referencia seleccionada?</translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation>No se puede eliminar el archivo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Automáticamente</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation>Selección de mediciones</translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation>Elija un registro en el árbol de la izquierda.</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation>Registrado de %1 a %2, %3 muestras</translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation>El registro ya no existe.</translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation>Centrar el gráfico en la selección</translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation>&amp;Exportar a archivo...</translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation>Exportar los datos preparados a un archivo CSV</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Exporting prepared data...</source>
        <translation>Exportando los datos preparados...</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation>Haga doble clic para mostrar u ocultar los detalles</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
</context>
<context>
    <name>TTimeFilter</name>
    <message>
        <source>Earlier period</source>
        <translation>Periodo anterior</translation>
    </message>
    <message>
        <source>Later period</source>
        <translation>Periodo posterior</translation>
    </message>
    <message>
        <source>Lock time range</source>
        <translation>Bloquear intervalo de tiempo</translation>
    </message>
    <message>
        <source>Keep the selected time range when another log is chosen</source>
        <translation>Mantener el intervalo de tiempo seleccionado al elegir otro registro</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Omit samples</source>
        <translation>Omitir muestras</translation>
    </message>
    <message>
        <source>Reduce the samples of the range to at most the number of the settings</source>
        <translation>Reducir las muestras del intervalo como máximo al número indicado en los ajustes</translation>
    </message>
    <message>
        <source>Display Settings...</source>
        <translation>Ajustes de visualización...</translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation>Periodo de registro</translation>
    </message>
    <message>
        <source>Total logged samples</source>
        <translation>Total de muestras registradas</translation>
    </message>
</context>
<context>
    <name>TTimeLine</name>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>Select range</source>
        <translation>Seleccionar intervalo</translation>
    </message>
    <message>
        <source>Since selected</source>
        <translation>Desde la selección</translation>
    </message>
    <message>
        <source>Since last</source>
        <translation>Desde el último</translation>
    </message>
    <message>
        <source>All measurements</source>
        <translation>Todas las mediciones</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
</context>
<context>
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation>Ajustar tamaño de ventana</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation>Abrir en un navegador web</translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation>Dir. de red</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Fecha de alta</translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation>Sin mediciones</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation>Número de registros</translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation>Registro %1</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>Carpeta del registro</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Número de canal</translation>
    </message>
</context>
</TS>
