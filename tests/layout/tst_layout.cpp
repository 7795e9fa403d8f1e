// The main window's controls as the user meets them: where each one sits at the standard font and
// at other font sizes, their captions, fonts and alignment, the Tab order, the initial focus and
// where typed keys go in a field (which characters a field takes: tst_handlers).
#include <calculator/zenthcalculate.h>

#include <openwindow.h>
#include <typing.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

// The controls in child order, as "DejaVu Sans" (the font set-up installs) places them at a few
// sizes; written out, so that a wrong sample or reference size fails.
constexpr const char* names[] = {"dateborn", "dv___1",   "Zenthdied",   "dv___3",
                                 "dv___4",   "datedied", "clearbutton", "computebutton"};

struct Sized {
    const char* name;
    qreal points;
    QSize window;
    QRect controls[std::size(names)];
};

constexpr Sized sized[] = {
    // Small enough for a pixel per unit: the layout's own numbers.
    {"6 pt",
     6.0,
     {180, 152},
     {{92, 84, 76, 20},
      {4, 84, 84, 19},
      {92, 52, 76, 19},
      {4, 52, 84, 19},
      {4, 20, 84, 19},
      {92, 20, 76, 19},
      {4, 116, 44, 20},
      {104, 116, 64, 20}}},
    // Qt's default size: the sample is 385 x 14 pixels.
    {"9 pt",
     9.0,
     {238, 163},
     {{122, 90, 100, 21},
      {5, 90, 111, 20},
      {122, 56, 100, 20},
      {5, 56, 111, 20},
      {5, 21, 111, 20},
      {122, 21, 100, 20},
      {5, 124, 58, 21},
      {138, 124, 84, 21}}},
    // 671 x 25: the captions placed by margins end a pixel further right than the one placed
    // by offset and width.
    {"16 pt",
     16.0,
     {416, 292},
     {{212, 161, 175, 38},
      {9, 161, 194, 36},
      {212, 100, 175, 36},
      {9, 100, 195, 36},
      {9, 38, 195, 36},
      {212, 38, 175, 36},
      {9, 223, 101, 38},
      {240, 223, 148, 38}}},
};

