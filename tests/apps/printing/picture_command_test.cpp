// kor-print's draw verb: the design view's picture of a board as a PNG file.

#include "tools/kor-print/picture_command.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "core/board/board_file.h"
#include "tests/support/test_boards.h"

// Runs the draw verb in-process and loads the PNG back, so size and content are checked on the
// file itself.
class PictureCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  // Returns the exit code; the error text is handed out only on request.
  int run(const std::vector<std::string>& args, std::string* errText = nullptr) {
    std::ostringstream out, err;
    const int code = kor::tool::runPictureCommand(args, out, err);
    if (errText != nullptr) *errText = err.str();
    return code;
  }

 private slots:
  void combsAreDrawnIntoAPngOfTheAskedSize() {
    const QString board = m_dir.filePath("short.KV5");
    QVERIFY(kor::board::WriteBoardFile(board.toStdString(), kor::testing::shortboard()));
    const QString png = m_dir.filePath("combs.png");
    QCOMPARE(run({board.toStdString(), "--plan", "--analysis", png.toStdString(), "--width", "800",
                  "--height", "300"}),
             0);
    QImage image;
    QVERIFY(image.load(png, "PNG"));
    QCOMPARE(image.size(), QSize(800, 300));
    // Something is drawn: not every pixel has the background's colour.
    const QRgb background = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
      // Both loops test the flag, so the scan ends at the first pixel that differs.
      for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y) != background;
    }
    QVERIFY(drawn);
  }

  void anUnreadableBoardWritesNothing() {
    const QString png = m_dir.filePath("none.png");
    std::string err;
    QVERIFY(run({m_dir.filePath("none.KV5").toStdString(), "--foil", png.toStdString()}, &err) !=
            0);
    // A position of 0 means the message starts with the program's name; finding it further on
    // would not do.
    QVERIFY(err.find("kor-print: ") == 0);
    QVERIFY(!QFile::exists(png));
  }
};

QTEST_MAIN(PictureCommandTest)
#include "picture_command_test.moc"
