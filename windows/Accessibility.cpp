#include "windows/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

#include "windows/AccessibleNames.h"
#include "windows/ChoiceButton.h"
#include "windows/PictureBox.h"

namespace windows {

namespace {

constexpr char kDialogProperty[] = "vpAccessibleDialog";
constexpr char kWindowProperty[] = "vpAccessibleWindow";

// A card picture: a graphic named by what it shows, which a press shows enlarged when the
// picture reports its clicks.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    // A picture that nobody has named or filled is a place where no card lies yet.
    if (t == QAccessible::Name && box()->accessibleName().isEmpty() && !box()->hasPicture()) {
      return cardPictureName(CardSide::Empty);
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->reportsClicks()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    // After the caller's request has been answered, as a click comes from the event loop.
    if (action == pressAction() && box()->reportsClicks()) {
      QMetaObject::invokeMethod(box(), &PictureBox::press, Qt::QueuedConnection);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

// An option button whose action clicks it, as the mouse and the space bar do: a toggle alone
// would check it without running what choosing it does.
class ChoiceAccessible : public QAccessibleWidget {
 public:
  explicit ChoiceAccessible(ChoiceButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
      return QString(button()->text()).remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (button()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && button()->isEnabled()) {
      QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  ChoiceButton* button() const { return static_cast<ChoiceButton*>(widget()); }
};

// Whether `widget` is made straight from QWidget, or says it is one of the program's windows
// through a base of its own (exposeAsWindow).
bool isPlainWindowClass(const QWidget* widget) {
  return widget->metaObject()->superClass() == &QWidget::staticMetaObject ||
         widget->property(kWindowProperty).toBool();
}

// Answers for the program's own classes only: Qt's factory, installed first, answers for its
// own controls before this one is asked.
QAccessibleInterface* accessibleFor(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || key != QLatin1String(object->metaObject()->className())) return nullptr;
  if (auto* box = qobject_cast<PictureBox*>(widget)) return new PictureAccessible(box);
  if (auto* choice = qobject_cast<ChoiceButton*>(widget)) return new ChoiceAccessible(choice);
  // The program's own windows, made straight from QWidget, which Qt shows as a mere filler.
  if (widget->isWindow() && isPlainWindowClass(widget)) {
    const bool dialog = widget->property(kDialogProperty).toBool();
    return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void installAccessibleParts() {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleFor);
    return true;
  }();
  Q_UNUSED(installed);
}

void exposeAsDialog(QWidget* window) {
  window->setProperty(kDialogProperty, true);
}

void exposeAsWindow(QWidget* window) {
  window->setProperty(kWindowProperty, true);
}

}  // namespace windows

namespace {
// As soon as the application object is made, before any window is asked for.
void installAccessiblePartsAtStart() {
  windows::installAccessibleParts();
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(installAccessiblePartsAtStart)
