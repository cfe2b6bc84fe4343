#pragma once

#include <QString>
#include <QUrl>

class TDevices;

// What ExpandAppletAddress gives instead of an address when a field names a missing device.
inline const QString NoDeviceWithNumber = QStringLiteral("1");
inline const QString NoDeviceWithSerial = QStringLiteral("2");

// The applet's address template with its {LANG}, {DEVn_...} and {SERs_...} fields filled in
// (field values URL-encoded when encode is set), or one of the two markers above.
QString ExpandAppletAddress(const QString& addressTemplate, bool encode, const TDevices& devices,
                            const QString& language);

// Letters, digits and !()*-.\_~ kept, space to "+", everything else as lower-case %xx of its
// UTF-8 bytes.
QString UrlEncode(const QString& text);

// Where the browser goes for an expanded address: a local page (relative to programFolder when
// not absolute) becomes a file URL with its query; anything else is taken as written.
QUrl ResolveAppletAddress(const QString& address, const QString& programFolder);
