// The main window at other scales: with a larger standard font, and (in a second run) with the
// whole GUI scaled by QT_SCALE_FACTOR. Whatever the scale, the controls keep their arrangement,
// no text is cut off, and the window opens centred and fixed in size.
#include <calculator/zenthcalculate.h>

#include <QApplication>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>

#include <cstdlib>

#include <memory>

namespace {

// The widest text a field must show: the range's lower end.
const QString widest = QStringLiteral("-2147483647");

// QLineEdit's own space around its text, inside the frame and the text margins.
constexpr int lineEditHMargin = 2, lineEditVMargin = 1;

QString Describe(const QWidget& w)
{
    const QRect r = w.geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w.objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Where a field's text goes: its rectangle less the style's frame, the text margins and the
// line edit's own margins.
QRect FieldTextRect(const QLineEdit& field)
{
    QStyleOptionFrame opt;
    opt.initFrom(&field);
    opt.rect = field.rect();
    const int frame = field.hasFrame()
                          ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &field)
                          : 0;
    return field.rect()
        .adjusted(frame, frame, -frame, -frame)
        .marginsRemoved(field.textMargins())
        .adjusted(lineEditHMargin, lineEditVMargin, -lineEditHMargin, -lineEditVMargin);
}

// Where a button's caption goes.
QRect ButtonTextRect(const QPushButton& button)
{
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.rect = button.rect();
    opt.text = button.text();
    if (button.autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button);
}

bool Fits(const QSize& text, const QRect& room)
{
    return text.width() <= room.width() && text.height() <= room.height();
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

    QFont standard;

    struct Window {
        std::unique_ptr<ZenthCalculate> w = std::make_unique<ZenthCalculate>();
        // Rows from the top: caption and field.
        QLabel* captions[3];
        Upp::EditField* fields[3];
        QPushButton* buttons[2];
        Window()
        {
            captions[0] = &w->dv___4;
            captions[1] = &w->dv___3;
            captions[2] = &w->dv___1;
            fields[0] = &w->datedied;
            fields[1] = &w->Zenthdied;
            fields[2] = &w->dateborn;
            buttons[0] = &w->clearbutton;
            buttons[1] = &w->computebutton;
            w->Open();
            if (!QTest::qWaitForWindowExposed(w.get()))
                qWarning("window was not exposed");
        }
        std::vector<QWidget*> All() const
        {
            return {captions[0], captions[1], captions[2], fields[0],
                    fields[1],   fields[2],   buttons[0],  buttons[1]};
        }
    };

    // Fields fit their widest value in whichever border they have at the moment.
    static void CheckFields(const Window& win)
    {
        for (const Upp::EditField* field : win.fields) {
            const QFontMetrics fm(field->font());
            const QSize text(fm.horizontalAdvance(widest), fm.height());
            QVERIFY2(field->font().bold(), qPrintable(Describe(*field)));
            QVERIFY2(Fits(text, FieldTextRect(*field)),
                     qPrintable(QStringLiteral("%1 needs %2x%3 for %4, has %5x%6")
                                    .arg(Describe(*field))
                                    .arg(text.width())
                                    .arg(text.height())
                                    .arg(widest)
                                    .arg(FieldTextRect(*field).width())
                                    .arg(FieldTextRect(*field).height())));
        }
    }

private slots:
    void initTestCase() { standard = QApplication::font(); }
    void cleanup() { QApplication::setFont(standard); }

    // In "DejaVu Sans", the font set-up installs; where the size is written out it must not
    // depend on the scale factor. (At twice the scale the offscreen screen is 400 x 300.)
    void scales_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QSize>("size");
        QTest::newRow("9 pt") << 9.0 << QSize(238, 163);
        QTest::newRow("11 pt") << 11.0 << QSize();
        QTest::newRow("13 pt") << 13.0 << QSize(340, 233);
    }

