#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "RawSocket.h"
#include "server/ContentLibrary.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"

namespace {

using servertest::RawSocket;
using testsupport::ServerProcess;
using testsupport::TempDir;

const std::string kManifest = "/wagtidejsons/1.1.1/list_last_updates.json";

// Copies each file the content library names into a new folder below dir and returns that folder.
// copy_file throws when a source is missing or the target exists, so dir must not have been filled
// before.
std::filesystem::path WriteContent(const std::filesystem::path& dir) {
    const auto builtIn = std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";
    auto content = dir / "content";
    std::filesystem::create_directories(content);
    for (const auto& name : wagtide::server::ContentLibrary::FileNames())
        std::filesystem::copy_file(builtIn / (name + ".json"), content / (name + ".json"));
    return content;
}

// A server process on the built-in content with the given extra settings.
struct HostileFixture {
    explicit HostileFixture(const std::vector<std::string>& extra, const char* name = "hostile")
        : dir(name), content(WriteContent(dir.Path())), server(dir.Path(), Arguments(extra)) {}
    // Called while the constructor is still setting up the server member, so it may use dir and
    // content but not server. The database goes into the temporary folder, and the extra settings
    // come last.
    std::vector<std::string> Arguments(const std::vector<std::string>& extra) {
        std::vector<std::string> arguments = {"--http", "--content", content.string(), "--db",
                                              (dir / "uploads.sqlite3").string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }
    // The order of these three members matters. They are initialised from top to bottom, and the
    // server's arguments need dir and content. They are destroyed in reverse, so the server goes
    // before the folder it works in.
    TempDir dir;
    std::filesystem::path content;
    ServerProcess server;
};

// A well-behaved client on a new connection: the manifest's status and how long it took.
std::pair<int, double> NormalRequest(int port) {
    // The clock starts before the connection is made, so time spent waiting to be accepted counts
    // too.
    auto start = std::chrono::steady_clock::now();
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(3, 0);
    auto res = client.Get(kManifest.c_str());
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Status 0 stands for no answer at all, such as a failed connection or one of the 3 second
    // timeouts.
    return {res ? res->status : 0, seconds};
}

// Resident and peak memory of a process, in kilobytes.
std::pair<long, long> MemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long rss = 0;
    long peak = 0;
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 tests for a prefix. In a line such as "VmRSS:   5120 kB", stol
        // skips the blanks and stops before the unit, giving 5120. If the file cannot be opened,
        // both numbers stay 0.
        if (line.rfind("VmRSS:", 0) == 0) rss = std::stol(line.substr(6));
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6));
    }
    return {rss, peak};
}

// Counts the entries of the process's fd folder, sockets included, and throws if the process is
// gone. The flood test holds the result below 3100: its larger bound of 3000 connections plus 100
// for everything else.
int OpenDescriptors(pid_t pid) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
        ++count;
    return count;
}

TEST(HostileClientTest, SlowlorisConnectionsHoldNobodyUpAndAreClosedAtTheirDeadline) {
    HostileFixture fixture({"--read-timeout", "2"});
    const int port = fixture.server.Port();
    // A hundred connections that send a head one byte at a time, from the normal client's own
    // address.
    const std::string head = "GET " + kManifest + " HTTP/1.1\r\nHost: x\r\nX-Slow: ";
    std::vector<RawSocket> slow;
    for (int i = 0; i < 100; ++i) {
        slow.emplace_back("127.0.0.1", port);
        ASSERT_TRUE(slow.back().Ok());
        slow.back().Send(head.substr(0, 1));
    }
    // The clock starts after all hundred connections have sent their first byte, so part of their
    // 2 seconds may already be used up. The lower bound of 1.5 at the end leaves room for that.
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 3; ++round) {
        // Round 0 sends "E", round 1 "T" and round 2 the space, one byte each after the "G" sent
        // above. The connections are thus never silent for long, and only a limit on the whole
        // head can end them.
        for (std::size_t i = 0; i < slow.size(); ++i) slow[i].Send(head.substr(1 + round, 1));
        auto [status, seconds] = NormalRequest(port);
        EXPECT_EQ(status, 200);
        EXPECT_LT(seconds, 1.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Their heads never end: each is closed once its head has taken longer than the timeout,
    // though it kept sending.
    for (auto& connection : slow) EXPECT_TRUE(connection.ClosedByPeer(3000));
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 4.0);
    EXPECT_GE(seconds, 1.5);
}

