#include "windows/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace windows {

QFunctionPointer moduleFunction(const char* module, const char* symbol) {
  // QLibrary keeps a module loaded once it is, and finds it again by its file name.
  QLibrary library(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral(VP_MODULES_FROM_BIN "/") + QLatin1String(module)));
  const QFunctionPointer function = library.resolve(symbol);
  if (!function) {
    qWarning("%s cannot be used: %s", module, qPrintable(library.errorString()));
  }
  return function;
}

}  // namespace windows
