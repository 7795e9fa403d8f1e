// The real program's --export-tr beside a zenthcalc.tr of its own: a file that loaded is replaced
// (its translations kept, its comments not); one that did not is left exactly as it was. And,
// where there is no /proc, the folder it reads and writes: its own, found as the shell found it,
// or none at all.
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
    void withoutProcTheFolderIsFoundOrNone();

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

void ProgramTest::withoutProcTheFolderIsFoundOrNone()
{
#ifdef ZENTH_SANITIZED
    QSKIP("the sanitizers' run-time cannot start without /proc");
#endif
    // A private mount namespace (in a user namespace of its own) with an empty /proc.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("bin") && QDir(dir.path()).mkpath("work"));
    const QString bin = dir.filePath("bin"), work = dir.filePath("work");
    QVERIFY(QFile::copy(QStringLiteral(ZENTHCALC_PATH), bin + "/zenthcalc"));
    // Were the current folder taken for the program's, this would be read and complained about.
    QVERIFY(WriteFile(work + "/broken.tr", "key \"Clear\"\nfrFR \"Vider\n"));
    const QString script = "mount -t tmpfs none /proc 2>/dev/null || exit 77\n"
                           "PATH=\"$1:/usr/bin:/bin\" zenthcalc --export-tr || exit 10\n"
                           // Started by a bare name that PATH does not lead to.
                           "PATH=/usr/bin:/bin exec -a zenthcalc \"$1/zenthcalc\" --export-tr\n";
    QProcess p;
    p.setWorkingDirectory(work);
    p.start("unshare", {"-rm", "bash", "-c", script, "bash", bin});
    if (!p.waitForStarted(10000))
        QSKIP("unshare is missing");
    QVERIFY(p.waitForFinished(60000));
    const QByteArray messages = p.readAllStandardError();
    if (p.exitCode() == 77 || messages.contains("unshare: "))
        QSKIP("no right to make a mount namespace");
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(messages,
             QByteArray("zenthcalc: cannot tell the program's folder; nothing exported\n"));
    QVERIFY(ReadFile(bin + "/zenthcalc.tr").contains("key \"Clear\"\nfrFR \"Clair\"\n"));
    QCOMPARE(QDir(work).entryList(QDir::Files), QStringList{"broken.tr"});
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
