// The main window as a whole: title, fixed size, frame buttons, where it opens, and what closing
// it does while the fields hold good or bad numbers.
#include <calculator/zenthcalculate.h>

#include <modal.h>
#include <typing.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// What one close request left behind.
struct CloseAttempt {
    SeenBox box;
    QString focus;    // the window's focus widget
    QString appFocus; // where typing goes once the window is active again
    bool visible = false;
};

struct CloseRun {
    int result = -1;
    bool stoppedByWatchdog = false;
    QList<CloseAttempt> attempts;
};

// Runs the window and asks it to close, as the close box does. After a refused close, types the
// next of `fixes` into the field that took the focus and, back in the window's event loop, asks
// again; so a refused close that ended the run all the same shows up as missing attempts.
CloseRun RunAndClose(ZenthCalculate& window, const QStringList& fixes)
{
    CloseRun run;
    qsizetype next = 0;
    bool over = false;
    std::function<void()> attempt = [&] {
        if (over)
            return;
        CloseAttempt a;
        bool closed = false;
        a.box = RunClosingBoxes([&] { closed = window.close(); });
        a.visible = window.isVisible();
        a.focus = FocusName(window.focusWidget());
        if (a.box.count > 0) {
            // Headless, nothing hands the activation back once the box is gone; the user would
            // click the window.
            window.activateWindow();
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }))
                a.appFocus = FocusName(QApplication::focusWidget());
        }
        run.attempts << a;
        // The close event itself is never taken: a close that goes through ends the run instead.
        if (closed || a.box.count == 0)
            return;
        auto* field = qobject_cast<QLineEdit*>(window.focusWidget());
        if (!field || next >= fixes.size())
            return window.Break(-1); // refused with nothing left to fix
        FocusAndType(field, fixes[next++]);
        QTimer::singleShot(0, &window, attempt);
    };
    QTimer::singleShot(0, &window, attempt);
    // Only there so that a run that never ends fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &window, [&] {
        run.stoppedByWatchdog = true;
        window.Break(-1);
    });
    watchdog.start(60000);
    run.result = window.Run(false);
    over = true;
    return run;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

    QFont standard;
    // The layout's size in "DejaVu Sans" 9 pt, the font these tests pin.
    const QSize layoutSize{238, 163};

    static QLineEdit* Field(QWidget& window, const QString& name)
    {
        return window.findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
    }

    static QRect Centred(const QRect& area, const QSize& size)
    {
        return QRect(area.x() + (area.width() - size.width()) / 2,
                     area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
    }

private slots:
    void initTestCase()
    {
        standard = QFont(QStringLiteral("DejaVu Sans"));
        standard.setPointSizeF(9);
        QApplication::setFont(standard);
    }
    void cleanup() { QApplication::setFont(standard); }

    void builtNotShown()
    {
        ZenthCalculate window;
        QCOMPARE(window.windowTitle(), QString("Zenth Calc"));
        QVERIFY(window.isWindow());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.size(), layoutSize);
        QCOMPARE(window.GetMinSize(), layoutSize);
        QCOMPARE(window.minimumSize(), layoutSize);
    }

    void frameButtons()
    {
        ZenthCalculate window;
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    }

    // Opened directly or by the run, the window is centred and cannot be resized.
    void opensCentredFixed_data()
    {
        QTest::addColumn<bool>("byRun");
        QTest::newRow("Open") << false;
        QTest::newRow("Run") << true;
    }

    void opensCentredFixed()
    {
        QFETCH(bool, byRun);
        ZenthCalculate window;
        const QSize size = layoutSize;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QRect geometry;
        QSize minimum, maximum;
        const auto look = [&] {
            geometry = window.geometry();
            minimum = window.minimumSize();
            maximum = window.maximumSize();
        };
        if (byRun) {
            QTimer::singleShot(0, &window, [&] {
                look();
                window.close();
            });
            QCOMPARE(window.Run(false), 0);
        } else {
            window.Open();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            look();
        }
        QCOMPARE(geometry, Centred(area, size));
        QCOMPARE(minimum, size);
        QCOMPARE(maximum, size);
        QCOMPARE(window.GetMinSize(), size);
        QVERIFY(window.isVisible());

        window.resize(size * 2);
        QCOMPARE(window.size(), size);
    }

    // A layout larger than the work area is cut down to fit, still centred.
    void reducedToWorkArea()
    {
        QFont font = standard;
        font.setPointSizeF(48);
        QApplication::setFont(font);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize layout(1278, 865);
        QVERIFY2(layout.width() > area.width() || layout.height() > area.height(),
                 "the layout fits the work area at this font size");

        ZenthCalculate window;
        QCOMPARE(window.GetMinSize(), layout);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize fitted = layout.boundedTo(area.size());
        QCOMPARE(window.size(), fitted);
        // The platform may push the window by its frame so that the frame stays on the screen.
        const QMargins frame = window.windowHandle()->frameMargins();
        const QPoint shift = window.pos() - Centred(area, fitted).topLeft();
        QVERIFY2(shift.x() >= 0 && shift.x() <= frame.left() && shift.y() >= 0 &&
                     shift.y() <= frame.top(),
                 qPrintable(QString("moved by %1,%2").arg(shift.x()).arg(shift.y())));
        QCOMPARE(window.minimumSize(), fitted);
        QCOMPARE(window.maximumSize(), fitted);
    }

    // No default or cancel button: Return and Escape in a field neither calculate nor close.
    void returnAndEscapeDoNothing()
    {
        ZenthCalculate window;
        FocusAndType(Field(window, "datedied"), "1880");
        FocusAndType(Field(window, "Zenthdied"), "30");
        bool stillRunning = false;
        QTimer::singleShot(0, &window, [&] {
            if (!QTest::qWaitForWindowActive(&window))
                return window.Break(-1);
            Field(window, "dateborn")->setFocus();
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(window.windowHandle(), key);
            // Back in the run's loop: had a key ended the run, this would never be reached.
            QTimer::singleShot(0, &window, [&] {
                stillRunning = true;
                window.close();
            });
        });
        QCOMPARE(window.Run(false), 0);
        QVERIFY(stillRunning);
        QCOMPARE(Field(window, "dateborn")->text(), QString());
        QCOMPARE(Field(window, "datedied")->text(), QString("1880"));
    }

    void closesWhenFieldsAccept_data()
    {
        QTest::addColumn<QString>("born");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("census");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "";
        QTest::newRow("numbers") << "1850"
                                 << "30"
                                 << "1880";
        QTest::newRow("signed") << "+1850"
                                << "-5"
                                << "0";
        QTest::newRow("range ends") << "2147483647"
                                    << "-2147483647"
                                    << "";
        QTest::newRow("leading zeros") << "0001850"
                                       << "-0"
                                       << "+0";
    }

    void closesWhenFieldsAccept()
    {
        QFETCH(QString, born);
        QFETCH(QString, age);
        QFETCH(QString, census);
        auto window = std::make_unique<ZenthCalculate>();
        FocusAndType(Field(*window, "dateborn"), born);
        FocusAndType(Field(*window, "Zenthdied"), age);
        FocusAndType(Field(*window, "datedied"), census);

        const CloseRun run = RunAndClose(*window, {});
        QVERIFY(!run.stoppedByWatchdog);
        QCOMPARE(run.result, 0);
        QCOMPARE(run.attempts.size(), 1);
        QCOMPARE(run.attempts[0].box.count, 0);
        // Ending the run leaves the window up; destroying it takes it down.
        QVERIFY(window->isVisible());
        QCOMPARE(Field(*window, "dateborn")->text(), born);
        QCOMPARE(Field(*window, "Zenthdied")->text(), age);
        QCOMPARE(Field(*window, "datedied")->text(), census);
        const QPointer<QWindow> native = window->windowHandle();
        QVERIFY(native && native->isVisible());
        window.reset();
        QVERIFY(native.isNull() || !native->isVisible());
    }

    // Each refused close names the first bad field in child order and puts the focus there;
    // once every field is corrected or emptied the next close ends the run.
    void closeRefusedOnBadField_data()
    {
        QTest::addColumn<QString>("born");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("census");
        QTest::addColumn<QStringList>("fixes");
        QTest::addColumn<QStringList>("refusedAt");
        QTest::newRow("age above maximum") << ""
                                           << "2147483648"
                                           << "" << QStringList{"30"} << QStringList{"Zenthdied"};
        QTest::newRow("age sign only") << "1850"
                                       << "-"
                                       << "" << QStringList{""} << QStringList{"Zenthdied"};
        QTest::newRow("born below minimum")
            << "-2147483648"
            << ""
            << "" << QStringList{"-2147483647"} << QStringList{"dateborn"};
        QTest::newRow("census far too long")
            << ""
            << ""
            << "123456789012345678901234567890" << QStringList{""} << QStringList{"datedied"};
        QTest::newRow("sign after digits")
            << ""
            << ""
            << "18-50" << QStringList{"1850"} << QStringList{"datedied"};
        QTest::newRow("born before age")
            << "-"
            << "2147483648"
            << "" << QStringList{"", ""} << QStringList{"dateborn", "Zenthdied"};
        QTest::newRow("all three, bottom row first")
            << "+"
            << "--1"
            << "99999999999" << QStringList{"1850", "30", "1880"}
            << QStringList{"dateborn", "Zenthdied", "datedied"};
        QTest::newRow("still bad after a wrong fix")
            << ""
            << "-"
            << "" << QStringList{"+-", "7"} << QStringList{"Zenthdied", "Zenthdied"};
    }

    void closeRefusedOnBadField()
    {
        QFETCH(QString, born);
        QFETCH(QString, age);
        QFETCH(QString, census);
        QFETCH(QStringList, fixes);
        QFETCH(QStringList, refusedAt);
        auto window = std::make_unique<ZenthCalculate>();
        FocusAndType(Field(*window, "dateborn"), born);
        FocusAndType(Field(*window, "Zenthdied"), age);
        FocusAndType(Field(*window, "datedied"), census);

        const CloseRun run = RunAndClose(*window, fixes);
        QVERIFY(!run.stoppedByWatchdog);
        QCOMPARE(run.result, 0);
        QCOMPARE(run.attempts.size(), refusedAt.size() + 1);
        for (qsizetype i = 0; i < refusedAt.size(); ++i) {
            const CloseAttempt& a = run.attempts[i];
            QCOMPARE(a.box.count, 1);
            QCOMPARE(a.box.icon, QMessageBox::Warning);
            QCOMPARE(a.box.buttons, QStringList{"OK"});
            QVERIFY(!a.box.text.isEmpty());
            QCOMPARE(a.focus, refusedAt[i]);
            QCOMPARE(a.appFocus, refusedAt[i]);
            QVERIFY(a.visible);
        }
        QCOMPARE(run.attempts.last().box.count, 0);
        QVERIFY(window->isVisible());
        window.reset();
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
