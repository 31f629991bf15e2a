// The shell's Qt-bound texts: file filters as the Qt dialog takes them and
// the board path given on the command line.

#include <QDir>
#include <QtTest>

#include "apps/designer/shell/designer_main.h"
#include "apps/designer/shell/designer_texts.h"

using namespace kor::designer;

// Compares the results of two text functions, qtFileFilter and commandLineBoard, with literal
// strings, so no window, board or file on disk is needed.
class DesignerMainTest : public QObject {
  Q_OBJECT
 private slots:
  void fileFiltersBecomeQtFilters() {
    // Each extension is expected in upper and lower case, so a case-sensitive match finds both
    // spellings.
    QCOMPARE(texts::qtFileFilter(texts::qtText(texts::kLoadBoardFilter)),
             QString("K.O.R. Board Files (*.KV5 *.kv5 *.KVB *.kvb *.KV4 *.kv4 *.BRD *.brd);;"
                     "K.O.R. Ver.5. Files (*.KV5 *.kv5);;K.O.R. Ver.4. Files (*.KV4 *.kv4);;"
                     "K.O.R. Blanks (*.KVB *.kvb);;BRD Board Files (*.BRD *.brd);;All Files (*)"));
    QCOMPARE(
        texts::qtFileFilter(texts::qtText(texts::kSaveBoardAsFilter)),
        QString("K.O.R. Ver4 Files (*.KV5 *.kv5);;K.O.R. Blanks (*.KVB *.kvb);;All Files (*)"));
  }

  void commandLineBoardIsMadeAbsoluteAgainstTheStartFolder() {
    QCOMPARE(commandLineBoard({"KOR98"}, "/home/shaper"), QString());
    // An argument of blanks alone counts as no board, like a list holding just the program name.
    QCOMPARE(commandLineBoard({"KOR98", "  "}, "/home/shaper"), QString());
    QCOMPARE(commandLineBoard({"KOR98", "boards/Gun.KV5"}, "/home/shaper"),
             QString("/home/shaper/boards/Gun.KV5"));
    // The arguments after the program name are joined with a space, so an unquoted path with a
    // space in it still works: My and Board.KV5 give /b/My Board.KV5.
    QCOMPARE(commandLineBoard({"KOR98", "My", "Board.KV5"}, "/b"), QString("/b/My Board.KV5"));
    QCOMPARE(commandLineBoard({"KOR98", "\"/data/Fish 5'8.KVB\""}, "/b"),
             QString("/data/Fish 5'8.KVB"));
    // An absolute path ignores the start folder, and its ".." is resolved.
    QCOMPARE(commandLineBoard({"KOR98", "/abs/../x.KV5"}, "/b"), QString("/x.KV5"));
  }
};

QTEST_GUILESS_MAIN(DesignerMainTest)
#include "designer_main_test.moc"
