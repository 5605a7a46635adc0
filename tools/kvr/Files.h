#pragma once
// The files kvr reads and writes. It reads regular files only, never waiting on a FIFO or a
// device, and no larger than a limit; it writes a file through a fresh temporary file beside it,
// so that the target is replaced whole, or left as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Record.h"

namespace kvr {

// The largest source or card list read: sixteen times the whole of the game's sources.
inline constexpr std::uint64_t kMaxSourceBytes = 16 << 20;
// The largest knowledge base read or written: 1,048,576 records (87 MiB).
inline constexpr std::uint64_t kMaxBaseRecords = 1 << 20;
inline constexpr std::uint64_t kMaxBaseBytes = kMaxBaseRecords * engine::kRecordSize;

// The bytes of the regular file `path`, of at most `limit` bytes. Fails (Failure, kError) naming
// the file when it cannot be opened, is not a regular file, is larger or cannot be read.
std::string readFile(const std::string& path, std::uint64_t limit);

// Makes the file `path`, or replaces it when it is a regular file, with `bytes`, once they are
// all written and synced. Fails, leaving the target as it was and no temporary file behind, when
// the target is a folder, a symbolic link, a FIFO, a device or a socket, or the bytes cannot be
// written.
void replaceFile(const std::string& path, std::string_view bytes);

}  // namespace kvr
