// The module libvp_statistics_chart: the statistics page's chart drawn with Qt Charts.

#include "journalview/StatisticsChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QScrollArea>
#include <QValueAxis>
#include <algorithm>

namespace {

// The least room the bars take beside their labels.
constexpr int kLeastBars = 120;

QChartView* viewOf(QWidget* chart) {
  return static_cast<QChartView*>(static_cast<QScrollArea*>(chart)->widget());
}

// High enough for a line of each category's label, besides the title, the values axis and the
// legend: Qt Charts leaves out every label that would touch the one before it.
int heightFor(const QBarCategoryAxis& categories, const QChart& chart) {
  const int label = QFontMetrics(categories.labelsFont()).height();
  const int title = QFontMetrics(chart.titleFont()).height();
  return static_cast<int>(categories.count()) * (label + label / 2) + 2 * title + 6 * label;
}

// Wide enough for the widest label whole and bars beside it: Qt Charts cuts a label the chart
// has no room for at its left edge.
int widthFor(const QStringList& labels, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& label : labels) {
    widest = std::max(widest, metrics.horizontalAdvance(label));
  }
  return widest + 12 * metrics.averageCharWidth() + kLeastBars;
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* vpMakeStatisticsChart(const QString& title,
                                                        const QString& accessibleName) {
  auto* view = new QChartView(new QChart);
  view->setObjectName(QStringLiteral("cardChart"));
  view->setRenderHint(QPainter::Antialiasing);
  view->chart()->setTitle(title);
  view->chart()->legend()->setAlignment(Qt::AlignBottom);
  view->setAccessibleName(accessibleName);
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("cardChartScroll"));
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(view);
  return scroll;
}

extern "C" Q_DECL_EXPORT void vpShowStatisticsChart(QWidget* chartWidget,
                                                    const journalview::ChartBars& bars) {
  QChartView* view = viewOf(chartWidget);
  QChart* chart = view->chart();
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
  // Counts: whole steps from 0, the last one at or past the highest.
  const int step = std::max(bars.step, 1);
  auto* values = new QValueAxis;
  values->setTickType(QValueAxis::TicksDynamic);
  values->setTickAnchor(0);
  values->setTickInterval(step);
  values->setMinorTickCount(0);
  values->setRange(0, std::max((bars.highest + step - 1) / step, 1) * step);
  values->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(values, Qt::AlignBottom);
  series->attachAxis(values);
  view->setMinimumHeight(heightFor(*categories, *chart));
  chartWidget->setMinimumWidth(widthFor(bars.categories, categories->labelsFont()));
}
