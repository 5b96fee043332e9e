// Roadtester: practice for the theory part of the driving-licence exam.

#include "window/startup.hpp"

int main(int /*argc*/, char** argv) {
    return roadtester::run_program(argv[0]);
}
