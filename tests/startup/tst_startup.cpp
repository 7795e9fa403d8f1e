// Two steps of the real start-up, seen in what the calculator's window shows: the .tr files
// beside the executable are read, and Qt's own texts are translated. A probe program, started
// the way the calculator is, prints the window's texts; it runs from a folder of its own.
#include "files.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    QStringList shown;  // "name: text" lines
    QByteArray errors;  // why the probe did not run to its end
    QByteArray stderr_; // what it wrote there (Qt's offscreen platform has its own warnings)
};

// Copies the probe into `dir` and runs it there under the locale.
Run RunProbe(const QString& dir, const char* locale)
{
    Run run;
    const QString exe = dir + "/zenthprobe";
    if (!QFile::exists(exe) && !QFile::copy(ZENTH_PROBE_PATH, exe)) {
        run.errors = "cannot copy the probe";
        return run;
    }
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("LC_MESSAGES", "");
    env.insert("LANG", "");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    probe.start(exe, {});
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        probe.kill();
        probe.waitForFinished();
        run.errors = "probe failed: " + probe.readAllStandardError();
        return run;
    }
    run.shown = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.stderr_ = probe.readAllStandardError();
    return run;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void trFilesBesideTheProgram();
    void qtTextsTranslated_data();
    void qtTextsTranslated();
};

void StartupTest::trFilesBesideTheProgram()
{
    QTemporaryDir bare, withTr;
    const Run before = RunProbe(bare.path(), "fr_FR.UTF-8");
    QVERIFY2(before.errors.isEmpty(), before.errors.constData());
    QVERIFY(before.shown.contains("clearbutton: Clair"));

    QVERIFY(WriteFile(withTr.filePath("mine.tr"), "key \"Clear\"\nfrFR \"Effacer\"\n"));
    const Run after = RunProbe(withTr.path(), "fr_FR.UTF-8");
    QVERIFY2(after.errors.isEmpty(), after.errors.constData());
    QVERIFY2(!after.stderr_.contains("mine.tr"), after.stderr_.constData());
    QVERIFY2(after.shown.contains("clearbutton: Effacer"), qPrintable(after.shown.join(" | ")));
    QVERIFY(after.shown.contains("computebutton: Calculer"));
}

void StartupTest::qtTextsTranslated_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menu");

    QTest::newRow("French") << "fr_FR.UTF-8"
                            << QStringList{"&Annuler", "&Rétablir", "Co&uper",          "&Copier",
                                           "Co&ller",  "Supprimer", "Tout sélectionner"};
    QTest::newRow("English") << "C.UTF-8" << QStringList{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                                         "&Paste", "Delete", "Select All"};
}

// The items of a field's context menu, Qt's own texts, follow the language.
void StartupTest::qtTextsTranslated()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, menu);
    QTemporaryDir dir;
    const Run run = RunProbe(dir.path(), locale.toUtf8().constData());
    QVERIFY2(run.errors.isEmpty(), run.errors.constData());
    QStringList shown;
    for (const QString& line : run.shown)
        if (line.startsWith("menu: "))
            shown << line.mid(6);
    QCOMPARE(shown, menu);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
