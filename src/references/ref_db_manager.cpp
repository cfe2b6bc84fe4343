/*
 * Keeps each reference in an SQLite file of its own, with its settings, channels, samples and
 * notes, and lists those files in an index database in the same folder. The file is the source and
 * the index row is derived from it: WriteReference creates the file, RegisterReference copies a
 * few of its values into the index, and LoadReferenceList reads only the index. ReadReferenceInfo
 * and ReadSamples go back to the file for the rest. A setting changed in a file reaches the index
 * only when the file is registered again.
 */
#include "references/ref_db_manager.h"

#include "common/errors.h"
#include "graph/notes_db_manager.h"
#include "platform/system_info.h"
#include "presentation/sample_selection.h"
#include "presentation/sample_texts.h"
#include "schema/refs_schema.h"
#include "store/data_paths.h"
#include "store/main_db_manager.h"
#include "store/sqlite_util.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

QString IndexPath(const QString& folder) {
    return DataPaths::Join(folder, QStringLiteral("main_refs.db"));
}

std::unique_ptr<SQLite::Database> OpenIndex(const QString& folder) {
    // SQLite creates a missing database file but not its folder. The schema statements run at
    // every opening, so they have to tolerate tables that already exist.
    QDir().mkpath(folder);
    auto db = OpenOrCreate(IndexPath(folder));
    db->exec(RefsSchema::Refs);
    db->exec(RefsSchema::RefsIndex);
    db->exec(RefsSchema::Settings);
    db->exec(RefsSchema::SettingsIndex);
    return db;
}

// Fifteen significant digits with the user's decimal separator: 0.5 becomes "0,5" where that is a
// comma. PeriodFromText is the reverse and must change along with it.
QString PeriodText(double seconds) {
    return QString::number(seconds, 'g', 15).replace(QLatin1Char('.'), UserDecimalSeparator());
}

double PeriodFromText(const QString& text) {
    QString plain = text;
    return plain.replace(UserDecimalSeparator(), QLatin1Char('.')).toDouble();
}

// Serves both the full set of a new file and a single later edit. Replacing the old value relies
// on SettingName being unique in the table.
void WriteSettingRow(SQLite::Database& db, const QString& name, const QString& value) {
    SQLite::Statement q(db, "replace into Settings values(:SettingName,:SettingValue);");
    q.bind(":SettingName", Utf8(name));
    q.bind(":SettingValue", Utf8(value));
    q.exec();
}

void WriteSettings(SQLite::Database& db, const TLogReference& r) {
    const TRefOriginData& o = r.origin;
    // These names are the file format: ReadSetting compares against the same strings, and
    // RegisterReference looks up CreationTime, Settings.Name and Settings.Description in SQL.
    // DBVer and AppVer are written but not read back here.
    const QList<std::pair<const char*, QString>> rows{
        {"DBVer", QStringLiteral("1")},
        {"AppVer", ProgramVersionText(4)},
        {"CreationTime", TimeText(r.creationTime)},
        {"OriginData.DeviceID", QString::number(o.deviceId)},
        {"OriginData.DeviceSerial", o.deviceSerial},
        {"OriginData.DeviceName", o.deviceName},
        {"OriginData.GroupNum", QString::number(o.groupNum)},
        {"OriginData.GroupName", o.groupName},
        {"OriginData.LogName", o.logName},
        {"OriginData.LogDesc", o.logDesc},
        {"OriginData.LogStructPath", o.logStructPath},
        {"OriginData.MinLogPeriod", PeriodText(o.minLogPeriod)},
        {"OriginData.MaxLogPeriod", PeriodText(o.maxLogPeriod)},
        {"Settings.Name", r.settings.name},
        {"Settings.Description", r.settings.description},
        {"Settings.CommonScale",
         r.settings.commonScale ? QStringLiteral("1") : QStringLiteral("0")},
    };
    for (const auto& [name, value] : rows)
        WriteSettingRow(db, QString::fromLatin1(name), value);
}

void WriteChannels(SQLite::Database& db, const TChannels& channels) {
    SQLite::Statement q(db, "REPLACE INTO Channels VALUES(:ID,:Num,:Name,:Mode,:Unit,:Format,"
                            ":LabelON,:LabelOFF,:Expression,:Precision,:HiValue,:LoValue,"
                            ":ChartManRng,:ChartMax,:ChartMin,:ChartColor);");
    for (const TChannel* c : channels) {
        // A statement that has been run must be reset before SQLite accepts new bindings.
        q.reset();
        // The stored ID is the channel's source ID, not its own; ReadReferenceInfo hands it back
        // through SetSrcID.
        q.bind(":ID", c->SrcID());
        BindChannelSettings(q, *c);
        q.exec();
    }
}

