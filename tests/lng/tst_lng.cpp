// Language codes, the system language, the lookup over catalogues (fixtures in a registry of their
// own), code-page conversion, the packages' catalogues and Qt's texts through our translator.
#include <upp/core/charset.h>
#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/ctrlcore/gui.h>
#include <upp/ctrlcore/lngtranslator.h>
#include <upp/ctrllib/ctrllib.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <cstring>
#include <memory>

using namespace Upp;

namespace {

constexpr int deDE = LNGC_('d', 'e', 'D', 'E', CHARSET_UTF8);
constexpr int enGB = LNGC_('e', 'n', 'G', 'B', CHARSET_UTF8);
constexpr int frFR = LNGC_('f', 'r', 'F', 'R', CHARSET_UTF8);
constexpr int frCA = LNGC_('f', 'r', 'C', 'A', CHARSET_UTF8);
constexpr int frBE = LNG_('f', 'r', 'B', 'E');
constexpr int esES = LNG_('e', 's', 'E', 'S');
constexpr int esMX = LNG_('e', 's', 'M', 'X');
constexpr int itIT = LNG_('i', 't', 'I', 'T');
constexpr int enUS = LNG_('e', 'n', 'U', 'S');
constexpr int CP1252 = 17;

int Code(const char* written, int charset = 0)
{
    return LNGFromText(written) | (charset << 20);
}

// Two catalogues whose answers tell the lookup rules apart.
const LngRecord first_catalogue[] = {
    {1, 0, "Clear"},
    {std::uint32_t(frFR), 0, "Effacer"},
    {std::uint32_t(deDE), 0, ""},
    {1, 0, "Cancel"},
    {std::uint32_t(frCA), 0, "Annuler (CA)"},
    {1, 0, "Save"},
    {std::uint32_t(deDE), 0, "Speichern"},
    {1, 0, "Try again"},
    {std::uint32_t(frFR), 0, "Réessayez"},
    {0, 0, nullptr},
};
const LngRecord second_catalogue[] = {
    {1, 0, "Clear"},  {std::uint32_t(frFR), 0, "Clair"},   {std::uint32_t(deDE), 0, "Leeren"},
    {1, 0, "Cancel"}, {std::uint32_t(frFR), 0, "Annuler"}, {0, 0, nullptr},
};

std::unique_ptr<LngCatalogues> Fixture()
{
    auto c = std::make_unique<LngCatalogues>();
    c->Register(first_catalogue, "First");
    c->Register(second_catalogue, nullptr);
    return c;
}

} // namespace

class LngTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void codes_data();
    void codes();
    void textsThatAreNoCodes_data();
    void textsThatAreNoCodes();
    void localeNames_data();
    void localeNames();
    void windowsNames_data();
    void windowsNames();
    void systemLanguage();
    void settingTheLanguageSetsTheCharset();
    void lookupRules_data();
    void lookupRules();
    void registrationIsTakenOnce();
    void answersAreRememberedByContent();
    void answersOutliveChanges();
    void merging();
    void codePages_data();
    void codePages();
    void lookupConvertsIntoTheDefaultCharset();
    void packageCatalogues_data();
    void packageCatalogues();
    void packageOrder();
    void qtLineEditMenu_data();
    void qtLineEditMenu();
    void qtFallsBackToItsOwnTexts();
};

void LngTest::cleanup()
{
    SetLanguage(LNG_ENGLISH);
    SetDefaultCharset(CHARSET_UTF8);
}

void LngTest::codes_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("code");
    QTest::newRow("deDE") << QByteArray("deDE") << 0x0FF21485;
    QTest::newRow("enGB") << QByteArray("enGB") << 0x0FF2B8E2;
    QTest::newRow("frFR") << QByteArray("frFR") << 0x0FF348D2;
    QTest::newRow("enUS") << QByteArray("enUS") << 178867;
}

void LngTest::codes()
{
    QFETCH(QByteArray, written);
    QFETCH(int, code);
    const int charset = code == LNG_ENGLISH ? 0 : CHARSET_UTF8;
    QCOMPARE(Code(written.constData(), charset), code);
    QCOMPARE(LNGC_(written[0], written[1], written[2], written[3], charset), code);
    QCOMPARE(QByteArray::fromStdString(LNGAsText(code)), written);
    // The written form's letter case does not matter when reading.
    QCOMPARE(LNGFromText(written.toUpper().constData()), LNGFull(code));
    QCOMPARE(GetLNGCharset(code), CHARSET_UTF8);
}

