#pragma once

#include "common/time_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace SQLite {
class Database;
} // namespace SQLite

// What a log's load reads from its log.db (the rows of chan_conf and group_settings) as plain
// values, so that a log summary can keep them and a start need not open the file.
struct TLogConfig {
    struct TChannelRow {
        int num = 0;
        bool readable = true; // false: the row could not be read, its channel leaves the log
        QString name;
        int mode = 0;
        QString unit;
        int format = 0;
        bool hasPrecision = false;
        QString precision;
        QString labelOn;
        QString labelOff;
        double hiValue = 0;
        double loValue = 0;
    };
    struct TSettingsRow {
        TDateTime startDate = 0;
        bool readable = true; // false: the row could not be read, its settings leave the log
        QString name;
        bool finishedFlag = false; // log_finished present and not 1
        QString endDate;
        QString description;
        double logPeriod = 0;
        int logType = -1;
        bool hasAltPeriod = false;
        double altPeriod = 0;
        bool hasBaseTrigger = false;
        int baseTrigger = 0;
        bool hasAltTrigger = false;
        int altTrigger = 0;
        int chanCount = 0;
    };

    QList<TChannelRow> channels;
    QList<TSettingsRow> settings;

    // Throws SQLite::Exception when a table or a row's key cannot be read.
    static TLogConfig Read(SQLite::Database& db);
    QByteArray Serialized() const;
    // False for bytes that do not read as a config; config is then left unspecified.
    static bool Deserialize(const QByteArray& bytes, TLogConfig& config);
};
