#include "windows/SavedNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace windows {

namespace {

constexpr int kMargin = 12;  // from the window's edges, in pixels
const char* const kNoticeName = "savedNotice";

// A notification for screen readers, named by its text.
class NoticeAccessible : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QWidget* notice)
      : QAccessibleWidget(notice, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

class Notice : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

QAccessibleInterface* noticeAccessible(const QString& key, QObject* object) {
  auto* notice = qobject_cast<Notice*>(object);
  if (!notice || key != QLatin1String(Notice::staticMetaObject.className())) return nullptr;
  return new NoticeAccessible(notice);
}

// "« La Croix du 19-12-2026.pdf » est enregistré dans « Documents »."
QString noticeText(const QString& path) {
  const QFileInfo file(path);
  const QString folder = file.absoluteDir().dirName();
  // Non-breaking spaces inside the quotation marks, as French writes them.
  return QStringLiteral("«\u00a0%1\u00a0» est enregistré dans «\u00a0%2\u00a0».")
      .arg(file.fileName(), folder.isEmpty() ? file.absolutePath() : folder);
}

}  // namespace

void showSavedNotice(QWidget* window, const QString& path) {
  static const bool accessible = [] {
    QAccessible::installFactory(noticeAccessible);
    return true;
  }();
  Q_UNUSED(accessible);
  delete window->findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly);

  auto* notice = new Notice(noticeText(path), window);
  notice->setObjectName(QLatin1String(kNoticeName));
  notice->setToolTip(QDir::toNativeSeparators(path));
  notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->setWordWrap(true);
  notice->setAlignment(Qt::AlignCenter);
  notice->setMargin(8);
  // Light on dark, as the desktops show their own notices, whatever the window's colours.
  notice->setStyleSheet(QStringLiteral(
      "QLabel { color: white; background-color: rgba(32, 32, 32, 230); border-radius: 6px; }"));
  // As wide as its text, or as the window less its margins, centred near the bottom.
  const int width =
      std::clamp(notice->sizeHint().width(), 1, std::max(1, window->width() - 2 * kMargin));
  const int height = notice->heightForWidth(width);
  notice->setGeometry((window->width() - width) / 2, window->height() - kMargin - height, width,
                      height);
  notice->show();
  notice->raise();
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QTimer::singleShot(kSavedNoticeTime, notice, &QObject::deleteLater);
}

}  // namespace windows

#include "SavedNotice.moc"
