// The Calculate and Clear buttons driven as a user would: typing into the fields, clicking the
// buttons, reading back the fields and closing whatever message comes up.
#include "modal.h"
#include "typing.h"

#include <calculator/zenthcalculate.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

// Which button a step clicks: scenarios() presses computebutton for Calculate and clearbutton for
// Clear.
enum class Click { Calculate, Clear };

// Texts to type into the fields before a click; a field left out keeps what it shows.
struct Typed {
    // An empty optional means the step types nothing into that field, so it keeps whatever the
    // window last showed. An empty string is still typed, and the step then expects that field to
    // show nothing before the click.
    std::optional<QString> census, age, born;
};

// A const std::optional with no initializer is nullopt, so writing keep in a table row leaves that
// field untouched for the step.
const std::optional<QString> keep;

// One action of a scenario: the text typed into each field, the button clicked, then the expected
// visible texts, the expected value of the window's lastcalc, and whether exactly one message box
// must appear.
struct Step {
    Typed type;
    Click click;
    // What the fields show after the click, top row first.
    QString census, age, born;
    // Compared with the window's lastcalc member after the click. A fresh window starts with it
    // empty, as scenarios() checks before the first step.
    QString lastcalc;
    // True requires exactly one box that passes CheckMessageBox; false requires that no box was
    // seen at all.
    bool message;
};

// Short aliases that keep each Step row of scenarios_data on one line.
constexpr bool message = true;
constexpr bool quiet = false;
constexpr Click calc = Click::Calculate;
constexpr Click clear = Click::Clear;

using Scenario = QList<Step>;

// Folds the whole visible state after a step into one string, so a single QCOMPARE reports the
// step number and every field of both the actual and the expected state when they differ.
QString Describe(int step, const QString& census, const QString& age, const QString& born,
                 const QString& lastcalc, bool boxShown)
{
    // The multi-argument arg fills %2 to %6 in one pass, so a field text that itself holds "%3" is
    // printed as typed and not substituted again.
    return QStringLiteral("step %1: census \"%2\" age \"%3\" born \"%4\" lastcalc \"%5\" %6")
        .arg(step)
        .arg(census, age, born, lastcalc, boxShown ? "message" : "no message");
}

} // namespace

// Registering Typed and Scenario as metatypes lets them be used as QTest data columns through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Typed)
Q_DECLARE_METATYPE(Scenario)

class HandlersTest : public QObject {
    Q_OBJECT

    // The shown window and its controls, found by their layout ids.
    struct Ui {
        // The window is a member, so the child pointers below stay valid for as long as the Ui
        // lives.
        ZenthCalculate window;
        // The census field has the object name "datedied", the age field "Zenthdied" and the
        // year-born field "dateborn", as Show looks them up.
        QLineEdit* census = nullptr;
        QLineEdit* age = nullptr;
        QLineEdit* born = nullptr;
        QPushButton* calculate = nullptr;
        QPushButton* clear = nullptr;
    };

    // Finds the five controls, opens the window and waits until it is exposed and active. QVERIFY
    // failures return only from Show, so every caller checks QTest::currentTestFailed() straight
    // after calling it.
    static void Show(Ui& ui)
    {
        ui.census = ui.window.findChild<QLineEdit*>("datedied");
        ui.age = ui.window.findChild<QLineEdit*>("Zenthdied");
        ui.born = ui.window.findChild<QLineEdit*>("dateborn");
        ui.calculate = ui.window.findChild<QPushButton*>("computebutton");
        ui.clear = ui.window.findChild<QPushButton*>("clearbutton");
        // All five controls must be found before Open, so a renamed control fails here rather than
        // as a null dereference later.
        QVERIFY(ui.census && ui.age && ui.born && ui.calculate && ui.clear);
        ui.window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
        QVERIFY(QTest::qWaitForWindowActive(&ui.window));
        // The window must be the active one, because typing() sends its keys to the window's
        // handle and relies on the window passing them on.
        QCOMPARE(QApplication::activeWindow(), &ui.window);
    }

    // The field's first frame, read through Upp::Ctrl. dynamic_cast yields null when the QLineEdit
    // is not an Upp::Ctrl, and border() then fails on QVERIFY(frame).
    static const Upp::CtrlFrame* Frame0(QLineEdit* field)
    {
        const auto* ctrl = dynamic_cast<const Upp::Ctrl*>(field);
        return ctrl ? ctrl->GetFrame(0) : nullptr;
    }

