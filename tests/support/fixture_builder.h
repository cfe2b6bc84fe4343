#pragma once

#include "common/time_model.h"

#include <QList>
#include <QString>
#include <QStringList>

// Builds device folders with the real CREATE statements, for tests and benchmarks.
namespace Fixture {

struct LogSpec {
    QString name; // e.g. g0_2012_01_03_13_36_23; the start comes from it
    QString endDate = QStringLiteral("NULL");
    int id = 1;
    int parts = 1;
    int samplesPerPart = 10;
    double raster = 1.0;    // seconds between samples
    double logPeriod = 1.0; // group_settings.log_period
    int logType = 1;
    int baseTrigger = -1;
    int altTrigger = -1;
    int channels = 2;
    QString groupName = QStringLiteral("Group");
    QString description = QStringLiteral("Description");
};

// Runs statements on a database file, creating it (and its folder) when missing.
void Exec(const QString& path, const QStringList& statements);

// main_log.db with the serial number and the logs' rows, and each log's folder.
void CreateDevice(const QString& deviceFolder, const QString& serialNo, const QList<LogSpec>& logs);
// log.db and the part databases of one log.
void CreateLog(const QString& logFolder, const LogSpec& log);
// A part database with count samples from firstId on, timed from firstTime at the raster;
// channel k of sample s holds s * (k + 1) / 10.
void CreatePart(const QString& path, int channels, qint64 firstId, int count, double raster,
                TDateTime firstTime);
// A Devices row in main.db of the data folder.
void RegisterDevice(const QString& dataFolder, const QString& serialNo, const QString& name);
// Sets the modification time of every file below folder seconds back: a tree load summarises
// only files that have been quiet for a few seconds.
void Backdate(const QString& folder, int seconds = 60);

} // namespace Fixture
