#pragma once
// Reading a picture file of the data folders: only a regular file is read (a FIFO or a device
// bearing its name is refused at once), from the one descriptor that was checked, and a JPEG cut
// short is refused instead of being shown in part.

#include <QImage>
#include <QString>

namespace windows {

// Picture files larger than this are not read: a card picture takes some tens of kilobytes.
inline constexpr qint64 kMostPictureFileBytes = 32 * 1024 * 1024;

// The picture in the file at `path`, decoded by the format its suffix names or, failing that, its
// content; null when the file cannot be opened, is not a regular file, is larger than
// kMostPictureFileBytes, cannot be read whole, is a JPEG without its end or cannot be decoded.
// `error`, when given, then says why, in French.
QImage readPictureFile(const QString& path, QString* error);

}  // namespace windows
