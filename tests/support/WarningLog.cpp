/*
 * Qt's message handler is a plain function without an object to refer to, so the list and the
 * former handler are file-wide, for one live object at a time.
 */
#include "WarningLog.h"

namespace testsupport {

namespace {

QStringList gathered;
QtMessageHandler previous = nullptr;

void gather(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg) gathered.append(message);
  if (previous) previous(type, context, message);
}

}  // namespace

WarningLog::WarningLog() {
  gathered.clear();
  previous = qInstallMessageHandler(gather);
}

WarningLog::~WarningLog() {
  qInstallMessageHandler(previous);
}

const QStringList& WarningLog::warnings() const {
  return gathered;
}

}  // namespace testsupport
