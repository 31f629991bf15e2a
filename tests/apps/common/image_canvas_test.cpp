/*
 * Draws on an ImageCanvas and reads its QImage back pixel by pixel, since the picture and the area
 * reported as drawn must agree. Each test builds its own canvas, so no pen, origin or pending area
 * carries over. The area test empties the pending area, copies the picture, draws one figure and
 * takes the area again.
 */
#include "apps/common/image_canvas.h"

#include <QtTest>
#include <functional>
#include <vector>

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
    // Inverted XOR gives NOT(pen XOR pixel), and a second pass undoes the first. The circle lies
    // over the blue line, so two background colours must both come back.
    canvas.circle({50, 30}, 3);
    QVERIFY(canvas.image() != before);
    canvas.circle({50, 30}, 3);
    QCOMPARE(canvas.image(), before);
  }

  void drawingAccumulatesUntilCleared() {
    kor::qt::ImageCanvas canvas(QSize(50, 50));
    // Origin (-5, -25) puts logical (0, 0) at pixel (5, 25), so the first line crosses pixel (25,
    // 25).
    canvas.setWindowOrigin(-5, -25);
    canvas.line({0, 0}, {40, 0});
    QCOMPARE(canvas.image().pixelColor(25, 25), QColor(Qt::black));
    canvas.line({0, -10}, {40, -10});
    QCOMPARE(canvas.image().pixelColor(25, 25), QColor(Qt::black));
    canvas.clear();
    QCOMPARE(canvas.image().pixelColor(25, 25), QColor(Qt::white));
  }

  // Every pixel a figure changes lies inside the drawn area, which stays
  // close around the figure, so the view repaints only what changed.
  void theDrawnAreaHoldsEveryChangedPixel() {
    struct Case {
      const char* name;
      std::function<void(kor::qt::ImageCanvas&)> draw;
    };
    const std::vector<Case> cases = {
        {"thick antialiased line",
         [](auto& c) {
           c.setAntialias(true);
           c.setPen({colors::kBlue, 3, PenStyle::Solid});
           c.line({10, -5}, {60, 12});
         }},
        {"polyline",
         [](auto& c) {
           const std::vector<Point> points = {{0, 0}, {30, -20}, {70, 5}};
           c.polyline(points);
         }},
        {"circle",
         [](auto& c) {
           c.circle({40, -10}, 6);
         }},
        {"text",
         [](auto& c) {
           c.text({20, 0}, "V Max.");
         }},
    };
    for (const Case& k : cases) {
      kor::qt::ImageCanvas canvas(QSize(200, 100));
      canvas.setWindowOrigin(-20, -50);
      // Drops what is pending from before, so the next area belongs to the figure alone.
      canvas.takeDrawnArea();
      const QImage before = canvas.image().copy();
      k.draw(canvas);
      const QRegion area = canvas.takeDrawnArea();
      QVERIFY2(!area.isEmpty(), k.name);
      // The widest figure spans 70 by 25, so reporting the whole 200 by 100 picture fails here.
      QVERIFY2(area.boundingRect().width() < 120 && area.boundingRect().height() < 60, k.name);
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
          if (canvas.image().pixel(x, y) != before.pixel(x, y)) {
            QVERIFY2(area.contains(QPoint(x, y)),
                     qPrintable(QString("%1 at %2,%3").arg(k.name).arg(x).arg(y)));
          }
        }
      }
      // Taking the area must also have emptied it.
      QVERIFY2(canvas.takeDrawnArea().isEmpty(), k.name);
    }
    kor::qt::ImageCanvas canvas(QSize(200, 100));
    canvas.clear();
    QCOMPARE(canvas.takeDrawnArea(), QRegion(0, 0, 200, 100));
  }
};

QTEST_MAIN(ImageCanvasTest)
#include "image_canvas_test.moc"