void LngTest::textsThatAreNoCodes_data()
{
    QTest::addColumn<QByteArray>("text");
    for (const char* t : {"", "fr", "frF", "frFRx", "fr_F", "fr-F", "1234", "fr\xC3\xA9"})
        QTest::newRow(t) << QByteArray(t);
}

void LngTest::textsThatAreNoCodes()
{
    QFETCH(QByteArray, text);
    QCOMPARE(LNGFromText(text.constData()), 0);
    QCOMPARE(LNGFromText(nullptr), 0);
    QCOMPARE(LNGAsText(0), String());
}

void LngTest::localeNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("fr_FR.UTF-8") << QByteArray("fr_FR.UTF-8") << Code("frFR");
    QTest::newRow("fr_CA.UTF-8") << QByteArray("fr_CA.UTF-8") << Code("frCA");
    QTest::newRow("de_DE.UTF-8") << QByteArray("de_DE.UTF-8") << Code("deDE");
    QTest::newRow("de_DE.UTF-8@euro") << QByteArray("de_DE.UTF-8@euro") << Code("deDE");
    QTest::newRow("de_DE@euro") << QByteArray("de_DE@euro") << Code("deDE");
    QTest::newRow("en_GB") << QByteArray("en_GB") << Code("enGB");
    QTest::newRow("en_GB.UTF-8") << QByteArray("en_GB.UTF-8") << Code("enGB");
    QTest::newRow("es_ES.UTF-8") << QByteArray("es_ES.UTF-8") << Code("esES");
    QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << LNG_ENGLISH;
    // Code pages 1250..1258 are character sets 15..23; anything else leaves the bits 0.
    QTest::newRow("CP1252") << QByteArray("fr_FR.CP1252") << Code("frFR", 17);
    QTest::newRow("cp1252@euro") << QByteArray("fr_FR.cp1252@euro") << Code("frFR", 17);
    QTest::newRow("windows-1252") << QByteArray("fr_FR.windows-1252") << Code("frFR", 17);
    QTest::newRow("WINDOWS-1250") << QByteArray("pl_PL.WINDOWS-1250") << Code("plPL", 15);
    QTest::newRow("CP1258") << QByteArray("vi_VN.CP1258") << Code("viVN", 23);
    QTest::newRow("CP932") << QByteArray("ja_JP.CP932") << Code("jaJP");
    QTest::newRow("CP1249") << QByteArray("fr_FR.CP1249") << Code("frFR");
    QTest::newRow("CP1259") << QByteArray("fr_FR.CP1259") << Code("frFR");
    QTest::newRow("CP12520") << QByteArray("fr_FR.CP12520") << Code("frFR");
    QTest::newRow("ISO-8859-1") << QByteArray("fr_FR.ISO-8859-1") << Code("frFR");
    // Names that do not give four letters.
    for (const char* name : {"C", "POSIX", "", "x", "12_34", "C.UTF-8", "fr", "fr.UTF-8", "fr_F",
                             "fr_FRA", "ast_ES.UTF-8", "fr-FR", "f\xC3\xA9_FR", "fr_F1.CP1252"})
        QTest::newRow(name) << QByteArray(name) << LNG_ENGLISH;
}

void LngTest::localeNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, code);
    QCOMPARE(LanguageFromLocaleName(name.constData()), code);
    QCOMPARE(LanguageFromLocaleName(nullptr), LNG_ENGLISH);
}

