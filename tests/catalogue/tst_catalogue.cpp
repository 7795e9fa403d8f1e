// The application's translation catalogue, read straight from the array: its record layout, the
// language columns, the keys and the French texts.
#include <calculator/catalogue.h>

#include <QByteArray>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// Each entry takes four records (its key, then the German, British and French columns) and one end
// record follows them all, so 395 entries make 395 * 4 + 1 = 1581 records.
constexpr int kEntries = 395;
constexpr int kRecords = kEntries * 4 + 1;
// Bounds the walk for the end record, so a catalogue that lost it fails instead of running on.
constexpr int kWalkLimit = 4 * kRecords;

// LNGC_ packs the four letters and the charset into one code; the static_assert pins the packed
// values, so a change in that packing stops the build here rather than failing every layout check
// at run time.
constexpr std::uint32_t deDE = Upp::LNGC_('d', 'e', 'D', 'E', Upp::CHARSET_UTF8);
constexpr std::uint32_t enGB = Upp::LNGC_('e', 'n', 'G', 'B', Upp::CHARSET_UTF8);
constexpr std::uint32_t frFR = Upp::LNGC_('f', 'r', 'F', 'R', Upp::CHARSET_UTF8);
static_assert(deDE == 0x0FF21485 && enGB == 0x0FF2B8E2 && frFR == 0x0FF348D2);

// Counts records up to the first whose code is 0 and adds one for that end record. If no zero code
// turns up within kWalkLimit (6324) records it returns 6325, which can never equal kRecords, so
// initTestCase fails.
int RecordCount()
{
    // Starts at record 0, so an end record found at index 1580 gives n = 1580 and a count of 1581.
    int n = 0;
    while (n < kWalkLimit && ZenthCatalogue[n].code != 0)
        ++n;
    return n + 1;
}

// An entry's key is the first record of its block of four, at 4 * entry; entry 3's key is record
// 12. The text is read up to its first NUL byte.
QByteArray Key(int entry)
{
    return QByteArray(ZenthCatalogue[4 * entry].text);
}
// The French text is the last record of the block, at 4 * entry + 3; entry 3's French is record
// 15.
QByteArray French(int entry)
{
    return QByteArray(ZenthCatalogue[4 * entry + 3].text);
}

} // namespace

// QtTest runs initTestCase before the other slots, so the count check guards every slot that
// indexes by entry.
class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void recordLayout();
    void keysAreDistinctAndPlain();
    void textsHoldNoSeparatorsOrControls();
    void onlyFrenchIsTranslated();
    void frenchTexts_data();
    void frenchTexts();
    void spelledOutKeys_data();
    void spelledOutKeys();
    void trailingSpaces();
    void nearDuplicatesStaySeparate_data();
    void nearDuplicatesStaySeparate();
    void sampledKeys_data();
    void sampledKeys();
};

// If initTestCase fails, QtTest runs none of the other slots.
void CatalogueTest::initTestCase()
{
    // Every other test indexes entries; a short array would make them read past its end.
    QCOMPARE(RecordCount(), kRecords);
}

// The end record must be all zero: code, reserved and a null text pointer.
void CatalogueTest::recordLayout()
{
    const Upp::LngRecord& end = ZenthCatalogue[kRecords - 1];
    QCOMPARE(end.code, 0u);
    QCOMPARE(end.reserved, 0u);
    QVERIFY(end.text == nullptr);

    // Record codes cycle in blocks of four, with 1 marking a key record; i % 4 picks the expected
    // code, so record 7 (7 % 4 = 3) must carry frFR.
    const std::uint32_t columns[] = {1, deDE, enGB, frFR};
    for (int i = 0; i < kRecords - 1; ++i) {
        const Upp::LngRecord& r = ZenthCatalogue[i];
        QVERIFY2(r.code == columns[i % 4], qPrintable(QString("record %1").arg(i)));
        QVERIFY2(r.reserved == 0, qPrintable(QString("record %1").arg(i)));
        // A null text is allowed only in the end record, which this loop stops short of.
        QVERIFY2(r.text != nullptr, qPrintable(QString("record %1").arg(i)));
    }
}

