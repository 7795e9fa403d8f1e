/*
 * Shows a modal message box with one OK button, after a system beep, for information or warnings.
 */
#include "prompt.h"

#include "../core/app.h"
#include "../core/lng.h"
#include "../ctrlcore/gui.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Upp {

namespace {

void Prompt(QMessageBox::Icon icon, const char* text)
{
#ifdef _WIN32
    // On Windows the beep matches the box's icon; elsewhere Qt's plain beep sounds.
    MessageBeep(icon == QMessageBox::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
#else
    QApplication::beep();
#endif
    // The file name is UTF-8 whatever the language's character set; only the texts are converted.
    QMessageBox box(icon, QString::fromStdString(GetExeTitle()), ToQString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The translated OK button is both the default and the Escape button, so Enter and Escape both
    // close the box.
    QPushButton* ok = box.addButton(ToQString(t_("OK")), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void PromptOK(const char* text)
{
    Prompt(QMessageBox::Information, text);
}
void PromptExclamation(const char* text)
{
    Prompt(QMessageBox::Warning, text);
}

} // namespace Upp
