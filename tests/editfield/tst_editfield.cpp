// The integer field's input rule, driven through every way text arrives: keys with any
// modifiers, pastes (keys, context menu, middle click), drops, input-method commits, the
// accessible interface and the programmatic insert. A text holding a refused character changes
// nothing, not even the selection; a pasted or dropped text loses its surrounding white space
// first.
#include <calculator/zenthcalculate.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// The calculator's window, shown, with the year-born field focused and holding `text`,
// all of it selected.
struct Fixture {
    ZenthCalculate window;
    QLineEdit* field = nullptr;

    explicit Fixture(const QString& text)
    {
        field = window.findChild<QLineEdit*>("dateborn");
        QVERIFY(field);
        window.Open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, text);
        QCOMPARE(field->text(), text);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), text);
    }
};

// The field's text, its selection and its cursor, as one comparable text.
QString State(const QLineEdit* field)
{
    return QStringLiteral("\"%1\" selected \"%2\" at %3")
        .arg(field->text(), field->selectedText())
        .arg(field->cursorPosition());
}

void Key(QLineEdit* field, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, field, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, field, key, text, modifiers);
}

enum class Route { CtrlV, ShiftInsert, ContextMenu };

void PasteBy(Route route, QLineEdit* field)
{
    switch (route) {
    case Route::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu: {
        QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                                field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                paste = action;
        QVERIFY(paste);
        if (paste->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        } else {
            menu->close();
        }
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(field->hasFocus());
        break;
    }
    }
}

const char* Name(Route route)
{
    switch (route) {
    case Route::CtrlV:
        return "Ctrl+V";
    case Route::ShiftInsert:
        return "Shift+Insert";
    case Route::ContextMenu:
        return "context menu";
    }
    return "";
}

// Drag enter, move and drop at the field's right end, as a drag from another program.
bool Drop(QLineEdit* field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(field->width() - 4, field->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &drop);
    return drop.isAccepted();
}

} // namespace

class EditFieldTest : public QObject {
    Q_OBJECT

private slots:
    void keysWithModifiers_data();
    void keysWithModifiers();
    void shortcutsKeepWorking();
    void pasting_data();
    void pasting();
    void dropping_data();
    void dropping();
    void middleClick_data();
    void middleClick();
    void otherRoutes();
    void pasteIsOneUndoStep();
    void accessibleEditing();
};

void EditFieldTest::keysWithModifiers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after"); // empty: the field as it was, "1850" all selected

    const int alt = Qt::AltModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("Alt+x") << int(Qt::Key_X) << alt << "x"
                           << "";
    QTest::newRow("Alt+Shift+a") << int(Qt::Key_A) << (alt | shift) << "A"
                                 << "";
    QTest::newRow("AltGr+E (euro)") << int(Qt::Key_E) << (ctrl | alt) << "\u20ac"
                                    << "";
    QTest::newRow("AltGr+Q (at)") << int(Qt::Key_At) << (ctrl | alt) << "@"
                                  << "";
    QTest::newRow("Meta+x") << int(Qt::Key_X) << int(Qt::MetaModifier) << "x"
                            << "";
    QTest::newRow("Shift+a") << int(Qt::Key_A) << shift << "A"
                             << "";
    QTest::newRow("digit then letter") << int(Qt::Key_unknown) << alt << "1x"
                                       << "";
    QTest::newRow("joiner with Ctrl+Shift") << int(Qt::Key_unknown) << (ctrl | shift) << "\u200d"
                                            << "";
    QTest::newRow("outside the basic plane")
        << int(Qt::Key_unknown) << alt << QString::fromUcs4(U"\U0001F600") << "";
    // A key whose text the field takes goes in, whatever the modifiers.
    QTest::newRow("Alt+7") << int(Qt::Key_7) << alt << "7"
                           << "\"7\" selected \"\" at 1";
    QTest::newRow("AltGr+minus") << int(Qt::Key_Minus) << (ctrl | alt) << "-"
                                 << "\"-\" selected \"\" at 1";
    QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5"
                              << "\"5\" selected \"\" at 1";
}

