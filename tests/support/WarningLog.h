#pragma once
// Gathers the warnings that the program hands to Qt's message handler while the object lives,
// and passes them on to the handler that was there before (Qt Test's, which prints them).

#include <QStringList>
#include <QtGlobal>

namespace testsupport {

class WarningLog {
 public:
  WarningLog();
  ~WarningLog();  // gives the handler back
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;

  // The warnings gathered since the object was made.
  const QStringList& warnings() const;
};

}  // namespace testsupport
