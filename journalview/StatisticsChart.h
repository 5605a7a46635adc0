#pragma once
// The statistics page's bar chart (Qt Charts) lives in a module of its own, libvp_statistics_chart,
// loaded the first time a statistics page is made: the program starts without mapping Qt Charts
// and the OpenGL libraries it links. This header is what the page and the module share.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace journalview {

// One stack of the bars: its name in the legend, its colour and one value per category.
struct ChartStack {
  QString name;
  QColor colour;
  QList<double> values;
};

// Horizontal stacked bars, the first category at the bottom, each category labelled however
// small the window; the values axis from 0 past `highest` in whole steps of `step`.
struct ChartBars {
  QStringList categories;
  std::vector<ChartStack> stacks;
  int highest = 0;
  int step = 1;
};

// The module's entry points, looked up by name (kMakeChart, kShowChart). The chart made scrolls
// when its window is too low to label every category.
using MakeChart = QWidget* (*)(const QString& title, const QString& accessibleName);
using ShowChart = void (*)(QWidget* chart, const ChartBars& bars);
inline constexpr const char* kMakeChart = "vpMakeStatisticsChart";
inline constexpr const char* kShowChart = "vpShowStatisticsChart";

}  // namespace journalview