void EditFieldTest::keysWithModifiers()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    Fixture f("1850");
    if (QTest::currentTestFailed())
        return;
    const QString before = State(f.field);
    Key(f.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(State(f.field), after.isEmpty() ? before : after);
}

// The keys that edit without inserting text, with the text QTest gives them ("a" for Ctrl+A).
void EditFieldTest::shortcutsKeepWorking()
{
    Fixture f("1850");
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(f.field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("1850"));
    QTest::keyClick(f.field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(State(f.field), QString("\"\" selected \"\" at 0"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString("1850"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.field->text(), QString());
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(State(f.field), QString("\"1850\" selected \"\" at 4"));
    QTest::keyClick(f.field, Qt::Key_Home);
    QTest::keyClick(f.field, Qt::Key_Right);
    QTest::keyClick(f.field, Qt::Key_Delete);
    QCOMPARE(State(f.field), QString("\"150\" selected \"\" at 1"));
    QTest::keyClick(f.field, Qt::Key_End);
    QTest::keyClick(f.field, Qt::Key_Backspace);
    QTest::keyClick(f.field, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(State(f.field), QString("\"15\" selected \"5\" at 1"));
    QTest::keyClick(f.field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.field->selectedText(), QString("15"));
}

void EditFieldTest::pasting_data()
{
    QTest::addColumn<QString>("before"); // all of it selected, or the cursor at `cursor`
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after"); // empty: the field as it was

    // Refused whole: the selected number stays, selected.
    QTest::newRow("two cells") << "77" << -1 << "1850\t1900"
                               << "";
    QTest::newRow("decimal") << "77" << -1 << "12.5"
                             << "";
    QTest::newRow("exponent") << "77" << -1 << "1e3"
                              << "";
    QTest::newRow("minus sign U+2212") << "77" << -1 << "\u22121850"
                                       << "";
    QTest::newRow("letters only") << "77" << -1 << "abc"
                                  << "";
    QTest::newRow("inner space") << "77" << -1 << "18 50"
                                 << "";
    QTest::newRow("outside the basic plane")
        << "77" << -1 << QString::fromUcs4(U"1\U0001F600") << "";
    QTest::newRow("blank") << "77" << -1 << " \t\n"
                           << "";
    QTest::newRow("nothing") << "77" << -1 << ""
                             << "";
    // Taken, stripped of surrounding white space, in place of the selection.
    QTest::newRow("line from a file") << "77" << -1 << " 1850\n"
                                      << "\"1850\" selected \"\" at 4";
    QTest::newRow("no-break spaces") << "77" << -1 << "\u00a0-40\u00a0"
                                     << "\"-40\" selected \"\" at 3";
    QTest::newRow("between digits") << "99" << 1 << " -2 "
                                    << "\"9-29\" selected \"\" at 3";
    QTest::newRow("between digits, refused") << "99" << 1 << "1 a-2."
                                             << "";
    QTest::newRow("into an empty field") << "" << -1 << "\r\n+12\r\n"
                                         << "\"+12\" selected \"\" at 3";
}

void EditFieldTest::pasting()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    for (const Route route : {Route::CtrlV, Route::ShiftInsert, Route::ContextMenu}) {
        Fixture f(before);
        if (QTest::currentTestFailed())
            return;
        if (cursor >= 0)
            f.field->setCursorPosition(cursor);
        const QString was = State(f.field);
        QApplication::clipboard()->setText(clipboard);
        PasteBy(route, f.field);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(State(f.field) == (after.isEmpty() ? was : after),
                 qPrintable(QStringLiteral("%1 gave %2").arg(Name(route), State(f.field))));
    }
}

void EditFieldTest::dropping_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("after"); // the field held "77", all selected

    QTest::newRow("two cells") << "1850\t1900" << false << "";
    QTest::newRow("decimal") << "12.5" << false << "";
    QTest::newRow("blank") << "  " << false << "";
    // Goes in at the drop point, stripped.
    QTest::newRow("line from a file") << " 18\n" << true << "\"7718\" selected \"\" at 4";
    QTest::newRow("digits") << "5" << true << "\"775\" selected \"\" at 3";
}

void EditFieldTest::dropping()
{
    QFETCH(QString, dropped);
    QFETCH(bool, taken);
    QFETCH(QString, after);
    Fixture f("77");
    if (QTest::currentTestFailed())
        return;
    const QString was = State(f.field);
    QCOMPARE(Drop(f.field, dropped), taken);
    QCOMPARE(State(f.field), taken ? after : was);
}

void EditFieldTest::middleClick_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("after"); // the field held "77", all selected; empty: as it was

    QTest::newRow("decimal") << "12.5"
                             << "";
    QTest::newRow("two cells") << "1850\t1900"
                               << "";
    QTest::newRow("blank") << " "
                           << "";
    // The press puts the cursor where it clicks, the field's right end.
    QTest::newRow("line from a file") << " 18\n"
                                      << "\"7718\" selected \"\" at 4";
}

// The X11 selection pasted with the middle button; only where the platform has that selection.
void EditFieldTest::middleClick()
{
    QFETCH(QString, selection);
    QFETCH(QString, after);
    if (!QApplication::clipboard()->supportsSelection())
        QSKIP("no selection clipboard on this platform (run under X11)");
    Fixture f("77");
    if (QTest::currentTestFailed())
        return;
    const QString was = State(f.field);
    QApplication::clipboard()->setText(selection, QClipboard::Selection);
    QTRY_COMPARE(QApplication::clipboard()->text(QClipboard::Selection), selection);
    QTest::mouseClick(f.field, Qt::MiddleButton, {},
                      QPoint(f.field->width() - 4, f.field->height() / 2));
    QCOMPARE(State(f.field), after.isEmpty() ? was : after);
}

// Input-method commits are judged as keys; the programmatic insert as a paste without stripping.
void EditFieldTest::otherRoutes()
{
    Fixture f("1850");
    if (QTest::currentTestFailed())
        return;
    const QString was = State(f.field);

    QInputMethodEvent refused;
    refused.setCommitString("\u00e9");
    QApplication::sendEvent(f.field, &refused);
    QCOMPARE(State(f.field), was);

    f.field->insert("12.5");
    QCOMPARE(State(f.field), was);

    QInputMethodEvent taken;
    taken.setCommitString("-7");
    QApplication::sendEvent(f.field, &taken);
    QCOMPARE(State(f.field), QString("\"-7\" selected \"\" at 2"));
}

// A paste is one undo step, as Qt's own: undo takes out neither the typing before it nor after.
void EditFieldTest::pasteIsOneUndoStep()
{
    Fixture f("12");
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(f.field, Qt::Key_End);
    QApplication::clipboard()->setText(" 3\n");
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(f.field, "4");
    QCOMPARE(f.field->text(), QString("1234"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString("123"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString("12"));

    // Over a selection made backwards: the selected text comes back, and no more.
    QTest::keyClick(f.field, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(f.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString("13"));
    QTest::keyClick(f.field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.field->text(), QString("12"));
}

// Accessibility tools (screen readers, voice input) edit through the field's accessible
// interface, which sets the whole text: refused characters must not get in that way either.
void EditFieldTest::accessibleEditing()
{
    Fixture f("1850");
    if (QTest::currentTestFailed())
        return;
    const QString was = State(f.field);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f.field);
    QVERIFY(field);
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    QVERIFY(editable);

    editable->insertText(2, "1.5");
    QCOMPARE(State(f.field), was);
    editable->replaceText(0, 2, "x");
    QCOMPARE(State(f.field), was);
    field->setText(QAccessible::Value, "12.5");
    QCOMPARE(State(f.field), was);

    editable->insertText(2, "-");
    QCOMPARE(f.field->text(), QString("18-50"));
    editable->deleteText(2, 3);
    QCOMPARE(f.field->text(), QString("1850"));
}

QTEST_MAIN(EditFieldTest)
#include "tst_editfield.moc"
