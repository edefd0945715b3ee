/*
 * Turns the command line into one options object and starts the game or the demo with it. Values
 * outside the ranges given here are refused while parsing, so both modes receive them already
 * checked. The return value of the chosen mode becomes the exit code of the process.
 */
#include <CLI/CLI.hpp>

#include "app/wagtide/AppOptions.h"

int main(int argc, char** argv) {
    // The members' initial values are the defaults: an option that is not given leaves its member
    // untouched.
    wagtide::AppOptions o;
#ifdef WAGTIDE_HEADLESS_ONLY
    // This build has no window: every run is headless.
    o.headless = true;
#endif
    CLI::App app{"Wagtide: a merge game about looking after a puppy"};
    // The limits apply to headless runs as well, where these numbers set the size of the surface.
    app.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(200, 8192));
    app.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(200, 8192));
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_flag("--headless", o.headless, "No window: for tests and scripted runs");
    app.add_option("--data-dir", o.dataDir,
                   "Persistent data folder (default: $XDG_DATA_HOME/wagtide)");
    app.add_option("--content-dir", o.contentDir, "Built-in content folder (default: content/)");
    // Both spellings fill the same member.
    app.add_option("--assets-dir,--assets", o.assetsDir, "Assets folder (default: assets/)");
    app.add_option("--server", o.serverUrl,
                   "Content server base address, ending in a slash (https://host:port/)");
    app.add_option("--probe-url", o.probeUrl,
                   "Connectivity probe page (default: the content server's probe page)");
    app.add_option("--probe-timeout-ms", o.probeTimeoutMs, "Connectivity probe time-out")
        ->check(CLI::Range(50, 30000));
    app.add_option("--content-refresh-seconds", o.contentRefreshSeconds,
                   "Real seconds the loading screen's content refresh may take (default 5)")
        ->check(CLI::Range(0.1, 600.0));
    app.add_option("--ca-file", o.caFile, "Extra certificate authority file for the server");
    // The file must exist at parsing time; whether its text is a valid script is found out later,
    // in RunGame.
    app.add_option("--script", o.scriptFile, "Play a JSON list of actions, then quit")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot-dir", o.screenshotDir, "Where scripted screenshots go");
    app.add_option("--screenshot", o.screenshotPath, "Write a screenshot PNG, then quit");
    // No range is set here, because both modes read zero or a negative number as 60 frames.
    app.add_option("--screenshot-after-frames", o.screenshotAfterFrames,
                   "Frames to run before --screenshot (default 60)");
    // The member is optional, so a seed of 0 counts as given and differs from no seed at all.
    app.add_option("--seed", o.seed, "Seed of the random source (repeatable runs)");
    app.add_flag("--demo", o.demo, "Show the presentation kit's demo scene");
    app.add_flag("--ads-off", o.adsOff, "The advertising service never comes up");
    app.add_option("--ad-load-failure-rate", o.adLoadFailureRate,
                   "Share of advertisement loads that find none (0 to 1)")
        ->check(CLI::Range(0.0f, 1.0f));
    app.add_option("--ad-seconds", o.adSeconds, "Length of an advertisement")
        ->check(CLI::Range(1.0f, 120.0f));
    app.add_flag("--purchases-off", o.purchasesOff, "The store never comes up");
    // The words are matched exactly, so "Ask" is refused.
    app.add_option("--purchase-outcome", o.purchaseOutcome,
                   "What a purchase does: ask, complete, cancel, fail or pending")
        ->check(CLI::IsMember({"ask", "complete", "cancel", "fail", "pending"}));
    // A parsing error or a help request returns from main here, before any folder or window is
    // touched.
    CLI11_PARSE(app, argc, argv);
    // The demo wins over the game options: with --demo, a script given as well is not played.
    return o.demo ? wagtide::RunDemo(o) : wagtide::RunGame(o);
}
