#include <gtest/gtest.h>

#include <httplib.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/web/CurlWeb.h"
#include "engine/web/WebForm.h"
#include "server/ContentLibrary.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/WebPump.h"

namespace {

using testsupport::ServerProcess;
using testsupport::TempDir;

// Runs a command and returns its standard output.
std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) out += buffer.data();
    return out;
}

const std::filesystem::path kBuiltInContent =
    std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";

// The built-in content: the binary serves only a set that passes the game's content check.
void WriteContent(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& name : wagtide::server::ContentLibrary::FileNames())
        std::filesystem::copy_file(kBuiltInContent / (name + ".json"), dir / (name + ".json"));
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string UploadForm(int n) {
    engine::WebForm form;
    form.AddField("event", "{\"n\":" + std::to_string(n) + "}");
    form.AddField("deviceId", std::to_string(n) + " _Android_ ");
    return form.Encode();
}

TEST(ServerBinaryTest, SigtermFinishesCleanlyAndKeepsEveryAcknowledgedUpload) {
    TempDir dir("wagtide-server-binary");
    WriteContent(dir / "content");
    const std::string db = (dir / "uploads.sqlite3").string();
    ServerProcess server(dir.Path(),
                         {"--http", "--content", (dir / "content").string(), "--db", db});

    // Clients keep posting while the server is told to stop; each counts what was acknowledged.
    std::atomic<int> acknowledged{0};
    std::atomic<bool> stopping{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < 16; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", server.Port());
            client.set_connection_timeout(2, 0);
            client.set_read_timeout(10, 0);
            for (int u = 0; u < 400; ++u) {
                auto res = client.Post("/wagtidejsons/phptest/test.php", UploadForm(c * 1000 + u),
                                       "application/x-www-form-urlencoded");
                if (res && res->status == 200) {
                    ++acknowledged;
                } else if (stopping) {
                    break;
                }
            }
        });
    }
    while (acknowledged < 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stopping = true;
    EXPECT_EQ(server.Stop(), 0) << server.Log();
    for (auto& t : clients) t.join();

    EXPECT_NE(server.Log().find("SIGTERM received"), std::string::npos);
    const std::string stored =
        Output(ServerProcess::BinaryPath() + " uploads --db '" + db + "' --format count");
    EXPECT_EQ(std::stoi(stored), acknowledged.load());
}

TEST(ServerBinaryTest, EveryFatalEndLeavesALineSayingWhy) {
    struct Case {
        int signal;
        const char* line;
    };
    const Case cases[] = {
        {SIGHUP, "wagtide-server: stopping on SIGHUP (hang-up)"},
        {SIGSEGV, "wagtide-server: stopping on SIGSEGV (invalid memory access)"},
        {SIGABRT, "wagtide-server: stopping on SIGABRT (aborted)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir("wagtide-server-fatal");
        WriteContent(dir / "content");
        ServerProcess server(dir.Path(), {"--http", "--content", (dir / "content").string(), "--db",
                                          (dir / "uploads.sqlite3").string()});
        ASSERT_EQ(::kill(server.Pid(), c.signal), 0);
        EXPECT_NE(server.Stop(), 0);
        EXPECT_NE(server.Log().find(c.line), std::string::npos) << server.Log();
    }
}

TEST(ServerBinaryTest, UploadsCommandListsAndExportsWithoutWriting) {
    TempDir dir("wagtide-server-uploads");
    WriteContent(dir / "content");
    const std::string db = (dir / "uploads.sqlite3").string();
    {
        ServerProcess server(dir.Path(),
                             {"--http", "--content", (dir / "content").string(), "--db", db});
        httplib::Client client("127.0.0.1", server.Port());
        for (int n = 0; n < 3; ++n)
            ASSERT_EQ(client
                          .Post("/wagtidejsons/phptest/test.php", UploadForm(n),
                                "application/x-www-form-urlencoded")
                          ->status,
                      200);
        // Listing while the server runs is fine.
        EXPECT_EQ(Output(ServerProcess::BinaryPath() + " uploads --db '" + db + "' --format count"),
                  "3\n");
    }
    const std::string binary = ServerProcess::BinaryPath() + " uploads --db '" + db + "'";
    auto table = Output(binary);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
    EXPECT_NE(table.find("\"2 _Android_ \""), std::string::npos);

    auto exported = Output(binary + " --format jsonl --limit 2");
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 2);
    EXPECT_NE(exported.find("\"event\":\"{\\\"n\\\":1}\""), std::string::npos) << exported;

    EXPECT_EQ(Output(binary + " --format count --since 2999-01-01"), "0\n");
    EXPECT_EQ(Output(binary + " --format count --since 0"), "3\n");
    EXPECT_EQ(Output(binary + " --format count --device '1 _Android_'"), "1\n");
    EXPECT_EQ(Output(binary + " --format count --device 'feedback: '"), "0\n");
    EXPECT_EQ(Output(binary + " --format count --limit 2"), "2\n");
    EXPECT_NE(std::system((binary + " --since soon >/dev/null 2>&1").c_str()), 0);
    EXPECT_NE(std::system((ServerProcess::BinaryPath() + " uploads --db '" +
                           (dir / "none.db").string() + "' >/dev/null 2>&1")
                              .c_str()),
              0);
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db"));
}

