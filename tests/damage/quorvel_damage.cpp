/*
 * Runs in two roles from one executable. Without --case it is the parent, which damages a fresh
 * copy of the fixture for each seed, starts itself again on that copy, prints a line per case and
 * sums up. With --case it is that child, which reads a single folder and reports through its
 * standard output. The exit code is 0 without findings, 1 with findings and 2 when the campaign
 * throws.
 */
#include "damage_campaign.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

const char* const Usage =
    "usage: quorvel-damage [CASES [FIRST_SEED [TIMEOUT_MS]]]\n"
    "       quorvel-damage --case FOLDER\n\n"
    "Damages CASES copies (default 200) of a fixture data folder, one database each (random\n"
    "bytes, a page, the header, or truncation, by the seed), and reads each in a process of its\n"
    "own with quorvel-cli's tree, select, report and graph and with the window's focus and\n"
    "\"Generate\". A crash, no end within TIMEOUT_MS (default 60000), or a refusal that names no\n"
    "file is a finding. --case reads one prepared folder (what each case's process runs).\n";

int Campaign(const QString& program, int cases, quint32 firstSeed, int timeoutMs) {
    using namespace DamageCampaign;
    QTemporaryDir root;
    const QString fixture = root.filePath(QStringLiteral("fixture"));
    BuildFixture(fixture);
    int refusing = 0;
    int refusals = 0;
    int escapes = 0;
    int findings = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < cases; ++i) {
        // Seeds run on from firstSeed, so a single case can be repeated alone: the arguments "1
        // 186" run just seed 186.
        const quint32 seed = firstSeed + static_cast<quint32>(i);
        const QString folder = root.filePath(QStringLiteral("case%1").arg(seed));
        CopyFolder(fixture, folder + QStringLiteral("/data"));
        const TDamage damage = DamageOne(folder + QStringLiteral("/data"), seed);
        const TOutcome outcome = RunCase(program, folder, timeoutMs);
        refusals += static_cast<int>(outcome.refusals.size());
        escapes += outcome.escapes;
        refusing += outcome.refusals.isEmpty() ? 0 : 1;
        // Indexed by outcome.kind, so the order must match TOutcome::TKind: Passed, Crashed, Hung,
        // Unnamed.
        static const char* const kinds[] = {"ok", "CRASH", "HANG", "UNNAMED"};
        const QString file = QDir(folder + QStringLiteral("/data")).relativeFilePath(damage.file);
        std::printf("seed %u  %-8s %-40s %-7s %lld refusals%s%s\n", seed, qPrintable(damage.kind),
                    qPrintable(file), kinds[outcome.kind],
                    static_cast<long long>(outcome.refusals.size()),
                    outcome.detail.isEmpty() ? "" : "\n    ", qPrintable(outcome.detail));
        for (const QString& refusal : outcome.refusals)
            if (refusal.startsWith(QLatin1String("escaped: ")))
                std::printf("    %s\n", qPrintable(refusal));
        std::fflush(stdout);
        // Folders of passed cases go at once, which keeps disk use from growing with the number of
        // cases; those of findings stay for study.
        if (outcome.kind != TOutcome::Passed)
            ++findings;
        else
            QDir(folder).removeRecursively();
    }
    std::printf("\n%d cases in %.1f s: %d with refusals (%d refusals naming a file, %d of them "
                "left to the last guard), %d findings\n",
                cases, clock.elapsed() / 1000.0, refusing, refusals, escapes, findings);
    if (findings > 0)
        std::printf("the folders of the findings are kept under %s\n", qPrintable(root.path()));
    // Must be set before root is destroyed on return, or the folders just announced as kept would
    // be deleted with it.
    root.setAutoRemove(findings == 0);
    return findings == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Handled before the numbers are parsed, and in a block that returns, since a process may hold
    // only one application object. The child needs QApplication because it opens widgets; the
    // parent manages with QCoreApplication.
    if (argc > 2 && std::strcmp(argv[1], "--case") == 0) {
        QApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
        return DamageCampaign::ReadDamagedFolder(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const int cases = argc > 1 ? std::atoi(argv[1]) : 200;
    const quint32 firstSeed = argc > 2 ? static_cast<quint32>(std::atol(argv[2])) : 1;
    const int timeoutMs = argc > 3 ? std::atoi(argv[3]) : 60000;
    try {
        // The program's own path is passed on so that RunCase can start it with --case.
        // applicationFilePath needs the application object created above.
        return Campaign(QCoreApplication::applicationFilePath(), cases, firstSeed, timeoutMs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-damage: %s\n", e.what());
        return 2;
    }
}