    void scales()
    {
        QFETCH(qreal, points);
        QFETCH(QSize, size);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        QApplication::setFont(font);
        const Window win;
        ZenthCalculate& w = *win.w;
        if (size.isValid())
            QCOMPARE(w.size(), size);

        // A scaled run really is scaled.
        if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty())
            QCOMPARE(w.devicePixelRatioF(), factor.toDouble());

        // Everything inside the window, nothing overlapping.
        const std::vector<QWidget*> all = win.All();
        for (const QWidget* c : all) {
            QVERIFY2(c->isVisible(), qPrintable(Describe(*c)));
            QVERIFY2(w.rect().contains(c->geometry()), qPrintable(Describe(*c)));
            for (const QWidget* other : all)
                QVERIFY2(
                    c == other || !c->geometry().intersects(other->geometry()),
                    qPrintable(Describe(*c) + QStringLiteral(" overlaps ") + Describe(*other)));
        }

        // Rows top to bottom, captions right before their fields, fields in one column.
        for (int row = 0; row < 3; ++row) {
            const QRect caption = win.captions[row]->geometry(),
                        field = win.fields[row]->geometry();
            QVERIFY2(caption.right() < field.left(), qPrintable(Describe(*win.captions[row])));
            QVERIFY2(caption.center().y() >= field.top() && caption.center().y() <= field.bottom(),
                     qPrintable(Describe(*win.captions[row])));
            QCOMPARE(field.left(), win.fields[0]->geometry().left());
            QCOMPARE(field.right(), win.fields[0]->geometry().right());
            for (const QLabel* c : win.captions)
                QVERIFY(c->geometry().right() < field.left());
            if (row > 0) {
                QVERIFY(win.fields[row - 1]->geometry().bottom() < field.top());
                QVERIFY(win.captions[row - 1]->geometry().bottom() < caption.top());
            }
        }
        for (const QPushButton* b : win.buttons)
            QVERIFY2(b->geometry().top() > win.fields[2]->geometry().bottom(),
                     qPrintable(Describe(*b)));
        QVERIFY(win.buttons[0]->geometry().right() < win.buttons[1]->geometry().left());
        // Offset and width are converted one by one, fractions dropped: the right edges of
        // "Calculate" and the fields may part by a pixel.
        QVERIFY(std::abs(win.buttons[1]->geometry().right() - win.fields[0]->geometry().right()) <=
                1);

        // No text cut off.
        for (const QLabel* c : win.captions) {
            const QFontMetrics fm(c->font());
            const QSize text(fm.horizontalAdvance(c->text()), fm.height());
            QVERIFY2(Fits(text, c->contentsRect()), qPrintable(QStringLiteral("%1 needs %2x%3")
                                                                   .arg(Describe(*c))
                                                                   .arg(text.width())
                                                                   .arg(text.height())));
        }
        for (const QPushButton* b : win.buttons) {
            const QFontMetrics fm(b->font());
            const QSize text(fm.horizontalAdvance(b->text()), fm.height());
            const QRect room = ButtonTextRect(*b);
            QVERIFY2(Fits(text, room), qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                                      .arg(Describe(*b))
                                                      .arg(text.width())
                                                      .arg(text.height())
                                                      .arg(room.width())
                                                      .arg(room.height())));
        }
        CheckFields(win);
        // The first Calculate swaps the fields' own edges for the sunken border.
        QTest::mouseClick(&w.computebutton, Qt::LeftButton);
        QVERIFY(!w.datedied.hasFrame());
        CheckFields(win);

        // Centred on the primary screen's work area, and fixed in size.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = w.frameGeometry();
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1 &&
                     qAbs(frame.center().y() - area.center().y()) <= 1,
                 qPrintable(QStringLiteral("window at %1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        const QSize fixed = w.size();
        QCOMPARE(w.minimumSize(), fixed);
        QCOMPARE(w.maximumSize(), fixed);
        w.resize(fixed * 2);
        QCOMPARE(w.size(), fixed);
    }
};

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