void WriteSamples(SQLite::Database& db, const TSampleBuffer& samples, int first, int last,
                  const QList<int>& valueIndexes) {
    // Parameters 1 and 2 are the id and the time, so value m gets number m + 3: two values add
    // ",?3,?4". The total must match the columns made by CreateReferenceFile, or SQLite rejects
    // the insert.
    std::string names;
    for (int m = 0; m < valueIndexes.size(); ++m)
        names += ",?" + std::to_string(m + 3);
    SQLite::Statement q(db, "INSERT INTO Samples VALUES(?1,?2" + names + ");");
    const QList<TSampleRow>& rows = samples.Rows();
    // Both ends are inclusive and are cut to the rows present: -2..9 over five rows writes rows 0
    // to 4. With last at -1 nothing is written.
    for (int k = std::max(first, 0); k <= last && k < rows.size(); ++k) {
        q.reset();
        q.bind(1, static_cast<int64_t>(rows[k].id));
        q.bind(2, Utf8(rows[k].sampleTime));
        for (int m = 0; m < valueIndexes.size(); ++m) {
            // An index beyond the values of a row also yields 0 instead of failing.
            const double value = rows[k].values.value(valueIndexes[m], 0);
            q.bind(m + 3, std::isnan(value) ? 0.0 : value); // a NULL is kept as 0
        }
        q.exec();
    }
}

// Takes one row of the Settings table at a time, in no particular order. Unknown names are
// ignored, which lets DBVer and AppVer pass, and a name that is absent leaves its field as it was.
// Numbers that cannot be parsed become 0, and any CommonScale value other than "0" counts as true.
void ReadSetting(TLogReference& r, const QString& name, const QString& value) {
    TRefOriginData& o = r.origin;
    if (name == QLatin1String("CreationTime"))
        r.creationTime = ParseTimeText(value);
    else if (name == QLatin1String("OriginData.DeviceID"))
        o.deviceId = value.toInt();
    else if (name == QLatin1String("OriginData.GroupNum"))
        o.groupNum = value.toInt();
    else if (name == QLatin1String("OriginData.DeviceSerial"))
        o.deviceSerial = value;
    else if (name == QLatin1String("OriginData.LogName"))
        o.logName = value;
    else if (name == QLatin1String("OriginData.LogStructPath"))
        o.logStructPath = value;
    else if (name == QLatin1String("OriginData.DeviceName"))
        o.deviceName = value;
    else if (name == QLatin1String("OriginData.GroupName"))
        o.groupName = value;
    else if (name == QLatin1String("OriginData.LogDesc"))
        o.logDesc = value;
    else if (name == QLatin1String("Settings.Name"))
        r.settings.name = value;
    else if (name == QLatin1String("Settings.Description"))
        r.settings.description = value;
    else if (name == QLatin1String("OriginData.MinLogPeriod"))
        o.minLogPeriod = PeriodFromText(value);
    else if (name == QLatin1String("OriginData.MaxLogPeriod"))
        o.maxLogPeriod = PeriodFromText(value);
    else if (name == QLatin1String("Settings.CommonScale"))
        r.settings.commonScale = value != QLatin1String("0");
}

} // namespace

TRefDBManager::TRefDBManager(const QString& folder) : FFolder(folder) {}

QString TRefDBManager::FilePath(const QString& fileName) const {
    return DataPaths::Join(FFolder, fileName);
}

void TRefDBManager::CreateReferenceFile(const QString& path, int channels) const {
    auto db = OpenOrCreate(path);
    // Two channels give ",ch0 REAL,ch1 REAL", which takes the place of %s in the Samples
    // statement. The columns are numbered by position, not by channel ID, and both WriteSamples
    // and ReadSamples depend on that order.
    QString columns;
    for (int m = 0; m < channels; ++m)
        columns += QStringLiteral(",ch%1 REAL").arg(m);
    db->exec(RefsSchema::Channels);
    db->exec(RefsSchema::GraphNotes);
    db->exec(QString::fromLatin1(RefsSchema::Samples)
                 .replace(QStringLiteral("%s"), columns)
                 .toStdString());
    db->exec(RefsSchema::SamplesIndex);
    db->exec(RefsSchema::Settings);
    db->exec(RefsSchema::SettingsIndex);
}

