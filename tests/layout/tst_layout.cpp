// The main window's controls as the user meets them: where each one sits at the standard font and
// at other font sizes, their captions, fonts and alignment, the Tab order, the initial focus and
// where typed keys go in a field (which characters a field takes: tst_handlers).
#include <calculator/zenthcalculate.h>

#include <openwindow.h>
#include <typing.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>

namespace {

// A control's place in layout units: left offset + width, or left and right margins; then top
// offset + height.
struct Place {
    const char* name;
    bool margins;
    int a, b, top, height;
};

// In child order.
constexpr Place places[] = {
    {"dateborn", false, 92, 76, 84, 20},    {"dv___1", false, 4, 84, 84, 19},
    {"Zenthdied", false, 92, 76, 52, 19},   {"dv___3", true, 4, 92, 52, 19},
    {"dv___4", true, 4, 92, 20, 19},        {"datedied", false, 92, 76, 20, 19},
    {"clearbutton", false, 4, 44, 116, 20}, {"computebutton", false, 104, 64, 116, 20},
};

// Units to pixels at measured/reference, never scaling down, fraction dropped.
int Px(int units, int measured, int reference)
{
    return int(std::int64_t(units) * std::max(measured, reference) / reference);
}

struct Scale {
    QSize sample = Upp::LayoutSampleSize();
    QSize reference = Upp::LayoutReferenceSize();
    int x(int units) const { return Px(units, sample.width(), reference.width()); }
    int y(int units) const { return Px(units, sample.height(), reference.height()); }
};

QRect Expected(const Place& p, const Scale& s, int windowWidth)
{
    const int left = s.x(p.a);
    const int width = p.margins ? windowWidth - left - s.x(p.b) : s.x(p.b);
    return QRect(left, s.y(p.top), width, s.y(p.height));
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
        for (int i = 0; i < int(std::size(places)); ++i)
            QTest::newRow(places[i].name) << i;
    }

    void geometry()
    {
        QFETCH(int, index);
        const Place& p = places[index];
        auto window = OpenWindow();
        const Scale s;
        QCOMPARE(window->size(), QSize(s.x(180), s.y(152)));
        QWidget* w = Find<QWidget>(*window, p.name);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), Expected(p, s, window->width()));
    }

    // The arrangement follows the standard font; a tiny one still gives a pixel per unit.
    void followsStandardFont_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("unscaled");
        QTest::newRow("6 pt") << 6.0 << true;
        QTest::newRow("16 pt") << 16.0 << false;
        QTest::newRow("23.5 pt") << 23.5 << false;
    }

    void followsStandardFont()
    {
        QFETCH(qreal, points);
        QFETCH(bool, unscaled);
        QFont font = standard;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        const Scale s;
        if (unscaled) {
            QVERIFY2(s.sample.width() <= s.reference.width() &&
                         s.sample.height() <= s.reference.height(),
                     "the sample text is not small enough at this size");
        } else {
            QVERIFY(s.sample.width() > s.reference.width());
            QVERIFY(s.sample.height() > s.reference.height());
        }

        auto window = OpenWindow();
        const QSize size = unscaled ? QSize(180, 152) : QSize(s.x(180), s.y(152));
        QCOMPARE(window->size(), size);
        for (const Place& p : places) {
            QWidget* w = Find<QWidget>(*window, p.name);
            QVERIFY2(w, p.name);
            const QRect expected =
                unscaled ? QRect(p.a, p.top, p.margins ? 180 - p.a - p.b : p.b, p.height)
                         : Expected(p, s, window->width());
            QCOMPARE(w->geometry(), expected);
        }
    }

    void childOrder()
    {
        ZenthCalculate window;
        QStringList names;
        for (const QObject* child : window.children())
            if (child->isWidgetType())
                names << child->objectName();
        QStringList expected;
        for (const Place& p : places)
            expected << QString::fromLatin1(p.name);
        QCOMPARE(names, expected);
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
