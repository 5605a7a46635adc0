/*
 * Puts a layer between SQLite and its default VFS that counts bytes and refuses those that do not
 * fit. shimOpen sets up each file with shimMethods, which pass calls on to the real file; writes
 * and truncations are checked against the limits first. The counters and limits are file-scope
 * variables that the callbacks share, and the constructor resets them, so only one FullDisk may
 * live at a time. Build it before opening the connections it should affect, and close them before
 * it is destroyed.
 */
#include "FullDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <map>
#include <string>

namespace testsupport {

namespace {

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shimVfs;
// Grows with each successful write, even over bytes already there, whereas heldBytes follows the
// sizes of the files.
long long bytesWritten = 0;
std::optional<long long> limit;          // the byte count that writes may not pass
int opened = 0;                          // files
std::optional<long long> capacity;       // what the files may hold together
// Each ShimFile points at its entry here. A map keeps its elements in place when others are added,
// so those pointers stay good as long as no entry is erased.
std::map<std::string, long long> sizes;  // of the named files opened, by name
long long heldBytes = 0;                 // their sizes together

// A file of the shim: its methods, then the real VFS's file right after.
struct ShimFile {
  // Must come first: SQLite passes a pointer to this member, which the shim casts back to the
  // whole ShimFile.
  sqlite3_file base;
  sqlite3_file* real;
  long long* size;  // in `sizes`; none for a file without a name
};

// Sets the size of `file` to `size`, unless the disk would then hold more than its capacity.
bool resize(sqlite3_file* file, long long size) {
  long long* current = reinterpret_cast<ShimFile*>(file)->size;
  if (!current) return true;
  // With capacity 100, 90 held and a file of 40, growing to 50 gives exactly 100 and passes;
  // growing to 55 gives 105 and is refused. Shrinking is accepted even when the files already hold
  // more than the capacity.
  if (capacity && size > *current && heldBytes + size - *current > *capacity) return false;
  heldBytes += size - *current;
  *current = size;
  return true;
}

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<ShimFile*>(file)->real;
}

bool full(long long more) {
  // Using up the room exactly is allowed: with a limit of 1000 and 900 written, 100 more pass and
  // 101 do not.
  return limit && bytesWritten + more > *limit;
}

// The plain forwarding methods hand over real(f) and not f, because the real VFS expects its own
// file structure.
int shimClose(sqlite3_file* f) {
  return real(f)->pMethods->xClose(real(f));
}
int shimRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xRead(real(f), data, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Refused before the real file is touched, so a write that does not fit leaves no part behind.
  if (full(amount)) return SQLITE_FULL;
  const long long* size = reinterpret_cast<ShimFile*>(f)->size;
  // Only a write that ends past the file's last byte needs capacity: 1024 bytes at offset 2048 in
  // a file of 4096 change no size.
  if (size && offset + amount > *size && !resize(f, offset + amount)) return SQLITE_FULL;
  const int rc = real(f)->pMethods->xWrite(real(f), data, amount, offset);
  if (rc == SQLITE_OK) bytesWritten += amount;
  return rc;
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
  // A truncation writes no counted bytes, but asks for room for one, so it fails too once the room
  // is used up.
  if (full(1)) return SQLITE_FULL;
  const long long* current = reinterpret_cast<ShimFile*>(f)->size;
  if (current && size < *current) resize(f, size);
  return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) {
  return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return real(f)->pMethods->xFileSize(real(f), size);
}
int shimLock(sqlite3_file* f, int lock) {
  return real(f)->pMethods->xLock(real(f), lock);
}
int shimUnlock(sqlite3_file* f, int lock) {
  return real(f)->pMethods->xUnlock(real(f), lock);
}
int shimCheckReservedLock(sqlite3_file* f, int* out) {
  return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
  return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) {
  return real(f)->pMethods->xSectorSize(real(f));
}
int shimDeviceCharacteristics(sqlite3_file* f) {
  return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shimShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) {
  real(f)->pMethods->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file* f, int deleteFlag) {
  return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int shimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

// The leading 3 is the interface version: it tells SQLite that the shared memory methods (from 2)
// and the fetch methods (from 3) are present.
const sqlite3_io_methods shimMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // SQLite calls xClose after a failed open if the methods are set, so they start out null.
  shim->base.pMethods = nullptr;
  // The real file lives in the same block, just past the ShimFile; szOsFile in the constructor
  // reserves the space for both.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  shim->size = nullptr;
  const int rc = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
  // The real file's methods are given whenever it must be closed, even when opening failed.
  if (shim->real->pMethods) shim->base.pMethods = &shimMethods;
  if (rc != SQLITE_OK) return rc;
  ++opened;
  sqlite3_int64 size = 0;
  // A file may already hold data when opened, so its actual size replaces the recorded one: a new
  // name starts from 0, and reopening an unchanged file adds nothing. Files without a name keep a
  // null size and escape the capacity, though their writes still count against the room.
  if (name && shim->real->pMethods->xFileSize(shim->real, &size) == SQLITE_OK) {
    long long& known = sizes[name];
    heldBytes += size - known;
    known = size;
    shim->size = &known;
  }
  return rc;
}

int shimDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
  if (const auto found = sizes.find(name); found != sizes.end()) {
    heldBytes -= found->second;
    // Set to 0 and not erased, since a file still open may point at this entry.
    found->second = 0;
  }
  return realVfs->xDelete(realVfs, name, syncDirectory);
}

}  // namespace

FullDisk::FullDisk() {
  realVfs = sqlite3_vfs_find(nullptr);
  // The copy keeps the default VFS's other functions and its private data, so only opening and
  // deleting are replaced.
  shimVfs = *realVfs;
  shimVfs.zName = "full-disk";
  shimVfs.pNext = nullptr;
  shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
  shimVfs.xOpen = shimOpen;
  shimVfs.xDelete = shimDelete;
  bytesWritten = 0;
  limit.reset();
  opened = 0;
  capacity.reset();
  sizes.clear();
  heldBytes = 0;
  sqlite3_vfs_register(&shimVfs, 1);
}

FullDisk::~FullDisk() {
  sqlite3_vfs_unregister(&shimVfs);
  // Registering a VFS that is already known is allowed; the 1 makes it the default again.
  sqlite3_vfs_register(realVfs, 1);
}

void FullDisk::setRoom(std::optional<long long> bytes) {
  // The limit is a running total: after 5000 bytes, a room of 100 sets it to 5100, and a room of 0
  // refuses the next byte.
  limit = bytes ? std::optional<long long>(bytesWritten + *bytes) : std::nullopt;
}

void FullDisk::setCapacity(long long bytes) {
  capacity = bytes;
}

long long FullDisk::written() const {
  return bytesWritten;
}

long long FullDisk::held() const {
  return heldBytes;
}

int FullDisk::filesOpened() const {
  return opened;
}

}  // namespace testsupport
