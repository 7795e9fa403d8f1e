// The integer converter behind the fields: reading texts, its messages in the current language,
// writing numbers and the per-character filter.
#include <upp/core/convertint.h>
#include <upp/core/lng.h>

#include <QTest>

using namespace Upp;

namespace {

constexpr int kNull = INT_NULL;
constexpr int kError = 0; // a row with a message reads as an error; its value is not looked at

} // namespace

class ConvertIntTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void reading_data();
    void reading();
    void writing();
    void filter();
};

void ConvertIntTest::cleanup()
{
    SetLanguage(LNG_ENGLISH);
}

void ConvertIntTest::reading_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    const int lo = ConvertInt::DefaultMin, hi = ConvertInt::DefaultMax;
    const QString whole = "Enter a whole number.";
    const QString range = "Enter a number from -2147483647 to 2147483647.";
    auto row = [&](const char* name, const char* lang, int min, int max, bool notNull,
                   const char* text, int value, const QString& message) {
        QTest::newRow(name) << QByteArray(lang) << min << max << notNull << QByteArray(text)
                            << value << message;
    };
    row("empty", "enUS", lo, hi, false, "", kNull, "");
    row("empty, value required", "enUS", lo, hi, true, "", kError, "A value is required.");
    row("zero", "enUS", lo, hi, false, "0", 0, "");
    row("plus sign", "enUS", lo, hi, false, "+5", 5, "");
    row("minus sign", "enUS", lo, hi, false, "-5", -5, "");
    row("minus zero", "enUS", lo, hi, false, "-0", 0, "");
    row("leading zeros", "enUS", lo, hi, false, "007", 7, "");
    row("largest", "enUS", lo, hi, false, "2147483647", hi, "");
    row("smallest", "enUS", lo, hi, false, "-2147483647", lo, "");
    row("INT_MIN is out of range", "enUS", lo, hi, false, "-2147483648", kError, range);
    row("one above", "enUS", lo, hi, false, "2147483648", kError, range);
    row("forty digits", "enUS", lo, hi, false, "9999999999999999999999999999999999999999", kError,
        range);
    row("sign alone", "enUS", lo, hi, false, "-", kError, whole);
    row("plus alone", "enUS", lo, hi, false, "+", kError, whole);
    row("two signs", "enUS", lo, hi, false, "--1", kError, whole);
    row("sign after", "enUS", lo, hi, false, "1-", kError, whole);
    row("letter", "enUS", lo, hi, false, "1a", kError, whole);
    row("leading blank", "enUS", lo, hi, false, " 1", kError, whole);
    row("trailing blank", "enUS", lo, hi, false, "1 ", kError, whole);
    row("hex", "enUS", lo, hi, false, "0x10", kError, whole);
    row("fullwidth digit", "enUS", lo, hi, false, "\xEF\xBC\x91", kError, whole);
    row("below a range", "enUS", 1, 100, false, "0", kError, "Enter a number from 1 to 100.");
    row("top of a range", "enUS", 1, 100, false, "100", 100, "");
    // The messages come from the core's catalogue in the current language.
    row("French: not a number", "frFR", lo, hi, false, "x", kError, "Entrez un nombre entier.");
    row("French: range", "frFR", 1, 100, false, "101", kError, "Entrez un nombre de 1 à 100.");
    row("French (Canada): required", "frCA", lo, hi, true, "", kError, "Une valeur est requise.");
    row("German: range", "deDE", 1, 100, false, "0", kError,
        "Geben Sie eine Zahl von 1 bis 100 ein.");
    row("Spanish: not a number", "esES", lo, hi, false, "1,5", kError,
        "Introduzca un número entero.");
    row("Italian: English", "itIT", lo, hi, false, "x", kError, whole);
}

void ConvertIntTest::reading()
{
    QFETCH(QByteArray, lang);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, notNull);
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QString, message);
    SetLanguage(LNGFromText(lang.constData()));
    ConvertInt convert;
    convert.MinMax(min, max).NotNull(notNull);
    const Value v = convert.Scan(text.toStdString());
    QCOMPARE(v.IsError(), !message.isEmpty());
    QCOMPARE(QString::fromStdString(v.GetErrorText()), message);
    if (message.isEmpty()) {
        QCOMPARE(v.IsNull(), value == kNull);
        QCOMPARE(int(v), value);
    }
}

void ConvertIntTest::writing()
{
    const ConvertInt convert;
    QCOMPARE(convert.Format(Null), String());
    QCOMPARE(convert.Format(Value(INT_NULL)), String());
    QCOMPARE(convert.Format(Value::Error("x")), String());
    QCOMPARE(convert.Format(-5), String("-5"));
    QCOMPARE(convert.Format(ConvertInt::DefaultMax), String("2147483647"));
    QCOMPARE(convert.Format(ConvertInt::DefaultMin), String("-2147483647"));
}

void ConvertIntTest::filter()
{
    ConvertInt convert;
    for (char32_t c : U"0123456789+-")
        if (c)
            QVERIFY(convert.Filter(c));
    for (char32_t c : {U'a', U' ', U'.', U',', U'\x0661', U'\xFF11'})
        QVERIFY(!convert.Filter(c));
    // No signs when the range stays at or above zero.
    convert.MinMax(0, 100);
    QVERIFY(!convert.Filter(U'-'));
    QVERIFY(!convert.Filter(U'+'));
    QVERIFY(convert.Filter(U'7'));
}

QTEST_APPLESS_MAIN(ConvertIntTest)
#include "tst_convertint.moc"
