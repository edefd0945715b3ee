#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"wagtide-server: serves Wagtide's content files and takes form uploads"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