TEST(HostileClientTest, IdleFloodsMakeWayForClientsThatSpeak) {
    struct Case {
        const char* what;
        const char* floodFrom;
        std::vector<std::string> settings;
        int flood;
        int requests;
    };
    const Case cases[] = {
        {"from the client's own address, past the bound per address",
         "127.0.0.1",
         {"--max-connections-per-address", "2000"},
         10000,
         5},
        {"from another address, past the bound in all",
         "127.0.0.2",
         {"--max-connections", "3000"},
         10000,
         5},
        // The kernel spreads connections over the loops: most loops hold none of the few idle
        // ones, and the idle one that makes way is another loop's.
        {"a few idle ones over eight loops",
         "127.0.0.1",
         {"--threads", "8", "--max-connections-per-address", "6"},
         6,
         24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostileFixture fixture(c.settings);
        const int port = fixture.server.Port();
        std::vector<RawSocket> idle;
        idle.reserve(static_cast<std::size_t>(c.flood));
        for (int i = 0; i < c.flood; ++i) {
            idle.emplace_back(c.floodFrom, port);
            ASSERT_TRUE(idle.back().Ok()) << "connection " << i;
        }
        // Each client that spoke stays connected, idle in its turn: the next must again make
        // way past the bound.
        for (int i = 0; i < c.requests; ++i) {
            auto start = std::chrono::steady_clock::now();
            idle.emplace_back("127.0.0.1", port);
            idle.back().Send("GET " + kManifest + " HTTP/1.1\r\nHost: x\r\n\r\n");
            auto statuses = RawSocket::Statuses(idle.back().ReadAnswers(1, 3000));
            double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_EQ(statuses, std::vector<int>{200}) << "request " << i;
            EXPECT_LT(seconds, 1.0);
        }
        // The server holds no more than its bound, whatever the flood.
        EXPECT_LT(OpenDescriptors(fixture.server.Pid()), 3100);
    }
}

TEST(HostileClientTest, WhenEverySlotOfAnAddressIsBusyTheNewcomerHearsSoAtOnce) {
    HostileFixture fixture({"--max-connections-per-address", "20", "--read-timeout", "3"});
    const int port = fixture.server.Port();
    std::vector<RawSocket> busy;
    for (int i = 0; i < 20; ++i) {
        busy.emplace_back("127.0.0.3", port);
        busy.back().Send("GET / HTTP/1.1\r\n");  // a head under way is not idle
    }
    // Gives the server time to read the unfinished heads. Until then the connections could still
    // pass for idle ones and make way for the newcomer.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RawSocket newcomer("127.0.0.3", port);
    newcomer.Send("GET " + kManifest + " HTTP/1.1\r\nHost: x\r\n\r\n");
    // The answer has to come within 1 second, well before the read timeout of 3 seconds could free
    // a slot.
    auto answer = newcomer.ReadAnswers(1, 1000);
    EXPECT_EQ(RawSocket::Statuses(answer), std::vector<int>{503}) << answer;
    // Other addresses are served as ever.
    RawSocket other("127.0.0.4", port);
    other.Send("GET " + kManifest + " HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(RawSocket::Statuses(other.ReadAnswers(1, 1000)), std::vector<int>{200});
}

TEST(HostileClientTest, EndlessHeadersAreRefusedAndCostNoLastingMemory) {
    HostileFixture fixture({});
    const int port = fixture.server.Port();
    const pid_t pid = fixture.server.Pid();
    const long startKb = MemoryKb(pid).second;

    // Four connections try to send 50 MB of header lines each; each stops at its answer.
    std::vector<std::thread> senders;
    std::vector<std::string> answers(4);
    std::vector<std::size_t> sentBytes(4);
    for (int i = 0; i < 4; ++i) {
        senders.emplace_back([&, i] {
            RawSocket socket("127.0.0.1", port);
            socket.Send("GET " + kManifest + " HTTP/1.1\r\nHost: x\r\n");
            const std::string line = "X-Pad: " + std::string(1000, 'a') + "\r\n";
            std::string chunk;
            for (int k = 0; k < 64; ++k) chunk += line;
            while (sentBytes[i] < 50u * 1024 * 1024) {
                if (socket.ReadSome(answers[i], 0) >= 0) break;
                if (!socket.Send(chunk)) break;
                sentBytes[i] += chunk.size();
            }
            socket.ReadSome(answers[i], 2000);
        });
    }
    for (auto& t : senders) t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(answers[i].substr(0, 12), "HTTP/1.1 431") << answers[i];
        EXPECT_LT(sentBytes[i], 50u * 1024 * 1024);
    }
    auto [rssKb, peakKb] = MemoryKb(pid);
    EXPECT_LT(peakKb - startKb, 32 * 1024) << "peak " << peakKb << " kB from " << startKb;
    EXPECT_LT(rssKb, startKb + 16 * 1024);

    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    std::string manyLines;
    for (int k = 0; k < 65; ++k) manyLines += "X-" + std::to_string(k) + ": 1\r\n";
    const Case cases[] = {
        {"65 header lines", "GET " + kManifest + " HTTP/1.1\r\nHost: x\r\n" + manyLines + "\r\n",
         431},
        {"one line of 20 kB",
         "GET " + kManifest + " HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'b') +
             "\r\n\r\n",
         431},
        {"a request line of 9 kB", "GET /" + std::string(9000, 'p') + " HTTP/1.1\r\n", 414},
        {"64 header lines",
         "GET " + kManifest + " HTTP/1.1\r\n" + manyLines.substr(0, manyLines.find("X-63")) +
             "Host: x\r\n\r\n",
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawSocket socket("127.0.0.1", port);
        socket.Send(c.request);
        EXPECT_EQ(RawSocket::Statuses(socket.ReadAnswers(1)), std::vector<int>{c.status});
    }
}

TEST(HostileClientTest, ClientsThatResetMidAnswerLeaveTheServerServing) {
    HostileFixture fixture({"--threads", "2"}, "hostile-reset");
    const int port = fixture.server.Port();
    // The largest file leaves by sendfile; each client takes a little of it and resets.
    const std::string request =
        "GET /wagtidejsons/1.1.1/list_merge_items.json HTTP/1.1\r\nHost: x\r\n\r\n";
    for (int i = 0; i < 200; ++i) {
        RawSocket socket("127.0.0.1", port);
        ASSERT_TRUE(socket.Ok());
        int small = 2048;
        ::setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        socket.Send(request);
        std::string some;
        socket.ReadSome(some, 1000);
        linger reset{1, 0};
        ::setsockopt(socket.Fd(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    auto [status, seconds] = NormalRequest(port);
    EXPECT_EQ(status, 200) << fixture.server.Log();
    EXPECT_EQ(::kill(fixture.server.Pid(), 0), 0) << fixture.server.Log();
}

}  // namespace
