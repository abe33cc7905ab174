// seekpix: the game's executable. The engine runtime and the game are wired in here.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: seekpix [--headless] [--seconds S] [--frames N]");
            return 0;
        }
    }
    return 0;
}