    // Whether the field's pixels show the two-pixel sunken border in the middle of each side.
    static bool ShowsSunkenBorder(QLineEdit* field)
    {
        // grab() renders the widget, so the check runs against the pixels that are actually drawn
        // and not only against a frame property.
        const QImage image = field->grab().toImage();
        const QPalette& p = field->palette();
        // The colours expected: Mid on the outer row and Shadow on the inner row at the top and
        // left, Light on the outer row and Midlight on the inner row at the bottom and right. Each
        // is compared as an exact QRgb.
        const QRgb mid = p.color(QPalette::Mid).rgb(), shadow = p.color(QPalette::Shadow).rgb(),
                   light = p.color(QPalette::Light).rgb(),
                   midlight = p.color(QPalette::Midlight).rgb();
        // Only the midpoint of each side is sampled. A 100 by 24 field, for example, is checked at
        // (50,0), (50,1), (0,12), (1,12), (50,23), (50,22), (99,12) and (98,12).
        const int w = image.width(), h = image.height(), x = w / 2, y = h / 2;
        return image.pixel(x, 0) == mid && image.pixel(x, 1) == shadow &&
               image.pixel(0, y) == mid && image.pixel(1, y) == shadow &&
               image.pixel(x, h - 1) == light && image.pixel(x, h - 2) == midlight &&
               image.pixel(w - 1, y) == light && image.pixel(w - 2, y) == midlight;
    }

    // Expects exactly one box with the fixed text, an information icon and a single OK button. Its
    // title must equal both Upp::GetExeTitle() and the executable's base name.
    static void CheckMessageBox(const SeenBox& seen)
    {
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Try again with sensible values"));
        QCOMPARE(seen.title, QString::fromStdString(Upp::GetExeTitle()));
        // completeBaseName drops only the last suffix, so an executable named "calc.tests.exe"
        // must give the title "calc.tests".
        QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QStringList{"OK"});
    }

private slots:
    void scenarios_data();
    void scenarios();
    void border_data();
    void border();
    void typing_data();
    void typing();
};

