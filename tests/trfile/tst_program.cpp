// The real program's --export-tr beside a zenthcalc.tr of its own: a file that loaded is replaced
// (its translations kept, its comments not); one that did not is left exactly as it was.
#include "files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void exportKeepsAFileThatDidNotLoad_data();
    void exportKeepsAFileThatDidNotLoad();
    void exportReplacesAFileThatLoaded();

private:
    // The program copied into `dir`, started there with --export-tr.
    static bool Export(const QTemporaryDir& dir, int& code, QByteArray& messages);
};

bool ProgramTest::Export(const QTemporaryDir& dir, int& code, QByteArray& messages)
{
    const QString exe = dir.filePath("zenthcalc");
    if (!QFile::exists(exe) && !QFile::copy(QStringLiteral(ZENTHCALC_PATH), exe))
        return false;
    QProcess p;
    p.start(exe, {"--export-tr"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return false;
    code = p.exitCode();
    messages = p.readAllStandardError();
    return true;
}

void ProgramTest::exportKeepsAFileThatDidNotLoad_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("skipped"); // what the line about the file says
    const QByteArray edits = "# my French, by hand\n"
                             "key \"Clear\"\n"
                             "frFR \"Effacer\"\n"
                             "key \"Calculate\"\n"
                             "frFR \"Calculer\"\n"
                             "\n";
    QTest::newRow("broken on line 7") << edits + "frFR \"Calcul\n"
                                      << QByteArray(":7: unterminated");
    QTest::newRow("too large") << edits + QByteArray(17 << 20, '#') << QByteArray(": larger than");
}

void ProgramTest::exportKeepsAFileThatDidNotLoad()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, skipped);
    QTemporaryDir dir;
    const QString path = dir.filePath("zenthcalc.tr");
    QVERIFY(WriteFile(path, content));
    // Another broken file beside it plays no part.
    QVERIFY(WriteFile(dir.filePath("other.tr"), "key \"Clear\"\nfrFR \"Vider\n"));
    int code = 0;
    QByteArray messages;
    QVERIFY(Export(dir, code, messages));
    QCOMPARE(code, 1);
    QVERIFY(ReadFile(path) == content);
    const QList<QByteArray> lines = messages.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith("zenthcalc: " + path.toUtf8() + skipped), lines[1].constData());
    QCOMPARE(lines[2], "zenthcalc: " + path.toUtf8() +
                           " could not be loaded; left as it is, nothing exported");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"other.tr", "zenthcalc", "zenthcalc.tr"}));
}

void ProgramTest::exportReplacesAFileThatLoaded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zenthcalc.tr");
    QVERIFY(WriteFile(path, "# my German\nkey \"Clear\"\ndeDE \"Leeren\"\n"));
    int code = 0;
    QByteArray messages;
    QVERIFY(Export(dir, code, messages));
    QCOMPARE(messages, QByteArray());
    QCOMPARE(code, 0);
    const QByteArray text = ReadFile(path);
    QVERIFY(text.contains("key \"Clear\"\nfrFR \"Clair\"\ndeDE \"Leeren\"\n"));
    QVERIFY(!text.contains("# my German"));
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
