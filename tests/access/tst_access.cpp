// What a screen reader finds in the main window: every control with its role and a name the user
// can act on (fields named by their captions, in the language shown), and the message's text.
#include <calculator/zenthcalculate.h>

#include <modal.h>
#include <openwindow.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object)
{
    QAccessibleInterface* iface = Accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every text an assistive tool can read in the interface and below it.
void CollectTexts(QAccessibleInterface* iface, QStringList& texts)
{
    if (!iface)
        return;
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        if (const QString s = iface->text(t); !s.isEmpty())
            texts << s;
    for (int i = 0; i < iface->childCount(); ++i)
        CollectTexts(iface->child(i), texts);
}

// The language the run was started in; the texts follow it.
bool French()
{
    return qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("fr"));
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

    struct Row {
        Upp::Label nearLabel, farLabel; // not near/far: windows.h defines those as macros
        Upp::EditMinMax<int, Upp::ConvertInt> field;
    };

    // A window with one row: `caption` on the left of a field, as the calculator places them.
    static void AddCaptionedRow(Upp::TopWindow& window, Row& row, const char* caption)
    {
        row.nearLabel.SetText(caption);
        window.Add(row.nearLabel.LeftPosZ(4, 84).TopPosZ(0, 19));
        window.Add(row.field.LeftPosZ(92, 76).TopPosZ(0, 19));
        window.SetRect(0, 0, Upp::Zx(180), Upp::Zy(40));
    }

private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const int edit = QAccessible::EditableText, text = QAccessible::StaticText,
                  button = QAccessible::PushButton;
        // No catalogue translates the captions, so they read the same in every language.
        const struct {
            const char* id;
            int role;
            const char* name;
        } rows[] = {
            {"dateborn", edit, "Est Year Born"},
            {"dv___1", text, "Est Year Born"},
            {"Zenthdied", edit, "Age on Census"},
            {"dv___3", text, "Age on Census"},
            {"dv___4", text, "Census Year"},
            {"datedied", edit, "Census Year"},
            {"clearbutton", button, French() ? "Clair" : "Clear"},
            {"computebutton", button, French() ? "Calculer" : "Calculate"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.id) << QString::fromLatin1(r.id) << r.role << QString::fromUtf8(r.name);
    }

    void controls()
    {
        QFETCH(QString, id);
        QFETCH(int, role);
        QFETCH(QString, name);
        auto window = OpenWindow();
        auto* w = window->findChild<QWidget*>(id, Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        QAccessibleInterface* iface = Accessible(w);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(!iface->state().invisible);
        // Reachable from the window, not only by asking for the widget.
        QAccessibleInterface* top = Accessible(window.get());
        QVERIFY(top);
        QVERIFY(top->indexOfChild(iface) >= 0);
    }

    void windowHoldsAllControls()
    {
        auto window = OpenWindow();
        QAccessibleInterface* top = Accessible(window.get());
        QVERIFY(top);
        QCOMPARE(top->text(QAccessible::Name), QStringLiteral("Zenth Calc"));
        QStringList ids;
        for (int i = 0; i < top->childCount(); ++i)
            if (QAccessibleInterface* child = top->child(i); child && child->object())
                ids << child->object()->objectName();
        for (const char* id : {"dateborn", "dv___1", "Zenthdied", "dv___3", "dv___4", "datedied",
                               "clearbutton", "computebutton"})
            QVERIFY2(ids.contains(QLatin1String(id)), id);
    }

    // A typed value is what the field reads out, next to its name.
    void fieldValue()
    {
        auto window = OpenWindow();
        QTest::keyClicks(&window->datedied, "1900");
        QAccessibleInterface* iface = Accessible(&window->datedied);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1900"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Census Year"));
    }

    void messageText()
    {
        auto window = OpenWindow();
        QTest::keyClicks(&window->datedied, "1900");
        QTest::keyClicks(&window->dateborn, "1900");

        // Read while the box is up, then close it with a click on its button.
        QStringList texts;
        QString role, button;
        const SeenBox seen =
            RunClosingBoxes([&] { QTest::mouseClick(&window->computebutton, Qt::LeftButton); },
                            [&](QMessageBox& box) {
                                if (QAccessibleInterface* iface = Accessible(&box)) {
                                    role = QString::number(int(iface->role()));
                                    CollectTexts(iface, texts);
                                    button = Name(box.buttons().first());
                                }
                            });

        QCOMPARE(seen.count, 1);
        QCOMPARE(role, QString::number(int(QAccessible::AlertMessage)));
        const QString message = French() ? QStringLiteral("Réessayez avec des valeurs raisonnables")
                                         : QStringLiteral("Try again with sensible values");
        QVERIFY2(texts.contains(message), qPrintable(texts.join(QLatin1String(" | "))));
        QCOMPARE(button, French() ? QStringLiteral("Ok") : QStringLiteral("OK"));
    }

    // Pairing captions with fields, on windows made for the purpose.

    // The caption nearest on the left names the field; one above, below or to the right doesn't,
    // and a field that already has a name keeps it.
    void nearestCaptionOnTheLeft()
    {
        Upp::TopWindow window;
        Row a, b, c, d;
        Upp::Label above, right;
        // a: two captions to the left, the nearer wins.
        a.farLabel.SetText("Far");
        a.nearLabel.SetText("Near");
        window.Add(a.farLabel.LeftPosZ(0, 40).TopPosZ(0, 19));
        window.Add(a.nearLabel.LeftPosZ(44, 40).TopPosZ(0, 19));
        window.Add(a.field.LeftPosZ(90, 60).TopPosZ(0, 19).LayoutId("a"));
        // b: a caption a row up, and one to the right of the field.
        above.SetText("Above");
        right.SetText("Right");
        window.Add(above.LeftPosZ(44, 40).TopPosZ(22, 19));
        window.Add(right.LeftPosZ(154, 40).TopPosZ(44, 19));
        window.Add(b.field.LeftPosZ(90, 60).TopPosZ(44, 19).LayoutId("b"));
        // c: named by the program already.
        c.nearLabel.SetText("Caption");
        window.Add(c.nearLabel.LeftPosZ(44, 40).TopPosZ(88, 19));
        c.field.setAccessibleName(QStringLiteral("Own name"));
        window.Add(c.field.LeftPosZ(90, 60).TopPosZ(88, 19).LayoutId("c"));
        // d: an empty label names nothing; the one beyond it does.
        d.farLabel.SetText("Beyond");
        window.Add(d.farLabel.LeftPosZ(0, 40).TopPosZ(110, 19));
        window.Add(d.nearLabel.LeftPosZ(44, 40).TopPosZ(110, 19));
        window.Add(d.field.LeftPosZ(90, 60).TopPosZ(110, 19).LayoutId("d"));
        window.SetRect(0, 0, Upp::Zx(200), Upp::Zy(140));
        window.Open();

        QCOMPARE(Name(&a.field), QStringLiteral("Near"));
        QCOMPARE(a.nearLabel.buddy(), &a.field);
        QCOMPARE(a.farLabel.buddy(), nullptr);
        QCOMPARE(Name(&b.field), QString());
        QCOMPARE(Name(&c.field), QStringLiteral("Own name"));
        QCOMPARE(c.nearLabel.buddy(), nullptr);
        QCOMPARE(Name(&d.field), QStringLiteral("Beyond"));
    }

    // A buddy would make '&' a mnemonic and change what the caption shows.
    void ampersandShownAsTyped()
    {
        Upp::TopWindow window;
        Row row;
        AddCaptionedRow(window, row, "Born & Raised");
        const QSize hint = row.nearLabel.sizeHint();
        window.Open();
        QCOMPARE(row.nearLabel.sizeHint(), hint);
        QCOMPARE(row.nearLabel.text(), QStringLiteral("Born & Raised"));
        QCOMPARE(Name(&row.field), QStringLiteral("Born & Raised"));
    }

    // Opening again, as after a close and a new run, pairs nothing twice.
    void reopening()
    {
        Upp::TopWindow window;
        Row row;
        AddCaptionedRow(window, row, "Year");
        window.Open();
        window.hide();
        window.Open();
        QCOMPARE(row.nearLabel.buddy(), &row.field);
        QCOMPARE(Name(&row.field), QStringLiteral("Year"));
    }
};

QTEST_MAIN(AccessTest)
#include "tst_access.moc"
