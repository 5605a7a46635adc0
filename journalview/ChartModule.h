#pragma once
// Reaches the statistics chart module (StatisticsChart.h, Modules.h).

#include "journalview/StatisticsChart.h"

namespace journalview {

// A new chart titled `title`, or nullptr when the module cannot be loaded (said on stderr).
QWidget* makeStatisticsChart(const QString& title, const QString& accessibleName);
// Shows `bars` on a chart that makeStatisticsChart made.
void showStatisticsChart(QWidget* chart, const ChartBars& bars);

}  // namespace journalview
