#pragma once

#include <QString>

struct TRequestTarget {
    QString localFile; // download folder + the answer's file name
    QString url;
};

// The controller's request table: every request's address and the name of the local file
// that keeps its answer.
class TCMCURLCreator {
public:
    // base: "http://host:port/cgi-bin/data.cgi"; folder: empty or a download folder.
    TCMCURLCreator(const QString& baseAddress, const QString& downloadFolder);

    static QString BaseAddress(const QString& host, int port);

    QString LogName;
    int PartNumber = 0;

    TRequestTarget Logs() const;
    TRequestTarget ConsDevInfo() const;
    TRequestTarget DevSettings() const;
    TRequestTarget EventLog(qint64 idFirst) const;
    TRequestTarget ChanConf() const;
    TRequestTarget ConfXml() const;
    TRequestTarget GroupSettings() const;
    TRequestTarget LogFiles(qint64 idFirst) const;
    // part -1 stands for PartNumber; a negative idFirst leaves the parameter out.
    TRequestTarget Samples(int part, qint64 idFirst) const;
    TRequestTarget Raster(int part, qint64 idFirst) const;
    TRequestTarget Timestamp(int part, qint64 idFirst) const;

private:
    TRequestTarget Make(const QString& query, const QString& relativeFile) const;
    TRequestTarget PartFile(const char* file, int part, qint64 idFirst) const;

    QString FBase;
    QString FFolder;
};
