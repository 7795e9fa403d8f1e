// The calculator's window driven by a sequence of user actions decoded from the input: typing
// into a field (digits, signs and characters the field must refuse), clicking "Calculate",
// clicking "Clear". After every action the window must match a separate model of what the two
// buttons do; any difference aborts. One window per input, on Qt's offscreen platform.
#include "../int_reader/referenceint.h"

#include <calculator/zenthcalculate.h>

#include <modal.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Mostly what a field takes, and some of what it must refuse: letters, blank, separators, and
// digits from other scripts.
constexpr char32_t alphabet[] = U"0123456789+-0123+-aZ .,\u00e9\u0663\uff11";
constexpr std::size_t alphabet_size = std::size(alphabet) - 1;

// The window as the model sees it: texts, the remembered field, the border, the last message.
struct Model {
    std::string age, born, census; // Zenthdied, dateborn, datedied
    std::string lastcalc;
    bool inset = false;
    bool message = false;

    static std::optional<long long> Read(const std::string& text)
    {
        const reference::Reading r = reference::ReadInt(text);
        if (r.kind == reference::Kind::Int)
            return r.value;
        return std::nullopt;
    }

    static void Type(std::string& text, const std::u32string& typed, bool replace)
    {
        bool selected = replace && !text.empty();
        for (const char32_t c : typed) {
            if (!reference::Allowed(c))
                continue;
            if (selected)
                text.clear();
            selected = false;
            text += char(c);
        }
    }

    // Year born + age = census year: the empty one of the three is filled from the other two.
    void Calculate()
    {
        message = false;
        if (!Read(age))
            lastcalc = "ad";
        if (!Read(born))
            lastcalc = "db";
        if (!Read(census))
            lastcalc = "dd";
        inset = true;
        if (lastcalc == "ad")
            age.clear();
        else if (lastcalc == "db")
            born.clear();
        else if (lastcalc == "dd")
            census.clear();

        const auto a = Read(age), b = Read(born), c = Read(census);
        const auto sensible = [this](long long r) {
            message = r < 1 || r > 2147483647;
            return !message;
        };
        if (!a) {
            if (!b || !c)
                return age.clear();
            const long long r = *c - *b;
            if (!sensible(r))
                return;
            born = reference::Canonical(*b);
            age = reference::Canonical(r);
            lastcalc = "ad";
        } else if (!b) {
            if (!c)
                return born.clear();
            const long long r = *c - *a;
            if (!sensible(r))
                return;
            born = reference::Canonical(r);
            lastcalc = "db";
        } else if (!c) {
            const long long r = *b + *a;
            if (!sensible(r))
                return;
            census = reference::Canonical(r);
            lastcalc = "dd";
        } else {
            census.clear();
            born.clear();
            age.clear();
        }
    }

    void Clear()
    {
        message = false;
        age.clear();
        born.clear();
        census.clear();
        lastcalc.clear();
    }
};

std::string Show(const std::string& s)
{
    return "\"" + s + "\"";
}

[[noreturn]] void Fail(const std::string& what, const std::string& want, const std::string& got,
                       int action)
{
    std::fprintf(stderr, "mismatch after action %d: %s is %s, expected %s\n", action, what.c_str(),
                 got.c_str(), want.c_str());
    std::abort();
}

void Key(QWidget& w, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&w, &release);
}

void TypeInto(Upp::EditField& field, const std::u32string& typed, bool replace)
{
    if (replace)
        Key(field, Qt::Key_A, Qt::ControlModifier);
    else
        Key(field, Qt::Key_End, Qt::NoModifier);
    for (const char32_t c : typed) {
        int key = Qt::Key_unknown;
        if (c >= 'a' && c <= 'z')
            key = int(c - 'a' + 'A');
        else if (c < 0x80)
            key = int(c); // Qt's codes for digits, signs and punctuation are their ASCII codes
        Key(field, key, Qt::NoModifier, QString::fromUcs4(&c, 1));
    }
}

// Clicks the button as a user would, and closes any message the click opens; returns how many.
int ClickClosingBoxes(QPushButton& button, const QString& expected)
{
    const auto check = [&](QMessageBox& box) {
        if (box.text() != expected) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(box.text()));
            std::abort();
        }
    };
    return RunClosingBoxes([&] { QTest::mouseClick(&button, Qt::LeftButton); }, check).count;
}

void Compare(const ZenthCalculate& w, const Model& m, int boxes, int action)
{
    const auto field = [&](const char* name, const Upp::EditField& f, const std::string& want) {
        if (f.GetText() != want)
            Fail(name, Show(want), Show(f.GetText()), action);
        const bool inset = f.GetFrame(0) == &Upp::InsetFrame();
        if (inset != m.inset)
            Fail(std::string(name) + "'s sunken border", m.inset ? "set" : "unset",
                 inset ? "set" : "unset", action);
    };
    field("Zenthdied", w.Zenthdied, m.age);
    field("dateborn", w.dateborn, m.born);
    field("datedied", w.datedied, m.census);
    if (w.lastcalc != m.lastcalc)
        Fail("lastcalc", Show(m.lastcalc), Show(w.lastcalc), action);
    if (boxes != (m.message ? 1 : 0))
        Fail("messages shown", std::to_string(m.message ? 1 : 0), std::to_string(boxes), action);
}

void Quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(Quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_handlers";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals may already be gone.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    // The first window and message pay for Qt's one-time set-up (fonts, style, platform), which
    // would otherwise look like the first input's leak.
    static const std::uint8_t warm_up[] = {0x44, 1, 9, 0, 0, 0x40, 1, 9, 0, 0, 2, 3};
    LLVMFuzzerTestOneInput(warm_up, sizeof warm_up);
    return 0;
}

namespace {

void Run(const std::uint8_t* data, std::size_t size)
{
    ZenthCalculate w;
    w.Open();
    const QString message = Upp::ToQString(Upp::t_("Try again with sensible values"));
    Model m;
    Upp::EditField* const fields[] = {&w.Zenthdied, &w.dateborn, &w.datedied};
    std::string* const texts[] = {&m.age, &m.born, &m.census};

    std::size_t i = 0;
    for (int action = 0; i < size; ++action) {
        const std::uint8_t op = data[i++];
        int boxes = 0;
        switch (op & 3) {
        case 0:
        case 1: {
            const int f = (op >> 2) % 3;
            const bool replace = op & 1;
            std::u32string typed;
            for (int n = op >> 4; n > 0 && i < size; --n)
                typed += alphabet[data[i++] % alphabet_size];
            TypeInto(*fields[f], typed, replace);
            Model::Type(*texts[f], typed, replace);
            m.message = false;
            break;
        }
        case 2:
            boxes = ClickClosingBoxes(w.computebutton, message);
            m.Calculate();
            break;
        case 3:
            boxes = ClickClosingBoxes(w.clearbutton, message);
            m.Clear();
            break;
        }
        Compare(w, m, boxes, action);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Run(data, size);
    // What the window and its messages left to be deleted later goes now, so that each input
    // frees what it allocated.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
