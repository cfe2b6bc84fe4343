/*
 * Builds a reference's file name from its creation time, to the millisecond.
 */
#include "store/log_reference.h"

QString TLogReference::FileNameFor(TDateTime creationTime) {
    return QStringLiteral("ref_") +
           FormatDateTime(QStringLiteral("yyyymmddhhnnsszzz"), creationTime) +
           QStringLiteral(".db");
}
