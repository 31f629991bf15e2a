/*
 * Supplies the wording of boxes, dialogs and the status line as compile-time string views, plus
 * small functions for texts that need a path, a name or an error put in. The constants view string
 * literals and stay valid for the whole run, while the functions return a new string that the
 * caller owns. Titles and messages are separate names, so the caller pairs them and chooses the
 * buttons.
 */
#pragma once
// The texts of the design session's boxes, dialogs and status line: the
// board files, leaving the program and the scale commands. Kept in one place
// so every box says the same thing the same way.

#include <string>
#include <string_view>

namespace kor::designer::texts {

// With inline, the source files that include this header share one definition of the constant.
inline constexpr std::string_view kErrorTitle = "K.O.R. Error";
inline constexpr std::string_view kWarningTitle = "Warning";

// Boards.
inline constexpr std::string_view kLoadBoardTitle = "Load Board";
// Captions and patterns alternate between the bars, and semicolons separate the patterns inside
// one entry. A new board type needs its own pair and a place in both the caption and the pattern
// list of the first entry.
inline constexpr std::string_view kLoadBoardFilter =
    "K.O.R. Board Files(*.KV5;*.KVB;*.KV4;*.BRD)|*.KV5;*.KVB;*.KV4;*.BRD|"
    "K.O.R. Ver.5. Files(*.KV5)|*.KV5|K.O.R. Ver.4. Files(*.KV4)|*.KV4|K.O.R. "
    "Blanks(*.KVB)|*.KVB|BRD Board Files(*.BRD)|*.BRD|All Files(*.*)|*.*|";
// The fit report shown after a .brd file is opened.
inline constexpr std::string_view kBrdImportTitle = "BRD Import";
inline constexpr std::string_view kSaveBoardAsTitle = "Save Board As";
inline constexpr std::string_view kSaveBoardAsFilter =
    "K.O.R. Ver4 Files(*.KV5)|*.KV5|K.O.R. Blanks(*.KVB)|*.KVB|All Files(*.*)|*.*|";

inline std::string memoryError(std::string_view error, int code) {
  return "There has been a problem with the memory. The error was '" + std::string(error) +
         "', and the error code was" + std::to_string(code) +
         ", please report this message to Quillmark.";
}

inline constexpr std::string_view kFileNotFoundTitle = "File Not Found";
inline std::string recentFileMoved(std::string_view path) {
  // The view is copied into a std::string because + does not join a literal to a string_view.
  return "The file '" + std::string(path) +
         "' has been moved, it cannot be located. Please select another filename or use the "
         "File,Open menu to open the file.";
}

inline constexpr std::string_view kSaveChangesTitle = "Save Changes";
inline constexpr std::string_view kBoardChanged =
    "This board has changed do you wish to save the changes?";
inline constexpr std::string_view kSaveUnderNewName =
    "Do you wish to save the board under a new name?";

// This text states a fact and asks nothing, so it does not fit a box answered with Yes or No, as
// kSaveUnderNewName does.
inline constexpr std::string_view kReadOnlyFile =
    "This file is a read only file, you cannot save changes to this file. If you wish to save "
    "the changes, save the file in a new filename!";

inline constexpr std::string_view kCreateFileTitle = "Create File?";
// The path goes in without quotes, unlike in recentFileMoved.
inline std::string createFile(std::string_view path) {
  return "The file " + std::string(path) + " does not exist. Do you want to create it?";
}

inline constexpr std::string_view kDescriptionTitle = "Enter a description of the board";
// The limit of 30 characters is wording only; nothing here shortens or rejects a longer answer.
inline constexpr std::string_view kDescriptionPrompt =
    "Please enter a description of the board in not more than 30 characters";

inline constexpr std::string_view kExitingTitle = "Exiting K.O.R. Designer";
// The argument is presented as the board's description, so a file path would read wrongly here. An
// empty one still gives a full sentence, with '' in its place.
inline std::string boardDescribedChanged(std::string_view name) {
  return "The Board Described as '" + std::string(name) +
         "' has changed, do you wish to save the changes?";
}
inline constexpr std::string_view kEndSession =
    "This will end your session in K.O.R. Designer '98'";
inline std::string unanticipatedError(std::string_view program, std::string_view error,
                                      int number) {
  return "An unanticipated error has occured in " + std::string(program) + ". The error was '" +
         std::string(error) + "', error number " + std::to_string(number) +
         ". Please report this error to Quillmark as soon as possible";
}

// Commands.
inline constexpr std::string_view kLoadBoardFirst =
    "You must load a board first using the open command on the files menu!";
inline constexpr std::string_view kUserScaleTitle = "User Defined Scale";
// The two line breaks belong to the text and leave an empty line before the reminder about units.
inline constexpr std::string_view kUserScalePrompt =
    "Enter the maximum board length.\n\nYou must enter the units, Feet and Inches/cm/in!";

// Status texts.
inline constexpr std::string_view kStatusLoadingBoard = "Loading Board Details";
inline constexpr std::string_view kStatusClosingBoard = "Closing Board";
inline constexpr std::string_view kStatusSwappingBoard = "Swapping Board Details";
inline constexpr std::string_view kStatusSavingBoard = "Saving Board";
inline constexpr std::string_view kStatusRockerLength = "Calculating Rocker Line Length";

}  // namespace kor::designer::texts
