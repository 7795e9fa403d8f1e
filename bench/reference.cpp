// The bare-toolkit yardstick for start-up: the calculator's eight controls placed in fixed
// pixels (what its layout gives at the default font under Xvfb), with nothing of our layer.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

void AddField(QWidget& parent, int x, int y, int cx, int cy)
{
    auto* field = new QLineEdit(&parent);
    QFont font = field->font();
    font.setBold(true);
    field->setFont(font);
    field->setGeometry(x, y, cx, cy);
}

void AddLabel(QWidget& parent, const char* text, int x, int y, int cx, int cy)
{
    auto* label = new QLabel(QString::fromLatin1(text), &parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(x, y, cx, cy);
}

void AddButton(QWidget& parent, const char* text, int x, int y, int cx, int cy)
{
    auto* button = new QPushButton(QString::fromLatin1(text), &parent);
    button->setGeometry(x, y, cx, cy);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zenth Calc Reference"));
    // Same order as the calculator's children, which is also the Tab order.
    AddField(window, 122, 90, 100, 21);
    AddLabel(window, "Est Year Born", 5, 90, 111, 20);
    AddField(window, 122, 56, 100, 20);
    AddLabel(window, "Age on Census", 5, 56, 111, 20);
    AddLabel(window, "Census Year", 5, 21, 111, 20);
    AddField(window, 122, 21, 100, 20);
    AddButton(window, "Clear", 5, 124, 58, 21);
    AddButton(window, "Calculate", 138, 124, 84, 21);

    const QSize size(238, 163);
    window.setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    window.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
    window.show();
    return app.exec();
}