QFont Pinned(qreal points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    return font;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

    QFont standard;

    template <class W>
    static W* Find(QWidget& window, const char* name)
    {
        return window.findChild<W*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

private slots:
    void initTestCase() { standard = QApplication::font(); }
    void cleanup() { QApplication::setFont(standard); }

    void geometry_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(sized)); ++i)
            QTest::newRow(sized[i].name) << i;
    }

    void geometry()
    {
        QFETCH(int, index);
        const Sized& expected = sized[index];
        QApplication::setFont(Pinned(expected.points));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("DejaVu Sans"));
        auto window = OpenWindow();
        QCOMPARE(window->size(), expected.window);
        for (std::size_t i = 0; i < std::size(names); ++i) {
            QWidget* w = Find<QWidget>(*window, names[i]);
            QVERIFY2(w, names[i]);
            QVERIFY2(w->isVisible(), names[i]);
            QCOMPARE(w->geometry(), expected.controls[i]);
        }
    }

    // The sample measures as an unhinted copy of the font measures it glyph by glyph, each
    // advance rounded to whole pixels, whatever the hinting the desktop asks for.
    void sampleUnhinted_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("hinting");
        const QFont::HintingPreference hintings[] = {
            QFont::PreferDefaultHinting, QFont::PreferNoHinting, QFont::PreferVerticalHinting,
            QFont::PreferFullHinting};
        for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"})
            for (const bool bold : {false, true})
                for (const QFont::HintingPreference hinting : hintings)
                    QTest::addRow("%s%s, hinting %d", family, bold ? " bold" : "", int(hinting))
                        << QString::fromLatin1(family) << bold << int(hinting);
        QTest::newRow("stretched") << "DejaVu Sans" << false << -150;
    }

    void sampleUnhinted()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(int, hinting);
        for (int quarter = 20; quarter <= 160; ++quarter) {
            QFont font(family);
            font.setPointSizeF(quarter / 4.0);
            font.setBold(bold);
            if (hinting >= 0)
                font.setHintingPreference(QFont::HintingPreference(hinting));
            else
                font.setStretch(-hinting);
            QApplication::setFont(font);
            QFont unhinted = font;
            unhinted.setHintingPreference(QFont::PreferNoHinting);
            const QFontMetrics fm(unhinted);
            int width = 0;
            for (const QChar c :
                 QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"))
                width += fm.horizontalAdvance(c);
            QCOMPARE(Upp::LayoutSampleSize(), QSize(width, fm.height()));
        }
    }

    // Between the sizes above the arrangement keeps its order: rows from the top, captions left
    // of their fields, nothing overlapping, all inside the window, which grows with the font.
    void followsStandardFont_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::newRow("11 pt") << 11.0;
        QTest::newRow("23.5 pt") << 23.5;
    }

    void followsStandardFont()
    {
        QFETCH(qreal, points);
        QApplication::setFont(Pinned(points));
        auto window = OpenWindow();
        QVERIFY(window->width() > 238 && window->height() > 163);
        QRect r[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            QWidget* w = Find<QWidget>(*window, names[i]);
            QVERIFY2(w, names[i]);
            r[i] = w->geometry();
            QVERIFY2(window->rect().contains(r[i]), names[i]);
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!r[i].intersects(r[j]), names[i]);
        }
        enum { born, bornCaption, age, ageCaption, censusCaption, census, clear, compute };
        // Rows from the top: census, age, born, buttons.
        QVERIFY(r[census].bottom() < r[age].top() && r[age].bottom() < r[born].top());
        QVERIFY(r[born].bottom() < r[clear].top() && r[clear].top() == r[compute].top());
        QVERIFY(r[clear].right() < r[compute].left());
        for (const auto& [caption, field] :
             {std::pair{bornCaption, born}, std::pair{ageCaption, age},
              std::pair{censusCaption, census}}) {
            QCOMPARE(r[caption].top(), r[field].top());
            QVERIFY(r[caption].right() < r[field].left());
            QCOMPARE(r[field].left(), r[born].left());
            QCOMPARE(r[field].width(), r[born].width());
        }
        // The field in the bottom row is a unit taller.
        QVERIFY(r[born].height() > r[age].height());
    }

    void childOrder()
    {
        ZenthCalculate window;
        QStringList children;
        for (const QObject* child : window.children())
            if (child->isWidgetType())
                children << child->objectName();
        QStringList expected;
        for (const char* name : names)
            expected << QString::fromLatin1(name);
        QCOMPARE(children, expected);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("dv___1") << "dv___1"
                                << "Est Year Born";
        QTest::newRow("dv___3") << "dv___3"
                                << "Age on Census";
        QTest::newRow("dv___4") << "dv___4"
                                << "Census Year";
        QTest::newRow("clearbutton") << "clearbutton"
                                     << "Clear";
        QTest::newRow("computebutton") << "computebutton"
                                       << "Calculate";
    }

    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        ZenthCalculate window;
        QWidget* w = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        // Captions and buttons keep the widget class's default font.
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        QCOMPARE(w->font(), QApplication::font(w));
        QVERIFY(!w->font().bold());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        } else {
            auto* button = qobject_cast<QPushButton*>(w);
            QVERIFY(button);
            QCOMPARE(button->text(), text);
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }
    }

    void fieldsBoldStandardFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dateborn") << "dateborn";
        QTest::newRow("Zenthdied") << "Zenthdied";
        QTest::newRow("datedied") << "datedied";
    }

    void fieldsBoldStandardFont()
    {
        QFETCH(QString, name);
        QFont font = standard;
        font.setPointSizeF(13.0);
        QApplication::setFont(font);
        ZenthCalculate window;
        auto* field = window.findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(field);
        QCOMPARE(field->text(), QString());
        QVERIFY(field->font().bold());
        QCOMPARE(field->font().family(), font.family());
        QCOMPARE(field->font().pointSizeF(), 13.0);
    }

    void initialFocus()
    {
        auto window = OpenWindow();
        QCOMPARE(FocusName(QApplication::focusWidget()), QString("dateborn"));
        // Typed at the window, as a user would right after it opens.
        TypeAt(window->windowHandle(), "1850");
        QCOMPARE(Find<QLineEdit>(*window, "dateborn")->text(), QString("1850"));
        QCOMPARE(Find<QLineEdit>(*window, "Zenthdied")->text(), QString());
        QCOMPARE(Find<QLineEdit>(*window, "datedied")->text(), QString());
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier)
                             << QStringList{"Zenthdied",     "datedied", "clearbutton",
                                            "computebutton", "dateborn", "Zenthdied"};
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
                                   << QStringList{"computebutton", "clearbutton", "datedied",
                                                  "Zenthdied",     "dateborn",    "computebutton"};
    }

    void tabOrder()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, visited);
        auto window = OpenWindow();
        QCOMPARE(FocusName(QApplication::focusWidget()), QString("dateborn"));
        QStringList seen;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!qobject_cast<QLabel*>(QApplication::focusWidget()));
            seen << FocusName(QApplication::focusWidget());
        }
        QCOMPARE(seen, visited);
    }

    // A sign goes in wherever the cursor is, also inside a number.
    void signInsideNumber()
    {
        auto window = OpenWindow();
        auto* field = Find<QLineEdit>(*window, "Zenthdied");
        field->setFocus();
        QTRY_COMPARE(FocusName(QApplication::focusWidget()), QString("Zenthdied"));
        TypeAt(window->windowHandle(), "1234");
        QTest::keyClick(window->windowHandle(), Qt::Key_Left);
        QTest::keyClick(window->windowHandle(), Qt::Key_Left);
        TypeAt(window->windowHandle(), "-x");
        QTest::keyClick(window->windowHandle(), Qt::Key_Home);
        TypeAt(window->windowHandle(), "+.");
        QCOMPARE(field->text(), QString("+12-34"));
        QCOMPARE(field->cursorPosition(), 1);
    }

    // A refused key over a selection enters nothing, so the selected number must stay.
    void refusedKeyKeepsSelection()
    {
        auto window = OpenWindow();
        auto* field = Find<QLineEdit>(*window, "dateborn");
        TypeAt(window->windowHandle(), "1850");
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QString("1850"));
        TypeAt(window->windowHandle(), "x ,.");
        QCOMPARE(field->text(), QString("1850"));
        TypeAt(window->windowHandle(), "7");
        QCOMPARE(field->text(), QString("7"));
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
