// .tr files beside the program, loaded before the window is built as start-up does: what they
// change in the window under the run's language, and what they cannot change.
#include "files.h"
#include "perlocale.h"
#include "testfiles.h"

#include <calculator/zenthcalculate.h>
#include <upp/core/trfile.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Per run (LC_ALL): the language written in the files, the file's "Clear", and what "Calculate"
// shows from the built-in catalogue.
struct Expected {
    const char* locale;
    const char* language;
    const char* clear;
    const char* calculate;
};

const Expected expectations[] = {
    {"fr_FR.UTF-8", "frFR", "Effacer", "Calculer"},
    {"de_DE.UTF-8", "deDE", "Löschen", "Calculate"},
};

QByteArray Entry(const QByteArray& key, const QByteArray& lang, const QByteArray& text)
{
    return "key \"" + key + "\"\n" + lang + " \"" + text + "\"\n";
}

} // namespace

class TrWindowTest : public QObject {
    Q_OBJECT

private slots:
    void filesBesideTheProgram();
};

// The catalogues are process-wide and keep what is merged, so the three files go in one load.
void TrWindowTest::filesBesideTheProgram()
{
    const Expected* expected = ForThisRun(expectations);
    QVERIFY2(expected, "no expectations for this run's LC_ALL");
    const QByteArray lang = expected->language;

    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("clear.tr"), Entry("Clear", lang, expected->clear)));
    // No catalogue holds these keys: ignored without a word.
    QVERIFY(WriteFile(dir.filePath("labels.tr"), Entry("Est Year Born", lang, "Année estimée") +
                                                     Entry("Zenth Calc", lang, "Calculette")));
    // Broken on line 3: nothing of it is taken, not even the good line 2.
    QVERIFY(WriteFile(dir.filePath("broken.tr"),
                      Entry("Calculate", lang, "Rechnen") + lang + " \"Rech\n"));

    const QByteArray messages = QByteArray::fromStdString(
        CaptureStderr([&] { Upp::LoadTrFiles(dir.path().toStdString()); }));
    QCOMPARE(messages.count('\n'), 1);
    QVERIFY(messages.endsWith('\n'));
    QVERIFY2(messages.contains(dir.filePath("broken.tr").toUtf8() + ":3:"), messages.constData());

    ZenthCalculate window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Zenth Calc"));
    QCOMPARE(ShownText(window, "dv___1"), QStringLiteral("Est Year Born"));
    QCOMPARE(ShownText(window, "clearbutton"), QString::fromUtf8(expected->clear));
    QCOMPARE(ShownText(window, "computebutton"), QString::fromUtf8(expected->calculate));
}

QTEST_MAIN(TrWindowTest)
#include "tst_trwindow.moc"
