#include "apps/common/image_canvas.h"

#include <QtTest>

using namespace kor::canvas;

class ImageCanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void xorMarkerDrawnTwiceLeavesThePictureAsItWas() {
    kor::qt::ImageCanvas canvas(QSize(100, 60));
    canvas.setPen({colors::kBlue, 1, PenStyle::Solid});
    canvas.line({0, 30}, {100, 30});
    const QImage before = canvas.image().copy();
    canvas.setRasterMode(RasterMode::NotXorPen);
    canvas.circle({50, 30}, 3);
    QVERIFY(canvas.image() != before);
    canvas.circle({50, 30}, 3);
    QCOMPARE(canvas.image(), before);
  }

  void drawingAccumulatesUntilCleared() {
    kor::qt::ImageCanvas canvas(QSize(50, 50));
    canvas.setWindowOrigin(-5, -25);
    canvas.line({0, 0}, {40, 0});
    QCOMPARE(canvas.image().pixelColor(25, 25), QColor(Qt::black));
    canvas.line({0, -10}, {40, -10});
    QCOMPARE(canvas.image().pixelColor(25, 25), QColor(Qt::black));
    canvas.clear();
    QCOMPARE(canvas.image().pixelColor(25, 25), QColor(Qt::white));
  }
};

QTEST_MAIN(ImageCanvasTest)
#include "image_canvas_test.moc"