TEST(ServerBinaryTest, ServesHttpsFromAConfigFileWithThePlainProbeBeside) {
    TempDir dir("wagtide-server-tls");
    testsupport::TestCertificates certificates(dir / "tls");
    WriteContent(dir / "content");
    std::ofstream(dir / "server.toml") << "[serve]\n"
                                       << "cert = \"" << certificates.CertFile() << "\"\n"
                                       << "key = \"" << certificates.KeyFile() << "\"\n"
                                       << "content = \"" << (dir / "content").string() << "\"\n"
                                       << "db = \"" << (dir / "uploads.sqlite3").string() << "\"\n"
                                       << "probe-port = 0\n";
    ServerProcess server(dir.Path(), {}, {"--config", (dir / "server.toml").string()});
    const std::string log = server.Log();
    const std::string marker = "probe page on http://127.0.0.1:";
    ASSERT_NE(log.find(marker), std::string::npos) << log;
    const int probePort = std::stoi(log.substr(log.find(marker) + marker.size()));

    engine::CurlWebSettings settings;
    settings.caFile = certificates.CaFile();
    engine::CurlWeb web(settings);
    auto request = web.Get(server.BaseUrl("https") + "wagtidejsons/1.1.1/list_map.json");
    ASSERT_TRUE(testsupport::PumpUntil(web, [&] { return request->IsDone(); }));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Body(), ReadAll(kBuiltInContent / "list_map.json"));

    // The main port speaks only TLS; the probe port only plain HTTP and only the probe page.
    auto plain = web.GetPageStart(server.BaseUrl("http") + "probe", 80);
    EXPECT_NE(plain.status, 200);
    auto probe = web.GetPageStart("http://127.0.0.1:" + std::to_string(probePort) + "/probe", 80);
    EXPECT_EQ(probe.status, 200);
    EXPECT_NE(probe.text.find("schema.org/WebPage"), std::string::npos);
    auto content = web.GetPageStart(
        "http://127.0.0.1:" + std::to_string(probePort) + "/wagtidejsons/1.1.1/list_map.json", 80);
    EXPECT_EQ(content.status, 404);
}

TEST(ServerBinaryTest, RefusesToStartWithoutWhatItNeeds) {
    TempDir dir("wagtide-server-refuse");
    WriteContent(dir / "content");
    const std::string content = (dir / "content").string();
    struct Case {
        const char* what;
        std::string arguments;
    };
    const Case cases[] = {
        {"https without a certificate", "--content '" + content + "'"},
        {"missing certificate file",
         "--cert /nonexistent.pem --key /nonexistent.key --content '" + content + "'"},
        {"missing content folder", "--http --content '" + (dir / "nothing").string() + "'"},
        {"unknown option", "--http --content '" + content + "' --frobnicate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string command = ServerProcess::BinaryPath() +
                              " serve --host 127.0.0.1 --port 0 --db '" + (dir / "db").string() +
                              "' " + c.arguments + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
    }
}

// A number outside its range stops the server at start with one line naming the setting, the
// value and the range, whether it came on the command line or from the settings file.
TEST(ServerBinaryTest, RefusesSettingsOutsideTheirRangeWithOneLine) {
    TempDir dir("wagtide-server-range");
    WriteContent(dir / "content");
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"--port 99999", "--port 99999 is outside its range, 0 to 65535"},
        {"--port -1", "--port -1 is outside its range"},
        {"--max-connections 0", "--max-connections 0 is outside its range"},
        {"--max-connections-per-address 0", "--max-connections-per-address 0 is outside"},
        {"--read-timeout 0", "--read-timeout 0 is outside its range, 1 to 3600"},
        {"--read-timeout -1", "--read-timeout -1 is outside its range"},
        {"--max-upload-bytes -1", "--max-upload-bytes -1 is outside its range"},
        {"--max-upload-bytes 0", "--max-upload-bytes 0 is outside its range"},
        {"--config '@CONFIG@'", "--keep-alive-timeout -5 is outside its range"},
        {"--ops-session-hours 1e300", "--ops-session-hours 1e+300 is outside its range"},
        {"--ops-session-hours 0", "--ops-session-hours 0 is outside its range"},
        {"--ops-session-hours -2", "--ops-session-hours -2 is outside its range"},
    };
    {
        std::ofstream config(dir / "settings.toml");
        config << "[serve]\nkeep-alive-timeout = -5\n";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        if (auto at = arguments.find("@CONFIG@"); at != std::string::npos)
            arguments.replace(at, 8, (dir / "settings.toml").string());
        const std::string command =
            ServerProcess::BinaryPath() + " " +
            (arguments.rfind("--config", 0) == 0 ? arguments + " " : "") +
            "serve --http --host 127.0.0.1 --content '" + (dir / "content").string() + "' --db '" +
            (dir / "db").string() + "' " + (arguments.rfind("--config", 0) == 0 ? "" : arguments) +
            " 2>&1; echo \"exit $?\"";
        const std::string out = Output(command);
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_NE(out.find("exit 2"), std::string::npos) << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2)
            << "one line, then the exit: " << out;
        EXPECT_FALSE(std::filesystem::exists(dir / "db")) << "nothing was opened";
    }
}

