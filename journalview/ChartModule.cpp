/*
 * Forwards both chart calls to functions looked up in the module named below; each lookup runs
 * once, on the first call, and a null result is kept, so later calls quietly do nothing.
 */
#include "journalview/ChartModule.h"

#include "windows/Modules.h"

namespace journalview {

namespace {

constexpr char kModule[] = "vp_statistics_chart";

}  // namespace

QWidget* makeStatisticsChart(const QString& title, const QString& accessibleName) {
  static const auto make =
      reinterpret_cast<MakeChart>(windows::moduleFunction(kModule, kMakeChart));
  return make ? make(title, accessibleName) : nullptr;
}

void showStatisticsChart(QWidget* chart, const ChartBars& bars) {
  static const auto show =
      reinterpret_cast<ShowChart>(windows::moduleFunction(kModule, kShowChart));
  if (chart && show) show(chart, bars);
}

}  // namespace journalview
