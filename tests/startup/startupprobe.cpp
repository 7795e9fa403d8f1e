// The calculator's window brought up by the real GUI start-up, as the program is: prints what the
// window shows, the buttons' captions and the items of a field's context menu (Qt's own texts),
// one "name: text" line each, then ends.
#include <calculator/zenthcalculate.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cstdio>

namespace {

void Print(const char* name, const QString& text)
{
    std::printf("%s: %s\n", name, text.toUtf8().constData());
}

} // namespace

GUI_APP_MAIN
{
    ZenthCalculate window;
    window.Open();
    for (const char* name : {"clearbutton", "computebutton"})
        if (const auto* button = window.findChild<QPushButton*>(name))
            Print(name, button->text());
    auto* field = window.findChild<QLineEdit*>("dateborn");
    if (!field)
        return;
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                Print("menu", action->text().section('\t', 0, 0));
        menu->close();
    }
}
