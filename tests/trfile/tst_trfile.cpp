// .tr files: writing and reading back, merging into the registered catalogues, files that cannot
// be read, folders of files, failing writes, and the program's --export-tr switch.
#include "files.h"

#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/core/trfile.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace Upp;

namespace {

constexpr std::uint32_t deDE = LNGC_('d', 'e', 'D', 'E', CHARSET_UTF8);
constexpr std::uint32_t frFR = LNGC_('f', 'r', 'F', 'R', CHARSET_UTF8);
constexpr std::uint32_t esES = LNGC_('e', 's', 'E', 'S', CHARSET_UTF8);
constexpr int frCA = LNG_('f', 'r', 'C', 'A');

// Texts that need every kind of escape, in two modules, with a key that both hold.
const LngRecord widgets[] = {
    {1, 0, "OK"},
    {frFR, 0, "Ok"},
    {esES, 0, "Aceptar"},
    {1, 0, "Portrait\nLandscape"},
    {frFR, 0, "Portrait\nPaysage"},
    {1, 0, "Say \"hi\""},
    {deDE, 0, "Sag \"hallo\""},
    {1, 0, "C:\\dir\\file"},
    {frFR, 0, "C:\\dossier\\fichier"},
    {1, 0, "Tab\there"},
    {frFR, 0, "Tab\tici\r\x01\x7F"},
    {1, 0, "Never translated"},
    {0, 0, nullptr},
};
const LngRecord application[] = {
    {1, 0, "OK"},           {frFR, 0, "D'accord"},        {deDE, 0, "Jawohl"}, {1, 0, "Try again"},
    {frFR, 0, "Réessayez"}, {deDE, 0, "Nochmal „bitte“"}, {0, 0, nullptr},
};
// The same keys with no translations: what a file is read into.
const LngRecord widgets_bare[] = {
    {1, 0, "OK"},         {1, 0, "Portrait\nLandscape"},
    {1, 0, "Say \"hi\""}, {1, 0, "C:\\dir\\file"},
    {1, 0, "Tab\there"},  {1, 0, "Never translated"},
    {0, 0, nullptr},
};
const LngRecord application_bare[] = {{1, 0, "OK"}, {1, 0, "Try again"}, {0, 0, nullptr}};

std::unique_ptr<LngCatalogues> Full()
{
    auto c = std::make_unique<LngCatalogues>();
    c->Register(widgets, "Widgets \"lib\"");
    c->Register(application, nullptr);
    return c;
}

std::unique_ptr<LngCatalogues> Bare()
{
    auto c = std::make_unique<LngCatalogues>();
    c->Register(widgets_bare, "Widgets \"lib\"");
    c->Register(application_bare, nullptr);
    return c;
}

QByteArray Lookup(LngCatalogues& c, int lang, const char* text)
{
    return QByteArray(c.Get(lang, text, CHARSET_UTF8));
}

} // namespace

class TrFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughAFile();
    void formatAndParseAgree();
    void mergeIntoTheFirstCatalogueHoldingTheKey();
    void crlfAndByteOrderMark();
    void unreadableFiles_data();
    void unreadableFiles();
    void aFolderOfFiles();
    void missingFolder();
    void failingWrites_data();
    void failingWrites();
    void writeReplacesAnExistingFile();
    void processWideCatalogues();
    void exportSwitch();
};

void TrFileTest::roundTripThroughAFile()
{
    QTemporaryDir dir;
    const String path = dir.filePath("out.tr").toStdString();
    auto full = Full();
    String error;
    QVERIFY2(SaveTrFile(*full, path, error), error.c_str());

    const QByteArray text = ReadFile(QString::fromStdString(path));
    QVERIFY(text.contains("module \"Widgets \\\"lib\\\"\"\n"));
    QVERIFY(text.contains("module \"\"\n"));
    QVERIFY(text.contains("key \"Portrait\\nLandscape\"\nfrFR \"Portrait\\nPaysage\"\n"));
    QVERIFY(text.contains("deDE \"Sag \\\"hallo\\\"\"\n"));
    QVERIFY(text.contains("frFR \"C:\\\\dossier\\\\fichier\"\n"));
    QVERIFY(text.contains("frFR \"Tab\\tici\\r\\x01\\x7F\"\n"));
    QVERIFY(text.contains("frFR \"Réessayez\"\n"));
    QVERIFY(!text.contains("enUS")); // the implied English pair is not written

    auto bare = Bare();
    QVERIFY(LoadTrFile(*bare, path));
    QCOMPARE(bare->Export(), full->Export());
    // The key both modules hold keeps each module's own answers.
    QCOMPARE(Lookup(*bare, frFR, "OK"), QByteArray("Ok"));
    QCOMPARE(Lookup(*bare, deDE, "OK"), QByteArray("Jawohl"));
}

