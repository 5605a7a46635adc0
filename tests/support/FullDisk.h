#pragma once
// A disk that fills up, for the tests: an SQLite VFS that wraps the default one and, once the
// room given is used up, fails every write and truncation with SQLITE_FULL, as SQLite's own tests
// do. While the object lives it is SQLite's default VFS, so that every connection opened then
// (Qt's QSQLITE driver uses the same system libsqlite3) writes through it.

#include <optional>

namespace testsupport {

class FullDisk {
 public:
  FullDisk();   // registered as the default VFS
  ~FullDisk();  // the former default back; every connection through it must be closed
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // From now on `bytes` more may be written, across all files; no limit when empty.
  void setRoom(std::optional<long long> bytes);
  // Bytes written through it so far, and files it opened.
  long long written() const;
  int filesOpened() const;
};

}  // namespace testsupport