// Keys must be non-empty and pure ASCII. Inserting every key into a set and finding kEntries
// members proves no two keys are byte-for-byte equal. Case counts, so "Url" and "URL" stay
// distinct.
void CatalogueTest::keysAreDistinctAndPlain()
{
    QSet<QByteArray> keys;
    for (int e = 0; e < kEntries; ++e) {
        const QByteArray key = Key(e);
        QVERIFY2(!key.isEmpty(), qPrintable(QString("entry %1").arg(e)));
        for (char c : key)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, qPrintable(QString("entry %1").arg(e)));
        keys.insert(key);
    }
    QCOMPARE(keys.size(), kEntries);
}

void CatalogueTest::textsHoldNoSeparatorsOrControls()
{
    // 7 and 11 split a key into parts on lookup; the only control character allowed is a line feed.
    for (int i = 0; i < kRecords - 1; ++i) {
        // QByteArray stops at the first NUL, so only the bytes a lookup would see are checked.
        const QByteArray text(ZenthCatalogue[i].text);
        for (char ch : text) {
            const unsigned char c = static_cast<unsigned char>(ch);
            // Flags every control byte except line feed, DEL (0x7F) and the backslash. Bytes of
            // 0x80 and up pass this test and are left to the UTF-8 check below.
            const bool bad = (c < 0x20 && c != '\n') || c == 0x7F || c == '\\';
            QVERIFY2(!bad, qPrintable(QString("record %1 holds character %2").arg(i).arg(c)));
        }
        // A fresh decoder for each record, so an error in one record can't carry over into the
        // next.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(text);
        QVERIFY2(!utf8.hasError(), qPrintable(QString("record %1 is not UTF-8").arg(i)));
        // Only hasError matters; the decoded string is discarded.
        Q_UNUSED(decoded);
    }
}

// The German and British columns must be empty for every entry, while non-empty French texts are
// counted.
void CatalogueTest::onlyFrenchIsTranslated()
{
    int french = 0;
    for (int e = 0; e < kEntries; ++e) {
        QVERIFY2(QByteArray(ZenthCatalogue[4 * e + 1].text).isEmpty(),
                 qPrintable(QString("German %1").arg(e)));
        QVERIFY2(QByteArray(ZenthCatalogue[4 * e + 2].text).isEmpty(),
                 qPrintable(QString("British %1").arg(e)));
        if (!French(e).isEmpty())
            ++french;
    }
    // Together with frenchTexts this pins the translated entries exactly.
    QCOMPARE(french, 22);
}

// Rows are named by entry index: entries 0 to 15 in a run, then 26, 149, 232, 246, 283 and 345,
// which makes 22. The French texts are compared byte for byte, keeping quirks such as the double
// space in entry 2 and the space after '&' in entries 10, 13 and 15.
void CatalogueTest::frenchTexts_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("french");

    // clang-format off
    QTest::addRow("0") << 0 << QByteArray("Simple Zenth Calculator") << QByteArray("Calculatrice d'âge simple");
    QTest::addRow("1") << 1 << QByteArray("Enter values into any two boxes and leave the third empty.") << QByteArray("Entrez des valeurs dans deux cases et laissez la troisième vide.");
    QTest::addRow("2") << 2 << QByteArray("Then click 'Calculate'.") << QByteArray("Cliquez ensuite sur  'Calculer'");
    QTest::addRow("3") << 3 << QByteArray("Try again with sensible values") << QByteArray("Réessayez avec des valeurs raisonnables");
    QTest::addRow("4") << 4 << QByteArray("Year Born") << QByteArray("Année de naissance");
    QTest::addRow("5") << 5 << QByteArray("Zenth Died") << QByteArray("L'âge est mort");
    QTest::addRow("6") << 6 << QByteArray("Year Died") << QByteArray("L'année est morte");
    QTest::addRow("7") << 7 << QByteArray("Clear") << QByteArray("Clair");
    QTest::addRow("8") << 8 << QByteArray("Calculate") << QByteArray("Calculer");
    QTest::addRow("9") << 9 << QByteArray("Brief list") << QByteArray("Brève liste");
    QTest::addRow("10") << 10 << QByteArray("&New packZenth") << QByteArray("& Nouveau packZenth");
    QTest::addRow("11") << 11 << QByteArray("OK") << QByteArray("Ok");
    QTest::addRow("12") << 12 << QByteArray("Cancel") << QByteArray("Annuler");
    QTest::addRow("13") << 13 << QByteArray("&PackZenth nests:") << QByteArray("& PackZenth nids:");
    QTest::addRow("14") << 14 << QByteArray("&Output directory:") << QByteArray("&Répertoire de sortie:");
    QTest::addRow("15") << 15 << QByteArray("&Assembly name:") << QByteArray("& Nom de l'assemblZenth:");
    QTest::addRow("26") << 26 << QByteArray("Close") << QByteArray("Fermer");
    QTest::addRow("149") << 149 << QByteArray("Small") << QByteArray("Petit");
    QTest::addRow("232") << 232 << QByteArray("Test") << QByteArray("Tester");
    QTest::addRow("246") << 246 << QByteArray("Portrait\nLandscape") << QByteArray("Portrait\nPaysZenth");
    QTest::addRow("283") << 283 << QByteArray("Name") << QByteArray("Nom");
    QTest::addRow("345") << 345 << QByteArray("Group") << QByteArray("Groupe");
    // clang-format on
}

