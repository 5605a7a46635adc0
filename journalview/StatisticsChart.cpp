// The module libvp_statistics_chart: the statistics page's chart drawn with Qt Charts.

#include "journalview/StatisticsChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

extern "C" Q_DECL_EXPORT QWidget* vpMakeStatisticsChart(const QString& title,
                                                        const QString& accessibleName) {
  auto* view = new QChartView(new QChart);
  view->setObjectName(QStringLiteral("cardChart"));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumWidth(360);
  view->chart()->setTitle(title);
  view->chart()->legend()->setAlignment(Qt::AlignBottom);
  view->setAccessibleName(accessibleName);
  return view;
}

extern "C" Q_DECL_EXPORT void vpShowStatisticsChart(QWidget* view,
                                                    const journalview::ChartBars& bars) {
  QChart* chart = static_cast<QChartView*>(view)->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  auto* series = new QHorizontalStackedBarSeries;
  for (const journalview::ChartStack& stack : bars.stacks) {
    auto* set = new QBarSet(stack.name);
    set->append(stack.values);
    set->setColor(stack.colour);
    set->setBorderColor(stack.colour.darker(140));
    series->append(set);
  }
  series->setBarWidth(0.7);
  chart->addSeries(series);
  auto* categories = new QBarCategoryAxis;
  categories->append(bars.categories);
  categories->setTruncateLabels(false);
  chart->addAxis(categories, Qt::AlignLeft);
  series->attachAxis(categories);
  auto* values = new QValueAxis;
  values->setRange(0, std::max(bars.highest, 1));
  values->setLabelFormat(QStringLiteral("%d"));
  values->applyNiceNumbers();
  chart->addAxis(values, Qt::AlignBottom);
  series->attachAxis(values);
}
