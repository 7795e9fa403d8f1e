// What the user sees under the system language of each run: the window's title, captions and
// buttons, and the message that Calculate shows, opened and closed by clicks.
#include "modal.h"
#include "perlocale.h"
#include "typing.h"

#include <calculator/zenthcalculate.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const english_message = "Try again with sensible values";
const char* const french_message = "Réessayez avec des valeurs raisonnables";

// What a locale must show; the title and the three captions are English under every one.
struct Expected {
    const char* locale; // LC_ALL of the run
    int language;       // the current language once the window is built
    int charset;        // the default character set then
    const char* clear;
    const char* calculate;
    const char* message;
    const char* ok;
};

// Every run's LC_ALL must be listed here.
const Expected expectations[] = {
    {"C.UTF-8", 0x2BAB3, 255, "Clear", "Calculate", english_message, "OK"},
    {"C", 0x2BAB3, 255, "Clear", "Calculate", english_message, "OK"},
    {"fr_FR.UTF-8", 0x348D2, 255, "Clair", "Calculer", french_message, "Ok"},
    // No frCA texts anywhere: the French (France) ones answer for the language alone.
    {"fr_CA.UTF-8", 0x34861, 255, "Clair", "Calculer", french_message, "Ok"},
    // Code page 1252 is character set 17; the texts must reach the screen unharmed.
    {"fr_FR.CP1252", 0x11348D2, 17, "Clair", "Calculer", french_message, "Ok"},
    // Empty German and British columns: English, and the widget library's "OK".
    {"de_DE.UTF-8", 0x21485, 255, "Clear", "Calculate", english_message, "OK"},
    {"en_GB.UTF-8", 0x2B8E2, 255, "Clear", "Calculate", english_message, "OK"},
    // Only the widget library speaks Spanish.
    {"es_ES.UTF-8", 0x2CCB3, 255, "Clear", "Calculate", english_message, "Aceptar"},
};

} // namespace

class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void programNameInTheMessage();
};

void LocaleTest::window()
{
    const Expected* expected = ForThisRun(expectations);
    QVERIFY2(expected, "no expectations for this run's LC_ALL");

    ZenthCalculate window;
    QCOMPARE(Upp::GetCurrentLanguage(), expected->language);
    QCOMPARE(Upp::GetDefaultCharset(), expected->charset);

    QCOMPARE(window.windowTitle(), QStringLiteral("Zenth Calc"));
    QCOMPARE(ShownText(window, "dv___4"), QStringLiteral("Census Year"));
    QCOMPARE(ShownText(window, "dv___3"), QStringLiteral("Age on Census"));
    QCOMPARE(ShownText(window, "dv___1"), QStringLiteral("Est Year Born"));
    QCOMPARE(ShownText(window, "clearbutton"), QString::fromUtf8(expected->clear));
    QCOMPARE(ShownText(window, "computebutton"), QString::fromUtf8(expected->calculate));

    auto* census = window.findChild<QLineEdit*>("datedied");
    auto* born = window.findChild<QLineEdit*>("dateborn");
    auto* calculate = window.findChild<QPushButton*>("computebutton");
    QVERIFY(census && born && calculate);
    window.Open();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Age 0 is refused. The message is looked up at each showing: the second must match the first.
    TypeInto(census, "1900");
    TypeInto(born, "1900");
    for (int showing = 1; showing <= 2; ++showing) {
        const SeenBox seen = RunClosingBoxes([&] { QTest::mouseClick(calculate, Qt::LeftButton); });
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QString::fromUtf8(expected->message));
        QCOMPARE(seen.buttons, QStringList{QString::fromUtf8(expected->ok)});
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
}

// The message is titled with the program's file name, which is not a translated text: a name
// with an accent must not be decoded as if it were in the language's code page.
void LocaleTest::programNameInTheMessage()
{
    const Expected* expected = ForThisRun(expectations);
    QVERIFY2(expected, "no expectations for this run's LC_ALL");
    if (expected->charset == 255)
        QSKIP("under UTF-8 nothing is converted");

    QTemporaryDir dir;
    const QString renamed = dir.filePath(QString::fromUtf8("Âge"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), renamed));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(renamed, {"window"});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

QTEST_MAIN(LocaleTest)
#include "tst_locale.moc"