void CatalogueTest::frenchTexts()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, french);
    QCOMPARE(Key(entry), key);
    QCOMPARE(French(entry), french);
}

// The expected keys are built from parts and their lengths given as numbers, so a run of
// whitespace can't shrink unnoticed. For entry 100 the parts add up as 5 + 9 + 8 + 15 + 14 = 51.
void CatalogueTest::spelledOutKeys_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");

    QTest::addRow("100, nine spaces")
        << 100
        << QByteArray("Debug" + QByteArray(9, ' ') + "\nOptimal\nOptimize speed\nOptimize size")
        << 51;
    // Brackets, quote, slash and asterisk, each with a space after it.
    QByteArray enclose;
    // Six characters, each followed by a space, give 12 bytes; adding the 17 of "enclose
    // selection" makes 29.
    for (char c : {'[', '{', '(', '"', '/', '*'})
        enclose.append(c).append(' ');
    QTest::addRow("184, enclose selection") << 184 << enclose + "enclose selection" << 29;
    // 1 + 5 + 1 + 8 + 1 + 10 + 1 = 27 bytes, counting both angle brackets.
    QTest::addRow("328, angle brackets") << 328 << QByteArray("<can't evaluate expression>") << 27;
}

void CatalogueTest::spelledOutKeys()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    // Comparing the size as well as the bytes reports a length change directly.
    QCOMPARE(Key(entry), key);
    QCOMPARE(Key(entry).size(), length);
}

// No key may start with a space, and exactly the seven listed entries may end with one. The
// trailing spaces belong to the keys, so trimming them would break lookups of those texts.
void CatalogueTest::trailingSpaces()
{
    QList<int> endInSpace;
    for (int e = 0; e < kEntries; ++e) {
        QVERIFY2(!Key(e).startsWith(' '), qPrintable(QString("entry %1").arg(e)));
        if (Key(e).endsWith(' '))
            endInSpace.append(e);
    }
    QCOMPARE(endInSpace, (QList<int>{361, 362, 373, 389, 391, 392, 394}));
    // Entry 394 is the last entry, since kEntries is 395.
    QCOMPARE(Key(361), QByteArray("$(SRC) = "));
    QCOMPARE(Key(394), QByteArray("A = A * "));
    QVERIFY(Key(373).endsWith("synchronize manualy "));
    // Checks once more that the double space inside the French text of entry 2 is kept.
    QCOMPARE(French(2), QByteArray("Cliquez ensuite sur  'Calculer'"));
}