void TrFileTest::formatAndParseAgree()
{
    std::vector<LngGroup> groups(2);
    groups[0].entries.push_back({"No header", {{LNG_('f', 'r', 'F', 'R'), "Sans en-tête"}}});
    groups[1].named = true;
    groups[1].module = "Mod\\ule";
    groups[1].entries.push_back({"\"quoted\"\n\ttabbed\\", {{LNG_('d', 'e', 'D', 'E'), "\x1B"}}});
    groups[1].entries.push_back({"Only a key", {}});
    std::vector<LngGroup> back;
    int line = -1;
    String reason;
    QVERIFY2(ParseTr(FormatTr(groups), back, line, reason), reason.c_str());
    QCOMPARE(back, groups);
    // A code without letters cannot be written, so it is left out rather than spoil the file.
    groups[1].entries[1].translations.push_back({2, "Two"});
    QVERIFY2(ParseTr(FormatTr(groups), back, line, reason), reason.c_str());
    QCOMPARE(back[1].entries[1].translations.size(), std::size_t(0));
    // Escapes a person may write that the writer does not use.
    QVERIFY(ParseTr("key \"\\101\\x42\\x4a\\'\\?\\a\\b\\f\\v\\7\"\n", back, line, reason));
    QCOMPARE(back[0].entries[0].key, String("ABJ'?\a\b\f\v\7"));
}

void TrFileTest::mergeIntoTheFirstCatalogueHoldingTheKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fr.tr");
    QVERIFY(WriteFile(path, "# French fixes\n"
                            "key \"OK\"\n"
                            "frFR \"Oui\"\n"
                            "frCA \"Correct\"\n"
                            "deDE \"\"\n"
                            "  key \"Not held by anyone\"  \n"
                            "\tfrFR \"Personne\"\n"
                            "\n"
                            "key \"Try again\"\n"
                            "frFR \"Encore\"\n"));
    auto c = Full();
    QCOMPARE(Lookup(*c, frFR, "OK"), QByteArray("Ok"));
    const QByteArray messages = CaptureStderr([&] { QVERIFY(LoadTrFile(*c, path.toStdString())); });
    QCOMPARE(messages, QByteArray());
    // Without a module header the first catalogue holding "OK" takes the French.
    QCOMPARE(Lookup(*c, frFR, "OK"), QByteArray("Oui"));
    QCOMPARE(Lookup(*c, frCA, "OK"), QByteArray("Correct"));
    // The empty German text changed nothing: the later catalogue still answers.
    QCOMPARE(Lookup(*c, deDE, "OK"), QByteArray("Jawohl"));
    QCOMPARE(Lookup(*c, frFR, "Try again"), QByteArray("Encore"));
    QCOMPARE(Lookup(*c, frFR, "Not held by anyone"), QByteArray("Not held by anyone"));
    const std::vector<LngGroup> groups = c->Export();
    QCOMPARE(groups[1].entries[0].translations.size(),
             std::size_t(2)); // application's "OK" untouched
}

void TrFileTest::crlfAndByteOrderMark()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("crlf.tr");
    QVERIFY(WriteFile(path, "\xEF\xBB\xBFmodule \"\"\r\nkey \"Try again\"\r\nfrFR \"Encore\"\r\n"
                            "deDE \"Line\\r\\n\"\r\n"));
    auto c = Full();
    const QByteArray messages = CaptureStderr([&] { QVERIFY(LoadTrFile(*c, path.toStdString())); });
    QCOMPARE(messages, QByteArray());
    QCOMPARE(Lookup(*c, frFR, "Try again"), QByteArray("Encore"));
    QCOMPARE(Lookup(*c, deDE, "Try again"), QByteArray("Line\r\n"));
}

void TrFileTest::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("reason");
    auto row = [](const char* name, const QByteArray& content, int line, const char* reason) {
        QTest::newRow(name) << content << line << QByteArray(reason);
    };
    const QByteArray good = "key \"OK\"\nfrFR \"Oui\"\n";
    row("unterminated string", good + "key \"Try again\"\nfrFR \"Encore\n", 4,
        "unterminated string");
    row("bad escape", good + "key \"Try again\"\nfrFR \"En\\qcore\"\n", 4, "bad escape \\q");
    row("\\x without digits", good + "frFR \"\\xg\"\n", 3, "bad escape \\x without hex digits");
    row("octal above a byte", good + "frFR \"\\400\"\n", 3, "octal value above \\377");
    row("NUL by escape", good + "frFR \"a\\0b\"\n", 3, "NUL character");
    row("NUL by hex", good + "frFR \"a\\x00\"\n", 3, "NUL character");
    row("invalid UTF-8", good + "frFR \"\xC3(\"\n", 3, "not valid UTF-8");
    row("overlong UTF-8", good + "frFR \"\xC0\xAF\"\n", 3, "not valid UTF-8");
    row("surrogate", good + "frFR \"\xED\xA0\x80\"\n", 3, "not valid UTF-8");
    row("raw control character", good + "frFR \"a\x01\"\n", 3, "control character");
    row("unknown language code", good + "frfr \"Oui\"\n", 3, "unknown language code 'frfr'");
    row("two-letter code", good + "fr \"Oui\"\n", 3, "unknown item 'fr'");
    row("unknown item", good + "translation \"Oui\"\n", 3, "unknown item 'translation'");
    row("truncated in a string", good + "key \"Try again\"\nfrFR \"Enc", 4, "unterminated string");
    row("truncated in an escape", good + "key \"Try again\"\nfrFR \"Enc\\", 4,
        "unterminated string");
    row("truncated after the item", good + "key", 3, "expected a string after 'key'");
    row("binary junk", QByteArray("\x00\xFF\xFE\x89PNG\r\n\x1A\n", 10), 1,
        "expected module, key or a language code");
    row("translation before any key", "frFR \"Oui\"\n" + good, 1, "translation without a key");
    row("translation after a module header", good + "module \"X\"\nfrFR \"Oui\"\n", 4,
        "translation without a key");
    row("empty key", good + "key \"\"\n", 3, "empty key");
    row("two strings", good + "frFR \"a\" \"b\"\n", 3, "unexpected text after the string");
    row("comment after the string", good + "frFR \"a\" # no\n", 3,
        "unexpected text after the string");
    row("no blank before the string", good + "frFR\"a\"\n", 3, "expected a string after 'frFR'");
    row("lone CR inside a line", good + "frFR \r\"a\"\n", 3, "expected a string after 'frFR'");
    row("CRLF file, error on line 3", "key \"OK\"\r\nfrFR \"Oui\"\r\nfrFR \"x\r\n", 3,
        "unterminated string");
}