void HandlersTest::scenarios_data()
{
    // Each row holds a whole scenario and gets a fresh window. Steps within a row share that
    // window and whatever it remembers.
    QTest::addColumn<Scenario>("scenario");

    // Each step: typed {census, age, born}, click, then shown census, age, born, lastcalc, message.
    QTest::newRow("age from census and year born") << Scenario{
        {{"1900", "", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
    };
    // Traced: 1900 - 1850 gives age 50. Census 1910 recomputes the age as 60. A typed 70 is put
    // back to 60. Emptying the year born computes it as 1910 - 60 = 1850. Census 1920 then gives
    // 1860, and a typed 1000 is overwritten with 1860.
    QTest::newRow("remembered age recomputed, then year born") << Scenario{
        {{"1900", "", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
        {{"1910", keep, keep}, calc, "1910", "60", "1850", "ad", quiet},
        {{keep, "70", keep}, calc, "1910", "60", "1850", "ad", quiet},
        {{keep, keep, ""}, calc, "1910", "60", "1850", "db", quiet},
        {{"1920", keep, keep}, calc, "1920", "60", "1860", "db", quiet},
        {{keep, keep, "1000"}, calc, "1920", "60", "1860", "db", quiet},
    };
    // The census is computed as year born plus age: 1850 + 50 = 1900. A typed "1" is then replaced
    // by 1850 + 60 = 1910.
    QTest::newRow("remembered census recomputed") << Scenario{
        {{"", "50", "1850"}, calc, "1900", "50", "1850", "dd", quiet},
        {{"1", "60", keep}, calc, "1910", "60", "1850", "dd", quiet},
    };
    QTest::newRow("year born with plus sign rewritten") << Scenario{
        {{"1900", "", "+1850"}, calc, "1900", "50", "1850", "ad", quiet},
    };
    QTest::newRow("year born with leading zero rewritten") << Scenario{
        {{"1900", "", "01850"}, calc, "1900", "50", "1850", "ad", quiet},
    };
    // Only the computed field is rewritten. The input fields keep their sign or leading zero as
    // typed.
    QTest::newRow("age with plus sign kept as typed") << Scenario{
        {{"1900", "+50", ""}, calc, "1900", "+50", "1850", "db", quiet},
    };
    QTest::newRow("census with plus sign kept as typed") << Scenario{
        {{"", "050", "+1850"}, calc, "1900", "050", "+1850", "dd", quiet},
    };
    QTest::newRow("only census: nothing computed, then age typed") << Scenario{
        {{"1900", "", ""}, calc, "1900", "", "", "db", quiet},
        {{keep, "50", keep}, calc, "1900", "50", "1850", "db", quiet},
    };
    QTest::newRow("only year born: census remembered") << Scenario{
        {{"", "", "1850"}, calc, "", "", "1850", "dd", quiet},
        {{keep, "50", keep}, calc, "1900", "50", "1850", "dd", quiet},
    };
    QTest::newRow("nothing typed") << Scenario{
        {{"", "", ""}, calc, "", "", "", "dd", quiet},
    };
    // With all three fields filled, Calculate empties every field and leaves lastcalc empty,
    // without a message.
    QTest::newRow("three filled on a fresh window") << Scenario{
        {{"1900", "50", "1850"}, calc, "", "", "", "", quiet},
    };
    QTest::newRow("three filled after Clear") << Scenario{
        {{"1900", "", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
        {{}, clear, "", "", "", "", quiet},
        {{"2000", "10", "1990"}, calc, "", "", "", "", quiet},
    };
    QTest::newRow("Clear, then another field computed") << Scenario{
        {{"1900", "", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
        {{}, clear, "", "", "", "", quiet},
        {{"1900", "50", ""}, calc, "1900", "50", "1850", "db", quiet},
    };
    // Clear on a fresh window empties 1, 2 and 3. Then 1900 - 1900 gives age 0, which is refused
    // with a message and leaves the age empty, and Clear afterwards shows no box.
    QTest::newRow("Clear on a fresh window and after a message") << Scenario{
        {{"1", "2", "3"}, clear, "", "", "", "", quiet},
        {{"1900", "", "1900"}, calc, "1900", "", "1900", "ad", message},
        {{}, clear, "", "", "", "", quiet},
    };
    // After a refused 1900 - 1950, the age is still the field computed next time: 1900 - 1800
    // gives 100.
    QTest::newRow("message after recomputation leaves age empty") << Scenario{
        {{"1900", "", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
        {{keep, keep, "1950"}, calc, "1900", "", "1950", "ad", message},
        {{keep, keep, "1800"}, calc, "1900", "100", "1800", "ad", quiet},
    };
    QTest::newRow("age 0: year born not rewritten") << Scenario{
        {{"1900", "", "+1900"}, calc, "1900", "", "+1900", "ad", message},
    };
    QTest::newRow("year born 0") << Scenario{
        {{"1900", "1900", ""}, calc, "1900", "1900", "", "db", message},
    };
    QTest::newRow("census 0") << Scenario{
        {{"", "50", "-50"}, calc, "", "50", "-50", "dd", message},
    };
    QTest::newRow("negative age") << Scenario{
        {{"1900", "", "1950"}, calc, "1900", "", "1950", "ad", message},
    };
    QTest::newRow("negative year born") << Scenario{
        {{"1900", "1950", ""}, calc, "1900", "1950", "", "db", message},
    };
    QTest::newRow("negative census") << Scenario{
        {{"", "-100", "50"}, calc, "", "-100", "50", "dd", message},
    };
    // A typed age of 0 is accepted as input, giving year born 1900 - 0 = 1900, even though a
    // computed age of 0 is refused.
    QTest::newRow("typed age 0 is valid") << Scenario{
        {{"1900", "0", ""}, calc, "1900", "0", "1900", "db", quiet},
    };
    // 1900 is not special: -10 - (-60) gives age 50, and then -10 - (-15) gives year born 5.
    QTest::newRow("negative inputs, positive result") << Scenario{
        {{"-10", "", "-60"}, calc, "-10", "50", "-60", "ad", quiet},
        {{keep, "-15", ""}, calc, "-10", "-15", "5", "db", quiet},
    };
    QTest::newRow("lone minus as age is replaced") << Scenario{
        {{"1900", "-", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
    };
    QTest::newRow("lone minus as year born is erased") << Scenario{
        {{"1900", "", "-"}, calc, "1900", "", "", "db", quiet},
    };
    QTest::newRow("lone plus as census is erased") << Scenario{
        {{"+", "50", ""}, calc, "", "50", "", "dd", quiet},
    };
    // "1-2" counts as empty, so the age is recomputed as 50. "--" and "1+2" both count as empty,
    // so with only the census left nothing is computed and both fields are erased.
    QTest::newRow("misplaced sign counts as empty") << Scenario{
        {{"1900", "1-2", "1850"}, calc, "1900", "50", "1850", "ad", quiet},
        {{keep, "--", "1+2"}, calc, "1900", "", "", "db", quiet},
    };

    // The ends of the range: a result from 1 to 2147483647 is shown, anything else is refused.
    QTest::newRow("largest age") << Scenario{
        {{"2147483647", "", "1"}, calc, "2147483647", "2147483646", "1", "ad", quiet},
        {{"1", keep, "-2147483646"}, calc, "1", "2147483647", "-2147483646", "ad", quiet},
        {{keep, keep, "-2147483647"}, calc, "1", "", "-2147483647", "ad", message},
    };
    // 2147483647 - 0 is accepted as the largest year born. -2147483646 - (-2147483647) gives 1,
    // while -2147483647 - (-2147483647) gives 0 and is refused.
    QTest::newRow("largest year born") << Scenario{
        {{"2147483647", "0", ""}, calc, "2147483647", "0", "2147483647", "db", quiet},
        {{"-2147483646", "-2147483647", keep},
         calc,
         "-2147483646",
         "-2147483647",
         "1",
         "db",
         quiet},
        {{"-2147483647", keep, keep}, calc, "-2147483647", "-2147483647", "", "db", message},
    };
    // 2147483646 + 1 = 2147483647 is shown. 2147483647 + 1 lies one past the range, so the census
    // is left empty and a message appears.
    QTest::newRow("largest census") << Scenario{
        {{"", "1", "2147483646"}, calc, "2147483647", "1", "2147483646", "dd", quiet},
        {{keep, keep, "2147483647"}, calc, "", "1", "2147483647", "dd", message},
    };
    // 2147483647 - (-1) = 2147483648, one above the range.
    QTest::newRow("age above the range") << Scenario{
        {{"2147483647", "", "-1"}, calc, "2147483647", "", "-1", "ad", message},
    };
    QTest::newRow("age far above the range") << Scenario{
        {{"2147483647", "", "-2147483647"}, calc, "2147483647", "", "-2147483647", "ad", message},
    };
    QTest::newRow("year born far above the range") << Scenario{
        {{"2147483647", "-2147483647", ""}, calc, "2147483647", "-2147483647", "", "db", message},
    };
    QTest::newRow("census far above the range") << Scenario{
        {{"", "2147483647", "2147483647"}, calc, "", "2147483647", "2147483647", "dd", message},
    };
    QTest::newRow("census far below the range") << Scenario{
        {{"", "-2147483647", "-2147483647"}, calc, "", "-2147483647", "-2147483647", "dd", message},
    };
    QTest::newRow("equal lowest years give age 0") << Scenario{
        {{"-2147483647", "", "-2147483647"}, calc, "-2147483647", "", "-2147483647", "ad", message},
    };
    // Below the range by more than 32 bits hold, so a narrow sum would wrap to a large result.
    QTest::newRow("age far below the range") << Scenario{
        {{"-2147483647", "", "2"}, calc, "-2147483647", "", "2", "ad", message},
    };
    // -2147483647 - 2 = -2147483649. A wrapping 32-bit subtraction would give 2147483647, which
    // lies inside the range and would be shown.
    QTest::newRow("year born far below the range") << Scenario{
        {{"-2147483647", "2", ""}, calc, "-2147483647", "2", "", "db", message},
    };
    // Year born plus age: -2147483647 + (-2) = -2147483649, below the range.
    QTest::newRow("census far below the range, negative age") << Scenario{
        {{"", "-2", "-2147483647"}, calc, "", "-2", "-2147483647", "dd", message},
    };
    // 2147483648 does not fit the range, so it is erased as if empty. With only the year born
    // left, nothing is computed and no message appears.
    QTest::newRow("census beyond the range is erased") << Scenario{
        {{"2147483648", "", "1850"}, calc, "", "", "1850", "dd", quiet},
    };
    QTest::newRow("age beyond the range is erased") << Scenario{
        {{"1900", "2147483648", ""}, calc, "1900", "", "", "db", quiet},
    };
    QTest::newRow("year born below the range is erased") << Scenario{
        {{"1900", "", "-2147483648"}, calc, "1900", "", "", "db", quiet},
    };
    // A 30-digit age counts as empty, so the age is computed from the other two fields: 1900 -
    // 1850 = 50.
    QTest::newRow("30-digit age is recomputed") << Scenario{
        {{"1900", "123456789012345678901234567890", "1850"},
         calc,
         "1900",
         "50",
         "1850",
         "ad",
         quiet},
    };
    QTest::newRow("30-digit census is erased") << Scenario{
        {{"-123456789012345678901234567890", "50", ""}, calc, "", "50", "", "dd", quiet},
    };
    // With census and age both empty, the lone "-" stays shown, unlike the row where a census is
    // present and the "-" is erased.
    QTest::newRow("lone minus between two empty fields is kept") << Scenario{
        {{"", "", "-"}, calc, "", "", "-", "dd", quiet},
    };
}

// Runs the steps in order on one window, so anything the window remembers carries from one step to
// the next.
void HandlersTest::scenarios()
{
    QFETCH(Scenario, scenario);
    Ui ui;
    Show(ui);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QString::fromStdString(ui.window.lastcalc), QString());

    int n = 0;
    for (const Step& step : scenario) {
        ++n;
        // Pairs each field with the address of its optional text, so the loop can skip the fields
        // a step keeps.
        const std::pair<QLineEdit*, const std::optional<QString>*> typed[] = {
            {ui.census, &step.type.census}, {ui.age, &step.type.age}, {ui.born, &step.type.born}};
        for (const auto& [field, text] : typed) {
            if (!*text)
                continue;
            TypeInto(field, **text);
            if (QTest::currentTestFailed())
                return;
            // Confirms that the whole text went in before the click, so table rows may type only
            // texts the field accepts in full.
            QCOMPARE(field->displayText(), **text);
        }
        QPushButton* button = step.click == Click::Calculate ? ui.calculate : ui.clear;
        // The click runs inside RunClosingBoxes, and the returned SeenBox's count tells whether a
        // box came up during it.
        const SeenBox seen =
            RunClosingBoxes([button] { QTest::mouseClick(button, Qt::LeftButton); });
        QCOMPARE(Describe(n, ui.census->displayText(), ui.age->displayText(),
                          ui.born->displayText(), QString::fromStdString(ui.window.lastcalc),
                          seen.count != 0),
                 Describe(n, step.census, step.age, step.born, step.lastcalc, step.message));
        if (step.message)
            CheckMessageBox(seen);
        else
            QCOMPARE(seen.count, 0);
        // Failures inside CheckMessageBox return only from it, so this check stops the scenario at
        // the failing step.
        if (QTest::currentTestFailed())
            return;
    }
}

// Four input sets, only the last of which makes Calculate refuse its result and show a box.
void HandlersTest::border_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("message");

    QTest::newRow("age computed") << Typed{"1900", "", "1850"} << false;
    QTest::newRow("nothing typed") << Typed{"", "", ""} << false;
    QTest::newRow("three filled, all emptied") << Typed{"1900", "50", "1850"} << false;
    QTest::newRow("result refused") << Typed{"1900", "", "1900"} << true;
}

// Checks the field frames at four points: on opening, after Clear with no prior calculation, after
// Calculate, and after a following Clear.
void HandlersTest::border()
{
    QFETCH(Typed, typed);
    QFETCH(bool, message);
    Ui ui;
    Show(ui);
    if (QTest::currentTestFailed())
        return;
    QLineEdit* const fields[] = {ui.census, ui.age, ui.born};

    // Each field starts with its own edge, drawn by the style, and no sunken border.
    for (QLineEdit* field : fields) {
        const Upp::CtrlFrame* frame = Frame0(field);
        QVERIFY(frame);
        QVERIFY(frame->IsStyleEdge());
        QVERIFY(frame != &Upp::InsetFrame());
        QVERIFY(field->hasFrame());
        QVERIFY(!ShowsSunkenBorder(field));
    }
    // Each field has its own frame object; they do not share one instance.
    QVERIFY(Frame0(ui.census) != Frame0(ui.age) && Frame0(ui.age) != Frame0(ui.born));

    TypeInto(ui.census, *typed.census);
    TypeInto(ui.age, *typed.age);
    TypeInto(ui.born, *typed.born);
    if (QTest::currentTestFailed())
        return;
    // Clear before any calculation leaves the edges alone.
    SeenBox seen = RunClosingBoxes([&] { QTest::mouseClick(ui.clear, Qt::LeftButton); });
    // Clear shows no box, whatever was typed.
    QCOMPARE(seen.count, 0);
    for (QLineEdit* field : fields)
        QVERIFY(Frame0(field)->IsStyleEdge());
    TypeInto(ui.census, *typed.census);
    TypeInto(ui.age, *typed.age);
    TypeInto(ui.born, *typed.born);
    if (QTest::currentTestFailed())
        return;

    // After Calculate, whether or not a box appeared, every field uses the shared InsetFrame, has
    // no Qt frame and draws the sunken border.
    seen = RunClosingBoxes([&] { QTest::mouseClick(ui.calculate, Qt::LeftButton); });
    QCOMPARE(seen.count, message ? 1 : 0);
    for (QLineEdit* field : fields) {
        QCOMPARE(Frame0(field), &Upp::InsetFrame());
        QVERIFY(!field->hasFrame());
        QVERIFY(ShowsSunkenBorder(field));
    }

    // Clear after a calculation keeps the inset frame and its drawn border.
    seen = RunClosingBoxes([&] { QTest::mouseClick(ui.clear, Qt::LeftButton); });
    QCOMPARE(seen.count, 0);
    for (QLineEdit* field : fields) {
        QCOMPARE(Frame0(field), &Upp::InsetFrame());
        QVERIFY(ShowsSunkenBorder(field));
    }
}

// What a field takes of the keys typed: digits and the signs '+' and '-', anywhere.
void HandlersTest::typing_data()
{
    // Keys typed into an empty field, and the text the field must show afterwards.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letters only") << "abcXYZ"
                                  << "";
    QTest::newRow("letters between digits") << "1a8Z5e0"
                                            << "1850";
    QTest::newRow("space") << " 18 50 "
                           << "1850";
    QTest::newRow("point") << "18.5"
                           << "185";
    QTest::newRow("comma") << "1,850"
                           << "1850";
    QTest::newRow("other symbols") << "*1/8=5_0#%$"
                                   << "1850";
    // Only the ASCII digits 1, 8, 5 and 0 survive, giving "1850"; digits from other scripts and
    // fullwidth digits are dropped.
    QTest::newRow("digits of other scripts") << QString::fromUtf8("1\u0661\u0968"
                                                                  "8\uff15"
                                                                  "50")
                                             << "1850";
    QTest::newRow("minus leading") << "-40"
                                   << "-40";
    QTest::newRow("plus leading") << "+40"
                                  << "+40";
    // Typing keeps signs anywhere, although Calculate later treats a text such as "1-2" as empty.
    QTest::newRow("signs between digits") << "1-8+5"
                                          << "1-8+5";
    QTest::newRow("signs trailing") << "7+-"
                                    << "7+-";
    QTest::newRow("signs only") << "+-+-"
                                << "+-+-";
}

// Every field filters its own typing; the keys go to the window, which hands them to the field
// clicked into.
void HandlersTest::typing()
{
    // Each field is emptied by TypeInto, then the keys are sent to the window handle. The cursor
    // must end after the last kept character, so "1a8Z5e0" must show "1850" with the cursor at 4.
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    Ui ui;
    Show(ui);
    if (QTest::currentTestFailed())
        return;
    for (QLineEdit* field : {ui.census, ui.age, ui.born}) {
        TypeInto(field, QString());
        if (QTest::currentTestFailed())
            return;
        TypeAt(ui.window.windowHandle(), keys);
        QCOMPARE(field->displayText(), shown);
        QCOMPARE(field->cursorPosition(), int(shown.size()));
    }
}

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need, then runs the
// slots.
QTEST_MAIN(HandlersTest)
#include "tst_handlers.moc"
