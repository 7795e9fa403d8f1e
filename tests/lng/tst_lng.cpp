// The packages' catalogues as the program registers them, the process-wide lookup in a code page
// as Qt gets it, and Qt's own texts through our translator. The core's language codes, lookup and
// code pages are tested Qt-free in tests/core/.
#include "testcodes.h"

#include <upp/core/lng.h>
#include <upp/core/lngcatalogues.h>
#include <upp/ctrlcore/gui.h>
#include <upp/ctrlcore/lngtranslator.h>
#include <upp/ctrllib/ctrllib.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace Upp;
using namespace testcodes;

// A QtTest case: each private slot is a test, run in the order declared, and each _data slot fills
// the table of rows for the slot of the same name.
class LngTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void processWideLookupInACodePage();
    void packageCatalogues_data();
    void packageCatalogues();
    void packageOrder();
    void qtLineEditMenu_data();
    void qtLineEditMenu();
    void qtFallsBackToItsOwnTexts();
};

void LngTest::cleanup()
{
    // Language and default character set are process-wide, so resetting both after every test
    // keeps a code page set by one test from reaching the next.
    SetLanguage(LNG_ENGLISH);
    SetDefaultCharset(CHARSET_UTF8);
}

void LngTest::processWideLookupInACodePage()
{
    // The process-wide lookup, as the window sees it: French with code page 1252.
    SetLanguage(Code("frFR", CP1252));
    // t_ hands back bytes in the current code page, so the French answer is compared byte for
    // byte, with the accented letter as a single code-page byte rather than UTF-8.
    const char* message = t_("Try again with sensible values");
    QCOMPARE(QByteArray(message), QByteArray("R\xE9"
                                             "essayez avec des valeurs raisonnables"));
    // The same bytes must come out of ToQString as the accented characters, so the conversion has
    // to follow the code page set above.
    QCOMPARE(ToQString(message), QStringLiteral("Réessayez avec des valeurs raisonnables"));
    QCOMPARE(ToQString(t_("Zenth Calc")), QStringLiteral("Zenth Calc"));
}

void LngTest::packageCatalogues_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("answer");
    // The answer is read as UTF-8 because the expected texts below are written with accents in the
    // source.
    auto row = [](const char* name, int lang, const char* text, const char* answer) {
        QTest::newRow(name) << lang << QByteArray(text) << QString::fromUtf8(answer);
    };
    row("OK fr", frFR, "OK", "Ok");
    // fr-CA expects exactly the France answers, so a regional language must fall back to the texts
    // of its language.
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
    // GetLngString asks for a language given outright, without changing the current one; the next
    // two lines check that t_ agrees once that language is current.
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
    // Under Italian the rows expect Qt's English source texts, since nothing in the catalogues
    // answers for that language.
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
    // createStandardContextMenu leaves the menu to the caller, so the unique_ptr deletes it when
    // the test returns.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList shown;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            shown << a->text().section('\t', 0, 0);
    // The translator is removed and deleted before the comparison, because a failing QCOMPARE
    // returns at once and would otherwise leave it installed for the next row.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QCOMPARE(shown, texts);
}

void LngTest::qtFallsBackToItsOwnTexts()
{
    // A translator that is not installed, queried directly, so nothing else answers in its place.
    LngTranslator translator;
    SetLanguage(frFR);
    // A null QString tells Qt to fall back to its own text; an unknown, empty or null source text
    // must each give null rather than an empty translation.
    QVERIFY(translator.translate("QLineEdit", "Not in any catalogue", nullptr, -1).isNull());
    QVERIFY(translator.translate("QLineEdit", "", nullptr, -1).isNull());
    QVERIFY(translator.translate("QLineEdit", nullptr, nullptr, -1).isNull());
    // The & belongs to the key, so the mnemonic form is what gets looked up.
    QCOMPARE(translator.translate("QLineEdit", "&Copy", nullptr, -1), QStringLiteral("&Copier"));
    // In a code page, the answer still reaches Qt as the right characters.
    SetLanguage(Code("frFR", CP1252));
    QCOMPARE(translator.translate("QLineEdit", "Select All", nullptr, -1),
             QStringLiteral("Tout sélectionner"));
}

QTEST_MAIN(LngTest)
#include "tst_lng.moc"
