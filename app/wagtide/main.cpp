#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Wagtide: a merge game about looking after a puppy"};
    CLI11_PARSE(app, argc, argv);
    engine::Log::Info("wagtide starting");
    return 0;
}
