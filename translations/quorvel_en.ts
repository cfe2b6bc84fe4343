<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <message>
        <source>TCPFirstIP must be an IPv4 address such as 192.168.1.1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting %1: the stored value &quot;%2&quot; cannot be used; &quot;%3&quot; is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registry %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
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
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no time; write yyyy-mm-dd hh:nn:ss[.zzz]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 (usage: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 arguments given, %2 expected (usage: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address &quot;%1&quot; names no host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no log %1 of device %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the samples export %2 is missing or names no sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer of %1:%2 is no device identity:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: no log list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is wrong at character %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--planned takes no --log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no registered device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT, 10 to 10000 pixels each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--image FILE is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the picture is written as .png, .bmp or .jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written %1: %2 points of %3 channels, %4 gaps, %5x%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lacks a device or log database: nothing was imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plan validate PLAN, or plan next PLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device downloads automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pdf FILE is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written %1: %2 rows on 1 page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written %1: %2 rows on %3 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample number %1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note added on sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note deleted on sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected add or delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several references are named %1; give the file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reference %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from and --to are needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--name is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no samples between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reference could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reference %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected create, info or delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devices downloading by plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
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
        <translation type="unfinished"></translation>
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
    <message>
        <source>Channel &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 above the high value %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 below the low value %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 back in range</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection settings and the device is properly connected to the Ethernet network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination device has different serial number.</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>Download</name>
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
        <translation>Update of log &quot;%1&quot; has been omitted.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller&apos;s answer is not text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converted file &quot;%1&quot; is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>The file &quot;%1&quot; cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[damaged]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the samples are out of order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sample numbers begin after those of part %1 end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in saving &quot;Event log&quot; to file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not replace &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>The controller sent its answer too slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller&apos;s answer is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller&apos;s answer took too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data importing has been aborted by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait to finish data converting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait to finish data importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data importing has been completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; with source data can not be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following logs weren&apos;t included in the list of logs created by the device during the last export. Do you also want import these logs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have sufficient file access rights to create new device directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log &quot;%1&quot; is left out: its name is not a log name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some removed devices were added to list after import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no new data to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data importing has been started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data importing has been completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected path is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the data to less nested directory and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected directory does not contain data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported. Please try again later.</source>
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
    <name>Notes</name>
    <message>
        <source>The folder of &quot;%1&quot; no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The lock file &quot;%1&quot; can not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: it is a link or a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: another user owns it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; is refused: other users can write to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scratch folder &quot;%1&quot; can not be created.</source>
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
    <name>References</name>
    <message>
        <source>%1: the reference file cannot be written</source>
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
        <translation type="unfinished"></translation>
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
        <translation>Maxima</translation>
    </message>
    <message>
        <source>Minimas</source>
        <translation>Minima</translation>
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
    <message>
        <source>The plan &quot;%1&quot; is wrong at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements of the device are being imported. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete this device during data downloading!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs are downloading from the device. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data of the device %1 are being downloaded or imported by another program. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The planned download is skipped: another program downloads or imports the device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAlarmCommand</name>
    <message>
        <source>it did not end within %1 s and was killed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ended abnormally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm command &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppSettingsPage</name>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetic mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new data folder is used from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data display style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of measurements to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device asking interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method of calculating the average value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Page Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omit samples mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppletsPage</name>
    <message>
        <source>HTML files (*.htm *.html *.shtml *.xhtm *.xhtml *.php *.asp *.aspx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file path / URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows arragement</source>
        <translation>Windows arrangement</translation>
    </message>
    <message>
        <source>There is no device with specified number!
<byte value="xd"/>Add a new device to the list or modify URL and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChannelFields</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual chart range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCurrentPage</name>
    <message>
        <source>Show inactive channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Min/Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please activate the &quot;Current measurements&quot; option<byte value="xd"/>
in the settings of selected device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A channel is out of its range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCustomNoteForm</name>
    <message>
        <source>Add note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create note at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for channel &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for all channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDemoController</name>
    <message>
        <source>The demo controller %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo controller stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The demo controller did not start listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo boiler room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceFields</name>
    <message>
        <source>Serial No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Name / Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download logs automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeviceSettingsPage</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on an item on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device from list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it from your hard drive also?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Data Log from hard drive?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDownloadForm</name>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data downloading from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to abort this operation?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditReferenceForm</name>
    <message>
        <source>Create reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from all generated data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show after creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEventLogPanel</name>
    <message>
        <source>Event log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFirstRunPanel</name>
    <message>
        <source>Add a device…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import measurements…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try the demo controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is registered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Quorvel at a controller on the network, bring in the measurements a controller exported, or look around with a simulated controller.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGraphForm</name>
    <message>
        <source>no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Graph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick hide channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight selected channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing may be slow with much data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto choose right Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main LEFT Y-Axis<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional RIGHT Yc-Axis with common values<byte value="xd"/>
(Click to change visibility state for all channels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap File (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export visible range...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGroupFields</name>
    <message>
        <source>Group No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportFolderDialog</name>
    <message>
        <source>Choose a directory with new measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected directory does not exists!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogFields</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common scale for all channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect break when difference after expected time exceeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First measurement time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last measurement time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogNotes</name>
    <message>
        <source>the log holds no sample %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no note type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the note&apos;s text is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no note on sample %1 of channel %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log has no channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogsImportForm</name>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice of logs to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which logs you want to import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected logs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1: Download Completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Download Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: downloading %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data acquisition manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one device still downloads the data.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to abort this operation and close the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not run more than one instance of application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import measurements...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes folder with source data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The data folder cannot be used. Nothing in it was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another data folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another data folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNoteAppearEditorForm</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note types editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note type %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlanField</name>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan is in the nnCron format extended
<byte value="xd"/>with seconds. Click to see details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next download time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPleaseWaitForm</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRefLogInfoDialog</name>
    <message>
        <source>Fastest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReferencesPanel</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected reference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete &quot;%1&quot; file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a log in the tree on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged from %1 to %2, %3 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center graph on select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportTableTab</name>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export prepared data to CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log %1</source>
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
</context>
<context>
    <name>TTaskForm</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to show or hide the details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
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
    <name>TWebBrowserForm</name>
    <message>
        <source>Show main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in a web browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeTexts</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net addr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
