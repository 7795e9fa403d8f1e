// A program on the layer whose window's run is left by an exception from a timer: "exit" sets
// the exit code 3 and throws ExitExc, "other" throws a std::runtime_error. It prints when the
// window and one of its controls are destroyed, and what passed out of the GUI runner.
#include <upp/ctrllib/ctrllib.h>

#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

bool exit_mode = false; // "exit" on the command line

struct Field : Upp::EditMinMax<int, Upp::ConvertInt> {
    ~Field() override { std::puts("field destroyed"); }
};

struct Window : Upp::TopWindow {
    Window()
    {
        field.LeftPosZ(4, 40).TopPosZ(4, 20);
        Add(field);
    }
    ~Window() override { std::puts("window destroyed"); }
    Field field;
};

void AppMain()
{
    const bool exit = exit_mode;
    Window window;
    QTimer::singleShot(0, [exit] {
        if (exit) {
            Upp::SetExitCode(3);
            throw Upp::ExitExc();
        }
        throw std::runtime_error("from the run");
    });
    window.Run(false);
    std::puts("run returned");
}

} // namespace

int main(int argc, char** argv)
{
    exit_mode = argc > 1 && std::string(argv[1]) == "exit";
    try {
        const int code = Upp::RunGuiMain(argc, argv, AppMain);
        std::printf("runner returned %d\n", code);
        return code;
    } catch (const std::runtime_error& e) {
        std::printf("passed on: %s\n", e.what());
        return 4;
    }
}
