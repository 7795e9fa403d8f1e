// .tr files with the program's own catalogues: what a file can translate, and the real program's
// --export-tr switch. Reading and writing .tr files is tested Qt-free in tests/core/.
#include "files.h"

#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/core/trfile.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Upp;

class TrFileTest : public QObject {
    Q_OBJECT

private slots:
    void processWideCatalogues();
    void exportSwitch();
};

void TrFileTest::processWideCatalogues()
{
    // The application's texts: a file can translate "Clear", not the labels no catalogue holds.
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("de.tr"), "key \"Clear\"\ndeDE \"Leeren\"\n"
                                             "key \"Est Year Born\"\ndeDE \"Geburtsjahr\"\n"));
    const int de = LNG_('d', 'e', 'D', 'E');
    QCOMPARE(QByteArray(GetLngString(de, "Clear")), QByteArray("Clear"));
    LoadTrFiles(dir.path().toStdString());
    QCOMPARE(QByteArray(GetLngString(de, "Clear")), QByteArray("Leeren"));
    QCOMPARE(QByteArray(GetLngString(de, "Est Year Born")), QByteArray("Est Year Born"));
    QCOMPARE(QByteArray(GetLngString(LNG_('f', 'r', 'F', 'R'), "Clear")), QByteArray("Clair"));

    String error;
    const String path = dir.filePath("all.tr").toStdString();
    QVERIFY2(SaveTrFile(path, error), error.c_str());
    const QByteArray text = ReadFile(QString::fromStdString(path));
    QVERIFY(text.contains("module \"CtrlLib\"\n\nkey \"OK\"\n"));
    QVERIFY(text.contains("key \"Clear\"\nfrFR \"Clair\"\ndeDE \"Leeren\"\n"));
}

void TrFileTest::exportSwitch()
{
    // The real program beside a writable folder: writes <title>.tr there and ends with 0.
    QTemporaryDir dir;
    const QString exe = dir.filePath("zenthcalc");
    QVERIFY(QFile::copy(QStringLiteral(ZENTHCALC_PATH), exe));
    QProcess p;
    p.start(exe, {"--export-tr"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QByteArray text = ReadFile(dir.filePath("zenthcalc.tr"));
    QVERIFY(text.contains("key \"Try again with sensible values\"\n"
                          "frFR \"Réessayez avec des valeurs raisonnables\"\n"));
    std::vector<LngGroup> groups;
    int line = 0;
    String reason;
    QVERIFY2(ParseTr(text.toStdString(), groups, line, reason), reason.c_str());
    QCOMPARE(groups.size(), std::size_t(4));

    // Where it cannot write: a message on standard error and status 1.
    QVERIFY(QFile::remove(dir.filePath("zenthcalc.tr")));
    QVERIFY(QDir(dir.path()).mkdir("zenthcalc.tr"));
    p.start(exe, {"--export-tr"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    const QByteArray messages = p.readAllStandardError();
    QVERIFY2(messages.contains("zenthcalc: cannot write " + dir.filePath("zenthcalc.tr").toUtf8() +
                               ": Is a directory"),
             messages.constData());
}

QTEST_MAIN(TrFileTest)
#include "tst_trfile.moc"
