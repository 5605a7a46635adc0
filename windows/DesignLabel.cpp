#include "windows/DesignLabel.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace windows {

namespace {

// MS Sans Serif at 8.25 points: an 11-pixel face on 13-pixel lines.
constexpr qreal kDesignPitchToSize = 13.0 / 11.0;

// How far apart the design sets the lines of a text in `font`: the design face's 13 pixels to its
// 11-pixel size, never further apart than the font's own ascent and descent.
qreal designLinePitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  return std::min(kDesignPitchToSize * QFontInfo(font).pixelSize(),
                  metrics.ascent() + metrics.descent());
}

}  // namespace

DesignLabel::DesignLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Each line gets the design's pitch, shared between the parts above and below its baseline as
// the font shares its own ascent and descent.
qreal DesignLabel::layOut(QTextLayout& layout, const QString& text, qreal width) const {
  const QFontMetricsF metrics(font());
  const qreal pitch = designLinePitch(font());
  const qreal baseline = pitch * metrics.ascent() / (metrics.ascent() + metrics.descent());
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setText(lines);
  layout.setFont(font());
  layout.setTextOption(option);
  qreal top = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, top + baseline - line.ascent()));
    top += pitch;
  }
  layout.endLayout();
  return top;
}

qreal DesignLabel::textHeight(const QString& text, int width, qreal* widest) const {
  QTextLayout layout;
  const QMargins margins = contentsMargins();
  const qreal height = layOut(layout, text, width - margins.left() - margins.right());
  if (widest) {
    *widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
      *widest = std::max(*widest, layout.lineAt(i).naturalTextWidth());
    }
    *widest += margins.left() + margins.right();
  }
  return height + margins.top() + margins.bottom();
}

int DesignLabel::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(textHeight(text(), width)));
}

void DesignLabel::paintEvent(QPaintEvent* /*event*/) {
  const QRect area = contentsRect();
  QTextLayout layout;
  layOut(layout, text(), area.width());
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  layout.draw(&painter, area.topLeft());
}

}  // namespace windows
