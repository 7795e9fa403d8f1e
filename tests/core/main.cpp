// The core's test runner: the core package's catalogue registered as a program's start-up would,
// then doctest's own runner.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <upp/core/app.h>

int main(int argc, char** argv)
{
    Upp::Core_init();
    return doctest::Context(argc, argv).run();
}
