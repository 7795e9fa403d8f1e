#include "typing.h"

#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {

// Empties the field with select-all and Backspace, then types `text` key by key.
void Retype(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->displayText(), QString());
    QTest::keyClicks(field, text);
}

} // namespace

void TypeInto(QLineEdit* field, const QString& text)
{
    // Offscreen has no window manager to hand the activation back when a message box closes.
    if (!field->window()->isActiveWindow()) {
        field->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
    }
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    Retype(field, text);
}

void FocusAndType(QLineEdit* field, const QString& text)
{
    field->setFocus();
    Retype(field, text);
}

void TypeAt(QWindow* window, const QString& keys)
{
    for (const uint code : keys.toUcs4()) {
        const char32_t c = code;
        if (c < 0x80)
            QTest::keyClick(window, char(c));
        else // no key of its own: the character alone, as an input method sends it
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
}

QString FocusName(const QWidget* widget)
{
    return widget ? widget->objectName() : QString();
}
