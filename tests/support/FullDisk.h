#pragma once
// A disk that fills up, for the tests: an SQLite VFS that wraps the default one and, once the
// room given is used up, fails every write and truncation with SQLITE_FULL, as SQLite's own tests
// do; or a small disk, which fails a write only when the files would hold more than it does. While
// the object lives it is SQLite's default VFS, so that every connection opened then (Qt's QSQLITE
// driver uses the same system libsqlite3) writes through it.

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
  // From now on the files opened through it may hold `bytes` together at most: a file's size is
  // its last byte, grown by writes, cut by truncation, freed by deletion. SQLite maps its shared
  // memory beside the database without this VFS: it is not counted.
  void setCapacity(long long bytes);
  // Bytes written through it so far, what its files hold together, and files it opened.
  long long written() const;
  long long held() const;
  int filesOpened() const;
};

}  // namespace testsupport