void LngTest::windowsNames_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("country");
    QTest::addColumn<int>("codepage");
    QTest::addColumn<int>("code");
    QTest::newRow("fr CA 1252") << QByteArray("fr") << QByteArray("CA") << 1252 << Code("frCA", 17);
    QTest::newRow("de DE 1252") << QByteArray("de") << QByteArray("DE") << 1252 << Code("deDE", 17);
    QTest::newRow("cs CZ 1250") << QByteArray("cs") << QByteArray("CZ") << 1250 << Code("csCZ", 15);
    QTest::newRow("ja JP 932") << QByteArray("ja") << QByteArray("JP") << 932 << Code("jaJP");
    QTest::newRow("zh CN 0") << QByteArray("zh") << QByteArray("CN") << 0 << Code("zhCN");
    QTest::newRow("three letters") << QByteArray("haw") << QByteArray("US") << 1252 << LNG_ENGLISH;
    QTest::newRow("region 419") << QByteArray("es") << QByteArray("419") << 1252 << LNG_ENGLISH;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << 1252 << LNG_ENGLISH;
}

void LngTest::windowsNames()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, country);
    QFETCH(int, codepage);
    QFETCH(int, code);
    QCOMPARE(LanguageFromNames(language.constData(), country.constData(), codepage), code);
}

void LngTest::systemLanguage()
{
    // Each run of this test names the code its environment must give ("frCA", "frFR/17").
    const QByteArray expected = qgetenv("ZENTH_EXPECT_LNG");
    if (expected.isEmpty())
        QSKIP("run without ZENTH_EXPECT_LNG");
    const QList<QByteArray> parts = expected.split('/');
    const int code = Code(parts[0].constData(), parts.size() > 1 ? parts[1].toInt() : 0);
    QCOMPARE(GetSystemLNG(), code);
    QCOMPARE(GetSystemLNG(), code); // taken once, the same every time
}

void LngTest::settingTheLanguageSetsTheCharset()
{
    QCOMPARE(GetCurrentLanguage(), LNG_ENGLISH);
    QCOMPARE(GetDefaultCharset(), CHARSET_UTF8);
    SetLanguage(Code("frFR", CP1252));
    QCOMPARE(GetCurrentLanguage(), Code("frFR", CP1252));
    QCOMPARE(GetDefaultCharset(), CP1252);
    SetLanguage(Code("deDE"));
    QCOMPARE(GetDefaultCharset(), CHARSET_UTF8);
    SetLanguage(0); // no language: nothing changes
    QCOMPARE(GetCurrentLanguage(), Code("deDE"));
    SetDefaultCharset(CP1252);
    QCOMPARE(GetDefaultCharset(), CP1252);
}

void LngTest::lookupRules_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("answer");
    auto row = [](const char* name, int lang, const char* text, const char* answer) {
        QTest::newRow(name) << lang << QByteArray(text) << QByteArray(answer);
    };
    row("registration order", frFR, "Clear", "Effacer");
    row("empty translation skipped", deDE, "Clear", "Leeren");
    row("full match in a later catalogue first", frFR, "Cancel", "Annuler");
    row("language only, first catalogue", frBE, "Cancel", "Annuler (CA)");
    row("language only for another country", frCA, "Clear", "Effacer");
    row("character-set bits take no part", LNGFull(deDE) | (CP1252 << 20), "Save", "Speichern");
    row("English pair", enUS, "Clear", "Clear");
    row("English pair for British English", enGB, "Save", "Save");
    row("no translation", esES, "Save", "Save");
    row("empty only translation", deDE, "Cancel", "Cancel");
    row("unknown key", frFR, "Unknown", "Unknown");
    row("letter case counts", frFR, "clear", "clear");
    row("whole text", frFR, "Clear ", "Clear ");
    row("prefix is not the key", frFR, "Clea", "Clea");
    row("empty text", frFR, "", "");
}

void LngTest::lookupRules()
{
    QFETCH(int, lang);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, answer);
    auto catalogues = Fixture();
    const char* got = catalogues->Get(lang, text.constData(), CHARSET_UTF8);
    QVERIFY(got);
    QCOMPARE(QByteArray(got), answer);
    // Without the fallback: a translation or nothing.
    const char* found = catalogues->Find(lang, text.constData());
    if (answer != text || LNGLanguage(lang) == LNGLanguage(enUS))
        QCOMPARE(QByteArray(found), answer);
    else
        QVERIFY(!found);
}

