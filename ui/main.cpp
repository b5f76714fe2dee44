/*
 * Hands the process's arguments to RunShell and exits with its result.
 */
#include "ui/shell.h"

int main(int argc, char** argv) {
    return tarnex::RunShell(argc, argv);
}
