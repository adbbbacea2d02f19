// vmr-content-builder: makes the stand-in's bundles and catalogue from the content descriptions.
#include <iostream>
#include <string>

#include "platform/content/ContentBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vmr-content-builder DESCRIPTIONS_DIR OUTPUT_DIR\n";
        return 2;
    }
    std::string error;
    if (!VMR::Platform::ContentBuilder::BuildFolder(argv[1], argv[2], error)) {
        std::cerr << "vmr-content-builder: " << error << "\n";
        return 1;
    }
    return 0;
}