void LngTest::registrationIsTakenOnce()
{
    auto catalogues = Fixture();
    catalogues->Register(first_catalogue, "First");
    catalogues->Register(nullptr, "Nothing");
    const std::vector<LngGroup> groups = catalogues->Export();
    QCOMPARE(groups.size(), std::size_t(2));
    QCOMPARE(groups[0].module, String("First"));
    QCOMPARE(groups[0].entries.size(), std::size_t(4));
    QCOMPARE(groups[1].module, String());
    // Registration keeps the catalogue's own texts, not copies.
    QCOMPARE(catalogues->Get(frFR, "Clear", CHARSET_UTF8), first_catalogue[1].text);
}

void LngTest::answersAreRememberedByContent()
{
    auto catalogues = Fixture();
    const char* once = catalogues->Get(frFR, "Clear", CHARSET_UTF8);
    QCOMPARE(catalogues->Get(frFR, "Clear", CHARSET_UTF8), once);

    // The same buffer holding another text next time must not get the earlier answer.
    char buffer[32];
    std::strcpy(buffer, "Clear");
    QCOMPARE(QByteArray(catalogues->Get(frFR, buffer, CHARSET_UTF8)), QByteArray("Effacer"));
    std::strcpy(buffer, "Cancel");
    QCOMPARE(QByteArray(catalogues->Get(frFR, buffer, CHARSET_UTF8)), QByteArray("Annuler"));
    // Another buffer with the same text gets the same answer.
    char other[32];
    std::strcpy(other, "Cancel");
    QCOMPARE(catalogues->Get(frFR, other, CHARSET_UTF8),
             catalogues->Get(frFR, buffer, CHARSET_UTF8));

    // A text without translation comes back in storage that outlives the caller's buffer.
    std::strcpy(buffer, "Unknown");
    const char* unknown = catalogues->Get(frFR, buffer, CHARSET_UTF8);
    QVERIFY(unknown != buffer);
    std::strcpy(buffer, "Overwritten");
    QCOMPARE(QByteArray(unknown), QByteArray("Unknown"));
    QCOMPARE(catalogues->Get(frFR, "Unknown", CHARSET_UTF8), unknown);

    // The language is part of what is remembered.
    QCOMPARE(QByteArray(catalogues->Get(deDE, "Clear", CHARSET_UTF8)), QByteArray("Leeren"));
}

void LngTest::answersOutliveChanges()
{
    auto catalogues = Fixture();
    const char* unknown = catalogues->Get(frFR, "Later", CHARSET_UTF8);
    const char* converted = catalogues->Get(frFR, "Try again", CP1252);
    static const LngRecord later[] = {
        {1, 0, "Later"}, {std::uint32_t(frFR), 0, "Plus tard"}, {0, 0, nullptr}};
    catalogues->Register(later, "Later");
    QVERIFY(catalogues->Merge(nullptr, "Try again", frFR, "Essayez encore"));
    // New answers for the new state; earlier answers still readable.
    QCOMPARE(QByteArray(catalogues->Get(frFR, "Later", CHARSET_UTF8)), QByteArray("Plus tard"));
    QCOMPARE(QByteArray(catalogues->Get(frFR, "Try again", CP1252)), QByteArray("Essayez encore"));
    QCOMPARE(QByteArray(unknown), QByteArray("Later"));
    QCOMPARE(QByteArray(converted), QByteArray("R\xE9"
                                               "essayez"));
}

void LngTest::merging()
{
    auto catalogues = Fixture();
    const String second = "";
    // Into the first catalogue holding the key: replaces its French, adds Spanish.
    QVERIFY(catalogues->Merge(nullptr, "Clear", frFR, "Vider"));
    QVERIFY(catalogues->Merge(nullptr, "Clear", LNG_('e', 's', 'E', 'S'), "Borrar"));
    // A module name picks that module's catalogue first.
    QVERIFY(catalogues->Merge(&second, "Cancel", deDE, "Abbrechen"));
    QVERIFY(!catalogues->Merge(nullptr, "Nobody holds this", frFR, "Personne"));
    QVERIFY(!catalogues->Merge(nullptr, "Clear", deDE, ""));
    QCOMPARE(QByteArray(catalogues->Get(frFR, "Clear", CHARSET_UTF8)), QByteArray("Vider"));
    QCOMPARE(QByteArray(catalogues->Get(esMX, "Clear", CHARSET_UTF8)), QByteArray("Borrar"));
    QCOMPARE(QByteArray(catalogues->Get(deDE, "Clear", CHARSET_UTF8)), QByteArray("Leeren"));
    QCOMPARE(QByteArray(catalogues->Get(deDE, "Cancel", CHARSET_UTF8)), QByteArray("Abbrechen"));
    const std::vector<LngGroup> groups = catalogues->Export();
    QCOMPARE(groups[0].entries[0].translations,
             (std::vector<LngTranslation>{{LNGFull(frFR), "Vider"},
                                          {LNG_('e', 's', 'E', 'S'), "Borrar"}}));
    QCOMPARE(
        groups[1].entries[1].translations,
        (std::vector<LngTranslation>{{LNGFull(frFR), "Annuler"}, {LNGFull(deDE), "Abbrechen"}}));
    QVERIFY(!catalogues->Find(frFR, "Nobody holds this"));
}

