#include <cstdio>

int main(int argc, char* argv[]) {
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: korvane-cli info DATEI... | convert EIN AUS [--coords deg|dm|dms]\n");
        return 2;
    }
    return 2;
}
