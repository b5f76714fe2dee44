#include "program/program.h"

int main(int argc, char** argv) {
    return tarnex::RunProgram(argc, argv);
}
