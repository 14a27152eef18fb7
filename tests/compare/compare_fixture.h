// SPDX-License-Identifier: MIT
#ifndef TESTS_COMPARE_COMPARE_FIXTURE_H
#define TESTS_COMPARE_COMPARE_FIXTURE_H

// Plan files for the comparison program's tests, in canonical form.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace compare::testing {

// `text` written as the file `name` in `folder`: its path, or an empty one
// when it could not be written.
inline QString WrittenPlanFile(const QTemporaryDir& folder, const QString& name, const QByteArray& text) {
  QFile file(folder.filePath(name));
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
  return file.fileName();
}

// The example of zolvex-calc: "Простой" costs 6.018 $ at 100 minutes,
// "Безлимит" 5 $ fee plus 2 $ of calls per second: 8.5904 $.
inline const QByteArray kTwoPlans = R"(rate = 28.6

[usage]
minutes = 100
short_share = 0
short_seconds = 0

[usage.shares]
out_own = 40
out_other = 15
out_landline = 5
in_own = 25
in_other = 10
in_landline = 5

[[plan]]
name = "Простой"
fee = 0
per_second = false
[plan.prices]
out_own = 0.04
out_other = 0.14
out_landline = 0.14
in_own = 0
in_other = 0
in_landline = 0.14

[[plan]]
name = "Безлимит"
fee = 5
per_second = true
[plan.prices]
out_own = 0
out_other = 0.1
out_landline = 0.1
in_own = 0
in_other = 0
in_landline = 0
)";

// kTwoPlans with two billed plans between them, which the window keeps.
inline const QByteArray kBilledPlans = kTwoPlans + R"(
[[plan]]
name = "Пакет 600"
fee = 510
fee_period = "month"
[plan.billing]
first = 60
next = 60
free_under = 3
[plan.prices]
out_own = 0
out_other = 1.8
out_landline = 3
in_own = 0
in_other = 0
in_landline = 0
[[plan.package]]
minutes = 600
covers = ["out_own", "out_other"]
carry_over = true
[[plan.package]]
minutes = 100
covers = ["in_landline"]
carry_over = false

[[plan]]
name = "Посуточный"
fee = 9
fee_period = "day"
[plan.billing]
first = 60
next = 1
free_under = 0
[plan.prices]
out_own = 1.5
out_other = 1.5
out_landline = 2.5
in_own = 0
in_other = 0
in_landline = 0
)";

// zolvex-calc compare --format csv of kTwoPlans.
inline const QByteArray kTwoPlansCsv =
    "rank,name,amount,roubles,difference,error\n"
    "1,Простой,6.018,172.1148,0,\n"
    "2,Безлимит,8.5904,245.6854,2.5724,\n";

}  // namespace compare::testing

#endif  // TESTS_COMPARE_COMPARE_FIXTURE_H
