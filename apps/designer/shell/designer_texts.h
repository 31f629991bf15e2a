#pragma once
// The designer shell's own texts: box titles, messages, dialog titles and
// filters, status texts. Kept in one place so every box says the same thing
// the same way; the design session's texts are the core's (session_texts.h).

#include <QString>
#include <string_view>

#include "apps/common/qt_file_filter.h"
#include "core/designer/session_texts.h"

namespace kor::designer::texts {

inline const QString kProgramTitle = QStringLiteral("K.O.R. Designer '98'");
inline const QString kMaker = QStringLiteral("Quillmark");

// Start-up.
inline const QString kOneInstance =
    QStringLiteral("You may only run 1 instance of K.O.R. at a time on the system.");
inline QString startError(const QString& error) {
  return "An error has occured during loading of the application, this error was '" + error + "'.";
}

// The board picture.
inline const QString kSaveBitmapTitle = QStringLiteral("Save Bitmap of Board");
inline const QString kSaveBitmapFilter =
    QStringLiteral("Paintbrush files(*.BMP)|*.BMP|PNG Pictures(*.PNG)|*.PNG|All Files(*.*)|*.*|");

inline QString reportError(const QString& what, const QString& error, int code) {
  return "An error has occured in " + what + ", the error was '" + error +
         "' and the error code was " + QString::number(code) +
         ", please report this message to Quillmark.";
}
inline QString loadingBoardError(const QString& error, int code) {
  return reportError(QStringLiteral("loading the board"), error, code);
}
inline QString savingBoardError(const QString& error, int code) {
  return reportError(QStringLiteral("saving the board"), error, code);
}
inline QString savingPictureError(const QString& error, int code) {
  return reportError(QStringLiteral("saving the board picture"), error, code);
}

// Status texts.
inline const QString kStatusLoadingControls = QStringLiteral("Loading Controls");
inline const QString kStatusSavingBitmap = QStringLiteral("Saving Bitmap");

// A filter of the form "Name(*.EXT)|*.EXT|...|" as the Qt file dialog takes it.
using kor::qt::qtFileFilter;

// A text of the core as a QString.
inline QString qtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kor::designer::texts
