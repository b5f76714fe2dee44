#include <iostream>

#include "core/storage_check.h"
#include "ui/shell.h"

int main(int argc, char** argv) {
    // Decided before any Qt object exists: the check needs no display.
    if (argc > 1 && argv[1] == tarnex::kStorageCheckOption) {
        return tarnex::RunStorageCheck({argv + 2, argv + argc}, std::cout, std::cerr);
    }
    return tarnex::RunShell(argc, argv);
}
