#pragma once
// The designer shell's own texts: box titles, messages, dialog titles and
// filters, status texts. Kept in one place so every box says the same thing
// the same way.

#include <QString>

namespace kor::designer::texts {

inline const QString kProgramTitle = QStringLiteral("K.O.R. Designer '98'");
inline const QString kErrorTitle = QStringLiteral("K.O.R. Error");
inline const QString kWarningTitle = QStringLiteral("Warning");
inline const QString kMaker = QStringLiteral("Quillmark");

// Start-up.
inline const QString kOneInstance =
    QStringLiteral("You may only run 1 instance of K.O.R. at a time on the system.");
inline QString startError(const QString& error) {
  return "An error has occured during loading of the application, this error was '" + error + "'.";
}

// Boards.
inline const QString kLoadBoardTitle = QStringLiteral("Load Board");
inline const QString kLoadBoardFilter = QStringLiteral(
    "K.O.R. Ver.5. Files(*.KV5)|*.KV5|K.O.R. Ver.4. Files(*.KV4)|*.KV4|K.O.R. "
    "Blanks(*.KVB)|*.KVB|All Files(*.*)|*.*|");
inline const QString kSaveBoardAsTitle = QStringLiteral("Save Board As");
inline const QString kSaveBoardAsFilter =
    QStringLiteral("K.O.R. Ver4 Files(*.KV5)|*.KV5|K.O.R. Blanks(*.KVB)|*.KVB|All Files(*.*)|*.*|");
inline const QString kSaveBitmapTitle = QStringLiteral("Save Bitmap of Board");
inline const QString kSaveBitmapFilter =
    QStringLiteral("Paintbrush files(*.BMP)|*.BMP|All Files(*.*)|*.*|");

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
inline QString memoryError(const QString& error, int code) {
  return "There has been a problem with the memory. The error was '" + error +
         "', and the error code was" + QString::number(code) +
         ", please report this message to Quillmark.";
}

inline const QString kFileNotFoundTitle = QStringLiteral("File Not Found");
inline QString recentFileMoved(const QString& path) {
  return "The file '" + path +
         "' has been moved, it cannot be located. Please select another filename or use the "
         "File,Open menu to open the file.";
}

inline const QString kSaveChangesTitle = QStringLiteral("Save Changes");
inline const QString kBoardChanged =
    QStringLiteral("This board has changed do you wish to save the changes?");
inline const QString kSaveUnderNewName =
    QStringLiteral("Do you wish to save the board under a new name?");

inline const QString kReadOnlyFile = QStringLiteral(
    "This file is a read only file, you cannot save changes to this file. If you wish to save "
    "the changes, save the file in a new filename!");

inline const QString kCreateFileTitle = QStringLiteral("Create File?");
inline QString createFile(const QString& path) {
  return "The file " + path + " does not exist. " + "Do you want to create it?";
}

inline const QString kDescriptionTitle = QStringLiteral("Enter a description of the board");
inline const QString kDescriptionPrompt =
    QStringLiteral("Please enter a description of the board in not more than 30 characters");

inline const QString kExitingTitle = QStringLiteral("Exiting K.O.R. Designer");
inline QString boardDescribedChanged(const QString& name) {
  return "The Board Described as '" + name + "' has changed, do you wish to save the changes?";
}
inline const QString kEndSession =
    QStringLiteral("This will end your session in K.O.R. Designer '98'");
inline QString unanticipatedError(const QString& program, const QString& error, int number) {
  return "An unanticipated error has occured in " + program + ". The error was '" + error +
         "', error number " + QString::number(number) +
         ". Please report this error to Quillmark as soon as possible";
}

// Commands.
inline const QString kLoadBoardFirst =
    QStringLiteral("You must load a board first using the open command on the files menu!");
inline const QString kUserScaleTitle = QStringLiteral("User Defined Scale");
inline const QString kUserScalePrompt = QStringLiteral(
    "Enter the maximum board length.\n\nYou must enter the units, Feet and Inches/cm/in!");

// Status texts.
inline const QString kStatusLoadingControls = QStringLiteral("Loading Controls");
inline const QString kStatusLoadingBoard = QStringLiteral("Loading Board Details");
inline const QString kStatusClosingBoard = QStringLiteral("Closing Board");
inline const QString kStatusSwappingBoard = QStringLiteral("Swapping Board Details");
inline const QString kStatusSavingBoard = QStringLiteral("Saving Board");
inline const QString kStatusSavingBitmap = QStringLiteral("Saving Bitmap");
inline const QString kStatusRockerLength = QStringLiteral("Calculating Rocker Line Length");

// A filter of the form "Name(*.EXT)|*.EXT|...|" as the Qt file dialog takes
// it: "Name (*.EXT *.ext);;...". Patterns match either letter case, and
// "*.*" (every file) becomes "*", since Linux file names need no dot.
QString qtFileFilter(const QString& pairs);

}  // namespace kor::designer::texts
