#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Copies of a data folder with one database damaged, each read by every way the user reads a
// log, in a process of its own so that a crash or a hang is seen and the campaign goes on.
namespace DamageCampaign {

// The data folder that every case damages a copy of: two devices, three logs, parts and notes.
void BuildFixture(const QString& dataFolder);

// A copy of every file below from in to.
void CopyFolder(const QString& from, const QString& to);

// What a case did to its copy.
struct TDamage {
    QString file;
    QString kind; // "bytes", "page", "header" or "truncate"
};
// Damages one database of the data folder, chosen and changed by the seed.
TDamage DamageOne(const QString& dataFolder, quint32 seed);

struct TOutcome {
    enum TKind { Passed, Crashed, Hung, Unnamed };
    TKind kind = Passed;
    QStringList refusals; // messages that refused a step, each naming a file
    int escapes = 0;      // refusals that only the program's last guard would have shown
    QString detail;       // what went wrong, for a finding
};
// Runs the reading steps of program's case mode on the case folder (holding "data") and judges
// them: a crash, no end within timeoutMs, or a refusal that names no file of the folder are
// findings. Throws std::runtime_error when program does not start (it is not a finding).
TOutcome RunCase(const QString& program, const QString& caseFolder, int timeoutMs);

// The case mode of the campaign program: every reading step on caseFolder/data, in this
// process; prints each refusal as "REFUSED\t<text>" ("escaped: <text>" for a failure that
// escaped the step) and ends with "DONE".
int ReadDamagedFolder(const QString& caseFolder);

} // namespace DamageCampaign
