/*
 * Runs the action while a zero-interval timer fires each time the event loop turns, such as inside
 * a message box's own loop. Each tick looks for the active modal message box, records the first
 * one seen and clicks the first button of each.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

SeenBox RunClosingBoxes(const std::function<void()>& action,
                        const std::function<void(QMessageBox&)>& look)
{
    SeenBox seen;
    QPointer<QMessageBox> handled;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // `handled` skips a box that was already clicked but is still up, so it is not clicked
        // twice; the QPointer turns null once that box is deleted.
        if (!box || box == handled || !box->isVisible())
            return;
        const auto buttons = box->buttons();
        if (buttons.isEmpty())
            return;
        if (seen.count++ == 0) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.button = buttons.first()->text();
            for (const QAbstractButton* b : buttons)
                seen.buttons << b->text();
            seen.icon = box->icon();
        }
        if (look)
            look(*box);
        handled = box;
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
