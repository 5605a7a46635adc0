#pragma once
// The word that a file was saved: a small note at the bottom of the window that saved it, naming
// the file and its folder, that takes no focus and no click and goes by itself after a few
// seconds, or when the window closes. Screen readers are told it as a notification.

#include <QString>

class QWidget;

namespace windows {

// How long the notice stays, in milliseconds.
inline constexpr int kSavedNoticeTime = 5000;

// Shows, at the bottom of the window `window`, that the file `path` was saved; a notice shown
// before in that window gives way to it.
void showSavedNotice(QWidget* window, const QString& path);

}  // namespace windows
