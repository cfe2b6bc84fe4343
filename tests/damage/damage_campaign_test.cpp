#include "core_application.h"
#include "damage_campaign.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A few cases of the campaign that ./quorvel.sh damage runs with many: each damaged copy is
// read without a crash or a hang, whatever refuses names a file, and nothing is left to the
// program's last guard. Seed 11 damages a notes file, 186 scrambles the rows of a part, 1650 the
// applets table of main.db, 6285 a page of a part whose numbers then begin after the log's end.
TEST(DamageCampaign, DamagedCopiesAreReadOrRefusedByName) {
    using namespace DamageCampaign;
    EnsureCoreApplication();
    QTemporaryDir root;
    const QString fixture = root.filePath(QStringLiteral("fixture"));
    BuildFixture(fixture);
    int refusals = 0;
    for (quint32 seed : {11u, 20u, 186u, 1650u, 6285u}) {
        const QString folder = root.filePath(QStringLiteral("case%1").arg(seed));
        CopyFolder(fixture, folder + QStringLiteral("/data"));
        const TDamage damage = DamageOne(folder + QStringLiteral("/data"), seed);
        const TOutcome outcome = RunCase(QStringLiteral(QUORVEL_DAMAGE_PROGRAM), folder, 60000);
        EXPECT_EQ(outcome.kind, TOutcome::Passed)
            << "seed " << seed << ": " << damage.kind.toStdString() << " "
            << damage.file.toStdString() << ": " << outcome.detail.toStdString();
        EXPECT_EQ(outcome.escapes, 0)
            << "seed " << seed << ": " << outcome.refusals.join(u'\n').toStdString();
        refusals += static_cast<int>(outcome.refusals.size());
    }
    EXPECT_GT(refusals, 0); // the seeds are chosen so that some damage is noticed
}