// Each pair differs only in letter case or in where the '&' mnemonic marker sits. Both keys must
// stay at their own indices rather than being merged into one entry.
void CatalogueTest::nearDuplicatesStaySeparate_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("firstKey");
    QTest::addColumn<int>("second");
    QTest::addColumn<QByteArray>("secondKey");

    // The two entries sit next to each other, 266 and 267, and differ only in case.
    QTest::addRow("case") << 266 << QByteArray("Url") << 267 << QByteArray("URL");
    QTest::addRow("find") << 33 << QByteArray("&Find:") << 351 << QByteArray("Find:");
    QTest::addRow("replace") << 36 << QByteArray("&Replace:") << 352 << QByteArray("Replace:");
    QTest::addRow("encoding") << 48 << QByteArray("Encoding") << 60 << QByteArray("&Encoding");
    QTest::addRow("tab size") << 62 << QByteArray("T&ab size") << 161 << QByteArray("Tab size");
    QTest::addRow("blitz") << 72 << QByteArray("Use BLIT&Z") << 79 << QByteArray("&Use BLITZ");
    // Only the position of '&' tells 275 from 277.
    QTest::addRow("spacing") << 275 << QByteArray("&spacing") << 277 << QByteArray("s&pacing");
}

void CatalogueTest::nearDuplicatesStaySeparate()
{
    QFETCH(int, first);
    QFETCH(QByteArray, firstKey);
    QFETCH(int, second);
    QFETCH(QByteArray, secondKey);
    QCOMPARE(Key(first), firstKey);
    QCOMPARE(Key(second), secondKey);
}