void TrFileTest::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.tr");
    QVERIFY(WriteFile(path, content));
    auto c = Full();
    bool loaded = true;
    const QByteArray messages = CaptureStderr([&] { loaded = LoadTrFile(*c, path.toStdString()); });
    QVERIFY(!loaded);
    // One line naming the file and the line; the file's good entries are not taken either.
    QCOMPARE(messages.count('\n'), 1);
    const QByteArray head = "tst_trfile: " + path.toUtf8() + ":" + QByteArray::number(line) + ": ";
    QVERIFY2(messages.startsWith(head), messages.constData());
    QVERIFY2(messages.contains(reason), messages.constData());
    QVERIFY(messages.endsWith("; file skipped\n"));
    QCOMPARE(c->Export(), Full()->Export());
}

void TrFileTest::aFolderOfFiles()
{
    QTemporaryDir dir;
    // Written out of name order: names decide the order, later files win.
    QVERIFY(WriteFile(dir.filePath("b.tr"), "key \"OK\"\nfrFR \"Second\"\nesES \"Vale\"\n"));
    QVERIFY(WriteFile(dir.filePath("a.tr"), "key \"OK\"\nfrFR \"First\"\ndeDE \"Gut\"\n"));
    QVERIFY(WriteFile(dir.filePath("c.tr"), "key \"OK\"\nfrFR \"Third\n"));
    QVERIFY(WriteFile(dir.filePath("d.txt"), "key \"OK\"\nfrFR \"Not a .tr\"\n"));
    QVERIFY(WriteFile(dir.filePath("tr"), "key \"OK\"\nfrFR \"No extension\"\n"));
    QVERIFY(QDir(dir.path()).mkdir("e.tr"));
    auto c = Full();
    const QByteArray messages = CaptureStderr([&] { LoadTrFiles(*c, dir.path().toStdString()); });
    QCOMPARE(messages, "tst_trfile: " + dir.filePath("c.tr").toUtf8() +
                           ":2: unterminated string; file skipped\n");
    QCOMPARE(Lookup(*c, frFR, "OK"), QByteArray("Second"));
    QCOMPARE(Lookup(*c, deDE, "OK"), QByteArray("Gut"));
    QCOMPARE(Lookup(*c, LNG_('e', 's', 'A', 'R'), "OK"), QByteArray("Vale"));
}

void TrFileTest::missingFolder()
{
    QTemporaryDir dir;
    auto c = Full();
    const QByteArray messages =
        CaptureStderr([&] { LoadTrFiles(*c, dir.filePath("no/such/folder").toStdString()); });
    QCOMPARE(messages, QByteArray());
    QCOMPARE(c->Export(), Full()->Export());
}

void TrFileTest::failingWrites_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("missing folder") << "missing/out.tr" << QByteArray("No such file or directory");
    QTest::newRow("a folder") << "folder.tr" << QByteArray("Is a directory");
}

void TrFileTest::failingWrites()
{
    QFETCH(QString, where);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder.tr"));
    auto c = Full();
    String error;
    QVERIFY(!SaveTrFile(*c, dir.filePath(where).toStdString(), error));
    QCOMPARE(QByteArray::fromStdString(error), reason);
    // Nothing half-written is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"folder.tr"});
}

void TrFileTest::writeReplacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.tr");
    QVERIFY(WriteFile(path, "old content that is longer than nothing\n"));
    auto c = Full();
    String error;
    QVERIFY(SaveTrFile(*c, path.toStdString(), error));
    QVERIFY(ReadFile(path).startsWith("# "));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.tr"});
}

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