void LngTest::codePages_data()
{
    QTest::addColumn<int>("charset");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CP1252 é") << 17 << QByteArray("Réessayez")
                              << QByteArray("R\xE9"
                                            "essayez");
    QTest::newRow("CP1252 euro") << 17 << QByteArray("5 €") << QByteArray("5 \x80");
    QTest::newRow("CP1250") << 15 << QByteArray("Łódź")
                            << QByteArray("\xA3\xF3"
                                          "d\x9F");
    QTest::newRow("CP1251") << 16 << QByteArray("Да") << QByteArray("\xC4\xE0");
    QTest::newRow("CP1253") << 18 << QByteArray("Ναι") << QByteArray("\xCD\xE1\xE9");
    QTest::newRow("CP1257") << 22 << QByteArray("Ąž") << QByteArray("\xC0\xFE");
    QTest::newRow("ASCII") << 17 << QByteArray("OK") << QByteArray("OK");
    QTest::newRow("UTF-8 stays") << 255 << QByteArray("Réessayez") << QByteArray("Réessayez");
    QTest::newRow("unknown set stays") << 99 << QByteArray("Réessayez") << QByteArray("Réessayez");
}

void LngTest::codePages()
{
    QFETCH(int, charset);
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(FromUtf8(utf8.toStdString(), charset)), bytes);
    QCOMPARE(QByteArray::fromStdString(ToUtf8(bytes.toStdString(), charset)), utf8);
}

void LngTest::lookupConvertsIntoTheDefaultCharset()
{
    // What a code page cannot hold, and what is not UTF-8 at all, becomes '?'; bytes the code
    // page leaves undefined come back as U+FFFD.
    QCOMPARE(FromUtf8("日本 é", 17), String("?? \xE9"));
    QCOMPARE(FromUtf8("a\xFF"
                      "b\xC3",
                      17),
             String("a?b?"));
    QCOMPARE(ToUtf8("a\x81"
                    "b",
                    17),
             String("a\xEF\xBF\xBD"
                    "b"));

    auto catalogues = Fixture();
    const char* got = catalogues->Get(frFR, "Try again", CP1252);
    QCOMPARE(QByteArray(got), QByteArray("R\xE9"
                                         "essayez"));
    QCOMPARE(ToUtf8(got, CP1252), String("Réessayez"));
    QCOMPARE(QByteArray(catalogues->Get(frFR, "Try again", CHARSET_UTF8)), QByteArray("Réessayez"));

    // The process-wide lookup, as the window sees it: French with code page 1252.
    SetLanguage(Code("frFR", CP1252));
    const char* message = t_("Try again with sensible values");
    QCOMPARE(QByteArray(message), QByteArray("R\xE9"
                                             "essayez avec des valeurs raisonnables"));
    QCOMPARE(ToQString(message), QStringLiteral("Réessayez avec des valeurs raisonnables"));
    QCOMPARE(ToQString(t_("Zenth Calc")), QStringLiteral("Zenth Calc"));
}

