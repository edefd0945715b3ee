/*
 * Creates keys and certificates by running shell commands one after another in the constructor, so
 * a finished object means that all of them succeeded. The order matters: the authority signs the
 * server's request, so its key and certificate, the request and the extension file must exist
 * first. The accessors only build paths into the folder, which the class does not delete.
 */
#pragma once

// A throw-away certificate authority and a server certificate for 127.0.0.1 / localhost, made
// with the openssl command in a temporary folder, for HTTPS tests on loopback.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

class TestCertificates {
  public:
    explicit TestCertificates(const std::filesystem::path& dir) : dir_(dir) {
        std::filesystem::create_directories(dir_);
        const std::string d = dir_.string();
        // -nodes leaves the key without a passphrase, so nothing prompts during a test run.
        Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
            " -subj '/CN=Wagtide Test CA' -addext basicConstraints=critical,CA:TRUE"
            " -addext keyUsage=critical,keyCertSign,cRLSign"
            " -keyout '" +
            d + "/ca.key' -out '" + d + "/ca.pem'");
        Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
            " -subj '/CN=127.0.0.1' -keyout '" +
            d + "/server.key' -out '" + d + "/server.csr'");
        // The address goes into subjectAltName, where TLS clients look for it. It is handed over
        // in a file because the signing command takes its extensions from -extfile.
        Run("printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nbasicConstraints=CA:FALSE\\n"
            "extendedKeyUsage=serverAuth\\n' > '" +
            d + "/server.ext'");
        Run("openssl x509 -req -days 2 -in '" + d + "/server.csr' -CA '" + d + "/ca.pem' -CAkey '" +
            d + "/ca.key' -CAcreateserial -extfile '" + d + "/server.ext' -out '" + d +
            "/server.pem'");
        // A second, unrelated authority: a client trusting only it must refuse the server.
        Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
            " -subj '/CN=Stranger CA' -keyout '" +
            d + "/stranger.key' -out '" + d + "/stranger.pem'");
    }

    std::string CaFile() const { return (dir_ / "ca.pem").string(); }
    std::string StrangerCaFile() const { return (dir_ / "stranger.pem").string(); }
    std::string CertFile() const { return (dir_ / "server.pem").string(); }
    std::string KeyFile() const { return (dir_ / "server.key").string(); }

  private:
    static void Run(const std::string& command) {
        // The output is discarded, so the exception carries the command itself to show which step
        // failed.
        if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
            throw std::runtime_error("certificate command failed: " + command);
    }

    std::filesystem::path dir_;
};

}  // namespace testsupport
