#pragma once

namespace wagtide::server {

// Makes every fatal end of the process leave one line on stderr saying why: a fatal signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGHUP, SIGQUIT, SIGPIPE when not ignored) or an
// uncaught exception. The signal then takes its usual course (a core where the system keeps
// one, the sanitizers' report in their builds).
void ReportFatalExits(const char* program);

}  // namespace wagtide::server
