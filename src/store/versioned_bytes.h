#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// Values streamed behind a version number, and back: bytes of another version, cut short or
// with more behind them do not read.
template <typename... T> QByteArray VersionedBytes(qint32 version, const T&... values) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << version;
    (out << ... << values);
    return bytes;
}

template <typename... T>
bool ReadVersionedBytes(const QByteArray& bytes, qint32 version, T&... values) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 stored = 0;
    in >> stored;
    if (stored != version)
        return false;
    (in >> ... >> values);
    return in.status() == QDataStream::Ok && in.atEnd();
}
