#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"wagtide-content: tools for Wagtide's content files"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
