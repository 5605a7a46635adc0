/*
 * Loads Qt's French catalogue and installs it in the application, which must already exist.
 */
#include "app/FrenchTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool installFrenchTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_fr"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  // Installing does not take ownership: the application frees the translator as its parent.
  return QCoreApplication::installTranslator(translator);
}

}  // namespace app