void LngTest::packageCatalogues_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("answer");
    auto row = [](const char* name, int lang, const char* text, const char* answer) {
        QTest::newRow(name) << lang << QByteArray(text) << QString::fromUtf8(answer);
    };
    row("OK fr", frFR, "OK", "Ok");
    row("OK fr-CA", frCA, "OK", "Ok");
    row("OK es", esES, "OK", "Aceptar");
    row("OK de", deDE, "OK", "OK");
    row("OK it", itIT, "OK", "OK");
    row("OK en-GB", enGB, "OK", "OK");
    row("number fr", frFR, "Enter a whole number.", "Entrez un nombre entier.");
    row("number de", deDE, "Enter a whole number.", "Geben Sie eine ganze Zahl ein.");
    row("range es-MX", esMX, "Enter a number from %d to %d.", "Introduzca un número de %d a %d.");
    row("required fr", frFR, "A value is required.", "Une valeur est requise.");
    row("undo de", deDE, "&Undo", "&Rückgängig");
    row("Clear fr", frFR, "Clear", "Clair");
    row("Clear fr-CA", frCA, "Clear", "Clair");
    row("Clear de", deDE, "Clear", "Clear");
    row("Clear es", esES, "Clear", "Clear");
    row("message en-GB", enGB, "Try again with sensible values", "Try again with sensible values");
    row("title fr", frFR, "Zenth Calc", "Zenth Calc");
}

void LngTest::packageCatalogues()
{
    QFETCH(int, lang);
    QFETCH(QByteArray, text);
    QFETCH(QString, answer);
    QCOMPARE(QString::fromUtf8(GetLngString(lang, text.constData())), answer);
    SetLanguage(lang);
    QCOMPARE(QString::fromUtf8(t_(text.constData())), answer);
}

void LngTest::packageOrder()
{
    // Whatever order the initialisers are called in, the packages come first, then the app.
    CtrlLib_init();
    Core_init();
    CtrlCore_init();
    QStringList modules;
    for (const LngGroup& g : TheLngCatalogues().Export())
        modules << QString::fromStdString(g.module);
    QCOMPARE(modules, QStringList({"Core", "CtrlCore", "CtrlLib", ""}));
}

void LngTest::qtLineEditMenu_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("fr") << frFR
                        << QStringList{"&Annuler", "&Rétablir", "Co&uper",          "&Copier",
                                       "Co&ller",  "Supprimer", "Tout sélectionner"};
    QTest::newRow("fr-CA") << frCA
                           << QStringList{"&Annuler", "&Rétablir", "Co&uper",          "&Copier",
                                          "Co&ller",  "Supprimer", "Tout sélectionner"};
    QTest::newRow("de") << deDE
                        << QStringList{"&Rückgängig",    "Wieder&herstellen", "&Ausschneiden",
                                       "&Kopieren",      "Einf&ügen",         "Löschen",
                                       "Alles auswählen"};
    QTest::newRow("es") << esES
                        << QStringList{"&Deshacer", "&Rehacer", "Cor&tar",         "&Copiar",
                                       "&Pegar",    "Eliminar", "Seleccionar todo"};
    QTest::newRow("en") << LNG_ENGLISH << QStringList{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                                      "&Paste", "Delete", "Select All"};
    QTest::newRow("it (Qt's own)")
        << itIT << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
}

void LngTest::qtLineEditMenu()
{
    QFETCH(int, lang);
    QFETCH(QStringList, texts);
    LngTranslator* translator = InstallLngTranslator();
    QVERIFY(translator);
    SetLanguage(lang);
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList shown;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            shown << a->text().section('\t', 0, 0);
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QCOMPARE(shown, texts);
}

void LngTest::qtFallsBackToItsOwnTexts()
{
    LngTranslator translator;
    SetLanguage(frFR);
    QVERIFY(translator.translate("QLineEdit", "Not in any catalogue", nullptr, -1).isNull());
    QVERIFY(translator.translate("QLineEdit", "", nullptr, -1).isNull());
    QVERIFY(translator.translate("QLineEdit", nullptr, nullptr, -1).isNull());
    QCOMPARE(translator.translate("QLineEdit", "&Copy", nullptr, -1), QStringLiteral("&Copier"));
    // In a code page, the answer still reaches Qt as the right characters.
    SetLanguage(Code("frFR", CP1252));
    QCOMPARE(translator.translate("QLineEdit", "Select All", nullptr, -1),
             QStringLiteral("Tout sélectionner"));
}

QTEST_MAIN(LngTest)
#include "tst_lng.moc"