void TRefDBManager::WriteReference(const TLogReference& reference, const TSampleBuffer& samples,
                                   int first, int last, const QList<int>& valueIndexes,
                                   const QString& notesSource) const {
    QDir().mkpath(FFolder);
    const QString path = FilePath(reference.fileName);
    // The suffix also keeps an unfinished file out of ScanReferenceFolder, whose filter wants
    // names ending in ".db".
    const QString partial = path + QStringLiteral(".part");
    // A leftover from an interrupted attempt would otherwise be opened by OpenOrCreate and mixed
    // with the new data.
    QFile::remove(partial);
    try {
        // Failures name the reference file, not its partial copy.
        try {
            OnDatabaseFile(path, [&] {
                CreateReferenceFile(partial, static_cast<int>(valueIndexes.size()));
                {
                    // The connection lives only in this block, so it is closed before the notes
                    // are merged and before the file is renamed.
                    auto db = OpenExisting(partial, false);
                    SQLite::Transaction transaction(*db);
                    WriteSettings(*db, reference);
                    WriteChannels(*db, reference.settings.channels);
                    WriteSamples(*db, samples, first, last, valueIndexes);
                    // Leaving the block by an exception skips this line, and the transaction's
                    // destructor then rolls everything back.
                    transaction.commit();
                }
                // The notes come after the commit because they are matched to the samples already
                // stored in the file. An empty path means that there are none to take.
                if (!notesSource.isEmpty())
                    TNotesDBManager(partial).MergeNotesFrom(notesSource);
            });
        } catch (const EFileError& e) {
            // Only an error about the partial file gets the final path put in; one that names
            // another file passes on unchanged.
            if (e.Path() != partial)
                throw;
            throw EFileError(path, e.Reason());
        }
        // QFile::rename does not overwrite, so an existing reference of that name is kept and the
        // call fails. The exception raised here also reaches the outer handler, which removes the
        // partial file.
        if (!QFile::rename(partial, path))
            throw EError(QCoreApplication::translate("References",
                                                     "%1: the reference file cannot be written")
                             .arg(path));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

bool TRefDBManager::RegisterReference(const QString& fileName) const {
    const QString path = FilePath(fileName);
    if (!QFileInfo::exists(path))
        return false;
    auto db = OpenIndex(FFolder);
    // The reference file is attached as src, so one statement can read it and write the index.
    // Statement, attachment and connection are destroyed in the reverse of their declaration, the
    // connection last.
    const TAttachedSource source(*db, path);
    // The first subquery finds the ID of an existing row, so replacing that row keeps its number;
    // for a new file it yields NULL. Start and end are the lowest and highest sample_time, and
    // both are NULL when the file has no samples.
    SQLite::Statement q(
        *db, "insert or replace into Refs "
             "(ID,Filename,CreationTime,Name,Description,StartTime,EndTime) values("
             "(select ID from Refs where Filename=:Filename),:Filename,"
             "(select SettingValue from src.Settings where SettingName='CreationTime'),"
             "(select SettingValue from src.Settings where SettingName='Settings.Name'),"
             "(select SettingValue from src.Settings where SettingName='Settings.Description'),"
             "(select sample_time from src.Samples order by sample_time asc limit 1),"
             "(select sample_time from src.Samples order by sample_time desc limit 1));");
    q.bind(":Filename", Utf8(fileName));
    q.exec();
    return true;
}

bool TRefDBManager::ScanReferenceFolder(bool onlyNew) const {
    const QStringList files =
        QDir(FFolder).entryList({QStringLiteral("ref_*.db")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return false;
    // The file filter is broader than the naming rule: ref_a.db passes the filter but is dropped
    // here because it lacks the 17 digits.
    const QRegularExpression pattern(QStringLiteral("ref_\\d{17}.db"));
    QStringList registered;
    // Without onlyNew the list stays empty, so every matching file is registered again and its row
    // refreshed. The index opened here is closed before RegisterReference opens it for itself.
    if (onlyNew) {
        auto db = OpenIndex(FFolder);
        SQLite::Statement q(*db, "SELECT Filename FROM Refs;");
        while (q.executeStep())
            registered << ColumnText(q.getColumn(0));
    }
    // The tests run from left to right, so only files that pass the first two are registered. A
    // file that vanished after the listing ends the scan with false, and those after it are left
    // for another scan.
    for (const QString& file : files)
        if (pattern.match(file).hasMatch() && !registered.contains(file) &&
            !RegisterReference(file))
            return false;
    return true;
}

TLogReferences TRefDBManager::LoadReferenceList() const {
    TLogReferences list;
    auto db = OpenIndex(FFolder);
    SQLite::Statement q(*db, "select * from Refs order by ID;");
    while (q.executeStep()) {
        auto r = std::make_shared<TLogReference>();
        r->fileName = ColumnText(q.getColumn("Filename"));
        // Only plain names in the folder itself: the index never leads a delete elsewhere.
        if (r->fileName.contains(QLatin1Char('/')) || r->fileName.contains(QLatin1Char('\\')) ||
            r->fileName.startsWith(QLatin1Char('.')))
            continue;
        if (!QFileInfo::exists(FilePath(r->fileName)))
            continue; // a deleted file's row stays in the index
        // Only what the index holds is filled in. Origin, channels and sample count keep their
        // defaults until ReadReferenceInfo reads the file.
        r->id = q.getColumn("ID").getInt();
        r->creationTime = ParseTimeText(ColumnText(q.getColumn("CreationTime")));
        r->settings.name = ColumnText(q.getColumn("Name"));
        r->settings.description = ColumnText(q.getColumn("Description"));
        r->startTime = ParseTimeText(ColumnText(q.getColumn("StartTime")));
        r->endTime = ParseTimeText(ColumnText(q.getColumn("EndTime")));
        list.push_back(r);
    }
    return list;
}

bool TRefDBManager::ReadReferenceInfo(TLogReference& reference) const {
    const QString path = FilePath(reference.fileName);
    if (!QFileInfo::exists(path))
        return false;
    auto db = OpenExisting(path);
    SQLite::Statement settings(*db, "select * from Settings;");
    // Column 0 is the name and column 1 the value; a NULL value is skipped, so the field keeps
    // what it had.
    while (settings.executeStep())
        if (!settings.getColumn(1).isNull())
            ReadSetting(reference, ColumnText(settings.getColumn(0)),
                        ColumnText(settings.getColumn(1)));
    SQLite::Statement count(*db, "SELECT count(ID) FROM Samples;");
    reference.sampleCount = count.executeStep() ? count.getColumn(0).getInt64() : 0;
    TChannels& channels = reference.settings.channels;
    // Reading the same reference twice would otherwise append its channels a second time.
    channels.Clear();
    SQLite::Statement q(*db, "SELECT * FROM Channels;");
    while (q.executeStep()) {
        TChannel* channel = channels.Add(std::make_unique<TChannel>(&channels));
        // The ID becomes the position in the list and the stored ID goes to SrcID: stored IDs 4
        // and 9 give IDs 0 and 1 with SrcIDs 4 and 9.
        channel->SetID(channels.Count() - 1);
        channel->SetSrcID(q.getColumn("ID").getInt());
        ReadChannelSettings(q, *channel);
    }
    return true;
}

void TRefDBManager::WriteReferenceSetting(const TLogReference& reference, const QString& name,
                                          const QString& value) const {
    // Changes the file alone; the caller has to register it again for the index to show a new name
    // or description.
    auto db = OpenExisting(FilePath(reference.fileName), false);
    WriteSettingRow(*db, name, value);
}

TSampleBuffer TRefDBManager::ReadSamples(const TLogReference& reference) const {
    auto db = OpenExisting(FilePath(reference.fileName));
    SQLite::Statement q(*db, "SELECT * FROM Samples;");
    // The first two columns are the id and the time, so a table of five columns holds three
    // channels. The count comes from the table itself and needs no earlier ReadReferenceInfo.
    const int channels = q.getColumnCount() - 2;
    QList<TSampleRow> rows;
    while (q.executeStep()) {
        TSampleRow row{q.getColumn(0).getInt64(), ColumnText(q.getColumn(1)),
                       QVector<double>(channels)};
        for (int m = 0; m < channels; ++m) {
            const SQLite::Column c = q.getColumn(2 + m);
            // NaN marks a NULL found in the file. A NaN handed to WriteSamples was stored as 0 and
            // therefore comes back as 0.
            row.values[m] = c.isNull() ? std::numeric_limits<double>::quiet_NaN() : c.getDouble();
        }
        rows << row;
    }
    TSampleBuffer samples;
    samples.SetRows(std::move(rows), channels);
    return samples;
}
