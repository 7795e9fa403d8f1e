#include "typing.h"

#include <QLineEdit>
#include <QTest>

void TypeInto(QLineEdit* field, const QString& text)
{
    // Offscreen has no window manager to hand the activation back when a message box closes.
    if (!field->window()->isActiveWindow()) {
        field->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field->window()));
    }
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->displayText(), QString());
    QTest::keyClicks(field, text);
}