// Each key is compared in full against its fixed index, so an insertion or removal anywhere shifts
// the keys that follow and fails these rows.
void CatalogueTest::sampledKeys_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("key");

    // The first and the last key of every block of ten.
    // clang-format off
    QTest::addRow("9") << 9 << QByteArray("Brief list");
    QTest::addRow("19") << 19 << QByteArray("Console\nGUI");
    QTest::addRow("20") << 20 << QByteArray("Thread model");
    QTest::addRow("29") << 29 << QByteArray("STDOUT file:");
    QTest::addRow("30") << 30 << QByteArray("Standard output:");
    QTest::addRow("39") << 39 << QByteArray("&Whole word");
    QTest::addRow("40") << 40 << QByteArray("Wild&cards");
    QTest::addRow("49") << 49 << QByteArray("No BLITZ");
    QTest::addRow("50") << 50 << QByteArray("Optimize the file for speed");
    QTest::addRow("59") << 59 << QByteArray("Create");
    QTest::addRow("60") << 60 << QByteArray("&Encoding");
    QTest::addRow("69") << 69 << QByteArray("&Compiler name:");
    QTest::addRow("70") << 70 << QByteArray("Debug mode defaults");
    QTest::addRow("79") << 79 << QByteArray("&Use BLITZ");
    QTest::addRow("80") << 80 << QByteArray("Optimize for speed:");
    QTest::addRow("89") << 89 << QByteArray("Default");
    QTest::addRow("90") << 90 << QByteArray("Debug i&nfo level");
    QTest::addRow("99") << 99 << QByteArray("&Build method:");
    // This is the same key that spelledOutKeys builds from parts, here written as one literal.
    QTest::addRow("100") << 100 << QByteArray("Debug         \nOptimal\nOptimize speed\nOptimize size");
    QTest::addRow("109") << 109 << QByteArray("Create desktop icon");
    QTest::addRow("110") << 110 << QByteArray("Exit");
    QTest::addRow("119") << 119 << QByteArray("Win32 SDK for Visual C++ 10.0 directory");
    QTest::addRow("120") << 120 << QByteArray("Create Visual C++ 9.0 build method");
    QTest::addRow("129") << 129 << QByteArray("Visual C++ 7.1 directory");
    QTest::addRow("130") << 130 << QByteArray("Win32 SDK for Visual C++ 7.1 directory");
    QTest::addRow("139") << 139 << QByteArray("Directory");
    QTest::addRow("140") << 140 << QByteArray("Create user copy of uppsrc packZenth (Ultimate++)");
    QTest::addRow("149") << 149 << QByteArray("Small");
    QTest::addRow("150") << 150 << QByteArray("Special");
    QTest::addRow("159") << 159 << QByteArray("#if/#endif tracing");
    QTest::addRow("160") << 160 << QByteArray("Restore default colors");
    QTest::addRow("169") << 169 << QByteArray("Show line numbers");
    QTest::addRow("170") << 170 << QByteArray("Bookmarks restore position");
    QTest::addRow("179") << 179 << QByteArray("Stacking");
    QTest::addRow("180") << 180 << QByteArray("Persistent tabs");
    QTest::addRow("189") << 189 << QByteArray("No #include in new sources\n#include first\n#include previous");
    QTest::addRow("190") << 190 << QByteArray("Mute sounds");
    QTest::addRow("199") << 199 << QByteArray("xterm");
    QTest::addRow("200") << 200 << QByteArray("Gnome");
    QTest::addRow("209") << 209 << QByteArray("Namespaces");
    QTest::addRow("210") << 210 << QByteArray("Blocks");
    QTest::addRow("219") << 219 << QByteArray("Breaks");
    QTest::addRow("220") << 220 << QByteArray("Closing header brackets");
    QTest::addRow("229") << 229 << QByteArray("Pad operators with spaces");
    QTest::addRow("230") << 230 << QByteArray("Fill empty lines");
    QTest::addRow("239") << 239 << QByteArray("Other:");
    QTest::addRow("240") << 240 << QByteArray(".tpp");
    QTest::addRow("249") << 249 << QByteArray("Remove");
    QTest::addRow("250") << 250 << QByteArray("Use '@' character to place the caret.");
    QTest::addRow("259") << 259 << QByteArray("Repository");
    QTest::addRow("260") << 260 << QByteArray("Working folder");
    QTest::addRow("269") << 269 << QByteArray("Underline");
    QTest::addRow("270") << 270 << QByteArray("Strikeout");
    QTest::addRow("279") << 279 << QByteArray("x");
    QTest::addRow("280") << 280 << QByteArray("Paint grid");
    QTest::addRow("289") << 289 << QByteArray("Copy to clipboard");
    QTest::addRow("290") << 290 << QByteArray("EAX");
    QTest::addRow("299") << 299 << QByteArray("Evaluate");
    QTest::addRow("300") << 300 << QByteArray("RAX");
    QTest::addRow("309") << 309 << QByteArray("R8");
    QTest::addRow("310") << 310 << QByteArray("R9");
    QTest::addRow("319") << 319 << QByteArray("Failed to start application");
    QTest::addRow("320") << 320 << QByteArray("Locals");
    QTest::addRow("329") << 329 << QByteArray("Error invoking gdb !");
    QTest::addRow("330") << 330 << QByteArray("Access");
    QTest::addRow("339") << 339 << QByteArray("Documentation");
    QTest::addRow("340") << 340 << QByteArray("Documented");
    QTest::addRow("349") << 349 << QByteArray("Insert all types");
    QTest::addRow("350") << 350 << QByteArray("Nest");
    QTest::addRow("359") << 359 << QByteArray("Finish");
    QTest::addRow("360") << 360 << QByteArray("Sources Folder:");
    QTest::addRow("369") << 369 << QByteArray("Check when TheIDE starts");
    QTest::addRow("370") << 370 << QByteArray("SVN repository server:");
    QTest::addRow("379") << 379 << QByteArray("Update");
    QTest::addRow("380") << 380 << QByteArray("Starts the update process");
    // Entry 389 is one of the keys that end in a space, as trailingSpaces requires.
    QTest::addRow("389") << 389 << QByteArray("R = R * ");
    QTest::addRow("390") << 390 << QByteArray("+");
    // The last block holds only entries 390 to 394, so it ends at 394 instead of 399.
    QTest::addRow("394") << 394 << QByteArray("A = A * ");
    // clang-format on
}

void CatalogueTest::sampledKeys()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, key);
    QCOMPARE(Key(entry), key);
}

// No application object is created, since every slot only reads the static array.
QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
