// The datum lines window: typed positions move the lines, are kept by Save
// Settings and shown again next time; Cancel and an unreadable box keep the
// lines where they were.

#include <QLineEdit>
#include <QtTest>

#include "apps/designer/options/datum_change.h"
#include "apps/designer/shell/main_window.h"
#include "core/settings/designer_preferences.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::DatumChange;
using kor::designer::DatumPositions;
using kor::designer::Mf;
using kor::designer::testing::Designer;

// Each test builds the window on a running designer, sets its boxes by index and calls accept or
// reject directly, then compares the session's datums, which are in centimetres. Saving is a
// separate step from the session to the settings store.
class DatumLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void typedPositionsAreSavedAndShownAgain() {
    Designer d;
    Mf& mf = d.start(kor::testing::shortboard());
    // The expected box texts are in inches, so the units are set before the window fills its
    // boxes.
    mf.SetDisplayUnits(kor::units::DisplayUnits::Imperial);
    {
      DatumChange form(mf);
      QCOMPARE(form.datum(0)->text(), QString("12.000in"));
      form.datum(0)->setText("14in");
      form.datum(2)->setText("3cm");
      form.accept();
    }
    // 14in becomes 14 * 2.54 = 35.56, 3cm stays 3, and the untouched middle box keeps 30.48.
    QCOMPARE(mf.session().display().datums, (DatumPositions{35.56f, 30.48f, 3.0f}));
    mf.SavePreferences();
    const kor::settings::DesignerPreferences saved =
        kor::settings::LoadPreferences(mf.settingsStore());
    QCOMPARE(saved.planDatumFromTail, 35.56f);
    QCOMPARE(saved.planDatumFromNose, 30.48f);
    QCOMPARE(saved.foilDatumAboveZero, 3.0f);

    DatumChange again(mf);
    QCOMPARE(again.datum(0)->text(), QString("14.000in"));
    // The typed 3cm comes back in the display unit: 3 / 2.54 = 1.181.
    QCOMPARE(again.datum(2)->text(), QString("1.181in"));
  }

  void cancelAndUnreadableBoxesKeepTheLines() {
    Designer d;
    Mf& mf = d.start(kor::testing::shortboard());
    const DatumPositions before = mf.session().display().datums;
    {
      DatumChange form(mf);
      form.datum(1)->setText("20cm");
      form.reject();
    }
    QCOMPARE(mf.session().display().datums, before);
    DatumChange form(mf);
    // This box is readable, so the last comparison shows that one bad box holds back the good one
    // too.
    form.datum(0)->setText("20cm");
    form.datum(1)->setText("twenty");
    form.accept();
    QVERIFY(form.result() != QDialog::Accepted);
    QCOMPARE(d.prompter.asked.size(), 1u);
    QVERIFY(d.prompter.asked[0].text.contains("'Type mismatch'"));
    QCOMPARE(mf.session().display().datums, before);
  }
};

QTEST_MAIN(DatumLinesTest)
#include "datum_lines_test.moc"