// A --db value that cannot be used as it was meant stops the server at start with one clear
// line, and leaves no file or folder behind.
TEST(ServerBinaryTest, RefusesADatabaseItCannotUseAsMeant) {
    TempDir dir("wagtide-server-db");
    WriteContent(dir / "content");
    std::filesystem::create_directories(dir / "afolder");
    struct Case {
        std::string db;
        std::string line;
    };
    const Case cases[] = {
        {"postgresql:uploads", "a PostgreSQL URL starts with postgresql://"},
        {"mysql://root@127.0.0.1/uploads", "\"mysql:\" is no kind of database"},
        {"file:uploads.db", "\"file:\" is no kind of database"},
        {"", "--db is empty"},
        {(dir / "afolder").string(), "is a folder"},
        {"postgresql://wagtide:secret@127.0.0.1:1/uploads?connect_timeout=2",
         "cannot connect to PostgreSQL at postgresql://wagtide:***@127.0.0.1:1/uploads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.db);
        std::string command = "cd '" + dir.Path().string() + "' && " + ServerProcess::BinaryPath() +
                              " serve --http --host 127.0.0.1 --port 0 --content content --db '" +
                              c.db + "' 2>&1; echo \"exit $?\"";
        std::string output = Output(command);
        EXPECT_NE(output.find(c.line), std::string::npos) << output;
        EXPECT_EQ(output.find("secret"), std::string::npos) << output;
        EXPECT_NE(output.find("exit 1"), std::string::npos) << output;
        EXPECT_EQ(output.find("serving content on"), std::string::npos) << output;
        std::string listing = Output("ls -A '" + dir.Path().string() + "'");
        EXPECT_EQ(listing, "afolder\ncontent\n");
    }
    // The uploads command refuses the same values.
    EXPECT_NE(Output(ServerProcess::BinaryPath() + " uploads --db mysql://x/y 2>&1")
                  .find("is no kind of database"),
              std::string::npos);
}

// Killed outright while clients post: everything acknowledged before the kill is on file.
TEST(ServerBinaryTest, SigkillUnderLoadLosesNoAcknowledgedUpload) {
    TempDir dir("wagtide-server-kill");
    WriteContent(dir / "content");
    const std::string db = (dir / "uploads.sqlite3").string();
    std::set<std::string> acknowledged;
    std::mutex mutex;
    {
        ServerProcess server(dir.Path(),
                             {"--http", "--content", (dir / "content").string(), "--db", db});
        std::atomic<int> count{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < 32; ++c) {
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_connection_timeout(2, 0);
                client.set_read_timeout(5, 0);
                for (int u = 0; u < 2000; ++u) {
                    engine::WebForm form;
                    form.AddField("event", "{\"n\":" + std::to_string(u) + "}");
                    form.AddField("deviceId", std::to_string(c) + "-" + std::to_string(u));
                    auto res = client.Post("/wagtidejsons/phptest/test.php", form.Encode(),
                                           "application/x-www-form-urlencoded");
                    if (!res) break;
                    if (res->status == 200) {
                        std::lock_guard lock(mutex);
                        acknowledged.insert(std::to_string(c) + "-" + std::to_string(u));
                        ++count;
                    }
                }
            });
        }
        while (count < 1500) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.Kill();
        for (auto& t : clients) t.join();
    }
    const std::string exported =
        Output(ServerProcess::BinaryPath() + " uploads --db '" + db + "' --format jsonl");
    std::set<std::string> stored;
    std::istringstream lines(exported);
    for (std::string line; std::getline(lines, line);)
        stored.insert(nlohmann::json::parse(line)["deviceId"].get<std::string>());
    EXPECT_GE(acknowledged.size(), 1500u);
    for (const auto& device : acknowledged) EXPECT_TRUE(stored.count(device)) << device;
}

}  // namespace
